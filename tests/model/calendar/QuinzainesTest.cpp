/*
 * Checks how the weeks of the year are numbered 1 or 2 in alternation, and how that numbering is
 * stored as three week sets in the base's information: the year's worked weeks, Q1 and Q2. Holiday
 * weeks keep a number in the numbering array but belong to none of the sets. The tests renumber
 * after changes to the holiday weeks or to the year's dates and compare the sets before and after.
 * One test applies a changed numbering over real periods and courses and records, through
 * replaceable hooks, which other subsystems are told and in what order.
 */
#include "model/calendar/Quinzaines.h"

#include "BaseCalendrier.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/DateUtils.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

namespace {

// Domain made of the listed weeks, which need not follow one another.
TypeDomaineHebdomadaire Semaines(std::initializer_list<int32_t> liste)
{
    TypeDomaineHebdomadaire d{};
    for (int32_t w : liste)
        d.Inclure(w);
    return d;
}

// Gives each test its own base slot and a year of 52 weeks starting on 1 September 2008, with five
// worked days a week and the three week sets empty. boite collects the messages that would
// otherwise be displayed.
class QuinzainesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        garde = std::make_unique<vok::test::GardeEmplacementBase>(9);
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = EncodeDate(2008, 9, 1);
        // 364 days, both ends included: exactly 52 weeks.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        infos.SemainesAnnee = infos.SemainesQ1 = infos.SemainesQ2 = {};
    }
    void TearDown() override { garde.reset(); }
    // The numbers of weeks `premiere` to `derniere`.
    static std::vector<int32_t> Numeros(int32_t premiere, int32_t derniere)
    {
        const TNumerotationQuinzaines& n = NumerotationQuinzaines();
        // The array is indexed directly by week number, hence the + 1 to include the last week.
        return {n.begin() + premiere, n.begin() + derniere + 1};
    }

    std::unique_ptr<vok::test::GardeEmplacementBase> garde;
    vok::test::MessagesEnregistres boite;
};

TEST_F(QuinzainesTest, DefaultNumberingAroundHolidayWeeks)
{
    SemainesFeriees() = Semaines({8, 9});
    NumeroterQuinzainesParDefaut(true, false);
    // Week 7 is 1, so the holiday weeks 8 and 9 both take 2. Week 10 carries on from week 7 as if
    // they did not exist and is also 2, then 11 is 1.
    EXPECT_EQ(Numeros(1, 12), (std::vector<int32_t>{1, 2, 1, 2, 1, 2, 1, 2, 2, 2, 1, 2}));
    const TypeInfosBase& infos = InfosBase();
    for (int32_t w : {1, 3, 5, 7, 11, 13, 51})
        EXPECT_TRUE(infos.SemainesQ1.Contient(w)) << w;
    for (int32_t w : {2, 4, 6, 10, 12, 52})
        EXPECT_TRUE(infos.SemainesQ2.Contient(w)) << w;
    // Their number in the array is a mere placeholder: in the sets, holiday weeks appear nowhere.
    for (int32_t w : {8, 9})
        EXPECT_FALSE(infos.SemainesQ1.Contient(w) || infos.SemainesQ2.Contient(w) || infos.SemainesAnnee.Contient(w));
    EXPECT_EQ(infos.SemainesAnnee, TypeDomaineHebdomadaire::DeA(1, 52) - Semaines({8, 9}));
    EXPECT_EQ(infos.SemainesQ1 | infos.SemainesQ2, infos.SemainesAnnee);

    // Read back from the stored sets: the holiday weeks take the opposite of the Q week before.
    TNumerotationQuinzaines relue{};
    ChargerNumerotation(relue);
    EXPECT_EQ(relue, NumerotationQuinzaines());
}

TEST_F(QuinzainesTest, WeeksBeyondAShortYearBelongToNoSet)
{
    InfosBase().DateFinAnnee = InfosBase().DateDebutAnnee + 40 * 7 - 1;
    // The weeks after the year's last date, 41 to 52, are counted as holiday weeks, and that alone
    // keeps them out of the sets.
    QuinzainesParDefaut(false);
    EXPECT_EQ(SemainesFeriees(), TypeDomaineHebdomadaire::DeA(41, 52));
    const TypeInfosBase& infos = InfosBase();
    EXPECT_EQ(infos.SemainesAnnee, TypeDomaineHebdomadaire::DeA(1, 40));
    EXPECT_EQ(TMethodesDomaine::DerniereSemaine(infos.SemainesQ1 | infos.SemainesQ2), 40);
}

