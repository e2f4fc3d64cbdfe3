/*
 * Checks the readers that turn the records of GEP DBF files into table records. Each test
 * describes a file as fields and rows; Lire writes it with the program's DBF writer, picks the
 * reader from the file name and runs it over the records. The fixture's lecture object goes from
 * one file to the next with the mode, the version, the warnings and the calendar flag. Order
 * matters: subjects, classes, groups and teachers must be read before the files that refer to them
 * by code. The files of the teachers' forecast also need the staging tables, created before the
 * reading and freed at the end of the test.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "forecast/tables/WinAHE.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Civilites.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <map>
#include <string>
#include <vector>

namespace test_lecteurs_gep {

// One column of a file to write. Decimales comes last with a default of 0, so text and date
// columns can leave it out.
struct Champ {
    std::string Nom;
    TTypeChampDBase Type;
    uint8_t Longueur;
    uint8_t Decimales = 0;
};
using Ligne = std::map<std::string, std::string>;

// Installs every table the readers under test may fill or search, including the reference lists
// for places, countries, regimes and civilities.
class LecteursGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    LecteursGEPTest()
        : TablesDeTest(Slot, {&TableMatiereGEP, &TableProfesseurGEP, &TableDivisionGEP, &TableGroupeGEP,
                              &TableRelationGroupeDivisionGEP, &TableServiceGEP, &TableConstanteGEP,
                              &TableModaliteGEP, &TableMEFGEP, &TableRelationMatiereMEFGEP, &TableDisciplineGEP,
                              &TableEtablissement, &TableLieu, &TablePays, &TableRegime, &TableEleveGEP,
                              &TableRelationMatiereEleveGEP, &TableAHE, &TableResponsableGEP,
                              &TableResponsablesEleveGEP, &TableCivilite})
    {
    }

    // The file written by the program's DBF writer, then read record by record by its reader.
    void Lire(const std::string& nom, const std::vector<Champ>& champs, const std::vector<Ligne>& lignes)
    {
        const std::string chemin = dossier.Fichier(nom);
        {
            // This writer object lives in its own block, so it is destroyed before the file is
            // opened again for reading.
            TFichierDBase f;
            DBaseNouveau(chemin, f);
            for (const Champ& c : champs)
                DBaseAjouterChamp(c.Nom, c.Type, c.Longueur, f, c.Decimales);
            size_t i = 0;
            // Called once for each record to fill; true ends the file. An empty list of rows
            // therefore gives a file with fields but no record.
            DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
                if (i == lignes.size())
                    return true;
                // Only the fields named in the row are written. The map gives them in alphabetical
                // order, not in column order, which does not matter as each is written by name.
                for (const auto& paire : lignes[i]) {
                    const std::string& champ = paire.first;
                    const std::string& valeur = paire.second;
                    const auto c = std::find_if(champs.begin(), champs.end(),
                                                [&](const Champ& c) { return c.Nom == champ; });
                    // The rows hold text only, so the declared type picks the writer. std::stod
                    // throws on an empty text: a row leaves out a number or date it does not have.
                    if (c != champs.end() && c->Type == tcdNumerique)
                        DBaseEcrireNombre(d, champ, std::stod(valeur));
                    else if (c != champs.end() && c->Type == tcdDate)
                        DBaseEcrireDate(d, champ, std::stod(valeur));
                    else
                        DBaseEcrireChaine(d, champ, valeur);
                }
                ++i;
                return false;
            }, nullptr);
        }
        TFichierDBase f;
        ASSERT_TRUE(DBaseOuvrir(chemin, f));
        // The name alone chooses the reader, so the names used in the tests must be ones the
        // import knows; any other is expected to give null and fails here.
        const TLecteurFichierGEP lecteur = LecteurFichierGEP(nom);
        ASSERT_NE(lecteur, nullptr) << nom;
        // The fixture's own lecture is passed, so warnings and flags add up over several calls
        // within one test.
        LireEnregistrementsGEP(lecture, f, lecteur);
        DBaseFermer(f);
    }
    static std::vector<Champ> Textes(std::initializer_list<std::pair<const char*, uint8_t>> champs)
    {
        std::vector<Champ> v;
        for (auto [nom, longueur] : champs)
            v.push_back({nom, tcdCaractere, longueur});
        return v;
    }
    static std::string NomDivision(uint32_t n)
    {
        return cadre::Texte(TableDivisionGEP, n, offsetof(TDivisionGEP, Nom), sizeof(TDivisionGEP::Nom));
    }
    // Sorted here because the order of the index need not be that of the names. Whole classes and
    // the parts made from groups share this table, so both are listed.
    static std::vector<std::string> Divisions()
    {
        std::vector<std::string> noms;
        for (uint32_t n : cadre::NumerosDansIndex(TableDivisionGEP, 1))
            noms.push_back(NomDivision(n));
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // Two classes and two groups, which the link and service files then name by code. The long
    // names serve to check how the name of a part is cut.
    void Structure()
    {
        Lire("X_DIV.DBF", Textes({{"DIVCOD", 16}}), {{{"DIVCOD", "3A"}}, {{"DIVCOD", "TERMINALE1"}}});
        Lire("X_GRO.DBF", Textes({{"GROCOD", 16}}), {{{"GROCOD", "LV2ESP"}}, {{"GROCOD", "SPECIALITE"}}});
    }

    vok::test::DossierTemporaire dossier{"vok-gep-lecteurs"};
    // Each test gets a new fixture, so no warning or flag passes from one test to another.
    TLectureGEP lecture;
};

TEST_F(LecteursGEPTest, TeachersTakeTheirSexFromTheCivility)
{
    Lire("X_IND.DBF", Textes({{"NUMIND", 10}, {"AINOMU", 30}, {"AIPREN", 16}, {"AICIVI", 3}}),
         {{{"NUMIND", "1"}, {"AINOMU", "DURAND"}, {"AIPREN", "ANNE"}, {"AICIVI", "MLE"}},
          {{"NUMIND", "2"}, {"AINOMU", "DUPONT"}, {"AIPREN", "LUCIE"}, {"AICIVI", "MME"}},
          {{"NUMIND", "3"}, {"AINOMU", "MARTIN"}, {"AIPREN", "PAUL"}, {"AICIVI", "M."}}});
    // A second file with another teacher: it adds to the first three, which the loop below still
    // finds.
    Lire("X_IND.DBF", Textes({{"NUMIND", 10}, {"AINOMU", 30}, {"AIPREN", 16}, {"AICIVI", 3}}),
         {{{"NUMIND", "4"}, {"AINOMU", "PETIT"}, {"AIPREN", "CLAUDE"}, {"AICIVI", ""}}});
    // Expected codes: MLE gives 3, MME 2, M. 1, and an empty civility 0.
    const std::map<std::string, int32_t> attendus{{"1", 3}, {"2", 2}, {"3", 1}, {"4", 0}};
    for (const auto& [numero, sexe] : attendus) {
        ASSERT_TRUE(ChercherProfesseurGEPParNumero(EtablissementCourant(), numero)) << numero;
        // The unary plus passes a copy of the value to the macro instead of a reference to the
        // field inside the record.
        EXPECT_EQ(+cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Sexe, sexe) << numero;
    }
}

TEST_F(LecteursGEPTest, AGroupClassLinkCreatesThePartLinkedToBoth)
{
    Structure();
    // A part is named after its class, a space and its group, cut to 16 characters: "TERMINALE1
    // SPECIALITE" has 21 and becomes "TERMINALE1 SPECI". "3A LV2ESP" fits whole.
    Lire("X_GPD.DBF", Textes({{"GROCOD", 10}, {"DIVCOD", 10}}),
         {{{"GROCOD", "LV2ESP"}, {"DIVCOD", "3A"}},
          {{"GROCOD", "SPECIALITE"}, {"DIVCOD", "TERMINALE1"}},
          {{"GROCOD", "LV2ESP"}, {"DIVCOD", "4Z"}}});
    EXPECT_EQ(Divisions(), (std::vector<std::string>{"3A", "3A LV2ESP", "TERMINALE1", "TERMINALE1 SPECI"}));
    // True looks among the parts of classes, false among whole classes.
    ASSERT_TRUE(ChercherDivisionGEP(EtablissementCourant(), true, "3A LV2ESP"));
    // The record number is noted at once, since the next search in this table moves the current
    // record.
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    EXPECT_EQ(cadre::Article<TDivisionGEP>(TableDivisionGEP)->Partie, 1);
    ASSERT_TRUE(ChercherDivisionGEP(EtablissementCourant(), false, "3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    ASSERT_TRUE(ChercherGroupeGEP(EtablissementCourant(), "LV2ESP"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(TableGroupeGEP));
    // Each part has two links, one to its class and one to its group, the first argument telling
    // which. Two valid rows therefore make the four links counted below.
    EXPECT_TRUE(ChercherRelationGroupeDivisionGEP(false, classe, partie));
    EXPECT_TRUE(ChercherRelationGroupeDivisionGEP(true, groupe, partie));
    // The row of a class that does not exist is dropped.
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeDivisionGEP), 4u);
}

TEST_F(LecteursGEPTest, ServicesWithoutClassAreDroppedAndTheRunGoesOn)
{
    Structure();
    // The services name their subject by MATIMN, so the subject is read before them.
    Lire("X_TMT.DBF", Textes({{"MATICO", 6}, {"MATIMN", 6}, {"MATILC", 25}}),
         {{{"MATICO", "0100"}, {"MATIMN", "MATHS"}, {"MATILC", "MATHEMATIQUES"}}});
    std::vector<Champ> champs = Textes({{"MENNUM", 5}, {"MATIMN", 6}, {"MOCOCO", 2}, {"ELSTTY", 1}, {"ELSTCO", 8}});
    for (const char* n : {"MENHEN", "MENHAG"})
        champs.push_back({n, tcdNumerique, 6, 2});
    // ELSTTY says what ELSTCO names: D a class, G a group. The first row has none and comes before
    // the two good ones, so a reader that stopped on it would leave the table empty.
    Lire("X_MEN.DBF", champs,
         {{{"MENNUM", "Y0003"}, {"MATIMN", "MATHS"}, {"MOCOCO", "CG"}, {"ELSTTY", ""}, {"ELSTCO", "3A"}},
          {{"MENNUM", "Y0012"}, {"MATIMN", "MATHS"}, {"MOCOCO", "CG"}, {"ELSTTY", "D"}, {"ELSTCO", "3A"},
           {"MENHEN", "1.25"}, {"MENHAG", "0.2"}},
          {{"MENNUM", "Y0013"}, {"MATIMN", "MATHS"}, {"MOCOCO", "CG"}, {"ELSTTY", "G"}, {"ELSTCO", "LV2ESP"},
           {"MENHEN", "2"}}});
    ASSERT_EQ(cadre::Nombre(TableServiceGEP), 2u);
    // Taken from the digits of the service number: Y0013 gives 13.
    EXPECT_EQ(NumeroMaxServiceGEP(), 13);
    ASSERT_TRUE(ChercherServiceGEPParMatricule(EtablissementCourant(), "Y0012"));
    // A copy of the record, so the checks that follow do not depend on which service is current.
    const TServiceGEP s = *cadre::Article<TServiceGEP>(TableServiceGEP);
    EXPECT_EQ(s.TypeGroupe, 0);
    EXPECT_EQ(NomDivision(s.GroupeOuDivision), "3A");
    EXPECT_EQ(+s.DureeEnseignementGroupe, 3) << "1.25 h is 2.5 half-hours, rounded";
    EXPECT_EQ(+s.DureeEnseignee, 1) << "under one half-hour gives one";
    EXPECT_TRUE(ChercherModaliteGEPParCode("CG")) << "an unknown modality is added";
    ASSERT_TRUE(ChercherServiceGEPParMatricule(EtablissementCourant(), "Y0013"));
    EXPECT_EQ(cadre::Article<TServiceGEP>(TableServiceGEP)->TypeGroupe, 1);
}

TEST_F(LecteursGEPTest, ANumberThatDoesNotParseSkipsItsRecordWithAWarning)
{
    std::vector<Champ> champs = Textes({{"CSTDEB", 4}, {"CSTDUR", 4}, {"CSTS01", 4}});
    champs.push_back({"CSTSEM", tcdNumerique, 3});
    // "8H" is not a number, so the first record is dropped whole. The second has an empty CSTDUR,
    // which is accepted as 0 and gives no warning.
    Lire("X_CST.DBF", champs,
         {{{"CSTDEB", "8H"}, {"CSTDUR", "55"}, {"CSTSEM", "36"}},
          {{"CSTDEB", "800"}, {"CSTDUR", ""}, {"CSTS01", "12"}, {"CSTSEM", "36"}}});
    ASSERT_EQ(lecture.Avertissements.size(), 1u);
    // The warning must name the file, the field and the record number, here 1, so that the user
    // can find the faulty row.
    EXPECT_NE(lecture.Avertissements[0].find("X_CST.DBF"), std::string::npos) << lecture.Avertissements[0];
    EXPECT_NE(lecture.Avertissements[0].find("CSTDEB"), std::string::npos) << lecture.Avertissements[0];
    EXPECT_NE(lecture.Avertissements[0].find(" 1"), std::string::npos) << lecture.Avertissements[0];
    ASSERT_EQ(cadre::Nombre(TableConstanteGEP), 1u);
    const auto* c = cadre::SurArticle(TableConstanteGEP, cadre::NumerosDansIndex(TableConstanteGEP, 1).front(),
                                      static_cast<TConstanteGEP*>(nullptr),
                                      [](void* a) { return static_cast<TConstanteGEP*>(a); });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(+c->CSTDEB, 800);
    EXPECT_EQ(+c->CSTDUR, 0) << "an empty text is 0";
    // The numbered columns start at 01 and the array at 0, so CSTS01 goes to Paires[0].
    EXPECT_EQ(+c->Paires[0].CSTS, 12);
    EXPECT_EQ(+c->CSTSEM, 36);
}

TEST_F(LecteursGEPTest, SubjectNumbersAreGeneratedForTheNewerFiles)
{
    // Versions 2 and 3 keep the MATICO of the file, "0200" for FRANC. Versions 4 and 7 number the
    // subjects themselves, and FRANC, the second one read, gets "2".
    for (uint8_t version : {2, 3, 4, 7}) {
        // Emptied for each version; otherwise the subjects of the previous pass would still be
        // there and FRANC would not be the second one.
        RecreerTablesGEP(1);
        lecture.Version = version;
        Lire("X_TMT.DBF", Textes({{"MATICO", 6}, {"MATIMN", 6}}),
             {{{"MATICO", "0100"}, {"MATIMN", "MATHS"}}, {{"MATICO", "0200"}, {"MATIMN", "FRANC"}}});
        ASSERT_TRUE(ChercherMatiereGEPParCode(EtablissementCourant(), "FRANC"));
        EXPECT_EQ(MatriculeMatiereGEP(), version >= 4 ? "2" : "0200") << int(version);
    }
}

TEST_F(LecteursGEPTest, LeadingBlanksOfClassCodesStayOnlyForSTSStudentRuns)
{
    struct Cas {
        uint8_t Logiciel, Mode;
        const char* Attendu;
    };
    // The blank stays for software 2 in modes 16 and 32. Changing either the mode, to 1, or the
    // software, to 1, removes it.
    for (const Cas& c : {Cas{2, 16, " 3A"}, Cas{2, 32, " 3A"}, Cas{2, 1, "3A"}, Cas{1, 16, "3A"}}) {
        RecreerTablesGEP(1);
        ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), c.Logiciel));
        // A fresh state for each case, after which only the mode is set.
        lecture = {};
        lecture.Mode = c.Mode;
        Lire("X_DIV.DBF", Textes({{"DIVCOD", 8}}), {{{"DIVCOD", " 3A"}}});
        EXPECT_EQ(Divisions(), std::vector<std::string>{c.Attendu}) << int(c.Logiciel) << " " << int(c.Mode);
        // The souple look-up finds the code with or without its leading blank.
        EXPECT_TRUE(ChercherDivisionGEPSouple(lecture, "3A"));
        EXPECT_TRUE(ChercherDivisionGEPSouple(lecture, " 3A"));
    }
    // This setting of the DBF reading is shared by all files. A run that keeps the blanks must put
    // it back, or the codes of later files would keep theirs too.
    EXPECT_TRUE(DBaseSupprimerEspaces);
}

TEST_F(LecteursGEPTest, ProgrammeRowsTakeTheirModalityAndDurationsInHalfHours)
{
    lecture.Version = 5;
    // The programme rows give the subject and the MEF by code, so both must be in their tables
    // first.
    Lire("X_TMT.DBF", Textes({{"MATIMN", 6}}), {{{"MATIMN", "MATHS"}}});
    Lire("X_MEF.DBF", Textes({{"MEFLCF", 6}, {"MEFLCM", 5}}), {{{"MEFLCF", "3EME"}, {"MEFLCM", "GEN"}}});
    const std::vector<Champ> programme = Textes({{"MATIMN", 6}, {"MEFLCF", 6}, {"MEFLCM", 5}, {"PRGELE", 1}});
    Lire("X_PRG.DBF", programme, {{{"MATIMN", "MATHS"}, {"MEFLCF", "3EME"}, {"MEFLCM", "GEN"}, {"PRGELE", "O"}}});
    std::vector<Champ> durees = programme;
    durees.push_back({"PRGHU", tcdNumerique, 5, 2});
    durees.push_back({"PRGDB", tcdNumerique, 5, 2});
    // Same subject, MEF and PRGELE as the X_PRG row, now with hours. 3.5 hours become 7 half-hours
    // and 1 hour becomes 2.
    Lire("F_PRG.DBF", durees,
         {{{"MATIMN", "MATHS"}, {"MEFLCF", "3EME"}, {"MEFLCM", "GEN"}, {"PRGELE", "O"}, {"PRGHU", "3.5"},
           {"PRGDB", "1"}}});
    ASSERT_TRUE(ChercherMatiereGEPParCode(EtablissementCourant(), "MATHS"));
    const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    ASSERT_TRUE(ChercherMEFGEPParCodes("3EME", "GEN"));
    const uint32_t mef = XiNumeroCourant(cadre::Handle(TableMEFGEP));
    // The third argument is the modality; PRGELE "O" is expected to give 2.
    ASSERT_TRUE(ChercherRelationMatiereMEFGEP(matiere, mef, 2));
    const auto* r = cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP);
    EXPECT_EQ(+r->DureeService, 7u);
    EXPECT_EQ(+r->DureeDedoublee, 2u);
}

TEST_F(LecteursGEPTest, TeacherFilesKeepTheLatestDatesInTheStagingTables)
{
    // The occupation, step and teacher readers put their results in these tables, so they are
    // created before the first file.
    CreerTablesPrevisionGEP();
    const TablesPrevisionGEP& t = TablesDePrevisionGEP();
    std::vector<Champ> occ = Textes({{"SAFNUM", 6}, {"OCCTYP", 12}});
    occ.push_back({"OCCQS", tcdNumerique, 6, 2});
    occ.push_back({"OCCDF", tcdDate, 8});
    // Three occupations for one support number. The latest end date, 45100, is in the middle row,
    // so the test covers both a newer row that replaces and an older one that must not.
    Lire("F_OCC.DBF", occ,
         {{{"SAFNUM", "10"}, {"OCCTYP", "Secondaire"}, {"OCCQS", "9"}, {"OCCDF", "45000"}},
          {{"SAFNUM", "10"}, {"OCCTYP", "P"}, {"OCCQS", "18"}, {"OCCDF", "45100"}},
          {{"SAFNUM", "10"}, {"OCCTYP", "autre"}, {"OCCQS", "3"}, {"OCCDF", "44000"}}});
    ASSERT_EQ(XiNombreArticles(t.Supports), 1u);
    // Moves to the first record of index 1, so that the fields read below through the table
    // pointer are those of that record.
    ASSERT_TRUE(XiPremier(t.Supports, 1));
    EXPECT_EQ(+t.Supports->Genre, 0) << "the principal occupation, of the latest end date";
    // Hours are stored as a fraction of a day: 18 hours give 18 / 24 = 0.75.
    EXPECT_DOUBLE_EQ(+t.Supports->Quotite, 18.0 / 24);
    EXPECT_DOUBLE_EQ(+t.Supports->DateFin, 45100);
    std::vector<Champ> ech = Textes({{"NUMAGT", 8}, {"ECHENR", 2}});
    ech.push_back({"ECAIDD", tcdDate, 8});
    // Step 5 of 45000 must survive the older step 4 that follows. The row without agent number has
    // the latest date of all, yet gives a warning and no record.
    Lire("F_ECH.DBF", ech,
         {{{"NUMAGT", "77"}, {"ECHENR", "5"}, {"ECAIDD", "45000"}},
          {{"NUMAGT", ""}, {"ECHENR", "9"}, {"ECAIDD", "46000"}},
          {{"NUMAGT", "77"}, {"ECHENR", "4"}, {"ECAIDD", "44000"}}});
    ASSERT_EQ(XiNombreArticles(t.Echelons), 1u);
    ASSERT_TRUE(XiPremier(t.Echelons, 1));
    EXPECT_EQ(+t.Echelons->Echelon, 5);
    ASSERT_EQ(lecture.Avertissements.size(), 1u) << "the empty agent number";
    EXPECT_NE(lecture.Avertissements[0].find("NUMAGT"), std::string::npos);
    // The teacher row gathers them by agent and support number.
    Lire("X_IND.DBF", Textes({{"NUMIND", 10}, {"AINOMU", 30}}), {{{"NUMIND", "123"}, {"AINOMU", "DURAND"}}});
    Lire("F_SAF.DBF", Textes({{"NSAFCO", 25}, {"SAFNUM", 6}}), {{{"NSAFCO", "POSTE FIXE"}, {"SAFNUM", "11"}}});
    // Two look-ups meet in this row: agent 77 brings step 5 from F_ECH, and support 11 brings its
    // nature from F_SAF. The town comes from the row itself.
    Lire("F_WIND.DBF", Textes({{"NUMIND", 10}, {"AINOMN", 30}, {"NUMAGT", 8}, {"SAFNUM", 6}, {"AIADBD", 20}}),
         {{{"NUMIND", "123"}, {"AINOMN", "DURAND"}, {"NUMAGT", "77"}, {"SAFNUM", "11"}, {"AIADBD", "LYON"}},
          {{"NUMIND", "999"}, {"AINOMN", "INCONNU"}}});
    ASSERT_EQ(XiNombreArticles(t.Enseignants), 1u);
    ASSERT_TRUE(XiPremier(t.Enseignants, 1));
    EXPECT_EQ(+t.Enseignants->Echelon, 5);
    EXPECT_EQ(+t.Enseignants->GenreNatureSupport, 3);
    EXPECT_EQ(LibelleNatureSupport(t.Enseignants->NatureSupport), "POSTE FIXE");
    EXPECT_NE(+t.Enseignants->Ville, 0u);
    LibererTablesPrevisionGEP();
}

TEST_F(LecteursGEPTest, PlacesAndRegimesFromTheirLists)
{
    // CDPNAT gives the kind of row. C is a town, labelled with its department without the leading
    // zero: 069 gives "LYON (69)". D is a department, kept as a place under its bare name when it
    // lies in 970-990. P is a country, which is added both as a country and as a place.
    Lire("F_TCDP.DBF", Textes({{"CDPNAT", 1}, {"CDPCOP", 3}, {"CDPDPT", 3}, {"CDPLIB", 30}}),
         {{{"CDPNAT", "C"}, {"CDPDPT", "069"}, {"CDPLIB", "LYON"}},
          {{"CDPNAT", "D"}, {"CDPDPT", "975"}, {"CDPLIB", "SAINT PIERRE"}},
          {{"CDPNAT", "P"}, {"CDPCOP", "134"}, {"CDPLIB", "ESPAGNE"}}});
    // This file has no CDPCOP column at all, which the reader must accept.
    Lire("F_TCDP.DBF", Textes({{"CDPNAT", 1}, {"CDPDPT", 3}, {"CDPLIB", 30}}),
         {{{"CDPNAT", "D"}, {"CDPDPT", "069"}, {"CDPLIB", "RHONE"}}});
    EXPECT_TRUE(ChercherLieuParLibelle("LYON (69)"));
    EXPECT_TRUE(ChercherLieuParLibelle("SAINT PIERRE"));
    EXPECT_TRUE(ChercherLieuParLibelle("ESPAGNE"));
    EXPECT_FALSE(ChercherLieuParLibelle("RHONE")) << "a department outside 970-990 is no place";
    ASSERT_TRUE(ChercherPaysParNom("ESPAGNE"));
    EXPECT_EQ(CodePaysCourant(), "134");
    // A code held by another regime moves to the one of that label.
    const std::vector<Champ> regimes = Textes({{"TABNAT", 2}, {"TABCOD", 2}, {"TABLIL", 40}, {"TABLIC", 10}});
    // Rows of kind RG are regimes; the XX row belongs to another list and must not create one.
    Lire("F_TABN.DBF", regimes,
         {{{"TABNAT", "RG"}, {"TABCOD", "2"}, {"TABLIL", "DEMI-PENSIONNAIRE"}, {"TABLIC", "DP"}},
          {{"TABNAT", "XX"}, {"TABCOD", "3"}, {"TABLIL", "AUTRE"}}});
    // Code 2 now comes with another label. The code moves to the new regime, and the
    // half-boarder's stays in the table without a code, so one code never names two regimes.
    Lire("F_TABN.DBF", regimes, {{{"TABNAT", "RG"}, {"TABCOD", "2"}, {"TABLIL", "EXTERNAT SURVEILLE"}, {"TABLIC", "EXT"}}});
    ASSERT_TRUE(ChercherRegimeParCodeGEP("2"));
    EXPECT_EQ(LibelleLongRegimeCourant(), "EXTERNAT SURVEILLE");
    ASSERT_TRUE(ChercherRegimeParLibelle("DEMI-PENSIONNAIRE"));
    EXPECT_EQ(CodeGEPRegimeCourant(), "");
    EXPECT_FALSE(ChercherRegimeParLibelle("AUTRE"));
}

TEST_F(LecteursGEPTest, StudentsAreUpdatedByNumberAndTwinsStayApart)
{
    // The option columns name subjects by code, so these must exist for the links to be made.
    Lire("X_TMT.DBF", Textes({{"MATIMN", 6}}), {{{"MATIMN", "MATHS"}}, {{"MATIMN", "FRANC"}}});
    std::vector<Champ> champs = Textes({{"ELENOET", 11}, {"ELENOM", 25}, {"ELEPRE", 25}, {"ELENONAT", 16},
                                        {"ELESEXE", 1}, {"ELEOPT1", 6}, {"ELEOPT2", 6}, {"ELEOPT3", 6},
                                        {"ELELNAIS", 20}, {"ELEDEPNAIS", 3}});
    champs.push_back({"ELEDATNAIS", tcdDate, 8});
    champs.push_back({"ELEDSE", tcdDate, 8});
    // Students 1 and 2 share name, birth date and the start of their first name, and must stay
    // apart. Student 3 has a leaving date in ELEDSE. Student 1 has no ELEOPT2, so FRANC in ELEOPT3
    // must not be linked.
    Lire("F_ELE.DBF", champs,
         {{{"ELENOET", "1"}, {"ELENOM", "MARTIN"}, {"ELEPRE", "JEAN PIERRE"}, {"ELEDATNAIS", "40000"},
           {"ELENONAT", "N1"}, {"ELEOPT1", "MATHS"}, {"ELEOPT3", "FRANC"}, {"ELELNAIS", "SAINT PIERRE"},
           {"ELEDEPNAIS", "975"}},
          {{"ELENOET", "2"}, {"ELENOM", "MARTIN"}, {"ELEPRE", "JEAN MARC"}, {"ELEDATNAIS", "40000"},
           {"ELELNAIS", "LYON"}, {"ELEDEPNAIS", "069"}},
          {{"ELENOET", "3"}, {"ELENOM", "PARTI"}, {"ELEPRE", "LEO"}, {"ELEDATNAIS", "40000"}, {"ELEDSE", "45000"}}});
    EXPECT_EQ(NombreElevesGEP(), 2u) << "twins of one name and date stay two; a student who left is ignored";
    // Read again with the same national number and another first name: updated, not duplicated.
    Lire("F_ELE.DBF", champs,
         {{{"ELENOET", "1"}, {"ELENOM", "MARTIN"}, {"ELEPRE", "JEAN-PIERRE"}, {"ELEDATNAIS", "40000"},
           {"ELENONAT", "N1"}, {"ELESEXE", "F"}, {"ELEOPT1", "MATHS"}, {"ELEOPT3", "FRANC"}}});
    EXPECT_EQ(NombreElevesGEP(), 2u);
    ASSERT_TRUE(ChercherEleveGEPParNumeroNational("N1"));
    // Noted before the searches for subjects and links that follow, since the link is looked up by
    // student number.
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleveGEP));
    EXPECT_EQ(PrenomEleveGEPCourant(), "JEAN-PIERRE");
    // The first reading gave no sex: a value here shows that the second one updated the record.
    EXPECT_NE(+cadre::Article<TEleveGEP>(TableEleveGEP)->Sexe, 0);
    ASSERT_TRUE(ChercherMatiereGEPParCode(EtablissementCourant(), "MATHS"));
    EXPECT_TRUE(ChercherRelationMatiereEleveGEP(eleve, 1, XiNumeroCourant(cadre::Handle(TableMatiereGEP))));
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 1u) << "the options stop at the first empty one";
    // A birth place carries its department in brackets, unlike the bare "SAINT PIERRE" that a
    // department row of F_TCDP gives.
    EXPECT_TRUE(ChercherLieuParLibelle("SAINT PIERRE (975)"));
    EXPECT_TRUE(ChercherLieuParLibelle("LYON (69)"));
}

TEST_F(LecteursGEPTest, BirthPlacesFollowTheirDepartment)
{
    // The return value is the number of the place, found or created, and 0 when there is none.
    EXPECT_NE(ChercherLieuNaissanceGEP("SAINT PIERRE", "975", ""), 0u);
    EXPECT_TRUE(ChercherLieuParLibelle("SAINT PIERRE (975)"));
    EXPECT_NE(ChercherLieuNaissanceGEP("LYON", "069", ""), 0u);
    EXPECT_TRUE(ChercherLieuParLibelle("LYON (69)"));
    // With department 999 the label is taken as the name of a country, whose code is the third
    // argument: MADRID becomes a country of code 134.
    EXPECT_NE(ChercherLieuNaissanceGEP("MADRID", "999", "134"), 0u);
    ASSERT_TRUE(ChercherPaysParNom("MADRID"));
    EXPECT_EQ(CodePaysCourant(), "134");
    EXPECT_EQ(ChercherLieuNaissanceGEP("NULLE PART", "500", ""), 0u) << "no place is made up for such a department";
}

TEST_F(LecteursGEPTest, AHEKindsAndTheTeachersHours)
{
    // An empty VSETYP makes an academy AHE, and E one of the establishment. The labels are stored
    // in capitals without accents, so the searches below use "CHORALE" and "LABO".
    Lire("F_TSA.DBF", Textes({{"VSERCO", 4}, {"VSERLC", 10}, {"VSERLL", 40}, {"VSETYP", 1}}),
         {{{"VSERCO", "CHOR"}, {"VSERLC", "Chorale"}, {"VSERLL", "Activité chorale"}, {"VSETYP", ""}},
          {{"VSERCO", "LABO"}, {"VSERLC", "Labo"}, {"VSERLL", "Laboratoire"}, {"VSETYP", "E"}}});
    ASSERT_TRUE(ChercherAHEParCodeEtLibelle("CHOR", "CHORALE"));
    EXPECT_EQ(LibelleLongAHECourant(), "ACTIVITE CHORALE") << "US-ASCII, upper case";
    EXPECT_EQ(+AHECourant()->Genre, GenreAHEPrevision::Academie) << "no type: an academy AHE";
    EXPECT_EQ(+AHECourant()->DepuisGEP, 1);
    // Noted before the search for LABO changes the current AHE; it is compared with the staging
    // row at the end.
    const uint32_t chorale = NumeroAHECourant();
    ASSERT_TRUE(ChercherAHEParCodeEtLibelle("LABO", "LABO"));
    EXPECT_EQ(+AHECourant()->Genre, GenreAHEPrevision::Etablissement);

    CreerTablesPrevisionGEP();
    Lire("X_IND.DBF", Textes({{"NUMIND", 10}, {"AINOMU", 30}}), {{{"NUMIND", "123"}, {"AINOMU", "DURAND"}}});
    std::vector<Champ> heures = Textes({{"NUMIND", 10}, {"VSERCO", 4}});
    heures.push_back({"VSDNBU", tcdNumerique, 6, 2});
    // Only the first row is complete. Each of the others fails for one reason: zero hours, an
    // unknown teacher, an unknown AHE code.
    Lire("F_WVSD.DBF", heures,
         {{{"NUMIND", "123"}, {"VSERCO", "CHOR"}, {"VSDNBU", "2"}},
          {{"NUMIND", "123"}, {"VSERCO", "LABO"}, {"VSDNBU", "0"}},
          {{"NUMIND", "999"}, {"VSERCO", "CHOR"}, {"VSDNBU", "1"}},
          {{"NUMIND", "123"}, {"VSERCO", "XXXX"}, {"VSDNBU", "1"}}});
    TPrevisionAHEEnseignantGEP* h = TablesDePrevisionGEP().AHEEnseignants;
    ASSERT_EQ(XiNombreArticles(h), 1u) << "no hours, an unknown teacher or AHE add nothing";
    ASSERT_TRUE(XiPremier(h, 1));
    EXPECT_EQ(h->AHE, chorale);
    // Stored as a fraction of a day, so 2 hours give 2 / 24.
    EXPECT_DOUBLE_EQ(h->Heures, 2.0 / 24);
    LibererTablesPrevisionGEP();
}

TEST_F(LecteursGEPTest, GuardiansReadAgainInTheOtherOrderSwapTheirSlots)
{
    const std::vector<Champ> champs =
        Textes({{"ERENO", 6},   {"ERENOM", 20},  {"EREPRE", 25},  {"EREADR", 40},  {"ERECLD", 5},
                {"ERELCOM", 30}, {"EREANOM", 20}, {"EREAPRE", 25}, {"EREAADR", 40}, {"ERENP1", 50},
                {"EREPP1", 20},  {"EREEP1", 20}});
    // One row holds both guardians, the second in the EREA columns. The phone comes with its
    // owner's name, "Martin Hélène", which matches the second guardian despite the difference in
    // case, so the number must not go to the first.
    Lire("F_ERE.DBF", champs,
         {{{"ERENO", "7"}, {"ERENOM", "DUPONT"}, {"EREPRE", "Jean"}, {"EREADR", "1 rue des Lilas"},
           {"ERECLD", "69001"}, {"ERELCOM", "LYON"}, {"EREANOM", "MARTIN"}, {"EREAPRE", "Hélène"},
           {"EREAADR", "1 rue des Lilas"}, {"ERENP1", "Martin Hélène"}, {"EREPP1", "0401020304"}},
          {{"ERENO", "X"}, {"ERENOM", "ILLISIBLE"}}});
    EXPECT_EQ(NombreResponsablesElevesGEP(), 1u) << "a family number that is not a number names no family";
    ASSERT_TRUE(ChercherResponsablesEleveGEPParNumero(7));
    // Copies the pair that is current when it is called, so a search by family number has to come
    // just before.
    const auto paire = [] { return *cadre::Article<TResponsablesEleveGEP>(TableResponsablesEleveGEP); };
    const uint32_t dupont = paire().ResponsableGEP1, martin = paire().ResponsableGEP2;
    ASSERT_NE(dupont, 0u);
    ASSERT_NE(martin, 0u);
    const auto telephone = [](uint32_t r) {
        return cadre::Texte(TableResponsableGEP, r, offsetof(TResponsableGEP, Telephone), sizeof(TResponsableGEP::Telephone));
    };
    EXPECT_EQ(telephone(martin), "0401020304") << "the phone goes to the guardian its name matches";
    EXPECT_EQ(telephone(dupont), "");

    // The same two people in the other order, the first one with a new address. They must be
    // recognised by their names, since an address match would miss her.
    Lire("F_ERE.DBF", champs,
         {{{"ERENO", "7"}, {"ERENOM", "MARTIN"}, {"EREPRE", "Hélène"}, {"EREADR", "2 place Bellecour"},
           {"EREANOM", "DUPONT"}, {"EREAPRE", "Jean"}, {"EREAADR", "1 rue des Lilas"}}});
    EXPECT_EQ(NombreResponsablesGEP(), 2u) << "both guardians keep their records";
    ASSERT_TRUE(ChercherResponsablesEleveGEPParNumero(7));
    // The record numbers noted after the first reading are unchanged; only their places in the
    // pair have been exchanged.
    EXPECT_EQ(paire().ResponsableGEP1, martin);
    EXPECT_EQ(paire().ResponsableGEP2, dupont);
    EXPECT_EQ(cadre::Texte(TableResponsableGEP, martin, offsetof(TResponsableGEP, Adresse1), sizeof(TResponsableGEP::Adresse1)),
              "2 place Bellecour");

    // The students' file gives the guardians their civilities by number.
    std::vector<Champ> eleves = Textes({{"ELENOET", 11}, {"ELENOM", 25}, {"ELEPRE", 25}, {"ERENO", 6}, {"ELELI", 2}, {"ELEALI", 2}});
    eleves.push_back({"ELEDATNAIS", tcdDate, 8});
    // ERENO leads to family 7. ELELI is for the first guardian and ELEALI for the second, in the
    // order left by the last F_ERE: 2 gives "Mme" to martin and 1 gives "M." to dupont.
    Lire("F_ELE.DBF", eleves,
         {{{"ELENOET", "1"}, {"ELENOM", "MARTIN"}, {"ELEPRE", "LUC"}, {"ELEDATNAIS", "40000"}, {"ERENO", "7"},
           {"ELELI", "2"}, {"ELEALI", "1"}}});
    // Gives the label of a guardian's civility from the record number; 0 is the value used when
    // the record cannot be read.
    const auto civilite = [](uint32_t r) {
        return LibelleCivilite(cadre::SurArticle(TableResponsableGEP, r, 0u, [](void* a) {
            return static_cast<TResponsableGEP*>(a)->Civilite;
        }));
    };
    EXPECT_EQ(civilite(martin), "Mme");
    EXPECT_EQ(civilite(dupont), "M.");
    // The same student read again replaces the civilities: 0 stands for the couple, and 9, a
    // number without meaning here, clears the "M." given before.
    Lire("F_ELE.DBF", eleves,
         {{{"ELENOET", "1"}, {"ELENOM", "MARTIN"}, {"ELEPRE", "LUC"}, {"ELEDATNAIS", "40000"}, {"ERENO", "7"},
           {"ELELI", "0"}, {"ELEALI", "9"}}});
    EXPECT_EQ(civilite(martin), "M&Mme");
    EXPECT_EQ(civilite(dupont), "") << "another number: the civility without label";
}

TEST_F(LecteursGEPTest, AGuardianAlreadyThereIsFoundAndUpdated)
{
    InitialiserResponsableGEP();
    FixerIdentiteResponsableGEPCourant("DURAND", "Anne", "3 rue Neuve");
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme"));
    // Set in the current record before it is added, so that the guardian is stored with a
    // civility.
    cadre::Article<TResponsableGEP>(TableResponsableGEP)->Civilite = XiNumeroCourant(cadre::Handle(TableCivilite));
    ASSERT_TRUE(AjouterResponsableGEPCourant());
    const uint32_t existant = XiNumeroCourant(cadre::Handle(TableResponsableGEP));
    // Read again, the table refuses the same key: the guardian there is given back with the new town.
    TResponsableGEP lu{};
    // Civility, names and address repeat those of the stored guardian; the town is the only new
    // value, and the one expected to change.
    lu.Civilite = cadre::Article<TResponsableGEP>(TableResponsableGEP)->Civilite;
    cadre::PoserTexte(&lu, offsetof(TResponsableGEP, Nom), sizeof lu.Nom, "DURAND");
    cadre::PoserTexte(&lu, offsetof(TResponsableGEP, Prenoms), sizeof lu.Prenoms, "Anne");
    cadre::PoserTexte(&lu, offsetof(TResponsableGEP, Adresse1), sizeof lu.Adresse1, "3 rue Neuve");
    cadre::PoserTexte(&lu, offsetof(TResponsableGEP, Ville), sizeof lu.Ville, "VILLEURBANNE");
    // The number of the guardian already there comes back, not 0, so the caller can link a family
    // to it as if it had just been added.
    EXPECT_EQ(AjouterOuRetrouverResponsableGEP(lu), existant);
    EXPECT_EQ(NombreResponsablesGEP(), 1u);
    EXPECT_EQ(cadre::Texte(TableResponsableGEP, existant, offsetof(TResponsableGEP, Ville), sizeof(TResponsableGEP::Ville)),
              "VILLEURBANNE");
}

TEST_F(LecteursGEPTest, TheCalendarFileSetsOnlyADefaultYearAndOnce)
{
    std::vector<Champ> champs;
    champs.push_back({"SEMDEB", tcdDate, 8});
    // The file may only replace default dates, so these are put in place first.
    DatesAnneeParDefaut();
    const double rentree = EncodeDate(2027, 9, 6);
    // The row dated 0 is passed over, the second sets the year, and the third, 47000, comes too
    // late to change it.
    Lire("F_CAL.DBF", champs, {{{"SEMDEB", "0"}}, {{"SEMDEB", std::to_string(rentree)}}, {{"SEMDEB", "47000"}}});
    EXPECT_DOUBLE_EQ(InfosBase().DateDebutAnnee, rentree) << "the first dated row";
    // The year runs over 364 days, first and last included, which is 52 whole weeks: it starts on
    // a Monday and ends on a Sunday.
    EXPECT_DOUBLE_EQ(InfosBase().DateFinAnnee, rentree + 363);
    // A year the user chose is not the default one: the file leaves it.
    lecture.CalendrierLu = false;
    // With the flag cleared above, it is no longer what stops this reading: the dates stay because
    // they are not the default ones.
    Lire("F_CAL.DBF", champs, {{{"SEMDEB", "47000"}}});
    EXPECT_DOUBLE_EQ(InfosBase().DateDebutAnnee, rentree);
}

TEST(DureeGEP, HoursBecomeHalfHours)
{
    // Twice the hours, rounded: 1.25 gives 2.5, hence 3. 0.2 gives 0.4, which would round to 0 but
    // is raised to 1 so that a short service does not vanish. Zero and negative hours give 0.
    const std::vector<std::pair<double, uint32_t>> cas = {{1, 2}, {1.25, 3}, {0.2, 1}, {0, 0}, {-1, 0}, {26, 52}};
    for (auto [heures, attendu] : cas)
        EXPECT_EQ(DureeGEPEnPas(heures), attendu) << heures;
}

} // namespace test_lecteurs_gep

namespace test_lecteurs_gep {

// The establishment's identity: what the file gives replaces it, but a file without the name leaves its own.
TEST_F(LecteursGEPTest, TheIdentityFileLeavesTheNameItDoesNotGive)
{
    lecture.Mode = 4;
    // The name is changed in the current record, so the establishment has to be found first; it is
    // found again after each reading for the same reason.
    ASSERT_TRUE(ChercherEtablissement(EtablissementCourant()));
    ASSERT_TRUE(ModifierNomEtablissementCourant("Mon collège"));
    const auto champs = Textes({{"UAARNE", 8}, {"UAADNC", 40}, {"UAALDS", 30}});
    // The name column exists but the row leaves it empty: the town is taken and the name typed by
    // the user stays.
    Lire("F_UAA.DBF", champs, {{{"UAARNE", "0750001A"}, {"UAALDS", "PARIS"}}});
    ASSERT_TRUE(ChercherEtablissement(EtablissementCourant()));
    EXPECT_EQ(NomEtablissementCourant(), "Mon collège");
    EXPECT_EQ(VilleEtablissementCourant(), "PARIS");
    // This time the name is given, and it replaces the user's.
    Lire("F_UAA.DBF", champs, {{{"UAARNE", "0750001A"}, {"UAADNC", "COLLEGE JEAN MOULIN"}}});
    ASSERT_TRUE(ChercherEtablissement(EtablissementCourant()));
    EXPECT_EQ(NomEtablissementCourant(), "COLLEGE JEAN MOULIN");
}

} // namespace test_lecteurs_gep
