/*
 * Checks how a grid block derives its place, length, week half, shape and visibility from the
 * courses put into it, and how blocks, columns and grids hand each other state. Most tests place
 * courses in the fixture's table, build blocks over them, then compare the block's fields or its
 * widget's geometry. The later tests cover the helpers around blocks: kind conversions, the sort
 * table, ghost and frame colours, and the start-up and exit of the shared grid state. That state
 * and the pending-block lists are global to the program, so a test that releases or changes them
 * puts them back before it ends.
 */
#include "JourneesDeTest.h"

#include "datafile/Xi.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/base/DateUtils.h"
#include "grid/WinMulti.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace vok::test;

namespace {


// Blocks made through Bloc() belong to the fixture and share one column, so a test can build
// several over the same cells and compare them.
class BlocsTest : public JourneesTest {
protected:
    // A block of the first day's column of prof2 (a column without courses of its own).
    TBloc& Bloc(std::initializer_list<uint32_t> cours, uint32_t jour = 0)
    {
        // The column is looked up once and kept: jour counts in a test's first call, and later
        // calls reuse that column whatever day they pass.
        if (journee == nullptr)
            journee = &Colonne(TypeGrille::Professeur, prof2, jour);
        // Each block is allocated on its own, so references returned earlier stay valid when the
        // vector grows and moves its pointers.
        blocs.push_back(std::make_unique<TBloc>(0, 0, false, GenreBloc::Journee, journee, grille.get()));
        TBloc& b = *blocs.back();
        for (uint32_t c : cours)
            b.AjouterCours(c);
        return b;
    }
    void TearDown() override
    {
        // The blocks were given raw pointers to the column and the grid, so they are destroyed
        // before the base fixture takes its objects down.
        blocs.clear();
        JourneesTest::TearDown();
    }
    // Changes a stored record in three steps: read it into the table's current record, edit the
    // fields there, write it back. The function returns void because the ASSERT macros need it; a
    // failed one leaves this helper but does not stop the calling test.
    static void FixerMeilleure(uint32_t cours, uint32_t place, uint8_t semaine)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->MeilleurePlace = place;
        t->MeilleureSemaine = semaine;
        ASSERT_TRUE(XiModifier(t));
    }

    TVokJourneeRessource* journee = nullptr;
    std::vector<std::unique_ptr<TBloc>> blocs;
};

} // namespace

TEST_F(BlocsTest, PlaceLengthAndHalfComeFromTheCourses)
{
    // The father placed on Tuesday's third place: its sons stand at its place plus their own.
    Placer(pere, 10, S::Toutes());
    // CoursPlace takes the length, then the place, then the week half: this course covers places 3
    // and 4. With c1 on places 2 and 3, the block spans 2 to 4, hence place 2 and length 3 in the
    // fourth case.
    const uint32_t tard = CoursPlace(2, 3, PeriodeCours::SemaineAB);
    struct Cas {
        std::vector<uint32_t> cours;
        std::string attendu;
    } cas[] = {
        {{c1}, B(2, 2, 2, {c1})},
        {{coursA}, B(24, 2, 0, {coursA})},
        {{coursA, coursB}, B(24, 2, 2, {coursA, coursB})},
        {{c1, tard}, B(2, 3, 2, {c1, tard})},
        {{fils2}, B(11, 2, 1, {fils2})},
    };
    // The expected text gives place, length, half and courses. coursA alone yields half 0, while
    // coursA with coursB yields 2, because opposite halves add up to both weeks. fils2 gives 11:
    // the father's 10 plus its own 1.
    for (const Cas& c : cas) {
        TBloc b(0, 0, false, GenreBloc::Journee, nullptr, grille.get());
        for (uint32_t cours : c.cours)
            b.AjouterCours(cours);
        EXPECT_EQ(JourneesTest::Texte(b), c.attendu);
    }
    // A father outside the week adds nothing to its son's place.
    Placer(pere, NONPLACE(), S::Toutes());
    TBloc b(0, 0, false, GenreBloc::Journee, nullptr, grille.get());
    b.AjouterCours(fils2);
    // What remains is the son's own place, 1, where the father's 10 had made it 11.
    EXPECT_EQ(b.Place, 1u);
}

