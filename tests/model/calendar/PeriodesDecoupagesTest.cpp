/*
 * Checks how a school year is cut into trimesters and semesters, and how periods, their
 * alternations and their calendars stay consistent when one of them changes. Relations tie an
 * alternation to a period within a calendar, so most tests build a few, change a period, then look
 * at the weeks and links that remain. The fixture adds a recorder on the hook that replaces
 * alternations in courses, to show when courses are affected. Routines ending in Courante work on
 * the record last read or created, hence the XiLireArticle calls before them.
 */
#include "BaseCalendrier.h"

#include "framework/base/Dictionnaire.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/calendar/TablesCalendrier.h"

namespace {

using vok::test::BaseCalendrier;

class PeriodesDecoupagesTest : public BaseCalendrier {
protected:
    std::vector<std::string> coursCalendrier;
    using Remplacement = std::function<void(uint32_t, const TypeDomaineHebdomadaire&, uint32_t, uint32_t)>;
    // Optional because the hook can be installed only once the base fixture is set up, and has to
    // be removed at a chosen moment in TearDown.
    std::optional<TInstallationCrochet<Remplacement>> remplacement;

    void SetUp() override
    {
        BaseCalendrier::SetUp();
        // A recorder in front of the courses' own routine, which still runs.
        Remplacement& crochet = CrochetsDesCours().RemplacerAlternanceCoursDuCalendrier;
        // The init-capture copies the current routine before the recorder takes its place. Held by
        // reference, reel would be the recorder itself and the call would never end.
        remplacement.emplace(crochet, [this, reel = crochet](uint32_t c, const TypeDomaineHebdomadaire& s, uint32_t a,
                                                            uint32_t r) {
            // One entry reads number, weeks, old code and new code, as in 1:[1..14]:A1-> where the
            // part after the arrow is empty because no alternation replaces A1.
            coursCalendrier.push_back(std::to_string(c) + ":" + TMethodesDomaine::DomaineEnChaine(s, 52) + ":" +
                                      CodeAlternance(a) + "->" + CodeAlternance(r));
            reel(c, s, a, r);
        });
    }
    void TearDown() override
    {
        // The real routine is put back before the base fixture is taken down.
        remplacement.reset();
        BaseCalendrier::TearDown();
    }

    // A year of `semaines` weeks whose holiday weeks are the given ones (and those after the year).
    void Annee(int32_t semaines, std::initializer_list<int32_t> vacances)
    {
        InfosBase().DateFinAnnee = Lundi + 7 * semaines - 1;
        // Weeks after the end count as holidays so that they are not taken for school weeks: for
        // 43 weeks, 44 to 52 are marked. A full year has none, and the test avoids the reversed
        // range 53 to 52.
        TypeDomaineHebdomadaire feriees = semaines < 52 ? TypeDomaineHebdomadaire::DeA(semaines + 1, 52)
                                                        : TypeDomaineHebdomadaire{};
        for (int32_t w : vacances)
            feriees.Inclure(w);
        // The set is written directly, without holiday records, so these tests do not depend on
        // how holiday weeks are computed.
        SemainesFeriees() = feriees;
    }

    uint32_t PeriodeDeLibelle(const char* cle)
    {
        const std::string libelle = TraduireCle(cle);
        // Numbers may have gaps after deletions, so existence is tested before the label is read.
        // Zero means not found among the first 64.
        for (uint32_t n = 1; n <= 64; ++n)
            if (PeriodeExiste(n) && LibellePeriode(n) == libelle)
                return n;
        return 0;
    }

