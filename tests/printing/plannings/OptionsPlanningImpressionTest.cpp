/*
 * Checks the planning option records as raw bytes: a reset, a validity check, a swap or a trip
 * through a stored chain is run on the program's global records, and the result is compared with
 * blocks worked out here from offsets. The fixture keeps a copy of the records and of the session
 * hook, sets up a small base, then resets the records, because their defaults depend on that base.
 * The tests reach the records through accessors that return references, so a value set through one
 * is seen by the next reset, check or write. The last two tests write the chains to memory
 * streams, then read them back whole, with blocks resized, cut short or holding refused values.
 */
#include "printing/plannings/OptionsPlanningImpression.h"

#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "printing/plannings/ChainesOptionsPlannings.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/FicPrVOKActualise.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/ui/LanceursPlannings.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace options_planning_impression_test {

using P = PlaceBlocPlanning;
using Octets = std::vector<uint8_t>;

// The records as the program's start-up entered them, on a current base of 5 days and 10 places; every
// record put back after each test.
class OptionsPlanningImpressionTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the record guards below end
    // before this one does.
    vok::test::GardeEmplacementBase emplacement{3};
    vok::test::GardeValeur<TOptionsPlanning> pole{OptionsPlanningPole()};
    vok::test::GardeValeur<TOptionsPlanning> sauvees{OptionsPlanningSauvees()};
    vok::test::GardeValeur<TOptionsPlanning> courantes{OptionsPlanning()};
    vok::test::GardeValeur<TParametresPlanning> actualise{OptionsActualise()};
    vok::test::GardeValeur<TParametresPlanning> actualiseHTML{OptionsActualiseHTML()};
    vok::test::GardeValeur<TOptionsPlanningAbsences> absences{OptionsPlanningAbsences()};
    vok::test::GardeValeur<std::array<uint8_t, TailleOptionsPlanningConseils>> conseilsHTML{
        OptionsPlanningConseilsHTML()};
    vok::test::GardeValeur<TParametresPlanning> parametres{ParametresPlanning()};
    vok::test::GardeValeur<TOptionsPlanningSpecial> speciales{OptionsPlanningSpecial()};
    vok::test::GardeValeur<std::array<uint8_t, TailleOptionsFicPrSp1>> ficPrSp1{OptionsFicPrSp1()};
    vok::test::GardeValeur<std::array<uint8_t, TailleOptionsPlanningConseils>> conseils{OptionsPlanningConseils()};
    // Stands for the council sessions, not built yet.
    vok::test::GardeValeur<std::function<bool(TSessionConseilPlanning&)>> session{
        CrochetsDesOptionsPlanningSpecial().SessionConseilCourante};

    // The order matters: the base's days and places come first because the resets copy them into
    // the last day and the last place. The session hook is emptied before the resets too, so that
    // a session left from elsewhere cannot change the council defaults.
    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        i.NombreJours = 5;
        i.NombrePlacesParJour = 10;
        i.JoursOuvres = {true, true, true, true, true, false, false};
        CrochetsDesOptionsPlanningSpecial().SessionConseilCourante = nullptr;
        ReinitialiserOptionsPlannings();
        ReinitialiserOptionsImpressionsSecondaires(false);
        InitialiserOptionsActualise(false);
    }

    // Reads four bytes, lowest first, whatever the host's own byte order: FC 0D 00 00 gives
    // 0x0DFC, 3580. The caller must have four bytes left at p.
    static int32_t Entier(const uint8_t* p) { return int32_t(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24); }
    // The reverse of Entier. The value goes through uint32_t before the shift so that a negative
    // number gives its two's complement bytes: 21 becomes 15 00 00 00 and -1 becomes FF FF FF FF.
    static void PoserEntier(uint8_t* p, int32_t v)
    {
        for (size_t i = 0; i < 4; ++i)
            p[i] = uint8_t(uint32_t(v) >> (8 * i));
    }
    // A stored text is a length byte followed by its characters, without a terminator. The length
    // is cut to one byte, so the text must not exceed 255 bytes; what lies after it in the block
    // is left as it was.
    static void PoserTexte(uint8_t* p, const std::string& t)
    {
        p[0] = uint8_t(t.size());
        std::memcpy(p + 1, t.data(), t.size());
    }
    // The first offset where two blocks differ, "" when equal.
    static std::string Ecart(const uint8_t* a, const uint8_t* b, size_t n)
    {
        // The first argument is the block obtained and the second the one expected, which gives
        // messages such as "octet 412 : 9 au lieu de 11". Comparing with "" keeps a failure to one
        // line instead of a dump of both blocks.
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return "octet " + std::to_string(i) + " : " + std::to_string(a[i]) + " au lieu de " +
                       std::to_string(b[i]);
        return "";
    }
    // The blocks' lengths in a written chain.
    static std::vector<size_t> Longueurs(const Octets& o)
    {
        std::vector<size_t> l;
        // The step uses the length just pushed, so p goes from one length field to the next: a
        // first block of 3580 bytes moves it from 0 to 3584. Fewer than four bytes left end the
        // loop.
        for (size_t p = 0; p + 4 <= o.size(); p += 4 + l.back())
            l.push_back(size_t(Entier(&o[p])));
        return l;
    }
};