TEST_F(BlocsTest, UnplacedCoursesTakeTheFirstsBestPlaceAndHalf)
{
    FixerMeilleure(c3, 12, PeriodeCours::SemaineB);
    FixerMeilleure(c10, 99, PeriodeCours::SemaineB);
    // The order of the list matters: c3 comes first, so its 12 is taken and the 99 of c10 has no
    // effect.
    TBloc& meilleure = Bloc({c3, c10});
    EXPECT_EQ(meilleure.Place, 12u);
    EXPECT_EQ(meilleure.Semaine, PeriodeCours::SemaineB);
    // Outside the week: place 0; a grid showing week A only shows it in week A.
    grille->Demi = 0;
    TBloc& dehors = Bloc({c10});
    // This time c10 is the first course, and its best place, 99, falls outside the week. Its best
    // half is B, yet the grid's Demi of 0 gives the block week A.
    EXPECT_EQ(dehors.Place, 0u);
    EXPECT_EQ(dehors.Semaine, PeriodeCours::SemaineA);
}

TEST_F(BlocsTest, ShapesStandOverTheirCellsSplitByHalf)
{
    const uint32_t a = CoursPlace(2, 3, PeriodeCours::SemaineA);
    const uint32_t b = CoursPlace(2, 3, PeriodeCours::SemaineB);
    const uint32_t ab = CoursPlace(2, 3, PeriodeCours::SemaineAB);
    const QRect cases = Cellules(0, 3, 2);
    const int32_t gauche = cases.x(), droite = cases.x() + cases.width(), milieu = (gauche + droite) / 2;
    // Expected rectangle between two x edges: one pixel in from the left, right and top, three
    // from the bottom. The height loses 4 because 1 goes above and 3 below.
    auto bornes = [&](int32_t g, int32_t d) {
        return QRect(g + 1, cases.y() + 1, d - g - 2, cases.height() - 4);
    };
    EXPECT_EQ(Bloc({ab}).Forme()->geometry(), bornes(gauche, droite));
    // The one-pixel shifts around the middle make the two halves meet without gap or overlap. With
    // edges 100 and 180 the middle is 140: week A covers 101 to 139 and week B 140 to 178.
    EXPECT_EQ(Bloc({a}).Forme()->geometry(), bornes(gauche, milieu + 1));
    EXPECT_EQ(Bloc({b}).Forme()->geometry(), bornes(milieu - 1, droite));
    // Opposite halves at the same places make one block of the whole width.
    TBloc& deux = Bloc({a, b});
    EXPECT_EQ(deux.Semaine, PeriodeCours::SemaineAB);
    EXPECT_EQ(deux.Forme()->geometry(), bornes(gauche, droite));
    // A column showing one half gives its blocks the whole width.
    journee->FixerDemiSemaine(0);
    // The block is built after the column was limited to one half, and journee is already set
    // because earlier Bloc() calls filled it. The same course took half the width above.
    TBloc& seul = Bloc({a});
    EXPECT_EQ(seul.Forme()->geometry(), bornes(gauche, droite));
}

