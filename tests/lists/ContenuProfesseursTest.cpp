#include "lists/WinAffProfesseur.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/FormatSettings.h"
#include "framework/codes/DataChange.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contenu_professeurs_test {

using namespace vok::test;

TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }

class ContenuProfesseursTest : public TablesDeTest {
protected:
    ContenuProfesseursTest()
        : TablesDeTest(27, {&TableProfesseur, &TableStatut, &TableDiscipline, &TableMatiere, &TableInfosProfesseur})
    {
    }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // The selections by genre belong to the window side: the test holds the two lists.
        Installer(CrochetsDeLaListeProfesseurs().Selection, [this](uint8_t liste, TListeCardinaux& s) {
            for (uint32_t p : liste == 1 ? selection : seconde)
                AjouterDansListeTrieeSansDoublon(p, s);
        });
        for (const char* nom : {"Martin", "Bernard", "Durand", "Petit"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(Prof()));
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
    }
    void TearDown() override
    {
        LibererContenuListeProfesseurs(contenu);
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }

    std::vector<std::string> Noms(const TypeContenuListeProfesseurs& c)
    {
        std::vector<std::string> noms;
        for (uint32_t i = 1; i <= NombreLignesProfesseurs(c); ++i)
            noms.push_back(NomProfesseur(ProfesseurALaPosition(c, i)));
        return noms;
    }
    void Changer(uint32_t p, const std::function<void(TProfesseur&)>& f)
    {
        ASSERT_TRUE(XiLireArticle(Prof(), p));
        f(*Prof());
        ASSERT_TRUE(XiModifier(Prof()));
    }

    // The teacher's information record made, with that echelon.
    void DonnerEchelon(uint32_t p, int32_t echelon)
    {
        ASSERT_TRUE(XiLireArticle(Prof(), p));
        ASSERT_TRUE(CreerInfosProfesseur(p));
        auto* infos = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        infos->EchelonGrade = echelon;
        ASSERT_TRUE(XiModifier(infos));
    }

    TypeContenuListeProfesseurs contenu;
    std::vector<uint32_t> profs; // Martin, Bernard, Durand, Petit
    std::vector<uint32_t> selection, seconde;
};

TEST_F(ContenuProfesseursTest, TheSourceFlagsChooseTheRowsAndOnlyTheLowestCounts)
{
    ASSERT_TRUE(ExtraireProfesseur(profs[3], false)); // Petit not extracted
    selection = {profs[0], profs[2]};
    seconde = {profs[1]};
    struct Cas {
        uint8_t Source, Normalisee;
        std::vector<std::string> Noms;
    };
    const std::vector<Cas> cas = {
        {3, 1, {"Durand", "Martin"}},              // 2 cleared under 1
        {0x22, 0x22, {"Bernard"}},                 // the second list, the presentation bit kept
        {0, 0x10, {"Bernard", "Durand", "Martin"}}, // the extracted teachers
        {0x18, 8, {"Bernard", "Durand", "Martin", "Petit"}}, // all but the two placeholders
    };
    for (const Cas& c : cas) {
        RemplirContenuListeProfesseurs(contenu, 2, c.Source);
        EXPECT_EQ(contenu.Source, c.Normalisee) << int(c.Source);
        EXPECT_EQ(Noms(contenu), c.Noms) << int(c.Source);
    }
}

// The creation row: the surname waits for the first name, across the refresh of the displays that follows
// every entry, then the teacher is made with both.
TEST_F(ContenuProfesseursTest, TheSurnameTypedWaitsForTheFirstNameAcrossARefresh)
{
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    const uint32_t avant = NombreLignesProfesseurs(contenu);
    contenu.ValeurEdition.Texte = "Zola";
    ASSERT_TRUE(ColonnesProfesseurs()[2].Creation(contenu));
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    contenu.ValeurEdition.Texte = "Émile";
    ASSERT_TRUE(ColonnesProfesseurs()[3].Creation(contenu));
    EXPECT_TRUE(ChercherProfesseurParNom("Zola", "Émile"));
    EXPECT_EQ(NombreLignesProfesseurs(contenu), avant + 1);
}

