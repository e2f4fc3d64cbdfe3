/*
 * Checks the record classes of the Sconet import against a transcribed table, then by importing
 * small files the tests write. ImportSconet collects the files, Importer reads them into its Base,
 * and the tests look at record counts, fields by number and logged lines. Records are numbered
 * from 1 in the order they are read, and a reference to another record is held as that number,
 * with 0 for none. Because references are resolved while reading, the order of files and of
 * elements decides what is found. Lignes(1) holds the warnings and Lignes(2) the errors.
 */
#include "exchange/sts/sconet/BaseSconetDeTest.h"

#include "framework/containers/ProprietesPubliees.h"

#include <gtest/gtest.h>

using vok::test::FichierSconet;
using vok::test::ImportSconet;
using vok::test::BaseSconetDeTest;
using vok::test::Manquant;

namespace {

// The 41 classes in the order the file set declares their tables, transcribed from the field tables:
// record element ("" for the classes that only come nested), field count and named indexes.
struct ClasseTranscrite {
    // Names are compared letter for letter with the declared ones, so they must be spelled here
    // exactly as the classes and indexes spell them.
    const char* Classe;
    const char* Element;
    size_t Champs;
    std::vector<std::string> Index;
};

// Position matters: entry i is compared with table i, so a new class goes in at the place where
// its table is declared. Element is no key, since BOURSE and ADRESSE each appear for two classes.
// The list is built at the first call and shared afterwards, so the returned reference stays
// valid.
const std::vector<ClasseTranscrite>& ClassesTranscrites()
{
    static const std::vector<ClasseTranscrite> classes = {
        {"TArticleDbSconetBEEParametres", "", 5, {}},
        {"TArticleDbSconetBEEGeoPaysNationalite", "PAYS_NATIONALITE", 3, {"PaysParCode"}},
        {"TArticleDbSconetBEEGeoDepartement", "DEPARTEMENT", 4, {"DepartementParCodeInsee"}},
        {"TArticleDbSconetBEEGeoCommune", "COMMUNE", 3, {"CommuneParCodeInsee"}},
        {"TArticleDbSconetBEECommunUAJ", "", 21, {}},
        {"TArticleDbSconetBEECommunAnneeScolaire", "", 4, {}},
        {"TArticleDbSconetBEECommunPeriodePedagogique", "PERIODE_PEDAGOGIQUE", 7, {}},
        {"TArticleDbSconetBEECommunCalendrierFermeture", "CALENDRIER_FERMETURE", 5, {}},
        {"TArticleDbSconetBEENomencMEF", "MEF", 15, {"MEFParCode"}},
        {"TArticleDbSconetBEENomencMatiere", "MATIERE", 6, {"MatiereParCode"}},
        {"TArticleDbSconetBEENomencProgramme", "PROGRAMME", 4, {}},
        {"TArticleDbSconetBEENomencOptionObligatoire", "OPTION_OBLIGATOIRE", 3, {}},
        {"TArticleDbSconetBEENomencModaliteElection", "MODALITE_ELECTION", 3, {"ModaliteParCodeParCode"}},
        {"TArticleDbSconetBEENomencRegime", "REGIME", 3, {"RegimeParCode"}},
        {"TArticleDbSconetBEENomencLienParente", "LIEN_PARENTE", 3, {"ParenteParCode"}},
        {"TArticleDbSconetBEENomencBourse", "BOURSE", 4, {"BourseParCode"}},
        {"TArticleDbSconetBEENomencProfession", "PROFESSION", 3, {"ProfessionParCode"}},
        {"TArticleDbSconetBEENomencSituationEmploi", "SITUATION_EMPLOI", 4, {"SituationParCode"}},
        {"TArticleDbSconetBEENomencPCSSituation", "PCS_SITUATION", 2, {"ProfessionParCode"}},
        {"TArticleDbSconetBEENomencProvenance", "PROVENANCE", 3, {"ProvenanceParCode"}},
        {"TArticleDbSconetBEENomencMotifSortie", "MOTIF_SORTIE", 3, {"MotifSortieParCode"}},
        {"TArticleDbSconetBEENomencStatutEleve", "STATUT_ELEVE", 3, {"StatutEleveParCode"}},
        {"TArticleDbSconetBEENomencContrat", "CONTRAT", 3, {"ContratParCode"}},
        {"TArticleDbSconetBEENomencTypeEtablissement", "TYPE_ETABLISSEMENT", 3, {"TypeEtabParCode"}},
        {"TArticleDbSconetBEEStructDivision", "DIVISION", 4, {"StructureParCode"}},
        {"TArticleDbSconetBEEStructMEFAppartenace", "MEF_APPARTENANCE", 3, {}},
        {"TArticleDbSconetBEEStructGroupe", "GROUPE", 4, {"GroupeParCode"}},
        {"TArticleDbSconetBEEStructDivisionsAppartenance", "DIVISION_APPARTENANCE", 2, {}},
        {"TArticleDbSconetBEEEtabmtAcademie", "ACADEMIE", 1, {}},
        {"TArticleDbSconetBEEEtabmtEtablissement", "ETABLISSEMENT", 22, {"EtabParCode"}},
        {"TArticleDbSconetBEEEleveAdresse", "ADRESSE", 13, {"AdresseElParCode"}},
        {"TArticleDbSconetBEEEleveBourse", "BOURSE", 3, {}},
        {"TArticleDbSconetBEEEleveEleve", "ELEVE", 31, {"EleveParCode", "EleveParAdresseId"}},
        {"TArticleDbSconetBEEEleveScolariteAnDernier", "", 18, {}},
        {"TArticleDbSconetBEEEleveOption", "OPTION", 2, {}},
        {"TArticleDbSconetBEEEleveOptionEleve", "", 4, {}},
        {"TArticleDbSconetBEEEleveStructuresEleve", "STRUCTURES_ELEVE", 2, {}},
        {"TArticleDbSconetBEEEleveStructures", "", 3, {"IndexBEEEleveStructuresParNumeroEleve"}},
        {"TArticleDbSconetBEERespPersonne", "PERSONNE", 14, {"PersonneParCode", "PersonneParAdresseId"}},
        {"TArticleDbSconetBEERespResponsableEleve", "RESPONSABLE_ELEVE", 7, {}},
        {"TArticleDbSconetBEERespAdresse", "ADRESSE", 13, {"AdresseParCode"}},
    };
    return classes;
}

// Gets the description through a short-lived article that belongs to no table. The reference is
// returned after the article is given back, so the description must live outside the article, as
// data of its class.
const TDescriptionSconet& DescriptionDe(TClassRef classe)
{
    auto* article = dynamic_cast<TArticleDbSconetDecrit*>(TArticle::ObtenirArticle(classe, nullptr, PositionAucune));
    if (article == nullptr)
        throw std::runtime_error("pas une classe décrite : " + classe->ClassName());
    const TDescriptionSconet& d = article->DescriptionSconet();
    article->Rendre();
    return d;
}

// The tag of a field of a class, found by its property.
std::string Balise(TClassRef classe, const std::string& propriete)
{
    // Two results must not be confused: an empty string is a field that no tag feeds, "(aucune)" a
    // property the class does not describe.
    for (const TChampSconet& c : DescriptionDe(classe).Champs)
        if (propriete == c.Propriete)
            return c.Balise;
    return "(aucune)";
}

} // namespace

