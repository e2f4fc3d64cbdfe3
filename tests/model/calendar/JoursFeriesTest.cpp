/*
 * Exercises the holiday table of a base from creation to merging: adding ranges, querying dates,
 * clipping to a school year, checking and repairing, saving, and reading older records. The
 * fixture prepares slot 7 with a 52-week year and fresh tables, and most outcomes are read back
 * through Lister as ordered date pairs. Changing, deleting and tracing act on a current record, so
 * tests first position on a date, then use the shared handle. Message boxes go to a recorder that
 * supplies the answer, so the questions asked can be counted and compared.
 */
#include "model/calendar/JoursFeries.h"

#include "absences/WinAnnulationCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinMatiere.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

double D(int a, int m, int j)
{
    // Dates are doubles counting whole days, so tests reach a neighbouring day by adding an
    // integer: 39692.0 is 1 September 2008 and 39693.0 is the day after.
    return EncodeDate(a, m, j);
}

using Plages = std::vector<std::pair<double, double>>;

// Reduces each record to its start and end, leaving out identifiers and positions, in the order
// PlagesFeriees gives. Comparing two lists therefore checks order and record count too, and shows
// whether touching ranges were joined or left apart.
Plages Lister()
{
    Plages p;
    for (const PlageFeriee& f : PlagesFeriees())
        p.emplace_back(f.DateDebut, f.DateFin);
    return p;
}

// A base in slot 7 holding the holiday table, its year from Monday 1 September 2008, weeks from
// Monday, Monday to Friday worked.
class JoursFeriesTest : public ::testing::Test {
protected:
    static constexpr int32_t Slot = 7;

    void SetUp() override
    {
        garde = std::make_unique<vok::test::GardeEmplacementBase>(Slot);
        // Adding 363 to Monday 1 September 2008 gives Sunday 30 August 2009: 364 days with both
        // ends counted, exactly 52 weeks.
        Annee(D(2008, 9, 1), D(2008, 9, 1) + 363);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }
    void TearDown() override
    {
        // Released here rather than by the destructor: members are destroyed in reverse order of
        // declaration, so boite would otherwise go before the slot guard.
        garde.reset();
    }
    // Changes the settings and nothing else. Holidays already in the table keep their dates until
    // they are clipped, which is why a test that shortens the year calls ClipperJoursFeries as
    // well.
    static void Annee(double premiere, double derniere)
    {
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = premiere;
        infos.DateFinAnnee = derniere;
    }

    std::unique_ptr<vok::test::GardeEmplacementBase> garde;
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    // An alias of the recorder's own list, so clearing it between two steps empties what boite has
    // received. It stands after boite because members are initialised in declaration order.
    std::vector<vok::test::MessageRecu>& questions = boite.Recus;
};

TEST(JoursFeriesDates, EasterOfTheGregorianTable)
{
    struct Cas {
        int annee, mois, jour;
    };
    // Years of every one of the nineteen full moons' special cases and ordinary ones.
    const Cas cas[] = {{2008, 3, 23}, {2011, 4, 24}, {2000, 4, 23}, {2019, 4, 21}, {2024, 3, 31},
                       {2025, 4, 20}, {1981, 4, 19}, {1954, 4, 18}, {2038, 4, 25}, {2049, 4, 18},
                       {2010, 4, 4},  {2016, 3, 27}, {2100, 3, 28}};
    // 1954, 1981 and 2049 are the years where the Gregorian correction matters: without it Easter
    // would fall a week later, on 25 April for 1954 and 2049 and on 26 April for 1981. The year is
    // streamed so that a failure names its case.
    for (const Cas& c : cas)
        EXPECT_EQ(DatePaques(c.annee), D(c.annee, c.mois, c.jour)) << c.annee;

    // The result covers a calendar year, not a school year, and is not chronological: the five
    // dates that move with Easter come first (Easter itself, then 1, 39, 49 and 50 days later),
    // followed by the eight fixed ones from 1 January to 25 December.
    const auto dates = DatesJoursFeriesNationaux(2009);
    const std::array<double, 13> attendu = {D(2009, 4, 12), D(2009, 4, 13), D(2009, 5, 21), D(2009, 5, 31),
                                            D(2009, 6, 1),  D(2009, 1, 1),  D(2009, 5, 1),  D(2009, 5, 8),
                                            D(2009, 7, 14), D(2009, 8, 15), D(2009, 11, 1), D(2009, 11, 11),
                                            D(2009, 12, 25)};
    EXPECT_EQ(dates, attendu);
}