TEST_F(ContenuProfesseursTest, RowsSortOnTheColumnThenKeepTheNameOrderAndNewRowsStayOnTop)
{
    Changer(profs[0], [](TProfesseur& p) { p.QuotiteService = 18.0 / 24; });
    Changer(profs[3], [](TProfesseur& p) { p.QuotiteService = 9.0 / 24; });
    for (uint32_t sans : {profs[1], profs[2]})
        Changer(sans, [](TProfesseur& p) { p.QuotiteService = 0; });
    // Quotité: the zeros keep their 0 and come first, in name order.
    RemplirContenuListeProfesseurs(contenu, 6, 0x10);
    EXPECT_EQ(Noms(contenu), (std::vector<std::string>{"Bernard", "Durand", "Petit", "Martin"}));
    // E-mail, a text column: the empty texts last, in name order.
    Changer(profs[3], [](TProfesseur& p) { cadre::PoserTexte(&p, offsetof(TProfesseur, EMail), 61, "a@b.fr"); });
    FixerTriContenuListeProfesseurs(contenu, 33);
    EXPECT_EQ(Noms(contenu), (std::vector<std::string>{"Petit", "Bernard", "Durand", "Martin"}));

    // A teacher created in the list stays on top until the list is sorted again.
    ContenuListeProfesseurs = {};
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, 2, 0x10);
    ContenuListeProfesseurs.NomEnAttente = "Zola";
    ContenuListeProfesseurs.ValeurEdition.Texte = "Emile";
    ASSERT_TRUE(ColonnesProfesseurs()[3].Creation(ContenuListeProfesseurs));
    ASSERT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 5u);
    EXPECT_EQ(Noms(ContenuListeProfesseurs).front(), "Zola");
    FixerTriContenuListeProfesseurs(ContenuListeProfesseurs, 2);
    EXPECT_EQ(Noms(ContenuListeProfesseurs).front(), "Zola");
    ReclasserListeProfesseurs();
    EXPECT_EQ(ContenuListeProfesseurs.Marqueur, 0);
    EXPECT_FALSE(EtatTriListes().TriProfesseursEnAttente);
    EXPECT_EQ(Noms(ContenuListeProfesseurs).back(), "Zola");
    EXPECT_EQ(PositionTexteListeProfesseurs("pe"), 4u);
    EXPECT_EQ(PositionTexteListeProfesseurs("zz"), 5u);
}

TEST_F(ContenuProfesseursTest, DeletedTeachersLeaveAtTheNextCheckAndAnEmptyContentDoesNothing)
{
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    ASSERT_TRUE(XiLireArticle(Prof(), profs[1]));
    ASSERT_TRUE(SupprimerProfesseurCourant(false));
    VerifierContenuListeProfesseurs(contenu);
    EXPECT_EQ(Noms(contenu), (std::vector<std::string>{"Durand", "Martin", "Petit"}));
    EXPECT_EQ(PositionDuProfesseur(contenu, profs[3]), 3u);
    EXPECT_EQ(PositionDuProfesseur(contenu, profs[1]), 0u);

    TypeContenuListeProfesseurs vide;
    FixerTriContenuListeProfesseurs(vide, 7);
    EXPECT_EQ(vide.Colonne, 7);
    VerifierContenuListeProfesseurs(vide);
    AjouterLigneProfesseurCourant(vide);
    EXPECT_FALSE(AccederProfesseurDeLigne(vide, 1));
    EXPECT_EQ(TexteCelluleProfesseurALaPosition(vide, 1, 2), "");
    EXPECT_EQ(vide.Lignes, nullptr);
}

TEST_F(ContenuProfesseursTest, ExtractionByModeAndPlaceholdersRefused)
{
    const auto extraits = [this] {
        std::vector<bool> e;
        for (uint32_t p : profs) {
            XiLireArticle(Prof(), p);
            e.push_back(Prof()->EstExtrait != 0);
        }
        return e;
    };
    ASSERT_TRUE(ExtraireProfesseur(profs[0], false));
    ExtraireProfesseurs(2); // empty selection: nothing changes
    EXPECT_EQ(extraits(), (std::vector<bool>{false, true, true, true}));
    selection = {profs[0]};
    ExtraireProfesseurs(3);
    EXPECT_EQ(extraits(), (std::vector<bool>{true, true, true, true}));
    selection = {profs[1]};
    ExtraireProfesseurs(2);
    EXPECT_EQ(extraits(), (std::vector<bool>{true, false, true, true}));
    selection.clear();
    ExtraireProfesseurs(1); // empty selection: nothing extracted
    EXPECT_EQ(extraits(), (std::vector<bool>{false, false, false, false}));
    ExtraireProfesseurs(0);
    EXPECT_EQ(extraits(), (std::vector<bool>{true, true, true, true}));
    for (uint32_t fictif : {ProfesseurSansNom(), ProfesseurNonDesigne()}) {
        EXPECT_FALSE(ExtraireProfesseur(fictif, true));
        ASSERT_TRUE(XiLireArticle(Prof(), fictif));
        EXPECT_EQ(Prof()->EstExtrait, 0);
    }
}