TEST_F(BlocsTest, PositioningHappensOnlyWhenItMeansSomething)
{
    const uint32_t ab = CoursPlace(2, 3, PeriodeCours::SemaineAB);
    TBloc& b = Bloc({ab});
    const QRect place = b.Forme()->geometry();
    const QRect ailleurs(1, 1, 5, 5);
    // The current value does not move the shape.
    b.Forme()->setGeometry(ailleurs);
    // The shape was moved by hand first, so any repositioning by these two calls would show as a
    // changed geometry.
    b.FixerPlace(b.Place);
    b.FixerDuree(b.Duree);
    EXPECT_EQ(b.Forme()->geometry(), ailleurs);
    // A different place does reposition the shape, with the length still 2. The adjustment gives
    // the same margins as elsewhere: 1 left, top and right, 3 at the bottom.
    b.FixerPlace(4);
    EXPECT_EQ(b.Forme()->geometry(), Cellules(0, 4, 2).adjusted(1, 1, -1, -3));
    // A fortnight block is never positioned.
    b.Forme()->setGeometry(ailleurs);
    b.FixerSemaine(PeriodeCours::SemaineQ);
    // The place really changes here, from 4 to 2, so it is the fortnight half that keeps the shape
    // still and not an unchanged value.
    b.FixerPlace(2);
    EXPECT_EQ(b.Forme()->geometry(), ailleurs);
    (void)place;
}

TEST_F(BlocsTest, RemovingCoursesAndTheirActivity)
{
    TBloc& b = Bloc({coursA, coursB});
    b.Montrer(true);
    // RetirerCours returns true when the removal leaves the block empty. A course the block does
    // not hold gives false and changes nothing, and so does removing one of two.
    EXPECT_FALSE(b.RetirerCours(c1));
    EXPECT_EQ(b.NombreCours(), 2u);
    // Several courses: the inactive ones are listed; one course: the shape is disabled.
    b.ActiverCours(coursA, false);
    EXPECT_TRUE(b.CoursInactif(coursA));
    EXPECT_FALSE(b.CoursInactif(coursB));
    b.ActiverCours(coursA, true);
    EXPECT_FALSE(b.CoursInactif(coursA));
    b.ActiverCours(coursB, false);
    // Going from two courses to one recomputes the half, from both weeks to B, and drops the list
    // of inactive courses, so the inactivity of coursB must be set again below, this time on the
    // shape.
    EXPECT_FALSE(b.RetirerCours(coursA));
    EXPECT_EQ(b.Semaine, PeriodeCours::SemaineB);
    EXPECT_FALSE(b.CoursInactif(coursB)) << "a block of one course lists none";
    b.ActiverCours(coursB, false);
    EXPECT_FALSE(b.Forme()->isEnabled());
    EXPECT_TRUE(b.EstVisible());
    EXPECT_TRUE(b.RetirerCours(coursB));
    // Losing the last course hides the block by itself, without a call to Montrer(false).
    EXPECT_FALSE(b.EstVisible());
    EXPECT_EQ(b.NombreCours(), 0u);
}

TEST_F(BlocsTest, AnalysisOfBoundsAndHalves)
{
    const uint32_t ab = CoursPlace(2, 24, PeriodeCours::SemaineAB);
    const uint32_t court = CoursPlace(1, 24, PeriodeCours::SemaineAB);
    struct Cas {
        std::vector<uint32_t> cours;
        bool memesBornes, memeSemaine;
        uint8_t semaine;
    } cas[] = {
        {{coursA}, true, true, PeriodeCours::SemaineA},
        {{coursA, coursB}, true, false, 3},
        {{coursA, ab}, true, false, 2},
        {{ab, court}, false, true, 2},
    };
    // Bounds match when both place and length do: ab covers places 24 and 25, court just 24, so
    // they differ despite the common start. For the half, A with B gives 3, but A with a
    // both-weeks course gives 2, although MemeSemaine is false in both cases.
    for (const Cas& c : cas) {
        // Neither column nor grid is given: the analysis works from the courses alone.
        TBloc b(0, 0, false, GenreBloc::Journee, nullptr, nullptr);
        for (uint32_t cours : c.cours)
            b.AjouterCours(cours);
        const TBloc::TAnalyse a = b.Analyser();
        EXPECT_EQ(a.MemesBornes, c.memesBornes) << JourneesTest::Texte(b);
        EXPECT_EQ(a.MemeSemaine, c.memeSemaine) << JourneesTest::Texte(b);
        EXPECT_EQ(a.Semaine, c.semaine) << JourneesTest::Texte(b);
    }
}

