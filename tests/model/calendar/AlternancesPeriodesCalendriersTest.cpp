/*
 * Checks the calendar rules that tie alternations and periods to weeks: prorated durations,
 * evaluation weeks, labels and walks over periods, and the reading of old-format blocks. Each test
 * starts from a year of 36 open weeks, creates its own calendars and periods, and compares week
 * sets or relation counts worked out by hand. Many of the functions called work on the current
 * record of a table, so the tests read a record again before relying on it.
 */
#include "BaseCalendrier.h"

#include "datafile/AncienFormat.h"
#include "datafile/TableauIndices.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <cmath>
#include <cstring>

namespace {

using vok::test::BaseCalendrier;

class RelationsTest : public BaseCalendrier {
protected:
    // A year of 36 school weeks.
    void SetUp() override
    {
        BaseCalendrier::SetUp();
        // The year covers 36 times 7, or 252 days, counted from Lundi; the 1 is taken off because
        // the end date is itself part of the year.
        InfosBase().DateFinAnnee = Lundi + 7 * 36 - 1;
        // Closes the rest of the 52 weeks, so that only weeks 1 to 36 count in the tests.
        SemainesFeriees() = TypeDomaineHebdomadaire::DeA(37, 52);
    }
};

TEST_F(RelationsTest, DurationsProratedOverWeeks)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    ASSERT_TRUE(CreerRelationsParDefautDuCalendrier(c));
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    const uint32_t h = Alternance("H");
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    // The current course: of alternation H on the calendar, every week, with a relation of every week.
    TCours k{};
    InitialiserCours(k);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), k.Ponderation));
    const uint32_t cours = CoursCourant();
    TCours* t = TableCoursCourante();
    t->Alternance = h;
    t->Calendrier = c;
    t->DomainePotentiel = toutes;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, XiNumeroCourant(cadre::Handle(TableProfesseur)),
                                        GenreRessource::Professeur, toutes));
    // Makes the course the current one again after the teacher and the resource were added, as the
    // calls below take no course number.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    const TypeDuree heure = AffecterDuree(1.0 / 24);
    EXPECT_EQ(NumerateurAlternanceHebdomadaire(toutes, c), 36u);
    EXPECT_TRUE(DureesEgales(DureeProrataSemaines(1, heure, toutes, toutes), heure));
    const TypeDomaineHebdomadaire t1 = TypeDomaineHebdomadaire::DeA(1, 12);
    EXPECT_EQ(NumerateurAlternanceHebdomadaire(t1, c), 12u);
    // Twelve of the 36 weeks give a third of the hour: 60 times 12 / 36 is 20 minutes.
    EXPECT_TRUE(DureesEgales(DureeProrataSemaines(1, heure, toutes, t1), AffecterDuree(20.0 / 1440)));
    EXPECT_EQ(AlternanceCourante(), h); // the governing alternation stays current

    // Without a weekly alternation of the weeks, the school weeks are counted instead.
    const TypeDomaineHebdomadaire quatre = TypeDomaineHebdomadaire::DeA(1, 4);
    ASSERT_EQ(CrochetsDesCours().NombreSemainesCoursCourant(toutes, 1), 36);
    // Four weeks of 36 give 4/36 of an hour. Multiplying by 24 turns days into hours and by 36
    // leaves the 4.
    EXPECT_DOUBLE_EQ(DureeProrataSemaines(1, heure, toutes, quatre).Valeur * 24 * 36, 4.0);
    // The given alternation's form counts the course's weeks by the second rule (here 18).
    EXPECT_DOUBLE_EQ(DureeProrataSemainesAlternance(heure, toutes, quatre, -1).Valeur * 24 * 36, 2.0);
    // Nothing to divide by: the null duration.
    EXPECT_TRUE(DureesEgales(DureeProrataSemaines(1, heure, TypeDomaineHebdomadaire::DeA(40, 41), toutes),
                             AffecterDuree(0)));
}

