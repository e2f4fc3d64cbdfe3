#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Professeurs.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_win_absen {

using S = TypeDomaineHebdomadaire;

// A year of 52 weeks from Monday 3 September 2029; Monday to Friday worked, 10 places a day: the morning
// is places 0 to 3, the midday interval 4 and 5, the afternoon 6 to 9. A public holiday on Monday of week 2.
class CalendrierAbsencesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 21;
    static constexpr double Origine = 47364;
    CalendrierAbsencesTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 10;
        infos.NombrePlacesParHeure = 1;
        infos.PremierJour = 2;
        CalculerDimensionsGrille(infos);
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = Origine;
        infos.DateFinAnnee = Origine + 363;
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 6;
        ASSERT_TRUE(CreerJourFerie(Origine + 7, Origine + 7));
        // The display sets and the period are the program's: each test's changes go with it.
        for (TypeDomaineHebdomadaire* s : {&SemainesGrilleAbsences(), &SemainesPlanningAbsences(),
                                          &SemainesGrilleAbsenceClasse()})
            Installer(*s, *s);
        for (double* d : {&DateDebutPeriode(), &DateFinPeriode(), &DateDebutPeriode2(), &DateFinPeriode2()})
            Installer(*d, *d);
    }

    void Aujourdhui(double date)
    {
        Installer(HorlogeCalendrierAbsences(), std::function<double()>([date] { return date; }));
    }
};

