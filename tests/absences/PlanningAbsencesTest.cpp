/*
 * Checks which lost lessons the absence planning lists for a day, which pairs of resources count
 * as related, and which places of a weekly grid an absence marks. Each collecting test records an
 * absence in a small school with known courses, asks for the rows or recomputes the grid, and
 * compares the result with places worked out by hand. Two scales are in play: absences are entered
 * as places counted from the start of the year, while results come back as places counted from the
 * start of the week. The grid tests share one global array, created before the first computation
 * and released at the end.
 */
#include "absences/PlanningAbsences.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

namespace test_planning_absences {

// The placement school: 5 days of 8 places; c1 on Monday places 2-3 (6A, first teacher), c4 on Wednesday
// places 1-2 of the day (part 6A1, second teacher); a holiday on Wednesday of week 10.
class PlanningAbsencesTest : public vok::test::EcolePlacement {
protected:
    // Places per day. A place within the week is day * J + slot, so slot 1 of Wednesday is 2 * 8 +
    // 1 = 17.
    static constexpr uint32_t J = 8;
    // Weeks count from 1 and days from 0: Jour(2, 0) is the first day of the year plus 7.
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // Counts from the start of the year over seven-day weeks, closed days included: P(2, 2, 0) is
    // (7 + 2) * 8 = 72.
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau)
    {
        return uint32_t((semaine - 1) * 7 + jour) * J + creneau;
    }
    static void Absent(uint32_t professeur, int32_t semaine, int32_t jour)
    {
        // Both ends are included, so slots 0 to 7 cover the whole day. ASSERT_TRUE needs a
        // function returning void, and on failure it leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(semaine, jour, 0), P(semaine, jour, 7), 1, professeur, 0));
    }
    // A one-place replacement of `normal` for the first class by the second teacher, in the week.
    uint32_t Remplacement(uint32_t normal, uint32_t place, int32_t semaine)
    {
        const S w = S::DeA(semaine, semaine);
        const uint32_t s = Cours(1, {{GProf, prof2}, {GClasse, classe1}});
        // Placed first, then read back, so that the status and the potential weeks are changed on
        // the record as stored after placing. The relation comes last and ties the new course to
        // `normal` for that one week.
        Placer(s, place, w);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = w;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(AjouterRelationCoursSubstitut(normal, s, w));
        return s;
    }
    // The fields that every expected row states. Names and HorsClasse are checked by the tests
    // that care about them.
    struct Ligne {
        uint8_t genre;
        uint32_t ressource, cours, debut, fin;
    };
    static void Attendu(const std::vector<TLignePlanning>& lignes, std::initializer_list<Ligne> attendues)
    {
        // The sizes must match before the loop, which indexes the rows by the position of the
        // expected ones.
        ASSERT_EQ(lignes.size(), attendues.size());
        size_t i = 0;
        for (const Ligne& a : attendues) {
            // The index moves on here, so the failure messages below number the rows from 1.
            const TLignePlanning& l = lignes[i++];
            EXPECT_EQ(l.Genre, a.genre) << i;
            EXPECT_EQ(l.Ressource, a.ressource) << i;
            EXPECT_EQ(l.Cours, a.cours) << i;
            EXPECT_EQ(l.PlaceDebut, a.debut) << i;
            EXPECT_EQ(l.PlaceFin, a.fin) << i;
        }
    }
};

TEST_F(PlanningAbsencesTest, CancelledPlacesOfOneCourseMakeOneOccurrenceAndASubstituteTakesItsPlaceAway)
{
    Absent(prof1, 2, 0);
    // Monday: c1's two places merged; c9 (Thursday) and c2 (Tuesday) are on other days.
    const std::vector<TLignePlanning> lundi = CollecterLignesPlanning(false, Jour(2, 0));
    Attendu(lundi, {{GenreRessource::Classe, classe1, c1, 2, 3}});
    EXPECT_EQ(lundi[0].NomClasse, "6A");
    // False because c1 is given to the class itself; the course of a part, in the next test, gives
    // true.
    EXPECT_FALSE(lundi[0].HorsClasse) << "un cours de la classe elle-même";
    // A substitute covers the second place for the class: only the first is lost.
    Remplacement(c1, 3, 2);
    Attendu(CollecterLignesPlanning(false, Jour(2, 0)), {{GenreRessource::Classe, classe1, c1, 2, 2}});
    // Another week, another day: nothing lost.
    EXPECT_TRUE(CollecterLignesPlanning(false, Jour(3, 0)).empty());
    EXPECT_TRUE(CollecterLignesPlanning(false, Jour(2, 4)).empty());
}