// The subject departments' reset, worked out from the table: byte option k at 5k + slot, integer j at
// 192 + 20j + 4 slot, texts at their base + 256 slot.
Octets PoleAttendu(int32_t jours, int32_t places)
{
    // Starts from zeros, so an offset missing from the tables below is expected to be 0 after the
    // reset.
    Octets b(TailleOptionsPlanning, 0);
    // Offsets of slot 0 for the byte options that default to 1. For instance option 9 lies at 5 ×
    // 9 = 45 and fills 45 to 48 for the four slots, while 49, the fifth slot's byte, stays 0.
    const size_t octetsUn[] = {0,    5,    10,   15,   20,   25,   30,   35,   40,   45,   50,   55,   60,
                               65,   70,   75,   80,   85,   90,   95,   100,  105,  110,  125,  140,  145,
                               150,  155,  165,  170,  175,  185,  4497, 4502, 4507, 4517, 4522, 4527, 4532,
                               4537, 4542, 4547, 4552, 4562, 4572};
    // Two entries follow the base: integer 9, at 192 + 180 = 372, takes the number of days, and
    // integer 11, at 192 + 220 = 412, takes places - 1 because places count from 0.
    const std::pair<size_t, int32_t> entiers[] = {
        {192, 1},  {212, 1},    {232, 1},  {252, 10},         {272, 10}, {292, 10}, {312, 10},
        {332, 100}, {352, 1},   {372, jours}, {392, 0}, {412, places - 1}, {432, 6}, {452, 20},
        {472, 6},  {492, 1},    {512, 6},  {532, 1},          {552, 10}, {572, 6},  {592, 1}, {612, 1}};
    // The layout has room for five slots but the reset fills four, so the fifth keeps its zeros.
    for (size_t slot = 0; slot < 4; ++slot) {
        for (size_t o : octetsUn)
            b[o + slot] = 1;
        for (const auto& [o, v] : entiers)
            for (size_t i = 0; i < 4; ++i)
                b[o + 4 * slot + i] = uint8_t(uint32_t(v) >> (8 * i));
        // The escape \5 is the length byte; it ends there because A is not an octal digit. Six
        // bytes are copied and the rest of the 256-byte text stays zero.
        const std::string arial = "\5Arial";
        std::copy(arial.begin(), arial.end(), b.begin() + long(3212 + 256 * slot));
    }
    return b;
}

TEST_F(OptionsPlanningImpressionTest, TheDepartmentsResetGivesTheFirstFourSlotsTheirDefaultsFromTheBase)
{
    // Two sizes of base show that the last place is computed and not fixed: 10 places give 9, 12
    // give 11.
    for (int32_t places : {10, 12}) {
        InfosBase().NombrePlacesParJour = places;
        InitialiserOptionsPlanningPole(false);
        const auto b = OptionsPlanningVersOctets(OptionsPlanningPole());
        // The expected block is a temporary, alive until the end of the full expression, hence
        // long enough for Ecart to read it and return its own string.
        EXPECT_EQ(Ecart(b.data(), PoleAttendu(5, places).data(), b.size()), "") << places << " places";
        EXPECT_EQ(OptionsPlanningPole().DerniereHeure[0], places - 1);
        EXPECT_FALSE(OptionsPlanningPoleIncorrectes());
    }
    // With true the departments' reset clears the record instead of filling it, which makes it
    // equal to a freshly built one.
    InitialiserOptionsPlanningPole(true);
    EXPECT_EQ(OptionsPlanningPole(), TOptionsPlanning{});
}