    // Counts the weeks of a period that are not holidays, the measure by which the cuttings are
    // balanced.
    int32_t Scolaires(uint32_t periode) { return calendrier::NombreSemainesScolaires(DomaineSemainesPeriode(periode)); }
};

TEST_F(PeriodesDecoupagesTest, TrimestersAndSemestersOfA43WeekYear)
{
    // 43 weeks less 7 of holidays leave 36 school weeks: three trimesters of 12, or two semesters
    // of 18. The first trimester needs 15 calendar weeks to reach its 12.
    Annee(43, {5, 9, 10, 17, 18, 26, 27});
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    const uint32_t t[3] = {PeriodeDeLibelle("WinPeriodeTrimestre1"), PeriodeDeLibelle("WinPeriodeTrimestre2"),
                           PeriodeDeLibelle("WinPeriodeTrimestre3")};
    const char* codes[3] = {"WinAlternanceT1", "WinAlternanceT2", "WinAlternanceT3"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(t[i], 0u);
        EXPECT_EQ(Scolaires(t[i]), 12) << i;
        const uint32_t a = Alternance(TraduireCle(codes[i]));
        EXPECT_EQ(NumerateurAlternance(a), 12u);
        EXPECT_EQ(AlternanceDePeriode(t[i], c), a);
        EXPECT_EQ(DomainePeriodesAlternance(a), DomaineSemainesPeriode(t[i]));
    }
    EXPECT_EQ(DomaineSemainesPeriode(t[0]), TypeDomaineHebdomadaire::DeA(1, 15)); // weeks 5, 9 and 10 are holidays
    EXPECT_EQ(TMethodesDomaine::DerniereSemaine(DomaineSemainesPeriode(t[2])), 43);
    // The codes joining two trimesters count 12 + 12 weeks, including T13, whose trimesters are
    // not consecutive.
    for (const char* cle : {"WinAlternanceT12", "WinAlternanceT13", "WinAlternanceT23"})
        EXPECT_EQ(NumerateurAlternance(Alternance(TraduireCle(cle))), 24u) << cle;
    // Loads the second trimester into the handle, which the abbreviation and the colour below are
    // read from.
    XiLireArticle(HandlePeriodes(), t[1]);
    EXPECT_EQ(AbreviationPeriodeCourante(), TraduireCle("WinPeriodeT2"));
    EXPECT_EQ(int32_t{HandlePeriodes()->Couleur}, PalettePeriodes[3]);
    EXPECT_TRUE(EstPeriodeParDefaut(t[1], c));

    // A second cutting finds everything and creates nothing.
    const int32_t periodes = NombrePeriodes(), alternances = NombreAlternances(), relations = NombreRelations();
    EXPECT_TRUE(CreerTrimestresParDefaut(c));
    EXPECT_EQ(NombrePeriodes(), periodes);
    EXPECT_EQ(NombreAlternances(), alternances);
    EXPECT_EQ(NombreRelations(), relations);

    const uint32_t s = AjouterCalendrier("Semestres", 1);
    ASSERT_TRUE(CreerSemestresParDefaut(s));
    EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeSemestre1")), 18);
    EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeSemestre2")), 18);
}

TEST_F(PeriodesDecoupagesTest, ShortYears)
{
    struct Cas {
        int32_t semaines;
        std::vector<int32_t> trimestres;
        std::vector<int32_t> semestres;
    };
    // 20 weeks cannot give three times 12, so they are divided: 20 / 3 = 6 for the first two and
    // the remaining 8 for the last; 16 gives 5, 5 and 6. Semesters differ: 20 weeks allow a first
    // one of 18 and leave 2, while 16 are halved.
    for (const Cas& cas : {Cas{20, {6, 6, 8}, {18, 2}}, Cas{16, {5, 5, 6}, {8, 8}}}) {
        SCOPED_TRACE(cas.semaines);
        // Cutting reuses the periods it finds, as the previous test shows, so those of the 20-week
        // case must be gone before the 16-week one.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Annee(cas.semaines, {});
        const uint32_t c = AjouterCalendrier("Trimestres", 0);
        ASSERT_TRUE(CreerTrimestresParDefaut(c));
        EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeTrimestre1")), cas.trimestres[0]);
        EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeTrimestre2")), cas.trimestres[1]);
        EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeTrimestre3")), cas.trimestres[2]);
        const uint32_t s = AjouterCalendrier("Semestres", 1);
        ASSERT_TRUE(CreerSemestresParDefaut(s));
        EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeSemestre1")), cas.semestres[0]);
        EXPECT_EQ(Scolaires(PeriodeDeLibelle("WinPeriodeSemestre2")), cas.semestres[1]);
    }
}

TEST_F(PeriodesDecoupagesTest, AFailedCuttingLeavesNoTrace)
{
    // Counted before the calendar is added, so the comparison also requires that adding a calendar
    // creates no period, alternation or relation.
    const int32_t periodes = NombrePeriodes(), alternances = NombreAlternances(), relations = NombreRelations();
    AjouterCalendrier("Trimestres", 0); // protects the trimester codes
    EXPECT_FALSE(CreerTrimestresParDefaut(9)); // no such calendar
    EXPECT_EQ(NombrePeriodes(), periodes);
    EXPECT_EQ(NombreAlternances(), alternances);
    EXPECT_EQ(NombreRelations(), relations);
}

TEST_F(PeriodesDecoupagesTest, AnOwnAlternationReplacedByACustomOne)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    const uint32_t t1 = PeriodeDeLibelle("WinPeriodeTrimestre1");
    const uint32_t at1 = Alternance(TraduireCle("WinAlternanceT1"));
    // Created without weeks, so whatever weeks it has at the end come from the period it is given
    // to.
    ASSERT_TRUE(CreerAlternance("P", 5, 1, {}));
    const uint32_t perso = AlternanceCourante();
    // Drops what the cutting may have recorded, leaving the replacement alone to be compared.
    coursCalendrier.clear();
    // Period 1 is the full year, whose alternation cannot be replaced.
    XiLireArticle(HandlePeriodes(), 1);
    EXPECT_FALSE(ModifierAlternancePeriodeCourante(perso)); // not the full year
    ASSERT_TRUE(ModifierAlternancePeriode(t1, perso));
    EXPECT_EQ(AlternanceDePeriode(t1, c), perso);
    EXPECT_FALSE(ChercherRelation(at1, t1, c));
    EXPECT_TRUE(DomainePeriodesAlternance(at1).EstVide());
    XiLireArticle(HandleAlternances(), at1);
    EXPECT_TRUE(HandleAlternances()->DomaineAlternance.EstVide()); // not reattached: not H, Q, Q1 or Q2
    XiLireArticle(HandleAlternances(), perso);
    EXPECT_EQ(HandleAlternances()->DomaineAlternance, DomaineSemainesPeriode(t1));
    const std::string semaines = TMethodesDomaine::DomaineEnChaine(DomaineSemainesPeriode(t1), 52);
    // Exactly one call is expected, over the weeks of the first trimester and from the old code to
    // the new one.
    EXPECT_EQ(coursCalendrier, std::vector<std::string>{"1:" + semaines + ":T1->P"});
    EXPECT_TRUE(vok::test::TraitementVu("CM_MODIFIER_ALTERNANCE_PERIODE"));
}