TEST_F(CalendrierAbsencesTest, WeekPlacesAndCalendarPlacesConvertBothWays)
{
    EXPECT_EQ(NombrePlacesSemaineCalendaire(), 70u);
    EXPECT_EQ(InfosBase().NombrePlacesParSemaine, 50);
    struct Cas {
        std::array<bool, 7> ouvres;
        uint32_t placeSemaine;
        int32_t semaine;
        uint32_t calendaire;
    };
    const Cas cas[] = {
        {{true, true, true, true, true, false, false}, 23, 2, 93},
        {{true, true, true, true, true, false, false}, 0, 1, 0},
        {{true, true, true, true, true, false, false}, 49, 52, 3619},
        // Wednesday not worked: the third worked day is Thursday.
        {{true, true, false, true, true, true, false}, 23, 1, 33},
        // Monday not worked: the first worked day is Tuesday.
        {{false, true, true, true, true, true, false}, 5, 3, 155},
    };
    for (const Cas& c : cas) {
        InfosBase().JoursOuvres = c.ouvres;
        EXPECT_EQ(PlaceCalendaire(c.placeSemaine, c.semaine), c.calendaire) << c.placeSemaine;
        int32_t semaine = 0;
        bool ok = false;
        EXPECT_EQ(PlaceEtSemaineDePlaceCalendaire(c.calendaire, semaine, ok), c.placeSemaine);
        EXPECT_TRUE(ok);
        EXPECT_EQ(semaine, c.semaine);
    }
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    // A week place past the last worked day is moved over every day not worked.
    EXPECT_EQ(PlaceReelleDansSemaine(55), 75u);

    // Calendar place 125 is a Saturday of week 2: no week place.
    int32_t semaine = 0;
    bool ok = true;
    EXPECT_EQ(PlaceEtSemaineDePlaceCalendaire(125, semaine, ok), 50u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(semaine, 2);
    EXPECT_EQ(DomaineDePlaceCalendaire(125), S::Vide());
    EXPECT_EQ(DomaineDePlaceCalendaire(93), S::DeA(2, 2));
}

TEST_F(CalendrierAbsencesTest, WorkedBoundsOfARange)
{
    struct Cas {
        uint32_t debut, fin;
        bool trouve;
        uint32_t placeDebut, placeFin;
        int32_t semaineDebut, semaineFin;
    };
    const Cas cas[] = {
        // The last place of a Friday to the Sunday: that place both ways.
        {49, 69, true, 49, 49, 1, 1},
        // Saturday of week 1 to Tuesday's fourth place of week 2.
        {50, 83, true, 0, 13, 2, 2},
        // A weekend alone.
        {50, 69, false, 0, 0, 0, 0},
        {30, 12, false, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        uint32_t placeDebut = 0, placeFin = 0;
        int32_t semaineDebut = 0, semaineFin = 0;
        EXPECT_EQ(BornesOuvreesDePlaces(c.debut, c.fin, placeDebut, placeFin, semaineDebut, semaineFin), c.trouve)
            << c.debut;
        if (!c.trouve)
            continue;
        EXPECT_EQ(std::pair(placeDebut, semaineDebut), std::pair(c.placeDebut, c.semaineDebut)) << c.debut;
        EXPECT_EQ(std::pair(placeFin, semaineFin), std::pair(c.placeFin, c.semaineFin)) << c.debut;
    }
}

TEST_F(CalendrierAbsencesTest, WorkedPlaceSearchesSkipWeekendsAndHolidaysAndStopAtTheCalendar)
{
    struct Cas {
        const char* nom;
        int64_t (*chercher)(uint32_t);
        uint32_t place;
        int64_t attendu;
    };
    const Cas cas[] = {
        {"suivante d'un samedi, par-dessus le lundi férié", PlaceOuvreeSuivante, 55, 80},
        {"suivante d'un jour ouvré : le début de son jour", PlaceOuvreeSuivante, 83, 80},
        {"précédente d'un lundi férié", PlaceOuvreePrecedente, 75, 49},
        {"précédente d'un jour ouvré : la fin de son jour", PlaceOuvreePrecedente, 85, 89},
        {"ou suivante d'un jour ouvré", PlaceOuvreeOuSuivante, 83, 83},
        {"ou précédente d'un dimanche", PlaceOuvreeOuPrecedente, 65, 49},
        {"précédente avant le premier jour ouvré", PlaceOuvreePrecedente, 0, 9},
        {"suivante du dernier week-end", PlaceOuvreeSuivante, 3625, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.chercher(c.place), c.attendu) << c.nom;
    EXPECT_FALSE(PlaceCalendaireOuvree(75));
    EXPECT_TRUE(PlaceCalendaireOuvree(80));
    EXPECT_TRUE(PlaceEstFeriee(0, 2));
    EXPECT_FALSE(PlaceNonFeriee(70));
    EXPECT_TRUE(PlaceNonFeriee(80));

    // Holidays from Wednesday of week 52 to the end: nothing after.
    ASSERT_TRUE(CreerJourFerie(Origine + 7 * 51 + 2, Origine + 363));
    EXPECT_EQ(PlaceOuvreeSuivante(3570 + 25), -1);
    EXPECT_EQ(PlaceOuvreeOuPrecedente(3570 + 25), 3570 + 19);

    // A week without a worked day: no search runs for ever.
    InfosBase().JoursOuvres = {};
    EXPECT_EQ(PlaceOuvreeSuivante(0), -1);
    EXPECT_EQ(PlaceOuvreePrecedente(3000), -1);
    uint32_t p1 = 0, p2 = 0;
    int32_t s1 = 0, s2 = 0;
    EXPECT_FALSE(BornesOuvreesDePlaces(0, 3639, p1, p2, s1, s2));
}

TEST_F(CalendrierAbsencesTest, DatesAndTextsFollowTheYear)
{
    // Week place 23 of week 2: Wednesday 12 September 2029.
    EXPECT_EQ(DateDePlaceCalendaire(93), EncodeDate(2029, 9, 12));
    EXPECT_EQ(DateDePlace(23, 2), EncodeDate(2029, 9, 12));
    int32_t a = 0, m = 0, j = 0;
    DecoderDatePlace(23, 2, a, m, j);
    EXPECT_EQ((std::array{a, m, j}), (std::array{2029, 9, 12}));
    EXPECT_EQ(PlaceCalendaireDeDate(EncodeDate(2029, 9, 12) + 0.75), 90);
    EXPECT_EQ(PlaceCalendaireDeDate(Origine - 1), -10);
    EXPECT_EQ(JourDeDate(EncodeDate(2029, 9, 12)), 2);
    EXPECT_EQ(JourDeDate(Origine - 1), 6);
    EXPECT_EQ(JourDePlaceCalendaire(125), 5);

    EXPECT_EQ(TexteDatePlace(23, 2, 0), "12/09");
    EXPECT_EQ(TexteDatePlace(23, 2, TexteDateAvecJour), "mercredi 12/09");
    EXPECT_EQ(TexteDatePlace(23, 2, TexteDateAvecJourCourt | TexteDateAvecJour), "mer. 12/09");
    // The start of the place in its day, when the grid gives it a time.
    const std::string horaire = TexteHoraire(GenreHoraireDebut, 3);
    EXPECT_EQ(TexteDatePlace(23, 2, TexteDateAvecHoraire), horaire.empty() ? "12/09" : "12/09 à " + horaire);
}

TEST_F(CalendrierAbsencesTest, HalfDaysOfATeachersAbsences)
{
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(AjouterMotifAbsence(0x123456, StatutMotifPersonnel, "Formation continue"));
    const uint32_t motif = XiNumeroCourant(cadre::Handle(TableMotifAbsence));
    struct Cas {
        const char* nom;
        std::vector<std::pair<uint32_t, uint32_t>> absences;
        uint32_t demiJournees;
    };
    const Cas cas[] = {
        {"un mardi entier", {{10, 19}}, 2},
        {"le matin jusqu'à la fin de la mi-journée", {{10, 15}}, 1},
        {"la mi-journée seule", {{14, 15}}, 1},
        {"le matin puis la mi-journée, deux absences", {{10, 11}, {14, 15}}, 1},
        {"un lundi férié", {{70, 79}}, 0},
        {"un week-end", {{50, 69}}, 0},
        {"du vendredi après-midi au mardi matin, le lundi férié", {{46, 83}}, 2},
        {"du vendredi après-midi au mardi matin", {{116, 153}}, 4},
        {"une fin au-delà du calendrier", {{3640 - 4, 0xFFFFFFFF}}, 0},
        {"aucune absence", {}, 0},
    };
    for (const Cas& c : cas) {
        SupprimerToutesLesAbsences();
        for (auto [debut, fin] : c.absences)
            ASSERT_TRUE(AjouterAbsence(debut, fin, motif, professeur, GenreRessource::Professeur)) << c.nom;
        ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
        CalculerDemiJourneesAbsenceProfesseurCourant();
        EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), c.demiJournees) << c.nom;
    }
}

// The teacher list's column reads the half-days through the resource update: after absences change, the
// teacher's recompute counts them again (a whole Tuesday and the Wednesday morning: three).
TEST_F(CalendrierAbsencesTest, TheTeachersRecomputeCountsItsHalfDaysOfAbsence)
{
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(AjouterMotifAbsence(0x123456, StatutMotifPersonnel, "Formation continue"));
    const uint32_t motif = XiNumeroCourant(cadre::Handle(TableMotifAbsence));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
    EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 0u);
    ASSERT_TRUE(AjouterAbsence(10, 23, motif, professeur, GenreRessource::Professeur));
    ActualiserApresModificationAbsences();
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
    EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 3u);
    SupprimerToutesLesAbsences();
    ActualiserApresModificationAbsences();
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
    EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 0u);
}