TEST_F(ContenuProfesseursTest, ColumnTextsAndSortValuesOverAFixtureTeacher)
{
    // The meetings are not built yet: the test answers for the meeting rate.
    int32_t taux = 2147483647;
    Installer(CrochetsDeLaListeProfesseurs().TauxRencontre, [&](uint32_t) { return taux; });
    Changer(profs[0], [](TProfesseur& p) {
        p.MaxMatinsTravailles = 8;
        p.MaxApresMidisTravailles = 8;
        p.MaxHeuresParJour = 6;
        p.MaxHeuresMatin = 4;
        p.MaxHeuresApresMidi = 3;
    });
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    const uint32_t position = PositionDuProfesseur(contenu, profs[0]);
    struct Cas {
        uint8_t Colonne;
        std::string Texte;
        int32_t Valeur;
    };
    const std::vector<Cas> cas = {
        {2, "Martin", 0},        {3, "Anne", 0},     {33, "", 1},
        {23, "*-*", 0},          {20, "", 6403},     {53, "XXX", -2147483647},
        {24, "", 1},             {30, "", 1},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(XiAllerALaPosition(contenu.Lignes, IndexLignesProfesseurs::Affichage, position));
        if (c.Colonne != 20)
            EXPECT_EQ(TexteCelluleProfesseur(contenu, c.Colonne, true), c.Texte) << int(c.Colonne);
        EXPECT_EQ(ValeurTriCelluleProfesseur(contenu, c.Colonne, true), c.Valeur) << int(c.Colonne);
    }
    taux = 150;
    EXPECT_EQ(TexteTauxRencontre(taux), "150%");
    EXPECT_EQ(TexteDemiJourneesEnJours(7), std::string("3") + FormatSettings().DecimalSeparator + "5");
    EXPECT_EQ(TexteDemiJourneesEnJours(6), "3");
}

// Calls of the routines of the counted columns below (plain routines: the counts are the file's own).
struct TAppelsColonne {
    uint32_t Textes = 0, Valeurs = 0, Vides = 0;
};
TAppelsColonne Appels;

