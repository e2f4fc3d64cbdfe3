/*
 * Exercises the period table of a timetable base together with the alternations, calendars and
 * relations that refer to it. The tests share the fixture's base and, above all, its current rows:
 * creating, reading or searching a period moves the current period, and the functions whose names
 * end in Courante then act on that row. A new base already holds the full-year period under number
 * 1, so the first period a test adds becomes number 2. Later tests follow the rows through the
 * consistency check, the file records, a merge of two bases and a full save and reload.
 */
#include "BaseCalendrier.h"

#include "framework/base/Octets.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/TablesCalendrier.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using vok::test::BaseCalendrier;
using vok::test::TraitementsVus;

using PeriodesTest = BaseCalendrier;

TEST_F(PeriodesTest, NewBaseHoldsTheFullYearPeriodDefaultAlternationsAndRelations)
{
    ASSERT_EQ(NombrePeriodes(), 1);
    const uint32_t ac = IdentPeriodeAnneeComplete();
    ASSERT_NE(ac, 0u);
    TPeriode* p = HandlePeriodes();
    ASSERT_TRUE(XiLireArticle(p, ac));
    // The stored label is a length byte followed by single-byte characters, so the expected text
    // uses \xE9 and \xE8. The literal is split after \xE9 because the next letter, e, is a
    // hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(p->Libelle + 1), p->Libelle[0]), "  Ann\xE9" "e Compl\xE8te");
    // 17 bytes cover the length byte and the 16 characters of the label, which the root label must
    // repeat exactly.
    EXPECT_EQ(std::memcmp(p->Libelle, p->LibelleRacine, 17), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(p->Abreviation + 1), p->Abreviation[0]), "AC");
    EXPECT_EQ(int32_t{p->Couleur}, 0x0066CC);
    EXPECT_FALSE(p->EstCloturee);
    EXPECT_EQ(LibellePeriode(ac), TraduireCle("WinPeriodeAnneeComplete"));
    EXPECT_EQ(uint32_t{p->Ident}, 1u);

    // One expected alternation; toutes tells whether its week domain is the whole year or empty.
    struct Attendu {
        std::string code;
        uint32_t numerateur;
        uint8_t choix;
        bool toutes;
    };
    // The numerators follow a year of 36 weeks: H takes all 36 and the Q codes half, 18. The
    // alternation with the empty code is the default one, with numerator 0 and no weeks.
    const Attendu alternances[] = {{"", 0, 1, false}, {"H", 36, 1, true}, {"Q", 18, 6, true}, {"Q1", 18, 2, true}, {"Q2", 18, 4, true}};
    ASSERT_EQ(NombreAlternances(), 5);
    for (const Attendu& a : alternances) {
        const uint32_t n = Alternance(a.code);
        ASSERT_NE(n, 0u) << a.code;
        EXPECT_EQ(NumerateurAlternance(n), a.numerateur) << a.code;
        EXPECT_EQ(ChoixFrequenceAlternance(n), a.choix) << a.code;
        XiLireArticle(HandleAlternances(), n);
        EXPECT_EQ(HandleAlternances()->DomaineAlternance,
                  a.toutes ? TypeDomaineHebdomadaire::Toutes() : TypeDomaineHebdomadaire{}) << a.code;
        // The third argument is the calendar: these built-in relations tie the full-year period to
        // no calendar, hence 0.
        EXPECT_TRUE(ChercherRelation(n, ac, 0)) << a.code;
    }
    EXPECT_EQ(IdentAlternanceParDefaut(), Alternance(""));
    EXPECT_EQ(NombreRelations(), 5);
    // Relation 1 is the default one, and its deletion must be refused.
    XiLireArticle(HandleRelations(), 1);
    EXPECT_TRUE(EstRelationParDefaut());
    EXPECT_FALSE(SupprimerRelationCourante(false));

    for (const char* nom : {"CM_CREER_ALTERNANCES_PAR_DEFAUT", "CM_CREER_PERIODES_PAR_DEFAUT",
                            "CM_CREER_RELATIONALTERNANCEPERIODECALENDRIER"})
        EXPECT_TRUE(vok::test::TraitementVu(nom)) << nom;
}

