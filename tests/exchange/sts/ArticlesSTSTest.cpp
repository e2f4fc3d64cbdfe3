/*
 * Exercises the STS exchange layer with Google Test: the definitions of the article kinds, the
 * reading and writing of their fields, and the driver that reports, names and diagnoses an
 * exchange. The fixture holds a driver in import mode, and its Lire helper runs the whole reading
 * path, from element name to field number, conversion, parent link and insertion in the table.
 * Errors arrive as heap pointers that Prendre turns into plain values, a status of -1 meaning
 * none. Records refer to each other by article number, so a record must be read before those that
 * name it. The export and driver tests build their own TImportExport, because the mode set before
 * the tables open decides which kinds exist.
 */
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/ConversionImportExport.h"
#include "exchange/sts/FichierImportSTS.h"
#include "framework/base/DateUtils.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Dictionnaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Status and message of an error, freed.
struct Resultat {
    // Stays -1 when there was no error, so callers test for an error with Statut >= 0.
    int Statut = -1;
    std::string Message;
};
// Takes ownership of the error: the pointer must not be read after the call. A null pointer is
// accepted and gives the default Resultat.
Resultat Prendre(TErreurStatut* e)
{
    // The returned Resultat is built before this guard is destroyed, so the status and message are
    // copied out while the error still exists.
    std::unique_ptr<TErreurStatut> garde(e);
    return e == nullptr ? Resultat{} : Resultat{e->Statut, e->Message};
}

// A driver of an import with its tables open, under the program's start-up.
class ArticlesSTS : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mode has to be set before the tables open, since it selects the kinds. In mode 1 an
        // export kind such as AR_COURS has no table, and TableDuGenre returns null for it.
        Echange.Mode = 1;
        Echange.OuvrirTables();
    }

    // A transient article of the kind, tied to the driver.
    TArticleSTSWeb* Nouveau(TGenreArticle genre)
    {
        TTableImportExport* table = Echange.TableDuGenre(genre);
        // ASSERT_NE needs a function returning void, so this can only record a failure and go on
        // to the next line. Pass only kinds that the import mode opens.
        EXPECT_NE(table, nullptr);
        // The null table and PositionAucune make an article that is no record yet. The caller ends
        // its life with Rendre, or hands it over through a successful AjouterArticle.
        auto* a = dynamic_cast<TArticleSTSWeb*>(TArticle::ObtenirArticle(table->ClasseArticle(), nullptr, PositionAucune));
        // Convertir and LierAuParent receive no driver argument, so the article has to carry the
        // driver whose tables hold the records it refers to.
        a->Echange = &Echange;
        return a;
    }
    // An article read from name/value pairs through the file map, added to its table: its number.
    int32_t Lire(TGenreArticle genre, const std::vector<std::pair<std::string, std::string>>& champs,
                 TArticleSTSWeb* parent = nullptr, std::vector<Resultat>* erreurs = nullptr)
    {
        TArticleSTSWeb* a = Nouveau(genre);
        a->ArticleParent = parent;
        for (const auto& [nom, valeur] : champs) {
            // A name the map does not know gives -1. The check below fails but does not stop, and
            // Convertir then answers with status 68, which refuses the record.
            const int32_t n = TFichierImportSTS::NumeroChamp(genre, nom);
            EXPECT_GE(n, 0) << nom;
            Resultat r = Prendre(a->Convertir(n, valeur));
            if (erreurs != nullptr && r.Statut >= 0)
                erreurs->push_back(r);
            // Bit 0x04 of the status decides whether a field error costs the whole record. 132 is
            // 128 + 4 and 68 is 64 + 4, so both drop it; 136 is 128 + 8 and 72 is 64 + 8, so the
            // record is kept and reading goes on with the next field.
            if (r.Statut >= 0 && (r.Statut & 0x04) != 0) {
                a->Rendre();
                return PositionAucune;
            }
        }
        // The link comes after the fields, and unlike a field error any link error refuses the
        // record, whatever its bits.
        Resultat lien = Prendre(a->LierAuParent());
        if (lien.Statut >= 0) {
            if (erreurs != nullptr)
                erreurs->push_back(lien);
            a->Rendre();
            return PositionAucune;
        }
        // Once a number is returned the article is the table's and is not given back here. When
        // the table refuses it, PositionAucune comes back and the article is still ours to return.
        const int32_t numero = Echange.TableDuGenre(genre)->AjouterArticle(*a);
        if (numero == PositionAucune)
            a->Rendre();
        return numero;
    }
    // Fetches a record already in its table. Unlike the result of Nouveau, the tests do not give
    // it back with Rendre.
    TArticleSTSWeb* Article(TGenreArticle genre, int32_t numero)
    {
        auto* a = dynamic_cast<TArticleSTSWeb*>(Echange.TableDuGenre(genre)->Article(numero));
        EXPECT_NE(a, nullptr);
        a->Echange = &Echange;
        return a;
    }

    // Google Test builds a new fixture for each TEST_F, so tables start empty and the first
    // article of a kind is number 1 in each test.
    TImportExport Echange;
};

// One expected row of the kinds table. The rows are not listed by rank: AR_ANNEE_SCOLAIRE comes
// second here with rank 2, and AR_ACADEMIE third with rank 1.
struct LigneGenre {
    TGenreArticle Genre;
    const char* Nom;
    const char* Classe;
    TSensEchange Sens;
    int32_t Rang;
};

// Checks each definition against its row, then opens a driver in each direction and checks that
// the kinds it opened follow from those definitions.
TEST(GenresSTS, TheKindsTableHoldsTheTwentyNineKindsInRegistryOrder)
{
    const std::vector<LigneGenre> attendus{
        {AR_UAJ, "AR_UAJ", "TArticleUAJ", SensLesDeux, 0},
        {AR_ANNEE_SCOLAIRE, "AR_ANNEE_SCOLAIRE", "TArticleAnneeScolaire", SensLesDeux, 2},
        {AR_ACADEMIE, "AR_ACADEMIE", "TArticleAcademie", SensImport, 1},
        {AR_TYPE_AHE, "AR_TYPE_AHE", "TArticleTypeAHE", SensLesDeux, 4},
        {AR_CIVILITE, "AR_CIVILITE", "TArticleCivilite", SensImport, 3},
        {AR_MEFSTAT4, "AR_MEFSTAT4", "TArticleMEFSTAT4", SensLesDeux, 10},
        {AR_TAUX_POND, "AR_TAUX_POND", "TArticleTauxPonderation", SensLesDeux, 11},
        {AR_MOD_COURS, "AR_MOD_COURS", "TArticleModCours", SensLesDeux, 13},
        {AR_CONTRAT, "AR_CONTRAT", "TArticleContrat", SensLesDeux, 14},
        {AR_MATIERE, "AR_MATIERE", "TArticleMatiere", SensLesDeux, 5},
        {AR_MEF, "AR_MEF", "TArticleMEF", SensImport, 6},
        {AR_PROGRAMME, "AR_PROGRAMME", "TArticleProgramme", SensImport, 9},
        {AR_INDIVIDU, "AR_INDIVIDU", "TArticleIndividu", SensLesDeux, 15},
        {AR_PROF_PRINC, "AR_PROF_PRINC", "TArticleProfesseurPrincipal", SensImport, 19},
        {AR_DIVISION, "AR_DIVISION", "TArticleDivision", SensLesDeux, 16},
        {AR_GROUPE, "AR_GROUPE", "TArticleGroupe", SensLesDeux, 17},
        {AR_SERVICE, "AR_SERVICE", "TArticleService", SensLesDeux, 18},
        {AR_MEF_APPARTENANCE, "AR_MEF_APPARTENANCE", "TArticleMEFAppartenance", SensImport, 22},
        {AR_DIVISION_APPARTENANCE, "AR_DIVISION_APPARTENANCE", "TArticleDivisionAppartenance", SensLesDeux, 23},
        {AR_FONCTION, "AR_FONCTION", "TArticleFonction", SensLesDeux, 7},
        {AR_GRADE, "AR_GRADE", "TArticleGrade", SensImport, 8},
        {AR_ENSEIGNANT, "AR_ENSEIGNANT", "TArticleEnseignant", SensLesDeux, 21},
        {AR_INDEMNITE, "AR_INDEMNITE", "TArticleIndemnite", SensExport, 25},
        {AR_ARE, "AR_ARE", "TArticleARE", SensExport, 24},
        {AR_PROF_DISC, "AR_PROF_DISC", "TArticleDisciplineProfesseur", SensImport, 20},
        {AR_HORAIRE, "AR_HORAIRE", "TArticleHoraire", SensExport, 26},
        {AR_ALTERNANCE, "AR_ALTERNANCE", "TArticleAlternance", SensExport, 12},
        {AR_SEMAINE, "AR_SEMAINE", "TArticleSemaine", SensExport, 27},
        {AR_COURS, "AR_COURS", "TArticleCours", SensExport, 28},
    };
    // Guards the list itself: a row lost from it would otherwise just leave one kind unchecked.
    ASSERT_EQ(attendus.size(), 29u);
    for (const LigneGenre& l : attendus) {
        const TDefinitionGenre& d = DefinitionsGenres()[l.Genre];
        EXPECT_EQ(d.Nom, l.Nom);
        EXPECT_EQ(d.NomClasseArticle, l.Classe);
        EXPECT_EQ(d.Sens, l.Sens) << l.Nom;
        EXPECT_EQ(d.RangRegistre, l.Rang) << l.Nom;
        EXPECT_EQ(TAssociationCleBase::NomDuType(l.Genre), l.Nom);
    }
    // 0 is the "no kind" value and has a name of its own, while 30 belongs to no kind and gives an
    // empty text instead of an error.
    EXPECT_EQ(TAssociationCleBase::NomDuType(0), "AR_AUCUN");
    EXPECT_EQ(TAssociationCleBase::NomDuType(30), "");
    // With 29 kinds and the kind at place i having rank i, the ranks must run from 0 to 28 without
    // a gap or a duplicate. A new kind therefore needs its own rank and a shift of those after it.
    const std::vector<TGenreArticle> ordre = GenresEnOrdreDeRegistre();
    ASSERT_EQ(ordre.size(), 29u);
    for (size_t i = 0; i < ordre.size(); ++i)
        EXPECT_EQ(DefinitionsGenres()[ordre[i]].RangRegistre, int32_t(i));

    // Each direction opens its own kinds, in registry order.
    for (uint8_t mode : {uint8_t(1), uint8_t(9)}) {
        TImportExport echange;
        echange.Mode = mode;
        echange.OuvrirTables();
        // The directions are bit flags: SensLesDeux has a bit in common with both, so such a kind
        // passes the test below in either mode.
        const TSensEchange sens = mode == 9 ? SensExport : SensImport;
        int32_t rang = -1;
        size_t n = 0;
        for (const auto& t : echange.Tables) {
            EXPECT_NE(DefinitionsGenres()[t->Genre()].Sens & sens, 0);
            // The comparison is strict and starts from -1, so it proves the ascending order and
            // also that no kind is opened twice.
            EXPECT_GT(DefinitionsGenres()[t->Genre()].RangRegistre, rang);
            rang = DefinitionsGenres()[t->Genre()].RangRegistre;
            EXPECT_EQ(t->ClasseArticle()->ClassName(), DefinitionsGenres()[t->Genre()].NomClasseArticle);
            ++n;
        }
        // Of the 29 kinds, 8 are import only and 6 are export only: 29 - 8 = 21 tables for the
        // export and 29 - 6 = 23 for the import. Changing the direction of a kind changes these
        // counts.
        EXPECT_EQ(n, mode == 9 ? 21u : 23u);
        // AR_MEF is import only and AR_COURS export only, so each is looked up in the direction
        // that does not open it and must give null.
        EXPECT_EQ(echange.TableDuGenre(mode == 9 ? AR_MEF : AR_COURS), nullptr);
    }
}

