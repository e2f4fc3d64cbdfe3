/*
 * Builds a 40-week school year with odd weeks in Q1 and even weeks in Q2, then checks the
 * frequency rules of courses against it. The fixture fills the week sets and dates that the date
 * and week lookups read, and its helper creates courses that become current, which is what the
 * frequency calls without a course argument work on. Further tests cover the text and kind
 * conversions and the ordering of placings, in which out-of-range input gets a defined answer.
 */
#include <gtest/gtest.h>

#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

namespace test_frequences_cours {

using S = TypeDomaineHebdomadaire;

class FrequencesCoursTest : public vok::test::TablesDeTest {
protected:
    FrequencesCoursTest() : TablesDeTest(31, {}) {}

    static constexpr double Debut = 46272; // a Monday

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.DateDebutAnnee = Debut;
        // Day offset 277 is the Friday of week 40, since that week's Monday is at offset 7 * 39 =
        // 273. The date tests rely on the year ending inside an even week.
        infos.DateFinAnnee = Debut + 7 * 40 - 3;
        infos.SemainesAnnee = S::DeA(1, 40);
        infos.SemainesQ1 = S::Vide();
        infos.SemainesQ2 = S::Vide();
        for (int32_t w = 1; w <= 40; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    }

    // Creates a course through the normal call, then overwrites its fields directly and saves it.
    // The new course stays current, so the caller can query it at once. A pere of 0 makes the
    // course its own father.
    static uint32_t Cours(uint8_t periode, uint8_t parente, uint32_t pere, uint8_t etat, uint8_t choix)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        t->Periode = periode;
        t->Parente = parente;
        t->CoursPere = pere ? pere : CoursCourant();
        t->Etat = etat;
        t->ChoixSemaine = choix;
        // Place must agree with Etat: an unplaced course carries the NONPLACE() mark, any other
        // state a real place.
        t->Place = etat == EtatCours::NonPlace ? NONPLACE() : 3;
        EXPECT_TRUE(XiModifier(t));
        return CoursCourant();
    }
};

TEST_F(FrequencesCoursTest, TextsAndConversions)
{
    // Kind 4 names nothing, so the text already in the variable must survive the call.
    std::string nom = "inchangé";
    NomGenreFrequence(4, nom);
    EXPECT_EQ(nom, "inchangé");
    NomGenreFrequence(2, nom);
    EXPECT_EQ(nom, "SemaineAB");
    EXPECT_EQ(TexteGenreFrequence(0), TraduireCle("WinConstCoursPlaceFreqQz1"));
    EXPECT_EQ(TexteGenreFrequence(2), TraduireCle("WinConstCoursPlaceFreqUnUn"));
    EXPECT_EQ(TexteGenreFrequence(3), "");
    // Bits stand for alternation kinds, not frequency kinds: bit 0 gives the text of frequency 2,
    // and bit 2 the Qz2 text.
    EXPECT_EQ(TexteEnsembleGenresAlternance(0b101),
              "[" + TraduireCle("WinConstCoursPlaceFreqUnUn") + ", " + TraduireCle("WinConstCoursPlaceFreqQz2") + "]");
    EXPECT_EQ(TexteEnsembleGenresAlternance(0), "[]");
    const char* choix[] = {"", "S1", "S2", "H", "H"};
    for (uint8_t c = 0; c < 5; ++c)
        EXPECT_EQ(TexteChoixSemaine(c), choix[c]);
    // The two conversions undo each other over 0 to 2. Past that range both fall back to the pair
    // formed by alternation 0 and frequency 2.
    for (uint8_t g = 0; g < 3; ++g) {
        EXPECT_EQ(GenreAlternanceDeFrequence(GenreFrequenceDAlternance(g)), g);
        EXPECT_EQ(GenreFrequenceDAlternance(GenreAlternanceDeFrequence(g)), g);
    }
    EXPECT_EQ(GenreAlternanceDeFrequence(3), 0);
    EXPECT_EQ(GenreFrequenceDAlternance(7), 2);
}

TEST_F(FrequencesCoursTest, ASonFollowsItsFatherUnlessPlacedOrWeekly)
{
    struct Cas {
        uint8_t periodePere, periodeFils, etatFils, choix;
        uint8_t genre;
        const char* texte;
        bool fixe;
    };
    // An unplaced son takes its father's frequency unless its own Periode is 2; a placed son uses
    // its own. The week counts as fixed when the choice names the very week of the text: Periode 1
    // with choice 2 is a fixed Q2, with choice 1 it is Q2 but not fixed.
    const Cas cas[] = {
        {0, 0, EtatCours::NonPlace, 0, 3, "Q", false},  // a father in weeks A
        {2, 0, EtatCours::NonPlace, 0, 0, "Q1", false}, // a weekly father
        {0, 2, EtatCours::NonPlace, 2, 2, "Q2", false}, // every week: the choice fixes nothing
        {0, 0, EtatCours::NonPlace, 2, 3, "Q2", true},
        {0, 1, EtatCours::Pose, 2, 1, "Q2", true},
        {0, 1, EtatCours::Pose, 1, 1, "Q2", false},
    };
    for (const Cas& c : cas) {
        // The father comes first because the son needs its number, and the son must be the last
        // one created to be current.
        const uint32_t pere = Cours(c.periodePere, ParenteCours::Pere, 0, EtatCours::Pose, 0);
        Cours(c.periodeFils, ParenteCours::Fils, pere, c.etatFils, c.choix);
        EXPECT_EQ(GenreFrequenceCoursCourant(), c.genre) << c.texte;
        // Starts as the opposite of the expected answer, so a call that forgets to write it fails.
        bool fixe = !c.fixe;
        EXPECT_EQ(TexteFrequenceCoursCourant(fixe), c.texte);
        EXPECT_EQ(fixe, c.fixe) << c.texte;
    }
    // A course that is no son keeps its own Periode.
    Cours(1, ParenteCours::Simple, 0, EtatCours::NonPlace, 2);
    bool fixe = false;
    EXPECT_EQ(TexteFrequenceCoursCourant(fixe), "Q2");
    EXPECT_TRUE(fixe);
}

