/*
 * Exercises the list of teachers by the slot where their day begins, against the small school
 * placed by the base fixture. A test calls Construire with a slot range, a mode, two flags and a
 * date, which fills the shared contenu with one heading per slot followed by its teachers.
 * AccederLigne must then make a row current before TexteCellule or LigneCourante can describe it.
 * Actualiser brings the rows up to date after the base has changed, and Liberer drops them.
 */
#include "lists/EtatDebutCours.h"

#include "model/records/JoursOuvres.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace etat_debut_cours_test {

using namespace vok::test;

// Monday 3 September 2029 starts week 1 (weeks A are the odd ones).
class EtatDebutCoursTest : public EcolePlacement {
protected:
    void TearDown() override
    {
        // The list is emptied while the base fixture still stands, since its rows refer to courses
        // held there.
        contenu.Liberer();
        EcolePlacement::TearDown();
    }
    // Weeks count from 1 and days from 0 for Monday: Jour(2, 1) is the start date plus 7 plus 1,
    // the Tuesday of week 2. This holds only while DateDebutAnnee is a Monday.
    double Jour(int32_t semaine, int32_t jour) const { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // Every row as "hour|site|rooms|teacher".
    std::vector<std::string> Lignes()
    {
        std::vector<std::string> lignes;
        for (uint32_t i = 1; i <= contenu.NombreLignes(); ++i) {
            // Rows are numbered from 1, and this call also moves the list to row i, so the cells
            // read below depend on it.
            EXPECT_TRUE(contenu.AccederLigne(i));
            std::string l;
            for (int32_t c = 0; c < 4; ++c)
                l += (c ? "|" : "") + contenu.TexteCellule(c);
            lignes.push_back(l);
        }
        return lignes;
    }
    TEtatDebutCours contenu;
};

TEST_F(EtatDebutCoursTest, EachTeacherComesUnderTheSlotOfItsFirstCourseOfTheDay)
{
    const std::string h0 = "  " + TexteHoraire(GenreHoraireDebut, 0), h6 = "  " + TexteHoraire(GenreHoraireDebut, 6);
    // Thursday of week 1: DURAND's course of weeks A at slot 0, MARTIN's at slot 6.
    contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, false, Jour(1, 3));
    // Without the sort by room the site cell reads "Sans site"; the calls below that pass true as
    // fifth argument expect it empty.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{h0 + "|||1 professeur", "|Sans site||DURAND",
                                                  h6 + "|||1 professeur", "|Sans site||MARTIN"}));
    // A range leaving both out, then one slot alone.
    contenu.Construire(1, 5, ModeEtatDebutCours::SansAnonymes, false, false, Jour(1, 3));
    // Slots 1 to 5 stop just short of the starts at 0 and 6, while the range 6 to 6 below still
    // finds MARTIN: both bounds belong to the range.
    EXPECT_EQ(contenu.NombreLignes(), 0u);
    contenu.Construire(6, 6, ModeEtatDebutCours::SansAnonymes, false, true, Jour(1, 3));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{h6 + "|||1 professeur", "|||MARTIN"}));
    // Monday: MARTIN's first course is in S101; the later course of the day does not count.
    contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, true, Jour(1, 0));
    ASSERT_EQ(contenu.NombreLignes(), 2u);
    ASSERT_TRUE(contenu.AccederLigne(2));
    EXPECT_EQ(contenu.TexteCellule(ColonneEtatDebutCours::Salles), "S101");
    EXPECT_EQ(contenu.LigneCourante()->Cours, c1);
}

TEST_F(EtatDebutCoursTest, ACourseRowNamesTheTeacherInFull)
{
    // The first name is changed on the current teacher record, so prof1 has to be read first.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TProfesseur>(TableProfesseur), prof1));
    ASSERT_TRUE(ModifierPrenomProfesseurCourant("Élise"));
    const std::string h6 = "  " + TexteHoraire(GenreHoraireDebut, 6);
    contenu.Construire(6, 6, ModeEtatDebutCours::SansAnonymes, false, true, Jour(1, 3));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{h6 + "|||1 professeur", "|||MARTIN Élise"}));
}

