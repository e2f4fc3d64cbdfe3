#include <gtest/gtest.h>

#include "datafile/ApresChargement.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/TablesDeTest.h"

#include <array>
#include <vector>

namespace test_domaines {

using S = TypeDomaineHebdomadaire;

class DomainesTest : public vok::test::TablesDeTest {
protected:
    DomainesTest() : TablesDeTest(28, {}) {}
    void TearDown() override
    {
        InitialiserDomaines();
        TablesDeTest::TearDown();
    }
};

TEST_F(DomainesTest, ShiftOfAWeekSet)
{
    struct Cas {
        S semaines;
        int32_t decalage, derniere;
        bool etendre;
        int32_t limite;
        S attendu;
        bool reste;
    };
    const Cas cas[] = {
        {S::DeA(10, 20), 4, 52, false, 52, S::DeA(6, 16), true},
        {S::Toutes(), 4, 52, false, 52, S::Toutes(), true},
        {S::Toutes(), -3, 40, true, 45, S::Toutes(), true},
        {S::DeA(1, 45), 2, 50, false, 45, S::DeA(1, 48), true},
        {S::DeA(3, 5), 5, 52, false, 52, S{}, false},
        {S::DeA(30, 40), 0, 20, false, 52, S{}, false},
        {S::DeA(1, 10), -2, 52, true, 52, S::DeA(1, 12), true},
        {S::DeA(40, 45), 0, 50, true, 45, S::DeA(40, 50), true},
        {S::DeA(40, 45), 0, 50, false, 45, S::DeA(40, 45), true},
    };
    for (const Cas& c : cas) {
        S s = c.semaines;
        EXPECT_EQ(DecalerSemaines(s, c.decalage, c.derniere, c.etendre, c.limite), c.reste);
        EXPECT_EQ(s, c.attendu);
    }
}

TEST_F(DomainesTest, WeekSetsOfAFlagTableAndOfTheAlternation)
{
    std::array<bool, 52> drapeaux{};
    drapeaux[0] = drapeaux[51] = true;
    const auto s = SemainesDeTableauHebdomadaire(drapeaux);
    EXPECT_EQ(s[0], S::Toutes());
    S attendu;
    attendu.Inclure(1);
    attendu.Inclure(52);
    EXPECT_EQ(s[1], attendu);
    EXPECT_EQ(s[2], S::DeA(2, 51));

    // Week A the odd weeks, week B the even ones, week 10 a holiday.
    TypeInfosBase& infos = InfosBase();
    infos.SemainesQ1 = infos.SemainesQ2 = infos.SemainesFeriees = {};
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    infos.SemainesFeriees.Inclure(10);
    // A year starting two weeks later keeps the alternation on the moved weeks.
    auto a = DecalerSemainesAlternance(3, 52, 52);
    EXPECT_EQ(a[0], S::Toutes() - infos.SemainesFeriees);
    EXPECT_TRUE(a[1].Contient(1) && a[1].Contient(3) && !a[1].Contient(2));
    EXPECT_TRUE(a[2].Contient(2) && a[2].Contient(50) && !a[2].Contient(51));
    // A year starting two weeks earlier: the two new weeks take A then B.
    a = DecalerSemainesAlternance(-1, 52, 52);
    EXPECT_TRUE(a[1].Contient(1) && a[2].Contient(2));
    EXPECT_TRUE(a[1].Contient(3) && a[2].Contient(4)); // old weeks 1 and 2
}

TEST_F(DomainesTest, SchoolYearAndCalendarsWithoutCalendar)
{
    // Weeks 1 to the last one up to 51, else 1 to 52; also through the calendars' hook.
    InfosBase().DateDebutAnnee = EncodeDate(2026, 8, 31);
    InfosBase().DateFinAnnee = EncodeDate(2027, 7, 4);
    CalculerSemainesAnneeScolaire();
    EXPECT_EQ(SemainesDeLAnneeScolaire(), S::DeA(1, 44));
    EXPECT_EQ(SemainesAnneeScolaire(), S::DeA(1, 44));
    InfosBase().DateFinAnnee = EncodeDate(2027, 8, 22);
    EXPECT_EQ(SemainesAnneeScolaire(), S::DeA(1, 51));
    InfosBase().DateFinAnnee = EncodeDate(2027, 8, 29);
    EXPECT_EQ(SemainesAnneeScolaire(), S::Toutes());
    InitialiserDomaines();
    CalculerSemainesDesCalendriers();
    EXPECT_EQ(SemainesDesCalendriers(0), S::Toutes());
    {
        SemainesCalendriersOuvertes ouvertes;
        EXPECT_EQ(SemainesDesCalendriers(1), S::Toutes());
    }
    InfosBase().SemainesFeriees = S::DeA(1, 26);
    SemainesCourantes() = S::DeA(21, 30);
    EXPECT_EQ(NombreDeSemainesOuvrees(S::Toutes()), 26);
    EXPECT_DOUBLE_EQ(ProportionDansSemainesCourantes(S::DeA(27, 52)), 1.0);
    EXPECT_DOUBLE_EQ(ProportionDansSemainesCourantes(S::DeA(27, 28)), 0.5);
    InitialiserDomaines();
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
}

TEST_F(DomainesTest, TheCurrentPeriodIsReadAgainOrGivesWayToTheFullYearAndAKeptWeekSetWins)
{
    ASSERT_TRUE(CreerPeriode("P1", S::DeA(1, 20), 0));
    const uint32_t p1 = PeriodeCourante();
    PeriodeChoisie() = p1;
    SemainesCourantes() = S::DeA(1, 20);
    int32_t affichages = 0, choix = 0;
    CrochetsDomaines crochets;
    crochets.ChangerDomaineAffichage = [&] { ++affichages; };
    crochets.MettreAJourChoixPeriodes = [&] { ++choix; };
    TInstallationCrochet installation(CrochetsDesDomaines(), crochets);

    // Through the hook the calendar units call.
    ASSERT_TRUE(ModifierDomainePeriode(p1, S::DeA(1, 10)));
    CrochetsDesCours().RafraichirPeriodeCourante(true);
    EXPECT_EQ(SemainesCourantes(), S::DeA(1, 10));
    EXPECT_EQ(PeriodeChoisie(), p1);
    EXPECT_EQ(affichages, 1);
    ActualiserDomaines(false);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(affichages, 1);

    ASSERT_TRUE(SupprimerPeriode(p1));
    ActualiserDomaines(true);
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
    EXPECT_EQ(PeriodeChoisie(), IdentPeriodeAnneeComplete());

    // A grid of absences shown keeps its weeks, and the period chosen stays for later.
    PeriodeChoisie() = 5;
    CrochetsDesDomaines().SemainesImposeesParAffichage = [] { return S::DeA(3, 4); };
    ActualiserDomaines(true);
    EXPECT_EQ(SemainesCourantes(), S::DeA(3, 4));
    EXPECT_EQ(SemainesDesCalendriers(0), S::DeA(3, 4));
    EXPECT_EQ(PeriodeChoisie(), 5u);
}

TEST_F(DomainesTest, AWeekClosedInBothCalendarsIsOutOfTheWeeksOfResourcesWithoutCalendar)
{
    ASSERT_TRUE(CreerCalendrier("A", 0, 1));
    const uint32_t a = CalendrierDuRang(1);
    ASSERT_TRUE(CreerCalendrier("B", 1, 2));
    const uint32_t b = CalendrierDuRang(2);
    ASSERT_TRUE(CreerPeriode("A1", S::DeA(1, 5), a));
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    ASSERT_TRUE(CreerPeriode("B1", S::DeA(5, 8), b));
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    InitialiserDomaines();
    CalculerSemainesDesCalendriers();
    EXPECT_TRUE(SemainesClotureesDesCalendriers(1).Contient(5));
    EXPECT_TRUE(SemainesClotureesDesCalendriers(2).Contient(5));
    EXPECT_FALSE(SemainesDesCalendriers(0).Contient(5));
}

// The steps after loading the main base bring back the full year in the period chooser and compute the
// year's weeks: a base of the older format gets them too, and a base read into another slot (a merge)
// leaves the main base's weeks alone.
TEST_F(DomainesTest, TheMainBaseGetsItsWeeksAfterLoadingAndNoOtherBaseTouchesThem)
{
    // The steps of the other units (the archive at opening, the timers, the courses) are not looked at here.
    TEtapesApresChargement seules{};
    for (EtapeApresChargement e : {EtapeApresChargement::PeriodeCourante, EtapeApresChargement::SemainesAnnee})
        seules[size_t(e)] = EtapesApresChargement()[size_t(e)];
    TInstallationCrochet<TEtapesApresChargement> etapes(EtapesApresChargement(), seules);
    auto choisir = [] {
        PeriodeChoisie() = 5;
        SemainesCourantes() = S::DeA(3, 4);
        InfosBase().DateDebutAnnee = EncodeDate(2026, 8, 31);
        InfosBase().DateFinAnnee = EncodeDate(2027, 7, 4);
    };
    CalculerSemainesAnneeScolaire();
    const S avant = SemainesDeLAnneeScolaire();
    ASSERT_FALSE(avant == S::DeA(1, 44));

    choisir();
    TraitementsApresChargement(); // slot 28
    EXPECT_EQ(PeriodeChoisie(), 5u);
    EXPECT_EQ(SemainesCourantes(), S::DeA(3, 4));
    EXPECT_EQ(SemainesDeLAnneeScolaire(), avant);
    // Nothing of it runs for every base any more.
    for (const auto& apres : CrochetsDeLaBase().ApresChargement)
        apres();
    EXPECT_EQ(PeriodeChoisie(), 5u);
    EXPECT_EQ(SemainesDeLAnneeScolaire(), avant);

    vok::test::GardeEmplacementBase principale(0);
    choisir();
    TraitementsApresChargement();
    EXPECT_EQ(PeriodeChoisie(), 1u);
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
    EXPECT_EQ(SemainesDeLAnneeScolaire(), S::DeA(1, 44));
}

} // namespace test_domaines