TEST_F(RelationsTest, EvaluationWeeksPairQ1AndQ2WithinPeriods)
{
    TypeInfosBase& infos = InfosBase();
    infos.SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 36);
    infos.SemainesQ1 = infos.SemainesQ2 = {};
    // Odd weeks go to Q1 and even ones to Q2, so neighbouring weeks can be paired.
    for (int32_t w = 1; w <= 36; ++w)
        (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    Periode("T1", 1, 12, c);
    Periode("T2", 13, 24, c);
    Periode("T3", 25, 36, c);
    CalculerCorrespondanceSemaines();
    TypeDomaineHebdomadaire attendu{};
    // Each period gives its first pair of one Q1 and one Q2 week: 1 and 2, 13 and 14, 25 and 26.
    for (int32_t w : {1, 2, 13, 14, 25, 26})
        attendu.Inclure(w);
    EXPECT_EQ(SemainesEvaluation(), attendu);
    // The array is indexed from 0 but holds week numbers from 1: entry 0 is week 1, paired with
    // week 2, and entry 12 is week 13, paired with 14. A 0 means no pair, as for week 3.
    EXPECT_EQ(CorrespondanceSemaines()[0], 2u);
    EXPECT_EQ(CorrespondanceSemaines()[1], 1u);
    EXPECT_EQ(CorrespondanceSemaines()[12], 14u);
    EXPECT_EQ(CorrespondanceSemaines()[2], 0u);
    // Only a period of Q1 weeks keeps evaluation weeks of one kind, for its calendar.
    const uint32_t s = AjouterCalendrier("Semaines A", 2);
    TypeDomaineHebdomadaire impaires{};
    for (int32_t w = 1; w <= 36; w += 2)
        impaires.Inclure(w);
    ASSERT_TRUE(CreerPeriode("A", impaires, s));
    CalculerSemainesEvaluation(SemainesEvaluation());
    TypeDomaineHebdomadaire a{};
    // The calendar holds odd weeks only, so of the six evaluation weeks just 1, 13 and 25 fall in
    // it. The calendar of the terms has weeks of both kinds and gets an empty set.
    for (int32_t w : {1, 13, 25})
        a.Inclure(w);
    EXPECT_EQ(SemainesEvaluationCalendrier(s), a);
    EXPECT_TRUE(SemainesEvaluationCalendrier(c).EstVide());

    // Weeks outside 1..52 in a damaged base's year do not keep the pairing going forever.
    infos.SemainesAnnee = {};
    infos.SemainesAnnee.Inclure(0);
    infos.SemainesAnnee.Inclure(54);
    CalculerCorrespondanceSemaines();
    EXPECT_TRUE(SemainesEvaluation().EstVide());
}

TEST_F(RelationsTest, CalendarsAndLabelsOfPeriodsAndAlternations)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t s = AjouterCalendrier("Semestres", 1);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    const uint32_t t2 = Periode("T2", 13, 24, c);
    const uint32_t s1 = Periode("S1", 1, 18, s);
    // Ties T1 to a second calendar, which makes it a shared period while T2 stays with one.
    ASSERT_TRUE(CreerRelation(IdentAlternanceParDefaut(), t1, s));
    ASSERT_TRUE(CreerAlternance("X", 3, 1, {}));
    const uint32_t x = AlternanceCourante();
    for (auto [p, cal] : {std::pair{t1, c}, {t2, c}, {s1, s}})
        ASSERT_TRUE(CreerRelation(x, p, cal));
    XiLireArticle(HandleAlternances(), x);
    // Periods of the same calendar are joined by a plus sign, and the calendars are set apart by a
    // comma.
    EXPECT_EQ(TextePeriodesAlternanceCourante(), "T1 + T2 , S1");
    EXPECT_EQ(CalendriersDePeriode(t1), "Trimestres, Semestres");
    EXPECT_TRUE(EstPeriodeAnneeCompleteOuPartagee(t1));
    EXPECT_FALSE(EstPeriodeAnneeCompleteOuPartagee(t2));
    EXPECT_FALSE(AlternanceCouranteLieeAPeriodeCloturee());
    // The closing acts on the current period, so T2 is read first; the alternation is then read
    // again for the same reason.
    XiLireArticle(HandlePeriodes(), t2);
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    XiLireArticle(HandleAlternances(), x);
    EXPECT_TRUE(AlternanceCouranteLieeAPeriodeCloturee());

    TTableauIndices tableau;
    AjouterCalendriersDePeriode(t1, tableau);
    EXPECT_EQ(tableau.NombreElements, 2);
    std::vector<uint32_t> vus;
    PourChaqueCalendrierDePeriode(t1, [&](uint32_t cal) {
        vus.push_back(cal);
        // Giving 0 lets the walk go on to the next calendar.
        return 0;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{c, s}));

    // Deleting a period takes its relations; its alternations get their weeks back from the rest.
    ASSERT_TRUE(SupprimerPeriode(t1));
    EXPECT_EQ(NombreRelationsAlternanceCalendrier(x, c), 1);
    // With T1 gone, T2 still brings weeks 13 to 24 and S1 weeks 1 to 18, which together make 1 to
    // 24.
    EXPECT_EQ(DomainePeriodesAlternance(x), TypeDomaineHebdomadaire::DeA(1, 24));

    // Walker routines.
    TypeDomaineHebdomadaire debuts{};
    ParcourirPeriodes(IndexPeriodeIdent, [&] {
        AjouterDebutsDePlages(debuts);
        return 0;
    }, true);
    TypeDomaineHebdomadaire attendu{};
    // S1 starts in week 1, yet that week is not counted as the start of a range; only T2's week 13
    // is.
    attendu.Inclure(13);
    EXPECT_EQ(debuts, attendu);
    TypeDomaineHebdomadaire closes{};
    TListeCardinaux partielles{};
    InitialiserListeCardinaux(partielles);
    ParcourirPeriodes(IndexPeriodeIdent, [&] {
        AjouterDomaineSiCloturee(closes);
        // Lists a period that has weeks both inside and outside 10 to 20: S1 shares 10 to 18 with
        // it and T2 shares 13 to 20.
        AjouterPeriodeCouranteSiPartielle(TypeDomaineHebdomadaire::DeA(10, 20), partielles);
        return 0;
    }, true);
    EXPECT_EQ(closes, TypeDomaineHebdomadaire::DeA(13, 24));
    EXPECT_EQ(std::vector<uint32_t>(partielles.Elements, partielles.Elements + partielles.Nombre),
              (std::vector<uint32_t>{1, t2, s1}));
    LibererListeCardinaux(partielles);
}