TEST_F(PeriodesDecoupagesTest, ChangingAPeriodsWeeksCarriesItsAlternations)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    ASSERT_TRUE(CreerAlternance("A1", 12, 1, TypeDomaineHebdomadaire::DeA(1, 12)));
    const uint32_t a1 = AlternanceCourante();
    ASSERT_TRUE(CreerRelation(a1, t1, c));
    XiLireArticle(HandlePeriodes(), 1);
    // The full year keeps its weeks too: restricting it is refused.
    EXPECT_FALSE(ChangerDomainePeriode(1, TypeDomaineHebdomadaire::DeA(1, 3)));
    // A1 has a single link, to this period, so it can take the new weeks 1 to 14. Courses keep the
    // same alternation and the recorder stays empty.
    ASSERT_TRUE(ChangerDomainePeriode(t1, TypeDomaineHebdomadaire::DeA(1, 14)));
    EXPECT_EQ(DomaineSemainesPeriode(t1), TypeDomaineHebdomadaire::DeA(1, 14));
    XiLireArticle(HandleAlternances(), a1);
    EXPECT_EQ(HandleAlternances()->DomaineAlternance, TypeDomaineHebdomadaire::DeA(1, 14));
    EXPECT_TRUE(coursCalendrier.empty());

    // The alternation is also in the calendar of the other rank: its link here goes, courses follow.
    const uint32_t s = AjouterCalendrier("Semestres", 1);
    const uint32_t s1 = Periode("S1", 1, 14, s);
    ASSERT_TRUE(CreerRelation(a1, s1, s));
    // A1 cannot follow this time without becoming wrong for S1, which still has 14 weeks. The link
    // in the first calendar is dropped instead, and courses lose A1 over the former weeks, 1 to
    // 14, not the new ones.
    ASSERT_TRUE(ChangerDomainePeriode(t1, TypeDomaineHebdomadaire::DeA(1, 10)));
    EXPECT_FALSE(ChercherRelation(a1, t1, c));
    EXPECT_TRUE(ChercherRelation(a1, s1, s));
    EXPECT_EQ(coursCalendrier, std::vector<std::string>{"1:[1..14]:A1->"});
}

