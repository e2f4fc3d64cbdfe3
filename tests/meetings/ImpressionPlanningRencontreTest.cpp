#include "meetings/ImpressionPlanningRencontre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_impression_planning_rencontre {

namespace G = GenreLignePlanningImp;

TPlanningImp Planning(size_t professeurs, int32_t parPage, int32_t minutes, int32_t duree, bool legende)
{
    TPlanningImp p;
    for (size_t k = 0; k < professeurs; ++k)
        p.Colonnes.push_back({uint32_t(100 + k), 0});
    p.Titre = "Planning";
    p.ProfesseursParPage = parPage;
    p.MinutesParPage = minutes;
    p.DureeSession = duree;
    p.Legende = legende;
    return p;
}

// Fourteen teachers six a page over a four-hour session of 180 minutes a page: three groups, each over its two
// pages of time in order; every page N rows with its title, its columns and its grid down to the page's end.
TEST(ImpressionPlanningRencontre, EachGroupOfTeachersOverEachPageOfTimeInOrder)
{
    constexpr uint32_t N = 20;
    const std::vector<TLignePlanningImp> lignes = ConstruireImpressionPlanning(Planning(14, 6, 180, 240, false), N);
    ASSERT_EQ(lignes.size(), 6 * N);
    const int32_t blocs[6] = {1, 2, 1, 2, 1, 2};
    const uint32_t premiers[6] = {100, 100, 106, 106, 112, 112};
    for (size_t page = 0; page < 6; ++page) {
        const TLignePlanningImp* p = &lignes[page * N];
        EXPECT_EQ(p[0].Genre, G::Titre);
        EXPECT_EQ(p[0].Texte, "Planning");
        EXPECT_EQ(p[1].Genre, G::Blanche);
        EXPECT_EQ(p[2].Genre, G::Blanche);
        EXPECT_EQ(p[3].Genre, G::Professeur);
        EXPECT_EQ(p[4].Genre, G::Salle);
        EXPECT_EQ(p[5].Genre, G::Grille);
        EXPECT_EQ(p[5].LignesGrille, int32_t(N) - 5);
        EXPECT_EQ(p[5].NumeroBloc, blocs[page]) << page;
        EXPECT_EQ(p[5].Professeurs[0], premiers[page]) << page;
        for (uint32_t r = 6; r < N; ++r)
            EXPECT_EQ(p[r].Genre, G::Blanche) << page << " " << r;
        EXPECT_EQ(p[6].Professeurs[0], 0u) << "the slots are cleared after the grid";
    }
    // The last group holds two teachers; its other slots stay empty.
    EXPECT_EQ(lignes[4 * N + 5].Professeurs[1], 113u);
    EXPECT_EQ(lignes[4 * N + 5].Professeurs[2], 0u);
    for (size_t k = 0; k < lignes.size(); ++k)
        EXPECT_EQ(lignes[k].NumeroLigne, k + 1);
}

// Grouped by room, the rooms' row comes first; with the legend, the grid stops above it, four rows from the end.
TEST(ImpressionPlanningRencontre, RoomsFirstWhenGroupedAndTheLegendClosesThePage)
{
    TPlanningImp p = Planning(3, 6, 60, 60, true);
    p.ParSalle = true;
    constexpr uint32_t N = 12;
    const std::vector<TLignePlanningImp> lignes = ConstruireImpressionPlanning(p, N);
    ASSERT_EQ(lignes.size(), N);
    EXPECT_EQ(lignes[3].Genre, G::Salle);
    EXPECT_EQ(lignes[4].Genre, G::Professeur);
    EXPECT_EQ(lignes[5].LignesGrille, int32_t(N) - 9);
    EXPECT_EQ(lignes[N - 4].Genre, G::Legende);
    for (uint32_t r : {6u, 7u, N - 3, N - 2, N - 1})
        EXPECT_EQ(lignes[r].Genre, G::Blanche) << r;
}

// A page must hold title, blanks, rooms, names and one grid row, and the legend's four rows when asked.
TEST(ImpressionPlanningRencontre, NoRowsBelowThePagesMinimum)
{
    struct Cas {
        bool Legende;
        uint32_t N;
        bool Lignes;
    };
    for (const Cas& c : {Cas{false, 6, false}, Cas{false, 7, true}, Cas{true, 9, false}, Cas{true, 10, true}})
        EXPECT_EQ(ConstruireImpressionPlanning(Planning(2, 6, 60, 60, c.Legende), c.N).empty(), !c.Lignes)
            << c.Legende << " " << c.N;
    EXPECT_EQ(LignesMinimumPlanningImp(false), 7u);
    EXPECT_EQ(LignesMinimumPlanningImp(true), 10u);
}