TEST_F(QuinzainesTest, LoadingEmptySetsGivesQ1Everywhere)
{
    TNumerotationQuinzaines n{};
    ChargerNumerotation(n);
    EXPECT_TRUE(std::all_of(n.begin() + 1, n.end(), [](int32_t e) { return e == 1; }));
    // The first bound keeps its number and the switch begins with the following week: 50 stays 1
    // while 51 and 52 become 2. The array ends at week 52, so four values are compared, from week
    // 49.
    DecalerNumerotation(n, 50, 52);
    EXPECT_EQ(std::vector<int32_t>(n.begin() + 49, n.end()), (std::vector<int32_t>{1, 1, 2, 2}));
}

TEST_F(QuinzainesTest, RenumberedWhenAWeekBecomesAHolidayWeek)
{
    NumeroterQuinzainesParDefaut(true, false);
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire q1 = infos.SemainesQ1, q2 = infos.SemainesQ2;
    // The rest of the test relies on week 20 being in Q2, since it is from Q2 that it must
    // disappear.
    ASSERT_TRUE(q2.Contient(20));

    // Answered No: the worked weeks keep their numbers; week 20 only leaves its set.
    SemainesFeriees() = Semaines({20});
    // The first set holds weeks that are no longer holiday weeks, the second those that have
    // become so; the third argument tells whether the following weeks shift. SemainesFeriees must
    // already hold the new state when this is called.
    RenumeroterQuinzainesApresFeries({}, Semaines({20}), false, false);
    EXPECT_EQ(infos.SemainesQ1, q1);
    EXPECT_EQ(infos.SemainesQ2, q2 - Semaines({20}));

    // Back as it was, then answered Yes: every week after 20 switches.
    SemainesFeriees() = {};
    RenumeroterQuinzainesApresFeries(Semaines({20}), {}, false, false);
    EXPECT_EQ(infos.SemainesQ2, q2);
    SemainesFeriees() = Semaines({20});
    RenumeroterQuinzainesApresFeries({}, Semaines({20}), true, false);
    // After the shift, a week is in Q1 exactly when it used to be in Q2; weeks before 20 are
    // compared separately and must not move.
    for (int32_t w = 21; w <= 52; ++w)
        EXPECT_EQ(infos.SemainesQ1.Contient(w), q2.Contient(w)) << w;
    EXPECT_EQ(infos.SemainesQ1 & TypeDomaineHebdomadaire::DeA(1, 19), q1 & TypeDomaineHebdomadaire::DeA(1, 19));

    // A former run of holiday weeks worked again without shifting: the run alternates from its start.
    SemainesFeriees() = Semaines({30, 31});
    NumeroterQuinzainesParDefaut(true, false);
    // Week 29 is 1, so 30 and 31 are both 2 as holiday weeks, and 32 is 2 as well. Worked again,
    // 30 keeps 2, 31 becomes 1 and 32 keeps 2, so the alternation is whole without touching the
    // later weeks.
    const TNumerotationQuinzaines avant = NumerotationQuinzaines();
    SemainesFeriees() = {};
    RenumeroterQuinzainesApresFeries(Semaines({30, 31}), {}, false, false);
    EXPECT_EQ(NumerotationQuinzaines()[30], avant[30]);
    EXPECT_NE(NumerotationQuinzaines()[31], avant[31]);
    EXPECT_EQ(NumerotationQuinzaines()[32], avant[32]);
}

// Over a base holding periods: period A in Q1 weeks 1 and 3, period B in Q2 week 2.
class QuinzainesPeriodesTest : public vok::test::BaseCalendrier {};