TEST(ArticlesDbSconet, EveryDeclaredClassMatchesItsTranscribedTable)
{
    // Only the tables are created here; nothing is imported, so the test compares declarations and
    // not data.
    ImportSconet import;
    import.Base.CreerTables();
    const std::vector<TTableDbXML*>& tables = import.Base.TablesDbXML();
    const std::vector<ClasseTranscrite>& transcrites = ClassesTranscrites();
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(tables.size(), transcrites.size());
    size_t totalChamps = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        const ClasseTranscrite& t = transcrites[i];
        SCOPED_TRACE(t.Classe);
        TClassRef classe = tables[i]->ClasseArticle();
        EXPECT_EQ(classe->ClassName(), t.Classe);
        const TDescriptionSconet& d = DescriptionDe(classe);
        EXPECT_STREQ(d.Element, t.Element);
        // The same number must come out of three places: the description used for conversion, the
        // published properties and the table itself. A field added to only one of them fails here.
        EXPECT_EQ(d.Champs.size(), t.Champs);
        // The table's fields are the published properties, one a field number.
        EXPECT_EQ(TInfosProprietes::Proprietes(classe).size(), t.Champs);
        EXPECT_EQ(static_cast<size_t>(tables[i]->NombreChamps()), t.Champs);
        std::vector<std::string> index;
        // Indexes are numbered from 1 and the list ends at the first null, so the count need not
        // be known beforehand.
        for (int32_t k = 1; tables[i]->Index(k) != nullptr; ++k)
            index.push_back(tables[i]->Index(k)->Nom);
        EXPECT_EQ(index, t.Index);
        totalChamps += t.Champs;
    }
    EXPECT_EQ(totalChamps, 263u);

    // The ministry's quirks are kept as they stand.
    EXPECT_EQ(Balise(ClassOf<TArticleDbSconetBEECommunUAJ>(), "BoitePost"), "BOITE_POST");
    // The same kind of data has a different tag in each class, so neither tag can be replaced by
    // the other without losing the field on import.
    EXPECT_EQ(Balise(ClassOf<TArticleDbSconetBEEEtabmtEtablissement>(), "BoitePostale"), "BOITE_POSTALE");
    EXPECT_EQ(Balise(ClassOf<TArticleDbSconetBEECommunUAJ>(), "SecteurCode"), "SECTEUR_CODE");
    EXPECT_EQ(Balise(ClassOf<TArticleDbSconetBEEEtabmtEtablissement>(), "CodeSecteur"), "CODE_SECTEUR");
    // The parameters record: the root in field 0, the UAJ in field 1 (the row number the table lacked).
    EXPECT_EQ(Balise(ClassOf<TArticleDbSconetBEEParametres>(), "NoeudRacineParam"), "");
    // Field numbers are positions in Champs, so the entry at 1 describes field 1.
    EXPECT_EQ(DescriptionDe(ClassOf<TArticleDbSconetBEEParametres>()).Champs[1].Balise, std::string("UAJ"));
}