TEST(JoursFeriesDates, FileRecordLayouts)
{
    std::array<uint8_t, TailleEnregistrementJourFerie> o;
    // The filler shows which bytes the writer does not touch: 4 to 7 must still hold 0xEE
    // afterwards. The structure's first member, 99 here, has no place in the record either.
    o.fill(0xEE);
    TJourFerie j{99, 0x01020304, 39692.0, 39693.0}; // 1 and 2 September 2008
    EcrireEnregistrementJourFerie(j, o);
    // Numbers are stored low byte first, so 0x01020304 becomes 04 03 02 01. The two dates are
    // 8-byte doubles starting at offsets 8 and 16, for 24 bytes in total.
    const std::array<uint8_t, TailleEnregistrementJourFerie> attendu = {
        0x04, 0x03, 0x02, 0x01, 0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0, 0x80, 0x61, 0xE3, 0x40,
        0,    0,    0,    0,    0xA0, 0x61, 0xE3, 0x40};
    EXPECT_EQ(o, attendu) << "Ident, 4 bytes left alone, the two dates";
    const TJourFerie lu = LireEnregistrementJourFerie(o);
    EXPECT_EQ(lu.Ident, 0x01020304u);
    EXPECT_EQ(lu.DateDebut, 39692.0);
    EXPECT_EQ(lu.DateFin, 39693.0);
}

TEST_F(JoursFeriesTest, NationalHolidaysOfASchoolYear)
{
    // Thirteen national dates fall in this year but eleven records result, because consecutive
    // days are joined: 12 and 13 April become one range, as do 31 May and 1 June.
    CalculerJoursFeriesNationaux(true);
    const Plages attendu = {
        {D(2008, 11, 1), D(2008, 11, 1)},   {D(2008, 11, 11), D(2008, 11, 11)}, {D(2008, 12, 25), D(2008, 12, 25)},
        {D(2009, 1, 1), D(2009, 1, 1)},     {D(2009, 4, 12), D(2009, 4, 13)},   {D(2009, 5, 1), D(2009, 5, 1)},
        {D(2009, 5, 8), D(2009, 5, 8)},     {D(2009, 5, 21), D(2009, 5, 21)},   {D(2009, 5, 31), D(2009, 6, 1)},
        {D(2009, 7, 14), D(2009, 7, 14)},   {D(2009, 8, 15), D(2009, 8, 15)}};
    EXPECT_EQ(Lister(), attendu);

    // A year stopping before 15 August leaves it out; computing again without clearing adds nothing.
    Annee(D(2008, 9, 1), D(2009, 8, 9));
    // Clipping removes 15 August, already in the table, taking the count from 11 to 10. The
    // computation that follows must respect the new last date and not bring it back.
    ClipperJoursFeries(D(2008, 9, 1), D(2009, 8, 9));
    CalculerJoursFeriesNationaux(false);
    EXPECT_EQ(NombreJoursFeries(), 10u);
    EXPECT_FALSE(EstJourFerie(D(2009, 8, 15)));
}

TEST_F(JoursFeriesTest, TheYearsLastDateIsExamined)
{
    // Monday 17 August 2009 to Sunday 15 August 2010: the last date is a national holiday.
    Annee(D(2009, 8, 17), D(2010, 8, 15));
    // One holiday tests both ends: 15 August falls two days before the first date in 2009 and
    // exactly on the last date in 2010. The national dates of both calendar years have to be
    // considered for this to pass.
    CalculerJoursFeriesNationaux(true);
    EXPECT_TRUE(EstJourFerie(D(2010, 8, 15)));
    EXPECT_FALSE(EstJourFerie(D(2009, 8, 15))) << "before the year";
}

