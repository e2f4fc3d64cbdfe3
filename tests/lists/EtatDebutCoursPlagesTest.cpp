/*
 * Checks the list of teachers whose first course starts within a range of slots, and the date
 * range used to print it. Each list test creates its own courses on a Monday, builds the list for
 * that day and compares its rows as short texts, so both content and order count. The cases cover
 * the choice of the first course, the order by room or by teacher, and the grouping by site. The
 * last test leaves the rows aside and checks how the two print dates constrain each other.
 */
#include "lists/EtatDebutCours.h"

#include "model/calendar/AnneeScolaire.h"
#include "model/records/JoursOuvres.h"
#include "settings/Sites.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace etat_debut_cours_plages_test {

using namespace vok::test;
namespace G = GenreLigneEtatDebutCours;
namespace C = ColonneEtatDebutCours;

// The school's teachers and rooms without its courses: each test places its own on Monday of week 1.
class EtatDebutCoursPlagesTest : public EcolePlacement {
protected:
    // Set in the constructor, so it is in place before gtest calls SetUp.
    EtatDebutCoursPlagesTest() { AvecCoursDeLEcole = false; }

    // Weeks count from 1 and days from 0, so week 1 day 0 is the first date of the year and week
    // 10 day 6 lies 69 days later (7 * 9 + 6).
    double Jour(int32_t semaine, int32_t jour) const { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // A course of one place of the teacher (and rooms) on Monday at the slot.
    static void CoursA(uint32_t professeur, int32_t creneau, std::vector<uint32_t> salles = {})
    {
        // The course lasts one place and gets its rooms before it is placed. ASSERT_TRUE in the
        // loop requires this function to return void.
        const uint32_t c = Cours(1, {{GProf, professeur}});
        for (uint32_t s : salles)
            ASSERT_TRUE(AjouterRessourceAuCours(c, s, GSalle, S::Toutes()));
        Placer(c, uint32_t(creneau), S::Toutes());
    }
    // Each row as its kind, slot and the text that names it (the teacher, else the site).
    static std::vector<std::string> Lignes(TEtatDebutCours& l)
    {
        std::vector<std::string> lignes;
        // Rows are numbered from 1, and a row that cannot be accessed is left out of the result.
        for (uint32_t i = 1; i <= l.NombreLignes(); ++i) {
            if (!l.AccederLigne(i))
                continue;
            const TLigneEtatDebutCours& r = *l.LigneCourante();
            // Teacher rows have no prefix. The space before the rooms remains when there are none,
            // which is why the expected texts include "DURAND ".
            const std::string genre = r.Genre == G::Creneau ? "creneau " : r.Genre == G::Site ? "site " : "";
            const std::string texte = r.Genre == G::Creneau ? std::to_string(r.Creneau) + " " + l.TexteCellule(C::Professeur)
                                      : r.Genre == G::Site  ? l.TexteCellule(C::Site)
                                                            : l.TexteCellule(C::Professeur) + " " + l.TexteCellule(C::Salles);
            lignes.push_back(genre + texte);
        }
        return lignes;
    }
};

TEST_F(EtatDebutCoursPlagesTest, TheFirstCourseInsideTheSlotsCountsOnce)
{
    CoursA(prof1, 1);
    CoursA(prof1, 5);
    CoursA(prof2, 6);
    // The earlier course is created after the later one, so the order of creation cannot pass for
    // the order of time.
    CoursA(prof2, 4);
    // Both bounds are included: 5 to 5 still finds slot 5. From 0 to 7, MARTIN counts at slot 1
    // and is not repeated at 5; from 7 to 7 there is no row, not even a slot heading.
    struct Cas {
        int32_t Premier, Dernier;
        std::vector<std::string> Lignes;
    } const cas[] = {
        // MARTIN's course at slot 1 does not hide the one at slot 5; DURAND is listed at his earlier start.
        {3, 7, {"creneau 4 1 professeur", "DURAND ", "creneau 5 1 professeur", "MARTIN "}},
        {0, 7, {"creneau 1 1 professeur", "MARTIN ", "creneau 4 1 professeur", "DURAND "}},
        {5, 5, {"creneau 5 1 professeur", "MARTIN "}},
        {7, 7, {}},
    };
    // One list serves all cases, so each Construire also has to clear the rows of the case before.
    TEtatDebutCours liste;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Premier) + ".." + std::to_string(c.Dernier));
        liste.Construire(c.Premier, c.Dernier, ModeEtatDebutCours::SansAnonymes, false, true, Jour(1, 0));
        EXPECT_EQ(Lignes(liste), c.Lignes);
    }
}