// The place of a name in Champs is the field number that Convertir, GetCardinal and the other
// accessors take. For a division, Code is 0 and NumeroContrat is 4, so inserting a field in the
// middle shifts the numbers used throughout the tests.
struct LigneClasse {
    TGenreArticle Genre;
    std::vector<std::string> Champs;
    std::vector<std::string> Index;
};

TEST(GenresSTS, EveryClassHasTheFieldsAndIndexNamesOfItsTable)
{
    const std::vector<LigneClasse> attendus{
        {AR_UAJ, {"Code", "Sigle", "DenomPrinc", "DenomCompl", "CodeNature", "CodeCategorie", "MentionDistribution",
                  "Adresse", "Commune", "CodePostal", "BoitePostale", "Cedex", "Telephone", "Statut",
                  "EtablissementSensible"}, {"UAJParCode"}},
        {AR_ANNEE_SCOLAIRE, {"Annee", "DateDebut", "DateFin"}, {}},
        {AR_ACADEMIE, {"Code", "Libelle", "NumeroEtablissement"}, {}},
        {AR_TYPE_AHE, {"Code", "LibelleCourt", "LibelleLong"}, {"TypeAHEParCode"}},
        {AR_CIVILITE, {"Code", "LibelleCourt", "LibelleLong"}, {"CiviliteParCode"}},
        {AR_MEFSTAT4, {"Code", "LibelleCourt", "LibelleLong", "IndemnitePP"}, {"MEFSTAT4ParCode"}},
        {AR_TAUX_POND, {"Taux", "CpgeBts"}, {"TauxPondParCode"}},
        {AR_MOD_COURS, {"Code", "LibelleCourt", "LibelleLong", "CoEnseignement"}, {"CodeModCours"}},
        {AR_CONTRAT, {"Code", "CodeGestion", "LibelleCourt", "LibelleLong"}, {"ContratParCode"}},
        {AR_MATIERE, {"Code", "CodeGestion", "LibelleCourt", "LibelleLong", "LibelleEdition"}, {"MatiereParCode"}},
        {AR_MEF, {"Code", "Formation", "Specialite", "LibelleLong", "LibelleEdition", "Mefstat11", "NumeroMefstat4"},
         {"MEFParCode"}},
        {AR_PROGRAMME, {"NumeroMEF", "NumeroMatiere", "Horaire"}, {"ProgrammeParNumeroMEFEtNumeroMatiere"}},
        {AR_INDIVIDU, {"TypeRessource", "Id", "Sexe", "NumeroCivilite", "NomUsage", "NomPatronimique", "Prenom",
                       "DateNaissance", "NumeroGrade", "NumeroFonction"}, {"IndividuParId"}},
        {AR_PROF_PRINC, {"NumeroIndividu", "CodeStructure", "DateDebut", "DateFin"}, {"CodeIndividuStructure"}},
        {AR_DIVISION, {"Code", "LibelleLong", "EffectifPrevu", "EffectifCalcule", "NumeroContrat", "Taux"},
         {"DivisionParCode"}},
        {AR_GROUPE, {"Code", "LibelleLong", "EffectifPrevu", "EffectifCalcule", "EffectifMax", "NumeroContrat"},
         {"GroupeParCode"}},
        {AR_SERVICE, {"NumeroMatiere", "NumeroModCours", "NumeroStructure", "EstGroupe", "Heure", "CoEnseignement"},
         {"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours",
          "ServiceParEstGroupeEtNumeroStructureEtNumeroModCoursEtHeureEtCoEns"}},
        {AR_MEF_APPARTENANCE, {"NumeroMEF", "NumeroStructure", "EstGroupe", "EffectifPrevu", "EffectifCalcule"},
         {"MEFAppartenanceParNumeroMEFEtNumeroStructureEtEstGroupe"}},
        {AR_DIVISION_APPARTENANCE, {"NumeroDivision", "NumeroGroupe", "EffectifPrevu", "EffectifCalcule"},
         {"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe"}},
        {AR_FONCTION, {"Code"}, {"FonctionParCode"}},
        {AR_GRADE, {"Code"}, {"GradeParCode"}},
        {AR_ENSEIGNANT, {"NumeroService", "TypeRessource", "NumeroIndividu", "HeuresAgent", "TauxPonderation"},
         {"EnseignantParNumeroServiceEtNumeroIndividu"}},
        {AR_INDEMNITE, {"NumeroIndividu", "NumeroStructure", "NumeroMEFStat4"},
         {"IndemniteParNumeroIndividuEtNumeroStructure"}},
        {AR_ARE, {"NumeroIndividu", "NumeroAHE", "Heures"}, {"AREParNumeroIndividuEtNumeroAHE"}},
        {AR_PROF_DISC, {"NumeroIndividu", "CodeDiscipline", "Heures", "Libelle"},
         {"IDX_DisciplineProfesseurParNumeroIndividu"}},
        {AR_HORAIRE, {"Jour", "DebutCours", "FinCours"}, {"IDX_HoraireParJour"}},
        {AR_ALTERNANCE, {"Code", "LibelleCourt", "LibelleLong"}, {"IDX_AlternanceParCode"}},
        {AR_SEMAINE, {"NumeroAlternance", "DateDebut"}, {"IDX_SemaineParAlternanceEtDateDebut"}},
        {AR_COURS, {"NumeroEnseignant", "NumeroAlternance", "JourSemaine", "HeureDebut", "Duree",
                    "CodeMatiereEtablissement", "CodeSalle"}, {"IDX_CoursParEnseignantEtJourSemaineEtHeureDebut"}},
    };
    ASSERT_EQ(attendus.size(), 29u);
    size_t nombreIndex = 0;
    for (const LigneClasse& l : attendus) {
        const std::string nomClasse(DefinitionsGenres()[l.Genre].NomClasseArticle);
        // The table is built straight from the class, without a driver, so import and export kinds
        // can be checked in one pass.
        TTableImportExport table(TGestionnaireNomsDeClasse::Classe(nomClasse), l.Genre);
        // This has to stop the test rather than just fail, because the loop that follows asks for
        // fields by number and a shorter table would not have them. The index count below is
        // asserted for the same reason.
        ASSERT_EQ(table.NombreChamps(), int32_t(l.Champs.size())) << nomClasse;
        for (size_t i = 0; i < l.Champs.size(); ++i)
            EXPECT_EQ(table.Champ(int32_t(i))->Nom, l.Champs[i]) << nomClasse;
        // "Index0" first, then the class's own.
        ASSERT_EQ(table.NombreIndexDeclares(), int32_t(l.Index.size()) + 1) << nomClasse;
        for (size_t k = 0; k < l.Index.size(); ++k) {
            EXPECT_EQ(table.Index(int32_t(k) + 1)->Nom, l.Index[k]);
            // NumeroIndex takes the rank among the class's own indexes, from 0, and skips
            // "Index0". The second index of AR_SERVICE has rank 1 and so is number 2 in the table.
            EXPECT_EQ(TArticleSTSWeb::NumeroIndex(l.Genre, int32_t(k)), int32_t(k) + 1);
        }
        nombreIndex += l.Index.size();
    }
    // AR_ANNEE_SCOLAIRE and AR_ACADEMIE declare no index, AR_SERVICE declares two and the other 26
    // one each: 26 + 2 = 28.
    EXPECT_EQ(nombreIndex, 28u);
}