TEST_F(JoursFeriesTest, AddingMergesWithWhatItOverlapsOrFollows)
{
    const double mai = D(2009, 5, 1) - 1; // mai + n is n May
    ASSERT_TRUE(AjouterJourFerie(mai + 5, mai + 7));
    // Overlap with a later record: 3 to 5 shares 5 May with the existing 5 to 7, and a single
    // range 3 to 7 is left.
    ASSERT_TRUE(AjouterJourFerie(mai + 3, mai + 5));
    EXPECT_EQ(Lister(), (Plages{{mai + 3, mai + 7}}));
    // No shared day this time: 8 May directly follows a record ending on the 7th, which is enough
    // to extend it.
    ASSERT_TRUE(AjouterJourFerie(mai + 8, mai + 8));
    EXPECT_EQ(Lister(), (Plages{{mai + 3, mai + 8}}));
    // Joining on adding is one-sided. A new range is attached to a record ending the day before,
    // but not to one starting the day after, so 2 May stays apart from 3 to 8 until
    // FusionnerJoursFeriesAdjacents is called.
    ASSERT_TRUE(AjouterJourFerie(mai + 2, mai + 2));
    EXPECT_EQ(Lister(), (Plages{{mai + 2, mai + 2}, {mai + 3, mai + 8}})) << "a holiday starting the day after";
    FusionnerJoursFeriesAdjacents();
    EXPECT_EQ(Lister(), (Plages{{mai + 2, mai + 8}}));
    // Success does not imply a new record: a range already covered returns true and changes
    // nothing, whereas reversed dates return false.
    ASSERT_TRUE(AjouterJourFerie(mai + 4, mai + 6));
    EXPECT_EQ(Lister(), (Plages{{mai + 2, mai + 8}})) << "inside an existing one";
    EXPECT_FALSE(AjouterJourFerie(mai + 12, mai + 11)) << "ending before it starts";

    // A run reaching back over several records absorbs them all.
    ASSERT_TRUE(AjouterJourFerie(mai + 20, mai + 21));
    ASSERT_TRUE(AjouterJourFerie(mai + 23, mai + 24));
    ASSERT_TRUE(AjouterJourFerie(mai + 27, mai + 28));
    // 22 May follows the record ending on the 21st and the range covers 23 to 24, so the three
    // become 20 to 25. The 26th is still a gap, which keeps 27 to 28 separate.
    ASSERT_TRUE(AjouterJourFerie(mai + 22, mai + 25));
    EXPECT_EQ(Lister(), (Plages{{mai + 2, mai + 8}, {mai + 20, mai + 25}, {mai + 27, mai + 28}}));
    // The five are 5 to 7, 2, 20 to 21, 23 to 24 and 27 to 28 May. Additions that extended or fell
    // inside a record took no identifier, and the counter does not go down when records are
    // absorbed.
    EXPECT_EQ(CompteurIdentJoursFeries(), 5u) << "one identifier per record added";
}