// A sort reads each row's key once and a cell is read once: every routine of the column runs once a row (the
// empty test only where the value is 0), whichever of text, value and empty test the column has.
TEST_F(ContenuProfesseursTest, ASortAndACellRunEachRoutineOfTheirColumnOnceARow)
{
    const TRoutineTexteProfesseur texte = [] {
        ++Appels.Textes;
        return NomProfesseurCourant();
    };
    // Petit's value is 0, the others their name's length.
    const TRoutineValeurProfesseur valeur = [] {
        ++Appels.Valeurs;
        const std::string nom = NomProfesseurCourant();
        return nom == "Petit" ? 0 : int32_t(nom.size());
    };
    const TRoutineVideProfesseur vide = [] {
        ++Appels.Vides;
        return NomProfesseurCourant() == "Petit";
    };
    struct Cas {
        TRoutineTexteProfesseur Texte;
        TRoutineValeurProfesseur Valeur;
        TRoutineVideProfesseur Vide;
        TAppelsColonne Tri, Cellules;
    };
    const std::vector<Cas> cas = {
        {texte, nullptr, nullptr, {4, 0, 0}, {4, 0, 0}},
        {nullptr, valeur, nullptr, {0, 4, 0}, {0, 4, 0}},
        {texte, valeur, vide, {4, 4, 1}, {4, 4, 4}},
        {texte, nullptr, vide, {4, 0, 4}, {4, 0, 4}},
    };
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    ASSERT_EQ(NombreLignesProfesseurs(contenu), 4u);
    for (size_t i = 0; i < cas.size(); ++i) {
        const Cas& c = cas[i];
        TypeColonneProfesseur colonne;
        colonne.Nom = "ColProfEssaiComptee";
        colonne.Texte = c.Texte;
        colonne.Valeur = c.Valeur;
        colonne.Vide = c.Vide;
        const TColonneProfesseurAjoutee ajout(colonne);
        const auto indice = uint8_t(ColonnesProfesseurs().size() - 1);
        Appels = {};
        FixerTriContenuListeProfesseurs(contenu, indice);
        EXPECT_EQ(Appels.Textes, c.Tri.Textes) << i;
        EXPECT_EQ(Appels.Valeurs, c.Tri.Valeurs) << i;
        EXPECT_EQ(Appels.Vides, c.Tri.Vides) << i;
        Appels = {};
        for (uint32_t p : profs)
            ModeleLignesProfesseurs().Cellule(p, indice);
        EXPECT_EQ(Appels.Textes, c.Cellules.Textes) << i;
        EXPECT_EQ(Appels.Valeurs, c.Cellules.Valeurs) << i;
        EXPECT_EQ(Appels.Vides, c.Cellules.Vides) << i;
    }
    // The value column: the rows in the order of the values, Petit's 0 (empty) last.
    TypeColonneProfesseur colonne;
    colonne.Nom = "ColProfEssaiComptee";
    colonne.Valeur = valeur;
    const TColonneProfesseurAjoutee ajout(colonne);
    FixerTriContenuListeProfesseurs(contenu, uint8_t(ColonnesProfesseurs().size() - 1));
    EXPECT_EQ(Noms(contenu), (std::vector<std::string>{"Durand", "Martin", "Bernard", "Petit"}));
}

// The row model answers for the teacher it is given, whatever record the tables stand on, and leaves them there.
TEST_F(ContenuProfesseursTest, TheRowModelAnswersByRecordNumberAndLeavesTheCursorsWhereTheyWere)
{
    DonnerEchelon(profs[0], 4);
    Changer(profs[2], [](TProfesseur& p) { p.TravailEnDemiJournee = 1; });
    ASSERT_TRUE(XiLireArticle(Prof(), profs[1]));
    auto* infos = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    const uint32_t infosAvant = XiNumeroCourant(infos);

    const TModeleLignesProfesseurs& modele = ModeleLignesProfesseurs();
    EXPECT_EQ(modele.Texte(profs[0], 2), "Martin");
    EXPECT_EQ(modele.Texte(profs[0], 36), "4");
    EXPECT_EQ(modele.Texte(profs[2], 2), "Durand");
    EXPECT_EQ(modele.Texte(profs[2], 36), "");
    // The ticked column: empty for one teacher, not for the other, in one reading each.
    EXPECT_TRUE(modele.Cellule(profs[0], 24).Vide);
    EXPECT_FALSE(modele.Cellule(profs[2], 24).Vide);
    const TCleTriProfesseur cle = modele.CleTri(profs[3], 2);
    EXPECT_TRUE(cle.Trouve);
    EXPECT_EQ(cle.Texte, "Petit");
    // An unknown teacher or column: nothing.
    EXPECT_FALSE(modele.CleTri(0, 2).Trouve);
    EXPECT_EQ(modele.Texte(profs[0], 200), "");
    EXPECT_EQ(modele.Editeur(200), nullptr);
    ASSERT_NE(modele.Editeur(2), nullptr);
    EXPECT_EQ(modele.Editeur(2)->Edition, 1);
    EXPECT_EQ(XiNumeroCourant(Prof()), profs[1]);
    EXPECT_EQ(XiNumeroCourant(infos), infosAvant);
}

TEST_F(ContenuProfesseursTest, AMissingInformationRecordShowsEmptyTexts)
{
    DonnerEchelon(profs[0], 4);
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    EXPECT_EQ(TexteCelluleProfesseurALaPosition(contenu, PositionDuProfesseur(contenu, profs[0]), 36), "4");
    // The information table standing on another teacher's record: this teacher's texts are empty.
    ASSERT_TRUE(XiLireArticle(Prof(), profs[1]));
    EXPECT_EQ(TexteCelluleProfesseur(contenu, 36, false), "");
    EXPECT_EQ(TexteCelluleProfesseur(contenu, 34, false), "");
}

