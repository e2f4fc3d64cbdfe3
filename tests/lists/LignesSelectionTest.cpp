#include "lists/LignesSelection.h"

#include "datafile/Xi.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/GenresRessources.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_selection_test {

using namespace vok::test;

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
        GroupementLignesSelection() = {};
    }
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
    EXPECT_EQ(NombreLignesSelection(), 3u);
    EXPECT_EQ(Lignes({1, 2, 3}), (std::vector<int32_t>{100, 200, 300}));
    ASSERT_TRUE(PositionnerSurLigneListe(4));
    EXPECT_EQ(TableLignesSelection()->Affichee, 0);
    EXPECT_FALSE(PositionnerSurLigneListe(5));

    Remplir({{300}, {100}});
    EXPECT_EQ(NombreLignesSelection(), 2u) << "sans ligne cachée, toutes";

    // The same keys twice: the second row is refused.
    NouvelleLigneSelection().Affichee = 1;
    TableLignesSelection()->Article = 2;
    TableLignesSelection()->Tri1 = 100;
    EXPECT_FALSE(AjouterLigneSelection());
}

// Grouped by calendar: the row for none, a header, the first calendar's rows, a header, the second's.
TEST_F(LignesSelectionTest, GroupedListPlacesHeadersBetweenCalendars)
{
    Remplir({{0, 0}, {110, 1}, {120, 1}, {130, 1}, {210, 2}, {220, 2}, {999, 2, 0}, {5, 1, 0}});
    GroupementSelection& g = GroupementLignesSelection();
    g = {true, true, 0, 0};
    CalculerGroupes();
    EXPECT_EQ(g.Mode, 2);
    EXPECT_EQ(g.Separateurs, 2);
    EXPECT_EQ(NombreLignesAfficheesDuCalendrier(1), 3u);
    EXPECT_EQ(NombreLignesAfficheesDuCalendrier(2), 2u);
    EXPECT_EQ(NombreLignesSelection(), 6u);
    // Rows 2 and 6 are the headers.
    EXPECT_EQ(Lignes({1, 3, 4, 5, 7, 8}), (std::vector<int32_t>{0, 110, 120, 130, 210, 220}));

    // Without the row for none, the headers move up one.
    Remplir({{110, 1}, {210, 2}});
    g = {true, false, 0, 0};
    CalculerGroupes();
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
    for (const Cas& c : std::vector<Cas>{{{{0, 0}, {5, 1, 0}}, 0, 0},
                                         {{{0, 0}, {10, 1}, {20, 1}}, 1, 2},
                                         {{{0, 0}, {10, 2}, {20, 2}}, 1, 1},
                                         {{{10, 1}, {20, 2}}, 2, 2}}) {
        Remplir(c.Lignes);
        GroupementLignesSelection() = {true, true, 9, 9};
        CalculerGroupes();
        EXPECT_EQ(GroupementLignesSelection().Mode, c.Mode) << c.Lignes.size();
        EXPECT_EQ(GroupementLignesSelection().Separateurs, c.Separateurs) << c.Lignes.size();
    }
    // One calendar of rank 2: its header is the list's second row.
    Remplir({{0, 0}, {10, 2}, {20, 2}});
    GroupementLignesSelection() = {true, true, 0, 0};
    CalculerGroupes();
    EXPECT_EQ(Lignes({1, 3, 4}), (std::vector<int32_t>{0, 10, 20}));
}

TEST_F(LignesSelectionTest, WalkStopsOnAnswerAndKeepsTheCurrentRow)
{
    Remplir({{30}, {10}, {20}});
    ASSERT_TRUE(PositionnerSurLigneListe(2));
    std::vector<int32_t> vus;
    EXPECT_EQ(ParcourirLignesSelection([&] {
                  vus.push_back(TableLignesSelection()->Tri1);
                  TableLignesSelection()->Tri1 = -1; // a change of the work record does not leak
                  return vus.size() == 2 ? 7 : 0;
              }),
              7);
    EXPECT_EQ(vus, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(TableLignesSelection()->Tri1, 20);
}

// A class row folds its partitions and, folded, their parts; a partition row its parts.
TEST_F(LignesSelectionTest, FoldingClassesAndPartitions)
{
    CreerTableLignesSelection();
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
    ajouter(1, 0, 2, 1, 0, 0, 1);
    ajouter(0, 1, 0, 10, 1, 0, 0);
    ajouter(0, 0, 3, 11, 1, 1, 0);
    ajouter(0, 0, 3, 12, 1, 2, 0);
    ajouter(0, 1, 0, 20, 2, 0, 0);
    ajouter(0, 0, 3, 21, 2, 1, 0);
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
    ASSERT_TRUE(ChercherLigneSelection(0, 10, true));
    DeplierLigneCourante();
    EXPECT_EQ(montrees(), (std::vector<uint32_t>{1, 10, 11, 12, 20}));
    ASSERT_TRUE(ChercherLigneSelection(2, 1));
    DeplierLigneCourante();
    EXPECT_EQ(montrees(), (std::vector<uint32_t>{1}));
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
    ConstruireLignesRessources(c);
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{bernard, martin}));

    CreerTableLignesSelection();
    c.AvecLigneAucun = true;
    TableOptionsSelection()[2].UniquementExtraits = 0;
    ConstruireLignesRessources(c);
    // The base's "non désigné" teacher, of many occurrences, comes right after the first row.
    const std::vector<uint32_t> tous = Articles();
    ASSERT_EQ(tous.size(), 5u);
    EXPECT_EQ(tous[0], RessourceSansNom(0));
    EXPECT_GT(NombreDOccurencesRessource(0, tous[1]), 1u);
    EXPECT_EQ((std::vector<uint32_t>{tous[2], tous[3], tous[4]}), (std::vector<uint32_t>{bernard, durand, martin}));

    // Typed search: the first teacher at or after the text that has a row; past the end, the last row.
    EXPECT_EQ(RechercherRessource(0, "D"), 4);
    EXPECT_EQ(RechercherRessource(0, "mar"), 5);
    EXPECT_EQ(RechercherRessource(0, "ZZZ"), 5);
    CreerTableLignesSelection();
    TableOptionsSelection()[2].UniquementExtraits = 1;
    c.AvecLigneAucun = false;
    ConstruireLignesRessources(c);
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
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{salle}));
    CreerTableLignesSelection();
    c.GroupeDeTravail = 0;
    ConstruireLignesRessources(c);
    EXPECT_EQ(Articles(), (std::vector<uint32_t>{groupe, salle}));
}

} // namespace lignes_selection_test