TEST_F(PlanningAbsencesTest, APartGetsItsRowUnderAClassRowOnlyWhenPartsAreShown)
{
    Absent(prof2, 2, 2);
    // The class row only heads the row of its part: it carries course 0 and places 0 to 0. The
    // part's places are those of the week, 2 * 8 + 1 = 17 and 2 * 8 + 2 = 18.
    Attendu(CollecterLignesPlanning(true, Jour(2, 2)),
            {{GenreRessource::Classe, classe1, 0, 0, 0}, {GenreRessource::Partie, partie1, c4, 17, 18}});
    const std::vector<TLignePlanning> separees = CollecterLignesPlanning(true, Jour(2, 2));
    EXPECT_EQ(separees[1].Classe, classe1);
    EXPECT_EQ(separees[1].NomClasse, "6A");
    EXPECT_EQ(separees[1].NomRessource, "6A1");
    // Without the parts, the lost course counts for the part's class, outside the class's own courses.
    const std::vector<TLignePlanning> classes = CollecterLignesPlanning(false, Jour(2, 2));
    Attendu(classes, {{GenreRessource::Classe, classe1, c4, 17, 18}});
    EXPECT_TRUE(classes[0].HorsClasse);
    std::vector<uint32_t> c, p;
    // Splits the rows by genre: the heading row gives the class, the row below it gives the part.
    RessourcesDesLignes(separees, c, p);
    EXPECT_EQ(c, std::vector<uint32_t>{classe1});
    EXPECT_EQ(p, std::vector<uint32_t>{partie1});
}

TEST_F(PlanningAbsencesTest, NothingIsCollectedOnAPublicHoliday)
{
    // The same teacher and weekday as the previous test, where c4 is lost in week 2. Only the
    // holiday of week 10 makes the result empty here.
    Absent(prof2, 10, 2);
    EXPECT_TRUE(CollecterLignesPlanning(true, Jour(10, 2)).empty());
}

TEST_F(PlanningAbsencesTest, RelatedResources)
{
    namespace G = GenreRessource;
    struct Cas {
        uint8_t g1;
        uint32_t r1;
        uint8_t g2;
        uint32_t r2;
        bool attendu;
    };
    // The relation comes from how resources are built, a class with its part or a group of rooms
    // with its room. Teaching a class is not enough: the first teacher has c1 with the first class
    // and the pair is still unrelated.
    for (const Cas& cas : {Cas{G::Classe, classe1, G::Partie, partie1, true},
                           Cas{G::Classe, classe2, G::Partie, partie1, false},
                           Cas{G::Salle, salleGroupe, G::Salle, salle1, true}, Cas{G::Salle, salle2, G::Salle, salle1, false},
                           Cas{G::Professeur, prof1, G::Classe, classe1, false}})
        EXPECT_EQ(RessourcesEnRelation(cas.g1, cas.r1, cas.g2, cas.r2), cas.attendu)
            << int(cas.g1) << " " << cas.r1 << " " << int(cas.g2) << " " << cas.r2;
}

} // namespace test_planning_absences

#include "absences/PlacesAbsentes.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "absences/WinAbsen.h"
#include "support/GardeValeur.h"

