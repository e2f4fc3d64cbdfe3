/*
 * Checks the content of the class list: which rows a fill gives and in what order, what their
 * cells show, how they look and which editor they open. A row is a class, a part of a class or a
 * level, known by a 32-bit code that the fill, the position lookups and the row model share. The
 * fixture answers the selection hook from two vectors, which a test sets before it fills a
 * content. Many calls act on the current record of a table, so a record is read by its number
 * before it is changed or deleted.
 */
#include "lists/WinAffClasse.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contenu_classes_test {

using namespace vok::test;
namespace O = OptionsListeClasses;

// Gives the class table's shared record buffer, not a copy: a later read of another class changes
// what this pointer shows.
TClasse* Cl() { return cadre::Article<TClasse>(TableClasse); }

class ContenuClassesTest : public TablesDeTest {
protected:
    ContenuClassesTest() : TablesDeTest(28, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        DeploiementClasses = false;
        // The selections by genre belong to the window side: the test holds the two lists.
        Installer(CrochetsDeLaListeClasses().Selection, [this](uint8_t liste, TListeCardinaux& s) {
            // The vectors are read when the hook is called, not when it is installed, so a test
            // can change them between two fills. List 1 is the selection; another number gives the
            // second list.
            for (uint32_t c : liste == 1 ? selection : seconde)
                AjouterDansListeTrieeSansDoublon(c, s);
        });
        // Made in an order that is neither alphabetical nor its reverse, so a list left in
        // creation order fails the comparisons.
        for (const char* nom : {"6A", "5B", "5A"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(XiNumeroCourant(Cl()));
            // Fills with O::Extraites take extracted classes, so each class is marked while it is
            // still the current record.
            ASSERT_TRUE(FixerClasseCouranteExtraite(true));
        }
        // Only 5B gets parts; 6A and 5A serve as the classes without any.
        ASSERT_TRUE(CreerPartition("Groupes", classes[1], 0));
        const uint32_t partition = XiNumeroCourant(cadre::Article<TPartition>(TablePartition));
        for (const char* nom : {"G1", "G2"}) {
            ASSERT_TRUE(CreerPartieDeClasse(nom, classes[1], partition, false));
            parties.push_back(XiNumeroCourant(cadre::Article<TPartieDeClasse>(TablePartieDeClasse)));
        }
    }
    // Both contents are released while the tables are still open: the fixture's own and the global
    // one, which some tests fill. The unfolding flag and the sorts are global too and would reach
    // the next test.
    void TearDown() override
    {
        LibererContenuListeClasses(contenu);
        LibererContenuListeClasses(ContenuListeClasses);
        DeploiementClasses = false;
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }

    // The rows in display order: class names, "  part" under them, "[level]" for level rows.
    std::vector<std::string> Lignes(const TypeContenuListeClasses& c)
    {
        std::vector<std::string> lignes;
        // Row positions start at 1 and include the last, unlike the column indexes, which start at
        // 0.
        for (uint32_t i = 1; i <= NombreLignesClasses(c); ++i) {
            LigneListeClasses l{};
            EXPECT_TRUE(LigneClasseALaPosition(c, i, l));
            // A part's number is in the high half of the code: 9 << 16 | 7 shifted right by 16
            // gives 9. A class row has a zero high half, so its code is the class number itself.
            if (l.Sorte == SorteLigneClasse::Niveau)
                lignes.push_back("[" + LibelleNiveau(l.Niveau) + "]");
            else if (l.Sorte == SorteLigneClasse::Partie)
                lignes.push_back("  " + NomPartie(l.Element >> 16, 0));
            else
                lignes.push_back(NomClasse(l.Element));
        }
        return lignes;
    }
    // Makes class c current, then runs f, whose calls take no class number. A failed read returns
    // from this helper without running f, and the test itself goes on.
    void Changer(uint32_t c, const std::function<void()>& f)
    {
        ASSERT_TRUE(XiLireArticle(Cl(), c));
        f();
    }
    // Relies on the new level being the current record right after its creation.
    uint32_t Niveau(const char* libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle));
        return XiNumeroCourant(cadre::Article<TNiveau>(TableNiveau));
    }

    TypeContenuListeClasses contenu;
    std::vector<uint32_t> classes; // 6A, 5B, 5A
    std::vector<uint32_t> parties; // G1, G2 of 5B
    std::vector<uint32_t> selection, seconde;
};