// Feeds raw file texts to Convertir and reads the stored values back. Most bad texts give a
// default value silently; a malformed date also returns an error.
TEST_F(ArticlesSTS, ReadingConvertsEachFieldByItsType)
{
    struct Cas {
        const char* Texte;
        bool Vrai;
    };
    // Case does not matter for "true", and "1" is accepted too. Other words such as "oui" are read
    // as false without an error, so a misspelt value cannot be told from a real false.
    for (const Cas& c : std::vector<Cas>{{"TRUE", true}, {"True", true}, {"1", true}, {"oui", false}, {"false", false}}) {
        TArticleSTSWeb* m = Nouveau(AR_MOD_COURS);
        EXPECT_EQ(Prendre(m->Convertir(3, c.Texte)).Statut, -1);
        EXPECT_EQ(m->GetBooleen(3), c.Vrai) << c.Texte;
        m->Rendre();
    }
    // A negative, unreadable or empty headcount is stored as 0xFFFFFFFF, without an error. This
    // keeps "not given" apart from a real count of 0; EffectifPresent makes the distinction, and
    // the value must not be used in a sum before that check.
    for (const char* effectif : {"-2", "abc", ""}) {
        TArticleSTSWeb* d = Nouveau(AR_DIVISION);
        EXPECT_EQ(Prendre(d->Convertir(2, effectif)).Statut, -1);
        EXPECT_EQ(d->GetCardinal(2), 0xFFFFFFFFu) << effectif;
        EXPECT_FALSE(EffectifPresent(d->GetCardinal(2)));
        d->Rendre();
    }

    TArticleSTSWeb* annee = Nouveau(AR_ANNEE_SCOLAIRE);
    EXPECT_EQ(Prendre(annee->Convertir(1, "2007-09-03")).Statut, -1);
    EXPECT_DOUBLE_EQ(annee->GetTDateTime(1), EncodeDate(2007, 9, 3));
    // Not a date of the file: no date kept, and the user is told.
    const Resultat r = Prendre(annee->Convertir(2, "03/09/2007"));
    // 72 has bit 0x04 clear, so Lire would keep the school year and leave this date at 0.
    EXPECT_EQ(r.Statut, 72);
    EXPECT_NE(r.Message.find("03/09/2007"), std::string::npos);
    EXPECT_EQ(annee->GetTDateTime(2), 0);
    annee->Rendre();

    // Division codes lose their trailing blanks; a subject code keeps them.
    EXPECT_EQ(Lire(AR_DIVISION, {{"CODE", "3A  "}}), 1);
    EXPECT_EQ(Article(AR_DIVISION, 1)->GetString(0), "3A");
    // TAUX was not among the fields read, so 1.0 is the default that a new division starts with.
    EXPECT_EQ(Article(AR_DIVISION, 1)->GetDouble(5), 1.0);
    EXPECT_EQ(Lire(AR_MATIERE, {{"CODE", "030201 "}}), 1);
    EXPECT_EQ(Article(AR_MATIERE, 1)->GetString(0), "030201 ");

    // Hours become days; decimals read with a point only.
    TArticleSTSWeb* discipline = Nouveau(AR_PROF_DISC);
    EXPECT_EQ(Prendre(discipline->Convertir(2, "1.5")).Statut, -1);
    // A duration is stored as a fraction of a day: 1.5 hours is 1.5 / 24 = 0.0625.
    EXPECT_DOUBLE_EQ(discipline->GetDuree(2).Valeur, 1.5 / 24);
    discipline->Rendre();
    TArticleSTSWeb* taux = Nouveau(AR_TAUX_POND);
    // The comma makes the whole text unreadable: the result is 0, not 2, and no error is returned.
    EXPECT_EQ(Prendre(taux->Convertir(0, "2,5")).Statut, -1);
    EXPECT_EQ(taux->GetDouble(0), 0);
    taux->Rendre();

    // Defaults of a new article.
    TArticleSTSWeb* individu = Nouveau(AR_INDIVIDU);
    // Number 8 is NumeroGrade and 9 NumeroFonction. Both start at PositionAucune, so an individual
    // read without them refers to no record.
    EXPECT_EQ(individu->GetCardinal(8), uint32_t(PositionAucune));
    EXPECT_EQ(individu->GetCardinal(9), uint32_t(PositionAucune));
    individu->Rendre();
    TArticleSTSWeb* enseignant = Nouveau(AR_ENSEIGNANT);
    // A weighting left out of the file counts as 1, which the export also treats as this field's
    // default value.
    EXPECT_EQ(enseignant->GetDouble(4), 1.0);
    enseignant->Rendre();
}

TEST_F(ArticlesSTS, AFieldTheClassDoesNotReadIsAStatus68Error)
{
    TArticleSTSWeb* d = Nouveau(AR_DIVISION);
    d->SetString(0, "6A");
    // A division has the fields 0 to 5, so 6 is the first number past them, and -1 is what
    // NumeroChamp gives for an unknown name.
    for (int32_t n : {6, -1, 99}) {
        const Resultat r = Prendre(d->Convertir(n, "x"));
        EXPECT_EQ(r.Statut, 68);
        EXPECT_EQ(r.Message, "TArticleDivision.Convertir : Champ inconnu !");
    }
    // The failed conversions must not have touched the fields already set.
    EXPECT_EQ(d->GetString(0), "6A");
    d->Rendre();
    // A field the link fills is not read either.
    TArticleSTSWeb* s = Nouveau(AR_SERVICE);
    EXPECT_EQ(Prendre(s->Convertir(2, "1")).Message, "TArticleService.Convertir : Champ inconnu !");
    s->Rendre();
}