TEST_F(PeriodesDecoupagesTest, MovingTheYearStartShiftsPeriods)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t debut = Periode("Debut", 1, 2, c);
    const uint32_t t1 = Periode("T1", 3, 12, c);
    const uint32_t t2 = Periode("T2", 13, 30, c);
    const uint32_t t3 = Periode("T3", 31, 52, c);
    ASSERT_TRUE(CreerAlternance("A1", 10, 1, TypeDomaineHebdomadaire::DeA(3, 12)));
    const uint32_t a1 = AlternanceCourante();
    // The arguments are the old week that becomes the first, the new last week and the old last
    // week. Starting at week 3 moves weeks down by 2, so 3 to 12 becomes 1 to 10, and a period
    // lying wholly in weeks 1 and 2 is deleted.
    DecalerPeriodes(3, 52, 52);
    EXPECT_FALSE(PeriodeExiste(debut));
    EXPECT_EQ(DomaineSemainesPeriode(t1), TypeDomaineHebdomadaire::DeA(1, 10));
    EXPECT_EQ(DomaineSemainesPeriode(t2), TypeDomaineHebdomadaire::DeA(11, 28));
    // Ends at 50 and is not stretched back to 52, because the last week is the same before and
    // after.
    EXPECT_EQ(DomaineSemainesPeriode(t3), TypeDomaineHebdomadaire::DeA(29, 50));
    XiLireArticle(HandleAlternances(), a1);
    EXPECT_EQ(HandleAlternances()->DomaineAlternance, TypeDomaineHebdomadaire::DeA(1, 10));
    // The full year is not shifted: it still covers all weeks.
    EXPECT_EQ(DomaineSemainesPeriode(1), TypeDomaineHebdomadaire::Toutes());

    // A later end extends what reached the old last week; a calendar left with two periods empties.
    DecalerPeriodes(1, 52, 50);
    EXPECT_EQ(DomaineSemainesPeriode(t3), TypeDomaineHebdomadaire::DeA(29, 52));
    ASSERT_TRUE(SupprimerPeriode(t2));
    // Neither the start nor the end moves here; having two periods is enough for the calendar to
    // be emptied.
    DecalerPeriodes(1, 52, 52);
    EXPECT_FALSE(PeriodeDansCalendrier(t1, c));
    EXPECT_FALSE(PeriodeExiste(t3));

    TypeDomaineHebdomadaire r;
    EXPECT_TRUE(DecalerSemainesAnnee(TypeDomaineHebdomadaire::DeA(1, 40), 1, 44, 40, r));
    EXPECT_EQ(r, TypeDomaineHebdomadaire::DeA(1, 44));
    // False tells that nothing is left: weeks 1 and 2 both come before the new start.
    EXPECT_FALSE(DecalerSemainesAnnee(TypeDomaineHebdomadaire::DeA(1, 2), 3, 52, 52, r));
}

