/*
 * Checks the statement of teaching time lost to the councils of a session. SetUp places one
 * council; each test adds lessons around it, calls ConstruireBilanSession and reads the rows back.
 * Sorting, hiding the detail and reading act on the statement last built, which is shared by free
 * functions and not held by the test. A change to lessons or councils therefore needs a new build
 * before the rows are read.
 */
#include "councils/EcoleConseils.h"

#include "absences/WinAnnulationCours.h"
#include "councils/BilanSession.h"
#include "councils/WinCoursGenantSession.h"
#include "framework/time/OutilDuree.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_bilan_session {

using vok::test::EcoleConseils;
namespace G = GenreRessource;

// One week from Monday 2 December 2024; the session day holds the timetable places 4 to 11, a session place
// lasting as long as a timetable place (half an hour). A one-hour council of 3A with MARTIN, whose presence is
// mandatory, on Monday at session places 2 and 3 (timetable places 6 and 7).
class BilanSessionTest : public EcoleConseils {
protected:
    BilanSessionTest() : EcoleConseils(28) {}

    void SetUp() override
    {
        // The base class goes first, since the records below are created in the school it
        // prepares. The council needs the session, class and teachers to exist, and is placed
        // last.
        EcoleConseils::SetUp();
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        martin = Professeur("MARTIN");
        durand = Professeur("DURAND");
        troisA = Classe("3A");
        troisB = Classe("3B");
        conseil = Conseil(session, troisA, {{martin, true}, {durand, false}});
        Placer(conseil, 2);
    }
    void TearDown() override
    {
        // The statement is reached through free functions, so its rows would otherwise outlive the
        // test that built them.
        ViderBilanSession();
        EcoleConseils::TearDown();
    }

    // The rows shown as "class | lost" lines.
    static std::vector<std::string> Lignes()
    {
        std::vector<std::string> lignes;
        for (uint32_t i = 0; i < NombreLignesBilanSession(); ++i) {
            const TLigneBilanSession& l = *LigneBilanSession(i);
            // A total row has no lesson, so its Cours is 0; it gets the "= " prefix to tell it
            // from a detail row with the same text.
            lignes.push_back((l.Cours == 0 ? "= " : "") + ClasseLigneBilanSession(l) + " | " +
                             DureeNonAssureeLigneBilanSession(l));
        }
        return lignes;
    }
    // Durations are fractions of a day: half an hour is 0.5 / 24. Expected texts go through the
    // program's own formatting, so the tests don't depend on how a duration is written.
    static std::string Duree(double heures) { return TOutilDuree::DureeEnChaine(AffecterDuree(heures / 24)); }

    uint32_t session = 0, martin = 0, durand = 0, troisA = 0, troisB = 0, conseil = 0;
};

