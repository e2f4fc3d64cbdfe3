// Which courses have weeks in the displayed period, the choice of that period and what follows it, on a
// base of two calendars under the hooks of the start-up.

#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"

#include "model/courses/FixtureOperationsCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_domaine_affichage {

using vok::test::S;
using vok::test::Semaines;

// Gives the tests two calendars whose periods overlap differently, and a journal in which the
// hooks write as they are called. Comparing the journal as a whole checks the order of the steps
// as well as their presence.
class DomaineAffichageTest : public vok::test::FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        Installer(SemainesCourantes(), S::Toutes());
        Installer(PeriodeChoisie(), PeriodeChoisie());
        // The wait window runs its work and says what it showed.
        Installer(CrochetsDeLaPatience().Executer, [this](const std::string& message, const std::function<void()>& f) {
            // Written before the work runs, so that whatever the work itself records comes after
            // the message.
            journal.push_back("patience " + message);
            f();
        });
    }

    // Semesters on rank 1, trimesters on rank 2.
    void DeuxCalendriers()
    {
        ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
        // Read right after the creation, while the new calendar is still the current record; the
        // next creation would replace it.
        semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        // The whole year belongs to every calendar, as a new calendar of the program has it.
        CreerRelationsParDefautDuCalendrier(semestres);
        ASSERT_TRUE(CreerPeriode("S1", Semaines(1, 20), semestres));
        s1 = PeriodeCourante();
        // The semesters meet without a gap: weeks 1 to 20, then 21 to 52. Trimesters cut the year
        // elsewhere, so the same week belongs to periods with different starts.
        ASSERT_TRUE(CreerPeriode("S2", Semaines(21, 52), semestres));
        s2 = PeriodeCourante();
        ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 2));
        trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(trimestres);
        ASSERT_TRUE(CreerPeriode("T1", Semaines(1, 12), trimestres));
        // No trimester covers weeks 31 to 52, and none starts at week 21, where the second
        // semester does.
        ASSERT_TRUE(CreerPeriode("T2", Semaines(13, 30), trimestres));
        t2 = PeriodeCourante();
    }
    // Creates a simple, unplaced course, then sets its calendar in a second step through Changer,
    // which leaves that course current.
    static uint32_t CoursDe(uint32_t calendrier, const S& potentiel, uint8_t statut = StatutCours::Enseignement)
    {
        const uint32_t cours = Cours(potentiel, PeriodeCours::SemaineAB, ParenteCours::Simple, statut);
        Changer(cours, [&](TCours& c) { c.Calendrier = calendrier; });
        return cours;
    }
    // Reads the course into the shared current record, lets the caller edit it there and writes it
    // back. Anything the caller held in that record before is lost.
    static void Changer(uint32_t cours, const std::function<void(TCours&)>& changer)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        changer(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    // Sets the chosen period and its weeks together but recomputes nothing: the courses keep their
    // flags until a calculation is called.
    static void Afficher(uint32_t periode)
    {
        PeriodeChoisie() = periode;
        SemainesCourantes() = DomaineSemainesPeriode(periode);
    }
    static bool Dans(uint32_t cours) { return Lu(cours).DansDomaine != 0; }

    uint32_t semestres = 0, trimestres = 0, s1 = 0, s2 = 0, t2 = 0;
    std::vector<std::string> journal;
};