// Each file kind read alone into an empty database: the counts and a few fields.
TEST(ArticlesDbSconet, GeographyEstablishmentsAndCommonDataFiles)
{
    // The geography is needed by the BEE_COMMUN file, whose school names a commune and a country
    // by code. That last file also passes its own UAJ and further parameter tags to FichierSconet,
    // which the parameters record is checked for below.
    ImportSconet import;
    import.Ecrire("BEE_GEOGRAPHIQUE",
                  FichierSconet("BEE_GEOGRAPHIQUE",
                                "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS>"
                                "<LIBELLE_COURT>FRANCE</LIBELLE_COURT></PAYS_NATIONALITE>"
                                "<PAYS_NATIONALITE><CODE_PAYS>216</CODE_PAYS></PAYS_NATIONALITE></PAYS_NATIONALITES>"
                                "<DEPARTEMENTS><DEPARTEMENT><CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE>"
                                "</DEPARTEMENT></DEPARTEMENTS>"
                                "<COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE>"
                                "<LIBELLE_LONG>PARIS</LIBELLE_LONG></COMMUNE></COMMUNES>"));
    import.Ecrire("BEE_ETABLISSEMENTS",
                  FichierSconet("BEE_ETABLISSEMENTS",
                                "<ACADEMIES><ACADEMIE><CODE_ACADEMIE>01</CODE_ACADEMIE><ETABLISSEMENTS>"
                                "<ETABLISSEMENT><CODE_RNE>0750001A</CODE_RNE><CODE_SECTEUR>PU</CODE_SECTEUR>"
                                "<DATE_OUVERTURE>01/09/1965</DATE_OUVERTURE></ETABLISSEMENT>"
                                "</ETABLISSEMENTS></ACADEMIE></ACADEMIES>"
                                "<ETABLISSEMENTS><ETABLISSEMENT><CODE_RNE>0750002B</CODE_RNE></ETABLISSEMENT>"
                                "</ETABLISSEMENTS>"));
    import.Ecrire("BEE_COMMUN",
                  FichierSconet("BEE_COMMUN",
                                "<UAJ><DENOM_PRINC>COLLEGE</DENOM_PRINC><BOITE_POST>BP 12</BOITE_POST>"
                                "<SECTEUR_CODE>PU</SECTEUR_CODE><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE>"
                                "<CODE_PAYS>100</CODE_PAYS></UAJ>"
                                "<ANNEE_SCOLAIRE><DATE_DEBUT_ELEVE>01/09/2008</DATE_DEBUT_ELEVE>"
                                "<DATE_FIN_ELEVE>2009-07-04</DATE_FIN_ELEVE></ANNEE_SCOLAIRE>"
                                "<PERIODES_PEDAGOGIQUES><PERIODE_PEDAGOGIQUE><CODE_PERIODE>T1</CODE_PERIODE>"
                                "</PERIODE_PEDAGOGIQUE></PERIODES_PEDAGOGIQUES>"
                                "<CALENDRIERS_FERMETURES><CALENDRIER_FERMETURE><LC_MOTIF>TOUS</LC_MOTIF>"
                                "</CALENDRIER_FERMETURE></CALENDRIERS_FERMETURES>",
                                "0750001A",
                                "<DATE_EXPORT>13/06/2008</DATE_EXPORT><HORODATAGE>13/06/2008 10:30:00</HORODATAGE>"));
    import.Importer();
    // A reference into the import's own database, so the checks see the state Importer left.
    BaseSconetDeTest& b = import.Base;
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEGeoPaysNationalite>(), 2);
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEGeoDepartement>(), 1);
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEGeoCommune>(), 1);
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEEEtabmtAcademie>(), 1);
    // The establishment outside an academy is refused.
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEEtabmtEtablissement>(), 1);
    EXPECT_TRUE(import.Contient(2, "TArticleDbSconetBEEEtabmtEtablissement - Impossible de lier au parent"));
    // Field 0 is 1, the number of the academy the establishment is nested in.
    TArticle& etab = b.Article<TArticleDbSconetBEEEtabmtEtablissement>(1);
    EXPECT_EQ(etab.GetCardinal(0), 1u);
    EXPECT_EQ(etab.GetString(4), "PU");
    // A date is a count of days from 30/12/1899, so 01/09/1965 gives 23986.
    EXPECT_DOUBLE_EQ(etab.GetTDateTime(18), 23986.0);
    // The school finds its commune and country in the geography read before it.
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEECommunUAJ>(), 1);
    // Country 100 and commune 75056 are each the first record of their table, so fields 19 and 20
    // both hold 1. The second country, 216, makes sure there is another record that could be
    // picked wrongly.
    TArticle& uaj = b.Article<TArticleDbSconetBEECommunUAJ>(1);
    EXPECT_EQ(uaj.GetString(10), "BP 12");
    EXPECT_EQ(uaj.GetString(17), "PU");
    EXPECT_EQ(uaj.GetCardinal(19), 1u);
    EXPECT_EQ(uaj.GetCardinal(20), 1u);
    TArticle& annee = b.Article<TArticleDbSconetBEECommunAnneeScolaire>(1);
    // 01/09/2008 is day 39692. The end date is written 2009-07-04, a form the conversion does not
    // read, and it becomes 0 without a warning.
    EXPECT_DOUBLE_EQ(annee.GetTDateTime(0), 39692.0);
    EXPECT_DOUBLE_EQ(annee.GetTDateTime(1), 0.0);
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEECommunPeriodePedagogique>(), 1);
    EXPECT_EQ(b.Nombre<TArticleDbSconetBEECommunCalendrierFermeture>(), 1);
    // One parameters record per file, each with its root; the stamp keeps its time of day.
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEParametres>(), 3);
    EXPECT_EQ(b.Article<TArticleDbSconetBEEParametres>(1).GetString(0), "BEE_GEOGRAPHIQUE");
    EXPECT_EQ(b.Article<TArticleDbSconetBEEParametres>(3).GetString(0), "BEE_COMMUN");
    EXPECT_EQ(b.Article<TArticleDbSconetBEEParametres>(3).GetString(1), "0750001A");
    EXPECT_DOUBLE_EQ(b.Article<TArticleDbSconetBEEParametres>(3).GetTDateTime(3), 39612.0);
    // 10:30 is 10.5 / 24 = 0.4375 of a day, added to day 39612 for 13/06/2008.
    EXPECT_DOUBLE_EQ(b.Article<TArticleDbSconetBEEParametres>(3).GetTDateTime(4), 39612.4375);
    // The refused establishment is logged at level 2 only, and an unreadable date at neither
    // level.
    EXPECT_EQ(b.Lignes(1), std::vector<std::string>{});
}