TEST_F(QuinzainesPeriodesTest, ApplyingTellsTheOtherSubsystems)
{
    NumeroterQuinzainesParDefaut(true, false);
    const TypeDomaineHebdomadaire q1 = InfosBase().SemainesQ1;
    ASSERT_TRUE(CreerPeriode("A", Semaines({1, 3}), 0));
    const uint32_t a = PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("B", Semaines({2}), 0));
    const uint32_t b = PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("C", Semaines({5, 7}), 0)); // stays in Q1

    // A placed course of weeks A over weeks 1 to 10, which holds period A.
    TCours k{};
    InitialiserCours(k);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), k.Ponderation));
    const uint32_t cours = CoursCourant();
    TCours* t = TableCoursCourante();
    t->Periode = PeriodeCours::SemaineA;
    t->DomainePotentiel = TypeDomaineHebdomadaire::DeA(1, 10);
    t->Duree = 2;
    t->Place = 3;
    t->Etat = EtatCours::Pose;
    // The odd weeks of 1 to 10, which are what Q1 leaves of the potential domain before the swap.
    t->DomaineCours = Semaines({1, 3, 5, 7, 9});
    ASSERT_TRUE(XiModifier(t));
    // Its teacher has another course at the same place in week 2 only, which the course cannot meet once
    // week 2 is of weeks A.
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    const uint32_t martin = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, martin, GenreRessource::Professeur, TypeDomaineHebdomadaire::DeA(1, 10)));
    TCours j{};
    InitialiserCours(j);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), j.Ponderation));
    const uint32_t semaine2 = CoursCourant();
    t = TableCoursCourante();
    t->Periode = PeriodeCours::SemaineAB;
    t->DomainePotentiel = Semaines({2});
    t->Duree = 1;
    // The first course starts at place 3 and lasts 2, so it covers places 3 and 4; this one takes
    // place 4 and thus overlaps it.
    t->Place = 4;
    t->Etat = EtatCours::Pose;
    t->DomaineCours = Semaines({2});
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(AjouterRessourceAuCours(semaine2, martin, GenreRessource::Professeur, Semaines({2})));

    // Recorders in front of the availabilities', the courses', the placement's and the absences' own
    // routines and the distribution's, which still run; a stand-in for the interface's wait window, which the
    // core's test programs do not start.
    std::vector<std::string> appels;
    // A copy of the hooks in force. Each replacement first captures the routine it stands before,
    // as reel, and then takes its place in the copy.
    CrochetsQuinzaines c = CrochetsDesQuinzaines();
    c.SuivreDisponibilites = [&, reel = c.SuivreDisponibilites](const TContexteQuinzaine& x) {
        appels.push_back("disponibilites");
        reel(x);
    };
    c.RecalculerSemainesCoursFrequence = [&, reel = c.RecalculerSemainesCoursFrequence](int32_t genre,
                                                                                        const TypeDomaineHebdomadaire& n) {
        appels.push_back("cours " + std::to_string(genre));
        reel(genre, n);
    };
    c.CorrigerAlternancesCours = [&, reel = c.CorrigerAlternancesCours] {
        appels.push_back("alternances");
        // This hook may be empty, and calling an empty std::function would throw.
        if (reel)
            reel();
    };
    c.ReevaluerApresChangementQuinzaine = [&, reel = c.ReevaluerApresChangementQuinzaine] {
        appels.push_back("placement");
        reel();
    };
    std::vector<uint32_t> periodesRecues, coursRecus;
    c.CoursAReverifierQuinzaine = [&, reel = c.CoursAReverifierQuinzaine](const std::vector<uint32_t>& p) {
        periodesRecues = p;
        coursRecus = reel(p);
        return coursRecus;
    };
    uint32_t deposes = 0;
    c.DeposerCoursQuinzaine = [&, reel = c.DeposerCoursQuinzaine](const std::vector<uint32_t>& liste) {
        deposes = reel(liste);
        return deposes;
    };
    std::string attente;
    // The work is handed over as a function, so the replacement has to call it; otherwise nothing
    // inside it would run.
    c.SousFenetreAttente = [&](const std::string& texte, const std::function<void()>& travail) {
        attente = texte;
        travail();
    };
    c.AppliquerToutesLesAbsences = [&, reel = c.AppliquerToutesLesAbsences] {
        appels.push_back("absences");
        reel();
    };
    // The hooks refer to the local variables above. Being declared after them, this object is
    // destroyed before them.
    TInstallationCrochet installation(CrochetsDesQuinzaines(), std::move(c));

    // Weeks 1 and 2 swapped: Q1 and Q2 change, the year's weeks do not.
    TNumerotationQuinzaines n = NumerotationQuinzaines();
    // Q1 loses week 1 and gains week 2, Q2 the reverse; their union, the year's weeks, is
    // unchanged.
    std::swap(n[1], n[2]);
    boite.Effacer();
    AppliquerNumerotation(n, true);
    // The order counts: availabilities, then the courses of both frequencies and their
    // alternations, and only then the placement, which works from the updated courses. Absences
    // come last.
    EXPECT_EQ(appels, (std::vector<std::string>{"disponibilites", "cours 1", "cours 2", "alternances", "placement",
                                                "absences"}));
    // A holds week 1 and B week 2, so both are concerned; C, in weeks 5 and 7, is not.
    EXPECT_EQ(periodesRecues, (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(coursRecus, std::vector<uint32_t>{cours});
    // The first course now has week 2 among its weeks and meets the teacher's other course there,
    // so it is taken off the timetable.
    EXPECT_EQ(deposes, 1u);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    // The unary plus yields a value, so the comparison does not bind a reference to the record's
    // field.
    EXPECT_EQ(+TableCoursCourante()->Etat, EtatCours::NonPlace);
    EXPECT_EQ(attente, TraduireCle("FicAffFrequenceTraitementEnCours"));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicAffFrequenceDesCoursDepositionnes"));
    EXPECT_EQ(InfosBase().SemainesQ1, (q1 - Semaines({1})) | Semaines({2}));

    // Without the update flag only the placement hears of it; applying the same numbering again
    // changes no set and moves no period.
    appels.clear();
    boite.Effacer();
    AppliquerNumerotation(n, false);
    EXPECT_EQ(appels, (std::vector<std::string>{"placement"}));
    AppliquerNumerotation(n, true);
    // The list was not emptied between the two calls, so its first entry belongs to the previous
    // one. The two course entries are absent because no set changed.
    EXPECT_EQ(appels, (std::vector<std::string>{"placement", "disponibilites", "alternances", "placement", "absences"}));
    EXPECT_TRUE(boite.Recus.empty());
}

TEST_F(QuinzainesTest, ChangeOfTheYearsDatesCarriesTheFortnights)
{
    // The fixture creates no tables; this test makes those it needs and destroys them itself at
    // the end, while the slot is still held.
    RecreerToutesLesTables();
    const double premiere = PremiereDate();
    ASSERT_TRUE(AjouterJourFerie(premiere + 1, premiere + 3));   // in week 1, lost
    ASSERT_TRUE(AjouterJourFerie(premiere + 6, premiere + 9));   // across the new first date, cut
    ASSERT_TRUE(AjouterJourFerie(premiere + 28, premiere + 32)); // week 5, Monday to Friday
    SemainesFeriees() = CalculerSemainesFeriees(premiere, DerniereDate());
    ASSERT_TRUE(SemainesFeriees().Contient(5));
    NumeroterQuinzainesParDefaut(true, false);
    const TypeDomaineHebdomadaire q1 = InfosBase().SemainesQ1;

    // New dates first, then the old ones. The year starts a week later, so old week w becomes week
    // w - 1.
    ChangerDatesAnnee(premiere + 7, DerniereDate(), premiere, DerniereDate());
    // The holiday from day 6 to day 9 is cut to start on day 7, the new first date, and the one
    // lying wholly in the old week 1 is gone, leaving two.
    EXPECT_EQ(PlagesFeriees().front().DateDebut, premiere + 7);
    EXPECT_EQ(NombreJoursFeries(), 2u);
    const TypeInfosBase& infos = InfosBase();
    EXPECT_TRUE(SemainesFeriees().Contient(4)) << "week 5 became week 4";
    EXPECT_FALSE(infos.SemainesAnnee.Contient(4));
    // Each week keeps its fortnight under its new number: old week 2, a Q2 week, is now week 1 and
    // still not in Q1, even though a default numbering would put it there.
    for (int32_t w = 2; w <= 51; ++w)
        EXPECT_EQ(infos.SemainesQ1.Contient(w - 1), q1.Contient(w)) << w;

    BaseCourante()->DetruireTables();
}

} // namespace
