/*
 * Drives SCONET imports through the ImportSconet helper and BaseSconetDeTest, then compares the
 * tables, warnings and errors with expected values. A case writes its XML files with Ecrire, calls
 * Importer, then reads articles by class and by a number counted from 1; some cases call a single
 * step instead, such as the probe LireInfosFichier, CreerFichiers or FinLecture. Links between
 * articles are checked as record numbers, where 0 stands for a link not found. Lignes(1) gives the
 * warnings of the summary and Lignes(2) its errors. Files must be written before Importer runs,
 * and the expected numbers follow from the reading order.
 */
#include "exchange/sts/sconet/BaseSconetDeTest.h"

#include "framework/files/Registre.h"
#include "support/GardeValeur.h"
#include "support/UtilisateurOrdinaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;
using vok::test::BaseSconetDeTest;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::FichierSconet;
using vok::test::ImportSconet;
using vok::test::Manquant;

namespace {

// The regime is stored as " 2 " while the student of the first test carries "2 ", so the lookup
// succeeds only if blanks are ignored on both sides. M3 is the one MEF, hence record 1 where a
// test checks a link to it.
const char* const NomenclaturesEleves = "<MEFS><MEF><CODE_MEF>M3</CODE_MEF></MEF></MEFS>"
                                        "<REGIMES><REGIME><CODE_REGIME> 2 </CODE_REGIME></REGIME></REGIMES>";

// ADRESSE_ID is written even when adresse is empty, so a student without address is tested with an
// empty element and not with an absent one. reste is pasted in as raw XML and must be well formed.
std::string Eleve(const std::string& id, const std::string& adresse, const std::string& reste = std::string())
{
    return "<ELEVE ELEVE_ID=\"" + id + "\"><NOM>N" + id + "</NOM><ADRESSE_ID>" + adresse + "</ADRESSE_ID>" + reste +
           "</ELEVE>";
}

// The identifier is an attribute here, while a student or a person refers to it through an
// ADRESSE_ID element; both must hold the same text for the link to be made.
std::string Adresse(const std::string& id)
{
    return "<ADRESSE ADRESSE_ID=\"" + id + "\"><LIGNE1_ADRESSE>1 rue " + id + "</LIGNE1_ADRESSE></ADRESSE>";
}

} // namespace