TEST(CodesClasses, TheClassInTheLowHalfThePartInTheHighHalf)
{
    struct Cas {
        uint32_t ressource;
        uint8_t genreRessource;
        uint32_t element;
        uint8_t genreElement;
        bool reussi;
        uint32_t code;
    };
    // The shift binds tighter than the bar, so part 9 of class 7 is 9 * 65536 + 7 = 589,831. A
    // class coded with itself as the element leaves the high half at 0.
    const Cas cas[] = {
        {7, 2, 7, 2, true, 7},
        {7, 2, 9, 3, true, 9u << 16 | 7},
        {7, 2, 8, 2, false, 0}, // a class element other than the resource
        {7, 0, 7, 2, false, 0}, // not a class
    };
    for (const Cas& c : cas) {
        // Starts at 1 so that the refused cases prove that the function writes 0 and does not just
        // leave the variable alone.
        uint32_t code = 1;
        EXPECT_EQ(CodeElementClasse(c.ressource, c.genreRessource, c.element, c.genreElement, code), c.reussi);
        EXPECT_EQ(code, c.code);
    }
    uint32_t ressource = 0, element = 0;
    uint8_t genreRessource = 0, genreElement = 0;
    ASSERT_TRUE(DecoderElementClasse(9u << 16 | 7, ressource, genreRessource, genreElement, element));
    EXPECT_EQ(std::tie(ressource, genreRessource, element, genreElement), std::make_tuple(7u, uint8_t{2}, 9u, uint8_t{3}));
    // With a zero high half the element is the class itself: number 7 comes back twice, with kind
    // 2 and not 3.
    ASSERT_TRUE(DecoderElementClasse(7, ressource, genreRessource, genreElement, element));
    EXPECT_EQ(std::tie(ressource, element, genreElement), std::make_tuple(7u, 7u, uint8_t{2}));
}

// EXPECT_DEBUG_DEATH expects the process to die with this text in a debug build. With NDEBUG it
// runs the statement in place, and then the checks inside the block count: code 0 and one message.
TEST(CodesClasses, ARecordNumberPastSixteenBitsIsRefusedNotCut)
{
    // Cut to 16 bits, class 65,543 would be coded as class 7.
    EXPECT_DEBUG_DEATH(
        {
            MessagesEnregistres boite;
            EXPECT_EQ(CodeClasse(0x10007, 0), 0u);
            EXPECT_EQ(boite.Nombre(), 1u);
        },
        "16 bits");
    // 0x10000 is the first part number that needs a 17th bit. Cut to 16 bits it would be 0, and
    // the code would be that of class 7 itself.
    EXPECT_DEBUG_DEATH(CodeClasse(7, 0x10000), "16 bits");
}