TEST_F(DomaineAffichageTest, ACourseIsInThePeriodOfItsCalendarByItsPlacedWeeksElseByTheWeeksItMayTake)
{
    DeuxCalendriers();
    // Has every week, both possible and placed, and is still expected out of the first semester
    // because it follows the other calendar.
    const uint32_t autreCalendrier = CoursDe(trimestres, S::Toutes());
    Placer(autreCalendrier, 3, S::Toutes());
    const uint32_t placeDedans = CoursDe(semestres, S::Toutes());
    Placer(placeDedans, 3, Semaines(1, 5));
    // Placed outside the period, but it may take its weeks.
    const uint32_t placeHors = CoursDe(semestres, S::Toutes());
    Placer(placeHors, 3, Semaines(25, 30));
    // Neither the placed weeks 25 to 30 nor the possible weeks 25 to 52 reach weeks 1 to 20, so
    // nothing brings this one in.
    const uint32_t placeHorsSansRecours = CoursDe(semestres, Semaines(25, 52));
    Placer(placeHorsSansRecours, 3, Semaines(25, 30));
    // Failed or unplaced: the weeks it may take decide, whatever weeks it keeps placed.
    const uint32_t enEchec = CoursDe(semestres, Semaines(5, 10));
    Placer(enEchec, 3, Semaines(30, 31), EtatCours::EnEchec);
    const uint32_t nonPlaceHors = CoursDe(semestres, Semaines(30, 40));
    // The reverse trap: the weeks kept as placed, 1 to 5, lie in the period, but an unplaced
    // course is judged by its possible weeks, 30 to 40.
    Placer(nonPlaceHors, 3, Semaines(1, 5), EtatCours::NonPlace);
    // Councils, substitutions, cancellations and study halls keep their flag either way.
    std::vector<std::pair<uint32_t, bool>> gardes;
    for (uint8_t statut : {StatutCours::ConseilDeClasse, StatutCours::Remplacement, StatutCours::Annule,
                           StatutCours::Permanence})
        for (bool drapeau : {false, true}) {
            // The weeks contradict the flag: a true flag goes with weeks 40 to 42, outside the
            // first semester, and a false one with weeks 1 to 3, inside it. A recomputation of
            // these courses would therefore flip the flag and be noticed.
            const uint32_t cours = CoursDe(semestres, drapeau ? Semaines(40, 42) : Semaines(1, 3), statut);
            Changer(cours, [&](TCours& c) { c.DansDomaine = drapeau; });
            gardes.emplace_back(cours, drapeau);
        }
    Afficher(s1);
    // Sets a known current course, to check that the walk over the whole table puts it back.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), placeHors));
    CalculerCoursDansDomaine();
    EXPECT_EQ(CoursCourant(), placeHors);

    const std::pair<uint32_t, bool> attendus[] = {{autreCalendrier, false}, {placeDedans, true},
                                                  {placeHors, true},        {placeHorsSansRecours, false},
                                                  {enEchec, true},          {nonPlaceHors, false}};
    for (const auto& [cours, dans] : attendus)
        EXPECT_EQ(Dans(cours), dans) << cours;
    for (const auto& [cours, drapeau] : gardes)
        EXPECT_EQ(Dans(cours), drapeau) << cours;

    // Another period, given: the displayed one stays.
    CalculerCoursDansDomainePourPeriode(t2);
    EXPECT_EQ(PeriodeChoisie(), s1);
    EXPECT_EQ(SemainesCourantes(), Semaines(1, 20));
    // The second trimester now decides: its own calendar's course comes in, and the semester
    // course goes out.
    EXPECT_TRUE(Dans(autreCalendrier));
    EXPECT_FALSE(Dans(placeDedans));

    // A period that no longer exists has no weeks: no course is in.
    const uint32_t disparue = s2;
    ASSERT_TRUE(SupprimerPeriode(disparue));
    Afficher(s1);
    // Only the period changes; the displayed weeks stay 1 to 20. Every computed course still goes
    // out, so the weeks come from the chosen period and not from that global.
    PeriodeChoisie() = disparue;
    CalculerCoursDansDomaine();
    for (const auto& [cours, dans] : attendus)
        EXPECT_FALSE(Dans(cours)) << cours;
    for (const auto& [cours, drapeau] : gardes)
        EXPECT_EQ(Dans(cours), drapeau) << cours;
}

TEST_F(DomaineAffichageTest, AFatherIsInWhenOneOfItsSonsIsAndAnyMemberRecomputesTheWholeFamily)
{
    DeuxCalendriers();
    // The father's own weeks, 30 to 40, miss the first semester, so only its sons can bring it in.
    const uint32_t pere = CoursDe(semestres, Semaines(30, 40));
    const uint32_t filsHors = CoursDe(semestres, Semaines(30, 40));
    const uint32_t filsDedans = CoursDe(semestres, Semaines(1, 5));
    const uint32_t autreFils = CoursDe(semestres, Semaines(2, 3));
    Famille(pere, filsHors);
    Famille(pere, filsDedans);
    Famille(pere, autreFils);
    Afficher(s1);
    CalculerCoursDansDomaine();
    EXPECT_TRUE(Dans(pere));
    EXPECT_FALSE(Dans(filsHors));
    EXPECT_TRUE(Dans(filsDedans));

    // Every flag wrong; one son recomputed puts back its father and its brothers, and stays current.
    for (uint32_t cours : {pere, filsHors, filsDedans, autreFils})
        Changer(cours, [](TCours& c) { c.DansDomaine = !c.DansDomaine; });
    // The recomputation starts from the current course; a son is chosen here to show that it
    // reaches the father and the brothers too.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), filsHors));
    // Without a period given, the displayed one counts, here the first semester.
    EXPECT_EQ(CalculerDansDomaineCoursEtFamille(nullptr), 0);
    EXPECT_EQ(CoursCourant(), filsHors);
    EXPECT_TRUE(Dans(pere));
    EXPECT_FALSE(Dans(filsHors));
    EXPECT_TRUE(Dans(filsDedans));
    EXPECT_TRUE(Dans(autreFils));

    // For a period given, the father follows its sons there.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    // In the second semester the roles turn round: weeks 30 to 40 are in, weeks 1 to 5 are out,
    // and the father follows the son that is in.
    CalculerDansDomaineCoursEtFamille(&s2);
    EXPECT_TRUE(Dans(pere));
    EXPECT_TRUE(Dans(filsHors));
    EXPECT_FALSE(Dans(filsDedans));
    // No son in the period: the father is out whatever its own weeks.
    Changer(pere, [](TCours& c) { c.DomainePotentiel = S::Toutes(); });
    // This was the last son with weeks in the second semester; all three now end by week 5, while
    // the father has every week.
    Changer(filsHors, [](TCours& c) { c.DomainePotentiel = Semaines(1, 5); });
    CalculerCoursDansDomainePourPeriode(s2);
    EXPECT_FALSE(Dans(pere));
}