TEST(BaseDbXMLSconet, StudentsFile)
{
    // A0 stands before the students and A1 after them. Numbers follow the reading order, so A0 is
    // address 1 and A1 address 2, which gives the 2 expected for students 1 and 2.
    ImportSconet import;
    import.Ecrire("BEE_NOMENCLATURES", FichierSconet("BEE_NOMENCLATURES", NomenclaturesEleves));
    import.Ecrire("BEE_ELEVES",
                  FichierSconet("BEE_ELEVES",
                                "<ADRESSES>" + Adresse("A0") + "</ADRESSES>"
                                "<ELEVES>" +
                                    Eleve("1", "A1",
                                          "<CODE_REGIME>2 </CODE_REGIME><DATE_SORTIE></DATE_SORTIE>"
                                          "<SCOLARITE_AN_DERNIER><CODE_MEF>M3</CODE_MEF><SIGLE>CLG</SIGLE>"
                                          "</SCOLARITE_AN_DERNIER>") +
                                    Eleve("2", "A1") + Eleve("3", "A0") + Eleve("4", "") +
                                    "</ELEVES>"
                                    "<OPTIONS><OPTION><ELEVE_ID>2</ELEVE_ID><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
                                    "</OPTIONS_ELEVE><OPTIONS_ELEVE><NUM_OPTION>2</NUM_OPTION></OPTIONS_ELEVE></OPTION>"
                                    "<OPTION><ELEVE_ID>9</ELEVE_ID><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
                                    "</OPTIONS_ELEVE></OPTION></OPTIONS>"
                                    "<STRUCTURES><STRUCTURES_ELEVE><ELEVE_ID>1</ELEVE_ID><STRUCTURE>"
                                    "<CODE_STRUCTURE>3A  </CODE_STRUCTURE><TYPE_STRUCTURE>D</TYPE_STRUCTURE>"
                                    "</STRUCTURE></STRUCTURES_ELEVE></STRUCTURES>"
                                    "<BOURSES><BOURSE><ELEVE_ID>1</ELEVE_ID><CODE_BOURSE>N</CODE_BOURSE></BOURSE>"
                                    "</BOURSES>"
                                    "<ADRESSES>" +
                                    Adresse("A1") + "</ADRESSES>"));
    import.Importer();
    // A reference into import, which must stay alive as long as b and the lambdas below are used.
    BaseSconetDeTest& b = import.Base;
    // Stops the test on a wrong count, since the cases below fetch students 1 to 4 by number.
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEEleveEleve>(), 4);
    auto eleve = [&](int32_t n) -> TArticle& { return b.Article<TArticleDbSconetBEEEleveEleve>(n); };
    // Lu is a function so that the value is read inside the loop, next to the name that labels its
    // failure.
    struct Cas {
        const char* Nom;
        std::function<std::string()> Lu;
        std::string Attendu;
    };
    // Field 20 of a student holds its address link and field 16 its regime link. An address fills
    // the students already read that refer to it, so student 3, read after A0, keeps 0 just as
    // student 4 does with no address. An empty date converts to 0.0. The second parameters article
    // belongs to the students file because the nomenclatures were read first.
    const std::vector<Cas> cas = {
        // A1 comes after the students that carry it; A0 before the one that does.
        {"two students on one address", [&] { return std::to_string(eleve(1).GetCardinal(20)) + "," +
                                                      std::to_string(eleve(2).GetCardinal(20)); },
         "2,2"},
        {"address read before its student", [&] { return std::to_string(eleve(3).GetCardinal(20)); }, "0"},
        {"student without address", [&] { return std::to_string(eleve(4).GetCardinal(20)); }, "0"},
        {"regime with blanks found", [&] { return std::to_string(eleve(1).GetCardinal(16)); }, "1"},
        {"empty leaving date", [&] { return std::to_string(eleve(1).GetTDateTime(14)); }, std::to_string(0.0)},
        {"last year's schooling takes its student",
         [&] { return std::to_string(b.Article<TArticleDbSconetBEEEleveScolariteAnDernier>(1).GetCardinal(0)) + "," +
                      std::to_string(b.Article<TArticleDbSconetBEEEleveScolariteAnDernier>(1).GetCardinal(1)); },
         "1,1"},
        {"two options of one student",
         [&] { return std::to_string(b.Nombre<TArticleDbSconetBEEEleveOptionEleve>()) + ":" +
                      std::to_string(b.Article<TArticleDbSconetBEEEleveOptionEleve>(1).GetCardinal(0)) + "," +
                      std::to_string(b.Article<TArticleDbSconetBEEEleveOptionEleve>(2).GetCardinal(0)); },
         "2:2,2"},
        {"structure code trimmed, student found",
         [&] { return b.Article<TArticleDbSconetBEEEleveStructures>(1).GetString(1) + "," +
                      std::to_string(b.Article<TArticleDbSconetBEEEleveStructures>(1).GetCardinal(0)); },
         "3A,1"},
        {"parameters of the students file",
         [&] { return b.Article<TArticleDbSconetBEEParametres>(2).GetString(0); }, "BEE_ELEVES"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Lu(), c.Attendu) << c.Nom;
    // The option of an unknown student: the missing student, then the refused link; the grant's code is
    // missing from the nomenclatures.
    EXPECT_EQ(b.Lignes(1), (std::vector<std::string>{Manquant("TArticleDbSconetBEEEleveEleve", "9"),
                                                     Manquant("TArticleDbSconetBEENomencBourse", "N")}));
    // Three OPTIONS_ELEVE were read, two for student 2 and one for student 9. The third is
    // refused, which leaves the 2 link articles counted above and this single error.
    EXPECT_EQ(b.Lignes(2),
              std::vector<std::string>{"TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent"});
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEEleveOption>(), 2);
    // A code absent from the nomenclatures costs a warning, not the article: the grant of student
    // 1 is still stored.
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEEleveBourse>(), 1);
    // Both ADRESSES blocks feed one table, although the students stand between them.
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEEleveAdresse>(), 2);
}