TEST_F(CalendrierAbsencesTest, DisplayWeeksStartOnTodaysWeekWhenABaseIsRead)
{
    struct Cas {
        double aujourdhui;
        int32_t semaine;
    };
    const Cas cas[] = {{Origine + 7 * 4 + 3.5, 5}, {Origine - 30, 1}, {Origine + 500, 52}, {Origine + 363, 52}};
    for (const Cas& c : cas) {
        Aujourdhui(c.aujourdhui);
        InitialiserSemainesAffichageAbsences();
        for (const S* s : {&SemainesGrilleAbsences(), &SemainesPlanningAbsences(), &SemainesGrilleAbsenceClasse()})
            EXPECT_EQ(*s, S::DeA(c.semaine, c.semaine)) << c.aujourdhui;
    }

    // Reading the base's parameters sets them again.
    Aujourdhui(Origine + 7 * 9);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    SemainesGrilleAbsences() = S::Toutes();
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(SemainesGrilleAbsences(), S::DeA(10, 10));
    EXPECT_EQ(SemainesGrilleAbsenceClasse(), S::DeA(10, 10));
}

TEST_F(CalendrierAbsencesTest, DisplayWeeksFollowAChangeOfTheYear)
{
    // The new year keeps the old weeks 5 to 40 (v = 4, c = 40) of an old year of 36 weeks.
    struct Cas {
        const char* nom;
        S avant;
        double aujourdhui;
        S apres;
    };
    S trous;
    for (int32_t w : {3, 6, 9, 45})
        trous.Inclure(w);
    const Cas cas[] = {
        {"toute l'année reste entière", S::Toutes(), 0, S::Toutes()},
        {"toutes les semaines de l'ancienne année", S::DeA(1, 36), 0, S::DeA(1, 36)},
        {"décalées, hors de la nouvelle année retirées", trous, 0, S::DeA(2, 2) | S::DeA(5, 5)},
        {"avant l'année, aujourd'hui dedans", S::DeA(2, 3), Origine + 7 * 9, S::DeA(6, 6)},
        {"avant l'année, aujourd'hui bien avant", S::DeA(2, 3), Origine - 7, S::DeA(1, 1)},
        {"avant l'année, aujourd'hui la semaine v - 1", S::DeA(2, 3), Origine + 7 * 2, S::DeA(36, 36)},
        {"avant l'année, aujourd'hui la semaine v", S::DeA(2, 3), Origine + 7 * 3, S::DeA(36, 36)},
        {"après l'année, aujourd'hui après", S::DeA(45, 48), Origine + 7 * 44, S::DeA(36, 36)},
    };
    for (const Cas& c : cas) {
        Aujourdhui(c.aujourdhui);
        EXPECT_EQ(DecalerDomaineAffichageAbsences(c.avant, 5, 40, 36), c.apres) << c.nom;
    }

    // The change of the year's dates shifts the three sets.
    SemainesGrilleAbsences() = S::DeA(10, 12);
    SemainesPlanningAbsences() = S::Toutes();
    SemainesGrilleAbsenceClasse() = S::DeA(1, 52);
    TypeInfosBase& infos = InfosBase();
    ChangerDatesAnnee(Origine + 28, Origine + 28 + 300, infos.DateDebutAnnee, infos.DateFinAnnee);
    EXPECT_EQ(SemainesGrilleAbsences(), S::DeA(6, 8));
    EXPECT_EQ(SemainesPlanningAbsences(), S::Toutes());
}