// Follows codes from the file to article numbers. What happens to an unknown code depends on the
// field: a contract gives a warning, a subject refuses the record, and a grade or function is
// created.
TEST_F(ArticlesSTS, ReferencesByCodeGoThroughTheKeyIndexes)
{
    EXPECT_EQ(Lire(AR_CONTRAT, {{"CODE", "PU"}}), 1);
    EXPECT_EQ(Lire(AR_MATIERE, {{"CODE", "030201"}}), 1);
    EXPECT_EQ(Lire(AR_MOD_COURS, {{"CODE", "CG"}}), 1);

    // A contract that does not exist: the division stays, with a shown warning.
    std::vector<Resultat> erreurs;
    // 136 is 128 + 8, so bit 0x04 is clear: Lire records the warning and still adds the division,
    // whose contract reference stays at PositionAucune.
    EXPECT_EQ(Lire(AR_DIVISION, {{"CODE", "3A"}, {"CODE_CONTRAT", "PR"}}, nullptr, &erreurs), 1);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Statut, 136);
    EXPECT_EQ(erreurs[0].Message, "L'article de type TArticleContrat et de clé primaire PR n'existe pas !");
    EXPECT_EQ(Article(AR_DIVISION, 1)->GetCardinal(4), uint32_t(PositionAucune));
    EXPECT_EQ(Lire(AR_DIVISION, {{"CODE", "3B"}, {"CODE_CONTRAT", "PU"}}), 2);
    EXPECT_EQ(Article(AR_DIVISION, 2)->GetCardinal(4), 1u);

    // A subject that does not exist refuses the service.
    erreurs.clear();
    TArticleSTSWeb* division = Article(AR_DIVISION, 1);
    // The parent is valid, so the refusal can only come from the subject. 132 carries bit 0x04, so
    // Lire stops at that field; CODE_MOD_COURS is not converted and there is one error only.
    EXPECT_EQ(Lire(AR_SERVICE, {{"CODE_MATIERE", "999999"}, {"CODE_MOD_COURS", "CG"}}, division, &erreurs),
              PositionAucune);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Statut, 132);
    EXPECT_EQ(Echange.TableDuGenre(AR_SERVICE)->NombreArticles(), 0);

    // A grade met twice is made once; both individuals refer to it.
    EXPECT_EQ(Lire(AR_INDIVIDU, {{"ID", "10"}, {"GRADE", "CERTIF"}}), 1);
    EXPECT_EQ(Lire(AR_INDIVIDU, {{"ID", "11"}, {"GRADE", "CERTIF"}, {"FONCTION", "ENS"}}), 2);
    // The first individual created the grade and the second found it again by its key. Without
    // that lookup the table would hold two articles for one code.
    EXPECT_EQ(Echange.TableDuGenre(AR_GRADE)->NombreArticles(), 1);
    EXPECT_EQ(Article(AR_INDIVIDU, 1)->GetCardinal(8), 1u);
    EXPECT_EQ(Article(AR_INDIVIDU, 2)->GetCardinal(8), 1u);
    EXPECT_EQ(Article(AR_INDIVIDU, 1)->GetCardinal(9), uint32_t(PositionAucune));
    EXPECT_EQ(Article(AR_INDIVIDU, 2)->GetCardinal(9), 1u);

    // A teacher of a service names the individual by its ID.
    EXPECT_EQ(Lire(AR_SERVICE, {{"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}}, division), 1);
    // ID 11 was the second individual read, so the teacher refers to article 2, not to 11. The
    // service number comes from the link to the parent, not from a field of the file.
    EXPECT_EQ(Lire(AR_ENSEIGNANT, {{"ID", "11"}}, Article(AR_SERVICE, 1)), 1);
    EXPECT_EQ(Article(AR_ENSEIGNANT, 1)->GetCardinal(2), 2u);
    EXPECT_EQ(Article(AR_ENSEIGNANT, 1)->GetCardinal(0), 1u);

    // The conversions' own road: a key found twice gives the same number and makes nothing; an empty key, or a
    // kind without a table, gives none without an error.
    TErreurStatut* erreur = nullptr;
    // The second pass must return the same number, and the count checked after the loop shows that
    // neither call added a division.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TConversionImportExport::CleEnNumero("3B", AR_DIVISION, true, erreur, &Echange, true), 2u);
        EXPECT_EQ(erreur, nullptr);
    }
    EXPECT_EQ(Echange.TableDuGenre(AR_DIVISION)->NombreArticles(), 2);
    EXPECT_EQ(TConversionImportExport::CleEnNumero("", AR_DIVISION, false, erreur, &Echange, true),
              uint32_t(PositionAucune));
    EXPECT_EQ(erreur, nullptr);
    // AR_COURS has no table in import mode. The result is the same "none" as for an empty key, so
    // a caller cannot tell the two cases apart by the number or the error.
    EXPECT_EQ(TConversionImportExport::CleEnNumero("1", AR_COURS, false, erreur, &Echange, true),
              uint32_t(PositionAucune));
    EXPECT_EQ(erreur, nullptr);
}

// Structure numbers are counted per table, so division 1 and group 1 share the number 1. EstGroupe
// says which table NumeroStructure refers to, and a lookup by structure needs both.
TEST_F(ArticlesSTS, TheLinkToTheParentSetsTheStructureAndWhetherItIsAGroup)
{
    EXPECT_EQ(Lire(AR_MATIERE, {{"CODE", "030201"}}), 1);
    EXPECT_EQ(Lire(AR_MOD_COURS, {{"CODE", "CG"}}), 1);
    EXPECT_EQ(Lire(AR_DIVISION, {{"CODE", "4A"}}), 1);
    // The second division makes the parent's number 2, so it cannot be confused with the group's
    // number 1 in the checks below.
    EXPECT_EQ(Lire(AR_DIVISION, {{"CODE", "4B"}}), 2);
    EXPECT_EQ(Lire(AR_GROUPE, {{"CODE", "4AB"}}), 1);
    const std::vector<std::pair<std::string, std::string>> service{{"CODE_MATIERE", "030201"},
                                                                   {"CODE_MOD_COURS", "CG"}};
    // The same subject and mode in a group and in a division: two services.
    EXPECT_EQ(Lire(AR_SERVICE, service, Article(AR_GROUPE, 1)), 1);
    EXPECT_EQ(Lire(AR_SERVICE, service, Article(AR_DIVISION, 2)), 2);
    EXPECT_TRUE(Article(AR_SERVICE, 1)->GetBooleen(3));
    EXPECT_EQ(Article(AR_SERVICE, 1)->GetCardinal(2), 1u);
    EXPECT_FALSE(Article(AR_SERVICE, 2)->GetBooleen(3));
    EXPECT_EQ(Article(AR_SERVICE, 2)->GetCardinal(2), 2u);

    // A membership of the group names its division by a code that loses its blanks.
    EXPECT_EQ(Lire(AR_DIVISION_APPARTENANCE, {{"CODE", "4B "}}, Article(AR_GROUPE, 1)), 1);
    // Field 0, the division, comes from the CODE text, which matches "4B" once its blank is gone.
    // Field 1, the group, comes from the parent link.
    EXPECT_EQ(Article(AR_DIVISION_APPARTENANCE, 1)->GetCardinal(0), 2u);
    EXPECT_EQ(Article(AR_DIVISION_APPARTENANCE, 1)->GetCardinal(1), 1u);

    // No parent: the record is not read.
    std::vector<Resultat> erreurs;
    EXPECT_EQ(Lire(AR_SERVICE, service, nullptr, &erreurs), PositionAucune);
    // Both codes were found, so the single error is the one from LierAuParent.
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Statut, 68);
    EXPECT_EQ(erreurs[0].Message, "TArticleService - Impossible de lier au parent");
    // A parent that is no record gives none as its number.
    TArticleSTSWeb* transitoire = Nouveau(AR_DIVISION);
    TArticleSTSWeb* s = Nouveau(AR_SERVICE);
    s->ArticleParent = transitoire;
    // Here the link succeeds although the parent has no number, and the service is left with
    // PositionAucune as its structure. A parent must be in its table before its children are
    // linked for the number to mean something.
    EXPECT_EQ(Prendre(s->LierAuParent()).Statut, -1);
    EXPECT_EQ(s->GetCardinal(2), uint32_t(PositionAucune));
    // The service still points at its parent, so it is given back first.
    s->Rendre();
    transitoire->Rendre();
}

// The same element name can mean different things depending on the article around it. ACADEMIE is
// a table inside AR_UAJ and unknown at the top, while MEFSTAT4 inside AR_MEF is a plain field.
TEST_F(ArticlesSTS, TheFileMapGivesTheNatureOfEachNameWhereItStands)
{
    struct Cas {
        TGenreArticle Parent;
        const char* Nom;
        TNatureElement Nature;
        TGenreArticle Genre;
    };
    for (const Cas& c : std::vector<Cas>{
             {AR_AUCUN, "STS_EDT", neRacine, AR_AUCUN},
             {AR_AUCUN, "NOMENCLATURES", neGroupe, AR_AUCUN},
             {AR_AUCUN, "UAJ", neTableArticle, AR_UAJ},
             {AR_UAJ, "ACADEMIE", neTableArticle, AR_ACADEMIE},
             {AR_AUCUN, "ACADEMIE", neInconnu, AR_AUCUN},
             {AR_AUCUN, "MEFSTATS4", neTable, AR_MEFSTAT4},
             {AR_MEF, "MEFSTAT4", neChamp, AR_MEF},
             {AR_AUCUN, "SERVICES", neInconnu, AR_AUCUN},
             {AR_DIVISION, "SERVICES", neTable, AR_SERVICE},
             {AR_GROUPE, "SERVICES", neTable, AR_SERVICE},
             {AR_GROUPE, "DIVISIONS_APPARTENANCE", neTable, AR_DIVISION_APPARTENANCE},
             {AR_DIVISION, "DIVISIONS_APPARTENANCE", neInconnu, AR_AUCUN},
             {AR_SERVICE, "ENSEIGNANTS", neTable, AR_ENSEIGNANT},
             {AR_INDIVIDU, "DISCIPLINES", neTable, AR_PROF_DISC},
             {AR_DIVISION_APPARTENANCE, "CODE", neChamp, AR_DIVISION_APPARTENANCE},
         }) {
        // No row expects AR_COURS, so a call that left its output argument untouched, even for an
        // unknown name, would fail the next check.
        TGenreArticle genre = AR_COURS;
        EXPECT_EQ(TFichierImportSTS::NatureDansArticle(c.Parent, c.Nom, genre), c.Nature) << c.Nom;
        EXPECT_EQ(genre, c.Genre) << c.Nom;
    }
    TGenreArticle genre = AR_AUCUN;
    // Inside a list the rules differ: the element named after the kind is one article, and a
    // nested list such as SERVICES may also stand there directly, giving its own kind.
    EXPECT_EQ(TFichierImportSTS::NatureDansListe(AR_DIVISION, "DIVISION", genre), neArticle);
    EXPECT_EQ(TFichierImportSTS::NatureDansListe(AR_DIVISION, "SERVICES", genre), neTable);
    EXPECT_EQ(genre, AR_SERVICE);
    EXPECT_EQ(TFichierImportSTS::NatureDansListe(AR_DIVISION, "GROUPE", genre), neInconnu);

    // The 21 records, each name to its field.
    EXPECT_EQ(TFichierImportSTS::Listes().size(), 21u);
    // File names and field names need not match: NOM_PATRONYMIQUE fills NomPatronimique, and
    // LIBELLE_COURT of a discipline fills its only label, field 3.
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_INDIVIDU, "NOM_PATRONYMIQUE"), 5);
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_PROF_DISC, "LIBELLE_COURT"), 3);
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_SERVICE, "HEURES_STRUCTURE"), 4);
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_ENSEIGNANT, "TAUX_PONDERATION"), 4);
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_MEF_APPARTENANCE, "EFFECTIF_CALCULE"), 4);
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_GROUPE, "EFFECTIF_MAX_EDT"), 4);
    // A maximum headcount exists for groups only, so the same name gives 4 for a group and -1 for
    // a division.
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_DIVISION, "EFFECTIF_MAX_EDT"), -1);
    // The class has a Duree field, but AR_COURS is export only and the name has no place in the
    // import map.
    EXPECT_EQ(TFichierImportSTS::NumeroChamp(AR_COURS, "DUREE"), -1);

    // A field given twice (attribute, then child element): the last one read wins.
    EXPECT_EQ(Lire(AR_DIVISION, {{"LIBELLE_LONG", "attribut"}, {"LIBELLE_LONG", "élément"}, {"CODE", "5A"}}), 1);
    // Lire converts the pairs in the order given, and the later Convertir overwrites the first
    // value without an error.
    EXPECT_EQ(Article(AR_DIVISION, 1)->GetString(1), "élément");
    // A programme read before the MEFs names a MEF not yet read: refused.
    EXPECT_EQ(Lire(AR_MATIERE, {{"CODE", "030201"}}), 1);
    std::vector<Resultat> erreurs;
    EXPECT_EQ(Lire(AR_PROGRAMME, {{"CODE_MEF", "10010012110"}, {"CODE_MATIERE", "030201"}}, nullptr, &erreurs),
              PositionAucune);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Statut, 132);
    // Reading the MEF first is all that changes: the same programme is accepted on the next line.
    // This is why MEFs and subjects have lower registry ranks than programmes.
    EXPECT_EQ(Lire(AR_MEF, {{"CODE", "10010012110"}}), 1);
    EXPECT_EQ(Lire(AR_PROGRAMME, {{"CODE_MEF", "10010012110"}, {"CODE_MATIERE", "030201"}, {"HORAIRE", "4.5"}}), 1);
}