// The record without a stream is zeros: the check resets it before the window opens. Per case, one field of
// slot `k` changed from the defaults.
TEST_F(OptionsPlanningImpressionTest, TheDepartmentsCheckResetsTheWholeRecordWhenOneOfTheFirstThreeSlotsFails)
{
    using O = TOptionsPlanning;
    // The pointer to member picks the field and Genre the slot, so one loop can change a single
    // value among correct defaults. The cases sit on both sides of the limits: 6 grids per page
    // pass and 7 fail, 199 passes and 200 fails. A minimum size of 7 fails because the default
    // wanted size is 6. The same zero divisor that fails in slot 1 passes in slot 3, which the
    // check does not read.
    struct Cas {
        const char* Nom;
        O::ParGenre<int32_t> O::*Champ;
        size_t Genre;
        int32_t Valeur;
        bool Incorrect;
    } cas[] = {
        {"première place 0", &O::PremiereHeure, 0, 0, false},
        {"grilles par page 0", &O::NombreDeBlocs, 1, 0, true},
        {"grilles par page 6", &O::NombreDeBlocs, 1, 6, false},
        {"grilles par page 7", &O::NombreDeBlocs, 2, 7, true},
        {"dernière place = places", &O::DerniereHeure, 0, 10, true},
        {"dernier jour 6 sur 5", &O::DernierJour, 2, 6, true},
        {"taille voulue 21", &O::TailleStandard, 0, 21, true},
        {"taille minimale au-dessus de la voulue", &O::TailleMinimale, 1, 7, true},
        {"taille des noms 0", &O::TailleStandardLegende, 2, 0, true},
        {"taille non lue 21", &O::TailleTroisieme, 0, 21, true},
        {"titres de lignes 200", &O::LargeurTitreLignes, 1, 200, true},
        {"titres de lignes 199", &O::LargeurTitreLignes, 1, 199, false},
        {"ressources par grille 0", &O::RessourcesParGrille, 0, 0, true},
        {"marge 251", &O::MargeBas, 2, 251, true},
        {"marge 250", &O::MargeBas, 2, 250, false},
        {"diviseur 0", &O::DiviseurSeuilBloc, 1, 0, true},
        {"quatrième genre hors limites", &O::DiviseurSeuilBloc, 3, 0, false},
    };
    for (const Cas& c : cas) {
        // A reset before each case keeps the previous case's wrong value from deciding this one.
        InitialiserOptionsPlanningPole(false);
        (OptionsPlanningPole().*c.Champ)[c.Genre] = c.Valeur;
        EXPECT_EQ(OptionsPlanningPoleIncorrectes(), c.Incorrect) << c.Nom;
        // The title has no part in the verdict. It is a marker: if it is gone after the check, the
        // whole record was reset and not just the faulty field.
        OptionsPlanningPole().TitreDePage[0] = "à garder ?";
        EXPECT_EQ(VerifierOptionsPlanningPole(), c.Incorrect) << c.Nom;
        EXPECT_EQ(OptionsPlanningPole().TitreDePage[0], c.Incorrect ? "" : "à garder ?") << c.Nom;
    }
    // Both values are within 0 to 9 when taken alone; it is their order that the check refuses.
    InitialiserOptionsPlanningPole(false);
    OptionsPlanningPole().PremiereHeure[1] = 5;
    OptionsPlanningPole().DerniereHeure[1] = 4;
    EXPECT_TRUE(OptionsPlanningPoleIncorrectes()) << "première place après la dernière";

    ASSERT_FALSE(LireOptionsPlannings(nullptr));
    EXPECT_EQ(OptionsPlanningPole(), TOptionsPlanning{});
    // Zeros cannot pass: the cases above already refuse 0 grids per page, a names size of 0 and a
    // divisor of 0.
    EXPECT_TRUE(OptionsPlanningPoleIncorrectes());
    // The menu's road: the procedure checks before its dialog, which is closed unanswered.
    vok::test::RepondreAuxModales([] { ImprimerPlanningPoles(0); }, [](QWidget& modale) { modale.close(); });
    // The dialog was closed without an answer, so the 6 comes from the repair made before it
    // opened. Slot 4 still holds 0, since the defaults stop at slot 3.
    EXPECT_EQ(OptionsPlanningPole().RessourcesParGrille[1], 6);
    EXPECT_EQ(OptionsPlanningPole().NombreDeBlocs[4], 0);
}

