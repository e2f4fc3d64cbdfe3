/*
 * Checks the table of selection rows behind the resource lists: its sort order, the mapping
 * between list rows and table rows, calendar headers, folding, typed search and the builders that
 * fill it from the base. The first fixture fills the table by hand, the second runs the builders
 * over records created in a test base. Table, grouping state and options are shared by all the
 * calls, so the fixtures reset them around each test and a test empties the table before building
 * again. Grouped lists need CalculerGroupes after the rows are in place and before a list row is
 * looked up.
 */
#include "lists/LignesSelection.h"

#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_selection_test {

using namespace vok::test;

// Defaults let a test write just the sort key: {100} is a shown row of calendar 1, {0, 0} a row
// without calendar, {50, 1, 0} a hidden row of calendar 1.
struct Ligne {
    int32_t Tri1;
    uint32_t Calendrier = 1;
    uint8_t Affichee = 1;
};

// A table of hand-made rows; the grouping state is the table's and is put back after each test.
class LignesSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { CreerTableLignesSelection(); }
    void TearDown() override
    {
        DetruireTableLignesSelection();
        // The grouping state outlives the table. Left set, it would make the next test count
        // header rows in a list that has none.
        GroupementLignesSelection() = {};
    }
    // Starts from a new table, so a test can fill it several times. Articles are numbered from 1
    // in the order written, not in sort order: {{300}, {100}} gives article 1 to 300 and article 2
    // to 100.
    static void Remplir(const std::vector<Ligne>& lignes)
    {
        CreerTableLignesSelection();
        uint32_t article = 1;
        for (const Ligne& l : lignes) {
            LigneSelection& r = NouvelleLigneSelection();
            r.Affichee = l.Affichee;
            r.Calendrier = l.Calendrier;
            r.Tri1 = l.Tri1;
            r.Genre = 0;
            r.Article = article++;
            ASSERT_TRUE(AjouterLigneSelection());
        }
    }
    // The Tri1 of the row at each of the list rows given (header rows have none); the row maps back.
    static std::vector<int32_t> Lignes(const std::vector<int32_t>& lignes)
    {
        std::vector<int32_t> tris;
        for (int32_t n : lignes) {
            // Checks both directions at once: list row to table row by positioning, then back by
            // asking for the current list row. The two must agree also when headers shift the
            // numbers.
            EXPECT_TRUE(PositionnerSurLigneListe(n)) << "ligne " << n;
            tris.push_back(TableLignesSelection()->Tri1);
            EXPECT_EQ(LigneListeCourante(), n) << "ligne " << n;
        }
        return tris;
    }
};

TEST_F(LignesSelectionTest, ShownRowsComeFirstInSortOrder)
{
    EXPECT_EQ(NombreLignesSelection(), 0u);
    Remplir({{300}, {100}, {50, 1, 0}, {200}});
    // The count covers shown rows. The hidden one has the smallest key, 50, but sorts after the
    // three shown and can still be reached as row 4, while row 5 does not exist.
    EXPECT_EQ(NombreLignesSelection(), 3u);
    EXPECT_EQ(Lignes({1, 2, 3}), (std::vector<int32_t>{100, 200, 300}));
    ASSERT_TRUE(PositionnerSurLigneListe(4));
    EXPECT_EQ(TableLignesSelection()->Affichee, 0);
    EXPECT_FALSE(PositionnerSurLigneListe(5));

    Remplir({{300}, {100}});
    EXPECT_EQ(NombreLignesSelection(), 2u) << "sans ligne cachée, toutes";

    // The same keys twice: the second row is refused.
    NouvelleLigneSelection().Affichee = 1;
    // Article 2 with key 100 is the second row written by Remplir just above, so this row repeats
    // its keys and the table must refuse it.
    TableLignesSelection()->Article = 2;
    TableLignesSelection()->Tri1 = 100;
    EXPECT_FALSE(AjouterLigneSelection());
}