TEST_F(ContenuClassesTest, TheOptionsChooseTheRows)
{
    struct Cas {
        const char* nom;
        uint16_t options;
        std::vector<uint32_t> selection, seconde;
        std::vector<std::string> lignes;
    };
    const uint32_t g1 = parties[0] << 16 | classes[1];
    // O::TriCalcule decides two cases. With it, selecting G1 alone also keeps the row of its class
    // 5B; without it, 5B goes because it was not selected. In the same way G2, missing from the
    // second list, goes or stays.
    const std::vector<Cas> cas = {
        {"extracted classes in name order", 0, {}, {}, {"5A", "5B", "6A"}},
        {"a part code brings its class row first", O::Selection | O::TriCalcule, {g1}, {}, {"5B", "  G1"}},
        {"then rows out of the selection go unless the sort is kept", O::Selection, {g1}, {}, {"  G1"}},
        {"all parts, then those not in the second list removed", O::SecondeSelection | O::Parties, {},
         {classes[1], g1}, {"5B", "  G1"}},
        {"all parts kept when the caller keeps the sort", O::SecondeSelection | O::Parties | O::TriCalcule, {},
         {classes[1], g1}, {"5B", "  G1", "  G2"}},
        {"the whole year removes no inactive class", O::Toutes | O::SansInactives, {}, {}, {"5A", "5B", "6A"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both lists are set before the fill, which asks the hook for them while it runs.
        selection = c.selection;
        seconde = c.seconde;
        RemplirContenuListeClasses(contenu, ColonneClasse::Nom, c.options);
        EXPECT_EQ(Lignes(contenu), c.lignes);
    }
    // The parts shown follow the unfolding of the lists.
    DeploiementClasses = true;
    RemplirContenuListeClasses(contenu, ColonneClasse::Nom, O::Extraites | O::SuivreDeploiement);
    EXPECT_EQ(Lignes(contenu), (std::vector<std::string>{"5A", "5B", "  G1", "  G2", "6A"}));
    // Positions count part rows: 5A is 1, 5B is 2, G1 is 3 and G2 is 4. The next check goes the
    // other way, from code to position.
    EXPECT_EQ(ElementALaPositionClasses(contenu, 3), parties[0] << 16 | classes[1]);
    EXPECT_EQ(PositionElementClasses(contenu, parties[1] << 16 | classes[1]), 4u);
}

// Rows of equal sort values fall back on the names, never on the order the records were made in:
// classes made 6A, 5B, 5A; a partition "Autres" made after "Groupes", its parts made B2 then B1.
TEST_F(ContenuClassesTest, TiesFollowTheNamesOfClassesPartitionsAndParts)
{
    ASSERT_TRUE(CreerPartition("Autres", classes[1], 0));
    const uint32_t autres = XiNumeroCourant(cadre::Article<TPartition>(TablePartition));
    for (const char* nom : {"B2", "B1"})
        ASSERT_TRUE(CreerPartieDeClasse(nom, classes[1], autres, false));
    DeploiementClasses = true;
    // No head count has been entered, so sorting on Eff gives nothing but ties and must end in the
    // same order as sorting on Nom.
    for (uint8_t colonne : {ColonneClasse::Nom, ColonneClasse::Eff}) {
        SCOPED_TRACE(int(colonne));
        RemplirContenuListeClasses(contenu, colonne, O::Extraites | O::SuivreDeploiement);
        EXPECT_EQ(Lignes(contenu), (std::vector<std::string>{"5A", "5B", "  B1", "  B2", "  G1", "  G2", "6A"}));
    }
}

TEST_F(ContenuClassesTest, LevelRowsComeBeforeTheirClassesLargerNumbersFirst)
{
    // Level 6 is made first on purpose: with level 5 made first, creation order and the expected
    // order could not be told apart.
    const uint32_t six = Niveau("6"), cinq = Niveau("5");
    Changer(classes[0], [&] { ASSERT_TRUE(ModifierNiveauClasseCourante(six, false)); });
    Changer(classes[1], [&] { ASSERT_TRUE(ModifierNiveauClasseCourante(cinq, false)); });
    // 5A has no level: it sorts under the row of no level, which comes first.
    Changer(classes[2], [&] { ASSERT_TRUE(ModifierNiveauClasseCourante(NiveauSansLibelle(), false)); });
    RemplirContenuListeClasses(contenu, ColonneClasse::Nom, O::Toutes | O::Niveaux);
    EXPECT_EQ(Lignes(contenu), (std::vector<std::string>{"[]", "5A", "[6]", "6A", "[5]", "5B"}));
    // The fill was asked for the Nom column, but level rows force the sort onto Niv, and the
    // content records the column really used.
    EXPECT_EQ(contenu.Colonne, ColonneClasse::Niv);

    // Reading a selected level row gives every class and part of its level.
    DeploiementClasses = true;
    RemplirContenuListeClasses(contenu, ColonneClasse::Nom, O::Toutes | O::Niveaux | O::SuivreDeploiement);
    // The list holds memory of its own: it must be initialised before the first use and released
    // by hand at the end.
    TListeCardinaux codes;
    InitialiserListeCardinaux(codes);
    // A level row's code has 0xFFFF in the low half, where the class number would be, and the
    // level number in the high half.
    CodesDesLignesClasses(contenu, {PositionElementClasses(contenu, 0xFFFF | cinq << 16)}, codes);
    EXPECT_EQ(std::vector<uint32_t>(codes.Elements, codes.Elements + codes.Nombre),
              (std::vector<uint32_t>{classes[1], parties[0] << 16 | classes[1], parties[1] << 16 | classes[1]}));
    LibererListeCardinaux(codes);
}

TEST_F(ContenuClassesTest, HeadCountSortPutsZeroLastAndANewClassFirstUntilEditingEnds)
{
    Changer(classes[0], [] { ASSERT_TRUE(ModifierEffectifClasseCourante(30)); });
    Changer(classes[2], [] { ASSERT_TRUE(ModifierEffectifClasseCourante(25)); });
    // The calls that create a class and end the editing take no column, so the sort column is set
    // in the shared state as well as passed to the fill.
    EtatTriListes().TriClasses = ColonneClasse::Eff;
    RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Eff, O::Extraites);
    EXPECT_EQ(Lignes(ContenuListeClasses), (std::vector<std::string>{"5A", "6A", "5B"}));
    // An empty head count shows "-" and has the largest 32-bit signed value, 2,147,483,647, as its
    // key. That puts 5B after 25 and 30 in an ascending sort.
    const CelluleClasse vide = CelluleLigneClassesAPosition(ContenuListeClasses, 3, ColonneClasse::Eff);
    EXPECT_EQ(std::tie(vide.Texte, vide.Valeur, vide.Vide), std::make_tuple(std::string("-"), 0x7FFFFFFF, true));

    ASSERT_TRUE(CreerClasseDeLaListe("4A"));
    // Entering 40 does not move the row at once: the new class stays first, where the user is
    // typing, until the editing ends.
    Changer(XiNumeroCourant(Cl()), [] { ASSERT_TRUE(ModifierEffectifClasseCourante(40)); });
    // A class created from the list is extracted without a further call, otherwise it would drop
    // out of a list of extracted classes.
    EXPECT_EQ(Cl()->EstExtraite, 1);
    EXPECT_EQ(Lignes(ContenuListeClasses), (std::vector<std::string>{"4A", "5A", "6A", "5B"}));
    // Editing ended: the new class takes its place by its head count.
    TerminerEditionClasses();
    EXPECT_FALSE(EtatTriListes().TriClassesEnAttente);
    // The keys are now 25, 30, 40 and the empty value, so 4A moves from first to third.
    EXPECT_EQ(Lignes(ContenuListeClasses), (std::vector<std::string>{"5A", "6A", "4A", "5B"}));
}

TEST_F(ContenuClassesTest, SearchCellsOfPartsAndRowsOfGoneRecords)
{
    DeploiementClasses = true;
    RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom, O::Extraites | O::SuivreDeploiement);
    EXPECT_EQ(ChercherLigneClasse("5b"), 2u);
    // A name that is not found gives the row count, 5 here, which is also the position of 6A. The
    // result alone does not tell a caller whether the search succeeded.
    EXPECT_EQ(ChercherLigneClasse("ZZ"), NombreLignesClasses(ContenuListeClasses));

    // A part without head count and without counted half-days shows empty cells.
    const CelluleClasse eff = CelluleLigneClassesAPosition(ContenuListeClasses, 3, ColonneClasse::Eff);
    // An empty head count is blank for a part, whereas a class shows "-" for it.
    EXPECT_EQ(std::tie(eff.Texte, eff.Vide, eff.Alignement), std::make_tuple(std::string(), true, uint8_t{2}));
    EXPECT_EQ(CelluleLigneClassesAPosition(ContenuListeClasses, 3, ColonneClasse::DemiJour).Texte, "");
    // An unknown column gives an empty read-only cell.
    const CelluleClasse inconnue = CelluleLigneClassesAPosition(ContenuListeClasses, 1, 99);
    EXPECT_TRUE(inconnue.Texte.empty() && inconnue.LectureSeule);

    // The next empty head count of the same kind after 5A is 6A's (the parts are skipped).
    EXPECT_EQ(DecalageEditionSuivanteClasses(ContenuListeClasses, 1, ColonneClasse::Eff), 1);
    // Starting on a part, the search stays among parts: from G1 in row 3, an offset of 1 leads to
    // G2 in row 4.
    EXPECT_EQ(DecalageEditionSuivanteClasses(ContenuListeClasses, 3, ColonneClasse::Eff), 1);

    // A deleted part and a deleted class lose their rows, the part rows of a gone class too.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TPartieDeClasse>(TablePartieDeClasse), parties[0]));
    // Deletion acts on the current record, hence the read just before it; the same goes for the
    // class below.
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, false));
    ASSERT_TRUE(XiLireArticle(Cl(), classes[0]));
    ASSERT_TRUE(SupprimerClasseCourante(false, false));
    // The update works on the rows already there: those whose record is gone leave, and the rest
    // keep their order.
    MettreAJourContenuListeClasses(ContenuListeClasses);
    EXPECT_EQ(Lignes(ContenuListeClasses), (std::vector<std::string>{"5A", "5B", "  G2"}));
}