// A departments' print borrows the current record: the current options are set aside, the
// departments' are copied over them, and the saved ones come back afterwards. Saving has to come
// before loading, or the copy would overwrite the only version of the current options.
TEST_F(OptionsPlanningImpressionTest, OnePrintOfTheDepartmentsSwapsTheirOptionsInAndBack)
{
    OptionsPlanning().TitreDePage[0] = "plannings";
    InitialiserOptionsPlanningPole(false);
    OptionsPlanningPole().TitreDePage[0] = "pôles";
    // A copy by value, because the record it is compared with changes in between.
    const TOptionsPlanning avant = OptionsPlanning();
    SauverOptionsPlanningCourantes();
    ChargerOptionsPlanningPole();
    EXPECT_EQ(OptionsPlanning(), OptionsPlanningPole());
    EXPECT_EQ(OptionsPlanning().TitreDePage[0], "pôles");
    RestaurerOptionsPlanningCourantes();
    EXPECT_EQ(OptionsPlanning(), avant);
    // The restore writes to the current record and leaves the departments' own record alone.
    EXPECT_EQ(OptionsPlanningPole().TitreDePage[0], "pôles");
}

// The refreshed timetable's records, from their table: unlike the engine's own record, byte 104 is not set.
TEST_F(OptionsPlanningImpressionTest, TheRefreshedTimetablesRecordsResetByTheirTable)
{
    // This layout steps by four slots, not five: a byte option of slot k is at its offset + k,
    // integer j at 148 + 16j + 4k and the font name at 2452 + 256k.
    std::array<uint8_t, TailleParametresPlanning> attendu{};
    for (size_t k = 0; k < 4; ++k) {
        for (size_t o : {4, 48, 52, 84, 100, 108, 112, 3492, 3540, 3544})
            attendu[o + k] = 1;
        // Entries 7 and 9 come from the base: 148 + 112 = 260 holds its 5 days and 148 + 144 = 292
        // its last place, 9.
        const int32_t entiers[16] = {0, 10, 10, 10, 10, 100, 1, 5, 0, 9, 8, 1, 10, 1, 1, 0};
        for (size_t j = 0; j < 16; ++j)
            PoserEntier(&attendu[148 + 16 * j + 4 * k], entiers[j]);
        PoserTexte(&attendu[2452 + 256 * k], "Arial");
    }
    // Offset 3554 stands alone, outside the per-slot fields, so it is set once after the loop.
    attendu[3552 + 2] = 1;
    // The bytes are dirtied first, so that a reset which skipped them would leave 9s behind
    // instead of passing on zeros that were already there.
    OptionsActualise().OctetsSuite.back().fill(9);
    OptionsActualiseHTML().OctetsSuite.back().fill(9);
    InitialiserOptionsActualise(false);
    InitialiserOptionsActualiseHTML(false);
    for (const TParametresPlanning* p : {&OptionsActualise(), &OptionsActualiseHTML()}) {
        const auto b = ParametresPlanningVersOctets(*p);
        EXPECT_EQ(Ecart(b.data(), attendu.data(), b.size()), "");
    }
    EXPECT_EQ(ParametresPlanning().Octet(104, 3), 1) << "le moteur garde le sien";
    InitialiserOptionsActualise(true);
    EXPECT_EQ(OptionsActualise(), TParametresPlanning{});
}

// The record of the courses not taking place, worked out from its table.
std::array<uint8_t, TailleOptionsPlanningAbsences> AbsencesAttendu(int32_t jours, int32_t places)
{
    // This record has a single slot, so its integers follow each other four bytes apart: integer
    // 11 is at 0x020 + 44 = 0x04C and holds places - 1. The font name's length byte is at 0x27C.
    std::array<uint8_t, TailleOptionsPlanningAbsences> b{};
    for (size_t o : {0x000, 0x001, 0x002, 0x012, 0x015, 0x016, 0x017, 0x018, 0x389})
        b[o] = 1;
    const std::pair<size_t, int32_t> entiers[] = {
        {0x020, 1}, {0x024, 1},     {0x028, 1},  {0x02C, 10},         {0x030, 10}, {0x034, 10}, {0x038, 10},
        {0x03C, 100}, {0x040, 1},   {0x044, jours}, {0x048, 0},       {0x04C, places - 1}, {0x050, 6},
        {0x054, 20}, {0x058, 6},    {0x05C, 1},  {0x060, 6},          {0x064, 1},  {0x068, 10}, {0x06C, 12},
        {0x070, 1},  {0x074, 1}};
    for (const auto& [o, v] : entiers)
        for (size_t i = 0; i < 4; ++i)
            b[o + i] = uint8_t(uint32_t(v) >> (8 * i));
    const std::string arial = "\5Arial";
    std::copy(arial.begin(), arial.end(), b.begin() + 0x27C);
    return b;
}