// Grouped by calendar: the row for none, a header, the first calendar's rows, a header, the second's.
TEST_F(LignesSelectionTest, GroupedListPlacesHeadersBetweenCalendars)
{
    Remplir({{0, 0}, {110, 1}, {120, 1}, {130, 1}, {210, 2}, {220, 2}, {999, 2, 0}, {5, 1, 0}});
    GroupementSelection& g = GroupementLignesSelection();
    // The first flag groups the list by calendar and the second says that it starts with the row
    // for none. Mode and Separateurs start at 0 and are worked out by CalculerGroupes.
    g = {true, true, 0, 0};
    CalculerGroupes();
    EXPECT_EQ(g.Mode, 2);
    EXPECT_EQ(g.Separateurs, 2);
    EXPECT_EQ(NombreLignesAfficheesDuCalendrier(1), 3u);
    EXPECT_EQ(NombreLignesAfficheesDuCalendrier(2), 2u);
    // Six shown rows: one for none, three of calendar 1 and two of calendar 2. The two headers
    // exist in the list alone and are not counted, so list rows run up to 8; the two hidden rows
    // count nowhere.
    EXPECT_EQ(NombreLignesSelection(), 6u);
    // Rows 2 and 6 are the headers.
    EXPECT_EQ(Lignes({1, 3, 4, 5, 7, 8}), (std::vector<int32_t>{0, 110, 120, 130, 210, 220}));

    // Without the row for none, the headers move up one.
    Remplir({{110, 1}, {210, 2}});
    // Set again after Remplir, which replaces the rows but leaves the grouping state as it was.
    g = {true, false, 0, 0};
    CalculerGroupes();
    // The list is now header, 110, header, 210, which puts the data on rows 2 and 4. Asking for a
    // header row must fail, as no table row stands behind it.
    EXPECT_EQ(Lignes({2, 4}), (std::vector<int32_t>{110, 210}));
    EXPECT_FALSE(PositionnerSurLigneListe(1)) << "l'en-tête du premier calendrier";
}

TEST_F(LignesSelectionTest, GroupModesFromTheFirstAndLastShownRows)
{
    struct Cas {
        std::vector<Ligne> Lignes;
        uint8_t Mode;
        int32_t Separateurs;
    };
    // Mode is 0 when no shown row has a calendar, 1 when the shown rows have a single one, 2 when
    // they have two. Hidden rows do not count: in the first case the row of calendar 1 is hidden.
    // In mode 1 Separateurs depends on the calendar's rank, 2 for calendar 1 and 1 for calendar 2.
    for (const Cas& c : std::vector<Cas>{{{{0, 0}, {5, 1, 0}}, 0, 0},
                                         {{{0, 0}, {10, 1}, {20, 1}}, 1, 2},
                                         {{{0, 0}, {10, 2}, {20, 2}}, 1, 1},
                                         {{{10, 1}, {20, 2}}, 2, 2}}) {
        Remplir(c.Lignes);
        // Starting from 9 and 9 proves that CalculerGroupes writes both values, including the
        // zeros of the first case.
        GroupementLignesSelection() = {true, true, 9, 9};
        CalculerGroupes();
        EXPECT_EQ(GroupementLignesSelection().Mode, c.Mode) << c.Lignes.size();
        EXPECT_EQ(GroupementLignesSelection().Separateurs, c.Separateurs) << c.Lignes.size();
    }
    // One calendar of rank 2: its header is the list's second row.
    Remplir({{0, 0}, {10, 2}, {20, 2}});
    GroupementLignesSelection() = {true, true, 0, 0};
    CalculerGroupes();
    // Rows 1, 3 and 4 hold data, which leaves row 2 for the header even though calendar 1 has no
    // row at all.
    EXPECT_EQ(Lignes({1, 3, 4}), (std::vector<int32_t>{0, 10, 20}));
}

TEST_F(LignesSelectionTest, WalkStopsOnAnswerAndKeepsTheCurrentRow)
{
    Remplir({{30}, {10}, {20}});
    ASSERT_TRUE(PositionnerSurLigneListe(2));
    std::vector<int32_t> vus;
    // The callback's answer drives the walk: 0 goes on, another value stops it and is returned.
    // Keys come as 10, 20, 30 and the second call answers 7, so 30 is not visited.
    EXPECT_EQ(ParcourirLignesSelection([&] {
                  vus.push_back(TableLignesSelection()->Tri1);
                  TableLignesSelection()->Tri1 = -1; // a change of the work record does not leak
                  return vus.size() == 2 ? 7 : 0;
              }),
              7);
    EXPECT_EQ(vus, (std::vector<int32_t>{10, 20}));
    // The -1 written in the work record is gone after the walk. A callback that wants to keep a
    // change has to save the row itself.
    EXPECT_EQ(TableLignesSelection()->Tri1, 20);
}