TEST(BaseDbXMLSconet, GuardiansFile)
{
    // P1 and P2 stand before the addresses and P3 after them in a second PERSONNES block, so one
    // text covers both orders. It serves the import with the students file and the one without it.
    const std::string responsables =
        FichierSconet("BEE_RESPONSABLES",
                      "<PERSONNES><PERSONNE PERSONNE_ID=\"P1\"><NOM>DUPONT</NOM><ADRESSE_ID>A1</ADRESSE_ID></PERSONNE>"
                      "<PERSONNE PERSONNE_ID=\"P2\"><ADRESSE_ID>A1</ADRESSE_ID></PERSONNE></PERSONNES>"
                      "<RESPONSABLES>"
                      "<RESPONSABLE_ELEVE><ELEVE_ID>1</ELEVE_ID><PERSONNE_ID>P1</PERSONNE_ID></RESPONSABLE_ELEVE>"
                      "<RESPONSABLE_ELEVE><ELEVE_ID>2</ELEVE_ID><PERSONNE_ID>P1</PERSONNE_ID></RESPONSABLE_ELEVE>"
                      "</RESPONSABLES>"
                      "<ADRESSES>" +
                          Adresse("A1") + Adresse("A3") +
                          "</ADRESSES>"
                          "<PERSONNES><PERSONNE PERSONNE_ID=\"P3\"><ADRESSE_ID>A3</ADRESSE_ID></PERSONNE></PERSONNES>");
    {
        ImportSconet import;
        import.Ecrire("BEE_ELEVES", FichierSconet("BEE_ELEVES", "<ELEVES>" + Eleve("1", "") + Eleve("2", "") + "</ELEVES>"));
        import.Ecrire("BEE_RESPONSABLES", responsables);
        import.Importer();
        BaseSconetDeTest& b = import.Base;
        // Persons of the two PERSONNES blocks share one table and are numbered 1 to 3 in reading
        // order.
        ASSERT_EQ(b.Nombre<TArticleDbSconetBEERespPersonne>(), 3);
        // Two persons on one address both get it; the person read after its address does not.
        EXPECT_EQ(b.Article<TArticleDbSconetBEERespPersonne>(1).GetCardinal(12), 1u);
        EXPECT_EQ(b.Article<TArticleDbSconetBEERespPersonne>(2).GetCardinal(12), 1u);
        // P3 refers to A3, which is address 2 and was read earlier: the field stays 0 instead of
        // becoming 2, the same rule as for student 3 in the students file.
        EXPECT_EQ(b.Article<TArticleDbSconetBEERespPersonne>(3).GetCardinal(12), 0u);
        // One person for two students: two links with the same person.
        ASSERT_EQ(b.Nombre<TArticleDbSconetBEERespResponsableEleve>(), 2);
        // Link n belongs to student n, and both links point to P1, which is person 1.
        for (int32_t n = 1; n <= 2; ++n) {
            EXPECT_EQ(b.Article<TArticleDbSconetBEERespResponsableEleve>(n).GetCardinal(0), static_cast<uint32_t>(n));
            EXPECT_EQ(b.Article<TArticleDbSconetBEERespResponsableEleve>(n).GetCardinal(1), 1u);
        }
        // P3 keeps 0 for its address and still leaves no warning.
        EXPECT_EQ(b.Lignes(1), std::vector<std::string>{});
    }
    // Without the students file: every link keeps its student at 0, with one warning a link.
    ImportSconet seul;
    seul.Ecrire("BEE_RESPONSABLES", responsables);
    seul.Importer();
    // A link is kept even when its student is not found.
    ASSERT_EQ(seul.Base.Nombre<TArticleDbSconetBEERespResponsableEleve>(), 2);
    EXPECT_EQ(seul.Base.Article<TArticleDbSconetBEERespResponsableEleve>(1).GetCardinal(0), 0u);
    EXPECT_EQ(seul.Base.Article<TArticleDbSconetBEERespResponsableEleve>(2).GetCardinal(0), 0u);
    // The exact list also shows that the person of each link was found, since P1 is in this same
    // file.
    EXPECT_EQ(seul.Base.Lignes(1), (std::vector<std::string>{Manquant("TArticleDbSconetBEEEleveEleve", "1"),
                                                             Manquant("TArticleDbSconetBEEEleveEleve", "2")}));
}

