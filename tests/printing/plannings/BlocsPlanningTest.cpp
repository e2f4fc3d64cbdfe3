/*
 * Checks how the courses of a planning become drawn blocks. Courses are clipped to the printed
 * hours as intervals, overlapping intervals are joined in groups, the blocks of a group are spread
 * over sub-columns, and a rectangle is worked out for each block. Group ends are marked before the
 * blocks are built, the order the helper below keeps. Slots are counted through the week, so slot
 * s of day d is d × S + s.
 */
#include "printing/plannings/BlocsPlanning.h"

#include "model/records/Cours.h"
#include "printing/plannings/EtatPlanning.h"

#include <gtest/gtest.h>

#include <map>

namespace blocs_planning_test {

constexpr uint32_t S = 10; // slots a day: slot 0 is 8:00

struct CoursDeTest {
    uint32_t Debut, Fin; // hours of day 0
    // 2 takes the full width of the day, while 0 and 1 are the two halves of a fortnight.
    uint8_t Alternance = 2;
};

// The blocks of the courses of day 0, numbered from 1 in the order given.
std::vector<TBlocPlanning> Blocs(const std::vector<CoursDeTest>& cours, std::vector<TGroupePlanning>* groupes = nullptr,
                                 bool discontinus = false)
{
    // Runs the chain from intervals to blocks. The groups can be copied out through `groupes`, and
    // `discontinus` says that the day's hours have breaks.
    std::vector<TIntervallePlanning> intervalles;
    std::map<uint32_t, TCoursDuBloc> infos;
    for (uint32_t i = 0; i < cours.size(); ++i) {
        // Hours start at 8: an earlier one would wrap round, the type being unsigned.
        const uint32_t place = cours[i].Debut - 8;
        intervalles.push_back({place, cours[i].Fin - cours[i].Debut, i + 1});
        infos[i + 1] = {place, cours[i].Fin - cours[i].Debut, cours[i].Alternance, 0, 0, 0, false};
    }
    // The horizon is seven days of S slots, 70 in all.
    std::vector<TGroupePlanning> g = RegrouperIntervalles(intervalles, 7 * S);
    // Has to come before the blocks are built, which receive the marked groups.
    MarquerFinsDeGroupes(g, discontinus, S);
    std::vector<TBlocPlanning> blocs;
    for (const TGroupePlanning& groupe : g)
        for (const TBlocPlanning& b : BatirBlocsDuGroupe(groupe, [&](uint32_t c) { return infos[c]; }, S, discontinus))
            blocs.push_back(b);
    if (groupes)
        *groupes = g;
    // The blocks come out group by group; sorting by course number puts them back in the order of
    // the input, so the tests can index them by course.
    std::sort(blocs.begin(), blocs.end(), [](const auto& a, const auto& b) { return a.Cours < b.Cours; });
    return blocs;
}

TEST(BlocsPlanningTest, OverlappingCoursesShareTheDayInSubColumns)
{
    struct Cas {
        const char* Nom;
        std::vector<CoursDeTest> Cours;
        size_t Groupes;
        // One value per course, in input order: its sub-column, counted from 1, and how many
        // sub-columns it spans.
        std::vector<uint32_t> Colonnes, Etendues;
        uint32_t M;
    };
    const std::vector<Cas> table = {
        {"qui se touchent ne se chevauchent pas", {{8, 9}, {9, 10}}, 2, {1, 1}, {1, 1}, 1},
        // B (8-9) and C (9-10) share a sub-column: B ends where C starts.
        {"A 8-10, B 8-9, C 9-10", {{8, 10}, {8, 9}, {9, 10}}, 1, {2, 1, 1}, {1, 1, 1}, 2},
        {"A 8-12, B 9-11, C 10-11, D 11-12", {{8, 12}, {9, 11}, {10, 11}, {11, 12}}, 1, {1, 2, 3, 2}, {1, 1, 1, 2}, 3},
        // The second halves take their sub-columns after every other block.
        {"quinzaines", {{8, 10, 1}, {8, 10, 0}}, 1, {2, 1}, {1, 1}, 2},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.Nom);
        std::vector<TGroupePlanning> groupes;
        const auto blocs = Blocs(c.Cours, &groupes);
        EXPECT_EQ(groupes.size(), c.Groupes);
        ASSERT_EQ(blocs.size(), c.Colonnes.size());
        for (size_t i = 0; i < blocs.size(); ++i) {
            EXPECT_EQ(blocs[i].Colonne, c.Colonnes[i]) << i;
            EXPECT_EQ(blocs[i].Etendue, c.Etendues[i]) << i;
            // With two groups the courses do not overlap, so each block has its day to itself; M
            // counts only for a single group.
            EXPECT_EQ(blocs[i].NombreColonnes, c.Groupes == 1 ? c.M : 1u) << i;
        }
    }
}