// A class row folds its partitions and, folded, their parts; a partition row its parts.
TEST_F(LignesSelectionTest, FoldingClassesAndPartitions)
{
    CreerTableLignesSelection();
    // Tri2 ranks the partition and Tri3 the part within it. A zero in either puts the parent
    // before its children, so class, partition and parts follow one another in key order.
    auto ajouter = [](uint8_t classe, uint8_t partition, uint8_t genre, uint32_t article, int32_t tri2, int32_t tri3,
                      uint8_t affichee) {
        LigneSelection& l = NouvelleLigneSelection();
        l.EstClasse = classe;
        l.EstPartition = partition;
        l.Genre = genre;
        l.Article = article;
        l.Tri1 = 100;
        l.Tri2 = tri2;
        l.Tri3 = tri3;
        l.Affichee = affichee;
        l.Calendrier = 1;
        ASSERT_TRUE(AjouterLigneSelection());
    };
    // One class, article 1, with partition 10 holding parts 11 and 12, and partition 20 holding
    // part 21. Only the class is shown at first, which is the fully folded state.
    ajouter(1, 0, 2, 1, 0, 0, 1);
    ajouter(0, 1, 0, 10, 1, 0, 0);
    ajouter(0, 0, 3, 11, 1, 1, 0);
    ajouter(0, 0, 3, 12, 1, 2, 0);
    ajouter(0, 1, 0, 20, 2, 0, 0);
    ajouter(0, 0, 3, 21, 2, 1, 0);
    // Lists the shown articles by going through the list rows. It moves the current row and leaves
    // it on the last one shown, so a test has to search for its row again before folding or
    // unfolding.
    auto montrees = [] {
        std::vector<uint32_t> a;
        for (uint32_t n = 1; n <= NombreLignesSelection(); ++n) {
            PositionnerSurLigneListe(static_cast<int32_t>(n));
            a.push_back(TableLignesSelection()->Article);
        }
        return a;
    };
    ASSERT_TRUE(ChercherLigneSelection(2, 1));
    DeplierLigneCourante();
    EXPECT_EQ(montrees(), (std::vector<uint32_t>{1, 10, 20}));
    // The third argument asks for a partition row. Partitions have no kind of their own here and
    // carry 0, the value that teachers use too.
    ASSERT_TRUE(ChercherLigneSelection(0, 10, true));
    DeplierLigneCourante();
    EXPECT_EQ(montrees(), (std::vector<uint32_t>{1, 10, 11, 12, 20}));
    ASSERT_TRUE(ChercherLigneSelection(2, 1));
    // Folding the class hides the parts of partition 10 as well as the partitions themselves.
    // Hiding one level would leave parts 11 and 12 on screen without their parent.
    DeplierLigneCourante();
    EXPECT_EQ(montrees(), (std::vector<uint32_t>{1}));
    // No search is needed here: the class was the single row shown, so montrees left it current.
    // Unfolding brings back the partitions alone, partition 10 having been folded along with the
    // class.
    DeplierLigneCourante();
    EXPECT_EQ(montrees(), (std::vector<uint32_t>{1, 10, 20}));
}

TEST(LignesSelection, ResourcesOfSeveralOccurrencesWhereTheyCannotServe)
{
    struct Cas {
        uint8_t Genre;
        uint32_t Occurrences;
        ContexteSelection Contexte;
        bool Utilisable;
    };
    ContexteSelection conseils, planning, repartition, alignement, ailleurs;
    conseils.GroupeDeTravail = 7;
    planning.PlanningCourant = true;
    repartition.OngletRepartition = true;
    alignement.AlignementProfesseurs = true;
    // A teacher (0) or room (4) of several occurrences is refused in the councils, while a class
    // (2) of five is accepted. For teachers the planning, distribution and alignment contexts
    // refuse it as well. Rooms differ: three occurrences are accepted in the planning, and the
    // distribution tab refuses even a single room. A context with nothing set accepts them.
    for (const Cas& c : std::vector<Cas>{{2, 5, conseils, true},      {0, 1, conseils, true},
                                         {0, 2, ailleurs, true},      {0, 2, conseils, false},
                                         {0, 2, planning, false},     {0, 2, repartition, false},
                                         {0, 2, alignement, false},   {4, 3, planning, true},
                                         {4, 1, conseils, true},      {4, 2, conseils, false},
                                         {4, 1, repartition, false},  {4, 2, ailleurs, true}})
        EXPECT_EQ(RessourceUtilisable(c.Genre, c.Occurrences, c.Contexte), c.Utilisable)
            << int(c.Genre) << " " << c.Occurrences << " " << c.Contexte.GroupeDeTravail << c.Contexte.PlanningCourant
            << c.Contexte.OngletRepartition << c.Contexte.AlignementProfesseurs;
}