// Four files in the order of the set: each finds what the ones before it hold.
TEST(BaseDbXMLSconet, FilesReadInTheOrderOfTheSetReferToEachOther)
{
    // By name the files would be read as structures, students, nomenclatures, geography. The set's
    // order is geography, nomenclatures, structures, students, that is d, c, a, b.
    ImportSconet import;
    // Named so that the folder's order differs from the set's.
    import.Ecrire("BEE_STRUCTURES",
                  FichierSconet("BEE_STRUCTURES", "<DIVISIONS><DIVISION><CODE_STRUCTURE>3A</CODE_STRUCTURE>"
                                                  "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M3</CODE_MEF>"
                                                  "</MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION></DIVISIONS>"),
                  "a.xml");
    import.Ecrire("BEE_ELEVES",
                  FichierSconet("BEE_ELEVES",
                                "<ELEVES>" + Eleve("1", "", "<CODE_PAYS>100</CODE_PAYS><CODE_MEF>M3</CODE_MEF>") +
                                    "</ELEVES>"),
                  "b.xml");
    import.Ecrire("BEE_NOMENCLATURES", FichierSconet("BEE_NOMENCLATURES", NomenclaturesEleves), "c.xml");
    import.Ecrire("BEE_GEOGRAPHIQUE",
                  FichierSconet("BEE_GEOGRAPHIQUE", "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS>"
                                                    "</PAYS_NATIONALITE></PAYS_NATIONALITES>"),
                  "d.xml");
    import.Importer();
    BaseSconetDeTest& b = import.Base;
    // Read by name, the structures would look up M3 before the nomenclatures had given it and
    // leave a warning, so empty lists confirm the order as well as the links.
    EXPECT_EQ(b.Lignes(1), std::vector<std::string>{});
    EXPECT_EQ(b.Lignes(2), std::vector<std::string>{});
    // Each table referred to holds a single article, so a link that was resolved is 1 and one that
    // was not is 0.
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructMEFAppartenace>(1).GetCardinal(0), 1u);
    EXPECT_EQ(b.Article<TArticleDbSconetBEEEleveEleve>(1).GetCardinal(11), 1u);
    EXPECT_EQ(b.Article<TArticleDbSconetBEEEleveEleve>(1).GetCardinal(26), 1u);
    // Each file read adds one parameters article with its root in field 0, so walking that table
    // gives the order of reading.
    std::vector<std::string> racines;
    for (int32_t n = 1; n <= b.Nombre<TArticleDbSconetBEEParametres>(); ++n)
        racines.push_back(b.Article<TArticleDbSconetBEEParametres>(n).GetString(0));
    EXPECT_EQ(racines, (std::vector<std::string>{"BEE_GEOGRAPHIQUE", "BEE_NOMENCLATURES", "BEE_STRUCTURES", "BEE_ELEVES"}));
    // Each flag follows the file it speaks of: students were imported here and guardians were not.
    EXPECT_TRUE(b.ElevesLus);
    EXPECT_FALSE(b.ResponsablesLus);
    // No UAJ is passed to FichierSconet in this test, so the expected value is the one the helper
    // writes by default.
    EXPECT_EQ(b.UAJCommune, "0750001A");
}