TEST_F(PeriodesDecoupagesTest, PeriodsOfANewSchoolYear)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    const uint32_t t2 = Periode("T2", 13, 24, c);
    const uint32_t t3 = Periode("T3", 25, 36, c);
    const uint32_t tard = Periode("Tard", 40, 44, c);
    XiLireArticle(HandlePeriodes(), t1);
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    // Kept into a year of 38 weeks whose old last week was 36.
    AdapterPeriodesNouvelleAnnee(true, 38, 36);
    EXPECT_FALSE(PeriodeExiste(tard));
    EXPECT_FALSE(EstClotureePeriode(t1));
    EXPECT_EQ(DomaineSemainesPeriode(t3), TypeDomaineHebdomadaire::DeA(25, 38));
    EXPECT_EQ(DomaineSemainesPeriode(t2), TypeDomaineHebdomadaire::DeA(13, 24));
    // Cut to a year of 30 weeks.
    AdapterPeriodesNouvelleAnnee(true, 30, 38);
    EXPECT_EQ(DomaineSemainesPeriode(t3), TypeDomaineHebdomadaire::DeA(25, 30));

    // Not kept: only the full year remains, the calendars go and classes and courses lose theirs.
    // Recorders in front of the calendars' and the courses' own routines, which still run.
    std::vector<std::string> vus;
    // Both installations copy the routine they replace, then call it after noting its name. Being
    // declared after vus, they are removed before the list they write to is destroyed.
    TInstallationCrochet calendriers(CrochetsDesCalendriers().SupprimerTousLesCalendriers,
                                     [&, reel = CrochetsDesCalendriers().SupprimerTousLesCalendriers] {
                                         vus.push_back("calendriers");
                                         reel();
                                     });
    TInstallationCrochet cours(CrochetsDesCours().DonnerCalendrierSansLibelle,
                               [&, reel = CrochetsDesCours().DonnerCalendrierSansLibelle] {
                                   vus.push_back("cours");
                                   reel();
                               });
    // Makes sure there are calendars to delete, without which the final count of zero would prove
    // nothing.
    ASSERT_GT(NombreCalendriers(), 0u);
    AdapterPeriodesNouvelleAnnee(false, 30, 30);
    EXPECT_EQ(NombrePeriodes(), 1);
    // The order matters as well: calendars are deleted first, then courses are given the one
    // without a label.
    EXPECT_EQ(vus, (std::vector<std::string>{"calendriers", "cours"}));
    EXPECT_EQ(NombreCalendriers(), 0u);
}

TEST_F(PeriodesDecoupagesTest, APeriodReplacedInOneCalendarOnly)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t autre = AjouterCalendrier("Autre", 2);
    const uint32_t ancienne = Periode("Ancienne", 1, 12, c);
    // This second link puts the old period in two calendars, so leaving one does not delete it.
    ASSERT_TRUE(CreerRelation(IdentAlternanceParDefaut(), ancienne, autre));
    ASSERT_TRUE(CreerAlternance("A1", 12, 1, TypeDomaineHebdomadaire::DeA(1, 12)));
    const uint32_t a1 = AlternanceCourante();
    ASSERT_TRUE(CreerRelation(a1, ancienne, c));
    const uint32_t nouvelle = Periode("Nouvelle", 1, 10, autre);
    // In calendar c the new period takes over the link with A1 and is linked to the default
    // alternation, although it was created in the other calendar.
    RemplacerPeriodeDansCalendrier(ancienne, c, nouvelle);
    EXPECT_TRUE(PeriodeExiste(ancienne)); // still in the other calendar
    EXPECT_FALSE(PeriodeDansCalendrier(ancienne, c));
    EXPECT_TRUE(ChercherRelation(a1, nouvelle, c));
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), nouvelle, c));
    // Taken out of its last calendar, a period goes.
    RetirerPeriodeDuCalendrier(ancienne, autre);
    EXPECT_FALSE(PeriodeExiste(ancienne));
}

} // namespace