TEST_F(CalendrierAbsencesTest, StatisticsPeriodsStayInsideTheYear)
{
    struct Cas {
        double debut, fin;
        double attenduDebut, attenduFin;
    };
    const double d = Origine, f = Origine + 300;
    const Cas cas[] = {
        {d + 10, d + 20, d + 10, d + 20},
        {d - 5, d + 20, d, d + 20},
        {d + 10, f + 1, d + 10, f},
        {f + 3, f + 9, d, f},
        {d - 9, d - 1, d, f},
    };
    for (const Cas& c : cas) {
        DateDebutPeriode() = c.debut;
        DateFinPeriode() = c.fin;
        DateDebutPeriode2() = c.debut;
        DateFinPeriode2() = c.fin;
        RestreindrePeriodeStatistiques(d, f);
        EXPECT_EQ(std::pair(DateDebutPeriode(), DateFinPeriode()), std::pair(c.attenduDebut, c.attenduFin)) << c.debut;
        EXPECT_EQ(DateDebutPeriode2(), c.debut); // the second period is its own
        RestreindrePeriodeStatistiques2(d, f);
        EXPECT_EQ(std::pair(DateDebutPeriode2(), DateFinPeriode2()), std::pair(c.attenduDebut, c.attenduFin));
    }
}

TEST_F(CalendrierAbsencesTest, TheLowerUnitsConvertThroughTheCalendar)
{
    // The holidays' calendar places.
    EXPECT_EQ(CrochetsDesJoursFeries().PlaceCalendaire(23, 2), 93);
    S semaines;
    semaines.Inclure(1);
    semaines.Inclure(2);
    EXPECT_TRUE(JoursFeriesDansSemaines(0, semaines, nullptr));
    EXPECT_FALSE(JoursFeriesDansSemaines(10, semaines, nullptr));

    // The placement's holidays, to the place: a Wednesday alone, a Friday to a Monday, a weekend.
    struct Cas {
        double debut, fin;
        bool trouve;
        int32_t semaine1;
        uint32_t place1;
        int32_t semaine2;
        uint32_t place2;
    };
    const Cas cas[] = {
        {Origine + 16, Origine + 16, true, 3, 20, 3, 29},
        {Origine + 18, Origine + 21, true, 3, 40, 4, 9},
        {Origine + 19, Origine + 20, false, 0, 0, 0, 0},
        {Origine - 10, Origine + 1, true, 1, 0, 1, 19},
        {Origine + 370, Origine + 380, false, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        int32_t s1 = 0, s2 = 0;
        uint32_t p1 = 0, p2 = 0;
        EXPECT_EQ(CrochetsDuPlacement().SemainesPlacesDeDates(c.debut, c.fin, s1, p1, s2, p2), c.trouve) << c.debut;
        if (c.trouve)
            EXPECT_EQ((std::array{s1, int32_t(p1), s2, int32_t(p2)}),
                      (std::array{c.semaine1, int32_t(c.place1), c.semaine2, int32_t(c.place2)}))
                << c.debut;
    }
}

TEST_F(CalendrierAbsencesTest, AnAbsencesRangeInItsWeeksAndInANewYear)
{
    EXPECT_TRUE(AbsenceDansSemaine(65, 75, 1));
    EXPECT_TRUE(AbsenceDansSemaine(65, 75, 2));
    EXPECT_FALSE(AbsenceDansSemaine(70, 75, 1));
    EXPECT_FALSE(AbsenceDansSemaine(65, 69, 2));
    // A bound on a worked day of the week gives its week place, else the week's first or last place.
    EXPECT_EQ(PlaceDebutAbsenceDansSemaine(93, 2), 23u);
    EXPECT_EQ(PlaceDebutAbsenceDansSemaine(93, 1), 0u);
    EXPECT_EQ(PlaceDebutAbsenceDansSemaine(125, 2), 0u);
    EXPECT_EQ(PlaceFinAbsenceDansSemaine(93, 2), 23u);
    EXPECT_EQ(PlaceFinAbsenceDansSemaine(125, 2), 69u);
    EXPECT_EQ(PlaceFinAbsenceDansSemaine(93, 3), 69u);
    EXPECT_EQ(DomaineDePlaces(93, 200), S::DeA(2, 3));
    EXPECT_EQ(DomaineDePlaces(0, 3639), S::Toutes());

    // Weeks 5 to 40 kept: from Monday of week 5 to the last place of Friday of week 40, or of Thursday when
    // that Friday is a holiday.
    uint32_t premiere = 0, derniere = 0;
    PlacesDeLaNouvelleAnnee(5, 40, premiere, derniere);
    EXPECT_EQ(std::pair(premiere, derniere), std::pair(280u, 2779u));
    ASSERT_TRUE(CreerJourFerie(Origine + 277, Origine + 277));
    PlacesDeLaNouvelleAnnee(5, 40, premiere, derniere);
    EXPECT_EQ(derniere, 2769u);
    struct Cas {
        uint32_t debut, fin;
        bool gardee;
        uint32_t nouveauDebut, nouveauFin;
    };
    const Cas cas[] = {
        {100, 200, false, 0, 0}, {2800, 2900, false, 0, 0}, {270, 300, true, 0, 20},
        {300, 2790, true, 20, 2489}, {300, 310, true, 20, 30}, {280, 2769, true, 0, 2489},
    };
    for (const Cas& c : cas) {
        uint32_t debut = c.debut, fin = c.fin;
        EXPECT_EQ(RamenerAbsenceDansAnnee(premiere, derniere, debut, fin), c.gardee) << c.debut;
        if (c.gardee)
            EXPECT_EQ(std::pair(debut, fin), std::pair(c.nouveauDebut, c.nouveauFin)) << c.debut;
    }

    // After a change of absences the lists follow (stands for the teachers list, a window the core's test
    // programs do not start).
    int rafraichies = 0;
    Installer(CrochetsDuCalendrierAbsences().RafraichirListesApresAbsences, [&] { ++rafraichies; });
    ActualiserApresModificationAbsences();
    EXPECT_EQ(rafraichies, 1);
}

// The placement school: 5 days of 8 places from Monday 3 September 2029, a holiday on Wednesday of week 10.
class HeuresPrevuesTest : public vok::test::EcolePlacement {};

TEST_F(HeuresPrevuesTest, PlannedPlacesPerDayCountEachTeacherOfPlacedTeachingCourses)
{
    // A co-taught course on Friday, a complex course placed (its father is not counted), a council.
    const uint32_t coEnseigne = Cours(1, {{GProf, prof1}, {GProf, prof2}});
    Placer(coEnseigne, 38, S::Toutes());
    Placer(pere, 4, S::Toutes());
    const uint32_t conseil = Cours(2, {{GProf, prof1}});
    Placer(conseil, 12, S::Toutes());
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, conseil));
    t->StatutCours = StatutCours::ConseilDeClasse;
    ASSERT_TRUE(XiModifier(t));

    TypeHeuresPrevuesParJour heures;
    heures[0][6] = {99, 99};
    CalculerHeuresPrevuesParJour(heures);
    // Monday c1 (2), Tuesday c2 (1), Wednesday c4 (2), Thursday weeks A or B (2) and c9 (1), Friday c11 (1)
    // and the co-taught course once per teacher (2).
    const std::array<int32_t, 7> semaine = {2, 1, 2, 3, 3, 0, 0};
    for (int32_t w = 1; w <= 52; ++w)
        for (int32_t j = 0; j < 7; ++j) {
            const int32_t attendu = w == 10 && j == 2 ? 0 : semaine[size_t(j)];
            EXPECT_EQ(heures[size_t(w - 1)][size_t(j)], (std::array{attendu, attendu})) << w << " " << j;
        }
}

} // namespace test_win_absen