// Same fixture with an odd number of weeks, so that halving leaves a remainder.
class PeriodesTest35 : public BaseCalendrier {
    int32_t NombreSemaines() const override { return 35; }
};

// 35 weeks halve to 17.5, which must give 18; cutting the fraction off would give 17. H keeps the
// full 35.
TEST_F(PeriodesTest35, FortnightAlternationsRoundUp)
{
    EXPECT_EQ(NumerateurAlternance(Alternance("H")), 35u);
    for (const char* code : {"Q", "Q1", "Q2"})
        EXPECT_EQ(NumerateurAlternance(Alternance(code)), 18u) << code;
}

// Two conditions make the full-year period: the stored label and a domain of exactly weeks 1 to
// 52. One week more (53) or one less (starting at 2) is enough to fail the domain test.
TEST_F(PeriodesTest, FullYearIsRecognisedByItsStoredLabelAndExactWeeks)
{
    EXPECT_TRUE(EstDomaineAnneeComplete(TypeDomaineHebdomadaire::DeA(1, 52)));
    TypeDomaineHebdomadaire avec53 = TypeDomaineHebdomadaire::Toutes();
    avec53.Inclure(53);
    EXPECT_FALSE(EstDomaineAnneeComplete(avec53));
    EXPECT_FALSE(EstDomaineAnneeComplete(TypeDomaineHebdomadaire::DeA(2, 52)));

    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    // T1 is still the current period after its creation, so it is the one renamed. It now carries
    // the full-year label but holds weeks 1 to 12, and must therefore not be taken for the
    // full-year period. Text passed in and out here is UTF-8, two bytes for an accented letter,
    // unlike the stored form.
    ASSERT_TRUE(ModifierLibellePeriodeCourante("  Ann\xC3\xA9" "e Compl\xC3\xA8te"));
    EXPECT_FALSE(EstPeriodeCouranteAnneeComplete());
    EXPECT_EQ(LibellePeriode(t1), "  Ann\xC3\xA9" "e Compl\xC3\xA8te");
    EXPECT_EQ(IdentPeriodeAnneeComplete(), 1u);

    // The full-year period refuses every change and pushes nothing.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), 1));
    // Emptied first, since creating and renaming T1 were recorded too; what is found afterwards
    // can come only from the refused calls.
    TraitementsVus().clear();
    EXPECT_FALSE(ModifierLibellePeriodeCourante("X"));
    EXPECT_FALSE(ModifierDomainePeriodeCourante(TypeDomaineHebdomadaire::DeA(1, 3)));
    EXPECT_FALSE(ModifierAbreviationPeriodeCourante("X"));
    EXPECT_FALSE(ModifierCouleurPeriodeCourante(1));
    EXPECT_FALSE(ModifierEstClotureePeriodeCourante(true));
    EXPECT_FALSE(SupprimerPeriodeCourante(false));
    EXPECT_TRUE(TraitementsVus().empty());
    EXPECT_EQ(NombrePeriodes(), 2);

    // The counterpart: on an ordinary period the same colour setter succeeds and records exactly
    // one treatment.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), t1));
    EXPECT_TRUE(ModifierCouleurPeriodeCourante(0x123456));
    EXPECT_EQ(TraitementsVus(), std::vector<std::string>{"CM_MODIFIER_COULEUR_PERIODE"});
}