TEST(BaseDbXMLSconet, TheSevenFilesInReadingOrder)
{
    struct Descripteur {
        std::string Racine;
        std::string Schema;
        bool Controle;
        bool Adresses;
    };
    // Row i is compared with Fichiers[i], so the order of the rows is part of the test. Geography
    // and establishments alone have Controle false, and the guardians alone have Adresses true.
    const std::vector<Descripteur> attendus = {
        {"BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false},
        {"BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false, false},
        {"BEE_COMMUN", "BEE_Commun.xsd", true, false},
        {"BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false},
        {"BEE_STRUCTURES", "BEE_Structure.xsd", true, false},
        {"BEE_ELEVES", "BEE_Eleve.xsd", true, false},
        {"BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true},
    };
    ImportSconet import;
    import.Base.CreerFichiers();
    // Equal sizes are a precondition of the loop, which indexes both lists with i.
    ASSERT_EQ(import.Base.Fichiers.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        // The cast reaches the members of TFichierXMLSconet; a file of another class gives null
        // and ends the test before the pointer is used.
        auto* f = dynamic_cast<TFichierXMLSconet*>(import.Base.Fichiers[i].get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Racine, attendus[i].Racine);
        EXPECT_EQ(f->NomSchema, attendus[i].Schema);
        EXPECT_EQ(f->ControleEtablissement, attendus[i].Controle) << f->Racine;
        EXPECT_EQ(f->AdressesObligatoires, attendus[i].Adresses) << f->Racine;
        // Creating the set selects no file for reading.
        EXPECT_FALSE(f->ATraiter);
    }
    // The folder of a file taken out of an archive is the archive's.
    auto* eleves = dynamic_cast<TFichierXMLSconet*>(import.Base.Fichiers[5].get());
    // Index 5 is BEE_ELEVES in the order checked above. The two paths lie in different folders, so
    // the result shows that Dossier() goes by CheminAffiche here and not by the temporary path.
    eleves->NomFichier = "/tmp/vok-zip-1/ElevesSansAdresses.xml";
    eleves->CheminAffiche = "/home/u/sconet/Eleves.zip";
    EXPECT_EQ(eleves->Dossier(), "/home/u/sconet");
}

TEST(BaseDbXMLSconet, ProbeReadsNoMoreThanItNeeds)
{
    DossierTemporaire dossier("sonde");
    // The import is used just for its list of files, which is passed to the probe; Importer is not
    // called.
    ImportSconet import;
    import.Base.CreerFichiers();
    // The values of Attendu are in the order root, UAJ, export date, presence of addresses. What
    // the probe did not find is empty, 0.0 or false.
    struct Cas {
        const char* Nom;
        std::string Contenu;
        TInfosFichierSconet Attendu;
    };
    // What follows the stop would change the answer if it were read: a second UAJ.
    const std::string apres = "<PARAMETRES><UAJ>9999999Z</UAJ></PARAMETRES>";
    // 39612.0 is 13/06/2008 counted in days from 30/12/1899. The text in apres tells where the
    // reading ended: students, and guardians with addresses, keep 0750001A because it was not
    // reached, while guardians without addresses report 9999999Z because the search for an address
    // ran to the end and the later UAJ replaced the first.
    const std::vector<Cas> cas = {
        {"students: UAJ, then the export date, then nothing",
         "<BEE_ELEVES><PARAMETRES><UAJ>0750001A</UAJ><DATE_EXPORT>13/06/2008</DATE_EXPORT></PARAMETRES>" + apres +
             "<DONNEES><ADRESSES><ADRESSE/></ADRESSES></DONNEES></BEE_ELEVES>",
         {"BEE_ELEVES", "0750001A", 39612.0, false}},
        {"guardians with addresses stop at the first",
         "<BEE_RESPONSABLES><PARAMETRES><UAJ>0750001A</UAJ><DATE_EXPORT>13/06/2008</DATE_EXPORT></PARAMETRES>"
         "<DONNEES><ADRESSES><ADRESSE><ADRESSE_ID>1</ADRESSE_ID></ADRESSE></ADRESSES></DONNEES>" +
             apres + "</BEE_RESPONSABLES>",
         {"BEE_RESPONSABLES", "0750001A", 39612.0, true}},
        {"guardians without addresses are read to the end",
         "<BEE_RESPONSABLES><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES><DONNEES/>" + apres + "</BEE_RESPONSABLES>",
         {"BEE_RESPONSABLES", "9999999Z", 0.0, false}},
        {"an unknown root stops at once", "<AUTRE><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES></AUTRE>",
         {"AUTRE", "", 0.0, false}},
        {"a root differing by case is unknown", "<bee_eleves><UAJ>0750001A</UAJ></bee_eleves>",
         {"bee_eleves", "", 0.0, false}},
        {"a damaged file keeps what came before the fault",
         "<BEE_NOMENCLATURES><PARAMETRES><UAJ>0750001A</UAJ><DATE_EXPORT>13/06/2008</DATE",
         {"BEE_NOMENCLATURES", "0750001A", 0.0, false}},
        {"nesting past the parser's bound ends the probe",
         [] {
             // The UAJ stands before the deep nesting and the date behind it, so a probe that
             // stops at the bound returns the UAJ and a date of 0.0.
             std::string profond = "<BEE_ELEVES><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES>";
             for (int i = 0; i < 5000; ++i)
                 profond += "<DONNEES>";
             return profond + "<DATE_EXPORT>13/06/2008</DATE_EXPORT>";
         }(),
         {"BEE_ELEVES", "0750001A", 0.0, false}},
        {"a UAJ too long to be one is not kept",
         "<BEE_COMMUN><PARAMETRES><UAJ>" + std::string(100000, 'X') + "</UAJ></PARAMETRES></BEE_COMMUN>",
         {"BEE_COMMUN", "", 0.0, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::string chemin = dossier.Fichier("f.xml");
        EcrireFichier(chemin, c.Contenu);
        // Both marks must be gone after the call: the probe clears erreur on success and resets
        // infos even when it keeps no UAJ, as with the unknown root.
        std::string erreur = "(avant)";
        TInfosFichierSconet infos;
        infos.UAJFichier = "(avant)";
        // True means that the probe ran, not that the file is valid: the truncated and the too
        // deeply nested cases return true with an empty erreur.
        ASSERT_TRUE(TBaseDbXMLSconet::LireInfosFichier(chemin, import.Base.Fichiers, nullptr, erreur, infos));
        EXPECT_EQ(erreur, "");
        EXPECT_EQ(infos.NoeudRacine, c.Attendu.NoeudRacine);
        EXPECT_EQ(infos.UAJFichier, c.Attendu.UAJFichier);
        EXPECT_DOUBLE_EQ(infos.DateExport, c.Attendu.DateExport);
        EXPECT_EQ(infos.AvecAdresses, c.Attendu.AvecAdresses);
    }
    // Past the reader's size bound the file is not parsed.
    const std::string enorme = dossier.Fichier("enorme.xml");
    // The text starts with a root the probe knows, so the empty NoeudRacine below shows that the
    // size was checked before parsing. One byte over the limit is the smallest size refused.
    EcrireFichier(enorme, "<BEE_ELEVES>");
    fs::resize_file(enorme, LimitesDbXML::TailleFichier + 1);
    std::string erreur;
    TInfosFichierSconet infos;
    // An oversized file gives true together with a message, so the return value alone does not
    // tell whether infos was filled.
    EXPECT_TRUE(TBaseDbXMLSconet::LireInfosFichier(enorme, import.Base.Fichiers, nullptr, erreur, infos));
    EXPECT_EQ(infos.NoeudRacine, "");
    EXPECT_EQ(erreur, "Le fichier enorme.xml dépasse la taille admise pour un fichier SCONET (256 Mo).");
    // Without a parser: false, and the reason.
    vok::test::GardeValeur<TFabriqueLecteurSAX> fabrique(FabriqueLecteurSAX(), TFabriqueLecteurSAX());
    // The file is still too large, yet the message is about the parser: its absence is found
    // before the size is looked at.
    EXPECT_FALSE(TBaseDbXMLSconet::LireInfosFichier(enorme, import.Base.Fichiers, nullptr, erreur, infos));
    EXPECT_EQ(erreur, "libxml2 n'est pas installé");
}

TEST(BaseDbXMLSconet, TheSchoolFilesMustBeOfOneSchool)
{
    // UAJCommune is compared when the import is accepted; the refused rows leave it empty because
    // it is not used for them.
    struct Cas {
        const char* Nom;
        std::vector<std::pair<std::string, std::string>> Fichiers; // root, UAJ
        bool Refuse;
        std::string UAJCommune;
    };
    // The geography takes no part in the comparison, so 0999999Z does not clash with 0750001A and,
    // alone, it leaves the common UAJ empty. The comparison is exact: 0750001A and 0750001a count
    // as two schools.
    const std::vector<Cas> cas = {
        {"geography of another school", {{"BEE_GEOGRAPHIQUE", "0999999Z"}, {"BEE_ELEVES", "0750001A"}}, false, "0750001A"},
        {"students and guardians of two schools", {{"BEE_ELEVES", "0750001A"}, {"BEE_RESPONSABLES", "0750002B"}}, true, ""},
        {"a UAJ differing by case", {{"BEE_STRUCTURES", "0750001A"}, {"BEE_ELEVES", "0750001a"}}, true, ""},
        {"only the geography", {{"BEE_GEOGRAPHIQUE", "0750001A"}}, false, ""},
        {"three files of one school",
         {{"BEE_COMMUN", "0750001A"}, {"BEE_NOMENCLATURES", "0750001A"}, {"BEE_RESPONSABLES", "0750001A"}},
         false,
         "0750001A"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ImportSconet import;
        import.Base.UAJCommune = "(avant)";
        for (const auto& [racine, uaj] : c.Fichiers)
            import.Ecrire(racine, FichierSconet(racine, "", uaj));
        import.Importer();
        // A refusal leaves UAJCommune at the mark set before the import. An accepted import
        // overwrites it, with an empty string when no compared file was given.
        if (c.Refuse) {
            ASSERT_EQ(import.Messages.Nombre(), 1u);
            EXPECT_EQ(import.Messages.Recus[0].Texte, "Tous les fichiers ne concernent pas le même établissement !");
            EXPECT_EQ(import.Base.UAJCommune, "(avant)");
        } else {
            EXPECT_EQ(import.Messages.Nombre(), 0u);
            EXPECT_EQ(import.Base.UAJCommune, c.UAJCommune);
        }
    }
}

TEST(BaseDbXMLSconet, TheFolderOfTheLastReadingIsRemembered)
{
    ImportSconet import;
    import.Ecrire("BEE_ELEVES", FichierSconet("BEE_ELEVES", ""));
    // Stored before Importer, because the import reads this value to propose a folder and then
    // replaces it with the folder it read from.
    EcrireValeurSession("Import Sconet", "/dossier/precedent");
    import.Importer();
    EXPECT_EQ(import.Base.DossierPropose, "/dossier/precedent");
    EXPECT_EQ(LireValeurSession("Import Sconet"), import.Dossier().Chemin().string());

    // A missing file leaves the remembered folder as it was.
    BaseSconetDeTest manque;
    // No file is written at this path. manque is driven without ImportSconet, so the test supplies
    // the message recorder and the abandon flag itself.
    manque.Chemins["BEE_ELEVES"] = "/absent/Eleves.xml";
    vok::test::MessagesEnregistres messages;
    bool abandon = false;
    manque.Importer(abandon);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(LireValeurSession("Import Sconet"), import.Dossier().Chemin().string());
}

// The folders of unpacked archives go on every path the reading takes, and a second import starts a
// list of its own.
TEST(BaseDbXMLSconet, TemporaryFoldersAreDeletedOnEveryPath)
{
    // Exception asks for a throw through AvantChoix, so the cleanup is also tested where control
    // leaves the reading early.
    struct Cas {
        const char* Nom;
        std::string Contenu; // "" for a missing file
        bool Exception;
    };
    const std::vector<Cas> cas = {
        {"success", FichierSconet("BEE_ELEVES", ""), false},
        {"missing file", "", false},
        {"corrupt file", "<BEE_ELEVES><DONNEES>", false},
        {"exception while the files are chosen", FichierSconet("BEE_ELEVES", ""), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ImportSconet import;
        const fs::path zip1 = import.Dossier() / "zip1";
        const fs::path zip2 = import.Dossier() / "zip2";
        // The file lies in a subfolder, so the registered folder disappears only through a
        // recursive deletion.
        for (const fs::path& d : {zip1, zip2}) {
            fs::create_directories(d / "sous");
            EcrireFichier(d / "sous" / "ElevesSansAdresses.xml", "données personnelles");
        }
        import.Base.Temporaires = {zip1.string(), zip2.string()};
        if (c.Contenu.empty())
            import.Base.Chemins["BEE_ELEVES"] = (import.Dossier() / "absent.xml").string();
        else
            import.Ecrire("BEE_ELEVES", c.Contenu);
        // Nothing here catches what Importer might let through, so the exception must be turned
        // into the one message expected below.
        if (c.Exception)
            import.Base.AvantChoix = [] { throw std::runtime_error("panne"); };
        import.Importer();
        EXPECT_FALSE(fs::exists(zip1));
        EXPECT_FALSE(fs::exists(zip2));
        // The list itself is released along with the folders; null is its state between imports.
        EXPECT_EQ(import.Base.RepertoiresTemporaires, nullptr);
        // Nom is a const char*, so it is compared with a std::string in order to compare text and
        // not addresses. Success shows no message and each other case shows one.
        EXPECT_EQ(import.Messages.Nombre(), c.Nom == std::string("success") ? 0u : 1u);
        // A later registration starts a fresh list.
        import.Base.AjouterRepertoireTemporaire("/x");
        // The list is created on registration. Holding /x alone shows that zip1 and zip2 were not
        // carried over.
        ASSERT_NE(import.Base.RepertoiresTemporaires, nullptr);
        EXPECT_EQ(import.Base.RepertoiresTemporaires->Dossiers(), std::vector<std::string>{"/x"});
    }
}

// Run as an ordinary user: a folder the user may not remove is named in the summary.
TEST(BaseDbXMLSconet, AFolderThatCannotBeDeletedIsReported)
{
    DossierTemporaire dossier("sconet-droits");
    const fs::path parent = dossier / "parent";
    const fs::path zip = parent / "zip";
    // Removing zip needs write permission on parent, which 0755 denies to a user who does not own
    // it. zip itself is 0777, so its content can be deleted but the folder stays.
    fs::create_directories(zip);
    EcrireFichier(zip / "Eleves.xml", "données personnelles");
    // The ordinary user reaches the folder but may not change its parent.
    ::chmod(dossier.Chemin().c_str(), 0755);
    ::chmod(parent.c_str(), 0755);
    ::chmod(zip.c_str(), 0777);
    // The body hands back its findings as one string, and the checks on it are made out here after
    // the call.
    const std::string recu = vok::test::CommeUtilisateurOrdinaire([&] {
        BaseSconetDeTest base;
        base.AjouterRepertoireTemporaire(zip.string());
        base.FinLecture();
        std::string texte;
        for (const std::string& l : base.Lignes(1))
            texte += l + "\n";
        // This ending is never empty, so the body cannot produce an empty string; the test below
        // can take one to mean that no such user was available.
        return texte + (base.RepertoiresTemporaires == nullptr ? "liste libérée" : "liste gardée");
    });
    if (recu.empty())
        GTEST_SKIP() << "no ordinary user to run as";
    // The bytes are the French quotation marks with their no-break spaces in UTF-8; the summary
    // must use the same ones for the search to match.
    const std::string attendu =
        "Le dossier temporaire \xc2\xab\xc2\xa0" + zip.string() + "\xc2\xa0\xc2\xbb n'a pas pu être supprimé";
    EXPECT_NE(recu.find(attendu), std::string::npos)
        << recu;
    // A failed deletion does not keep the list: it is released in this case too.
    EXPECT_NE(recu.find("liste libérée"), std::string::npos);
}

// Every SCONET table has the same table class: the lists name a table by the class of its articles, so that
// one is kept out, or alone kept, and not all or none.
TEST(BaseDbXMLSconet, TheListsExcludeOrKeepTheTablesTheyName)
{
    BaseSconetDeTest base;
    base.CreerTables();
    TTableDbXML* groupes = base.TableDe(ClassOf<TArticleDbSconetBEEStructGroupe>());
    TTableDbXML* divisions = base.TableDe(ClassOf<TArticleDbSconetBEEStructDivision>());
    ASSERT_NE(groupes, nullptr);
    ASSERT_NE(divisions, nullptr);
    // If the two tables had different classes the test would prove nothing, since a filter on the
    // table class would already tell them apart.
    ASSERT_EQ(base.NomClasseTable(groupes), base.NomClasseTable(divisions));
    base.ClassesExclues = {"TArticleDbSconetBEEStructGroupe"};
    EXPECT_TRUE(base.TableExclue(groupes));
    EXPECT_FALSE(base.TableExclue(divisions));
    // ClassesExclues still names the groups at this point, and groupes is nevertheless not
    // excluded: once a retained list exists, it decides. Divisions is excluded because that list
    // does not name it.
    base.ClassesRetenues = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"TArticleDbSconetBEEStructGroupe"});
    EXPECT_FALSE(base.TableExclue(groupes));
    EXPECT_TRUE(base.TableExclue(divisions));
    // The table class itself still names all its tables.
    base.ClassesRetenues.reset();
    // With the retained list back to null the excluded list applies again. It now holds the class
    // shared by both tables, so both are excluded.
    base.ClassesExclues = {base.NomClasseTable(groupes)};
    EXPECT_TRUE(base.TableExclue(groupes));
    EXPECT_TRUE(base.TableExclue(divisions));
}