TEST_F(ContenuClassesTest, ExtractionByModeOnTheSelection)
{
    struct Cas {
        uint8_t mode;
        std::vector<bool> avant;
        std::vector<uint32_t> choisies; // indexes of classes
        std::vector<bool> apres;
    };
    // Mode 0 extracts all the classes, mode 1 the selection alone, mode 2 takes the selection out
    // and mode 3 adds it to what was extracted. In the fourth case 6A and 5A are extracted, 6A is
    // selected, and 5A remains.
    const std::vector<Cas> cas = {
        {0, {false, false, false}, {}, {true, true, true}},
        {1, {true, true, false}, {2}, {false, false, true}},
        {2, {true, true, true}, {0, 1, 2}, {false, false, false}},
        {2, {true, false, true}, {0}, {false, false, true}},
        {3, {false, true, false}, {2}, {false, true, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.mode));
        selection.clear();
        // The starting state is set class by class, since the previous case leaves its own result
        // behind.
        for (size_t i = 0; i < classes.size(); ++i)
            ASSERT_TRUE(FixerClasseExtraite(classes[i], c.avant[i]));
        for (uint32_t i : c.choisies)
            selection.push_back(classes[i]);
        ExtraireClasses(c.mode);
        for (size_t i = 0; i < classes.size(); ++i) {
            ASSERT_TRUE(XiLireArticle(Cl(), classes[i]));
            EXPECT_EQ(Cl()->EstExtraite != 0, c.apres[i]) << i;
        }
    }
    // The class without a name cannot be extracted, and the refusal comes back as false.
    EXPECT_FALSE(FixerClasseExtraite(ClasseSansNom(), true));
}