TEST_F(PeriodesTest, CreatingLinksToTheCalendarAndDuplicatesFail)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    // Creating a period with a calendar also creates its relation, under the default alternation.
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), t1, c));
    EXPECT_TRUE(PeriodeDansCalendrier(t1, c));
    const int32_t relations = NombreRelations();
    // The refused duplicate must not leave a relation either, which is why the count is compared
    // just after.
    EXPECT_FALSE(CreerPeriode("t1", TypeDomaineHebdomadaire::DeA(1, 12), c)); // label compared case ignored
    EXPECT_EQ(NombreRelations(), relations);
    // The label alone does not make a duplicate: T1 over weeks 1 to 13 differs from T1 over weeks
    // 1 to 12 and is accepted.
    EXPECT_TRUE(CreerPeriode("T1", TypeDomaineHebdomadaire::DeA(1, 13), c));
    const int32_t avant = NombrePeriodes();
    EXPECT_FALSE(CreerPeriode("T9", TypeDomaineHebdomadaire::DeA(1, 13), 9)); // no such calendar
    EXPECT_EQ(NombrePeriodes(), avant);                                       // and no period left behind
    // Ident 1 went to the full-year period, so T1 gets 2, and the search by ident must lead back
    // to the same row.
    EXPECT_EQ(IdentDePeriode(t1), 2u);
    EXPECT_EQ(PeriodeDIdent(2), t1);
    EXPECT_EQ(CalendriersDePeriode(t1), "Trimestres");
    // The full-year period belongs to no calendar here and gets a fixed text instead of a list of
    // names.
    EXPECT_EQ(CalendriersDePeriode(1), TraduireCle("WinCalendrierAnneeComplete"));
}

TEST_F(PeriodesTest, ListWalkKeepsWhatWasNotTreated)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    const uint32_t t2 = Periode("T2", 13, 24, c);
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // The full-year period, which cannot be deleted, sits between two deletable ones, so the walk
    // has to go on past a refusal.
    for (uint32_t n : {t1, 1u, t2})
        AjouterEnFinDeListe(n, liste);
    // Treated numbers leave the list and the refused one stays: {t1, 1, t2} becomes {1}. The
    // answer is still true, so a caller learns of a refusal from what remains in the list.
    EXPECT_TRUE(SupprimerPeriodes(liste));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], 1u);
    EXPECT_EQ(NombrePeriodes(), 1);
    EXPECT_FALSE(PeriodeDansCalendrier(t1, c));
    LibererListeCardinaux(liste);
}

TEST_F(PeriodesTest, CalendarsOfPeriodsAndWeekDomains)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    // With only the full-year period every week is found in it.
    EXPECT_TRUE(SemaineDansUnePeriode(30));
    EXPECT_EQ(PeriodeCourante(), 1u);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    const uint32_t t2 = Periode("T2", 13, 24, c);
    const uint32_t t3 = Periode("T3", 25, 52, c);
    EXPECT_EQ(NombrePeriodesCalendrier(c), 3);
    EXPECT_EQ(RangPeriodeDansCalendrier(c, t3), 3);
    // Ranks start at 1; 0 means that the calendar does not hold the period.
    EXPECT_EQ(RangPeriodeDansCalendrier(c, 99), 0);
    // Once linked to the calendar, the full-year period counts in the total, 4, yet the listing
    // called with false leaves it out.
    ASSERT_TRUE(CreerRelation(IdentAlternanceParDefaut(), 1, c));
    EXPECT_EQ(NombrePeriodesCalendrier(c), 4);
    TListeCardinaux liste{};
    ListerPeriodesCalendrier(c, false, liste);
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre), (std::vector<uint32_t>{t1, t2, t3}));
    LibererListeCardinaux(liste);

    TypeDomaineHebdomadaire semaine3{};
    semaine3.Inclure(3);
    // The result is the union of the calendar's periods that hold one of the given weeks. Week 3
    // lies in T1, giving 1 to 12; the full-year period, although linked by now, does not widen it.
    EXPECT_EQ(DomaineSemainesCalendrier(semaine3, c), TypeDomaineHebdomadaire::DeA(1, 12));
    TypeDomaineHebdomadaire partout{};
    for (int w : {3, 14, 30})
        partout.Inclure(w);
    // Weeks 3, 14 and 30 touch T1, T2 and T3, whose union is the whole year.
    EXPECT_EQ(DomaineSemainesCalendrier(partout, c), TypeDomaineHebdomadaire::Toutes());
    const uint32_t seul = AjouterCalendrier("Annuel", 2);
    Periode("Seule", 5, 6, seul);
    // Week 3 is outside this calendar's single period, weeks 5 and 6, and the answer is then the
    // whole year, not an empty domain.
    EXPECT_EQ(DomaineSemainesCalendrier(semaine3, seul), TypeDomaineHebdomadaire::Toutes());

    EXPECT_TRUE(SemaineDansUnePeriode(30));
    EXPECT_EQ(PeriodeCourante(), t3); // never the full-year period once others exist
    // These searches return a yes or no and leave the period they found as the current one: week
    // 13 is the first of T2.
    EXPECT_TRUE(CalendrierContientValeur(c, 13));
    EXPECT_EQ(PeriodeCourante(), t2);
    // Week 25 opens T3; week 26 is inside T3 but opens nothing.
    EXPECT_TRUE(PeriodeDuCalendrierCommenceSemaine(c, 25));
    EXPECT_FALSE(PeriodeDuCalendrierCommenceSemaine(c, 26));
    EXPECT_TRUE(PeriodeHorsSemaines(13, 52)); // T1 ends before week 13
    EXPECT_FALSE(PeriodeHorsSemaines(1, 52));
}