TEST(ImpressionPlanningRencontre, EachColumnCountsTheColumnsOfItsRoomJustBeforeIt)
{
    std::vector<TColonneProfesseurRencontres> colonnes;
    for (uint32_t salle : {5u, 5u, 5u, 7u, 0u, 0u, 5u})
        colonnes.push_back({0, 0, uint32_t(colonnes.size() + 1), salle});
    std::vector<int32_t> comptes;
    for (const TColonnePlanningImp& c : ColonnesPlanningImp(colonnes))
        comptes.push_back(c.ColonnesMemeSalle);
    EXPECT_EQ(comptes, (std::vector<int32_t>{0, 1, 2, 0, 0, 1, 0}));
}

TEST(ImpressionPlanningRencontre, MinutesPerPageFollowTheSessionsQuarterHours)
{
    struct Cas {
        int32_t Minutes, Duree, Attendu;
    };
    for (const Cas& c : {Cas{180, 120, 120}, Cas{600, 100, 105}, Cas{45, 240, 45}, Cas{50, 240, 45},
                         Cas{0, 240, 15}, Cas{180, 240, 180}})
        EXPECT_EQ(MinutesParPageAjustees(c.Minutes, c.Duree), c.Attendu) << c.Minutes << " " << c.Duree;
    EXPECT_EQ(NombreChoixMinutesParPage(100), 7);
    EXPECT_EQ(NombreChoixMinutesParPage(240), 16);
    EXPECT_EQ(PagesDeTempsPlanningImp(240, 180), 2);
    EXPECT_EQ(PagesDeTempsPlanningImp(180, 180), 1);
}

// A meeting is clipped to every page of time it meets, a meeting longer than the page included.
TEST(ImpressionPlanningRencontre, AMeetingIsDrawnClippedOnEveryPageItMeets)
{
    using P = TPartBlocPlanningImp;
    struct Cas {
        int32_t Debut, Fin, T0, T1;
        std::optional<P> Attendu;
    };
    for (const Cas& c : {Cas{10, 20, 0, 180, P{10, 20}}, Cas{170, 190, 0, 180, P{170, 180}},
                         Cas{170, 190, 180, 360, P{0, 10}}, Cas{100, 400, 120, 240, P{0, 120}},
                         Cas{0, 180, 180, 360, std::nullopt}, Cas{180, 200, 0, 180, std::nullopt},
                         Cas{50, 50, 0, 180, std::nullopt}})
        EXPECT_EQ(PartBlocPlanningImp(c.Debut, c.Fin, c.T0, c.T1), c.Attendu) << c.Debut << " " << c.T0;
}

// Too many lines for the block are joined from the last ones; none when not one line fits.
TEST(ImpressionPlanningRencontre, BlockLinesJoinUntilTheyFit)
{
    using L = std::vector<std::string>;
    const std::array<std::string, 4> quatre{"a", "b", "c", "d"};
    EXPECT_EQ(LignesBlocPlanningImp(quatre, 4), (L{"a", "b", "c", "d"}));
    EXPECT_EQ(LignesBlocPlanningImp(quatre, 3), (L{"a", "b", "c - d"}));
    EXPECT_EQ(LignesBlocPlanningImp(quatre, 2), (L{"a - b", "c - d"}));
    EXPECT_EQ(LignesBlocPlanningImp(quatre, 1), (L{"a - b - c - d"}));
    EXPECT_EQ(LignesBlocPlanningImp(quatre, 0), L{});
    EXPECT_EQ(LignesBlocPlanningImp({"a", "", "c", "d"}, 2), (L{"a", "c - d"}));
    EXPECT_EQ(LignesBlocPlanningImp({"a", "", "", ""}, 5), (L{"a"}));
}

TEST(ImpressionPlanningRencontre, ThePrintsOwnWishColours)
{
    EXPECT_EQ(CouleurVoeuPlanningImp(0, false), clWhite);
    EXPECT_EQ(CouleurVoeuPlanningImp(1, false), CouleurRGB(247, 164, 57));
    EXPECT_EQ(CouleurVoeuPlanningImp(2, false), CouleurRGB(81, 228, 32));
    EXPECT_EQ(CouleurVoeuPlanningImp(3, false), TColor(0x1FFFFFFF));
    EXPECT_EQ(CouleurVoeuPlanningImp(1, true), clBtnFace);
    EXPECT_EQ(CouleurVoeuPlanningImp(2, true), CouleurRGB(128, 128, 128));
    EXPECT_EQ(CouleurVoeuPlanningImp(3, true), TColor(0x1FFFFFFF));
    EXPECT_EQ(CouleurBlocPlanningImp(false), TColor(0x02AFFFFF));
    EXPECT_EQ(CouleurBlocPlanningImp(true), clBtnFace);
}

} // namespace test_impression_planning_rencontre