TEST_F(DomaineAffichageTest, ChoosingAPeriodSetsTheDisplayedWeeksRecomputesTheCoursesAndRefreshesUnderAWaitWindow)
{
    // One period only (the whole year): nothing but the base marked modified.
    EntreeFichierBase(Slot).SetModifie(false);
    // With a single period there is nothing to choose: the mode is -1, the weeks asked for come
    // back as given, and the displayed weeks do not change.
    const TChoixPeriode seule = ChoisirPeriodeAffichee(1, Semaines(1, 20));
    EXPECT_EQ(seule.Mode, -1);
    EXPECT_EQ(seule.Semaines, Semaines(1, 20));
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(EntreeFichierBase(Slot).Modifie());

    DeuxCalendriers();
    const uint32_t annee = IdentPeriodeAnneeComplete();
    ASSERT_NE(annee, 0u);
    // Weeks 13 and 14 of the trimesters put this course in for the second trimester and the whole
    // year, and out for the second semester.
    const uint32_t cours = CoursDe(trimestres, Semaines(13, 14));
    auto& refresh = CrochetsDuDomaineAffichage();
    Installer(refresh.RafraichirAffichages, [this, cours] {
        // The flag is read at the moment of the refresh, so the journal shows whether the courses
        // had already been recomputed by then.
        journal.push_back(std::string("affichages ") + (Dans(cours) ? "avec" : "sans"));
    });
    Installer(CrochetsDesOperationsCours().InvaliderDureesCours, [this] { journal.push_back("durées"); });

    // The first field is the rank of a band, not a calendar record number. Mode 2 means that a
    // period of the band was found, mode 1 that the choice fell back on the whole year.
    struct Cas {
        uint32_t calendrier;
        S semaines;
        int32_t mode;
        uint32_t periode;
        S affichees;
    };
    const Cas cas[] = {
        {2, Semaines(13, 30), 2, t2, Semaines(13, 30)},
        {1, Semaines(21, 52), 2, s2, Semaines(21, 52)},
        // No period of that band starts there.
        {1, Semaines(5, 10), 1, annee, S::Toutes()},
        {2, Semaines(21, 52), 1, annee, S::Toutes()},
        // The label: the whole year.
        {0, S::Toutes(), 1, annee, S::Toutes()},
        {1, S{}, 1, annee, S::Toutes()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.calendrier << " " << c.periode);
        journal.clear();
        EntreeFichierBase(Slot).SetModifie(false);
        // Makes a known period current, since looking for the chosen one goes through the same
        // table and must put this one back.
        ASSERT_TRUE(XiLireArticle(HandlePeriodes(), s1));
        const TChoixPeriode choix = ChoisirPeriodeAffichee(c.calendrier, c.semaines);
        EXPECT_EQ(PeriodeCourante(), s1);
        EXPECT_EQ(choix.Mode, c.mode);
        EXPECT_EQ(choix.Periode, c.periode);
        EXPECT_EQ(choix.Semaines, c.affichees);
        EXPECT_EQ(PeriodeChoisie(), c.periode);
        EXPECT_EQ(SemainesCourantes(), c.affichees);
        EXPECT_EQ(cadre::SemainesSelectionnees(), c.affichees);
        // Each calendar rank also keeps the displayed weeks reduced to its own, which must follow
        // the new choice.
        EXPECT_EQ(SemainesDesCalendriers(2), DomaineSemainesCalendrier(c.affichees, trimestres));
        // The course is in for the second trimester and for the whole year; the only other period
        // chosen in these cases is the second semester.
        const bool dans = c.periode == t2 || c.periode == annee;
        EXPECT_EQ(journal, (std::vector<std::string>{"patience " + TraduireCle("FicMenusPatientezSurChangementPeriode"),
                                                     "durées", std::string("affichages ") + (dans ? "avec" : "sans")}));
        EXPECT_TRUE(EntreeFichierBase(Slot).Modifie());
    }
}

