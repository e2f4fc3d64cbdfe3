/*
 * Checks the grid of weeks by positions that TMasqueCours builds for a course, where each cell
 * tells which course occupies it and how many relations count there. A test writes courses and
 * relations into the tables through the fixture's helpers, builds a mask from a course number and
 * a set of weeks, then reads cells back. The last two tests call OccupationPositionsDuCoursPere
 * instead, which starts from the current course and fills one row of counts for week A and one for
 * week B. The helpers move the shared table cursors, so a test selects a record again before it
 * edits it or relies on it.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_masque_cours {

namespace G = GenreRessource;
using S = TypeDomaineHebdomadaire;

S Semaines(int32_t premiere, int32_t derniere) { return S::DeA(premiere, derniere); }

class MasqueCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    MasqueCoursTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        // This is the ceiling for a mask's positions: the damaged duration in a later test comes
        // out as 9 positions.
        infos.NombrePlacesParJour = 9;
        infos.SemainesAnnee = S::Toutes();
        infos.SemainesQ1 = S::Vide();
        infos.SemainesQ2 = S::Vide();
        // Odd weeks go to Q1 and even weeks to Q2, so the two sets split 1 to 52 with no overlap.
        // A week A son is then expected in week 3 and not in week 2.
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    }

    // A course of the duration, kind and place, over every week.
    static uint32_t Cours(uint32_t duree, uint8_t parente = ParenteCours::Simple, uint32_t place = 0,
                          uint8_t periode = PeriodeCours::SemaineAB)
    {
        // c only supplies the default weighting. The other values are set on the table's current
        // record after creation, and XiModifier has to follow to write them. The checks are EXPECT
        // and not ASSERT because a helper that returns a value cannot use ASSERT.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = S::Toutes();
        t->Duree = duree;
        t->Place = place;
        t->Parente = parente;
        t->Periode = periode;
        EXPECT_TRUE(XiModifier(t));
        return CoursCourant();
    }
    static uint32_t Fils(uint32_t pere, uint32_t duree, uint32_t place, uint8_t periode = PeriodeCours::SemaineAB)
    {
        // For a son, place is an offset inside the father and not a place in the week: a son of
        // duration 2 at place 1 covers the father's positions 1 and 2.
        const uint32_t fils = Cours(duree, ParenteCours::Fils, place, periode);
        EXPECT_TRUE(AjouterRelationCours(pere, fils));
        return fils;
    }
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static void Relation(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines = S::Toutes())
    {
        EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, semaines));
    }
    static std::vector<int32_t> Places(const TypeEnsemble256& e)
    {
        // Lists the members in ascending order over the whole range 0 to 255, so a set can be
        // compared with a plain vector.
        std::vector<int32_t> v;
        for (int32_t p = 0; p < 256; ++p)
            if (e.Contient(p))
                v.push_back(p);
        return v;
    }
};

TEST_F(MasqueCoursTest, ASimpleCourseOccupiesItsPositionsInItsRelationsWeeks)
{
    const uint32_t cours = Cours(3);
    // The teachers overlap in weeks 5 to 10 and together cover 1 to 20, which the course's domain
    // then cuts to 1 to 15. Week 7 therefore counts two relations, week 12 one, and week 16 is
    // empty.
    Relation(cours, G::Professeur, Professeur("A"), Semaines(1, 10));
    Relation(cours, G::Professeur, Professeur("B"), Semaines(5, 20));
    ASSERT_TRUE(ChercherCours(cours));
    {
        XiPositionGuard garde(TableCoursCourante());
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        TableCoursCourante()->DomainePotentiel = Semaines(1, 15);
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    // A second course becomes current so that the cursor check below can tell a restored position
    // from one left on the course being masked.
    const uint32_t autre = Cours(1);
    ASSERT_TRUE(ChercherCours(autre));

    // The arguments are the course, the weeks asked for, the one-position flag, then a genre, the
    // counted resource and the filter resource. With the last three at zero, both teachers occupy
    // and both are counted.
    const TMasqueCours m(cours, S::Toutes(), false, 0, 0, 0);
    EXPECT_EQ(CoursCourant(), autre); // the cursor is put back
    ASSERT_EQ(m.NombrePositions, 3u);
    EXPECT_FALSE(m.ModePere);
    EXPECT_EQ(m.Semaines, Semaines(1, 15));
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m.SemainesDePosition(i), Semaines(1, 15));
        EXPECT_EQ(m.CoursOccupant(7, i), static_cast<TypeValeur>(cours));
        EXPECT_EQ(m.NombreDeRelations(7, i), 2);
        EXPECT_EQ(m.NombreDeRelations(12, i), 1);
    }
    EXPECT_EQ(m.CoursOccupant(16, 0), 0);
    EXPECT_EQ(m.NombreMaxDeRelations(Semaines(11, 52), 1), 1);
    EXPECT_EQ(m.NombreMaxDeRelations(S::Vide(), 1), 0);
    // These arrays are indexed by week minus one: index 0 is week 1 and index 19 is week 20. A
    // week asked for but not occupied holds the number of positions as first and 0 as last, so
    // first is greater than last. A week not asked for has 0 as first, which an occupied week can
    // have too.
    EXPECT_EQ(m.PremierePosition[0], 0);
    EXPECT_EQ(m.DernierePosition[0], 2);
    EXPECT_EQ(m.PremierePosition[19], 3); // asked for, not occupied
    EXPECT_EQ(m.DernierePosition[19], 0);
    EXPECT_FALSE(m.EstVide());
    // Reads outside the mask are empty.
    EXPECT_EQ(m.CoursOccupant(0, 0), 0);
    EXPECT_EQ(m.CoursOccupant(53, 0), 0);
    EXPECT_EQ(m.NombreDeRelations(7, 3), 0);
    EXPECT_EQ(m.SemainesDePosition(99), S::Vide());

    const TMasqueCours partiel(cours, Semaines(1, 4), false, 0, 0, 0);
    EXPECT_EQ(partiel.PremierePosition[10], 0); // outside the weeks asked
    // Weeks 30 to 40 do not meet the domain 1 to 15. The mask keeps the course's three positions
    // and is still empty, unlike an unknown course, which has no position at all.
    const TMasqueCours horsDomaine(cours, Semaines(30, 40), false, 0, 0, 0);
    EXPECT_TRUE(horsDomaine.EstVide());
    EXPECT_EQ(horsDomaine.NombrePositions, 3u);
    EXPECT_EQ(horsDomaine.PremierePosition[34], 3);
    const TMasqueCours inconnu(9999, S::Toutes(), false, 0, 0, 0);
    EXPECT_EQ(inconnu.NombrePositions, 0u);
    EXPECT_TRUE(inconnu.EstVide());
    EXPECT_TRUE(Places(inconnu.PlacesOccupees(3, 0)).empty());
}

TEST_F(MasqueCoursTest, FatherCoursesShowWhichSonHoldsEachPosition)
{
    const uint32_t p1 = Professeur("A");
    const uint32_t p2 = Professeur("B");
    const uint32_t pere = Cours(4, ParenteCours::Pere);
    const uint32_t fils1 = Fils(pere, 2, 0);
    const uint32_t fils2 = Fils(pere, 2, 1);
    // fils1 covers positions 0 and 1 in weeks 1 to 10, fils2 positions 1 and 2 in weeks 6 to 20.
    // They meet only at position 1 in weeks 6 to 10, where no single course number can be given
    // and PlusieursCoursOccupants stands in.
    Relation(fils1, G::Professeur, p1, Semaines(1, 10));
    Relation(fils2, G::Professeur, p2, Semaines(6, 20));

    const TMasqueCours m(pere, S::Toutes(), false, 0, 0, 0);
    ASSERT_EQ(m.NombrePositions, 4u);
    EXPECT_TRUE(m.ModePere);
    EXPECT_TRUE(m.PereToutesSemaines);
    struct Cas {
        int32_t semaine;
        uint32_t position;
        TypeValeur occupant;
    };
    const std::vector<Cas> cas = {
        {3, 0, static_cast<TypeValeur>(fils1)},
        {3, 1, static_cast<TypeValeur>(fils1)},
        {8, 1, PlusieursCoursOccupants},
        {8, 2, static_cast<TypeValeur>(fils2)},
        {15, 1, static_cast<TypeValeur>(fils2)},
        {15, 0, 0},
        {3, 3, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(m.CoursOccupant(c.semaine, c.position), c.occupant) << c.semaine << " " << c.position;
    EXPECT_EQ(m.NombreDeRelations(8, 1), 2);
    // Index 14 is week 15, when fils2 alone is present, hence first position 1 and last position
    // 2.
    EXPECT_EQ(m.PremierePosition[14], 1);
    EXPECT_EQ(m.DernierePosition[14], 2);
    EXPECT_EQ(m.SemainesDePosition(3), S::Vide());

    // One position: only the sons at offset 0.
    const TMasqueCours une(pere, S::Toutes(), true, 0, 0, 0);
    ASSERT_EQ(une.NombrePositions, 1u);
    EXPECT_EQ(une.SemainesDePosition(0), Semaines(1, 10));
    // In week 8 both sons are present, but fils2 starts at offset 1 and drops out, so the cell
    // names fils1 alone.
    EXPECT_EQ(une.CoursOccupant(8, 0), static_cast<TypeValeur>(fils1));

    // A son's own mask starts at its offset 0.
    const TMasqueCours duFils(fils2, S::Toutes(), false, 0, 0, 0);
    EXPECT_FALSE(duFils.ModePere);
    // The flag is set on a son's mask as well, where ModePere is false, so it does not by itself
    // tell that the course is a father.
    EXPECT_TRUE(duFils.PereToutesSemaines);
    EXPECT_EQ(duFils.SemainesDePosition(0), Semaines(6, 20));
}

TEST_F(MasqueCoursTest, AnEveryWeekFatherGivesAWeekASonOnlyItsWeekAWeeks)
{
    const uint32_t pere = Cours(2, ParenteCours::Pere);
    const uint32_t fils = Fils(pere, 2, 0, PeriodeCours::SemaineA);
    // The relation covers all the weeks, so the cut to odd weeks below can only come from the
    // son's own period.
    Relation(fils, G::Professeur, Professeur("A"));
    const TMasqueCours m(pere, S::Toutes(), false, 0, 0, 0);
    EXPECT_EQ(m.SemainesDePosition(0), InfosBase().SemainesQ1);
    EXPECT_EQ(m.CoursOccupant(2, 0), 0);
    EXPECT_EQ(m.CoursOccupant(3, 0), static_cast<TypeValeur>(fils));

    // Under a father of week A, the son keeps all its weeks.
    ASSERT_TRUE(ChercherCours(pere));
    // Only the father changes. The son is still of week A, which shows that the cut depends on the
    // father's period as well as the son's.
    TableCoursCourante()->Periode = PeriodeCours::SemaineA;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    const TMasqueCours a(pere, S::Toutes(), false, 0, 0, 0);
    EXPECT_FALSE(a.PereToutesSemaines);
    EXPECT_EQ(a.SemainesDePosition(0), S::Toutes());
}

TEST_F(MasqueCoursTest, TheFilterChoosesWhoOccupiesAndTheCountedResourceWhatIsCounted)
{
    const uint32_t p1 = Professeur("A");
    const uint32_t p2 = Professeur("B");
    const uint32_t cours = Cours(2);
    Relation(cours, G::Professeur, p1, Semaines(1, 10));
    Relation(cours, G::Professeur, p2, Semaines(11, 20));

    // p2 is the counted resource and p1 the filter, in that order. The weeks of p1 and p2 do not
    // overlap, so each effect shows alone: week 5 is occupied with a count of 0, week 15 has a
    // count of 1 and no occupant.
    const TMasqueCours m(cours, S::Toutes(), false, G::Professeur, p2, p1);
    EXPECT_EQ(m.SemainesDePosition(0), Semaines(1, 10));
    EXPECT_EQ(m.NombreDeRelations(5, 0), 0);  // occupies, not counted
    EXPECT_EQ(m.NombreDeRelations(15, 1), 1); // refused by the filter, still counted
    EXPECT_EQ(m.CoursOccupant(15, 1), 0);

    // A room group filter takes in the rooms below it.
    ASSERT_TRUE(CreerSalle("Groupe"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(TableSalle));
    ASSERT_TRUE(CreerSalle("S1"));
    const uint32_t salle = XiNumeroCourant(cadre::Handle(TableSalle));
    ASSERT_TRUE(CreerRelationSalles(groupe, salle, 0));
    const uint32_t avecSalle = Cours(1);
    Relation(avecSalle, G::Salle, salle, Semaines(1, 4));
    // The group is given both as counted resource and as filter, while the relation names only the
    // room, so both uses have to go down from group to room.
    const TMasqueCours parGroupe(avecSalle, S::Toutes(), false, G::Salle, groupe, groupe);
    EXPECT_EQ(parGroupe.SemainesDePosition(0), Semaines(1, 4));
    EXPECT_EQ(parGroupe.NombreDeRelations(2, 0), 1);
}

TEST_F(MasqueCoursTest, OccupiedPlacesStopAt255AndADamagedDurationStaysWithinADay)
{
    const uint32_t cours = Cours(8);
    Relation(cours, G::Professeur, Professeur("A"), Semaines(1, 10));
    const TMasqueCours m(cours, S::Toutes(), false, 0, 0, 0);
    // Eight positions from place 250 would reach 257. The set holds 0 to 255, so the last two are
    // dropped and do not wrap round to 0 and 1.
    EXPECT_EQ(Places(m.PlacesOccupees(3, 250)), (std::vector<int32_t>{250, 251, 252, 253, 254, 255}));
    EXPECT_EQ(Places(m.PlacesOccupees(3, 10)).size(), 8u);
    EXPECT_TRUE(Places(m.PlacesOccupees(11, 10)).empty());
    EXPECT_TRUE(Places(m.PlacesOccupees(56, 10)).empty());

    // A duration and a son's place read from a damaged file.
    const uint32_t pere = Cours(0xFFFFFFF0u, ParenteCours::Pere);
    // In 32 bits, 7 + 0xFFFFFFFF wraps to 6, an end before the start. The son at 7 must still fill
    // positions 7 and 8, and the one whose offset lies beyond the mask must add nothing, so
    // position 6 stays empty.
    const uint32_t loin = Fils(pere, 0xFFFFFFFFu, 0xFFFFFFF0u);
    const uint32_t pres = Fils(pere, 0xFFFFFFFFu, 7);
    Relation(loin, G::Professeur, Professeur("B"));
    Relation(pres, G::Professeur, Professeur("C"));
    const TMasqueCours abime(pere, S::Toutes(), false, 0, 0, 0);
    ASSERT_EQ(abime.NombrePositions, 9u);
    EXPECT_EQ(abime.SemainesDePosition(6), S::Vide());
    EXPECT_EQ(abime.SemainesDePosition(8), S::Toutes());
    EXPECT_EQ(abime.DernierePosition[0], 8);
}

TEST_F(MasqueCoursTest, TheFathersPositionsAlreadyBusyForASonsResources)
{
    const uint32_t prof = Professeur("A");
    // OccupationPositionsDuCoursPere takes no course argument, so the son is made current first,
    // and the cursor is checked afterwards. Row a is week A, row b week B, and n sets their
    // length.
    auto occupation = [](uint32_t fils, size_t n) {
        std::vector<uint32_t> a(n, 0), b(n, 0);
        EXPECT_TRUE(ChercherCours(fils));
        OccupationPositionsDuCoursPere(a, b);
        EXPECT_EQ(CoursCourant(), fils);
        return std::pair{a, b};
    };
    using V = std::vector<uint32_t>;
    // An unplaced father: its sons that take the teacher, week A and week B.
    const uint32_t pere = Cours(4, ParenteCours::Pere, NONPLACE());
    const uint32_t s1 = Fils(pere, 2, 0);
    const uint32_t s2 = Fils(pere, 1, 2, PeriodeCours::SemaineA);
    Relation(s1, G::Professeur, prof);
    Relation(s2, G::Professeur, prof);
    // s1 fills positions 0 and 1 in both rows. s2 is of week A and adds position 2 to the first
    // row only. The son asked about is counted too.
    EXPECT_EQ(occupation(s1, 4), (std::pair{V{1, 1, 1, 0}, V{1, 1, 0, 0}}));
    // Rows shorter than the father are never overrun.
    EXPECT_EQ(occupation(s1, 2), (std::pair{V{1, 1}, V{1, 1}}));

    // Placed at 10, with another course of the teacher at 12 to 14.
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, pere));
    c->Place = 10;
    c->Etat = EtatCours::Pose;
    ASSERT_TRUE(XiModifier(c));
    for (uint32_t f : {s1, s2}) {
        ASSERT_TRUE(XiLireArticle(c, f));
        c->Etat = EtatCours::Pose;
        ASSERT_TRUE(XiModifier(c));
    }
    // Places 12 to 14 are offsets 2 to 4 from the father's place 10, and offset 4 falls outside
    // its four positions. One is added at offsets 2 and 3 in both rows, so week A goes from 1, 1,
    // 1, 0 to 1, 1, 2, 1.
    const uint32_t autre = Cours(3, ParenteCours::Simple, 12);
    ASSERT_TRUE(XiLireArticle(c, autre));
    c->Etat = EtatCours::Pose;
    ASSERT_TRUE(XiModifier(c));
    Relation(autre, G::Professeur, prof);
    EXPECT_EQ(occupation(s1, 4), (std::pair{V{1, 1, 2, 1}, V{1, 1, 1, 1}}));
}

TEST_F(MasqueCoursTest, ASharedRoomIsBusyWhereTheSonsLoadPassesItsOccurrences)
{
    ASSERT_TRUE(CreerSalle("R"));
    auto* salle = cadre::Article<TSalle>(TableSalle);
    salle->NombreDOccurences = 2;
    ASSERT_TRUE(XiModifier(salle));
    const uint32_t r = XiNumeroCourant(salle);
    const uint32_t pere = Cours(4, ParenteCours::Pere, NONPLACE());
    const uint32_t s1 = Fils(pere, 2, 0);
    const uint32_t s2 = Fils(pere, 2, 1, PeriodeCours::SemaineA);
    Relation(s1, G::Salle, r);
    Relation(s2, G::Salle, r);
    // The same room is linked to s2 twice, so s2 weighs two on it. In week A the relations per
    // position are 1, 3, 2 and 0 against two occurrences, and the row is 0, 1, 1, 0: a load of 2
    // already marks the position and a load of 3 still gives 1. In week B only s1 remains and
    // nothing is marked.
    Relation(s2, G::Salle, r);
    std::vector<uint32_t> a(4, 0), b(4, 0);
    ASSERT_TRUE(ChercherCours(s1));
    OccupationPositionsDuCoursPere(a, b);
    EXPECT_EQ(a, (std::vector<uint32_t>{0, 1, 1, 0}));
    EXPECT_EQ(b, (std::vector<uint32_t>{0, 0, 0, 0}));
}

} // namespace test_masque_cours