TEST_F(EtatDebutCoursTest, SortedByTeacherTheRowsOfASlotFollowTheAlphabet)
{
    // Both teachers start Tuesday at slot 1 once DURAND's course of Wednesday moves there.
    Placer(c4, 9, S::Toutes());
    // With eight slots a day, place 9 is 8 + 1, Tuesday at slot 1. Both sort orders must give the
    // same three rows: one heading and two teachers.
    for (bool parSalle : {false, true}) {
        contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, parSalle, Jour(2, 1));
        const std::vector<std::string> lignes = Lignes();
        ASSERT_EQ(lignes.size(), 3u);
        EXPECT_NE(lignes[0].find("2 professeurs"), std::string::npos);
        // By room: DURAND's "Sciences" before MARTIN's course without room, which comes last; by teacher:
        // DURAND first too.
        EXPECT_NE(lignes[1].find("DURAND"), std::string::npos) << parSalle;
        EXPECT_NE(lignes[2].find("MARTIN"), std::string::npos) << parSalle;
    }
}

TEST_F(EtatDebutCoursTest, NoRowOnAHolidayNorOnADayNotWorked)
{
    contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, true, Jour(10, 2));
    EXPECT_EQ(contenu.NombreLignes(), 0u);
    contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, true, Jour(1, 2));
    EXPECT_GT(contenu.NombreLignes(), 0u) << "the same weekday of another week";
    const double dimanche = Jour(1, 6);
    // Checks the premise first: if Sunday counted as worked, the empty list below would prove
    // nothing.
    ASSERT_EQ(ValeurJourDeDate(JoursOuvresDeBase(-1), dimanche), 0);
    contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, true, dimanche);
    EXPECT_EQ(contenu.NombreLignes(), 0u);
    // The date asked for is kept even when it yields no row.
    EXPECT_EQ(contenu.Date(), dimanche);
}

TEST_F(EtatDebutCoursTest, ARefreshDropsTheRowsOfADeletedCourseAndTheirHeading)
{
    contenu.Construire(0, 7, ModeEtatDebutCours::SansAnonymes, false, false, Jour(1, 3));
    ASSERT_EQ(contenu.NombreLignes(), 4u);
    ASSERT_TRUE(SupprimerCours(c9));
    // The deletion does not touch the list: row 4 is still there but can no longer be reached
    // until Actualiser runs.
    EXPECT_FALSE(contenu.AccederLigne(4)) << "a row whose course is gone";
    contenu.Actualiser();
    // Of the four rows, MARTIN's goes with the course, and so does the slot 6 heading it leaves
    // without a teacher.
    ASSERT_EQ(contenu.NombreLignes(), 2u);
    ASSERT_TRUE(contenu.AccederLigne(2));
    EXPECT_EQ(contenu.TexteCellule(ColonneEtatDebutCours::Professeur), "DURAND");
    contenu.Liberer();
    EXPECT_EQ(contenu.NombreLignes(), 0u);
    EXPECT_FALSE(contenu.TriParSalle()) << "the arguments stay";
}

TEST(ModeEtatDebutCours, TheSourceBitsAreNormalised)
{
    namespace M = ModeEtatDebutCours;
    // When several source bits are set, Selection wins over SansAnonymes, which wins over
    // Extraits; with none set, Extraits is the fallback.
    EXPECT_EQ(NormaliserModeEtatDebutCours(M::Selection | M::SansAnonymes | M::Extraits), M::Selection);
    EXPECT_EQ(NormaliserModeEtatDebutCours(M::SansAnonymes | M::Extraits), M::SansAnonymes);
    EXPECT_EQ(NormaliserModeEtatDebutCours(0), M::Extraits);
}

} // namespace etat_debut_cours_test