TEST_F(BlocsTest, TheSelectedAndBestPlaceBlocksStayAboveOrdinaryOnes)
{
    const uint32_t ab = CoursPlace(2, 3, PeriodeCours::SemaineAB);
    TBloc& selection = Bloc({ab});
    TBloc& meilleure = Bloc({ab});
    TBloc& ordinaire = Bloc({ab});
    // The roles are set before anything is shown, because Montrer uses them to count selections
    // and to order the shapes.
    grille->Selection = &selection;
    grille->Meilleure = &meilleure;
    meilleure.Montrer(true);
    selection.Montrer(true);
    EXPECT_EQ(grille->SelectionsMontrees, 1);
    // The ordinary block was created last and is shown last, over the same cells, so plain widget
    // order would put it on top. childAt returns the topmost visible child at the point, which
    // reveals the real order.
    ordinaire.Montrer(true);
    const QPoint milieu = ordinaire.Forme()->geometry().center();
    EXPECT_EQ(grille->ZoneDessin()->childAt(milieu), selection.Forme());
    selection.Montrer(false);
    EXPECT_EQ(grille->SelectionsCachees, 1);
    EXPECT_EQ(grille->ZoneDessin()->childAt(milieu), meilleure.Forme());
    // The selected block remembers the cell it was shown on.
    EXPECT_EQ(selection.Forme()->CelluleCourante, (TCoordonneeGrille{0, 3}));
}

TEST_F(BlocsTest, OtherGridsMarkUnplacedBlocksWith65535)
{
    // Stands for the councils planning, which is not built yet.
    class Planning : public TQxCustomGrille {
    public:
        TClasseContexte ClasseContexte() const override { return &TVokContexteGrille::Creer; }
    } planning;
    // The hook recognises the planning by its address, so other grids keep their usual kind.
    Installer(CrochetsDesBlocsGrille().EstPlanningConseils,
              [&](const TQxCustomGrille* g) { return g == &planning; });
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, coursA));
    t->Place = PlaceBlocNonPlace;
    t->MeilleurePlace = 70000;
    ASSERT_TRUE(XiModifier(t));
    TBloc b(0, 0, true, GenreBloc::Journee, nullptr, &planning);
    b.AjouterCours(coursA);
    EXPECT_EQ(b.NatureGrille(), NatureGrille::PlanningConseils);
    // Neither the marker nor the best place 70000 lies in the week, so the block falls back to
    // place 0, while its shape keeps the marker as its starting place.
    EXPECT_EQ(b.Place, 0u);
    EXPECT_EQ(b.Semaine, PeriodeCours::SemaineAB);
    EXPECT_EQ(b.Forme()->PlaceDepart, PlaceBlocNonPlace);
    // A placed council keeps its place, and a councils planning always shows both halves.
    TBloc place(0, 0, true, GenreBloc::Journee, nullptr, &planning);
    place.AjouterCours(coursB);
    EXPECT_EQ(place.Place, 24u);
    // coursB is a week B course, yet the block reports both weeks because of the kind of grid.
    EXPECT_EQ(place.Semaine, PeriodeCours::SemaineAB);
}