// The row model answers every cell of every row by the row's code, as the current-row path does, and puts
// the class and part cursors back.
TEST_F(ContenuClassesTest, TheRowModelAnswersByRecordNumberAndLeavesTheCursorsWhereTheyWere)
{
    Changer(classes[0], [] { ASSERT_TRUE(ModifierEffectifClasseCourante(30)); });
    DeploiementClasses = true;
    RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom, O::Extraites | O::SuivreDeploiement);
    ASSERT_EQ(Lignes(ContenuListeClasses), (std::vector<std::string>{"5A", "5B", "  G1", "  G2", "6A"}));
    auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    // Puts the class cursor on 5A and, next, the part cursor on G2. The last two checks of the
    // test expect them there after all the lookups.
    ASSERT_TRUE(XiLireArticle(Cl(), classes[2]));
    ASSERT_TRUE(XiLireArticle(p, parties[1]));
    const TModeleLignesClasses& m = ModeleLignesClasses();
    for (uint32_t i = 1; i <= NombreLignesClasses(ContenuListeClasses); ++i)
        for (uint8_t c = 0; c < NombreColonnesClasses; ++c) {
            // The model gets the row's code, while the expected cell is asked for by position;
            // both must agree on all five fields.
            const uint32_t code = ElementALaPositionClasses(ContenuListeClasses, i);
            const CelluleClasse attendue = CelluleLigneClassesAPosition(ContenuListeClasses, i, c);
            const CelluleClasse cellule = m.Cellule(code, c, false);
            EXPECT_EQ(std::tie(cellule.Texte, cellule.Valeur, cellule.Alignement, cellule.LectureSeule, cellule.Vide),
                      std::tie(attendue.Texte, attendue.Valeur, attendue.Alignement, attendue.LectureSeule,
                               attendue.Vide))
                << "ligne " << i << ", colonne " << int(c);
        }
    // Part number 0 means the class's own row, here 6A with the 30 entered above.
    const CelluleClasse eff = m.Cellule(CodeClasse(classes[0], 0), ColonneClasse::Eff, false);
    EXPECT_EQ(std::tie(eff.Texte, eff.Valeur, eff.Alignement), std::make_tuple(std::string("30"), 30, uint8_t{2}));
    // An unknown column and a class that is not there: empty cells.
    EXPECT_TRUE(m.Cellule(CodeClasse(classes[0], 0), NombreColonnesClasses, false).LectureSeule);
    // No class has number 999. The lookup that fails must leave the cursors in place too, so it
    // comes before the cursor checks.
    EXPECT_EQ(m.Cellule(CodeClasse(999, 0), ColonneClasse::Nom, false).Texte, "");
    EXPECT_EQ(XiNumeroCourant(Cl()), classes[2]);
    EXPECT_EQ(XiNumeroCourant(p), parties[1]);
}