namespace test_planning_absences {

TEST_F(PlanningAbsencesTest, AbsentPlacesOfAClassWeekWithOrWithoutItsParts)
{
    // The weeks looked at are global state, set here through a guard object that lives until the
    // test ends.
    vok::test::GardeValeur<S> semaine(SemainesGrilleAbsenceClasse(), S::DeA(2, 2));
    // The second teacher away on Wednesday of week 2 (c4 of the part 6A1, places 1-2 of the day), the first
    // on Monday of week 3 only.
    ASSERT_TRUE(AjouterAbsence(P(2, 2, 0), P(2, 2, 7), 1, prof2, 0));
    // Outside the chosen week 2, so c1's places 2 and 3 must not show up in the results below.
    ASSERT_TRUE(AjouterAbsence(P(3, 0, 0), P(3, 0, 7), 1, prof1, 0));
    CreerPlacesAbsentes();
    ASSERT_EQ(PlacesAbsentes().size(), size_t(NombrePlacesSemaineCalendaire()));
    // Week places that hold at least one lost course, in ascending order.
    const auto marquees = [] {
        std::vector<uint32_t> places;
        for (uint32_t q = 0; q < PlacesAbsentes().size(); ++q)
            if (!PlacesAbsentes()[q].Cours.empty())
                places.push_back(q);
        return places;
    };
    CalculerPlacesAbsentes(GenreRessource::Classe, classe1, false, false);
    EXPECT_TRUE(marquees().empty()) << "c4 n'est pas un cours de la classe elle-même";
    CalculerPlacesAbsentes(GenreRessource::Classe, classe1, true, false);
    EXPECT_EQ(marquees(), (std::vector<uint32_t>{2 * J + 1, 2 * J + 2}));
    EXPECT_EQ(PlacesAbsentes()[2 * J + 1].Cours, std::vector<uint32_t>{c4});
    // The array is reused: each computation replaces the previous result. The teacher gets the
    // same two places as the class with its parts, since c4 is the lost course in both cases.
    CalculerPlacesAbsentes(GenreRessource::Professeur, prof2, false, false);
    EXPECT_EQ(marquees(), (std::vector<uint32_t>{2 * J + 1, 2 * J + 2}));
    LibererPlacesAbsentes();
    EXPECT_TRUE(PlacesAbsentes().empty());
}

TEST_F(PlanningAbsencesTest, AnAbsenceCountsForARoomOnlyThroughTheTeachersItsPrecisionGivesIt)
{
    vok::test::GardeValeur<S> semaine(SemainesGrilleAbsenceClasse(), S::DeA(2, 2));
    // Both teachers with the second class on Tuesday place 5, each room its own teacher's by precision.
    const uint32_t partage = Cours(1, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}, {GSalle, salle1}, {GSalle, salle2}});
    Placer(partage, J + 5, S::Toutes());
    for (const auto& [professeur, salle] : {std::pair{prof1, salle1}, std::pair{prof2, salle2}}) {
        // The search makes the relation between teacher and course the current one, and the
        // precision is then attached to that relation. The two calls must stay together and in
        // this order for each teacher.
        ASSERT_TRUE(ChercherRelationDansSemaines(GenreRessource::Professeur, professeur, partage, false, false, S::Toutes()));
        ASSERT_TRUE(AjouterPrecision(RelationCourante(), partage, professeur, GenreRessource::Salle, salle));
    }
    ASSERT_TRUE(AjouterAbsence(P(2, 1, 0), P(2, 1, 7), 1, prof1, 0));
    CreerPlacesAbsentes();
    // Place J + 5 = 13 is Tuesday slot 5, where the shared course stands. The list is read right
    // after computing because the next call overwrites it.
    const auto absences = [](uint8_t genre, uint32_t ressource) {
        CalculerPlacesAbsentes(genre, ressource, false, false);
        return PlacesAbsentes()[J + 5].Cours;
    };
    EXPECT_EQ(absences(GenreRessource::Salle, salle1), std::vector<uint32_t>{partage});
    EXPECT_TRUE(absences(GenreRessource::Salle, salle2).empty()) << "la salle du second professeur, présent";
    EXPECT_EQ(absences(GenreRessource::Classe, classe2), std::vector<uint32_t>{partage}) << "la classe voit les deux";
    LibererPlacesAbsentes();
}

} // namespace test_planning_absences