// The builders over a base of the program's tables.
class ConstructionLignesTest : public FixtureOperationsCours {
protected:
    // The base has to be ready before the options and the table are set up, and TearDown goes in
    // the reverse order. The options are reset on both sides because many tests change them.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        InitialiserOptionsSelection();
        CreerTableLignesSelection();
    }
    void TearDown() override
    {
        DetruireTableLignesSelection();
        InitialiserOptionsSelection();
        FixtureOperationsCours::TearDown();
    }
    static void Extraire(uint32_t professeur, bool extrait)
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, professeur));
        p->EstExtrait = extrait ? 1 : 0;
        ASSERT_TRUE(XiModifier(p));
    }
    // Walks the whole table, hidden rows included. Since shown rows sort first, a test that wants
    // those alone cuts the result down to NombreLignesSelection().
    static std::vector<uint32_t> Articles()
    {
        std::vector<uint32_t> a;
        ParcourirLignesSelection([&] {
            a.push_back(TableLignesSelection()->Article);
            return 0;
        });
        return a;
    }
};

TEST_F(ConstructionLignesTest, TeachersByNameExtractedOnlyAndTheNamelessOneOnDemand)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t bernard = Professeur("BERNARD");
    const uint32_t durand = Professeur("DURAND");
    for (uint32_t p : {martin, bernard})
        Extraire(p, true);
    ContexteSelection c;
    c.Type = 2;
    // The option is left at its starting value here, which keeps extracted teachers only: DURAND
    // is missing and the two others come by name, not in order of creation.
    ConstruireLignesRessources(c);
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{bernard, martin}));

    // The builder adds to the table as it stands, so the rows of the first build must be cleared
    // before the second.
    CreerTableLignesSelection();
    c.AvecLigneAucun = true;
    TableOptionsSelection()[2].UniquementExtraits = 0;
    ConstruireLignesRessources(c);
    // The base's "non désigné" teacher, of many occurrences, comes right after the first row.
    const std::vector<uint32_t> tous = Articles();
    // Five rows: the one for none, the base's own undesignated teacher, then the three created
    // here.
    ASSERT_EQ(tous.size(), 5u);
    EXPECT_EQ(tous[0], RessourceSansNom(0));
    EXPECT_GT(NombreDOccurencesRessource(0, tous[1]), 1u);
    EXPECT_EQ((std::vector<uint32_t>{tous[2], tous[3], tous[4]}), (std::vector<uint32_t>{bernard, durand, martin}));

    // Typed search: the first teacher at or after the text that has a row; past the end, the last row.
    EXPECT_EQ(RechercherRessource(0, "D"), 4);
    // Case does not matter: "mar" finds MARTIN on row 5, after the two special rows, BERNARD and
    // DURAND.
    EXPECT_EQ(RechercherRessource(0, "mar"), 5);
    EXPECT_EQ(RechercherRessource(0, "ZZZ"), 5);
    CreerTableLignesSelection();
    TableOptionsSelection()[2].UniquementExtraits = 1;
    c.AvecLigneAucun = false;
    ConstruireLignesRessources(c);
    // DURAND is the first teacher at or after "C" but is not extracted and has no row in this
    // list, so the search goes on to MARTIN, now on row 2 behind BERNARD.
    EXPECT_EQ(RechercherRessource(0, "C"), 2) << "DURAND n'a pas de ligne : MARTIN";
}

TEST_F(ConstructionLignesTest, RoomsOfSeveralOccurrencesLeftOutInTheCouncils)
{
    const uint32_t salle = Salle("S1");
    const uint32_t groupe = Salle("GYM", 3);
    ContexteSelection c;
    c.Type = 6;
    TableOptionsSelection()[6].UniquementExtraits = 0;
    c.GroupeDeTravail = 7;
    ConstruireLignesRessources(c);
    // GYM stands for three rooms, and a council cannot use a resource of several occurrences.
    // Without that working group both rooms are listed, GYM first by name.
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{salle}));
    CreerTableLignesSelection();
    c.GroupeDeTravail = 0;
    ConstruireLignesRessources(c);
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{groupe, salle}));
}