// What the window paints and sorts on: the cell of a row (class, part or level) asked of the row model is
// the one the current-row path gives, and a row's sort key is the model's cell of the sort column; a row
// whose class is gone answers nothing, its cell left as it was.
TEST_F(ContenuClassesTest, TheCellsOfARowAndItsSortKeyAreTheRowModels)
{
    Changer(classes[0], [] { ASSERT_TRUE(ModifierEffectifClasseCourante(30)); });
    Changer(classes[1], [&] { ASSERT_TRUE(ModifierNiveauClasseCourante(Niveau("5"), false)); });
    DeploiementClasses = true;
    const TModeleLignesClasses& m = ModeleLignesClasses();
    // The first set of options gives class and part rows, the second class and level rows, so the
    // two fills together cover the three kinds.
    for (const uint16_t options : {uint16_t(O::Extraites | O::SuivreDeploiement), uint16_t(O::Toutes | O::Niveaux)}) {
        const bool niveaux = (options & O::Niveaux) != 0;
        RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Eff, options);
        // With no rows the loops would run zero times and the test would pass without comparing
        // anything.
        ASSERT_GE(NombreLignesClasses(ContenuListeClasses), 4u);
        for (uint32_t i = 1; i <= NombreLignesClasses(ContenuListeClasses); ++i) {
            LigneListeClasses l{};
            ASSERT_TRUE(LigneClasseALaPosition(ContenuListeClasses, i, l));
            for (uint8_t c = 0; c < NombreColonnesClasses; ++c) {
                CelluleClasse attendue;
                {
                    // The inner block ends the guard's life before the model is asked, so the
                    // expected cell comes from the current row and the model's cell from the row
                    // alone.
                    GardePointeursClasses garde;
                    ASSERT_TRUE(AccederLigneClasse(ContenuListeClasses, i));
                    attendue = CelluleLigneClasses(ContenuListeClasses, c, false);
                }
                CelluleClasse cellule;
                ASSERT_TRUE(m.CelluleDeLigne(l, c, niveaux, cellule));
                EXPECT_EQ(std::tie(cellule.Texte, cellule.Valeur, cellule.Alignement, cellule.LectureSeule),
                          std::tie(attendue.Texte, attendue.Valeur, attendue.Alignement, attendue.LectureSeule))
                    << "ligne " << i << ", colonne " << int(c);
            }
            // The key comparison is limited to class rows. It uses the content's own column, which
            // a fill with level rows may have changed from the one asked for.
            if (l.Sorte == SorteLigneClasse::Classe) {
                CelluleClasse cle;
                ASSERT_TRUE(m.CelluleDeLigne(l, ContenuListeClasses.Colonne, niveaux, cle));
                // The braces refuse a narrowing conversion, so a sort value too wide for 32 bits
                // would not compile here.
                EXPECT_EQ(int32_t{l.ValeurTri}, cle.Valeur) << "ligne " << i;
            }
        }
    }
    LigneListeClasses absente{};
    absente.Element = CodeClasse(999, 0);
    CelluleClasse laissee;
    // A recognisable text shows afterwards that a refused row left the caller's cell as it was.
    laissee.Texte = "avant";
    EXPECT_FALSE(m.CelluleDeLigne(absente, ColonneClasse::Nom, false, laissee));
    EXPECT_EQ(laissee.Texte, "avant");
}