TEST_F(BlocsTest, GridKindFollowsTheGridAndTheCurrentDisplay)
{
    uint8_t affichage = AffichageGrille::Autre;
    // The lambda captures the variable by reference, so assigning affichage in the loop changes
    // the display the grid sees, with no need to install the hook again.
    Installer(CrochetsDesBlocsGrille().AffichageCourant, [&] { return affichage; });
    TQxCustomGrille sansContexte;
    struct Cas {
        uint8_t affichage;
        bool complexe;
        int32_t attendu;
    } cas[] = {
        {AffichageGrille::Autre, false, NatureGrille::Zoom},
        {AffichageGrille::GrilleEmploiDuTemps, false, NatureGrille::Zoom},
        {AffichageGrille::GrilleAbsencesClasse, false, NatureGrille::AbsencesClasse},
        {AffichageGrille::GrilleAbsences, false, NatureGrille::AbsencesProfesseurs},
        {AffichageGrille::IndisponibilitesParticipants, false, NatureGrille::IndisponibilitesParticipants},
        {AffichageGrille::IndisponibilitesParticipants, true, NatureGrille::Complexe},
    };
    // The last two cases share a display and differ in the Complexe flag alone, which shows that
    // the flag outweighs the display.
    for (const Cas& c : cas) {
        affichage = c.affichage;
        grille->Complexe = c.complexe;
        EXPECT_EQ(grille->TypeContexte(), c.attendu) << int(c.affichage);
    }
    // A plain grid that names no context class has no kind, whatever the display last set in the
    // loop.
    EXPECT_EQ(TBloc(0, 0, false, 0, nullptr, &sansContexte).NatureGrille(), NatureGrille::Aucune);
}

TEST_F(BlocsTest, TheCourseFilterGreysWhatWasNotChosen)
{
    TBloc& b = Bloc({c1});
    EXPECT_FALSE(b.MatiereFiltree(5)) << "no filter greys nothing";
    auto* contexte = dynamic_cast<TVokContexteGrille*>(grille->Contexte());
    ASSERT_NE(contexte, nullptr);
    contexte->FixerFiltre(std::make_unique<TFiltrageCours>());
    EXPECT_TRUE(b.MatiereFiltree(5)) << "an empty filter greys everything";
    // The subjects are added out of order on purpose of the lookup: 5 and 9 must be found, and 6,
    // which lies between kept values, must not.
    for (uint32_t m : {9u, 5u, 7u})
        contexte->Filtre()->Ajouter(m);
    EXPECT_FALSE(b.MatiereFiltree(5));
    EXPECT_FALSE(b.MatiereFiltree(9));
    EXPECT_TRUE(b.MatiereFiltree(6));
    // Emptying the filter leaves it in place, so everything is greyed again, unlike a context that
    // has no filter.
    contexte->Filtre()->Vider();
    EXPECT_TRUE(b.MatiereFiltree(5));
}