// Sets fields directly on transient articles and checks the text that GetValeurAttribut writes for
// each, along with the default-value test used beside it.
TEST_F(ArticlesSTS, ExportTextsFollowEachAttributesForm)
{
    // The fixture's driver is in import mode and has no tables for courses or weeks, so the export
    // needs a driver of its own.
    TImportExport export_;
    export_.Mode = 9;
    export_.OuvrirTables();
    // Same role as the fixture's Nouveau, but the article comes from the export driver's tables
    // and is tied to that driver.
    auto nouveau = [&](TGenreArticle genre) {
        auto* a = dynamic_cast<TArticleSTSWeb*>(
            TArticle::ObtenirArticle(export_.TableDuGenre(genre)->ClasseArticle(), nullptr, PositionAucune));
        a->Echange = &export_;
        return a;
    };
    // The text starts as "?", so an expected empty text proves that the call cleared it rather
    // than left it alone.
    auto texte = [](TArticleSTSWeb* a, int32_t n) {
        std::string t = "?";
        const Resultat r = Prendre(a->GetValeurAttribut(n, t));
        return std::make_pair(r, t);
    };

    TArticleSTSWeb* contrat = nouveau(AR_CONTRAT);
    contrat->SetString(0, "PU");
    // The group below refers to its contract by the number 1, so the contract must really be in
    // the table for its code to be found.
    ASSERT_EQ(export_.TableDuGenre(AR_CONTRAT)->AjouterArticle(*contrat), 1);

    TArticleSTSWeb* g = nouveau(AR_GROUPE);
    g->SetString(0, "4AB");
    g->SetString(1, "Groupe 4AB");
    // The export caps a headcount at 99, so 150 becomes "99". A headcount that was not given,
    // 0xFFFFFFFF, also comes out as "99", while a real 0 stays "0".
    for (const auto& [effectif, attendu] : std::vector<std::pair<uint32_t, std::string>>{
             {0xFFFFFFFFu, "99"}, {150u, "99"}, {0u, "0"}, {27u, "27"}}) {
        g->SetCardinal(2, effectif);
        EXPECT_EQ(texte(g, 2).second, attendu);
    }
    EXPECT_EQ(texte(g, 0).second, "4AB");
    EXPECT_EQ(texte(g, 1).second, "Groupe 4AB");
    g->SetCardinal(5, 1);
    EXPECT_EQ(texte(g, 5).second, "PU");
    TErreurStatut* erreur = nullptr;
    EXPECT_FALSE(g->EstValeurParDefautParNumeroChamp(5, erreur));
    // Contract number 0 is the default value here, although asking for its text below is an error:
    // 0 is not a valid article number.
    g->SetCardinal(5, 0);
    EXPECT_TRUE(g->EstValeurParDefautParNumeroChamp(5, erreur));
    EXPECT_EQ(erreur, nullptr);
    EXPECT_FALSE(g->EstValeurParDefautParNumeroChamp(4, erreur));
    EXPECT_EQ(Prendre(erreur).Message, "TArticleGroupe.EstValeurParDefautParNumeroChamp : Champ inconnu !");
    // The key-code lookups' three errors.
    auto zero = texte(g, 5);
    EXPECT_EQ(zero.first.Statut, 72);
    EXPECT_EQ(zero.first.Message, "Le numero 0 d'article de type AR_CONTRAT est invalide");
    EXPECT_EQ(zero.second, "");
    g->SetCardinal(5, 7);
    // 7 is a well-formed number with no article behind it. The error is 68, which has bit 0x04
    // set, unlike the 72 given for number 0.
    auto absent = texte(g, 5);
    EXPECT_EQ(absent.first.Statut, 68);
    EXPECT_EQ(absent.first.Message, "L'article numero 7 de type AR_CONTRAT n'existe pas");
    std::string cle = "x";
    // AR_MEF is import only, so this driver has no table for it. The key starts as "x" to show
    // that a failed lookup empties it.
    TConversionImportExport::NumeroEnCle(1, AR_MEF, cle, erreur, &export_);
    EXPECT_EQ(Prendre(erreur).Message, "La Table de type AR_MEF n'est pas trouvée");
    EXPECT_EQ(cle, "");
    // Field 3, EffectifCalcule, exists in the class but has no export text, and asking for it
    // gives the same status as a number the class does not have.
    auto inconnu = texte(g, 3);
    EXPECT_EQ(inconnu.first.Statut, 68);
    EXPECT_EQ(inconnu.first.Message, "TArticleGroupe.GetValeurAttribut : Champ Inconnu !");
    g->Rendre();

    // A membership whose division is none.
    TArticleSTSWeb* appartenance = nouveau(AR_DIVISION_APPARTENANCE);
    // PositionAucune gets the same status as number 0 did above: 72 with an empty text.
    appartenance->SetCardinal(0, uint32_t(PositionAucune));
    auto division = texte(appartenance, 0);
    EXPECT_EQ(division.first.Statut, 72);
    EXPECT_EQ(division.second, "");
    appartenance->Rendre();

    TArticleSTSWeb* service = nouveau(AR_SERVICE);
    // Undoes the conversion made on reading: 0.0625 of a day is written as "1.5" hours.
    service->SetDuree(4, TypeDureeStockee(1.5 / 24));
    EXPECT_EQ(texte(service, 4).second, "1.5");
    service->SetDuree(4, TypeDureeStockee(0));
    // A zero duration is written as an empty text, unlike a zero headcount, which is written "0".
    EXPECT_EQ(texte(service, 4).second, "");
    EXPECT_EQ(texte(service, 5).second, "false");
    service->Rendre();

    TArticleSTSWeb* enseignant = nouveau(AR_ENSEIGNANT);
    EXPECT_TRUE(enseignant->EstValeurParDefautParNumeroChamp(4, erreur));
    // The default weighting is 1.0, so 0 is not the default, yet it is written as an empty text
    // just like a zero duration.
    enseignant->SetDouble(4, 0);
    EXPECT_EQ(texte(enseignant, 4).second, "");
    enseignant->SetDouble(4, 0.5);
    EXPECT_EQ(texte(enseignant, 4).second, "0.5");
    enseignant->Rendre();

    TArticleSTSWeb* cours = nouveau(AR_COURS);
    cours->SetCardinal(2, 3);
    cours->SetString(5, "ignoré");
    // Fields 5 and 6 are known but written empty, without an error, even when field 5 holds a
    // text.
    for (int32_t n : {5, 6}) {
        const auto vide = texte(cours, n);
        EXPECT_EQ(vide.first.Statut, -1);
        EXPECT_EQ(vide.second, "");
    }
    EXPECT_EQ(texte(cours, 2).second, "3");
    // The default test looks at the stored value, not at the exported text: field 5 was set and is
    // not default although its text is empty, while field 6 was never set.
    EXPECT_FALSE(cours->EstValeurParDefautParNumeroChamp(5, erreur));
    EXPECT_TRUE(cours->EstValeurParDefautParNumeroChamp(6, erreur));
    cours->Rendre();

    TArticleSTSWeb* uaj = nouveau(AR_UAJ);
    uaj->SetString(0, "0000000A");
    EXPECT_EQ(texte(uaj, 0).second, "0000000A");
    // The class has 15 fields, so 42 is not one of them, and yet the result is the code again and
    // not an error.
    EXPECT_EQ(texte(uaj, 42).second, "0000000A");
    uaj->Rendre();
    TArticleSTSWeb* individu = nouveau(AR_INDIVIDU);
    individu->SetInteger(1, 4711);
    EXPECT_EQ(texte(individu, 1).second, "4711");
    // Number 0, TypeRessource, has no export text of its own; only asking for Id, number 1, works
    // here.
    EXPECT_EQ(texte(individu, 0).first.Statut, 68);
    individu->Rendre();
    TArticleSTSWeb* semaine = nouveau(AR_SEMAINE);
    semaine->SetTDateTime(1, EncodeDate(2007, 9, 3));
    EXPECT_EQ(texte(semaine, 1).second, "2007-09-03");
    semaine->Rendre();
}