TEST_F(JoursFeriesTest, DateQueriesFollowEveryChange)
{
    const double d = D(2008, 12, 22);
    ASSERT_TRUE(AjouterJourFerie(d, d + 13));
    ASSERT_TRUE(AjouterJourFerie(D(2008, 11, 11), D(2008, 11, 11)));
    EXPECT_FALSE(EstJourFerie(d - 1));
    EXPECT_TRUE(EstJourFerie(d));
    EXPECT_TRUE(EstJourFerie(d + 13));
    EXPECT_FALSE(EstJourFerie(d + 14));
    EXPECT_TRUE(EstJourFerie(D(2008, 11, 11)));
    // Zero means that no record contains the date; 12 November is the day after a one-day holiday.
    EXPECT_EQ(JourFerieContenant(D(2008, 11, 12)), 0u);

    TJourFerie* h = HandleJoursFeries();
    // Any date inside the range finds its record, not just the first. The handle then shows that
    // record, and ModifierDatesJourFerie changes whichever one is current.
    ASSERT_TRUE(PositionnerSurJourFerie(d + 5));
    EXPECT_EQ(h->DateDebut, d);
    ASSERT_TRUE(ModifierDatesJourFerie(d, d + 1));
    EXPECT_FALSE(EstJourFerie(d + 5));
    // True as soon as a holiday has a day outside the given range. With 11 November and d to d + 1
    // in the table, starting on the 12th leaves out the first, and stopping at d leaves out one
    // day of the second.
    EXPECT_TRUE(JoursFeriesHorsDates(D(2008, 11, 12), D(2009, 8, 30)));
    EXPECT_FALSE(JoursFeriesHorsDates(D(2008, 11, 11), d + 1));
    EXPECT_TRUE(JoursFeriesHorsDates(D(2008, 11, 11), d));

    // A snapshot put back brings the earlier answers back.
    BaseCourante()->DupliquerTables();
    // Positioned again because SupprimerJourFerie takes no argument and deletes the current
    // record.
    ASSERT_TRUE(PositionnerSurJourFerie(d));
    ASSERT_TRUE(SupprimerJourFerie());
    EXPECT_FALSE(EstJourFerie(d));
    BaseCourante()->RestaurerTables(false);
    EXPECT_TRUE(EstJourFerie(d));

    SupprimerTousLesJoursFeries();
    EXPECT_EQ(NombreJoursFeries(), 0u);
    EXPECT_FALSE(EstJourFerie(D(2008, 11, 11)));
    EXPECT_FALSE(PositionnerSurJourFerie(D(2008, 11, 11)));
}

TEST_F(JoursFeriesTest, ClippedToNewYearDates)
{
    const double sept = D(2008, 9, 1) - 1;
    ASSERT_TRUE(AjouterJourFerie(sept + 2, sept + 5));
    ASSERT_TRUE(AjouterJourFerie(sept + 7, sept + 10));
    ASSERT_TRUE(AjouterJourFerie(sept + 20, sept + 21));
    ASSERT_TRUE(AjouterJourFerie(D(2009, 8, 20), D(2009, 9, 3)));
    // Four situations in one call, to 8 September and 23 August: 2 to 5 September disappears, 7 to
    // 10 loses its first day, 20 to 21 is untouched, and 20 August to 3 September is cut at the
    // 23rd.
    ClipperJoursFeries(sept + 8, D(2009, 8, 23));
    EXPECT_EQ(Lister(), (Plages{{sept + 8, sept + 10}, {sept + 20, sept + 21}, {D(2009, 8, 20), D(2009, 8, 23)}}));
}

TEST_F(JoursFeriesTest, HolidayWeeksFromTheRecords)
{
    const double lundi = D(2008, 10, 27); // week 9
    // Touching records, added so that they are not joined, still make a holiday week.
    ASSERT_TRUE(AjouterJourFerie(lundi + 2, lundi + 4));
    // Added second on purpose: a range ending the day before an existing one is not joined to it.
    // Week 9 is then covered by two records, Monday to Tuesday and Wednesday to Friday, and must
    // still count as a holiday week.
    ASSERT_TRUE(AjouterJourFerie(lundi, lundi + 1));
    ASSERT_EQ(NombreJoursFeries(), 2u);
    // Monday to Thursday of week 11 is not enough.
    ASSERT_TRUE(AjouterJourFerie(lundi + 14, lundi + 17));
    // The five worked days have to be covered, the weekend does not: week 9 qualifies without its
    // Saturday and Sunday, while week 11 lacks its Friday.
    const TypeDomaineHebdomadaire feriees = CalculerSemainesFeriees(PremiereDate(), DerniereDate());
    EXPECT_TRUE(feriees.Contient(9));
    EXPECT_FALSE(feriees.Contient(11));
    EXPECT_FALSE(feriees.Contient(52));
}