// A grouped list keeps no header, no row whose calendar does not suit and, of several rows, one calendar.
TEST_F(LignesSelectionTest, GroupedChoiceKeepsOneCalendar)
{
    // List rows: 1 none, 2 header, 3 and 4 calendar 1 (4 incompatible), 5 header, 6 calendar 2.
    Remplir({{0, 0}, {110, 1}, {120, 1}, {210, 2}});
    // These are article numbers, not list rows. Article 3 is left out and sits on list row 4
    // because of the header on row 2; it becomes the incompatible choice of the cases below.
    for (uint32_t a : {1u, 2u, 4u}) {
        ASSERT_TRUE(ChercherLigneSelection(0, a));
        TableLignesSelection()->Compatible = 1;
        // The flag has to be saved: the search for the next article reloads the work record and
        // would lose it.
        ASSERT_TRUE(XiModifier(TableLignesSelection()));
    }
    GroupementLignesSelection() = {true, true, 0, 0};
    CalculerGroupes();
    EXPECT_TRUE(EstLigneEnTete(2));
    EXPECT_TRUE(EstLigneEnTete(5));
    EXPECT_FALSE(EstLigneEnTete(3));
    struct Cas {
        std::vector<uint32_t> Selection;
        int32_t Contexte;
        std::vector<uint32_t> Gardees;
    };
    // In context 0 a header (2) and an incompatible row (4) are dropped, and the first row chosen
    // fixes the calendar: {3, 6} keeps 3, {6, 3} keeps 6. The row for none has no calendar and
    // fixes nothing, so {1, 6} stays whole. Context 3 lifts both the compatibility and the
    // single-calendar rule.
    for (const Cas& c : std::vector<Cas>{{{1, 2, 3}, 0, {1, 3}},
                                         {{3, 4}, 0, {3}},
                                         {{3, 4}, 3, {3, 4}},
                                         {{3, 6}, 0, {3}},
                                         {{6, 3}, 0, {6}},
                                         {{3, 6}, 3, {3, 6}},
                                         {{1, 6}, 0, {1, 6}}})
        EXPECT_EQ(DeselectionnerLignesIncompatibles(c.Selection, c.Contexte), c.Gardees)
            << c.Selection.size() << " " << c.Contexte;
}

// A teacher's forecast service counts a service linked to one already summed once, and no uncounted service.
TEST_F(LignesSelectionTest, TeacherServiceCountsLinkedServicesOnce)
{
    // Stand for the forecast services, not built yet.
    CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    GardeValeur<decltype(k.ParcourirServicesProfesseur)> services(
        k.ParcourirServicesProfesseur, [](uint32_t professeur, const std::function<void(uint32_t, bool, uint32_t)>& r) {
            if (professeur != 7)
                return;
            // The arguments are the service, whether it counts, and its duration. Service 1 gives
            // 60 and service 4 gives 45. Service 2 is covered by its link to 1, service 3 does not
            // count and the second visit to 1 is ignored, so the total is 105.
            r(1, true, 60);
            r(2, true, 90); // linked to 1
            r(3, false, 30);
            r(4, true, 45);
            r(1, true, 60); // walked twice
        });
    GardeValeur<decltype(k.ParcourirServicesLies)> lies(k.ParcourirServicesLies,
                                                         [](uint32_t service, const std::function<void(uint32_t)>& r) {
                                                             // The link is reported from service 1 towards
                                                             // service 2 alone, so the calculation must mark the
                                                             // linked services when it meets the first of them.
                                                             if (service == 1)
                                                                 r(2);
                                                         });
    GardeValeur<decltype(k.ServiceDuProfesseur)> du(k.ServiceDuProfesseur, [](uint32_t p) { return p * 100; });
    CreerTableLignesSelection();
    for (uint32_t p : {7u, 8u}) {
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = 1;
        l.Article = p;
        l.Tri1 = static_cast<int32_t>(p);
        ASSERT_TRUE(AjouterLigneSelection());
    }
    std::vector<std::pair<uint32_t, uint32_t>> valeurs;
    ParcourirLignesSelection([&] {
        // Works on the row the walk is on. Teacher 8 has no service and must get 0, not the 105
        // left by teacher 7.
        CalculerServiceProfesseur();
        valeurs.emplace_back(TableLignesSelection()->Valeur, TableLignesSelection()->Valeur2);
        return 0;
    });
    EXPECT_EQ(valeurs, (std::vector<std::pair<uint32_t, uint32_t>>{{105, 700}, {0, 800}}));
    ASSERT_TRUE(ChercherLigneSelection(0, 7));
    // Searching for the row again reads it from the table, which shows that the calculation saved
    // its result: a change left in the work record would have been lost at the end of the walk.
    EXPECT_EQ(TableLignesSelection()->Valeur, 105u) << "écrit dans la table";
}