// How a cell looks and takes an entry comes from the row model, by the row: the entered cells' background
// only on an active row of an editable list, bold folded names, the part's mark by its partition's colour,
// the out-of-teaching cross, the occupation alert; the editor by column, refused where the row has none.
TEST_F(ContenuClassesTest, TheLookAndTheEditorOfACellAreTheRowModels)
{
    const TModeleLignesClasses& m = ModeleLignesClasses();
    using E = TEditeurClasse;
    // This form of Editeur knows the column alone and answers for the list as a whole. The form
    // that also takes a row, checked at the end, may still refuse.
    const std::vector<std::pair<uint8_t, E>> editeurs = {
        {0, E::Aucun}, {ColonneClasse::Nom, E::Nom}, {ColonneClasse::Eff, E::Effectif},
        {ColonneClasse::EffSaisi, E::Effectif}, {4, E::Aucun}, {ColonneClasse::Niv, E::Choix}, {6, E::Aucun},
        {ColonneClasse::MEF, E::Choix}, {ColonneClasse::HS, E::Choix}, {ColonneClasse::Infos, E::Infos},
        {ColonneClasse::TauxOccupation, E::Aucun}, {ColonneClasse::TravDemi, E::Choix},
        {ColonneClasse::Etablissement, E::Choix}, {NombreColonnesClasses, E::Aucun}};
    for (const auto& [colonne, editeur] : editeurs)
        EXPECT_EQ(m.Editeur(colonne), editeur) << "colonne " << int(colonne);

    auto* partition = cadre::Article<TPartition>(TablePartition);
    ASSERT_TRUE(XiLireArticle(partition, PartitionDePartie(parties[0])));
    // The mark is derived from the partition's colour, not equal to it: 0xFFFF80 gives 0xFF00FF,
    // and 0x80FFFF further down gives 0x00FF00.
    partition->CouleurParties = 0xFFFF80;
    ASSERT_TRUE(XiModifier(partition));
    ASSERT_TRUE(XiLireArticle(cadre::Article<TPartieDeClasse>(TablePartieDeClasse), parties[1]));
    // Takes G2 alone out of teaching; G1, in the same partition, is the counter-example for the
    // cross.
    ASSERT_TRUE(ModifierHorsEnseignementPartieDeClasseCourante(true));
    LigneListeClasses classe{}, partie{}, niveau{};
    classe.Element = CodeClasse(classes[1], 0);
    classe.ActiveDansPeriode = 1;
    // The part row starts as a copy of the class row, so it is active in the period as well; then
    // its kind and code are replaced.
    partie = classe;
    partie.Sorte = SorteLigneClasse::Partie;
    partie.Element = CodeClasse(classes[1], parties[1]);
    niveau.Sorte = SorteLigneClasse::Niveau;
    // The two cells stand for the two cases: one open to entry, and one read-only with the value
    // -150 that the occupation checks use.
    const CelluleClasse saisie{"5B", 0, 0, false, false};
    const CelluleClasse lue{"", -150, 2, true, false};

    EXPECT_FALSE(m.Couleur(classe, ColonneClasse::Nom, saisie, 0).FondNormal);
    EXPECT_TRUE(m.Couleur(classe, ColonneClasse::Nom, lue, 0).FondNormal);
    // The option makes the whole list read-only, so even a cell open to entry gets the normal
    // background.
    EXPECT_TRUE(m.Couleur(classe, ColonneClasse::Nom, saisie, O::LectureSeule).FondNormal);
    LigneListeClasses horsPeriode = classe;
    horsPeriode.ActiveDansPeriode = 0;
    EXPECT_TRUE(m.Couleur(horsPeriode, ColonneClasse::Nom, saisie, 0).FondNormal);
    EXPECT_TRUE(m.Couleur(niveau, ColonneClasse::Niv, saisie, 0).FondNormal);
    // Level rows are bold even without the NomsEnGras option.
    EXPECT_TRUE(m.Couleur(niveau, ColonneClasse::Niv, saisie, 0).Gras);
    // Bold: the name of a class with parts, while the parts are folded.
    EXPECT_TRUE(m.Couleur(classe, ColonneClasse::Nom, saisie, O::NomsEnGras).Gras);
    EXPECT_FALSE(m.Couleur(classe, ColonneClasse::Eff, saisie, O::NomsEnGras).Gras);
    LigneListeClasses sansPartie = classe;
    // 6A has no parts to unfold, so its name is not bold even with the option.
    sansPartie.Element = CodeClasse(classes[0], 0);
    EXPECT_FALSE(m.Couleur(sansPartie, ColonneClasse::Nom, saisie, O::NomsEnGras).Gras);
    DeploiementClasses = true;
    EXPECT_FALSE(m.Couleur(classe, ColonneClasse::Nom, saisie, O::NomsEnGras).Gras);
    // Folded again, so the checks that follow run in the state the test began with.
    DeploiementClasses = false;
    EXPECT_TRUE(m.Couleur(classe, ColonneClasse::TauxOccupation, lue, 0).Alerte);
    EXPECT_FALSE(m.Couleur(partie, ColonneClasse::TauxOccupation, lue, 0).Alerte);
    // The limit itself raises no alert: -100 passes, -150 does not.
    EXPECT_FALSE(m.Couleur(classe, ColonneClasse::TauxOccupation, CelluleClasse{"", -100, 2, true, false}, 0).Alerte);
    // The part's mark and cross.
    EXPECT_EQ(m.Couleur(partie, ColonneClasse::Nom, saisie, 0).Marque, 0xFF00FFu);
    EXPECT_EQ(m.Couleur(classe, ColonneClasse::Nom, saisie, 0).Marque, 0u);
    // The mark belongs to the name column of a part row; the class row above and the part's other
    // columns give 0.
    EXPECT_EQ(m.Couleur(partie, ColonneClasse::Eff, saisie, 0).Marque, 0u);
    // The partition is read again before the change, since XiModifier writes the current record.
    ASSERT_TRUE(XiLireArticle(partition, PartitionDePartie(parties[0])));
    partition->CouleurParties = 0x80FFFF;
    ASSERT_TRUE(XiModifier(partition));
    EXPECT_EQ(m.Couleur(partie, ColonneClasse::Nom, saisie, 0).Marque, 0x00FF00u);
    EXPECT_TRUE(m.Couleur(partie, ColonneClasse::HS, saisie, 0).HorsEnseignement);
    LigneListeClasses autrePartie = partie;
    autrePartie.Element = CodeClasse(classes[1], parties[0]);
    EXPECT_FALSE(m.Couleur(autrePartie, ColonneClasse::HS, saisie, 0).HorsEnseignement);
    EXPECT_FALSE(m.Couleur(classe, ColonneClasse::HS, saisie, 0).HorsEnseignement);

    // The row's editor: none on a level row; the text and choosers on classes, the cross on parts.
    EXPECT_EQ(m.Editeur(niveau, ColonneClasse::Nom), E::Aucun);
    EXPECT_EQ(m.Editeur(classe, ColonneClasse::Nom), E::Nom);
    EXPECT_EQ(m.Editeur(partie, ColonneClasse::Nom), E::Nom);
    EXPECT_EQ(m.Editeur(partie, ColonneClasse::Eff), E::Effectif);
    EXPECT_EQ(m.Editeur(classe, ColonneClasse::Infos), E::Infos);
    EXPECT_EQ(m.Editeur(partie, ColonneClasse::Infos), E::Aucun);
    EXPECT_EQ(m.Editeur(classe, ColonneClasse::Niv), E::Choix);
    EXPECT_EQ(m.Editeur(partie, ColonneClasse::Niv), E::Aucun);
    // Here the row overrules the column: HS has a chooser, but a class row refuses it and a part
    // row accepts it. Niv is the reverse.
    EXPECT_EQ(m.Editeur(classe, ColonneClasse::HS), E::Aucun);
    EXPECT_EQ(m.Editeur(partie, ColonneClasse::HS), E::Choix);
}

TEST_F(ContenuClassesTest, TheClassColumnTableIsTheDefinitionsNames)
{
    const auto& colonnes = ColonnesClasses();
    // The size is checked with ASSERT because the loop indexes the table up to that count.
    ASSERT_EQ(colonnes.size(), NombreColonnesClasses);
    for (uint8_t c = 0; c < NombreColonnesClasses; ++c) {
        EXPECT_EQ(NomColonneDIndice(GenreListeColonnes::Classes, c), colonnes[c].Nom);
        // Name to index must undo index to name, so two columns with the same name, or a row out
        // of its place in the table, would fail here.
        EXPECT_EQ(IndiceColonneClasses(colonnes[c].Nom), c);
    }
    EXPECT_EQ(IndiceColonneClasses("ColClasseEtablissement"), ColonneClasse::Etablissement);
    // An unknown name gives 0, which is also the index of the first column, so 0 does not prove
    // that a name was found.
    EXPECT_EQ(IndiceColonneClasses("ColClasseInconnue"), 0);
}

} // namespace contenu_classes_test