TEST(GenresEtTypesDeGrille, MapBothWays)
{
    const uint8_t types[] = {0, 1, 2, 3, 4, 5, 6, 0x83, 0x81};
    const uint8_t genres[] = {0, 0, 1, 2, 3, 4, 0, 2, 0};
    // The high bit is ignored: 0x83 converts like 3, to kind 2. Types 0 and 6 fall back to kind 0,
    // and kinds 5 and 6 to type 0. Kinds 0 to 4 survive a round trip, but type 0 does not: it
    // becomes kind 0, then type 1.
    for (size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(TypeGrilleVersGenre(types[i]), genres[i]) << int(types[i]);
    const uint8_t depuisGenres[] = {1, 2, 3, 4, 5, 0, 0};
    for (uint8_t g = 0; g < 7; ++g)
        EXPECT_EQ(GenreVersTypeGrille(g), depuisGenres[g]) << int(g);
}

TEST(TableTri, ItsThreeIndexesAndKeys)
{
    TArticleTri* t = nullptr;
    CreerTableTri(t);
    ASSERT_NE(t, nullptr);
    // The record is zeroed before each insertion, since t is the table's single current record and
    // would otherwise carry over fields from the one before.
    auto ajouter = [&](const char* cle, uint32_t objet) {
        std::memset(t, 0, sizeof(TArticleTri));
        CleTexte(cle, t->Cle1);
        t->Objet = objet;
        return XiAjouter(t);
    };
    ASSERT_TRUE(ajouter("martin", 1));
    ASSERT_TRUE(ajouter("Durand", 2));
    ASSERT_TRUE(ajouter("MARTIN", 3));
    ASSERT_TRUE(ajouter("élise", 4));
    // The unique object index refuses a second item with the same object, with the engine's duplicate code.
    EXPECT_FALSE(ajouter("autre", 3));
    EXPECT_EQ(XiResultat, -2);
    auto ordre = [&](int32_t index) {
        std::vector<uint32_t> r;
        // Each step loads the record it reaches into t, so the walk overwrites whatever t held. A
        // result of four items also proves that the refused "autre" was not stored.
        for (bool ok = XiPremier(t, index); ok; ok = XiSuivant(t, index))
            r.push_back(static_cast<uint32_t>(t->Objet));
        return r;
    };
    // Case ignored in the French order; "martin" and "MARTIN" are equal keys, kept in insertion order.
    EXPECT_EQ(ordre(IndexTri::Cles), (std::vector<uint32_t>{2, 4, 1, 3}));
    EXPECT_EQ(ordre(IndexTri::Objet), (std::vector<uint32_t>{1, 2, 3, 4}));
    // Descending by character codes once lowered: "é" (0xE9) after every letter of ASCII.
    const std::vector<uint32_t> decroissant = ordre(IndexTri::ClesDecroissantes);
    // The size is asserted first because the elements are then indexed. The two equal "martin"
    // keys stand in the middle, and their relative order is left unchecked.
    ASSERT_EQ(decroissant.size(), 4u);
    EXPECT_EQ(decroissant[0], 4u);
    EXPECT_EQ(decroissant[3], 2u);
    DetruireTableTri(t);
    EXPECT_EQ(t, nullptr);
    // A second call on the null pointer is accepted.
    DetruireTableTri(t);

    // Keys: dates sort as text, year first; texts keep 40 characters.
    uint8_t debut2007[41], fin2007[41], fin2006[41];
    CleDate(debut2007, EncodeDate(2007, 1, 5));
    CleDate(fin2007, EncodeDate(2007, 12, 31));
    CleDate(fin2006, EncodeDate(2006, 12, 31));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(debut2007 + 1), debut2007[0]), "20070105");
    // A key is a length byte followed by up to 40 characters. Here the lengths are equal, so the
    // digits decide: 0105 against 1231 within 2007, then 2007 against 2006, well before the end of
    // the array.
    EXPECT_LT(std::memcmp(debut2007, fin2007, 41), 0);
    EXPECT_GT(std::memcmp(debut2007, fin2006, 41), 0);
    uint8_t longue[41];
    CleTexte(std::string(50, 'x') + "é", longue);
    EXPECT_EQ(longue[0], 40);
    // The word takes 7 bytes in UTF-8 but 5 in the key, so the length byte counts converted
    // characters.
    CleTexte("Élève", longue);
    EXPECT_EQ(longue[0], 5) << "one byte a character in the key's code page";
}

TEST(CouleursFantome, FourCases)
{
    struct Cas {
        TSituationFantome situation;
        TColor image;
    } cas[] = {
        {{false, true, true, false, 0x123456}, 0x8000},
        {{true, true, false, false, 0x123456}, 0x123456},
        {{true, false, true, false, 0x123456}, 0x8000},
        {{true, false, false, false, 0x123456}, 0xFF},
        {{true, false, false, true, 0x123456}, 0x123456},
    };
    for (const Cas& c : cas) {
        // Both results start at 0, a value no case expects, so an output left unset fails.
        // 0x123456 is the situation's own colour: seeing it in image means it was passed through.
        TColor image = 0, fond = 0;
        CouleursFantome(c.situation, image, fond);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(fond, 0xFFFFFF);
    }
    LibererCurseur();
}