TEST_F(OptionsPlanningImpressionTest, TheCoursesNotTakingPlaceRecordResetsByItsTableAndKeepsItsPadding)
{
    // The reset does not write the padding, so it must be zero beforehand for the whole 908 bytes
    // to match the expected block.
    OptionsPlanningAbsences().Octets.fill(0);
    InitialiserOptionsPlanningAbsences(false);
    EXPECT_EQ(Ecart(OptionsPlanningAbsences().Octets.data(), AbsencesAttendu(5, 10).data(), 908), "");

    // Padding and the tails of the texts stay; a kept record is not touched.
    auto& o = OptionsPlanningAbsences().Octets;
    // 0xEE is not a value the reset writes, so each byte that still shows it was left alone. 0x01E
    // and 0x078 lie between fields and 0x37C just after the 256 bytes of the font name. At 0x07C
    // an empty text gets its zero length byte, while its first character at 0x07D stays as it was.
    o.fill(0xEE);
    InitialiserOptionsPlanningAbsences(false);
    EXPECT_EQ(o[0x01E], 0xEE);
    EXPECT_EQ(o[0x078], 0xEE);
    EXPECT_EQ(o[0x37C], 0xEE);
    EXPECT_EQ(o[0x07C], 0);
    EXPECT_EQ(o[0x07D], 0xEE);
    EXPECT_EQ(o[0x37D], 0);
    EXPECT_EQ(o[0x389], 1);
    InfosBase().NombrePlacesParJour = 12;
    // Here true means that the record is kept, unlike the departments' reset, where it means
    // zeros. The last place therefore stays at 9 although the base now has 12 places; the call
    // with false then brings it to 11.
    InitialiserOptionsPlanningAbsences(true);
    EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::DerniereHeure), 9);
    InitialiserOptionsPlanningAbsences(false);
    EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::DerniereHeure), 11);

    // A font name longer than a short text holds is cut to 255 bytes.
    OptionsPlanningAbsences().FixerTexte(planning_absences::NomPolice, std::string(300, 'A'));
    EXPECT_EQ(OptionsPlanningAbsences().Texte(planning_absences::NomPolice), std::string(255, 'A'));
    EXPECT_EQ(o[0x27C], 255);
    EXPECT_EQ(o[0x37C], 0xEE) << "le champ suivant n'est pas touché";
}

TEST_F(OptionsPlanningImpressionTest, TheCoursesNotTakingPlaceCheck)
{
    using namespace planning_absences;
    // A case names its field by byte offset, since this record is a plain array of bytes. Sizes
    // pass at 20 and fail at 0 and 21, margins pass at 250 and fail at -1 and 251, and 0 is a
    // valid first place but not a valid count or divisor.
    struct Cas {
        size_t Offset;
        int32_t Valeur;
        bool Invalide;
    } cas[] = {
        {TailleStandard, 0, true},   {TailleStandard, 21, true},     {TailleStandard, 20, false},
        {MargeGauche, 251, true},    {MargeBas, 250, false},         {MargeHaut, -1, true},
        {RessourcesParGrille, 0, true}, {DiviseurSeuilBloc, 0, true}, {NombreX, 0, true},
        {NombreY, 0, true},          {NombreDeBlocs, 0, true},       {PremiereHeure, 0, false},
    };
    for (const Cas& c : cas) {
        InitialiserOptionsPlanningAbsences(false);
        OptionsPlanningAbsences().FixerEntier(c.Offset, c.Valeur);
        EXPECT_EQ(OptionsPlanningAbsencesInvalides(), c.Invalide) << c.Offset << " = " << c.Valeur;
        if (!c.Invalide)
            continue;
        // The menu's road: the procedure puts a wrong record back to its defaults before its dialog opens
        // (read as it shows, then closed unanswered; the dialog itself bounds the margins it shows).
        int32_t avantDialogue = OptionsPlanningAbsences().Entier(c.Offset);
        // avantDialogue starts with the wrong value, so the expectation below also fails if the
        // dialog does not open: 21 would be compared with 6. The value is read before the dialog
        // is closed.
        vok::test::RepondreAuxModales([] { ImprimerPlanningCoursAnnules(0); },
                                      [&](QWidget& modale) {
                                          avantDialogue = OptionsPlanningAbsences().Entier(c.Offset);
                                          modale.close();
                                      });
        // One byte of the expected block is enough because the defaults concerned are below 256
        // and stored lowest byte first: a margin of 10 is 0A 00 00 00.
        EXPECT_EQ(avantDialogue, AbsencesAttendu(5, 10)[c.Offset]) << c.Offset;
    }
}