TEST_F(EtatDebutCoursPlagesTest, ByRoomTheRoomsCompareRankByRankAndCoursesWithoutRoomComeLast)
{
    const uint32_t a = Salle("A1"), z = Salle("Z9"), b = Salle("B2");
    const uint32_t p3 = Professeur("CARON"), p4 = Professeur("BLANC");
    // Rooms are given in reverse order, yet they have to be shown and compared as A1, Z9.
    CoursA(prof1, 2, {z, a});  // A1, Z9
    CoursA(prof2, 2);          // no room
    CoursA(p3, 2, {b, a});     // A1, B2: before A1, Z9 on the second room
    CoursA(p4, 2, {b});
    TEtatDebutCours liste;
    liste.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, true, Jour(1, 0));
    EXPECT_EQ(Lignes(liste), (std::vector<std::string>{"creneau 2 4 professeurs", "CARON A1, B2", "MARTIN A1, Z9",
                                                       "BLANC B2", "DURAND "}));
    // With the fifth argument false the same rows follow the teachers' names, and DURAND without a
    // room is no longer last.
    liste.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, false, Jour(1, 0));
    EXPECT_EQ(Lignes(liste), (std::vector<std::string>{"creneau 2 4 professeurs", "BLANC B2", "CARON A1, B2",
                                                       "DURAND ", "MARTIN A1, Z9"}));
}

TEST_F(EtatDebutCoursPlagesTest, ByRoomWithSitesEachSiteInOrderHoldsItsCoursesInRoomOrder)
{
    ASSERT_TRUE(CreerSite("Nord"));
    ASSERT_TRUE(CreerSite("Annexe"));
    // The two new sites are found through the identifiers that follow the default site's; a result
    // of 0 would mean that none was found.
    const int32_t premier = IdentDuSite(SiteParDefaut());
    const uint32_t nord = SiteDIdent(premier + 1), annexe = SiteDIdent(premier + 2);
    ASSERT_NE(nord, 0u);
    ASSERT_NE(annexe, 0u);
    const uint32_t n1 = Salle("N1"), n2 = Salle("N2"), x1 = Salle("X1");
    ASSERT_TRUE(ModifierSiteSalle(n1, nord));
    ASSERT_TRUE(ModifierSiteSalle(n2, nord));
    ASSERT_TRUE(ModifierSiteSalle(x1, annexe));
    const uint32_t p3 = Professeur("CARON");
    CoursA(prof1, 3, {n2});
    CoursA(prof2, 3, {x1});
    CoursA(p3, 3, {n1});
    TEtatDebutCours liste;
    // Nord was created first, but Annexe comes first in the list. Inside Nord, CARON in N1
    // precedes MARTIN in N2, although his course was created last.
    liste.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, true, true, Jour(1, 0));
    EXPECT_EQ(Lignes(liste), (std::vector<std::string>{"creneau 3 3 professeurs", "site Annexe", "DURAND X1",
                                                       "site Nord", "CARON N1", "MARTIN N2"}));
}

TEST_F(EtatDebutCoursPlagesTest, TheDatesOfAPrintPullEachOtherInsideTheSchoolYear)
{
    TPlageDatesEtatDebutCours plage;
    plage.FixerPremiere(Jour(10, 0));
    plage.FixerDerniere(Jour(10, 6));
    // Monday to Sunday of week 10: the holiday and Sunday left out.
    std::vector<double> jours;
    // Day 2 is the holiday and day 6 the Sunday; the expected days come from the same test that
    // the list applies to a single day.
    for (int32_t j = 0; j <= 6; ++j)
        if (JourConstruitEtatDebutCours(Jour(10, j)))
            jours.push_back(Jour(10, j));
    EXPECT_EQ(plage.Jours(), jours);
    EXPECT_EQ(std::find(jours.begin(), jours.end(), Jour(10, 2)), jours.end());

    plage.FixerPremiere(Jour(12, 0)); // after the last: the last follows
    EXPECT_EQ(plage.Premiere, Jour(12, 0));
    EXPECT_EQ(plage.Derniere, Jour(12, 0));
    plage.FixerDerniere(Jour(11, 3)); // before the first: the first follows
    EXPECT_EQ(plage.Premiere, Jour(11, 3));
    EXPECT_EQ(plage.Derniere, Jour(11, 3));
    // A date beyond the school year is brought back to its last day. The expected value is rounded
    // down because the bound may carry a fraction of a day.
    plage.FixerDerniere(DerniereDate() + 30);
    EXPECT_EQ(plage.Derniere, std::floor(DerniereDate()));
    // Moving the first date back to the start of the year leaves the last one alone, since the two
    // are still in order.
    plage.FixerPremiere(PremiereDate() - 30);
    EXPECT_EQ(plage.Premiere, std::floor(PremiereDate()));
    EXPECT_EQ(plage.Derniere, std::floor(DerniereDate()));
}

} // namespace etat_debut_cours_plages_test