TEST(ArticlesDbSconet, CommonDataWithoutGeographyWarnsOncePerCode)
{
    // No geography file is written, so both codes of the first UAJ have nothing to match. The
    // second UAJ has an empty country code and no commune, which means no reference and not a
    // missing one.
    ImportSconet import;
    import.Ecrire("BEE_COMMUN", FichierSconet("BEE_COMMUN", "<UAJ><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE>"
                                                            "<CODE_PAYS>100</CODE_PAYS></UAJ>"
                                                            "<UAJ><CODE_PAYS></CODE_PAYS></UAJ>"));
    import.Importer();
    // Both records are kept: a code that is not found costs the link, not the record.
    ASSERT_EQ(import.Base.Nombre<TArticleDbSconetBEECommunUAJ>(), 2);
    EXPECT_EQ(import.Base.Article<TArticleDbSconetBEECommunUAJ>(1).GetCardinal(19), 0u);
    EXPECT_EQ(import.Base.Article<TArticleDbSconetBEECommunUAJ>(1).GetCardinal(20), 0u);
    // Exactly one line for each code that was not found, commune first; the empty code adds none.
    EXPECT_EQ(import.Base.Lignes(1), (std::vector<std::string>{Manquant("TArticleDbSconetBEEGeoCommune", "75056"),
                                                               Manquant("TArticleDbSconetBEEGeoPaysNationalite", "100")}));
    // Shown in the wait window as they come.
    EXPECT_NE(import.Base.FenetreAttente.Trace.find("WARNING : " + Manquant("TArticleDbSconetBEEGeoCommune", "75056")),
              std::string::npos);
}