// The council record has fixed defaults, which the session hook may complete with its slots and
// dates. The test goes through a missing hook, a hook that finds a session, and a hook that
// returns false; the first and the last must give the same bytes.
TEST_F(OptionsPlanningImpressionTest, TheCouncilHTMLRecordTakesTheCurrentSession)
{
    std::array<uint8_t, TailleOptionsPlanningConseils> attendu{};
    for (size_t o : {0x002, 0x006, 0x007, 0x008})
        attendu[o] = 1;
    const std::pair<size_t, int32_t> entiers[] = {{0x010, 1},  {0x014, 10}, {0x018, 10}, {0x01C, 10}, {0x020, 10},
                                                  {0x024, 0},  {0x028, 1},  {0x02C, 10}, {0x030, 30}, {0x034, 1},
                                                  {0x038, 10}, {0x03C, 1},  {0x040, 10}, {0x044, 12}};
    for (const auto& [o, v] : entiers)
        PoserEntier(&attendu[o], v);
    PoserTexte(&attendu[0x24C], "Arial");

    // No session table yet: the reset's values.
    InitialiserOptionsPlanningConseilsHTML(false);
    EXPECT_EQ(Ecart(OptionsPlanningConseilsHTML().data(), attendu.data(), attendu.size()), "");

    // Eight slots a day give 7 as the last one, counted from 0. With no slots the 1 of the
    // defaults is expected, not 0 - 1.
    struct Cas {
        int32_t Creneaux;
        int32_t DernierAttendu;
    } cas[] = {{8, 7}, {0, 1}};
    for (const Cas& c : cas) {
        CrochetsDesOptionsPlanningSpecial().SessionConseilCourante = [&c](TSessionConseilPlanning& s) {
            s.CreneauxParJour = c.Creneaux;
            // Halves and quarters have exact binary forms, so the dates can be compared for strict
            // equality once they have gone through the bytes.
            s.Debut = 46000.5;
            s.Fin = 46010.75;
            return true;
        };
        InitialiserOptionsPlanningConseilsHTML(false);
        const auto& b = OptionsPlanningConseilsHTML();
        EXPECT_EQ(Entier(&b[0x024]), 0);
        EXPECT_EQ(Entier(&b[0x028]), c.DernierAttendu) << c.Creneaux << " créneaux";
        uint64_t debut = 0, fin = 0;
        // The bytes are widened to 64 bits before the shift, which reaches 56 and would be
        // undefined on a promoted int. The comma puts both sums under the one loop without braces.
        for (size_t i = 0; i < 8; ++i)
            debut |= uint64_t(b[0x350 + i]) << (8 * i), fin |= uint64_t(b[0x358 + i]) << (8 * i);
        EXPECT_EQ(std::bit_cast<double>(debut), 46000.5);
        EXPECT_EQ(std::bit_cast<double>(fin), 46010.75);
        EXPECT_EQ(b[0x04C], 0) << "textes vides";
    }
    // A session hook that finds no session keeps the reset's values.
    CrochetsDesOptionsPlanningSpecial().SessionConseilCourante = [](TSessionConseilPlanning&) { return false; };
    InitialiserOptionsPlanningConseilsHTML(false);
    EXPECT_EQ(Ecart(OptionsPlanningConseilsHTML().data(), attendu.data(), attendu.size()), "");
    InitialiserOptionsPlanningConseilsHTML(true);
    // With true the record becomes all zeros. The extra parentheses keep the comma of the template
    // arguments from splitting the macro's arguments.
    EXPECT_EQ(OptionsPlanningConseilsHTML(), (std::array<uint8_t, TailleOptionsPlanningConseils>{}));
}