TEST_F(FrequencesCoursTest, WeeksDatesAndSets)
{
    EXPECT_TRUE(DateEnSemaineA(Debut));
    EXPECT_TRUE(DateEnSemaineB(Debut + 7));
    // Sunday noon still belongs to week 1: the fraction of a day must not push the date into the
    // next week.
    EXPECT_EQ(GenreFrequenceDeDate(Debut + 6.5), 0);
    EXPECT_EQ(GenreFrequenceDeDate(Debut + 8), 1);
    const double derniere = InfosBase().DateFinAnnee; // in week 40, a week B
    EXPECT_EQ(GenreFrequenceDeDate(derniere), 1);
    EXPECT_TRUE(DateEnSemaineB(derniere));
    // One day past the end of the year gives kind 3, and such a date is in neither A nor B.
    EXPECT_EQ(GenreFrequenceDeDate(derniere + 1), 3);
    EXPECT_FALSE(DateEnSemaineA(derniere + 1));
    // Moves the end of the year away so that the limit on the week index, not the end date,
    // refuses the next date.
    InfosBase().DateFinAnnee = Debut + 1000;
    EXPECT_EQ(GenreFrequenceDeDate(Debut + 7 * 53), 3); // index above 52
    // Every ordered comparison with NaN is false, so range checks alone could let it through; kind
    // 3 is required.
    EXPECT_EQ(GenreFrequenceDeDate(std::numeric_limits<double>::quiet_NaN()), 3);

    EXPECT_EQ(GenreFrequenceDeSemaine(3), 0);
    EXPECT_EQ(GenreFrequenceDeSemaine(4), 1);
    // Weeks 45 and 60 are in neither alternation set.
    EXPECT_EQ(GenreFrequenceDeSemaine(45), 3);
    EXPECT_EQ(GenreFrequenceDeSemaine(60), 3);
    EXPECT_EQ(GenreFrequenceDeSemaines(S::DeA(3, 3)), 0);
    EXPECT_EQ(GenreFrequenceDeSemaines(S::DeA(4, 4)), 1);
    EXPECT_EQ(GenreFrequenceDeSemaines(S::DeA(3, 4)), 2);
    EXPECT_EQ(GenreFrequenceDeSemaines(S::Vide()), 3);
    // Starts with weeks in it, so that kind 3 is seen to empty the set; kind 9 later leaves the
    // set as it was.
    S s = S::DeA(1, 2);
    SemainesDeGenreFrequence(3, s);
    EXPECT_TRUE(s.EstVide());
    SemainesDeGenreFrequence(1, s);
    EXPECT_EQ(s, InfosBase().SemainesQ2);
    SemainesDeGenreFrequence(9, s);
    EXPECT_EQ(s, InfosBase().SemainesQ2);
}

TEST_F(FrequencesCoursTest, PlacingsAreStrictlyOrdered)
{
    EmplacementCours a{}, b{}, c{};
    RemplirEmplacement(5, 2, 0, a, S::DeA(1, 3));
    RemplirEmplacement(5, 2, 0, b, S::DeA(1, 3));
    // Equal placings must come before each other in neither direction, as a strict ordering for
    // sorting requires.
    EXPECT_TRUE(EmplacementsEgaux(a, b));
    EXPECT_FALSE(EmplacementAvant(a, b));
    EXPECT_FALSE(EmplacementAvant(b, a));
    // The fields that disagree never make both come before each other.
    RemplirEmplacement(4, 9, 1, b, S::DeA(1, 52));
    RemplirEmplacement(5, 1, 0, c, S::DeA(1, 2));
    // The first value decides alone: 4 comes before 5 although the other values of b are larger.
    EXPECT_TRUE(EmplacementAvant(b, a));
    EXPECT_FALSE(EmplacementAvant(a, b));
    EXPECT_TRUE(EmplacementAvant(c, a));
    EXPECT_FALSE(EmplacementAvant(a, c));
    // With the first three values equal the week sets decide, and weeks 1 to 2 come before weeks 1
    // to 3.
    RemplirEmplacement(5, 2, 0, c, S::DeA(1, 2));
    EXPECT_TRUE(EmplacementAvant(c, a));
    EXPECT_TRUE(EmplacementsDifferents(c, a));
}

} // namespace test_frequences_cours