TEST_F(PeriodesTest, ClosedPeriodsMustStayInsideNewDates)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    Periode("T1", 1, 12, c);
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    // 52 weeks are 364 days, so with both dates included the last day is the first plus 363.
    EXPECT_FALSE(PeriodeClotureeHorsDates(Lundi, Lundi + 363));
    EXPECT_TRUE(PeriodeClotureeHorsDates(Lundi + 7, Lundi + 363)); // week 1 lost
    EXPECT_TRUE(PeriodeClotureeHorsDates(Lundi, Lundi + 7 * 11 - 1)); // ends before week 12
    // The last day of week 12 is day 83 counted from 0, which is just enough for T1. The full-year
    // period does not fit in these dates, but it is not closed and so does not count.
    EXPECT_FALSE(PeriodeClotureeHorsDates(Lundi, Lundi + 7 * 12 - 1));
}

TEST_F(PeriodesTest, DumpOfAPeriod)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    Periode("A", 1, 2, c);
    Periode("B", 3, 4, c);
    const uint32_t t1 = Periode("T1", 5, 8, c);
    // Numbers 1 to 3 went to the full-year period, A and B; the expected texts below contain this
    // 4.
    ASSERT_EQ(t1, 4u);
    EXPECT_EQ(TracerPeriode(t1, 9, "", 0), "Periode : N\xC2\xB0" "4; Libelle = 'T1';");
    // The second argument is a bit mask choosing the fields to print. The colour is in
    // hexadecimal, padded on the left to eight columns: 0x0066CC gives four spaces and 66cc.
    EXPECT_EQ(TracerPeriode(t1, 0b110010100, "fin", 9),
              "  Periode : Ident = 4; DomainePeriode = [5..8]; Couleur =     66cc; EstCloturee = faux; fin");
    // A number without a row still yields a line, marked as unknown, with the closing text kept.
    EXPECT_EQ(TracerPeriode(77, 9, "x", 2), "  Periode N\xC2\xB0" "77 inconnu x");
}