TEST(EtatDesGrilles, SetAtStartUpAndReleasedAtExit)
{
    ASSERT_NE(EtatGrilles(), nullptr);
    // This reference points into the state that TerminerBlocsDeGrille releases, so it is read only
    // before that call.
    const TEtatGrilles& e = *EtatGrilles();
    EXPECT_TRUE(e.ClassesLieesGrille && e.PartiesLieesGrille && e.ClassesLieesAbsences && e.PartiesLieesAbsences);
    EXPECT_EQ(e.CouleurMarque, clBlack);
    EXPECT_EQ(e.CouleurNeutre, 0x808080);
    ASSERT_NE(ListeBlocsEnAttente(), nullptr);
    ASSERT_NE(ListeBlocsEditionCours(), nullptr);
    // A block still busy in the pending list at exit is freed all the same (the leak check would say).
    auto* occupe = new TBloc(0, 0, false, 0, nullptr, nullptr);
    occupe->Occupe = true;
    ListeBlocsEnAttente()->Ajouter(occupe);
    // The lists take over these blocks: the test keeps no owner for them and does not delete them.
    ListeBlocsEditionCours()->Ajouter(new TBloc(0, 0, false, 0, nullptr, nullptr));
    TerminerBlocsDeGrille();
    EXPECT_EQ(EtatGrilles(), nullptr);
    EXPECT_EQ(ListeBlocsEnAttente(), nullptr);
    EXPECT_EQ(ListeBlocsEditionCours(), nullptr);
    // Registering again restores the global state for the tests that follow in the same program,
    // with a pending list that starts empty.
    InscrireBlocsDeGrille();
    EXPECT_NE(EtatGrilles(), nullptr);
    EXPECT_EQ(ListeBlocsEnAttente()->Nombre(), 0);
}

TEST(CouleursCadres, DarkerWithTheAccessibilityOption)
{
    // The mode is global, so it is saved here and restored at the end. The checks use EXPECT,
    // which carries on after a failure and so always reaches the restoring line.
    const uint8_t avant = ModeDaltonien();
    FixerModeDaltonien(0);
    EXPECT_EQ(CouleurCadreBlocSelectionne(), 0x00BF00);
    EXPECT_EQ(CouleurCadreSansDiagnostic(), 0x0000FF);
    FixerModeDaltonien(1);
    EXPECT_EQ(CouleurCadreBlocSelectionne(), 0x00CC00);
    EXPECT_EQ(CouleurCadreSansDiagnostic(), 0x000099);
    FixerModeDaltonien(avant);
}

TEST_F(BlocsTest, AClickOnAShapeReachesTheGridWhileTheBlockIsBusy)
{
    TVokJourneeRessource& lundi = Colonne(TypeGrille::Professeur, prof1, 0);
    ASSERT_EQ(lundi.NombreBlocs(), 1);
    // Blocks and list elements are numbered from 1.
    TBloc* bloc = lundi.Bloc(1);
    QWidget* forme = bloc->Forme();
    ASSERT_TRUE(forme->isVisible());
    bool occupe = false;
    // The grid's handler rebuilds the column: the clicked block is parked, not freed under the handler.
    grille->OnClick = [&](QObject*) {
        occupe = bloc->Occupe;
        lundi.Recalculer();
    };
    // The click needs both events. The last argument is the buttons still held, hence the left one
    // at the press and none at the release.
    EnvoyerSouris(forme, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(forme, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(occupe);
    ASSERT_EQ(ListeBlocsEnAttente()->Nombre(), 1);
    EXPECT_EQ(ListeBlocsEnAttente()->Elements(1), bloc);
    // The old pointer can still be read because the block is parked in the pending list. It is no
    // longer busy once the handler has returned, so the emptying below can remove it, and bloc is
    // not used after that.
    EXPECT_FALSE(bloc->Occupe);
    EXPECT_EQ(lundi.NombreBlocs(), 1);
    EXPECT_NE(lundi.Bloc(1), bloc);
    ViderBlocsSansForcer(*ListeBlocsEnAttente());
    EXPECT_EQ(ListeBlocsEnAttente()->Nombre(), 0);
}