TEST_F(JoursFeriesTest, ChecksReportRepairAndDelete)
{
    const double premiere = PremiereDate();
    TJourFerie* h = HandleJoursFeries();
    ASSERT_TRUE(AjouterJourFerie(premiere + 360, premiere + 364));
    // The first flag asks for repair and the second for messages: false, true reports without
    // touching the table, and true, false repairs silently. The year itself ends on premiere +
    // 363, so one day beyond it is tolerated.
    EXPECT_TRUE(VerifierJoursFeries(false, true)) << "ending on the first date + 364 passes";
    ASSERT_TRUE(PositionnerSurJourFerie(premiere + 360));
    // Changing dates does not check them against the year, which lets the test put a wrong record
    // in place for the check to find.
    ASSERT_TRUE(ModifierDatesJourFerie(premiere + 360, premiere + 365));
    EXPECT_EQ(TracerJourFerieCourant(1, "", 0), "JourFerie : N\xC2\xB0" + std::to_string(XiNumeroCourant(h)) + ";");

    EXPECT_FALSE(VerifierJoursFeries(false, true));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Texte, "DateFin incorrect pour le JourFerie JourFerie : N\xC2\xB0" +
                                      std::to_string(XiNumeroCourant(h)) + ";");
    EXPECT_EQ(questions[0].Boutons, BoutonsMessage::OK);
    EXPECT_EQ(NombreJoursFeries(), 1u) << "without repair nothing is deleted";

    // Arrangements under a holiday are removed by the repair; the record stays but the run fails. The
    // arrangement: a course of Thursday cancelled by hand in weeks 51 and 52, the holiday from Thursday of
    // week 52 (premiere + 360) to its Saturday; the week before stays cancelled.
    ASSERT_TRUE(ModifierDatesJourFerie(premiere + 360, premiere + 362));
    TCours modele{};
    InitialiserCours(modele);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation));
    TCours* c = TableCoursCourante();
    const uint32_t cours = XiNumeroCourant(c);
    c->Duree = 1;
    c->Etat = EtatCours::Pose;
    // Places run through the week day by day from zero, so three full days come before Thursday.
    c->Place = uint32_t(3 * InfosBase().NombrePlacesParJour); // Thursday's first place
    c->DomaineCours = TypeDomaineHebdomadaire::Toutes();
    ASSERT_TRUE(XiModifier(c));
    ASSERT_TRUE(AjouterAnnulation(cours, CauseAnnulation::Manuelle, TypeDomaineHebdomadaire::DeA(51, 52)));
    // One, not two: the cancelled Thursday of week 51 is premiere + 353, before the holiday
    // starts.
    ASSERT_EQ(CrochetsDesJoursFeries().NombreArrangementsSousDates(premiere + 360, premiere + 362), 1u);
    questions.clear();
    EXPECT_FALSE(VerifierJoursFeries(true, false));
    EXPECT_EQ(DomaineAnnulation(cours, CauseAnnulation::Manuelle), TypeDomaineHebdomadaire::DeA(51, 51));
    EXPECT_TRUE(questions.empty());
    // The same call now succeeds, since the first run removed what it complained about. A caller
    // that needs a clear result has to check again after a repair.
    EXPECT_TRUE(VerifierJoursFeries(true, false));

    // Dates out of the year cannot be repaired: reported twice and deleted.
    ASSERT_TRUE(PositionnerSurJourFerie(premiere + 360));
    ASSERT_TRUE(ModifierDatesJourFerie(premiere - 3, premiere + 362));
    EXPECT_FALSE(VerifierJoursFeries(true, true));
    ASSERT_EQ(questions.size(), 2u);
    // rfind with a start of 0 compares the beginning of the text alone, so these two lines test
    // prefixes and, through the indices, the order of the messages.
    EXPECT_EQ(questions[0].Texte.rfind("DateDebut incorrect", 0), 0u);
    EXPECT_EQ(questions[1].Texte.rfind("Correction impossible pour le JourFerie", 0), 0u);
    EXPECT_EQ(NombreJoursFeries(), 0u);
}

TEST_F(JoursFeriesTest, DumpItems)
{
    ASSERT_TRUE(AjouterJourFerie(D(2008, 11, 11), D(2008, 11, 12)));
    ASSERT_TRUE(PositionnerSurJourFerie(D(2008, 11, 11)));
    EXPECT_EQ(TracerJourFerieCourant(0, "", 12), "   JourFerie");
    // 0x1E has four bits set and four fields are written. Bit 0, used alone in the check test to
    // get the record number, is not set here, so no number appears.
    EXPECT_EQ(TracerJourFerieCourant(0x1E, "fin", 0),
              "JourFerie : Position =        0; Ident = 1; DateDebut = '11/11/2008'; DateFin = '12/11/2008'; fin");
}