TEST_F(ContenuProfesseursTest, ThePlainBackgroundByContextEditingAndPresentationFlag)
{
    uint8_t contexte = 3;
    Installer(CrochetsDesColonnes().ContexteCourant, [&] { return contexte; });
    struct Cas {
        uint8_t Contexte, Source, Colonne;
        bool Uni;
    };
    const std::vector<Cas> cas = {
        {3, 0x10, 47, true},  // never edited
        {3, 0x10, 2, false},  // edited in the cell
        {3, 0x30, 2, true},   // the presentation flag
        {6, 0x30, 30, false}, // the absences' context, whatever the flag
        {6, 0x30, 31, false}, {3, 0x30, 31, true},
    };
    for (const Cas& c : cas) {
        contexte = c.Contexte;
        contenu.Source = c.Source;
        EXPECT_EQ(FondNormalColonneProfesseur(contenu, c.Colonne), c.Uni) << int(c.Contexte) << " " << int(c.Colonne);
    }
}

// The occupation column over a base with courses.
class OccupationProfesseursTest : public FixtureOperationsCours {
protected:
    void TearDown() override
    {
        LibererContenuListeProfesseurs(contenu);
        FixtureOperationsCours::TearDown();
    }
    TypeContenuListeProfesseurs contenu;
};

TEST_F(OccupationProfesseursTest, TeachersWithoutCoursesComeFirstOnTheOccupation)
{
    std::vector<uint32_t> profs;
    for (const char* nom : {"Martin", "Bernard", "Durand"}) {
        profs.push_back(Professeur(nom));
        ASSERT_TRUE(ExtraireProfesseur(profs.back(), true));
    }
    ASSERT_TRUE(AjouterRessourceAuCours(Cours(Semaines(1, 52)), profs[1], 0, Semaines(1, 52)));
    RemplirContenuListeProfesseurs(contenu, 7, SourceProfesseurs::Extraits);
    ASSERT_EQ(NombreLignesProfesseurs(contenu), 3u);
    // The zeros keep their 0 and come first, in name order; Bernard's course puts him last.
    EXPECT_EQ(ProfesseurALaPosition(contenu, 1), profs[2]);
    EXPECT_EQ(ProfesseurALaPosition(contenu, 2), profs[0]);
    EXPECT_EQ(ProfesseurALaPosition(contenu, 3), profs[1]);
    EXPECT_NE(TexteCelluleProfesseurALaPosition(contenu, 3, 7), TexteCelluleProfesseurALaPosition(contenu, 1, 7));
}

} // namespace contenu_professeurs_test

namespace contenu_professeurs_test {

// Looking at the rows of teachers without information records stores nothing and leaves the base unmodified;
// the first change stores the record of that teacher only.
TEST_F(ContenuProfesseursTest, ReadingRowsCreatesNoInformationRecordUntilAChange)
{
    RemplirContenuListeProfesseurs(contenu, 2, 0x10);
    void* infos = cadre::Handle(TableInfosProfesseur);
    ASSERT_NE(infos, nullptr);
    const uint32_t avant = XiNombreArticles(infos);
    const uint64_t generation = GenerationDesModifications();
    for (uint32_t i = 1; i <= NombreLignesProfesseurs(contenu); ++i) {
        ASSERT_TRUE(AccederProfesseurDeLigne(contenu, i));
        EXPECT_EQ(Adresse1InfosProfesseurCourant(), "");
    }
    EXPECT_EQ(XiNombreArticles(infos), avant);
    EXPECT_EQ(GenerationDesModifications(), generation);

    // Bernard is at row 1 (name order): his address typed stores his record alone.
    ASSERT_TRUE(AccederProfesseurDeLigne(contenu, 1));
    ASSERT_TRUE(ModifierAdresse1InfosProfesseur("3 rue des Lilas"));
    EXPECT_EQ(XiNombreArticles(infos), avant + 1);
    EXPECT_GT(GenerationDesModifications(), generation);
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(profs[1]));
    EXPECT_EQ(Adresse1InfosProfesseurCourant(), "3 rue des Lilas");
    EXPECT_FALSE(ChercherInfosProfesseurDeProfesseur(profs[0]));
}

} // namespace contenu_professeurs_test