TEST(BlocsPlanningTest, TheOccupancyFollowsTheDayAndTheBlocks)
{
    // 40 courses stacked over a day of 200 slots, past the 30 sub-columns and 144 slots of a fixed grid.
    const uint32_t places = 200;
    std::vector<TBlocPlanning> blocs(40);
    for (uint32_t i = 0; i < blocs.size(); ++i) {
        // The blocks cover slots 150 to 199, up to the very end of the day, and overlap one
        // another, so none can share a sub-column.
        blocs[i].Debut = 150;
        blocs[i].Duree = 50;
        blocs[i].Cours = i + 1;
        blocs[i].NombreColonnes = 40;
    }
    RepartirEnColonnes(blocs, places);
    for (uint32_t i = 0; i < blocs.size(); ++i)
        EXPECT_EQ(blocs[i].Colonne, i + 1);
    EXPECT_EQ(blocs[0].NombreColonnes, 40u);
}

TEST(BlocsPlanningTest, StartAndEndTimesShownWhereTheyDoNotFollowTheGrid)
{
    std::vector<TGroupePlanning> groupes;
    // Slots 0 to 1, 2 to 4 and 2 to 3: the first course stands alone, the other two form a second
    // group with a common start.
    auto blocs = Blocs({{8, 9}, {10, 12}, {10, 11}}, &groupes);
    EXPECT_FALSE(blocs[0].DebutAffiche) << "un bloc au premier créneau du jour ne montre pas son début";
    EXPECT_TRUE(blocs[0].FinAffichee);
    EXPECT_TRUE(blocs[1].DebutAffiche != blocs[2].DebutAffiche) << "deux débuts communs : un seul montré";
    // With breaks in the hours, the shared start is shown on both.
    blocs = Blocs({{8, 9}, {10, 12}, {10, 11}}, &groupes, true);
    EXPECT_TRUE(blocs[1].DebutAffiche && blocs[2].DebutAffiche);

    // A group followed by another at its end shows its end only with breaks.
    Blocs({{8, 9}, {9, 10}}, &groupes);
    EXPECT_FALSE(groupes[0].FinAffichee);
    EXPECT_TRUE(groupes[1].FinAffichee);
    // A block ending at the day's end shows no end.
    EXPECT_FALSE(Blocs({{16, 18}})[0].FinAffichee);
}

TEST(BlocsPlanningTest, CoursesOfTheDayClippedToThePrintedHours)
{
    TEtatPlanning e;
    e.PremierJour = 1;
    e.DernierJour = 5;
    e.PremiereHeure = 2;
    e.FinHeures = 6;
    TCours c{};
    c.Etat = EtatCours::Pose;
    c.Place = S + 0; // day 1, slot 0
    // Slots 0 to 8 of the day, cut to the printed hours 2 to 6, the end excluded: place 12 and 4
    // slots remain.
    c.Duree = 9;
    auto i = IntervalleDuCours(c, 7, 1, e, S);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Place, S + 2) << "coupé au début";
    EXPECT_EQ(i->Duree, 4u) << "et à la fin";
    EXPECT_EQ(i->Cours, 7u);
    EXPECT_FALSE(IntervalleDuCours(c, 7, 0, e, S)) << "un autre jour";

    struct Cas {
        const char* Nom;
        uint8_t Etat, Parente;
        uint32_t Place, Duree;
        bool Garde;
    };
    for (const Cas& k : {Cas{"en échec", EtatCours::EnEchec, 0, S + 2, 1, false},
                         Cas{"non placé", EtatCours::NonPlace, 0, S + 2, 1, false},
                         Cas{"père", EtatCours::Impose, ParenteCours::Pere, S + 2, 1, false},
                         Cas{"fils", EtatCours::Impose, ParenteCours::Fils, S + 2, 1, true},
                         Cas{"avant les heures", EtatCours::Pose, 0, S + 0, 2, false},
                         Cas{"dès la fin des heures", EtatCours::Pose, 0, S + 6, 1, false}}) {
        c.Etat = k.Etat;
        c.Parente = k.Parente;
        c.Place = k.Place;
        c.Duree = k.Duree;
        EXPECT_EQ(IntervalleDuCours(c, 1, 1, e, S).has_value(), k.Garde) << k.Nom;
    }
    // The course left by the last case is a placed one of one slot, and slot 2 is printed, so only
    // the range of days can refuse it.
    e.DernierJour = 1;
    c.Place = S + 2;
    EXPECT_FALSE(IntervalleDuCours(c, 1, 1, e, S)) << "hors des jours imprimés";
}