TEST_F(PeriodesTest, CheckReportsAndDeletesPeriodsOutsideCalendarsOrTheYear)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    const uint32_t hors = Periode("Hors", 50, 52, c);
    // A period that lost its calendar.
    SupprimerRelationsPeriodeCalendrier(t1, c);
    TypeInfosBase& infos = InfosBase();
    // Shortening the year to 40 weeks puts Hors, weeks 50 to 52, outside it. The full-year period
    // also runs past week 40 but is not reported.
    infos.DateFinAnnee = Lundi + 7 * 40 - 1; // 40 weeks
    // With false as first argument the check only reports: two messages, and the three periods
    // stay.
    EXPECT_FALSE(VerifierPeriodes(false, true));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Textes()[0], "La période est dans aucun calendrier : Periode : N\xC2\xB0" "2; Libelle = 'T1';");
    EXPECT_EQ(boite.Textes()[1], "La période est hors année scolaire : Periode : N\xC2\xB0" "3; Libelle = 'Hors';");
    EXPECT_EQ(NombrePeriodes(), 3);
    boite.Effacer();
    // With true the check also deletes. Both periods go and two more messages come; the one about
    // T1 directly follows T1's own report. The answer remains false because faults were found, and
    // a further run on the cleaned table gives true.
    EXPECT_FALSE(VerifierPeriodes(true, true));
    ASSERT_EQ(boite.Nombre(), 4u);
    EXPECT_EQ(boite.Textes()[1], "Correction impossible pour la période Periode : N\xC2\xB0" "2; Libelle = 'T1';");
    EXPECT_EQ(NombrePeriodes(), 1);
    EXPECT_FALSE(PeriodeExiste(hors));
    EXPECT_TRUE(VerifierPeriodes(true, true));
}

TEST_F(PeriodesTest, FileRecordLayouts)
{
    TPeriode p{};
    // The abbreviation, root label and colour expected below come from these defaults, as the test
    // does not set them.
    InitialiserPeriode(p);
    p.Ident = 0x01020304;
    p.Libelle[0] = 2, p.Libelle[1] = 'T', p.Libelle[2] = '1';
    p.DomainePeriode = TypeDomaineHebdomadaire::DeA(1, 12);
    p.EstCloturee = true;
    std::array<uint8_t, TailleEnregistrementPeriode> o;
    // Filled with a value other than zero, so that a byte the writer skipped would show up against
    // the zeros of the expected record.
    o.fill(0xEE);
    EcrirePeriodeFichier(p, o);
    std::array<uint8_t, TailleEnregistrementPeriode> attendu{};
    // The ident is stored least significant byte first: 0x01020304 becomes 4, 3, 2, 1.
    attendu[0] = 4, attendu[1] = 3, attendu[2] = 2, attendu[3] = 1;
    attendu[4] = 2, attendu[5] = 'T', attendu[6] = '1';
    // Week w is bit w of the seven bytes, bit 0 being unused. Weeks 1 to 7 give 0xFE and weeks 8
    // to 12 give 0x1F.
    const uint8_t semaines[7] = {0xFE, 0x1F, 0, 0, 0, 0, 0};
    std::copy(semaines, semaines + 7, attendu.begin() + 30);
    attendu[37] = 2, attendu[38] = 'A', attendu[39] = 'C';
    const char racine[] = "\x10  Ann\xE9" "e Compl\xE8te";
    std::copy(racine, racine + 17, attendu.begin() + 40);
    attendu[68] = 0xCC, attendu[69] = 0x66;
    attendu[72] = 1;
    EXPECT_EQ(o, attendu);
    TPeriode relu{};
    LirePeriodeFichier(o, relu);
    EXPECT_EQ(std::memcmp(relu.Libelle, "\x02T1", 3), 0);
    EXPECT_EQ(relu.DomainePeriode, p.DomainePeriode);
    EXPECT_EQ(std::memcmp(relu.LibelleRacine, p.LibelleRacine, 17), 0);
    EXPECT_EQ(int32_t{relu.Couleur}, 0x0066CC);
    EXPECT_TRUE(relu.EstCloturee);
    EXPECT_EQ(uint32_t{relu.Ident}, 0x01020304u);
    attendu[4] = 200; // a length beyond the field is cut to it
    LirePeriodeFichier(attendu, relu);
    EXPECT_EQ(relu.Libelle[0], 25);
}