// The chains as the start-up filled them: every record at its place, no zero block left but the HTML
// parameters' own, and a stored stream read and written back the same.
TEST_F(OptionsPlanningImpressionTest, TheRecordsStandAtTheirPlacesAndRoundTripThroughTheChains)
{
    for (P place : {P::Poles, P::CoursAnnules, P::PolesSecond, P::Secondaire2, P::Secondaire3})
        EXPECT_EQ(BlocReserve(place), nullptr) << int(place);
    EXPECT_NE(BlocReserve(P::Secondaire1), nullptr);

    // One mark per record, in both chains, with values unlike the defaults: 42 for a margin that
    // resets to 10, for example. Text, integer and byte accessors are all used.
    OptionsPlanningPole().TitreDePage[1] = "Pôles";
    OptionsPlanningAbsences().FixerEntier(planning_absences::MargeHaut, 42);
    OptionsActualise().NomPolice[3] = "Courier";
    OptionsActualiseHTML().Entier(340, 2) = 7;
    OptionsPlanningConseilsHTML()[0x30] = 31;
    TMemoryStream premiere, seconde;
    ASSERT_TRUE(EcrireOptionsPlannings(&premiere));
    ASSERT_TRUE(EcrireOptionsImpressionsSecondaires(&seconde));
    // The order of the blocks is part of the stored form: the departments come sixth in the first
    // chain with 4612 bytes, then the courses not taking place with 908, then the refreshed
    // timetable.
    EXPECT_EQ(Longueurs(premiere.Octets()), (std::vector<size_t>{3580, 4612, 2680, 876, 864, 4612, 908, 3580}));
    EXPECT_EQ(Longueurs(seconde.Octets()), (std::vector<size_t>{3580, 3580, 864}));
    // The records' own bytes, at their places.
    const Octets& p = premiere.Octets();
    // Five blocks with their length fields come before, then the departments' own length field: 20
    // + 12612 + 4 = 12636.
    const size_t debutPole = 5 * 4 + 3580 + 4612 + 2680 + 876 + 864 + 4;
    // The byte at 652 + 256 is the length of slot 1's title. "Pôles" has five letters, but ô takes
    // two bytes, hence 6.
    EXPECT_EQ(p[debutPole + 652 + 256], 6) << "titre du genre 1, en UTF-8";
    EXPECT_EQ(Entier(&p[debutPole + 4612 + 4 + planning_absences::MargeHaut]), 42);

    // Putting the defaults back removes the marks from memory, so that the values checked
    // afterwards can come only from the streams.
    ReinitialiserOptionsPlannings();
    InitialiserOptionsActualise(false);
    ReinitialiserOptionsImpressionsSecondaires(false);
    // Writing left both streams at their end; reading has to start from the first length field.
    premiere.SetPosition(0);
    seconde.SetPosition(0);
    ASSERT_TRUE(LireOptionsPlannings(&premiere));
    ASSERT_TRUE(LireOptionsImpressionsSecondaires(&seconde));
    EXPECT_EQ(OptionsPlanningPole().TitreDePage[1], "Pôles");
    EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::MargeHaut), 42);
    EXPECT_EQ(OptionsActualise().NomPolice[3], "Courier");
    EXPECT_EQ(OptionsActualiseHTML().Entier(340, 2), 7);
    EXPECT_EQ(OptionsPlanningConseilsHTML()[0x30], 31);
    // Writing again after the read compares the chains byte for byte, including the fields that
    // were not marked.
    TMemoryStream encore, encoreSeconde;
    ASSERT_TRUE(EcrireOptionsPlannings(&encore));
    ASSERT_TRUE(EcrireOptionsImpressionsSecondaires(&encoreSeconde));
    EXPECT_EQ(encore.Octets(), premiere.Octets());
    EXPECT_EQ(encoreSeconde.Octets(), seconde.Octets());
}