TEST_F(DomaineAffichageTest, AChangeOfDisplayedWeeksRecomputesCalendarsAndCoursesThenRefillsTheChooserThenRefreshes)
{
    DeuxCalendriers();
    const uint32_t cours = CoursDe(semestres, Semaines(21, 22));
    Afficher(s2);
    auto& refresh = CrochetsDuDomaineAffichage();
    Installer(CrochetsDesDomaines().MettreAJourChoixPeriodes, [this, cours] {
        // Notes what the chooser would see when it is refilled: whether the course is already
        // marked in and whether the calendar's weeks are already those of the second semester.
        journal.push_back(std::string("choix ") + (Dans(cours) ? "avec" : "sans") +
                          (SemainesDesCalendriers(1) == Semaines(21, 52) ? " semaines" : ""));
    });
    Installer(refresh.MettreAJourCachesCours, [this] { journal.push_back("caches"); });
    Installer(refresh.RafraichirAffichages, [this] { journal.push_back("affichages"); });
    Installer(refresh.RafraichirAffichagesEnAttente, [this] { journal.push_back("en attente"); });
    Installer(refresh.RestaurerSelectionCours, [this] { journal.push_back("sélection"); });
    // The test does not install this hook itself, so its presence is checked before the call.
    ASSERT_TRUE(CrochetsDesDomaines().ChangerDomaineAffichage);
    CrochetsDesDomaines().ChangerDomaineAffichage();
    // The chooser is refilled before the wait window opens; the caches come before the displays
    // that draw on them, and the selection is restored last.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "choix avec semaines",
                           "patience " + TraduireCle("WinAffDomainePatientezSurChangementDomaineAffichage"),
                           "caches", "affichages", "en attente", "sélection"}));

    // The merge reads and puts back the displayed weeks through the same globals.
    const auto& fusion = CrochetsDeLaFusion();
    EXPECT_EQ(fusion.LireSemainesAffichees(), Semaines(21, 52));
    // Setting the weeks through the merge must also update the weeks held for each calendar, as
    // the last check shows.
    fusion.FixerSemainesAffichees(Semaines(1, 20));
    EXPECT_EQ(SemainesCourantes(), Semaines(1, 20));
    EXPECT_EQ(SemainesDesCalendriers(1), Semaines(1, 20));
}

TEST_F(DomaineAffichageTest, TheMenusReadTheWholeYearThePeriodAndItsClosing)
{
    DeuxCalendriers();
    EXPECT_TRUE(AnneeComplete());
    Afficher(s2);
    EXPECT_FALSE(AnneeComplete());
    EXPECT_EQ(PeriodeAffichee(), s2);
    EXPECT_FALSE(PeriodeCloturee());
    // The closing is set on the current period, so the second semester has to be read first.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), s2));
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    EXPECT_TRUE(PeriodeCloturee());
    Afficher(IdentPeriodeAnneeComplete());
    EXPECT_TRUE(AnneeComplete());
    // The second semester is still closed, but the whole year is a period of its own and does not
    // take that over.
    EXPECT_FALSE(PeriodeCloturee());
}

// A cell stands for the whole year when it is empty or covers the school year; otherwise for the period of
// its band that starts at its first week.
TEST_F(DomaineAffichageTest, ACellStandsForThePeriodOfItsBandStartingAtItsFirstWeek)
{
    DeuxCalendriers();
    // A school year of 40 weeks.
    InfosBase().DateFinAnnee = InfosBase().DateDebutAnnee + 7 * 40 - 1;
    // The last day is included: 7 * 40 - 1 days after the start make 280 days, hence 40 weeks.
    ASSERT_EQ(NombreSemainesAnnee(), 40);
    const uint32_t annee = IdentPeriodeAnneeComplete();
    struct Cas {
        uint32_t bande;
        S semaines;
        bool anneeEntiere;
        uint32_t periode;
    };
    // Weeks 1 to 40 cover the shortened year and stand for it, although the first semester also
    // starts at week 1. Weeks 21 to 40 give the second semester, which runs on to 52, because only
    // the first week is compared. In band 2 no trimester starts at 21, and band 3 has no calendar:
    // both answer 0.
    const Cas cas[] = {
        {1, S{}, true, annee},
        {1, S::Toutes(), true, annee},
        {1, Semaines(1, 40), true, annee},
        {1, Semaines(1, 20), false, s1},
        {1, Semaines(21, 40), false, s2},
        {2, Semaines(13, 30), false, t2},
        {2, Semaines(21, 40), false, 0},
        {3, Semaines(13, 30), false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.bande << " " << c.periode);
        EXPECT_EQ(EstSemainesAnneeEntiere(c.semaines), c.anneeEntiere);
        EXPECT_EQ(PeriodeDeCellule(CalendrierDeBande(c.bande), c.semaines), c.periode);
    }
}

} // namespace test_domaine_affichage