// Kind 7: the classes that may join the edited group, with their partitions folded under them.
TEST_F(ConstructionLignesTest, ComponentsOfAGroup)
{
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    const uint32_t a = Classe("6A");
    const uint32_t b = Classe("6B");
    const uint32_t c = Classe("6C");
    // 6A joins the group before the build, so it must not be offered again.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, a, 2));
    ASSERT_TRUE(CreerPartition("Langues", b, 0));
    const uint32_t langues = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("ANG", b, langues, false));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(CreerPartieDeClasse("ALL", b, langues, false));
    const uint32_t allemand = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // Latin is created in a partition other than "Langues". 6B therefore has two partitions, which
    // the row counts below rely on.
    const uint32_t latin = Partie("LAT", b);
    TableOptionsSelection()[7].UniquementExtraits = 0;
    ContexteSelection ctx;
    ctx.Type = 7;
    ctx.GroupeEdite = groupe;
    ConstruireLignesSelection(ctx);
    // 6A is already in the group; 6B shows only its class row, its partitions folded.
    std::vector<uint32_t> montrees = Articles();
    // Partitions and parts are already in the table as hidden rows. Cutting at the shown count
    // keeps the class rows alone.
    montrees.resize(NombreLignesSelection());
    EXPECT_EQ(montrees, (std::vector<uint32_t>{b, c}));
    ASSERT_TRUE(ChercherLigneSelection(2, b));
    EXPECT_EQ(TableLignesSelection()->AvecSousLignes, 1);
    EXPECT_EQ(TableLignesSelection()->SelectionnableInitial, 1);
    DeplierLigneCourante();
    EXPECT_EQ(NombreLignesSelection(), 4u) << "6B, ses deux partitions, 6C";
    ASSERT_TRUE(ChercherLigneSelection(0, langues, true));
    DeplierLigneCourante();
    // Four rows were shown, and unfolding "Langues" adds ANG and ALL. The other partition stays
    // folded, which gives six.
    EXPECT_EQ(NombreLignesSelection(), 6u);

    // One part in the group: the class becomes unchoosable; a partition whose parts may all join (Latin) is
    // complete and left out, the other one lists its free parts, with what each would break.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, anglais, 3));
    GardeValeur<std::function<bool(uint8_t, uint32_t, uint64_t&)>> eligible(
        CrochetsDesLignesSelection().EstRessourceEligible, [allemand](uint8_t, uint32_t r, uint64_t& d) {
            // German alone is refused, with 4 as its diagnostic. The builder is expected to keep
            // such a part in the list and copy the value into its row rather than leave it out.
            d = r == allemand ? 4 : 0;
            return r != allemand;
        });
    CreerTableLignesSelection();
    ConstruireLignesSelection(ctx);
    ASSERT_TRUE(ChercherLigneSelection(2, b));
    // With English in the group, adding the whole class would bring in that part a second time.
    // The class row stays, since it carries the partitions, but it can no longer be chosen.
    EXPECT_EQ(TableLignesSelection()->SelectionnableInitial, 0);
    EXPECT_TRUE(ChercherLigneSelection(0, langues, true));
    ASSERT_TRUE(ChercherLigneSelection(3, allemand));
    EXPECT_EQ(TableLignesSelection()->Diagnostics, 4u);
    EXPECT_FALSE(ChercherLigneSelection(3, latin));
    // English is already a component, so it is missing for the same reason as 6A in the first
    // build.
    EXPECT_FALSE(ChercherLigneSelection(3, anglais));
}