TEST_F(JoursFeriesTest, ComputationOffered)
{
    // Non has two meanings. When holidays exist it keeps them and adds the national ones, 1 + 11 =
    // 12, while Oui clears first and gives 11; cancelling leaves the single one. With an empty
    // table there is nothing to keep, so the cancel button is not offered and Non computes
    // nothing.
    struct Cas {
        bool existants;
        int32_t reponse;
        int32_t boutons;
        size_t apres; // holidays afterwards (national ones: 11)
    };
    const int32_t ouiNon = BoutonsMessage::Oui | BoutonsMessage::Non;
    const Cas cas[] = {
        {true, ResultatMessage::Annuler, ouiNon | BoutonsMessage::Annuler, 1},
        {true, ResultatMessage::Oui, ouiNon | BoutonsMessage::Annuler, 11},
        {true, ResultatMessage::Non, ouiNon | BoutonsMessage::Annuler, 12},
        {false, ResultatMessage::Non, ouiNon, 0},
        {false, ResultatMessage::Oui, ouiNon, 11},
    };
    for (const Cas& c : cas) {
        SupprimerTousLesJoursFeries();
        if (c.existants) {
            ASSERT_TRUE(AjouterJourFerie(D(2008, 10, 1), D(2008, 10, 1)));
        }
        questions.clear();
        boite.ReponseParDefaut = c.reponse;
        ProposerCalculJoursFeries(true, true);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].Boutons, c.boutons);
        EXPECT_EQ(questions[0].Genre, 1);
        EXPECT_NE(questions[0].Texte.find("\r\n"), std::string::npos);
        EXPECT_EQ(NombreJoursFeries(), c.apres) << c.existants << " " << c.reponse;
    }
    questions.clear();
    // With both flags false no question is asked. The last case left the eleven national holidays,
    // and the count is still 11 afterwards.
    ProposerCalculJoursFeries(false, false);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(NombreJoursFeries(), 11u);
}

TEST_F(JoursFeriesTest, GoesThroughTheBaseFileClippedToTheYear)
{
    vok::test::DossierTemporaire dossier("vok-joursferies");
    const std::string fichier = dossier.Fichier("base.vok");
    // A grid the file can hold: its reading refuses sizes out of bounds.
    InfosBase().NombreJours = 5;
    InfosBase().NombreHeuresParJour = 10;
    InfosBase().NombrePlacesParHeure = 2;
    // The year runs from 1 September 2008 to 30 August 2009; two holidays lie across or beyond it.
    ASSERT_TRUE(AjouterJourFerie(D(2008, 8, 25), D(2008, 9, 2)));
    ASSERT_TRUE(AjouterJourFerie(D(2008, 11, 11), D(2008, 11, 11)));
    ASSERT_TRUE(AjouterJourFerie(D(2009, 9, 1), D(2009, 9, 3)));
    ASSERT_TRUE(BaseCourante()->Enregistrer(fichier, false));
    {
        // The inner scope closes the stream before the base reads the same file again.
        std::ifstream f(fichier, std::ios::binary);
        const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::array<uint8_t, 24> attendu{};
        attendu[0] = 2;
        EcrireEnregistrementJourFerie({0, 2, D(2008, 11, 11), D(2008, 11, 11)},
                                      std::span<uint8_t, 24>(attendu));
        // The search uses the 16 date bytes alone, because bytes 4 to 7 of a record are not set by
        // the writer. From the match, 8 bytes back is the identifier: 2, the holiday having been
        // added second.
        const auto trouve = std::search(octets.begin(), octets.end(), attendu.begin() + 8, attendu.end());
        ASSERT_NE(trouve, octets.end());
        EXPECT_EQ(std::vector<uint8_t>(trouve - 8, trouve - 4), (std::vector<uint8_t>{2, 0, 0, 0}));
    }
    // Emptying the tables first ensures that the ranges listed below come from the file.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(fichier)) << TexteRefusBase(BaseCourante()->Refus, fichier);
    EXPECT_EQ(Lister(), (Plages{{D(2008, 9, 1), D(2008, 9, 2)}, {D(2008, 11, 11), D(2008, 11, 11)}}));
    EXPECT_TRUE(EstJourFerie(D(2008, 9, 1)));
    EXPECT_FALSE(EstJourFerie(D(2008, 8, 31)));
    // The counter is still 3 although the September 2009 holiday is gone, so the next record gets
    // 4 and no identifier is reused.
    EXPECT_EQ(CompteurIdentJoursFeries(), 3u);
    ASSERT_TRUE(AjouterJourFerie(D(2009, 5, 1), D(2009, 5, 1)));
    TJourFerie* h = HandleJoursFeries();
    ASSERT_TRUE(PositionnerSurJourFerie(D(2009, 5, 1)));
    EXPECT_EQ(h->Ident, 4u);
}