TEST_F(PeriodesTest, OlderRecordsGetNewIdentsInFileOrder)
{
    // Recreated tables are empty, without even the full-year period, so the idents given below
    // start at 1.
    RecreerToutesLesTables();
    InitialiserTranslations();
    TypeVersion ancienne{};
    // The version in the base's header decides which record layout is read; the real header is put
    // back after each read.
    ancienne.Majeure = 9;
    const TypeVersion avant = EnteteBaseCourante();
    EnteteBaseCourante() = ancienne;
    std::vector<uint8_t> flux;
    // Builds one 68-byte record of the older layout, which holds no ident: label at 0,
    // abbreviation at 26, weeks at 29, colour at 36, root label at 40, closed mark at 66.
    auto ajouter = [&](const std::string& libelle, int32_t de, int32_t a, bool cloturee) {
        uint8_t o[68] = {};
        o[0] = uint8_t(libelle.size());
        std::memcpy(o + 1, libelle.data(), libelle.size());
        o[26] = 2, o[27] = 'X', o[28] = 'Y';
        const TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::DeA(de, a);
        std::memcpy(o + 29, d.Octets, 7);
        o[36] = 0x11, o[37] = 0x22, o[38] = 0x33;
        o[40] = 1, o[41] = 'R';
        o[66] = cloturee ? 1 : 0;
        flux.insert(flux.end(), o, o + 68);
    };
    ajouter("B", 13, 24, true);
    ajouter("A", 1, 12, false);
    ajouter("A", 1, 12, false); // a duplicate cannot be added
    int controles = 0;
    std::vector<int32_t> resultats;
    octets::ByteReader lecteur(flux);
    // The callback runs after each record, when XiResultat still holds the outcome of adding it.
    // The duplicate gives -2 but does not stop the reading, which still answers true with two
    // periods kept.
    EXPECT_TRUE(LirePeriodes(lecteur, 3, true, [&] {
        ++controles;
        resultats.push_back(XiResultat);
    }));
    EnteteBaseCourante() = avant;
    EXPECT_EQ(controles, 3);
    EXPECT_EQ(resultats[2], -2);
    ASSERT_EQ(NombrePeriodes(), 2);
    // B comes first in the file and gets ident 1, although A sorts before it.
    const uint32_t b = PeriodeDIdent(1), a = PeriodeDIdent(2);
    EXPECT_EQ(LibellePeriode(b), "B");
    EXPECT_EQ(LibellePeriode(a), "A");
    EXPECT_TRUE(EstClotureePeriode(b));
    EXPECT_EQ(DomaineSemainesPeriode(a), TypeDomaineHebdomadaire::DeA(1, 12));
    XiLireArticle(HandlePeriodes(), b);
    EXPECT_EQ(int32_t{HandlePeriodes()->Couleur}, 0x332211);
    EXPECT_EQ(AbreviationPeriodeCourante(), "XY");
    EXPECT_EQ(LibelleRacinePeriodeCourante(), "R");
    // References in such a file are positions in it; the translation turns position 2 into the
    // number of A's row.
    uint32_t ordinal = 2;
    EXPECT_TRUE(AppliquerTranslation(ordinal, ContexteTable("PERIODE")));
    EXPECT_EQ(ordinal, a);

    // One byte short of a 68-byte record: the read has to fail instead of going past the end.
    octets::ByteReader court(std::span<const uint8_t>(flux.data(), 67));
    EnteteBaseCourante() = ancienne;
    EXPECT_FALSE(LirePeriodes(court, 1, false));
    EnteteBaseCourante() = avant;
}