TEST_F(RelationsTest, VersionNineBlocksAreReadByFileOrdinals)
{
    AjouterCalendrier("Trimestres", 0);
    RecreerToutesLesTables();
    InitialiserTranslations();
    const TypeVersion avant = EnteteBaseCourante();
    // The readers depend on the version in the header, so it is set to 9 for the reading and put
    // back afterwards.
    EnteteBaseCourante() = TypeVersion{};
    EnteteBaseCourante().Majeure = 9;
    uint32_t calendrierOrdinal = 4; // the calendar unit translated its 4th record to record 1
    AjouterTranslation(ContexteTable("CALENDRIER"), calendrierOrdinal, 1);

    std::vector<uint8_t> octets;
    auto alternance = [&](const char* code, uint8_t numerateur) {
        // A 16-byte record: length, up to two characters of code, then the numerator at byte 4.
        // The condition on the first character avoids reading past the end of an empty code.
        const uint8_t o[16] = {uint8_t(std::strlen(code)), uint8_t(code[0]), uint8_t(code[0] ? code[1] : 0), 0,
                               numerateur, 0, 0, 0, 1};
        octets.insert(octets.end(), o, o + 16);
    };
    alternance("", 0);
    alternance("T1", 12);
    auto periode = [&](const char* libelle, int32_t de, int32_t a) {
        // A 68-byte record: a length byte, the label from byte 1, and the weeks as 7 bytes from
        // byte 29.
        uint8_t o[68] = {};
        o[0] = uint8_t(std::strlen(libelle));
        std::memcpy(o + 1, libelle, o[0]);
        const TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::DeA(de, a);
        std::memcpy(o + 29, d.Octets, 7);
        octets.insert(octets.end(), o, o + 68);
    };
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and the
    // next letter is an e.
    periode("  Ann\xE9" "e Compl\xE8te", 1, 52);
    periode("T1", 1, 12);
    auto relation = [&](uint32_t a, uint32_t p, uint32_t c) {
        uint8_t o[12];
        octets::PutU32(o, a), octets::PutU32(o + 4, p), octets::PutU32(o + 8, c);
        octets.insert(octets.end(), o, o + 12);
    };
    relation(0, 1, 0); // the default alternation, given by 0
    relation(2, 2, 4);
    relation(1, 2, 4);
    relation(2, 9, 4); // a period the file does not hold: left out and counted
    TFluxAncienFormat flux(octets);
    ErreurChargement() = false;
    // Alternations and periods are read first, since the relations name them by their position in
    // the file.
    LireAlternancesAncienFormat(flux, 2);
    LirePeriodesAncienFormat(flux, 2);
    LireRelationsAncienFormat(flux, 4);
    EnteteBaseCourante() = avant;
    // All 216 bytes must be used: 2 times 16, 2 times 68 and 4 times 12.
    EXPECT_EQ(flux.Reste(), 0u);
    EXPECT_EQ(NombreRelations(), 3);
    const uint32_t t1 = PeriodeDIdent(2), at1 = AlternanceDIdent(2);
    EXPECT_EQ(LibellePeriode(t1), "T1");
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), IdentPeriodeAnneeComplete(), 0));
    EXPECT_TRUE(ChercherRelation(at1, t1, 1));
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), t1, 1));
    EXPECT_EQ(NombreEnregistrementsSansTranslation(), 1u);

    // A block cut short is refused by the stream.
    EnteteBaseCourante().Majeure = 9;
    // Twenty bytes hold one whole record of 16 and only 4 bytes of the second one announced.
    TFluxAncienFormat court(std::span<const uint8_t>(octets.data(), 20));
    EXPECT_THROW(LireAlternancesAncienFormat(court, 2), EReadVokError);
    EnteteBaseCourante() = avant;

    // The conversion's 8-byte records: period and calendar, the default alternation.
    const uint8_t conversion[8] = {2, 0, 0, 0, 0, 0, 0, 0};
    octets::ByteReader lecteur(conversion);
    const int32_t avantConversion = NombreRelations();
    EXPECT_TRUE(LireRelationsConversion(lecteur, 1));
    EXPECT_EQ(NombreRelations(), avantConversion + 1);
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), t1, 0));
}

} // namespace