TEST_F(JoursFeriesTest, ASaveWhereNoHolidayMovedWritesNoRecordBack)
{
    ASSERT_TRUE(AjouterJourFerie(D(2008, 11, 11), D(2008, 11, 11)));
    TNetXi* t = BaseCourante()->ChercherTable("JOURFERIE");
    ASSERT_NE(t, nullptr);
    TJourFerie* h = HandleJoursFeries();
    ASSERT_TRUE(PositionnerSurJourFerie(D(2008, 11, 11)));
    std::array<uint8_t, 24> tampon{};
    // The result tells whether the record's place in the file changed, and the handle remembers
    // the new place. 700 is new, 700 again is not, and 724, one 24-byte record further, is new
    // again.
    EXPECT_TRUE(t->SurEcrireArticle(h, tampon.data(), 700, ModeEcritureArticle)); // a new slot
    EXPECT_EQ(h->Position, 700u);
    EXPECT_FALSE(t->SurEcrireArticle(h, tampon.data(), 700, ModeEcritureArticle)); // the same one
    EXPECT_TRUE(t->SurEcrireArticle(h, tampon.data(), 724, ModeEcritureArticle));
}

TEST_F(JoursFeriesTest, OlderFileRecords)
{
    // Two 16-byte records of a version 5 base (days from 1 January of year 1), the second one out of
    // the year; then a version 9 base, whose records need a new identifier each.
    auto ancien = [](double debut, double fin) {
        std::vector<uint8_t> o(16);
        octets::PutDouble(&o[0], debut);
        octets::PutDouble(&o[8], fin);
        return o;
    };
    // The offset is added because the reader converts version 5 dates to the current day count;
    // the version 9 record further down is written without it.
    std::vector<uint8_t> flux = ancien(D(2008, 11, 11) + DecalageDatesAnciennes, D(2008, 11, 11) + DecalageDatesAnciennes);
    const auto hors = ancien(D(2010, 1, 1) + DecalageDatesAnciennes, D(2010, 1, 2) + DecalageDatesAnciennes);
    flux.insert(flux.end(), hors.begin(), hors.end());
    // Has to come before reading, which notes where each old record went. Reference 1, the first
    // record of the file, is then turned into the number of the holiday now in the table.
    InitialiserTranslations();
    TypeVersion v5{};
    v5.Majeure = 5;
    octets::ByteReader lecteur(flux);
    EXPECT_EQ(LireJoursFeries(lecteur, 2, true, v5), 0);
    EXPECT_EQ(Lister(), (Plages{{D(2008, 11, 11), D(2008, 11, 11)}}));
    uint32_t reference = 1;
    ASSERT_TRUE(AppliquerTranslation(reference, ContexteTranslationJoursFeries()));
    EXPECT_EQ(reference, JourFerieContenant(D(2008, 11, 11)));

    TypeVersion v9{};
    v9.Majeure = 9;
    const auto noel = ancien(D(2008, 12, 25), D(2008, 12, 25));
    octets::ByteReader lecteur9(noel);
    EXPECT_EQ(LireJoursFeries(lecteur9, 1, true, v9), 0);
    EXPECT_TRUE(EstJourFerie(D(2008, 12, 25)));
    EXPECT_EQ(CompteurIdentJoursFeries(), 2u);

    // The same date again cannot be added, which the reading check sees; bytes that run out are
    // reported.
    octets::ByteReader encore(noel);
    std::vector<int32_t> resultats;
    // A new reader is needed as the previous one has consumed its bytes. The callback runs while
    // XiResultat still holds the refusal, and the same -2 is returned; 10 bytes out of 16 give -1
    // instead.
    EXPECT_EQ(LireJoursFeries(encore, 1, true, v9, [&] { resultats.push_back(XiResultat); }), -2);
    EXPECT_EQ(resultats, std::vector<int32_t>{-2});
    octets::ByteReader court(std::span<const uint8_t>(noel).first(10));
    EXPECT_EQ(LireJoursFeries(court, 1, true, v9), -1);
    DetruireTranslations();
}