TEST(BlocsPlanningTest, RectanglesWithHalfBlocksAndDenseGroups)
{
    TEtatPlanning e;
    e.Disposition = 3; // hours across
    e.LargeurUnite = 10;
    e.HauteurUnite = 40;
    e.OrigineX = 100;
    e.OrigineY = 50;
    e.PremierJour = 1;
    e.PremiereHeure = 0;
    e.NombreHeures = 10;

    TBlocPlanning b;
    b.Debut = 2;
    b.Duree = 3;
    b.Alternance = 0;
    // Rectangles read left, right, top, bottom. Across, 100 + 2 × 10 = 120 and three slots more
    // give 150; the row is 40 high, of which a half block takes 20.
    EXPECT_EQ(RectangleDuBloc(b, e, S), (TRectanglePlanning{120, 150, 50, 70})) << "moitié haute de sa ligne";
    b.Alternance = 1;
    EXPECT_EQ(RectangleDuBloc(b, e, S), (TRectanglePlanning{120, 150, 70, 90}));
    b.Alternance = 2;
    EXPECT_EQ(RectangleDuBloc(b, e, S), (TRectanglePlanning{120, 150, 50, 90}));
    // Second of three sub-columns, over two, on the second day.
    b.Debut = S + 2;
    b.NombreColonnes = 3;
    b.Colonne = 2;
    b.Etendue = 2;
    b.Alternance = 0;
    // The second day's row starts at 90, and the second of three sub-columns 40 / 3 = 13 lower, at
    // 103. Alternance 0 no longer halves the block.
    EXPECT_EQ(RectangleDuBloc(b, e, S), (TRectanglePlanning{120, 150, 103, 131})) << "pas de moitié à plusieurs";

    e.Disposition = 0; // hours down: the slots run down, the sub-columns across
    b.Debut = 2;
    b.NombreColonnes = 1;
    b.Colonne = 1;
    b.Etendue = 1;
    // The units change roles: slots now step by 40, from 50 + 2 × 40 = 130 to 250, and the half is
    // taken from the width of 10.
    EXPECT_EQ(RectangleDuBloc(b, e, S), (TRectanglePlanning{100, 105, 130, 250}));

    TGroupePlanning g;
    g.Debut = 1;
    g.Longueur = 12;
    for (uint32_t c = 1; c <= 16; ++c)
        g.Cours.push_back(c);
    const auto denses = BatirBlocsDenses(g, [](uint32_t c) { return TCoursDuBloc{1 + c % 3, 2, 2, 0, 0, 0, false}; }, S);
    ASSERT_EQ(denses.size(), 16u);
    // Dense blocks count their sub-columns from 0, so the sixteenth has 15, unlike ordinary
    // blocks, which count from 1.
    EXPECT_EQ(denses[15].Colonne, 15u);
    EXPECT_EQ(denses[15].NombreColonnes, 16u);
    EXPECT_FALSE(denses[0].DebutAffiche);
    // The block's own slots and sub-column play no part: the group starts at 50 + 40 = 90, and its
    // length of 12 is cut to the 10 printed hours, giving 90 + 400 = 490.
    EXPECT_EQ(RectangleDuBlocDense(denses[3], e, S), (TRectanglePlanning{100, 110, 90, 490}))
        << "tout le groupe, coupé aux heures imprimées";

    e.HorairesDansLesCours = true;
    b.DebutAffiche = false;
    b.FinAffichee = true;
    EXPECT_FALSE(BlocAvecHoraire(b, e)) << "une fin seule ne s'écrit qu'avec les heures en travers";
    e.Disposition = 1;
    EXPECT_TRUE(BlocAvecHoraire(b, e));
}

} // namespace blocs_planning_test