// Empty fields, dates, decimals and trimmed codes: the conversions as a table of cases, each read from a
// nomenclatures file the test writes.
TEST(ArticlesDbSconet, ConversionsOfTheNomenclatures)
{
    // Four programmes are read, numbered across both PROGRAMMES blocks: 1 comes before the MEF, 2
    // has a subject and 2.5 hours, 3 an empty subject and "1,5", and 4 an empty number of hours.
    // Inserting a programme shifts the numbers used in the cases below.
    ImportSconet import;
    import.Ecrire("BEE_NOMENCLATURES",
                  FichierSconet("BEE_NOMENCLATURES",
                                // A programme before any MEF: its MEF is not found.
                                "<PROGRAMMES><PROGRAMME><CODE_MEF>10010012110</CODE_MEF><HORAIRE>3</HORAIRE>"
                                "</PROGRAMME></PROGRAMMES>"
                                "<MEFS><MEF><CODE_MEF>10010012110</CODE_MEF><DATE_OUVERTURE></DATE_OUVERTURE>"
                                "<LIBELLE_LONG></LIBELLE_LONG></MEF></MEFS>"
                                "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE>"
                                "<LIBELLE_COURT>ANGLAIS   </LIBELLE_COURT><LIBELLE_LONG>ANGLAIS LV1   </LIBELLE_LONG>"
                                "<CODE_GESTION>  AGL1 </CODE_GESTION></MATIERE></MATIERES>"
                                "<PROGRAMMES>"
                                "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>030201</CODE_MATIERE>"
                                "<HORAIRE>2.5</HORAIRE></PROGRAMME>"
                                "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE></CODE_MATIERE>"
                                "<HORAIRE>1,5</HORAIRE></PROGRAMME>"
                                "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><HORAIRE></HORAIRE></PROGRAMME>"
                                "</PROGRAMMES>"
                                "<REGIMES><REGIME><CODE_REGIME> 2 </CODE_REGIME></REGIME></REGIMES>"
                                "<PCS_SITUATIONS_EMPLOI><PCS_SITUATION><CODE_PROFESSION>10</CODE_PROFESSION>"
                                "<CODE_SITUATION>1</CODE_SITUATION></PCS_SITUATION></PCS_SITUATIONS_EMPLOI>"));
    import.Importer();
    BaseSconetDeTest& b = import.Base;
    // Lu is a function so that the value is read in the loop, and its text result lets one table
    // hold numbers, dates and strings alike.
    struct Cas {
        const char* Nom;
        std::function<std::string()> Lu;
        std::string Attendu;
    };
    // The return type is written out because a lambda would otherwise deduce a plain TArticle and
    // not the reference.
    auto programme = [&](int32_t n) -> TArticle& { return b.Article<TArticleDbSconetBEENomencProgramme>(n); };
    // std::to_string writes a double with six decimals, so expected values go through the same
    // function: texte(0) is "0.000000", not "0".
    auto texte = [](double v) { return std::to_string(v); };
    // A comma is not accepted as decimal sign: "1,5" gives 0, not 1 and not 1.5. Trimming depends
    // on the field: the short label and the codes lose their blanks, while the long label keeps
    // its three trailing ones.
    const std::vector<Cas> cas = {
        {"programme before any MEF: MEF 0", [&] { return std::to_string(programme(1).GetCardinal(0)); }, "0"},
        {"programme after: MEF and subject found", [&] { return std::to_string(programme(2).GetCardinal(0)) + "," +
                                                                 std::to_string(programme(2).GetCardinal(1)); },
         "1,1"},
        {"decimal 2.5", [&] { return texte(programme(2).GetDouble(3)); }, texte(2.5)},
        {"decimal 1,5", [&] { return texte(programme(3).GetDouble(3)); }, texte(0)},
        {"empty reference", [&] { return std::to_string(programme(3).GetCardinal(1)); }, "0"},
        {"empty decimal", [&] { return texte(programme(4).GetDouble(3)); }, texte(0)},
        {"empty date", [&] { return texte(b.Article<TArticleDbSconetBEENomencMEF>(1).GetTDateTime(13)); }, texte(0)},
        {"empty text", [&] { return b.Article<TArticleDbSconetBEENomencMEF>(1).GetString(3); }, ""},
        {"short label trimmed", [&] { return b.Article<TArticleDbSconetBEENomencMatiere>(1).GetString(2); }, "ANGLAIS"},
        {"long label as read", [&] { return b.Article<TArticleDbSconetBEENomencMatiere>(1).GetString(3); },
         "ANGLAIS LV1   "},
        {"management code trimmed", [&] { return b.Article<TArticleDbSconetBEENomencMatiere>(1).GetString(1); }, "AGL1"},
        {"regime trimmed", [&] { return b.Article<TArticleDbSconetBEENomencRegime>(1).GetString(0); }, "2"},
        {"profession-situation pair", [&] { return b.Article<TArticleDbSconetBEENomencPCSSituation>(1).GetString(1); },
         "1"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Lu(), c.Attendu) << c.Nom;
    // The programme's missing MEF is a shown error; empty codes and unreadable numbers say nothing.
    EXPECT_EQ(b.Lignes(2), std::vector<std::string>{Manquant("TArticleDbSconetBEENomencMEF", "10010012110")});
    // A missing MEF is logged as an error at level 2, whereas a missing commune or country is a
    // warning at level 1; nothing in this file leads to a warning.
    EXPECT_EQ(b.Lignes(1), std::vector<std::string>{});
    // A code with blanks around it finds the trimmed regime.
    TErreurStatut* erreur = nullptr;
    // The regime was read as " 2 " and stored as "2", and here it is sought with other blanks, so
    // the sought code is trimmed too. The result is the record number, not the code.
    EXPECT_EQ(TConversionBaseDbXML::NumeroArticle(" 2  ", ClassOf<TArticleDbSconetBEENomencRegime>(), erreur, b, false),
              1u);
    EXPECT_EQ(erreur, nullptr);
}

// Covers how memberships find their owner by nesting and their target by code, and which failures
// cost a record and which only a link.
TEST(ArticlesDbSconet, StructuresAndTheirMemberships)
{
    // The nomenclatures provide only MEF M3 and contract 10. The structures file also asks for M4
    // and 99, which exist nowhere, so each kind of reference is met both found and missing.
    ImportSconet import;
    import.Ecrire("BEE_NOMENCLATURES",
                  FichierSconet("BEE_NOMENCLATURES", "<MEFS><MEF><CODE_MEF>M3</CODE_MEF></MEF></MEFS>"
                                                     "<CONTRATS><CONTRAT><CODE_CONTRAT>10</CODE_CONTRAT></CONTRAT></CONTRATS>"));
    import.Ecrire("BEE_STRUCTURES",
                  FichierSconet("BEE_STRUCTURES",
                                "<DIVISIONS>"
                                "<DIVISION><CODE_STRUCTURE>3A  </CODE_STRUCTURE><CODE_CONTRAT>10</CODE_CONTRAT>"
                                "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M3</CODE_MEF></MEF_APPARTENANCE>"
                                "</MEFS_APPARTENANCE></DIVISION>"
                                "<DIVISION><CODE_STRUCTURE>3B</CODE_STRUCTURE><CODE_CONTRAT>99</CODE_CONTRAT></DIVISION>"
                                "</DIVISIONS>"
                                "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M3</CODE_MEF></MEF_APPARTENANCE>"
                                "</MEFS_APPARTENANCE>"
                                "<GROUPES><GROUPE><CODE_STRUCTURE>G1</CODE_STRUCTURE>"
                                "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M4</CODE_MEF></MEF_APPARTENANCE>"
                                "</MEFS_APPARTENANCE>"
                                "<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE><CODE_STRUCTURE>3A</CODE_STRUCTURE>"
                                "</DIVISION_APPARTENANCE><DIVISION_APPARTENANCE><CODE_STRUCTURE>3C </CODE_STRUCTURE>"
                                "</DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE></GROUPE></GROUPES>"
                                "<DIVISIONS><DIVISION><CODE_STRUCTURE>3C</CODE_STRUCTURE></DIVISION></DIVISIONS>"
                                "<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE><CODE_STRUCTURE>3A</CODE_STRUCTURE>"
                                "</DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE>"));
    import.Importer();
    // Divisions are numbered 3A = 1, 3B = 2 and 3C = 3, the last one from the second DIVISIONS
    // block.
    BaseSconetDeTest& b = import.Base;
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEStructDivision>(), 3);
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructDivision>(1).GetString(0), "3A");
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructDivision>(1).GetCardinal(2), 1u);
    // Contract 99 does not exist, so division 3B is kept with contract 0.
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructDivision>(2).GetCardinal(2), 0u);
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEStructGroupe>(), 1);
    // Memberships: the division's, then the group's (its MEF missing); the one under DONNEES is refused.
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEStructMEFAppartenace>(), 2);
    // Field 0 is the MEF, field 1 the owner and field 2 tells whether that owner is a group. The
    // owner is number 1 in both records, division 1 here and group 1 below, so only the boolean
    // separates them.
    TArticle& mefDivision = b.Article<TArticleDbSconetBEEStructMEFAppartenace>(1);
    EXPECT_EQ(mefDivision.GetCardinal(0), 1u);
    EXPECT_EQ(mefDivision.GetCardinal(1), 1u);
    EXPECT_FALSE(mefDivision.GetBooleen(2));
    TArticle& mefGroupe = b.Article<TArticleDbSconetBEEStructMEFAppartenace>(2);
    // M4 is unknown, yet the membership stays, linked to its group with MEF 0.
    EXPECT_EQ(mefGroupe.GetCardinal(0), 0u);
    EXPECT_EQ(mefGroupe.GetCardinal(1), 1u);
    EXPECT_TRUE(mefGroupe.GetBooleen(2));
    // "3A" finds "3A  "; "3C " names a division declared after the group.
    ASSERT_EQ(b.Nombre<TArticleDbSconetBEEStructDivisionsAppartenance>(), 2);
    // Code 3A leads to division 1, and the owner in field 1 is group 1.
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructDivisionsAppartenance>(1).GetCardinal(0), 1u);
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructDivisionsAppartenance>(1).GetCardinal(1), 1u);
    // 3C was not yet read when the group named it, and the link is not resolved again later: it
    // stays 0 although division 3 exists by the end.
    EXPECT_EQ(b.Article<TArticleDbSconetBEEStructDivisionsAppartenance>(2).GetCardinal(0), 0u);
    // A missing contract is only a warning, unlike the missing MEF and division checked next.
    EXPECT_EQ(b.Lignes(1), std::vector<std::string>{Manquant("TArticleDbSconetBEENomencContrat", "99")});
    // The lines follow the document: the MEF membership outside any structure, the group's M4, its
    // 3C, then the last division membership. The code is logged trimmed, "3C" for the "3C " in the
    // file.
    EXPECT_EQ(b.Lignes(2), (std::vector<std::string>{
                               "TArticleDbSconetBEEStructMEFAppartenace - Impossible de lier au parent",
                               Manquant("TArticleDbSconetBEENomencMEF", "M4"),
                               Manquant("TArticleDbSconetBEEStructDivision", "3C"),
                               "TArticleDbSconetBEEStructDivisionsAppartenance - Impossible de lier au parent",
                           }));

    // A structures file without groups leaves the groups and their memberships empty.
    ImportSconet seul;
    // A second ImportSconet has its own database, so the records imported above do not count here.
    // The division also lacks a contract and memberships, none of which is required.
    seul.Ecrire("BEE_STRUCTURES", FichierSconet("BEE_STRUCTURES", "<DIVISIONS><DIVISION><CODE_STRUCTURE>3A"
                                                                  "</CODE_STRUCTURE></DIVISION></DIVISIONS>"));
    // No nomenclatures file is written this time: the structures can be imported alone.
    seul.Importer();
    // The division itself must be there, otherwise the zero counts that follow would also hold for
    // a file that was not read at all.
    EXPECT_EQ(seul.Base.Nombre<TArticleDbSconetBEEStructDivision>(), 1);
    EXPECT_EQ(seul.Base.Nombre<TArticleDbSconetBEEStructGroupe>(), 0);
    EXPECT_EQ(seul.Base.Nombre<TArticleDbSconetBEEStructDivisionsAppartenance>(), 0);
    EXPECT_EQ(seul.Base.Nombre<TArticleDbSconetBEEStructMEFAppartenace>(), 0);
}

