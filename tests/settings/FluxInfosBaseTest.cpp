/*
 * Checks the settings section of a base file, which EcrireInfosBase appends to a byte vector from
 * the current record and LireInfosBase reads back in the layout of the version it is given. The
 * expected sections, current and older, are laid out by hand, then compared, read back, cut short
 * or altered at fixed offsets; the last test loads a whole file. Some blocks depend on state
 * outside the record: the relaxation set of the open placement, the bytes kept from an earlier
 * reading and the logo hooks. The fixture clears or restores these around each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/base/Crochets.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayTemplate.h"
#include "framework/files/Codage.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "model/records/WinEtablissement.h"
#include "placement/model/Assouplissements.h"
#include "settings/FluxInfosBase.h"
#include "settings/Horaires.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"

#include <fstream>

namespace {

// Bytes laid out by hand, little-endian, as the section's table gives them.
struct Octets {
    // Numbers are split by shifts, lowest byte first, so the expected bytes do not depend on the
    // byte order of the machine running the test.
    std::vector<uint8_t> o;
    void u8(uint8_t v) { o.push_back(v); }
    void zeros(size_t n) { o.insert(o.end(), n, 0); }
    void i16(int16_t v)
    {
        u8(uint8_t(v));
        u8(uint8_t(uint16_t(v) >> 8));
    }
    void i32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            u8(uint8_t(uint32_t(v) >> (8 * i)));
    }
    void f64(double d)
    {
        // The bits of the double are copied into an integer, which can then be shifted.
        uint64_t b;
        std::memcpy(&b, &d, 8);
        for (int i = 0; i < 8; ++i)
            u8(uint8_t(b >> (8 * i)));
    }
    void bytes(std::initializer_list<uint8_t> l) { o.insert(o.end(), l); }
    void chaine(std::string_view s, size_t n)
    {
        // A text takes n + 1 bytes: its length, its characters, then zeros up to n. "Sem A" in a
        // field of 10 gives 5, five characters and five zeros. The text must not be longer than n,
        // or the count of zeros would wrap round to a huge number.
        u8(uint8_t(s.size()));
        o.insert(o.end(), s.begin(), s.end());
        zeros(n - s.size());
    }
    size_t size() const { return o.size(); }
};

TypeVersion Version(uint32_t majeure, uint32_t mineure, uint32_t revision)
{
    TypeVersion v{};
    // The program's own version is filled in first, so that the members not set below hold valid
    // values.
    InitialiserVersionDuProgramme(v);
    v.Majeure = majeure;
    v.Mineure = mineure;
    v.Revision = revision;
    v.Construction = 0;
    return v;
}

class FluxInfosBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FermerPlacement();
        InitialiserToutesInfosBases();
        // Bytes kept from a section read by an earlier test would otherwise be written into the
        // next one.
        OublierBlocsConserves();
    }
    void TearDown() override
    {
        FermerPlacement();
        // Done after the placement is closed, in the same order as in SetUp.
        OublierBlocsConserves();
        InitialiserToutesInfosBases();
    }
    // Reading the section of base 0 opens its placement (with its relaxation set), which the base's
    // destruction closes: done here, no base being made.
    static void FermerPlacement()
    {
        for (const auto& etape : CrochetsDeLaBase().AvantDestruction)
            etape();
    }

    // The start-up's hooks, which a test answers for a unit not built yet (the logo frame, the old
    // establishment data); they come back after it.
    TInstallationCrochet<CrochetsInfosBase> crochets{CrochetsFluxInfosBase(), CrochetsFluxInfosBase()};

    // A small base of 2 hours of 1 place: 3 entries per hour table, 2 sequences.
    static void RemplirBase()
    {
        TypeInfosBase& r = InfosBase(-1);
        r.DroitsConsultation1 = DroitsConsultationParDefaut(1);
        r.DroitsConsultation2 = DroitsConsultationParDefaut(2);
        r.DroitsConsultation2.AccesCourrierSMS = true;
        r.DroitsConsultation2.SemainesAvant = 2;
        r.NombrePlacesParHeure = 1;
        r.NombreHeuresParJour = 2;
        CalculerDimensionsGrille(r);
        // Whole weeks, Monday 8 December 2025 to Sunday 11 October 2026: the reader aligns the year on
        // its weeks (the school year's rule), and a round trip keeps these.
        r.DateDebutAnnee = 45999.75;
        // Both dates carry a time of day, which the writer drops: 45999.75 and 46306.2 are stored
        // as 45999 and 46306.
        r.DateFinAnnee = 46306.2;
        r.JoursOuvres = {true, true, true, true, true, false, false};
        r.MiJournee.AvecDemiPension = true;
        r.MiJournee.DebutMiJournee = 1;
        r.MiJournee.DebutApresMidi = 2;
        r.MiJournee.ServicesDP[0].Debut = 1;
        r.MiJournee.ServicesDP[0].Fin = 2;
        r.MiJournee.ServicesDP[0].MaximumClasses = 12;
        r.MiJournee.ServicesDP[0].ClassesContraintes[5] = 7;
        r.MiJournee.ServicesDP[0].Actif = true;
        r.ParametresSites.ModeSites = 2;
        r.ParametresSites.Pause2Active = true;
        r.ParametresSites.PlacePause2 = 5;
        r.SemainesAnnee = {{0xFE, 0xFF, 0, 0, 0, 0, 0}};
        r.CouleursQuinzaines = {0x38BEEA, 0xFFC999, 0, 0};
        // Bit 3 is not one of the stored options; it is set so that the round trip can show it
        // being dropped.
        r.OptionsSolveur = uint64_t(1) << SurIndispSalles | uint64_t(1) << 3;
        r.NomSemaineQ1 = "Sem A";
        r.NomsFamilles[0] = "Été";
        AllouerHoraires(-1);
        CreerSequences();
        InitialiserSequences();
        // Entry i starts at 8 + i hours and ends at 9 + i. The last entry, 2, lies one past the
        // two places of the day but is stored like the others.
        for (int i = 0; i <= 2; ++i) {
            FixerValeurHoraire(GenreHoraireDebut, i, -1, (8 + i) / 24.0);
            FixerValeurHoraire(GenreHoraireFin, i, -1, (9 + i) / 24.0);
        }
        FixerIndicateurHoraire(GenreHoraireDebut, 1, IndicateurVisibleGrille, -1, true);
        r.DossierArchives = "/tmp/arch";
        r.Commentaire = "Base de test";
        r.ParametresLogo.fill(0);
        r.ParametresLogo[0] = 1;
        r.ParametresLogo[4] = 84;
        r.ConfigurationStructure = {1, 2, 46012.75};
        r.DateSMS = 45999.5;
        r.ChaineReservee = "abc";
        r.NombreDemiJourneesDEP = 3;
        r.DatesDEP->DemiJournee(0).Ajouter(45000.0);
        r.DatesDEP->DemiJournee(1).Ajouter(45001.5);
        r.DatesDEP->DemiJournee(1).Ajouter(45002);
        r.NommageParties.fill("");
        r.NommageParties[0] = "Std";
    }

    static Octets SectionAttendue()
    {
        // The running totals checked on the way pin the start of each group of fields, so a wrong
        // length shows up near its cause. Other tests patch or cut the section at these same
        // positions; a change of layout here has to be carried over to them.
        Octets a;
        // Each of the two consultation modes takes 40 bytes and opens with 16 that are now zero.
        // Older sections held the coded password there, at offsets 0 and 40.
        a.zeros(16);
        a.bytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0});
        a.i32(0), a.i32(1);
        a.bytes({1, 1, 1, 0});
        a.zeros(16);
        a.bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        a.i32(2), a.i32(1);
        a.bytes({0, 0, 0, 1});
        EXPECT_EQ(a.size(), 80u);
        a.u8(1);
        // The hours per day stand at 81, the places per hour at 85 and the number of days at 97.
        // The places per day are not stored: the reader works them out from the first two.
        a.i32(2), a.i32(1), a.f64(1.0 / 24), a.i32(5), a.i32(2), a.i32(36);
        a.f64(45999), a.f64(46306);
        EXPECT_EQ(a.size(), 125u);
        a.bytes({1, 1, 1, 1, 1, 0, 0});
        a.zeros(8);
        a.bytes({0, 0, 1, 0, 0, 1, 0, 0});
        EXPECT_EQ(a.size(), 148u);
        // The midday block keeps its fixed image: 12 bytes of range, then four services of 1472
        // bytes, 5900 in all, which leads from 148 to 6048.
        a.bytes({1, 0, 0, 0});
        a.i32(1), a.i32(2);
        a.i32(1), a.i32(2), a.i32(12);
        for (int i = 0; i < 364; ++i)
            a.i32(i == 5 ? 7 : 0);
        a.bytes({1, 0, 0, 0});
        a.zeros(3 * 1472);
        EXPECT_EQ(a.size(), 6048u);
        a.bytes({1, 1, 1, 1, 1, 0, 0});
        a.bytes({0, 0, 255, 255});
        a.bytes({2, 0, 0, 0, 1, 0, 0, 0}), a.i32(1);
        a.bytes({1, 0, 0, 0}), a.i32(5);
        a.bytes({0, 0, 0, 0}), a.i32(1);
        a.i32(0), a.i32(3), a.i32(3);
        a.i32(0);
        EXPECT_EQ(a.size(), 6103u);
        a.bytes({0xFE, 0xFF, 0, 0, 0, 0, 0});
        a.zeros(14);
        a.i32(0x38BEEA), a.i32(0xFFC999), a.i32(0), a.i32(0);
        a.u8(0);
        for (int c : {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30})
            a.i32(c);
        a.zeros(108);
        EXPECT_EQ(a.size(), 6293u);
        a.bytes({1, 0, 0});
        a.i32(100), a.i32(0), a.i32(0), a.i32(0);
        a.bytes({0, 0, 0});
        a.i32(1 << 13);
        // The relaxation block, from 6319 to 6515. It is zero because no relaxation set is open
        // and no earlier bytes are kept.
        a.zeros(196);
        EXPECT_EQ(a.size(), 6515u);
        a.bytes({1, 1, 1});
        a.i32(0);
        a.bytes({0, 7, 0, 1});
        a.f64(0), a.f64(0), a.i32(30), a.i32(15);
        a.bytes({0, 1, 0, 0});
        a.i32(0), a.f64(0.75);
        a.bytes({0, 0});
        EXPECT_EQ(a.size(), 6568u);
        a.chaine("Sem A", 10), a.chaine("Q2", 10);
        // The name is stored in Windows-1252, one byte per character: 3 bytes here, against 5 for
        // the UTF-8 text in the record. The length byte counts the stored form.
        a.u8(3), a.bytes({0xC9, 't', 0xE9}), a.zeros(27);
        for (int i = 1; i < 7; ++i)
            a.chaine("...", 30);
        EXPECT_EQ(a.size(), 6807u);
        // The table of starts comes first, then the table of ends. An entry takes 16 bytes: the
        // value, two flags and 6 zeros of padding. The single flag set is the one given to start
        // 1.
        for (int debut : {8, 9}) {
            for (int i = 0; i <= 2; ++i) {
                a.f64((debut + i) / 24.0);
                a.bytes({uint8_t(debut == 8 && i == 1), 0});
                a.zeros(6);
            }
        }
        // A sequence takes 6 bytes: a name of up to 3 characters with its length, then two flags.
        a.chaine("1", 3), a.bytes({1, 1}), a.chaine("2", 3), a.bytes({1, 1});
        a.bytes({1, 0}), a.i16(2), a.bytes({1, 2, 0, 0}), a.i32(780);
        a.chaine("/tmp/arch", 255), a.i32(15), a.chaine("Base de test", 255);
        a.u8(1), a.zeros(3), a.u8(84), a.zeros(419);
        a.u8(2);
        // Six zeros bring the date of this 16-byte record to its offset 8.
        a.bytes({1, 2}), a.zeros(6), a.f64(46012.75);
        a.bytes({0, 3, 0, 0});
        a.f64(45999.5);
        // This text has a 4-byte length and no padding, unlike the fixed fields, so the positions
        // after it depend on its content.
        a.i32(3), a.bytes({'a', 'b', 'c'});
        // The 3 is the number of half-days set in the record; two lists of dates follow, each
        // headed by its own count, 1 then 2.
        a.i32(3);
        a.i32(1), a.f64(45000), a.i32(2), a.f64(45001.5), a.f64(45002);
        a.bytes({1, 1});
        a.chaine("Std", 255);
        a.zeros(9 * 256);
        a.f64(2.0 / 24);
        // The length of the logo, 0 here, ends the section. The optional marked blocks for
        // password hashes and GEP parameters come after it, and are absent when there is nothing
        // to store.
        a.i32(0);
        return a;
    }
};

TEST_F(FluxInfosBaseTest, SectionLaidOutByteForByte)
{
    RemplirBase();
    std::vector<uint8_t> flux = {0xAA};
    ASSERT_TRUE(EcrireInfosBase(flux));
    Octets attendu = SectionAttendue();
    ASSERT_EQ(flux.size(), attendu.size() + 1);
    EXPECT_EQ(flux[0], 0xAA) << "the section is appended to the stream";
    for (size_t i = 0; i < attendu.size(); ++i)
        ASSERT_EQ(flux[i + 1], attendu.o[i]) << "at position " << i;
    EXPECT_EQ(InfosBase().DateDebutAnnee, 45999) << "dates are truncated in the record too";
}

TEST_F(FluxInfosBaseTest, ReadsBackEveryStoredField)
{
    RemplirBase();
    TypeInfosBase& r = InfosBase();
    r.EtatVueAnnee.Mode = 3;
    r.RecreationMatin = true;
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    // Resets the record in place, so that r stays valid and the values checked below can come from
    // the stream alone.
    InitialiserInfosBase(0);

    EchecLectureInfosBase echec;
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5), &echec));
    EXPECT_EQ(echec, EchecLectureInfosBase::Aucun);
    EXPECT_EQ(r.VersionBase.Revision, 5u);
    EXPECT_EQ(r.DroitsConsultation1, DroitsConsultationParDefaut(1));
    EXPECT_TRUE(r.DroitsConsultation2.AccesCourrierSMS);
    EXPECT_EQ(r.NombrePlacesParJour, 2);
    EXPECT_EQ(r.DateDebutAnnee, 45999);
    EXPECT_EQ(r.DateFinAnnee, 46306);
    EXPECT_EQ(r.MiJournee.ServicesDP[0].ClassesContraintes[5], 7u);
    EXPECT_TRUE(r.MiJournee.ServicesDP[0].Actif);
    EXPECT_EQ(r.ParametresSites.PlacePause2, 5);
    EXPECT_EQ(r.OptionsSolveur, uint64_t(1) << SurIndispSalles) << "only the four stored options come back";
    EXPECT_EQ(r.NomsFamilles[0], "Été");
    // End 2 was set to 9 + 2 = 11 hours; the text shown follows from the stored value.
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 2), "11h00");
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireDebut, 1, IndicateurVisibleGrille));
    EXPECT_EQ((*r.Sequences)[1].Libelle, "2");
    EXPECT_EQ(r.Commentaire, "Base de test");
    EXPECT_EQ(r.ParametresLogo[4], 84);
    EXPECT_EQ(r.ConfigurationStructure.DateDerniereRecuperation, 46012.75);
    EXPECT_EQ(r.ConfigurationStructure.OptionsListeServicesMEF, 2) << "the MEF detail window's column options";
    EXPECT_EQ(r.ChaineReservee, "abc");
    ASSERT_EQ(r.DatesDEP->DemiJournee(1).NombreElements(), 2);
    EXPECT_EQ(r.DatesDEP->DemiJournee(1).Element(0), 45001.5);
    EXPECT_EQ(r.DatesDEP->DemiJournee(1).Element(1), 45002);
    EXPECT_EQ(r.NommageParties[0], "Std");
    EXPECT_EQ(r.EtatVueAnnee.Mode, 0) << "not stored";
    EXPECT_TRUE(r.RecreationMatin);

    // Writing the record again must give the same bytes, which also covers the fields not checked
    // one by one above.
    std::vector<uint8_t> encore;
    ASSERT_TRUE(EcrireInfosBase(encore));
    ASSERT_EQ(encore.size(), flux.size());
    for (size_t i = 0; i < flux.size(); ++i)
        ASSERT_EQ(encore[i], flux[i]) << "at position " << i;
}

TEST_F(FluxInfosBaseTest, AGridChangedWithoutItsCachedCountIsStillReadBack)
{
    RemplirBase();
    TypeInfosBase& r = InfosBase();
    // The record now says 2 hours of 2 places but still caches 2 places a day. The reader finds 4
    // from the hours and places per hour, so the writer has to lay out its tables for that grid
    // too, or the blocks after them would be read at the wrong position.
    r.NombrePlacesParHeure = 2; // the count of places per day is left as it was
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    InitialiserInfosBase(0);
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_EQ(r.NombrePlacesParJour, 2 * r.NombreHeuresParJour);
    EXPECT_EQ(r.NommageParties[0], "Std") << "the blocks after the hours are in place";
}

TEST_F(FluxInfosBaseTest, WritesOnlyTheBlocksThatFit)
{
    std::vector<uint8_t> flux;
    // The number of days would take bytes 97 to 100 and pass the limit of 100, so writing stops
    // before it. The call returns false, yet what was already written stays in the stream.
    EXPECT_FALSE(EcrireInfosBase(flux, 100));
    EXPECT_EQ(flux.size(), 97u) << "up to the grid hour, before the number of days";
}

TEST_F(FluxInfosBaseTest, ShortOrTooRecentSectionsAreRefused)
{
    RemplirBase();
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    EchecLectureInfosBase echec;
    // The cuts fall before the first byte, in the second consultation mode, in the midday block,
    // in the table of starts and just before the last byte.
    for (size_t coupe : {size_t(0), size_t(50), size_t(6000), size_t(6807 + 20), flux.size() - 1}) {
        EXPECT_FALSE(LireInfosBase(std::span(flux).first(coupe), Version(13, 0, 5), &echec)) << coupe;
        EXPECT_EQ(echec, EchecLectureInfosBase::Illisible) << coupe;
    }
    EXPECT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    // Each version is one step above 13.0.5 in a single component, and 13.0.5 itself has just been
    // accepted.
    for (TypeVersion v : {Version(13, 0, 6), Version(13, 1, 0), Version(14, 0, 0)}) {
        EXPECT_FALSE(LireInfosBase(flux, v, &echec));
        EXPECT_EQ(echec, EchecLectureInfosBase::TropRecente);
    }
}

TEST_F(FluxInfosBaseTest, CraftedCountsAreRefused)
{
    RemplirBase();
    std::vector<uint8_t> bon;
    ASSERT_TRUE(EcrireInfosBase(bon));
    // Two tables of 3 entries of 16 bytes and two sequences of 6 bytes follow the names, which
    // leads to 6915.
    const size_t apresHoraires = 6807 + 2 * 3 * 16 + 2 * 6;
    // Adds the sizes of the fixed fields in between, 981 bytes in all, to reach the length of the
    // reserved text at 7896. This holds for the small grid of RemplirBase only.
    const size_t chaineReservee = apresHoraires + 12 + 256 + 4 + 256 + 424 + 1 + 16 + 4 + 8;
    // Returns a copy of the valid section with one 32-bit number replaced, lowest byte first, so
    // the cases do not affect one another.
    auto avec = [&](size_t position, int32_t valeur) {
        std::vector<uint8_t> f = bon;
        for (int i = 0; i < 4; ++i)
            f[position + size_t(i)] = uint8_t(uint32_t(valeur) >> (8 * i));
        return f;
    };
    // Confirms the computed position: the length of "abc" must be found there.
    ASSERT_EQ(bon[chaineReservee], 3);
    EchecLectureInfosBase echec;
    using E = EchecLectureInfosBase;
    // Grid numbers outside their limits have an error of their own and are refused before they can
    // size a table. The values tried include those just outside: 0 and 25 hours, 0 and 61 places
    // per hour, 0 and 8 days. Past the reserved text, + 7 skips its length and 3 characters and +
    // 4 the number of half-days, which leads to the first count of dates; 1 << 28 dates of 8 bytes
    // would make 2^31 bytes.
    struct Cas {
        size_t position;
        int32_t valeur;
        E attendu = E::Illisible;
    } cas[] = {
        {81, 0x7FFFFFF0, E::GrilleHorsLimites}, // hours per day: tables far larger than the section
        {81, 0, E::GrilleHorsLimites},
        {81, 25, E::GrilleHorsLimites},
        {85, -3, E::GrilleHorsLimites}, // negative places per hour
        {85, 0, E::GrilleHorsLimites},
        {85, 61, E::GrilleHorsLimites},
        {85, INT32_MIN, E::GrilleHorsLimites},
        {97, 0, E::GrilleHorsLimites}, // days
        {97, 8, E::GrilleHorsLimites},
        {97, INT32_MIN, E::GrilleHorsLimites},
        {chaineReservee, 0x7FFFFFFF},   // reserved text longer than the section
        {chaineReservee, -1},
        {chaineReservee + 7 + 4, -5},   // negative count of dates
        {chaineReservee + 7 + 4, 1 << 28},
        {bon.size() - 4, 10},           // logo longer than what remains
    };
    for (const Cas& c : cas) {
        auto f = avec(c.position, c.valeur);
        EXPECT_FALSE(LireInfosBase(f, Version(13, 0, 5), &echec)) << c.position << " " << c.valeur;
        EXPECT_EQ(echec, c.attendu) << c.position << " " << c.valeur;
    }
    // The bounds themselves are read (hours and places size the tables that follow, so only the days
    // can change here).
    for (int32_t jours : {1, 7})
        EXPECT_TRUE(LireInfosBase(avec(97, jours), Version(13, 0, 5), &echec)) << jours;
}

TEST_F(FluxInfosBaseTest, OpenDaysFollowTheNumberOfDays)
{
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    auto lire = [&](std::array<uint8_t, 7> jours) {
        std::vector<uint8_t> f = flux;
        // The open days start at 125 whatever the grid, since the fields before them have fixed
        // sizes.
        std::copy(jours.begin(), jours.end(), f.begin() + 125);
        EXPECT_TRUE(LireInfosBase(f, Version(13, 0, 5)));
        return InfosBase().JoursOuvres;
    };
    // The base has 5 days, so the open days beyond the fifth are dropped.
    EXPECT_EQ(lire({1, 1, 1, 1, 1, 1, 1}), (std::array<bool, 7>{1, 1, 1, 1, 1, 0, 0}));
    // Two days are open, Tuesday and Saturday, where five are needed. The missing three are taken
    // from the start of the week: Monday, Wednesday and Thursday.
    EXPECT_EQ(lire({0, 1, 0, 0, 0, 1, 0}), (std::array<bool, 7>{1, 1, 1, 1, 0, 1, 0}));
}

TEST_F(FluxInfosBaseTest, RelaxationSettingsBelongToBaseZero)
{
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    InfosBase().DateDebutAnnee = 45999; // whole weeks, which reading keeps
    InfosBase().DateFinAnnee = 46306;
    // Reading base 0 opens its placement, whose relaxation set then answers the block; one entry changed
    // so that the block is the set's and not the defaults'.
    std::vector<uint8_t> premier;
    // Written before any placement is open, this section serves as the point of comparison for the
    // altered set below.
    ASSERT_TRUE(EcrireInfosBase(premier));
    ASSERT_TRUE(LireInfosBase(premier, Version(13, 0, 5)));
    ASSERT_TRUE(ContextePlacement().Assouplissements);
    ASSERT_GT(ContextePlacement().Assouplissements->Nombre(), 0u);
    ContextePlacement().Assouplissements->Element(0)->FixerNombre(3);
    ContextePlacement().Assouplissements->Element(0)->FixerActif(true);
    const TBlocAssouplissements relaxation = ContextePlacement().Assouplissements->EcrireBloc();
    std::vector<uint8_t> base0;
    ASSERT_TRUE(EcrireInfosBase(base0));
    EXPECT_TRUE(std::equal(relaxation.begin(), relaxation.end(), base0.begin() + 6319));
    EXPECT_FALSE(std::equal(relaxation.begin(), relaxation.end(), premier.begin() + 6319));

    {
        // Makes base 3 the current one for this block. The relaxation set of base 0 is still open,
        // but its settings must not reach the section of another base.
        vok::test::GardeEmplacementBase courante(3);
        InitialiserInfosBase(-1);
        std::vector<uint8_t> base3;
        ASSERT_TRUE(EcrireInfosBase(base3));
        EXPECT_TRUE(std::all_of(base3.begin() + 6319, base3.begin() + 6515, [](uint8_t b) { return b == 0; }));
    }

    // Without a relaxation set, the bytes read for base 0 are written back unchanged.
    ASSERT_TRUE(LireInfosBase(base0, Version(13, 0, 5)));
    // Puts a null pointer in place of the set until the end of the test, so the writer has to fall
    // back on the bytes kept by the reading just above.
    TInstallationCrochet sansJeu(ContextePlacement().Assouplissements, std::unique_ptr<TJeuDAssouplissements>());
    std::vector<uint8_t> encore;
    ASSERT_TRUE(EcrireInfosBase(encore));
    ASSERT_EQ(encore.size(), base0.size());
    for (size_t i = 0; i < base0.size(); ++i)
        ASSERT_EQ(encore[i], base0[i]) << "at position " << i;
}

TEST_F(FluxInfosBaseTest, LogoIsKeptThroughItsOwner)
{
    // Static so that the hooks, which capture nothing, can reach it. The fixture's crochets member
    // puts the former hooks back after the test.
    static std::vector<uint8_t> logo;
    CrochetsFluxInfosBase().SauverLogo = [] { return std::vector<uint8_t>{'B', 'M', 1, 2}; };
    CrochetsFluxInfosBase().ChargerLogo = [](std::span<const uint8_t> o) { logo.assign(o.begin(), o.end()); };
    CrochetsFluxInfosBase().ViderLogo = [] { logo.clear(); };
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    const uint8_t fin[] = {4, 0, 0, 0, 'B', 'M', 1, 2};
    // Without any marked block after it, the logo ends the section: a 4-byte length, then its
    // bytes.
    EXPECT_TRUE(std::equal(std::begin(fin), std::end(fin), flux.end() - 8));
    // Another logo is in place beforehand, so the reading has to replace it.
    logo = {9};
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_EQ(logo, (std::vector<uint8_t>{'B', 'M', 1, 2}));

    // A section without a logo leaves it empty.
    CrochetsFluxInfosBase().SauverLogo = [] { return std::vector<uint8_t>(); };
    // The logo read above is still in place, so an empty result shows that the reading clears it.
    flux.clear();
    ASSERT_TRUE(EcrireInfosBase(flux));
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_TRUE(logo.empty());
}

TEST_F(FluxInfosBaseTest, PasswordsAreStoredAsHashes)
{
    FixerMotDePasseConsultation(InfosBase(), 2, "lecture");
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    EXPECT_TRUE(std::all_of(flux.begin(), flux.begin() + 16, [](uint8_t b) { return b == 0; }));
    std::string texte(flux.begin(), flux.end());
    EXPECT_EQ(texte.find("lecture"), std::string::npos);
    // The search runs from the end because the hash block comes after the logo. After its 4-byte
    // mark come the two modes in turn, each a length byte and its text.
    size_t marque = texte.rfind("VKHP");
    ASSERT_NE(marque, std::string::npos);
    EXPECT_EQ(flux[marque + 4], 0) << "mode 1 has no password";
    // Mode 1 takes just its zero length, so the text of mode 2 starts at mark + 6 and must end
    // exactly with the section.
    EXPECT_EQ(size_t(flux[marque + 5]) + marque + 6, flux.size());

    InitialiserInfosBase(0);
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_TRUE(VerifierMotDePasseConsultation(InfosBase(), 2, "lecture"));
    EXPECT_FALSE(VerifierMotDePasseConsultation(InfosBase(), 2, ""));
    // A mode without a password accepts the empty text, while mode 2 above refuses it.
    EXPECT_TRUE(VerifierMotDePasseConsultation(InfosBase(), 1, ""));

    // A damaged hash block makes the base unreadable rather than silently dropping the password.
    flux[marque + 6] = '#';
    EXPECT_FALSE(LireInfosBase(flux, Version(13, 0, 5)));
}

TEST_F(FluxInfosBaseTest, TheGEPParametersFollowTheirMarkOnlyWhenSet)
{
    RemplirBase();
    std::vector<uint8_t> sans;
    ASSERT_TRUE(EcrireInfosBase(sans));
    EXPECT_EQ(sans.size(), SectionAttendue().size()) << "a base without them keeps its bytes";

    // Four different bytes make the byte order visible in the block checked below, which holds the
    // mark, the number and one byte for GroupesAGenerer.
    InfosBase().NumeroMaxServiceGEP = 0x01020304;
    InfosBase().GroupesAGenerer = 1;
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    ASSERT_EQ(flux.size(), sans.size() + 9);
    EXPECT_TRUE(std::equal(sans.begin(), sans.end(), flux.begin()));
    const std::vector<uint8_t> bloc(flux.end() - 9, flux.end());
    EXPECT_EQ(bloc, (std::vector<uint8_t>{'V', 'K', 'G', 'P', 0x04, 0x03, 0x02, 0x01, 1}));

    InitialiserInfosBase(0);
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_EQ(InfosBase().NumeroMaxServiceGEP, 0x01020304);
    EXPECT_EQ(+InfosBase().GroupesAGenerer, 1);
    // After the password hashes too.
    FixerMotDePasseConsultation(InfosBase(), 1, "lecture");
    // The writer appends, so the stream has to be emptied before it is used again.
    flux.clear();
    ASSERT_TRUE(EcrireInfosBase(flux));
    InitialiserInfosBase(0);
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_EQ(InfosBase().NumeroMaxServiceGEP, 0x01020304);
    EXPECT_TRUE(VerifierMotDePasseConsultation(InfosBase(), 1, "lecture"));
    // A block cut short makes the section unreadable, not half applied.
    flux.pop_back();
    EXPECT_FALSE(LireInfosBase(flux, Version(13, 0, 5)));
}

TEST_F(FluxInfosBaseTest, OlderCodedPasswordsAreHashedOnReading)
{
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    const std::string forme = TCustomCodage::Coder("ancien");
    // The coded form has to fill exactly the 16 bytes reserved for it, or the copy would spill
    // over into the rights that follow.
    ASSERT_EQ(forme.size(), 16u);
    std::copy(forme.begin(), forme.end(), flux.begin());
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_TRUE(VerifierMotDePasseConsultation(InfosBase(), 1, "ancien"));
    EXPECT_TRUE(VerifierMotDePasseConsultation(InfosBase(), 2, ""));

    std::vector<uint8_t> ecrit;
    ASSERT_TRUE(EcrireInfosBase(ecrit));
    EXPECT_TRUE(std::all_of(ecrit.begin(), ecrit.begin() + 16, [](uint8_t b) { return b == 0; }))
        << "the coded form is replaced at the next save";
}

TEST_F(FluxInfosBaseTest, OlderCodedFormOfTheSystemIsDecoded)
{
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    std::string forme = TCustomCodage::Coder("consult");
    ASSERT_EQ(forme.size(), 16u);
    // Offset 40 is the start of the second mode, so this password must end up in mode 2.
    std::copy(forme.begin(), forme.end(), flux.begin() + 40);
    ASSERT_TRUE(LireInfosBase(flux, Version(13, 0, 5)));
    EXPECT_TRUE(VerifierMotDePasseConsultation(InfosBase(), 2, "consult"));
    EXPECT_EQ(InfosBase().MotDePasseConsultation2.find("consult"), std::string::npos);
}

// A section of an older version, laid out by hand from the table of differences; a base before 11 holds
// `etablissement` (blank when empty) and the establishment's date.
Octets SectionAncienne(const TypeVersion& v, int32_t placesParJour, int32_t heures,
                       const std::vector<uint8_t>& etablissement = {}, double dateEtablissement = 2.5,
                       const std::string& dossierArchives = "C:\\ARCH")
{
    // True when v comes before version a.b.c; it decides which blocks are present and how long
    // they are.
    auto avant = [&](uint32_t a, uint32_t b = 0, uint32_t c = 0) {
        return VersionAnterieureA(v, a, b, c, 0, 3);
    };
    Octets a;
    for (int mode = 0; mode < 2; ++mode) {
        a.zeros(16);
        a.bytes({1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0});
        a.i32(4), a.i32(5);
        if (!avant(12))
            a.bytes({1, 1, 1, 1});
    }
    a.u8(0);
    // Older sections store the places per day, the number of days and the hours, in that order,
    // and no places per hour: the reader has to deduce them.
    a.i32(placesParJour), a.i32(5), a.i32(heures);
    a.i32(2), a.i32(35), a.f64(43997.9), a.f64(44304); // Monday 15 June 2020, a Sunday
    a.bytes({1, 1, 1, 1, 1, 0, 0}), a.zeros(16);
    // The midday block left blank, with the same 5900 bytes as today.
    a.zeros(5900);
    a.bytes({1, 1, 1, 1, 1, 0, 0}), a.bytes({1, 1, 3, 4});
    a.zeros(40);
    // Before version 11 the establishment's description stands here, padded with zeros to 1400
    // bytes. It must not be longer, or the subtraction would wrap round.
    if (avant(11)) {
        a.o.insert(a.o.end(), etablissement.begin(), etablissement.end());
        a.zeros(1400 - etablissement.size());
    }
    a.i32(0);
    a.zeros(21), a.zeros(16), a.u8(0), a.zeros(44), a.zeros(108);
    a.bytes({1, 0, 0}), a.zeros(16), a.bytes({0, 0, 0}), a.i32(0);
    // The relaxation block grew from 133 to 196 bytes with version 11.
    a.zeros(avant(11) ? 133 : 196);
    a.bytes({1, 1, 1}), a.i32(0), a.bytes({1, 6});
    if (avant(11))
        a.f64(dateEtablissement);
    a.bytes({0, 1});
    // Totals in minutes, read back as fractions of a day: 4320 / 1440 = 3 and 90 / 1440.
    a.i32(1440 * 3), a.i32(90);
    a.i32(30), a.i32(15), a.bytes({0, 1}), a.zeros(2), a.i32(0);
    // Either form must be read as 18 / 24 = 0.75 of a day.
    a.i32(avant(11) ? 1800 : 1080); // 18 hours: hundredths of an hour, then minutes
    a.bytes({0, 0}), a.chaine("Q1", 10), a.chaine("Q2", 10);
    for (int i = 0; i < 7; ++i)
        a.chaine("...", 30);
    for (int table = 0; table < 2; ++table) {
        for (int i = 0; i <= placesParJour; ++i) {
            char texte[32];
            // Half-hour steps from 8:00, with the ends one step after the starts: start 3 gives
            // 09h30, and end 14 gives 8 + 15 / 2 = 15 hours and 30 minutes.
            std::snprintf(texte, sizeof texte, "%02dh%02d", 8 + (i + table) / 2, (i + table) % 2 * 30);
            // The value 0.999 disagrees with the text on purpose, so a reader that trusted it
            // would be caught.
            a.chaine(texte, 6), a.u8(0), a.f64(0.999), a.bytes({1, 0}), a.zeros(6);
        }
    }
    for (int i = 0; i < heures; ++i)
        a.chaine("S", 3), a.bytes({1, 0});
    // The save settings appear with version 11; an older section goes straight from the sequences
    // to the comment.
    if (!avant(11)) {
        a.bytes({0, 0}), a.i16(1), a.bytes({1, 4, 0, 0}), a.i32(600), a.chaine(dossierArchives, 255), a.i32(9);
    }
    a.chaine("Ancienne", 255);
    if (!avant(12))
        a.zeros(424);
    if (!avant(11))
        a.u8(1);
    if (!avant(12))
        a.bytes({1, 2, 0, 0, 0, 0, 0, 0}), a.f64(45500.25), a.bytes({1, 2, 3, 4});
    // Two fields came with later revisions of 12.0: this date with 12.0.2 and the reserved text
    // below with 12.0.6. A section of 12.0.0 has neither.
    if (!avant(12, 0, 2))
        a.f64(44100);
    if (!avant(12, 0, 6))
        a.i32(2), a.bytes({'x', 'y'});
    if (!avant(12))
        a.i32(0);
    return a;
}

TEST_F(FluxInfosBaseTest, OlderLayouts)
{
    TypeInfosBase& r = InfosBase();

    // Version 12.0.6: 15 places a day over 7 hours, not a whole number of places per hour.
    Octets v12 = SectionAncienne(Version(12, 0, 6), 15, 7);
    // 15 places over 7 hours give 15 / 7 = 2 whole places per hour, so the day is cut to 14
    // places. The section holds 16 entries per table, of which 15 are kept, and the reader must
    // still go past the sixteenth to find the sequences.
    ASSERT_TRUE(LireInfosBase(v12.o, Version(12, 0, 6)));
    EXPECT_EQ(r.NombrePlacesParHeure, 2);
    EXPECT_DOUBLE_EQ(r.DureeHeure, 1.0 / 24);
    EXPECT_EQ(r.NombrePlacesParJour, 14);
    EXPECT_EQ(r.DateDebutAnnee, 43997);
    EXPECT_TRUE(r.DroitsConsultation1.AccesCourrierSMS);
    EXPECT_TRUE(r.DroitsConsultation1.DonneesPersoEleves);
    EXPECT_DOUBLE_EQ(r.TotalDGH, 3);
    EXPECT_DOUBLE_EQ(r.TotalHSA, 90.0 / 1440);
    EXPECT_DOUBLE_EQ(r.QuotiteParDefaut, 0.75);
    EXPECT_EQ(r.RegroupementEleves, 1);
    ASSERT_EQ(r.HorairesDebut->size(), 15u);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 3), "09h30");
    EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireDebut, 3), 9.5 / 24) << "the value comes from the text";
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 14), "15h30");
    EXPECT_EQ((*r.Sequences)[6], (TypeSequence{"S", true, false}));
    EXPECT_EQ(r.FrequenceSauvegarde, 1);
    EXPECT_EQ(r.DossierArchives, "C:\\ARCH");
    EXPECT_EQ(r.OptionsRencontres, 1);
    EXPECT_EQ(r.ConfigurationStructure.DateDerniereRecuperation, 45500.25);
    EXPECT_EQ(r.DateSMS, 44100);
    EXPECT_EQ(r.ChaineReservee, "xy");
    EXPECT_EQ(r.NombreDemiJourneesDEP, 0);
    // An older section has no field for this threshold, so it takes its default.
    EXPECT_DOUBLE_EQ(r.SeuilDEP, 2.0 / 24);

    // Version 10.5: establishment block and value, hundredths of an hour, no save settings.
    Octets v10 = SectionAncienne(Version(10, 5, 0), 8, 8);
    // Read over the record left by version 12.0.6, without a reset in between: the fields this
    // layout lacks must go back to their defaults and not keep the values just read. The save
    // frequency thus goes from 1 to 2.
    ASSERT_TRUE(LireInfosBase(v10.o, Version(10, 5, 0)));
    EXPECT_EQ(r.NombrePlacesParHeure, 1);
    EXPECT_DOUBLE_EQ(r.QuotiteParDefaut, 0.75);
    EXPECT_EQ(r.RegroupementEleves, 2) << "grouping numbers moved up by one in version 12";
    EXPECT_EQ(r.FrequenceSauvegarde, 2) << "save settings keep their defaults";
    EXPECT_EQ(r.Commentaire, "Ancienne");
    EXPECT_EQ(r.OptionsRencontres, 2);

    // A base before 13 that kept the archive folder of the program version that wrote it (as that version's
    // installation folder is in the registry) is given the default folder; another folder stays.
    {
        vok::test::DossierTemporaire dossier;
        // The registry is redirected to a file in the temporary folder, so the test leaves the
        // user's own settings alone.
        RegistryStore::SetUserFile(dossier / "registre.ini");
        RegistryStore::User().WriteString("Software\\Tarvesk\\VOK\\12.0\\Session", "Chemin executable", "D:\\VOK\\");
        const TypeVersion sauve = EnteteBaseCourante();
        // The version in the base's header selects the registry key, here 12.0, under which the
        // installation folder is looked up. The header is shared, hence the copy kept above and
        // put back at the end.
        EnteteBaseCourante().Majeure = 12;
        Octets ancien = SectionAncienne(Version(12, 0, 6), 15, 7, {}, 2.5, "D:\\VOK\\ARCHIVES");
        ASSERT_TRUE(LireInfosBase(ancien.o, Version(12, 0, 6)));
        EXPECT_EQ(r.DossierArchives, DossierArchivesParDefaut());
        ASSERT_TRUE(LireInfosBase(v12.o, Version(12, 0, 6)));
        EXPECT_EQ(r.DossierArchives, "C:\\ARCH");
        EnteteBaseCourante() = sauve;
        RegistryStore::SetUserFile({});
    }

    for (size_t coupe : {size_t(100), v12.size() - 1}) {
        EchecLectureInfosBase echec;
        EXPECT_FALSE(LireInfosBase(std::span(v12.o).first(coupe), Version(12, 0, 6), &echec));
        EXPECT_EQ(echec, EchecLectureInfosBase::Illisible);
    }
}

// A base file of version 10.5 with no table, as such a base is laid out: its establishment lives in
// its settings, the 1400-byte block after the sites' settings (the description's fields as the
// establishment record has them: short texts and the kind's Ident) and the date of its GEP files.
std::vector<uint8_t> BaseAvant11(const std::vector<uint8_t>& etablissement, double date)
{
    const TypeVersion v = Version(10, 5, 0);
    // The section is built first because the header has to state its length.
    const std::vector<uint8_t> section = SectionAncienne(v, 8, 8, etablissement, date).o;
    Octets f;
    f.bytes({0xED, 0xBD, 0, 0});
    f.i32(276), f.i32(int32_t(section.size())), f.i32(208), f.i32(8);
    f.chaine("VOK", 255);
    f.i32(10), f.i32(5), f.i32(0), f.i32(0);
    f.i32(0); // no table
    f.o.insert(f.o.end(), section.begin(), section.end());
    return f.o;
}

TEST_F(FluxInfosBaseTest, ABaseOlderThan11GetsItsEstablishmentFromItsSettings)
{
    Octets e;
    e.chaine("Coll\xe8" "ge Jean Moulin", 255); // Windows-1252, as the file holds it
    // The literal is split because a hexadecimal escape takes in all the hexadecimal digits after
    // it, and the c of "coles" is one.
    e.chaine("12 rue des \xc9" "coles", 255);
    e.i32(0); // no kind
    e.chaine("0331234Z", 8), e.chaine("33000", 5), e.chaine("Bordeaux", 30), e.chaine("Bordeaux", 30);
    e.chaine("Gironde", 40), e.chaine("0556000001", 20), e.chaine("0556000002", 20), e.chaine("0556000003", 20);
    // Texts take one byte more than their size: 256 + 256 + 4 + 9 + 6 + 31 + 31 + 41 + 3 * 21 =
    // 697. The section fills the remaining 703 bytes with zeros.
    ASSERT_EQ(e.size(), 697u);
    struct Cas {
        const char* Nom;
        std::vector<uint8_t> Bloc;
        double Date;
        std::string Etablissement, RNE, Ville;
        uint8_t Origine;
    };
    // The origin is 1 only when the base has a date for its GEP files. A blank block still yields
    // one establishment, under the translated default name.
    const Cas cas[] = {
        {"described, with a GEP files date", e.o, 40000, "Collège Jean Moulin", "0331234Z", "Bordeaux", 1},
        {"described, without date", e.o, 0, "Collège Jean Moulin", "0331234Z", "Bordeaux", 0},
        {"blank block", {}, 0, TraduireCle("WinEtablissementNomParDefaut"), "", "", 0},
    };
    vok::test::DossierTemporaire dossier;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::string chemin = dossier.Fichier("ancienne.vok");
        {
            const std::vector<uint8_t> octets = BaseAvant11(c.Bloc, c.Date);
            // The stream is a temporary, destroyed at the end of this statement, so the file is
            // written out and closed before it is loaded.
            std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()),
                                                          std::streamsize(octets.size()));
        }
        // Each case loads into slot 31 with newly created tables, which are destroyed at the end
        // of the pass, while that slot is still the current one.
        vok::test::GardeEmplacementBase emplacement(31);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->Charger(chemin)) << TexteRefusBase(BaseCourante()->Refus, chemin);
        EXPECT_EQ(NombreDEtablissements(), 1u);
        ASSERT_TRUE(ChercherEtablissementPrincipal());
        EXPECT_EQ(NomEtablissementCourant(), c.Etablissement);
        EXPECT_EQ(ChampTexteEtablissementCourant(), c.RNE);
        EXPECT_EQ(VilleEtablissementCourant(), c.Ville);
        EXPECT_EQ(OptionPremierEtablissement(), c.Origine);
        if (!c.Bloc.empty()) {
            EXPECT_EQ(AdresseEtablissementCourant(), "12 rue des Écoles");
            EXPECT_EQ(CPEtablissementCourant(), "33000");
            EXPECT_EQ(AcademieEtablissementCourant(), "Bordeaux");
            EXPECT_EQ(TelSecretariatEtablissementCourant(), "0556000001");
            // The bits select the fields to print: 11 for the department, 13 and 14 for the second
            // and third telephone numbers, which the checks above do not cover.
            EXPECT_EQ(TracerEtablissementCourant((1u << 11) | (1u << 13) | (1u << 14)),
                      "Etablissement : Departement = 'Gironde'; TelScolarite = '0556000002'; Fax = '0556000003';");
        }
        DetruireToutesLesTables();
    }
}

} // namespace