TEST_F(ArticlesSTS, ATransferErrorNamesTheClassAndTheArticle)
{
    EXPECT_EQ(Lire(AR_CIVILITE, {{"CODE", "M."}, {"LIBELLE_COURT", "M."}, {"LIBELLE_LONG", "Monsieur"}}), 1);
    const Resultat r = Prendre(Article(AR_CIVILITE, 1)->ErreurTransfert());
    EXPECT_EQ(r.Statut, 72);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // end of the message free.
    EXPECT_EQ(r.Message.rfind("TArticleCivilite - Erreur lors du transfert vers VOK - ", 0), 0u) << r.Message;
}

} // namespace

namespace {

// Shows how the status of an error decides where it goes, and how codes, anomaly flags and table
// exclusions behave on a driver whose tables are not open.
TEST(ImportExportSTS, ReportingCodesAnomaliesAndExcludedTables)
{
    TImportExport echange;
    // Without the report option, nothing is written; the warnings are kept for the summary all the same.
    echange.Rapporter(0, "Importation du fichier x", true);
    TErreurStatut avertissement("Code contrat inconnu", 136);
    // Status 4 has neither the 64 nor the 128 found in the other codes. It is neither traced nor
    // kept as a warning, with the report option on or off.
    TErreurStatut muet("Erreur du modèle", 4);
    echange.RapporterErreur(&avertissement);
    echange.RapporterErreur(&muet);
    EXPECT_EQ(echange.Traceur->Compteur(), 0);
    ASSERT_EQ(echange.Avertissements.size(), 1u);
    EXPECT_EQ(echange.Avertissements[0], "WARNING : Code contrat inconnu");

    std::vector<std::string> lignes;
    // Receives each line as it is traced, so the test can look at the report without a file.
    echange.Traceur->SurLigne = [&](TCustomTraceur&, const std::string& ligne) { lignes.push_back(ligne); };
    echange.AvecRapport = true;
    echange.Rapporter(0, "Début", false);
    TErreurStatut erreur("Champ inconnu", 68);
    echange.RapporterErreur(&erreur);
    echange.RapporterErreur(&avertissement);
    echange.RapporterErreur(&muet);
    // Four reports were made, but the one of status 4 leaves no line.
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_NE(lignes[0].find("Début"), std::string::npos);
    EXPECT_NE(lignes[1].find("ERREUR : Champ inconnu"), std::string::npos);
    EXPECT_NE(lignes[2].find("WARNING : Code contrat inconnu"), std::string::npos);
    // The last report was the muted error, which does not replace the message of the warning
    // before it.
    EXPECT_EQ(echange.DernierMessage, "Code contrat inconnu");

    std::string code;
    echange.CodeSuivant(code);
    EXPECT_EQ(code, "00001");
    echange.CodeSuivant(code);
    EXPECT_EQ(code, "00002");
    // The counter is raised first and then written on five characters padded with zeros. 9 becomes
    // 10, written "A", so the digits go on with letters after 9.
    echange.CompteurCodes = 9;
    echange.CodeSuivant(code);
    EXPECT_EQ(code, "0000A");

    echange.SignalerAnomalie(2);
    echange.SignalerAnomalie(8);
    // Each anomaly from 0 to 7 is one bit of the flags. Number 2 sets 1 << 2 = 0x04; 8 and 200
    // have no bit and are ignored.
    echange.SignalerAnomalie(200);
    EXPECT_EQ(echange.Anomalies, 0x04);
    EXPECT_TRUE(echange.AAnomalie(2));

    echange.TablesExclues = {"TTableImportExportIndividu"};
    EXPECT_TRUE(echange.TableExclue("TTableImportExportIndividu"));
    EXPECT_FALSE(echange.TableExclue("TTableImportExportCivilite"));
    // The retained tables win over the excluded ones.
    echange.TablesRetenues = std::make_unique<std::vector<std::string>>(
        std::vector<std::string>{"TTableImportExportIndividu", "TTableImportExportCivilite"});
    EXPECT_FALSE(echange.TableExclue("TTableImportExportIndividu"));
    // Division was never excluded by name. Once a list of retained tables exists, any table
    // missing from it is left out.
    EXPECT_TRUE(echange.TableExclue("TTableImportExportDivision"));
}

} // namespace