TEST_F(JoursFeriesTest, MergedFromAnotherBase)
{
    const double noel = D(2008, 12, 22);
    ASSERT_TRUE(AjouterJourFerie(noel, noel + 4));
    {
        // Slot 8 is current inside this block alone. It needs its own year and tables before
        // holidays can be added to it.
        BaseCouranteGuard source(8);
        Annee(D(2008, 9, 1), D(2008, 9, 1) + 363);
        RecreerToutesLesTables();
        ASSERT_TRUE(AjouterJourFerie(noel, noel + 1));   // same start: stands for the destination's
        ASSERT_TRUE(AjouterJourFerie(noel + 5, noel + 9)); // touches it
        ASSERT_TRUE(AjouterJourFerie(D(2009, 5, 1), D(2009, 5, 1)));
    }
    InitialiserTranslations();
    EXPECT_TRUE(FusionnerJoursFeries(8, Slot, 0));
    EXPECT_EQ(NumeroBaseCourante, Slot);
    // The source's 22 to 23 December is absorbed by the destination's 22 to 26, and 27 to 31
    // follows directly, so one range to the 31st remains. The source's first record must translate
    // to it.
    EXPECT_EQ(Lister(), (Plages{{noel, noel + 9}, {D(2009, 5, 1), D(2009, 5, 1)}}));
    uint32_t reference = 1;
    ASSERT_TRUE(AppliquerTranslation(reference, ContexteTranslationJoursFeries()));
    EXPECT_EQ(reference, JourFerieContenant(noel));
    EXPECT_TRUE(FusionnerJoursFeries(8, Slot, 1));
    DetruireTranslations();
    {
        // The fixture's guard was created for slot 7, so the tables of slot 8 are destroyed here.
        BaseCouranteGuard source(8);
        BaseCourante()->DetruireTables();
    }
}

TEST_F(JoursFeriesTest, PlacesOfAnOccurrenceOnHolidays)
{
    InfosBase().NombrePlacesParJour = 10;
    // Place 23 of the week: the third day (Wednesday), through the absences' calendar places.
    ASSERT_TRUE(AjouterJourFerie(D(2008, 11, 11), D(2008, 11, 12))); // Tuesday and Wednesday of week 11
    TypeDomaineHebdomadaire semaines{};
    semaines.Inclure(10);
    // Week 10 has no holiday on its Wednesday. The association is optional: null simply asks for
    // the yes or no.
    EXPECT_FALSE(JoursFeriesDansSemaines(23, semaines, nullptr));
    semaines.Inclure(11);
    EXPECT_TRUE(JoursFeriesDansSemaines(23, semaines, nullptr));
    TAssociationCardinalDomaine association;
    EXPECT_TRUE(JoursFeriesDansSemaines(23, semaines, &association));
    TypeDomaineHebdomadaire attendu{};
    attendu.Inclure(11);
    // Filed under the holiday's number are the weeks actually hit: 11 alone, although week 10 was
    // asked for too.
    EXPECT_EQ(association.Valeur(JourFerieContenant(D(2008, 11, 11))), attendu);
}

} // namespace