// A field number a class does not convert, and a value the record cannot take, never raise.
TEST(ArticlesDbSconet, AnUnknownFieldIsAnErrorNotAnException)
{
    ImportSconet import;
    import.Base.CreerTables();
    // The article is obtained by hand, outside any table and without an import, so that Convertir
    // can be called with field numbers no file could lead to.
    auto* article = dynamic_cast<TArticleDbSconetDecrit*>(
        TArticle::ObtenirArticle(ClassOf<TArticleDbSconetBEENomencRegime>(), nullptr, PositionAucune));
    ASSERT_NE(article, nullptr);
    // No import ties this article to a database, so the test does it before the first conversion.
    article->Base = &import.Base;
    // The class has three fields, 0 to 2: -1 lies just below the range, 3 just above it and 1000
    // far beyond.
    for (int32_t numero : {-1, 3, 1000}) {
        // Convertir returns a raw pointer the caller must free; the unique_ptr does so at the end
        // of each turn.
        std::unique_ptr<TErreurStatut> erreur(article->Convertir(numero, "x"));
        ASSERT_NE(erreur, nullptr);
        EXPECT_EQ(erreur->Message, "TArticleDbSconetBEENomencRegime.Convertir : Champ inconnu !");
        EXPECT_EQ(erreur->Statut, 68);
    }
    // A field fed by no tag is not converted either.
    auto* parametres = dynamic_cast<TArticleDbSconetDecrit*>(
        TArticle::ObtenirArticle(ClassOf<TArticleDbSconetBEEParametres>(), nullptr, PositionAucune));
    // Field 0 is NoeudRacineParam, whose tag is empty. Its number is within the range, so this
    // goes through another case than the numbers above but must also end in an error.
    std::unique_ptr<TErreurStatut> erreur(parametres->Convertir(0, "x"));
    EXPECT_NE(erreur, nullptr);
    // Articles from ObtenirArticle go back through Rendre and are not deleted. The errors are
    // separate objects and do not depend on them.
    parametres->Rendre();
    article->Rendre();
}