// Unfolded, a class lists its partitions and their parts by name, whatever order they were made in.
TEST_F(ConstructionLignesTest, PartitionsAndPartsUnfoldInNameOrder)
{
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    const uint32_t b = Classe("6B");
    const auto partition = [b](const char* nom) {
        EXPECT_TRUE(CreerPartition(nom, b, 0));
        return XiNumeroCourant(cadre::Handle(TablePartition));
    };
    const auto partie = [b](const char* nom, uint32_t dans) {
        EXPECT_TRUE(CreerPartieDeClasse(nom, b, dans, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    };
    // "Options" is created before "Langues", and ANG before ALL, so an order by record number
    // would give a different list from the one expected.
    const uint32_t options = partition("Options");
    const uint32_t latin = partie("LAT", options);
    const uint32_t langues = partition("Langues");
    const uint32_t anglais = partie("ANG", langues), allemand = partie("ALL", langues);
    TableOptionsSelection()[7].UniquementExtraits = 0;
    ContexteSelection ctx;
    ctx.Type = 7;
    ctx.GroupeEdite = groupe;
    ConstruireLignesSelection(ctx);
    ASSERT_TRUE(ChercherLigneSelection(2, b));
    DeplierLigneCourante();
    for (uint32_t p : {options, langues}) {
        ASSERT_TRUE(ChercherLigneSelection(0, p, true));
        DeplierLigneCourante();
    }
    // Sorted by name at both levels: Langues with ALL then ANG, followed by Options with LAT, all
    // of them under their class.
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{b, langues, allemand, anglais, options, latin}));
}

// In the class councils only the teachers who have courses; elsewhere every one.
TEST_F(ConstructionLignesTest, CouncilTeachersHaveCourses)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t durand = Professeur("DURAND");
    // MARTIN gets a course and DURAND none. With the extracted-only options switched off below,
    // this is the one difference between the two teachers.
    Relation(Cours(S::Toutes()), 0, martin);
    TableOptionsSelection()[8].UniquementExtraits = 0;
    TableOptionsSelection()[2].UniquementExtraits = 0;
    ContexteSelection c;
    c.Type = 2;
    c.GroupeDeTravail = 7;
    ConstruireLignesSelection(c);
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{martin}));
    CreerTableLignesSelection();
    c.GroupeDeTravail = 0;
    ConstruireLignesSelection(c);
    const std::vector<uint32_t> tous = Articles();
    // Presence is enough here: the list outside the councils may also hold the base's own
    // undesignated teacher, so the whole list is not compared.
    EXPECT_NE(std::find(tous.begin(), tous.end(), durand), tous.end());
}

// The meetings: the teachers one of the selected students may not meet; a class of the session lists nothing.
TEST_F(ConstructionLignesTest, MeetingsListTheTeachersTheStudentsCannotMeet)
{
    Professeur("MARTIN"); // may meet every student
    const uint32_t durand = Professeur("DURAND");
    // Stand for the meetings, not built yet.
    CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    // Every meeting is possible except DURAND with student 11. MARTIN can meet both students and
    // therefore must not appear.
    GardeValeur<decltype(k.RencontrePossible)> possible(
        k.RencontrePossible, [durand](uint32_t p, uint32_t e) { return !(p == durand && e == 11); });
    GardeValeur<decltype(k.ClasseDansSessionRencontre)> session(k.ClasseDansSessionRencontre, [] { return true; });
    ContexteSelection c;
    c.Type = 2;
    c.GroupeDeTravail = 8;
    c.OngletElevesRencontres = true;
    c.ElevesSelectionnes = {10, 11};
    ConstruireLignesSelection(c);
    // One student who cannot meet the teacher is enough to list him, even though student 10 could.
    // DURAND is not extracted and the option was not changed, so extraction plays no part here.
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{durand}));
    CreerTableLignesSelection();
    c.ElevesSelectionnes = {10};
    ConstruireLignesSelection(c);
    // Once student 11 leaves the selection, nothing prevents a meeting and the list is empty.
    EXPECT_TRUE(Articles().empty());

    CreerTableLignesSelection();
    TableOptionsSelection()[4].UniquementExtraits = 0;
    Classe("6A");
    c.Type = 4;
    c.OngletElevesRencontres = false;
    // The hook answers that the class belongs to the session. With this display kind that answer
    // leaves the list empty; with kind 3, further down, the same class is listed although the hook
    // has not changed.
    c.GenreAffichage = 11;
    ConstruireLignesSelection(c);
    EXPECT_TRUE(Articles().empty()) << "classe de la session";
    CreerTableLignesSelection();
    c.GenreAffichage = 3;
    ConstruireLignesSelection(c);
    EXPECT_EQ(Articles().size(), 1u);
}