namespace {

// A group code is at most 8 characters, made from the cleaned name, and must not be given to two
// groups of one driver. The result is true when the code is the wanted name unchanged, false when
// it had to be altered.
TEST(ImportExportSTS, GroupCodesAreCleanedNamesWithFreeSuffixes)
{
    struct Cas {
        const char* Nom;
        const char* Nettoye;
    };
    // Cleaning puts letters in upper case without accents, trims the ends and reduces runs of
    // blanks to one. Signs such as the degree sign and the slash disappear, while the hyphen and
    // the underscore stay.
    for (const Cas& c : std::vector<Cas>{{"6EA", "6EA"},
                                         {"  Atelier   théâtre ", "ATELIER THEATRE"},
                                         {"4°A/B", "4AB"},
                                         {"grp_1-a", "GRP_1-A"}})
        EXPECT_EQ(TImportExport::NettoyerNomGroupe(c.Nom), c.Nettoye) << c.Nom;

    TImportExport echange;
    // Both lookups are left empty, so no existing group or division stands in the way of a code.
    const TImportExport::TRechercheCodeGroupe libre{};
    std::string code;
    EXPECT_TRUE(echange.CalculerCodeGroupe(1, "6EA", "", libre, code));
    EXPECT_EQ(code, "6EA");
    EXPECT_FALSE(echange.AAnomalie(2));
    EXPECT_FALSE(echange.CalculerCodeGroupe(2, "Atelier theatre", "", libre, code));
    // "ATELIER THEATRE" is cut to 8 characters and the eighth is the blank, which stays part of
    // the code. The next two groups then get a letter in that last place, A and then B.
    EXPECT_EQ(code, "ATELIER ");
    EXPECT_TRUE(echange.AAnomalie(2));
    EXPECT_FALSE(echange.CalculerCodeGroupe(3, "Atelier theatre", "", libre, code));
    EXPECT_EQ(code, "ATELIERA");
    EXPECT_FALSE(echange.CalculerCodeGroupe(4, "Atelier theatre", "", libre, code));
    EXPECT_EQ(code, "ATELIERB");
    // A group asked again keeps its code; one with a GEP group takes that group's name.
    EXPECT_FALSE(echange.CalculerCodeGroupe(3, "Atelier theatre", "", libre, code));
    // The code is kept by group number in CodesGroupes, so asking again does not use up the letter
    // C. The result is still false, because the code differs from the name.
    EXPECT_EQ(code, "ATELIERA");
    EXPECT_TRUE(echange.CalculerCodeGroupe(5, "Latin", "LAT3", libre, code));
    EXPECT_EQ(code, "LAT3");
    EXPECT_EQ(echange.CodesGroupes.at(5), "LAT3");

    // A GEP group that cannot take it, then a GEP division: the prefixes stay for the later tries.
    TImportExport autre;
    // The first lookup refuses "LV2", which becomes "_LV2"; the second refuses that, which becomes
    // "-_LV2". The second group finds this code taken and adds a letter to it.
    const TImportExport::TRechercheCodeGroupe occupe{
        [](std::string_view debut) { return debut == "LV2"; }, [](std::string_view debut) { return debut == "_LV2"; }};
    EXPECT_FALSE(autre.CalculerCodeGroupe(1, "LV2", "", occupe, code));
    EXPECT_EQ(code, "-_LV2");
    EXPECT_FALSE(autre.CalculerCodeGroupe(2, "LV2", "", occupe, code));
    EXPECT_EQ(code, "-_LV2A");

    // Every suffix taken: no code, anomaly 2 and an error line, never a loop or a duplicate.
    TImportExport plein;
    // Declared outside the loop because it is checked afterwards. The limit of 2000 turns a search
    // that never runs out of suffixes into a failed test instead of an endless one.
    uint32_t g = 1;
    std::vector<std::string> vus;
    for (; g < 2000; ++g) {
        // False alone only means an altered code. The suffixes are used up when the code is empty
        // as well.
        if (!plein.CalculerCodeGroupe(g, "ABCDEFGHIJ", "", libre, code) && code.empty())
            break;
        vus.push_back(code);
    }
    EXPECT_LT(g, 2000u);
    // adjacent_find compares neighbours only, so the codes have to be sorted for a duplicate to
    // show.
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(std::adjacent_find(vus.begin(), vus.end()), vus.end());
    ASSERT_FALSE(plein.Avertissements.empty());
    EXPECT_NE(plein.Avertissements.back().find("ABCDEFGHIJ"), std::string::npos);
}

TEST(ImportExportSTS, TheExportFileNameAndTheChecksAgainstTheSTSData)
{
    const std::string base = "/dossier/de/la/base";
    // The name is built from the establishment number and the year of the date given; with no
    // remembered folder the file goes into the base's folder.
    EXPECT_EQ(TImportExport::NomFichierExport("", base, "0000000A", EncodeDate(2007, 9, 3)),
              base + "/VOK_vers_STS_0000000A_2007.xml");
    // A remembered folder that no longer exists gives the base's.
    EXPECT_EQ(TImportExport::NomFichierExport("/n/existe/pas", base, "0000000A", EncodeDate(2007, 9, 3)),
              base + "/VOK_vers_STS_0000000A_2007.xml");
    EXPECT_EQ(TImportExport::NomFichierExport("/tmp", base, "0000000A", EncodeDate(2008, 9, 1)),
              "/tmp/VOK_vers_STS_0000000A_2008.xml");
    // A number holding a separator or ".." never leaves the folder.
    EXPECT_EQ(TImportExport::NomFichierExport("", base, "../../x/1", EncodeDate(2007, 9, 3)),
              base + "/VOK_vers_STS_x1_2007.xml");
    // The session name drops the slash and the dot from the number, as the file name does.
    EXPECT_EQ(TImportExport::NomSessionExport("00/0.0A"), "Export STSWEB 0000A");

    std::string message;
    // An imported year of 0 and an empty imported number mean there is nothing to compare with,
    // and both checks pass.
    EXPECT_TRUE(TImportExport::VerifierAnneeEtUAJ(2007, 0, "0000000A", "", message));
    // The two establishment numbers are compared without regard to case.
    EXPECT_TRUE(TImportExport::VerifierAnneeEtUAJ(2007, 2007, "0000000a", "0000000A", message));
    EXPECT_FALSE(TImportExport::VerifierAnneeEtUAJ(2007, 2006, "0000000A", "0000000A", message));
    EXPECT_EQ(message, "L'année scolaire de votre base VOK (2007) ne correspond pas à l'année scolaire des données "
                       "STSWEB importées (2006).\r\nVous devez vérifier l'année scolaire de votre base VOK dans "
                       "Paramètres > Etablissement > Année scolaire.");
    // The number has 7 characters here, so it fails on its length even with no imported number to
    // compare it with.
    EXPECT_FALSE(TImportExport::VerifierAnneeEtUAJ(2007, 0, "000000A", "", message));
    EXPECT_EQ(message, "Le numero de votre établissement VOK (000000A) doit comporter 8 caractères.Vous devez "
                       "vérifier le numéro de votre établissement dans Paramètres > Etablissement > Identité.");
    // Both checks run even when the first fails. The year's text comes first, then an empty line,
    // then the text about the number.
    EXPECT_FALSE(TImportExport::VerifierAnneeEtUAJ(2007, 2006, "0000000B", "0000000A", message));
    EXPECT_NE(message.find("(2006).\r\n"), std::string::npos);
    EXPECT_NE(message.find("\r\n\r\nLe numero de votre établissement VOK (0000000B) ne correspond pas au numéro des "
                           "données STSWEB importées (0000000A)."),
              std::string::npos);

    EXPECT_TRUE(TImportExport::VerifierDonneesSTS({}));
    EXPECT_TRUE(TImportExport::VerifierDonneesSTS({"030201", "061300"}));
    // One code of five characters among codes of six is enough to refuse the whole list, while an
    // empty list is accepted above.
    EXPECT_FALSE(TImportExport::VerifierDonneesSTS({"030201", "03020"}));
}

} // namespace

using vok::test::MessagesEnregistres;

namespace {

TEST(ImportExportSTS, ModesTitlesAndTheWrongFileMessage)
{
    EXPECT_EQ(TImportExport::CleTitreMode(1), "ImportExportTitreConstruction");
    EXPECT_EQ(TImportExport::CleTitreMode(2), "ImportExportTitreImportation2");
    EXPECT_EQ(TImportExport::CleTitreMode(3), "ImportExportTitreCorrespondances");
    EXPECT_EQ(TImportExport::CleTitreMode(4), "ImportExportTitreMiseAJourVSProf");
    for (uint8_t mode : {0, 5, 8, 9})
        EXPECT_EQ(TImportExport::CleTitreMode(mode), "");

    TImportExport echange;
    std::string message = "x";
    // These modes expect a file whose root is STS_EDT. Any earlier message is cleared when the
    // root is right, so the caller can test for an empty text.
    for (uint8_t mode : {1, 2, 3}) {
        echange.Mode = mode;
        echange.MessageMauvaisFichier("EDT_STS", message);
        EXPECT_EQ(message, TraduireCle("ImportExportErreurChoixFichierExportation"));
        EXPECT_NE(message.find("EDT_STS"), std::string::npos);
        echange.MessageMauvaisFichier("STS_EDT", message);
        EXPECT_EQ(message, "");
    }
    // In this mode the same root, EDT_STS, gives no message.
    echange.Mode = 4;
    echange.MessageMauvaisFichier("EDT_STS", message);
    EXPECT_EQ(message, "");

    // None, one and several have separate sentences, since the verb changes as well as the noun.
    EXPECT_EQ(TImportExport::TexteProfesseursModifies(0), "Aucun enseignant n'a été modifié.");
    EXPECT_EQ(TImportExport::TexteProfesseursModifies(1), "Un enseignant a été modifié.");
    EXPECT_EQ(TImportExport::TexteProfesseursModifies(3), "3 enseignants ont été modifiés.");
}

TEST(ImportExportSTS, TheExportsWarningsAreShownInTheirOrder)
{
    TImportExport echange;
    // Two renamed groups and three courses of weighting 0, as a direct export leaves them.
    TImportExport::TRechercheCodeGroupe libre{};
    std::string code;
    // The cleaned names have 15 and 10 characters, so both are cut and raise anomaly 2 by
    // themselves. It is one flag, so two renamed groups still give a single message.
    echange.CalculerCodeGroupe(1, "Atelier theatre", "", libre, code);
    echange.CalculerCodeGroupe(2, "Latin grec", "", libre, code);
    // The count only fills in the text; it is the flag raised on the next line that makes the
    // message appear.
    echange.NombrePonderationsNulles = 3;
    echange.SignalerAnomalie(4);
    {
        MessagesEnregistres messages;
        echange.AfficherAnomalies("STSWEB", false);
        ASSERT_EQ(messages.Nombre(), 2u);
        EXPECT_EQ(messages.Recus[0].Texte,
                  "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers STSWEB");
        EXPECT_EQ(messages.Recus[1].Texte,
                  "ATTENTION, 3 cours ont un taux de pondération égal à 0.\r\nCes cours ont été ignorés.");
        EXPECT_EQ(messages.Recus[1].Boutons, BoutonsMessage::OK);
    }

    // Every flag: the order 2, 0, 1, 4, 3, 5, 6, 7, and 0 only when excluding.
    TImportExport tout;
    // Raises the eight flags in numeric order, to show that the messages follow an order of their
    // own.
    for (uint8_t d = 0; d < 8; ++d)
        tout.SignalerAnomalie(d);
    std::vector<std::string> m = tout.MessagesAnomalies("STSWEB", false);
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[0].rfind("ATTENTION, des noms de groupe", 0), 0u);
    EXPECT_EQ(m[1].rfind("ATTENTION, certains cours ont des taux de pondération non issu de STSWEB.", 0), 0u);
    // Anomaly 4 was raised without setting the count of courses, so the text says 0.
    EXPECT_EQ(m[2].rfind("ATTENTION, 0 cours", 0), 0u);
    EXPECT_EQ(m[3].rfind("Certaines ARES", 0), 0u);
    EXPECT_EQ(m[4].rfind("ATTENTION, certaines ARES", 0), 0u);
    EXPECT_EQ(m[5], "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur principal.");
    EXPECT_EQ(m[6], "Un professeur d'un établissement en zone non sensible peut être professeur principal d'1 seule "
                    "classe.");
    tout.ExclureNonConformes = true;
    // The second argument says whether the establishment is in a sensitive zone and changes the
    // limits in the texts. Anomaly 0 now takes place 1, which moves anomaly 6 from place 5 to
    // place 6.
    m = tout.MessagesAnomalies("STSWEB", true);
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[1].rfind("ATTENTION, certains cours ont des matières non conformes", 0), 0u);
    EXPECT_EQ(m[6], "Une classe d'un établissement en zone sensible ne peut avoir plus de 2 professeurs principaux.");
}

} // namespace