TEST_F(PeriodesTest, MergeComparesThenCopiesPeriods)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    Periode("T1", 1, 12, c);
    {
        // Inside this block the second slot is the current base. T2 is created before T1 there, so
        // T1 has number 3 in the source and 2 in the destination, which makes the translation
        // visible.
        BaseCouranteGuard autre(Slot + 1);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Periode("T2", 13, 24, 0);
        Periode("T1", 1, 12, 0);
    }
    // Different counts of two or more periods each: refused.
    EXPECT_FALSE(FusionnerPeriodes(Slot + 1, Slot, 0, false));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_NE(boite.Textes()[0].find(TraduireCle("WinFusionErreurPeriode")), std::string::npos);
    // The third argument selects what the merge does: 0 refuses these two bases for their counts,
    // 3 against 2, while 3 accepts them.
    EXPECT_TRUE(FusionnerPeriodes(Slot + 1, Slot, 3, false));

    InitialiserTranslations();
    // This call copies. The full-year period and T1 are matched with the destination's own, so T2
    // is the only addition and the count goes from 2 to 3.
    EXPECT_TRUE(FusionnerPeriodes(Slot + 1, Slot, 1, true));
    EXPECT_EQ(NombrePeriodes(), 3);
    uint32_t source = 3; // the source's T1 matches the destination's
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("PERIODE")));
    EXPECT_EQ(LibellePeriode(source), "T1");
    EXPECT_EQ(source, PeriodeDIdent(2));
    source = 1;
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("PERIODE")));
    EXPECT_EQ(source, IdentPeriodeAnneeComplete());
}

TEST_F(PeriodesTest, TablesGoThroughTheBaseFile)
{
    vok::test::DossierTemporaire dossier;
    const std::string fichier = dossier.Fichier("periodes.vok");
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    // Sixth alternation after the five defaults. With the five default relations and the one made
    // along with T1, the relation created next is the seventh.
    ASSERT_TRUE(CreerAlternance("T1", 12, 1, TypeDomaineHebdomadaire::DeA(1, 12)));
    const uint32_t at1 = AlternanceCourante();
    ASSERT_TRUE(CreerRelation(at1, t1, c));
    ASSERT_TRUE(BaseCourante()->Enregistrer(fichier, false));

    std::ifstream f(fichier, std::ios::binary);
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // The relation by identifiers: its own 7, alternation 6, period 2, then the calendar's.
    const uint32_t calendrier = IdentCalendrier(c);
    // The pattern below writes this ident in a single byte followed by three zeros, which holds
    // only under 256.
    ASSERT_LT(calendrier, 256u);
    const std::vector<uint8_t> relation = {7, 0, 0, 0, 6, 0, 0, 0, 2, 0, 0, 0, uint8_t(calendrier), 0, 0, 0};
    EXPECT_NE(std::search(octets.begin(), octets.end(), relation.begin(), relation.end()), octets.end());
    // Ident 6, the code as a length and two characters in a four-byte field, numerator 12 on four
    // bytes, choice 1, then weeks 1 to 12 as bits.
    const std::vector<uint8_t> alternance = {6, 0, 0, 0, 2, 'T', '1', 0, 12, 0, 0, 0, 1, 0xFE, 0x1F, 0, 0, 0, 0, 0};
    EXPECT_NE(std::search(octets.begin(), octets.end(), alternance.begin(), alternance.end()), octets.end());

    // The tables are emptied so that the counts checked next can come only from the file.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(fichier)) << TexteRefusBase(BaseCourante()->Refus, fichier);
    EXPECT_EQ(NombrePeriodes(), 2);
    EXPECT_EQ(NombreAlternances(), 6);
    EXPECT_EQ(NombreRelations(), 7);
    // Looked up by ident, the value that the file carries, and not by the row number known before
    // saving.
    const uint32_t relu = PeriodeDIdent(2);
    EXPECT_TRUE(ChercherRelation(AlternanceDIdent(6), relu, c));
    ASSERT_TRUE(CreerPeriode("T2", TypeDomaineHebdomadaire::DeA(13, 24), c)); // the counter came back
    EXPECT_EQ(IdentDePeriode(PeriodeCourante()), 3u);
}

} // namespace