// Kind 14: the weightings in value order, the conforming ones ticked, the others shown on demand; typed search by label.
TEST_F(ConstructionLignesTest, WeightingsTickedWhenTheyConformAndFoundByLabel)
{
    ASSERT_TRUE(CreerPonderation(1.37, 1, true));
    const uint32_t sts = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerPonderation(7, 3, false));
    const uint32_t autre = XiNumeroCourant(cadre::Handle(TablePonderation));
    // Stands for the STS-Web exchange, which says whether the weightings are checked.
    GardeValeur<std::function<bool()>> controle(CrochetsDesLignesSelection().ControleSTSWeb, [] { return true; });
    // Starts with the non-conforming weightings hidden. They are still put in the table, so
    // AfficherLignesNonConformes can show them later without a new build.
    TableOptionsSelection()[14].TousSTSWeb = 0;
    ContexteSelection c;
    c.Type = 14;
    ConstruireLignesSelection(c);
    // The builder copies the hook's answer into the options, where it says whether conformity is
    // checked for this list.
    EXPECT_EQ(TableOptionsSelection()[14].ControleSTSWeb, 1);
    std::vector<uint32_t> montrees = Articles();
    montrees.resize(NombreLignesSelection());
    EXPECT_NE(std::find(montrees.begin(), montrees.end(), sts), montrees.end());
    EXPECT_EQ(std::find(montrees.begin(), montrees.end(), autre), montrees.end()) << "7/3 non conforme, caché";
    AfficherLignesNonConformes(true);
    montrees = Articles();
    montrees.resize(NombreLignesSelection());
    ASSERT_NE(std::find(montrees.begin(), montrees.end(), autre), montrees.end());
    ASSERT_TRUE(ChercherLigneSelection(0, sts));
    EXPECT_EQ(TableLignesSelection()->Marque, 1);
    // Taken right after the search, because the next search moves the current row. The list must
    // not change between here and the typed searches that compare against these numbers.
    const int32_t ligneSts = LigneListeCourante();
    ASSERT_TRUE(ChercherLigneSelection(0, autre));
    EXPECT_EQ(TableLignesSelection()->Marque, 0);
    const int32_t ligneAutre = LigneListeCourante();
    // The label is matched as displayed, with a decimal comma, and its beginning is enough: "7/"
    // finds 7/3. A text beyond the last label gives the last shown row.
    EXPECT_EQ(RechercherPonderation("1,37"), ligneSts);
    EXPECT_EQ(RechercherPonderation("7/"), ligneAutre);
    EXPECT_EQ(RechercherPonderation("zz"), static_cast<int32_t>(NombreLignesSelection()));
}

// Creating a course: a subject gets one row per MEF rank under which its GEP subjects appear.
TEST_F(ConstructionLignesTest, SubjectOnceForEachMefRank)
{
    ASSERT_TRUE(CreerMatiere("MATH", "MATHEMATIQUES"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FR", "FRANCAIS"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    // Stands for the GEP relations of subjects, not built yet.
    GardeValeur<std::function<int32_t(uint32_t)>> rangs(CrochetsDesLignesSelection().RangsMEFMatiere,
                                                        [maths](uint32_t m) { return m == maths ? 0b100101 : 0; });
    TableOptionsSelection()[1].UniquementExtraits = 0;
    ContexteSelection c;
    c.Type = 1;
    // Marks the creation of a course, the case in which a subject is split by MEF rank.
    c.ContexteCours = 1;
    ConstruireLignesSelection(c);
    std::vector<std::pair<uint32_t, uint32_t>> lignes;
    ParcourirLignesSelection([&] {
        lignes.emplace_back(TableLignesSelection()->Article, TableLignesSelection()->Valeur);
        return 0;
    });
    // The hook returns one bit per rank: 0b100101 has bits 0, 2 and 5 set, so mathematics gets
    // three rows with those ranks in Valeur. French has no bit set and still keeps one row, with
    // 0, or it could not be chosen at all.
    EXPECT_EQ(lignes, (std::vector<std::pair<uint32_t, uint32_t>>{{francais, 0}, {maths, 0}, {maths, 2}, {maths, 5}}));
    CreerTableLignesSelection();
    // Outside creation the ranks are ignored. The hook still answers the same mask, yet
    // mathematics comes back to a single row.
    c.ContexteCours = 0;
    ConstruireLignesSelection(c);
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{francais, maths})) << "hors création, une ligne";
}

} // namespace lignes_selection_test