namespace {

// The choices work by filling the list of excluded tables, which is later asked by table class
// name. Nomenclatures never enter that list, since the other records refer to them.
TEST(ImportExportSTS, DataChoicesLeaveOutTheirTablesAndKeepTheNomenclatures)
{
    EXPECT_EQ(NomClasseTableDuGenre(AR_INDIVIDU), "TTableImportExportIndividu");
    EXPECT_EQ(NomClasseTableDuGenre(AR_PROF_DISC), "TTableImportExportDisciplineProfesseur");
    EXPECT_EQ(NomClasseTableDuGenre(AR_AUCUN), "");

    const std::vector<TGenreArticle> nomenclatures{AR_UAJ,      AR_ACADEMIE,  AR_ANNEE_SCOLAIRE, AR_CIVILITE,
                                                   AR_TYPE_AHE, AR_MATIERE,   AR_MEFSTAT4,       AR_TAUX_POND,
                                                   AR_MOD_COURS, AR_CONTRAT};
    const std::vector<TGenreArticle> donnees{AR_MEF,      AR_PROGRAMME, AR_MEF_APPARTENANCE, AR_INDIVIDU, AR_PROF_PRINC,
                                             AR_DIVISION, AR_GROUPE,    AR_SERVICE,          AR_ENSEIGNANT};
    TImportExport aucun;
    aucun.ExclureDonneesNonChoisies(0);
    for (TGenreArticle g : nomenclatures)
        EXPECT_FALSE(aucun.TableExclue(NomClasseTableDuGenre(g))) << int(g);
    for (TGenreArticle g : donnees)
        EXPECT_TRUE(aucun.TableExclue(NomClasseTableDuGenre(g))) << int(g);

    TImportExport tout;
    // Six bits choose among the nine data kinds, so some bits stand for more than one kind. With
    // all six set, nothing is excluded.
    tout.ExclureDonneesNonChoisies(0x3F);
    EXPECT_TRUE(tout.TablesExclues.empty());
    TImportExport sansGroupes;
    // Bit 3 stands for the groups alone: clearing it excludes that one table.
    sansGroupes.ExclureDonneesNonChoisies(0x3F & ~(1u << 3));
    EXPECT_EQ(sansGroupes.TablesExclues, std::vector<std::string>{"TTableImportExportGroupe"});

    // The update of the teachers' data reads three tables, whatever was excluded.
    aucun.RetenirTablesMiseAJourVSProf();
    for (TGenreArticle g : {AR_INDIVIDU, AR_PROF_DISC, AR_CIVILITE})
        EXPECT_FALSE(aucun.TableExclue(NomClasseTableDuGenre(g)));
    // None of the nomenclatures was excluded before. AR_UAJ and AR_MATIERE are left out now
    // because the retained list does not name them.
    for (TGenreArticle g : {AR_UAJ, AR_MATIERE, AR_DIVISION})
        EXPECT_TRUE(aucun.TableExclue(NomClasseTableDuGenre(g)));
}

} // namespace

namespace {

// Works in two steps: the facts of a course become diagnostic bits, limited by a mask, and those
// bits then become one export state with the bits worth keeping.
TEST(ImportExportSTS, CourseDiagnosticsAndTheirExportState)
{
    TFaitsCoursSTS tout;
    tout.Pere = true;
    tout.AutreEtablissement = true;
    tout.NombreProfesseurs = 3;
    tout.SansEleves = true;
    tout.PonderationRefusee = 2;
    tout.MEFNonConforme = true;
    tout.ModaliteTrouvee = false;
    // The second argument is a mask of the diagnostics wanted, so 0 gives none even with every
    // fact against the course.
    EXPECT_EQ(TImportExport::DiagnosticDesFaits(tout, 0), 0);
    uint16_t bits = TImportExport::DiagnosticDesFaits(tout, TImportExport::MasqueDiagnostics);
    EXPECT_TRUE(bits & 1u);
    // The usual mask holds back bits 2, 7 and 8, although these facts include three teachers and a
    // mode that was not found.
    for (int jamais : {2, 7, 8})
        EXPECT_FALSE(bits & (1u << jamais)) << jamais;
    // 511 lets through all nine bits, 0 to 8, so it is the facts and not the mask that keep bit 7
    // clear here. The simpler coEns case below does get it.
    tout.CoEnseignement = true;
    EXPECT_FALSE(TImportExport::DiagnosticDesFaits(tout, 511) & (1u << 7));

    // Diagnostics holds the bits found from the facts, and Bits the ones that remain once the
    // state is chosen.
    struct Cas {
        TFaitsCoursSTS Faits;
        uint16_t Diagnostics;
        uint8_t Etat;
        uint16_t Bits;
    };
    TFaitsCoursSTS simple;
    // Each case copies an earlier one and changes one fact, so sansEleves is also a co-taught
    // course with two teachers.
    TFaitsCoursSTS complexe = simple;
    complexe.NombreProfesseurs = 2;
    TFaitsCoursSTS coEns = complexe;
    coEns.CoEnseignement = true;
    TFaitsCoursSTS nulle = simple;
    nulle.PonderationRefusee = 1;
    TFaitsCoursSTS nulleEtCG = nulle;
    nulleEtCG.ModaliteTrouvee = false;
    TFaitsCoursSTS sansEleves = coEns;
    sansEleves.SansEleves = true;
    TFaitsCoursSTS invalide = simple;
    invalide.PonderationRefusee = 2;
    // Bit 7 alone gives state 1, but with bit 3 the state is 2 and only bit 3 is kept: 8 + 128
    // becomes 8. In the same way bit 4 gives state 3 and drops bit 8: 16 + 256 becomes 16.
    for (const Cas& c : std::vector<Cas>{
             {simple, 0, 0, 0},
             {complexe, 1u << 2, 2, 1u << 2},
             {coEns, 1u << 7, 1, 1u << 7},
             {nulle, 1u << 4, 3, 1u << 4},
             {nulleEtCG, (1u << 4) | (1u << 8), 3, 1u << 4},
             {sansEleves, (1u << 3) | (1u << 7), 2, 1u << 3},
             {invalide, 1u << 5, 2, 1u << 5},
         }) {
        const uint16_t d = TImportExport::DiagnosticDesFaits(c.Faits, 511);
        EXPECT_EQ(d, c.Diagnostics);
        // 99 is not an expected state or set of bits, so both outputs must have been written by
        // the call.
        uint8_t etat = 99;
        uint16_t gardes = 99;
        TImportExport::EtatExportDesDiagnostics(d, etat, gardes);
        EXPECT_EQ(etat, c.Etat) << d;
        EXPECT_EQ(gardes, c.Bits) << d;
    }

    EXPECT_EQ(TImportExport::LibelleDiagnostic(4), TraduireCle("ImportExportDiagPonderationNulle"));
    EXPECT_FALSE(TImportExport::LibelleDiagnostic(8).empty());
    // The labels cover the diagnostics 0 to 8. A number on either side gives an empty text.
    EXPECT_EQ(TImportExport::LibelleDiagnostic(9), "");
    EXPECT_EQ(TImportExport::LibelleDiagnostic(-1), "");
}

} // namespace