TEST_F(BilanSessionTest, TheTimeLostFollowsHowTheLessonMeetsTheCouncil)
{
    struct Cas {
        const char* nom;
        uint32_t place, duree; // timetable place on Monday, length in places
        // The loss is the overlap with places 6 and 7, at half an hour a place. A lesson at 7 for
        // 2 places shares only place 7, so 0.5; one at 5 for 4 places covers both, so 1. Those at
        // 4 and 8 merely touch the council and lose nothing.
        double perdu;          // hours
    } cas[] = {
        {"commence une demi-heure après le début", 7, 2, 0.5},
        {"finit une demi-heure après le début", 5, 2, 0.5},
        {"deux heures qui couvrent le conseil", 5, 4, 1},
        {"finit quand le conseil commence", 4, 2, 0},
        {"commence quand le conseil finit", 8, 2, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t cours = Cours({{G::Professeur, martin}, {G::Classe, troisB}}, c.place, c.duree);
        ConstruireBilanSession(session, TriBilan::Classe, false);
        if (c.perdu == 0)
            EXPECT_EQ(NombreLignesBilanSession(), 0u);
        else
            EXPECT_EQ(Lignes(), (std::vector<std::string>{"= 3B | " + Duree(c.perdu), "3B | " + Duree(c.perdu)}));
        // ChercherCours makes the lesson current, and SupprimerCoursCourant acts on the current
        // one. A lesson left behind would add its rows to the next case.
        ASSERT_TRUE(ChercherCours(cours));
        ASSERT_TRUE(SupprimerCoursCourant());
    }
}

TEST_F(BilanSessionTest, OnlyLessonsSharingAMandatoryResourceOnTheCouncilsDayCount)
{
    // DURAND is not mandatory; Tuesday is another day; a lesson cancelled that week does not count.
    Cours({{G::Professeur, durand}, {G::Classe, troisB}}, 6, 2);
    // Adding 16 moves place 6 from Monday to Tuesday at the same hour, so only the day differs
    // from a lesson that counts.
    Cours({{G::Professeur, martin}, {G::Classe, troisB}}, 16 + 6, 2);
    const uint32_t annule = Cours({{G::Professeur, martin}, {G::Classe, troisB}}, 6, 2);
    TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Vide(), ajoutees;
    // Weeks are designated by number, not by date; the number is worked out from the start of the
    // school year.
    semaine.Inclure(TMethodesCalendrier::NumeroDeSemaine(false, Date(2024, 12, 2), InfosBase().DateDebutAnnee));
    ASSERT_TRUE(AnnulerCoursDansSemaines(annule, CauseAnnulation::Manuelle, semaine, ajoutees));
    ConstruireBilanSession(session, TriBilan::Classe, false);
    EXPECT_EQ(NombreLignesBilanSession(), 0u);
    // An unplaced council makes nobody miss anything.
    Cours({{G::Professeur, martin}, {G::Classe, troisB}}, 6, 2);
    // Two rows, the total for 3B and its lesson, prove that this lesson does count while the
    // council is placed. The zero after the council is unplaced therefore comes from that change
    // alone.
    ConstruireBilanSession(session, TriBilan::Classe, false);
    EXPECT_EQ(NombreLignesBilanSession(), 2u);
    Placer(conseil, 0xFFFF, EtatCours::NonPlace);
    ConstruireBilanSession(session, TriBilan::Classe, false);
    EXPECT_EQ(NombreLignesBilanSession(), 0u);
}

TEST_F(BilanSessionTest, TotalsFollowTheSortAndTheDetailCanBeHidden)
{
    const uint32_t quatreA = Classe("4A");
    // A lesson of two classes, another of 4A alone, longer.
    Cours({{G::Professeur, martin}, {G::Classe, troisB}, {G::Classe, quatreA}}, 6, 1);
    Cours({{G::Professeur, martin}, {G::Classe, quatreA}}, 7, 1);
    // The lesson of two classes gives one row for each class. 3B loses 0.5 hour, while 4A loses
    // 0.5 in each of two lessons, so 1 in total: two totals and three detail rows.
    ConstruireBilanSession(session, TriBilan::Classe, false);
    const std::string demi = Duree(0.5), heure = Duree(1);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"= 3B | " + demi, "3B | " + demi, "= 4A | " + heure, "4A | " + demi,
                                                  "4A | " + demi}));
    // Totals only, in class order; the detail comes back under each total.
    FixerCumulSeulBilanSession(true);
    // Hiding the detail does not change the totals, which still include the hidden rows.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"= 3B | " + demi, "= 4A | " + heure}));
    FixerCumulSeulBilanSession(false);
    EXPECT_EQ(NombreLignesBilanSession(), 5u);
    // By time lost: the class that loses the most first.
    TrierBilanSession(TriBilan::Perdu);
    EXPECT_EQ(Lignes().front(), "= 4A | " + heure);
    // 4A's total and its two lessons take rows 0 to 2, which puts 3B's total at 3.
    EXPECT_EQ(Lignes()[3], "= 3B | " + demi);
    // By day: one total for Monday, dated, over the three rows.
    TrierBilanSession(TriBilan::Jour);
    // The three detail rows of 0.5 hour add up to 1.5 under the single total.
    ASSERT_EQ(NombreLignesBilanSession(), 4u);
    const TLigneBilanSession& jour = *LigneBilanSession(0);
    EXPECT_EQ(jour.Cours, 0u);
    EXPECT_EQ(DureeNonAssureeLigneBilanSession(jour), Duree(1.5));
    EXPECT_EQ(DateLigneBilanSession(jour, false), "02/12/24");
    EXPECT_EQ(DateLigneBilanSession(jour, true), "02/12/2024");
}

TEST_F(BilanSessionTest, APartIsNamedAloneUnderItsClassTotalAndWithItsClassOtherwise)
{
    ASSERT_TRUE(CreerPartition("Langues", troisB, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", troisB, XiNumeroCourant(cadre::Handle(TablePartition)), true));
    // Each creation leaves its record current in its table, and the number is read from there. It
    // must be read before another creation moves the current record.
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    Cours({{G::Professeur, martin}, {G::Partie, partie}}, 6, 2);
    ConstruireBilanSession(session, TriBilan::Classe, false);
    ASSERT_EQ(NombreLignesBilanSession(), 2u);
    EXPECT_EQ(ClasseLigneBilanSession(*LigneBilanSession(0)), NomClasse(troisB));
    // Under the total of its class the part's short name is enough. Sorted by teacher, no class
    // total stands above it, so the row uses the other form of NomPartie.
    EXPECT_EQ(ClasseLigneBilanSession(*LigneBilanSession(1)), NomPartie(partie, 0));
    TrierBilanSession(TriBilan::Professeurs);
    ASSERT_EQ(NombreLignesBilanSession(), 2u);
    EXPECT_EQ(ClasseLigneBilanSession(*LigneBilanSession(1)), NomPartie(partie, 2));
    EXPECT_EQ(ProfesseursLigneBilanSession(*LigneBilanSession(1)), NomCompletProfesseur(martin, 2));
}

TEST_F(BilanSessionTest, ReadingThePriorityMakesNoHinderingRecord)
{
    const uint32_t cours = Cours({{G::Professeur, martin}, {G::Classe, troisB}}, 6, 2);
    ConstruireBilanSession(session, TriBilan::Classe, false);
    // The count is taken after the build, so that only the reading of the priority can change it.
    const uint32_t avant = NombreCoursGenantsSession();
    ASSERT_EQ(NombreLignesBilanSession(), 2u);
    EXPECT_TRUE(PrioritaireLigneBilanSession(*LigneBilanSession(1)));
    EXPECT_EQ(NombreCoursGenantsSession(), avant);
    // The same row then answers differently without a new build: the priority is looked up when
    // asked for, not stored at build time.
    ASSERT_TRUE(ChangerEstGenant(session, cours, false));
    EXPECT_FALSE(PrioritaireLigneBilanSession(*LigneBilanSession(1)));
}

} // namespace test_bilan_session