// Streams of other layouts: the first chain rebuilt block by block from one the program wrote.
TEST_F(OptionsPlanningImpressionTest, BlocksOfAnotherLengthInTheStoredChain)
{
    OptionsPlanningPole().TitreDePage[0] = "lu";
    OptionsPlanningAbsences().FixerEntier(planning_absences::MargeHaut, 42);
    OptionsPlanning().MargeBas[0] = 33;
    OptionsActualise().Titre[0] = "actualisé";
    TMemoryStream ecrit;
    ASSERT_TRUE(EcrireOptionsPlannings(&ecrit));
    std::vector<Octets> blocs;
    const Octets& o = ecrit.Octets();
    // The loop has no step of its own because the advance depends on the length read. The blocks
    // are kept without that length, which is computed again when a chain is rebuilt.
    for (size_t p = 0; p + 4 <= o.size();) {
        const size_t n = size_t(Entier(&o[p]));
        blocs.emplace_back(o.begin() + long(p + 4), o.begin() + long(p + 4 + n));
        p += 4 + n;
    }
    // Stops the test here if the split went wrong, since the cases below index blocks 5 and 6
    // directly.
    ASSERT_EQ(blocs.size(), 8u);
    // The length field is taken from the block's present size, so a resized block still makes a
    // well-formed chain: 4600 bytes are announced as F8 11 00 00.
    const auto chaine = [](const std::vector<Octets>& b) {
        Octets c;
        for (const Octets& x : b) {
            const size_t n = x.size();
            c.insert(c.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
            c.insert(c.end(), x.begin(), x.end());
        }
        return c;
    };
    // The values set before the read differ from both the written ones and the defaults, which
    // makes three outcomes distinguishable: a margin of 99 was not touched, 42 was read and 10 was
    // reset.
    const auto relire = [](const Octets& c) {
        OptionsPlanningPole().TitreDePage[0] = "avant";
        OptionsPlanningAbsences().FixerEntier(planning_absences::MargeHaut, 99);
        OptionsActualise().Titre[0] = "avant";
        OptionsPlanning().MargeBas[0] = 77;
        TMemoryStream flux(c);
        return LireOptionsPlannings(&flux);
    };

    // An older department block of 4600 bytes: it and every later block take their defaults.
    {
        auto b = blocs;
        // Block 5 is the departments'. Being 12 bytes short of 4612, it ends the reading: the call
        // returns false and the blocks after it are not used even though they are intact.
        b[5].resize(4600);
        EXPECT_FALSE(relire(chaine(b)));
        EXPECT_EQ(OptionsPlanning().MargeBas[0], 33) << "les blocs d'avant gardent ce qu'ils ont lu";
        EXPECT_EQ(OptionsPlanningPole().TitreDePage[0], "");
        EXPECT_EQ(OptionsPlanningPole().RessourcesParGrille[0], 6);
        EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::MargeHaut), 10);
        EXPECT_EQ(OptionsActualise().Titre[0], "");
    }
    // A longer department block: its first 4612 bytes, and the stream goes on after the whole block.
    {
        auto b = blocs;
        // The 100 surplus bytes must be skipped; otherwise the next length would be read from the
        // 0xAB filling and the two following records would be lost.
        b[5].insert(b[5].end(), 100, 0xAB);
        EXPECT_TRUE(relire(chaine(b)));
        EXPECT_EQ(OptionsPlanningPole().TitreDePage[0], "lu");
        EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::MargeHaut), 42);
        EXPECT_EQ(OptionsActualise().Titre[0], "actualisé");
    }
    // A stream cut inside the courses not taking place: it and the record after it take their defaults.
    {
        Octets c = chaine(blocs);
        // Six whole blocks with their lengths, then the seventh's length and 500 of its 908 bytes.
        // The part that did arrive, which includes the margin of 42, is not kept.
        const size_t coupe = 6 * 4 + 3580 + 4612 + 2680 + 876 + 864 + 4612 + 4 + 500;
        c.resize(coupe);
        EXPECT_FALSE(relire(c));
        EXPECT_EQ(OptionsPlanningPole().TitreDePage[0], "lu");
        EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::MargeHaut), 10);
        EXPECT_EQ(OptionsActualise().Titre[0], "");
        EXPECT_EQ(OptionsActualise().Entier(260), 5);
    }
    // A stored record the drawing cannot use is replaced by the defaults.
    {
        auto b = blocs;
        // Values are changed in place, so the lengths stay right and the read returns true. It is
        // the validity check that refuses a size of 21 and, at offset 232, 0 grids per page. The
        // margin of 42 and the title "lu" go too, because a refused record is reset as a whole.
        PoserEntier(&b[6][planning_absences::TailleStandard], 21);
        PoserEntier(&b[5][232], 0);
        EXPECT_TRUE(relire(chaine(b)));
        EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::TailleStandard), 6);
        EXPECT_EQ(OptionsPlanningAbsences().Entier(planning_absences::MargeHaut), 10);
        EXPECT_EQ(OptionsPlanningPole().NombreDeBlocs[0], 1);
        EXPECT_EQ(OptionsPlanningPole().TitreDePage[0], "");
    }
}

} // namespace options_planning_impression_test
