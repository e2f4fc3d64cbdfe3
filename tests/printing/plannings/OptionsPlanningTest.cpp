/*
 * Checks the main planning options record: its 4612-byte stored form, its defaults, its validity
 * rules by kind, the ticking of open days and course contents, and its copy into the drawing
 * state. The layout is described by a table in which a field can both set a value in the record
 * and say where that value must appear, so the two conversions are tested against bytes built
 * separately. Tests on the global record reset it before changing it, since the defaults depend on
 * the base that the fixture sets up; layout tests use local records. Fields are arrays indexed by
 * planning kind, and most rules are stated per kind.
 */
#include "printing/plannings/OptionsPlanning.h"

#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "printing/plannings/EtatPlanning.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <functional>

namespace options_planning_test {

// A current base of 5 days and 10 slots; the program's options and planning state put back after each test.
class OptionsPlanningTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{3};
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};

    // The base is set up but the options are not reset here: a test that uses the global record
    // does so itself. Index 2 of the open days is false, so day 3 is closed even though it belongs
    // to the 5-day week.
    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        i.NombreJours = 5;
        i.NombrePlacesParJour = 10;
        i.JoursOuvres = {true, true, false, true, true, false, false};
    }
};

// Returns the value unsigned, so a negative integer is compared through its bit pattern: -2 reads
// as 0xFFFFFFFE.
uint32_t Entier(const std::array<uint8_t, TailleOptionsPlanning>& b, size_t o)
{
    return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24;
}

// The stored layout as the options' tables give it, written out apart from the code's own table: each field
// with its offset, its width (1 a byte, 4 an integer, 256 a text) and how to give kind k a value of its own.
using O = TOptionsPlanning;
// Largeur serves both as the size of one element and as the distance between two kinds: element k
// begins at Offset + k × Largeur.
struct ChampStocke {
    const char* Nom;
    size_t Offset;
    size_t Largeur;
    // Hides the member's type behind one signature, so that booleans, integers, texts and the rows
    // of two-dimensional fields go through the same loops. It changes kind k and nothing else.
    std::function<void(O&, size_t)> Poser;
};

// Kind k of an integer field: a value whose four bytes differ and tell the field from its neighbours.
int32_t ValeurEntier(size_t offset, size_t k)
{
    // The top bit makes the value negative, the offset fills the middle bytes and k + 1 the
    // lowest, so that kind 0 differs from an unset field. Offset 412 (0x19C) with kind 2 gives
    // 0x80019C03.
    return int32_t(0x80000000u | uint32_t(offset) << 8 | uint32_t(k + 1));
}
// The leading é takes two bytes in UTF-8, so a conversion counting characters would store a wrong
// length: "é652/0" shows six characters but needs a length byte of 7.
std::string ValeurTexte(size_t offset, size_t k)
{
    return "é" + std::to_string(offset) + "/" + std::to_string(k);
}

// The parentheses around o.*champ are needed because the index binds tighter than the pointer to
// member. The pointer is captured by value and stays valid after the function returns.
ChampStocke Octet(const char* nom, size_t offset, O::ParGenre<bool> O::*champ)
{
    return {nom, offset, 1, [champ](O& o, size_t k) { (o.*champ)[k] = true; }};
}
// Also captures the offset, from which the value is made; PoserAttendu computes the same value
// again from the table entry.
ChampStocke Entier4(const char* nom, size_t offset, O::ParGenre<int32_t> O::*champ)
{
    return {nom, offset, 4, [champ, offset](O& o, size_t k) { (o.*champ)[k] = ValeurEntier(offset, k); }};
}
// The 256 bytes hold a length byte and up to 255 bytes of text.
ChampStocke Texte256(const char* nom, size_t offset, O::ParGenre<std::string> O::*champ)
{
    return {nom, offset, 256, [champ, offset](O& o, size_t k) { (o.*champ)[k] = ValeurTexte(offset, k); }};
}

// The layout runs as follows: days and parts up to 49, byte options from 50 to 189, integers from
// 192 to 631, three texts of 5 × 256 bytes from 652 to 4491, and byte options again from 4492 to
// 4611. A field added to the record needs its entry here, or the coverage count and the comparison
// of whole blocks no longer hold.
std::vector<ChampStocke> TableDuBloc()
{
    std::vector<ChampStocke> t;
    // Days are stored day first, then kind: day d takes the five bytes from 5d. A pointer to
    // member cannot name one row of a two-dimensional field, so the lambda captures the row's
    // index instead.
    for (size_t d = 0; d < 7; ++d)
        t.push_back({"Jours", 5 * d, 1, [d](O& o, size_t k) { o.Jours[d][k] = true; }});
    for (size_t p = 0; p < 3; ++p)
        t.push_back({"Parties", 35 + 5 * p, 1, [p](O& o, size_t k) { o.Parties[p][k] = true; }});
    const std::vector<std::pair<size_t, O::ParGenre<bool> O::*>> octets = {
        {50, &O::SansClassesProf},        {55, &O::SansSallesProf},         {60, &O::SansMatiereProf},
        {65, &O::SansPonderationProf},    {70, &O::SansProfesseursClasse},  {75, &O::SansPonderationClasse},
        {80, &O::SansGroupesClasse},      {85, &O::SansSallesClasse},       {90, &O::SansMatiereClasse},
        {95, &O::SansProfesseursSalle},   {100, &O::SansPonderationSalle},  {105, &O::SansClassesSalle},
        {110, &O::SansMatiereSalle},      {115, &O::PrioriteVitesse},       {120, &O::FondGris},
        {125, &O::FondCouleur},           {130, &O::TexteCouleur},          {135, &O::SansCouleur},
        {140, &O::Indisponibilites},      {145, &O::DateEtHeure},           {150, &O::NumeroDePage},
        {155, &O::HorairesSurGrille},     {160, &O::Portrait},              {165, &O::HeuresEnAbscisse},
        {170, &O::TousLesJoursSurUnePage}, {175, &O::UneSeuleGrille},       {180, &O::HorairesDansCours},
        {185, &O::ContenuDesCours},       {4492, &O::Reserve4492},          {4497, &O::SansAlternanceProf},
        {4502, &O::SansAlternanceClasse}, {4507, &O::SansAlternanceSalle},  {4512, &O::Reserve4512},
        {4517, &O::SansSiteProf},         {4522, &O::SansSiteClasse},       {4527, &O::SansSiteSalle},
        {4532, &O::SansLibelleProf},      {4537, &O::SansLibelleClasse},    {4542, &O::SansLibelleSalle},
        {4547, &O::AbreviationProfClasse}, {4552, &O::AbreviationProfSalle}, {4557, &O::AjusterZoneUtile},
        {4562, &O::CoursAnnuelsSeuls},    {4567, &O::UneGrilleParPeriode},  {4572, &O::PeriodeDansTitre},
        {4582, &O::GroupePrecise},        {4587, &O::UniquementLesParties}, {4592, &O::SansNomCompletParties},
        {4597, &O::AvecCivilite},         {4602, &O::AvecPrenom},           {4607, &O::InitialePrenom}};
    for (auto [offset, champ] : octets)
        t.push_back(Octet("octet", offset, champ));
    // This field is a number in one byte, not a boolean. The value 2 shows that it is stored as it
    // stands and not reduced to 0 or 1.
    t.push_back({"DonneesAImprimer", 4577, 1, [](O& o, size_t k) { o.DonneesAImprimer[k] = uint8_t(2); }});
    const std::vector<std::pair<size_t, O::ParGenre<int32_t> O::*>> entiers = {
        {192, &O::NombreX},          {212, &O::NombreY},          {232, &O::NombreDeBlocs},
        {252, &O::MargeGauche},      {272, &O::MargeHaut},        {292, &O::MargeDroite},
        {312, &O::MargeBas},         {332, &O::Reserve332},       {352, &O::PremierJour},
        {372, &O::DernierJour},      {392, &O::PremiereHeure},    {412, &O::DerniereHeure},
        {432, &O::TailleStandard},   {452, &O::LargeurTitreLignes}, {472, &O::TailleTroisieme},
        {492, &O::TailleMinimale},   {512, &O::TailleStandardLegende}, {532, &O::TailleMinimaleLegende},
        {552, &O::DiviseurSeuilBloc}, {572, &O::RessourcesParGrille}, {592, &O::Reserve592},
        {612, &O::Reserve612}};
    for (auto [offset, champ] : entiers)
        t.push_back(Entier4("entier", offset, champ));
    // The three texts follow each other without a gap: 652 + 1280 = 1932, 1932 + 1280 = 3212, and
    // the last ends at 4492, where the byte options resume.
    t.push_back(Texte256("TitreDePage", 652, &O::TitreDePage));
    t.push_back(Texte256("PiedDePage", 1932, &O::PiedDePage));
    t.push_back(Texte256("NomPolice", 3212, &O::NomPolice));
    return t;
}

// The bytes kind k of a field holds once posed, at offset + k × width.
void PoserAttendu(std::array<uint8_t, TailleOptionsPlanning>& b, const ChampStocke& c, size_t k)
{
    // For DerniereHeure at 412, kind 4 starts at 412 + 4 × 4 = 428.
    const size_t p = c.Offset + k * c.Largeur;
    if (c.Largeur == 1) {
        // The comparison goes through a std::string because two const char* would be compared by
        // address.
        b[p] = c.Nom == std::string("DonneesAImprimer") ? 2 : 1;
    } else if (c.Largeur == 4) {
        const auto v = uint32_t(ValeurEntier(c.Offset, k));
        for (size_t i = 0; i < 4; ++i)
            b[p + i] = uint8_t(v >> (8 * i));
    } else {
        // The length is counted in bytes. Nothing is written after the text, so the block passed
        // in must already be zero there.
        const std::string t = ValeurTexte(c.Offset, k);
        b[p] = uint8_t(t.size());
        std::copy(t.begin(), t.end(), b.begin() + long(p + 1));
    }
}

std::string PremiereDifference(const std::array<uint8_t, TailleOptionsPlanning>& a,
                               const std::array<uint8_t, TailleOptionsPlanning>& b)
{
    // The first argument is the block obtained, the second the one expected. Stopping at the first
    // difference gives a readable message in place of two dumps of 4612 bytes.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "octet " + std::to_string(i) + " : " + std::to_string(a[i]) + " au lieu de " + std::to_string(b[i]);
    return {};
}

// Works in three steps: the table itself is checked for holes and overlaps, then each element is
// converted alone in both directions, and finally the fully filled record is converted. The first
// step has to hold for the others to mean anything, which is why it uses assertions that stop the
// test.
TEST_F(OptionsPlanningTest, EachFieldOfEachKindTakesItsOwnBytesOfTheBlock)
{
    // The table covers the 4612 bytes but the two gaps, without overlap.
    const auto table = TableDuBloc();
    // Counts how many fields claim each byte. A forgotten field would leave a 0 and two
    // overlapping ones a 2, so an exact 1 rules out both.
    std::vector<int> couverture(TailleOptionsPlanning, 0);
    for (const ChampStocke& c : table)
        for (size_t i = 0; i < 5 * c.Largeur; ++i)
            ++couverture[c.Offset + i];
    for (size_t i = 0; i < TailleOptionsPlanning; ++i) {
        // Two ranges belong to no field: 190 and 191, between the last byte option and the first
        // integer, and 632 to 651, between the last integer and the titles.
        const bool vide = (i >= 190 && i < 192) || (i >= 632 && i < 652);
        ASSERT_EQ(couverture[i], vide ? 0 : 1) << "octet " << i;
    }

    // One field, one kind at a time on a zero record: the block differs from zeros in that element's bytes only.
    for (const ChampStocke& c : table) {
        for (size_t k = 0; k < NombreGenresPlanning; ++k) {
            SCOPED_TRACE(testing::Message() << c.Nom << " à " << c.Offset << ", genre " << k);
            // A new record for each element, so that a byte written at a wrong place stands out
            // among zeros.
            TOptionsPlanning o;
            c.Poser(o, k);
            std::array<uint8_t, TailleOptionsPlanning> attendu{};
            PoserAttendu(attendu, c, k);
            const auto b = OptionsPlanningVersOctets(o);
            ASSERT_EQ(PremiereDifference(b, attendu), "");
            // Reads from the expected bytes and not from those just written; otherwise the same
            // wrong offset in both conversions would cancel out.
            ASSERT_EQ(OptionsPlanningDepuisOctets(attendu), o) << "relu depuis les octets attendus";
        }
    }

    // Every field of every kind at once, and back: the same bytes.
    TOptionsPlanning tout;
    std::array<uint8_t, TailleOptionsPlanning> attendu{};
    // With the whole record filled, a field that wrote over its neighbour would show here even if
    // it looked right when alone.
    for (const ChampStocke& c : table)
        for (size_t k = 0; k < NombreGenresPlanning; ++k) {
            c.Poser(tout, k);
            PoserAttendu(attendu, c, k);
        }
    EXPECT_EQ(PremiereDifference(OptionsPlanningVersOctets(tout), attendu), "");
    EXPECT_EQ(OptionsPlanningVersOctets(OptionsPlanningDepuisOctets(attendu)), attendu);
}

TEST_F(OptionsPlanningTest, TheDefaultBlockIsTheOneOfTheTables)
{
    // Worked out from the tables' defaults, on a week of 5 days and 10 slots.
    std::array<uint8_t, TailleOptionsPlanning> attendu{};
    // Writes an integer lowest byte first, going through uint32_t so that the shift works on the
    // bit pattern.
    auto entier = [&attendu](size_t o, int32_t v) {
        for (size_t i = 0; i < 4; ++i)
            attendu[o + i] = uint8_t(uint32_t(v) >> (8 * i));
    };
    for (size_t k = 0; k < 5; ++k) {
        // Of the seven days only the first is ticked by default, so offsets 5 to 34 stay zero.
        attendu[k] = 1; // day 1
        for (size_t o : {35, 40, 45, 125, 140, 145, 150, 155, 185, 4562, 4572, 4592, 4597})
            attendu[o + k] = 1;
        // The one default that depends on the kind: byte 4583, kind 1, is 1 while its four
        // neighbours are 0.
        attendu[4582 + k] = k == 1 ? 1 : 0;
        // The base gives two of these: 372 takes its 5 days and 412 the last slot, 10 - 1 = 9. The
        // others are fixed.
        const std::vector<std::pair<size_t, int32_t>> entiers = {
            {192, 1},  {212, 1},  {232, 1}, {252, 10}, {272, 10}, {292, 10}, {312, 10}, {332, 100},
            {352, 1},  {372, 5},  {392, 0}, {412, 9},  {432, 6},  {452, 20}, {472, 6},  {492, 1},
            {512, 6},  {532, 1},  {552, 10}, {572, 12}, {592, 1}, {612, 1}};
        for (auto [o, v] : entiers)
            entier(o + 4 * k, v);
        const std::string arial = "\5Arial";
        std::copy(arial.begin(), arial.end(), attendu.begin() + long(3212 + 256 * k));
    }
    ReinitialiserOptionsPlanning(false);
    EXPECT_EQ(PremiereDifference(OptionsPlanningVersOctets(OptionsPlanning()), attendu), "");
    ReinitialiserOptionsPlanning(true);
    // The empty braces make an array of zeros as the expected block, since the reset with true
    // clears the fields instead of giving them defaults.
    EXPECT_EQ(PremiereDifference(OptionsPlanningVersOctets(OptionsPlanning()), {}), "") << "que des zéros";
}

TEST_F(OptionsPlanningTest, DefaultsLieAtTheOffsetsOfTheStoredLayout)
{
    ReinitialiserOptionsPlanning(false);
    const auto b = OptionsPlanningVersOctets(OptionsPlanning());
    // Byte fields: offset, default of every kind.
    const std::vector<std::pair<size_t, uint8_t>> octets = {
        {0, 1},    {5, 0},    {30, 0},   {35, 1},   {45, 1},   {50, 0},   {115, 0},  {125, 1},  {140, 1},
        {145, 1},  {150, 1},  {155, 1},  {160, 0},  {185, 1},  {4492, 0}, {4562, 1}, {4567, 0}, {4572, 1},
        {4577, 0}, {4587, 0}, {4592, 1}, {4597, 1}, {4602, 0}, {4607, 0}};
    // Integer fields: offset, default.
    const std::vector<std::pair<size_t, uint32_t>> entiers = {
        {192, 1},  {212, 1},  {232, 1},  {252, 10}, {272, 10}, {292, 10}, {312, 10}, {332, 100},
        {352, 1},  {372, 5},  {392, 0},  {412, 9},  {432, 6},  {452, 20}, {472, 6},  {492, 1},
        {512, 6},  {532, 1},  {552, 10}, {572, 12}, {592, 1},  {612, 1}};
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        SCOPED_TRACE(k);
        for (auto [o, v] : octets)
            EXPECT_EQ(b[o + k], v) << o;
        for (auto [o, v] : entiers)
            EXPECT_EQ(Entier(b, o + 4 * k), v) << o;
        EXPECT_EQ(b[4582 + k], k == 1 ? 1 : 0) << "groupe précisé pour les classes seules";
        EXPECT_EQ(b[652 + 256 * k], 0);
        EXPECT_EQ(b[1932 + 256 * k], 0);
        const size_t police = 3212 + 256 * k;
        // Compares the length byte and the five letters together; the byte after them must be 0,
        // so no remainder follows the name.
        EXPECT_EQ(std::string(b.begin() + long(police), b.begin() + long(police) + 6), std::string("\5Arial"));
        EXPECT_EQ(b[police + 6], 0);
    }
    for (size_t o : {190, 191, 632, 651})
        EXPECT_EQ(b[o], 0) << "les vides restent nuls " << o;
}

TEST_F(OptionsPlanningTest, FieldsOfEachKindAreWrittenAtOffsetPlusKindTimesWidth)
{
    // The values are chosen for what they reveal: a negative number, an integer with four
    // different bytes, the last byte of the block, and texts that are too long in two different
    // ways.
    TOptionsPlanning o;
    o.Jours[2][2] = true;                      // day 3 of kind 2: (3 - 1) × 5 + 2
    o.DerniereHeure[4] = -2;                   // 412 + 4 × 4, little-endian, two's complement
    o.RessourcesParGrille[1] = 0x01020304;     // 572 + 4
    o.DonneesAImprimer[3] = 2;                 // 4577 + 3
    o.InitialePrenom[4] = true;                // the last byte of the block
    o.NomPolice[1] = "Times";                  // 3212 + 256
    o.PiedDePage[4] = std::string(300, 'x');   // cut at 255 bytes
    o.TitreDePage[0] = std::string(254, 'a') + "é"; // "é" would end at byte 256: left out whole
    const auto b = OptionsPlanningVersOctets(o);
    EXPECT_EQ(b.size(), 4612u);
    EXPECT_EQ(b[12], 1);
    EXPECT_EQ(Entier(b, 428), 0xFFFFFFFEu);
    // 0x01020304 is stored as 04 03 02 01, so its lowest byte is at 576 and its highest at 579.
    EXPECT_EQ(b[576], 4);
    EXPECT_EQ(b[579], 1);
    EXPECT_EQ(b[4580], 2);
    EXPECT_EQ(b[4611], 1);
    EXPECT_EQ(b[3468], 5);
    EXPECT_EQ(b[3469], 'T');
    // The 300 characters take one byte each, so the cut falls exactly at the 255 that a length
    // byte can express.
    EXPECT_EQ(b[1932 + 4 * 256], 255);
    // 254 bytes plus the two of é make 256, one too many. Cutting at 255 would leave half a
    // character, so the text stops at 254 and its last byte, at 652 + 255, stays 0.
    EXPECT_EQ(b[652], 254) << "un caractère n'est jamais coupé";
    EXPECT_EQ(b[652 + 255], 0);

    const TOptionsPlanning relu = OptionsPlanningDepuisOctets(b);
    EXPECT_EQ(relu.TitreDePage[0], std::string(254, 'a'));
    EXPECT_EQ(relu.PiedDePage[4], std::string(255, 'x'));
    EXPECT_EQ(relu.DerniereHeure[4], -2);
    // Cutting happens at the first write; what was read back already fits, so writing it again
    // changes nothing.
    EXPECT_EQ(OptionsPlanningVersOctets(relu), b) << "l'aller-retour garde chaque octet";
}

TEST_F(OptionsPlanningTest, StreamBlocksOfAnotherLengthAreRefused)
{
    ReinitialiserOptionsPlanning(false);
    OptionsPlanning().TitreDePage[2] = "Emploi du temps été";
    // A null stream is accepted in both directions and reported as a success.
    EXPECT_TRUE(EcrireOptionsPlanning(nullptr));
    EXPECT_TRUE(LireOptionsPlanning(nullptr));
    TMemoryStream flux;
    ASSERT_TRUE(EcrireOptionsPlanning(&flux));
    EXPECT_EQ(flux.Size(), 4 + 4612);
    // Taken by value before the record is cleared; a reference would follow the reset and make the
    // comparison below meaningless.
    const TOptionsPlanning ecrites = OptionsPlanning();
    // Clearing the record first makes sure that the equality after the read comes from the stream.
    ReinitialiserOptionsPlanning(true);
    flux.SetPosition(0);
    ASSERT_TRUE(LireOptionsPlanning(&flux));
    EXPECT_EQ(OptionsPlanning(), ecrites);

    // One byte short, one byte too many and an empty block: the length must be exactly 4612. The
    // filling of 7s would show in the record if a refused block had been copied even in part.
    for (int32_t taille : {4611, 4613, 0}) {
        SCOPED_TRACE(taille);
        TMemoryStream autre;
        std::vector<uint8_t> octets(size_t(taille), 7);
        TQxStream::EcrireBloc(autre, octets.data(), taille);
        autre.SetPosition(0);
        EXPECT_FALSE(LireOptionsPlanning(&autre));
        EXPECT_EQ(OptionsPlanning(), ecrites) << "un bloc refusé ne change rien";
    }
}

TEST_F(OptionsPlanningTest, ResetsGiveTheBasesWeekOrZerosThatTheNextPrintReplaces)
{
    ReinitialiserOptionsPlanning(false);
    // A reference to the live record, so the checks below see the effect of the later resets
    // without fetching it again.
    const TOptionsPlanning& o = OptionsPlanning();
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        EXPECT_EQ(o.DernierJour[k], 5);
        EXPECT_EQ(o.DerniereHeure[k], 9);
    }
    EXPECT_FALSE(OptionsPlanningIncorrectes());
    // The returned value says whether the record had to be reset, so correct options give false
    // and stay as they are.
    EXPECT_FALSE(VerifierOptionsPlanning());

    ReinitialiserOptionsPlanning(true);
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        for (const auto& jour : o.Jours)
            EXPECT_FALSE(jour[k]);
        EXPECT_EQ(o.MargeGauche[k], 0);
        EXPECT_EQ(o.TailleStandard[k], 0);
        // The fallback applies to the name shown, while the stored name is still empty at this
        // point.
        EXPECT_EQ(NomPoliceAffiche(o, k), "Arial") << "un nom de police vide se montre « Arial »";
    }
    // Sizes, divisors and grid counts of 0 are refused, so the next request finds the zero record
    // wrong and puts the defaults back, this time with a stored font name.
    EXPECT_TRUE(VerifierOptionsPlanning());
    EXPECT_EQ(o.TailleStandard[3], 6);
    EXPECT_EQ(o.NomPolice[0], "Arial");
}

TEST_F(OptionsPlanningTest, ChecksByKind)
{
    // Changer receives the record and the kind, which lets a case alter two fields that are wrong
    // only together, such as a first hour of 5 with a last hour of 4.
    struct Cas {
        const char* Nom;
        size_t Genre;
        std::function<void(TOptionsPlanning&, size_t)> Changer;
        bool Incorrect;
    };
    // S stands for the 10 slots of the base, so 9 is the last valid hour and 10 is refused. Kinds
    // 0 to 2 meet the full set of limits; kinds 3 and 4 are held to fewer. For instance 7 blocks
    // fail for kind 0 and pass for kind 3, and a text size of 0 passes for kind 4. A minimum size
    // of 7 fails because the default size is 6.
    const std::vector<Cas> table = {
        {"dernier jour 0", 0, [](auto& o, size_t k) { o.DernierJour[k] = 0; }, true},
        {"1000 ressources par grille", 1, [](auto& o, size_t k) { o.RessourcesParGrille[k] = 1000; }, true},
        {"1000 ressources, plannings des cours", 3, [](auto& o, size_t k) { o.RessourcesParGrille[k] = 1000; },
         false},
        {"999 ressources", 2, [](auto& o, size_t k) { o.RessourcesParGrille[k] = 999; }, false},
        {"dernière heure S - 1", 2, [](auto& o, size_t k) { o.DerniereHeure[k] = 9; }, false},
        {"dernière heure S", 2, [](auto& o, size_t k) { o.DerniereHeure[k] = 10; }, true},
        {"première heure après la dernière", 0,
         [](auto& o, size_t k) { o.PremiereHeure[k] = 5, o.DerniereHeure[k] = 4; }, true},
        {"première heure négative", 1, [](auto& o, size_t k) { o.PremiereHeure[k] = -1; }, true},
        {"premier jour 0", 1, [](auto& o, size_t k) { o.PremierJour[k] = 0; }, true},
        {"jour 256", 0, [](auto& o, size_t k) { o.DernierJour[k] = 256; }, true},
        {"taille 20", 0, [](auto& o, size_t k) { o.TailleStandard[k] = 20; }, false},
        {"taille 21", 0, [](auto& o, size_t k) { o.TailleStandard[k] = 21; }, true},
        {"minimale au-dessus de la taille", 1, [](auto& o, size_t k) { o.TailleMinimale[k] = 7; }, true},
        {"légende minimale au-dessus", 2, [](auto& o, size_t k) { o.TailleMinimaleLegende[k] = 7; }, true},
        {"troisième taille 0", 2, [](auto& o, size_t k) { o.TailleTroisieme[k] = 0; }, true},
        {"6 blocs", 0, [](auto& o, size_t k) { o.NombreDeBlocs[k] = 6; }, false},
        {"7 blocs", 0, [](auto& o, size_t k) { o.NombreDeBlocs[k] = 7; }, true},
        {"titre 199", 1, [](auto& o, size_t k) { o.LargeurTitreLignes[k] = 199; }, false},
        {"titre 200", 1, [](auto& o, size_t k) { o.LargeurTitreLignes[k] = 200; }, true},
        {"marge 250", 2, [](auto& o, size_t k) { o.MargeBas[k] = 250; }, false},
        {"marge 251", 2, [](auto& o, size_t k) { o.MargeHaut[k] = 251; }, true},
        {"marge négative", 0, [](auto& o, size_t k) { o.MargeGauche[k] = -1; }, true},
        {"marge droite 251", 1, [](auto& o, size_t k) { o.MargeDroite[k] = 251; }, true},
        // The drawing divides by these and indexes its grids by the days and hours of every kind.
        {"diviseur nul", 0, [](auto& o, size_t k) { o.DiviseurSeuilBloc[k] = 0; }, true},
        {"diviseur nul, plannings des matières", 4, [](auto& o, size_t k) { o.DiviseurSeuilBloc[k] = 0; }, true},
        {"aucune grille en largeur", 3, [](auto& o, size_t k) { o.NombreX[k] = 0; }, true},
        {"aucune grille en hauteur", 4, [](auto& o, size_t k) { o.NombreY[k] = 0; }, true},
        {"dernier jour 6, plannings des cours", 3, [](auto& o, size_t k) { o.DernierJour[k] = 6; }, true},
        {"dernière heure S, plannings des matières", 4, [](auto& o, size_t k) { o.DerniereHeure[k] = 10; },
         true},
        {"taille 0, plannings des matières", 4, [](auto& o, size_t k) { o.TailleStandard[k] = 0; }, false},
        {"premier jour 0, plannings des matières", 4, [](auto& o, size_t k) { o.PremierJour[k] = 0; }, true},
        {"première heure négative, plannings des cours", 3, [](auto& o, size_t k) { o.PremiereHeure[k] = -1; },
         true},
        {"aucun bloc par page, plannings des cours", 3, [](auto& o, size_t k) { o.NombreDeBlocs[k] = 0; }, true},
        {"7 blocs, plannings des cours", 3, [](auto& o, size_t k) { o.NombreDeBlocs[k] = 7; }, false},
        {"aucune ressource par grille, plannings des matières", 4,
         [](auto& o, size_t k) { o.RessourcesParGrille[k] = 0; }, true},
        {"diviseur négatif", 2, [](auto& o, size_t k) { o.DiviseurSeuilBloc[k] = -3; }, true},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.Nom);
        // Starts from correct defaults in each case, so the verdict depends on the one change made
        // next.
        ReinitialiserOptionsPlanning(false);
        c.Changer(OptionsPlanning(), c.Genre);
        EXPECT_EQ(OptionsPlanningIncorrectes(), c.Incorrect);
        // At the next request, the whole record goes back to its defaults.
        OptionsPlanning().TitreDePage[4] = "gardé si correct";
        EXPECT_EQ(VerifierOptionsPlanning(), c.Incorrect);
        // The title of kind 4 is a witness. It disappears when the record was wrong, whichever
        // kind was at fault, and stays otherwise.
        EXPECT_EQ(OptionsPlanning().TitreDePage[4].empty(), c.Incorrect);
        // Holds in both branches: the record was either correct already or has just been reset.
        EXPECT_FALSE(OptionsPlanningIncorrectes());
    }
}

// The adjustment works kind by kind in two stages: closed days are unticked, then a kind left
// without a day gets the one the planning is showing, provided that it is open. The argument
// counts days from 1, whereas the first index of Jours counts from 0.
TEST_F(OptionsPlanningTest, OpenDaysBeforeTheDialog)
{
    ReinitialiserOptionsPlanning(false);
    TOptionsPlanning& o = OptionsPlanning();
    o.Jours[2][0] = true; // Wednesday, closed
    // After these changes kind 0 has days 1 and 3, kinds 1 and 2 have none, and kind 3 has just
    // day 3, which is closed.
    o.Jours[0][1] = false;
    o.Jours[0][2] = false;
    o.Jours[0][3] = false;
    o.Jours[2][3] = true;
    // Day 4 is open. Kind 0 keeps day 1 and does not receive it, kind 1 receives it because it had
    // none, and kind 3 receives it after losing day 3.
    AjusterJoursOuverts(4);
    EXPECT_TRUE(o.Jours[0][0]);
    EXPECT_FALSE(o.Jours[2][0]) << "un jour fermé est décoché";
    EXPECT_TRUE(o.Jours[3][1]) << "sans jour, celui que montre le planning";
    EXPECT_FALSE(o.Jours[0][1]);
    EXPECT_FALSE(o.Jours[2][3]);
    EXPECT_TRUE(o.Jours[3][3]);
    // The first call gave day 4 to kind 2, so it has to be removed to leave that kind empty again.
    // This time the day shown is day 3, which is closed, and kind 2 stays without a day.
    o.Jours[3][2] = false;
    AjusterJoursOuverts(3);
    for (const auto& jour : o.Jours)
        EXPECT_FALSE(jour[2]) << "le jour montré, fermé, n'est pas coché";
}

TEST_F(OptionsPlanningTest, ContentItemsTickTheirFieldPerGenre)
{
    const auto& libelles = LibellesContenuCours();
    ASSERT_EQ(libelles.size(), 19u);
    EXPECT_EQ(libelles[0], "Matières");
    EXPECT_EQ(libelles[13], "Groupes / Parties");
    EXPECT_EQ(libelles[18], "Sites");

    using O = TOptionsPlanning;
    // Champ is null where an item has no field under the genre. Inverse marks the fields that say
    // what to leave out: ticking item 0, "Matières", under genre 0 sets SansMatiereProf to false.
    struct Cas {
        size_t Item;
        int32_t Genre;
        O::ParGenre<bool> O::*Champ;
        bool Inverse;
    };
    // Some items share a field. Under genre 2, items 4 and 5 both use AbreviationProfClasse in
    // opposite senses, so ticking one unticks the other; items 12 and 15 use GroupePrecise in the
    // same sense and tick together.
    const std::vector<Cas> table = {
        {0, 0, &O::SansMatiereProf, true},         {0, 2, &O::SansMatiereClasse, true},
        {0, 4, &O::SansMatiereSalle, true},        {2, 2, &O::SansAlternanceClasse, true},
        {3, 0, nullptr, false},                    {3, 4, &O::SansProfesseursSalle, true},
        {4, 2, &O::AbreviationProfClasse, false},  {5, 4, &O::AbreviationProfSalle, true},
        {6, 0, &O::AvecCivilite, false},           {8, 4, &O::InitialePrenom, false},
        {9, 0, &O::SansLibelleProf, true},         {10, 2, nullptr, false},
        {10, 4, &O::SansClassesSalle, true},       {11, 0, &O::SansNomCompletParties, true},
        {12, 4, &O::GroupePrecise, false},         {13, 2, &O::SansGroupesClasse, true},
        {13, 0, nullptr, false},                   {14, 2, &O::UniquementLesParties, false},
        {15, 0, &O::GroupePrecise, false},         {16, 2, &O::SansNomCompletParties, true},
        {17, 0, &O::SansSallesProf, true},         {17, 4, nullptr, false},
        {18, 2, &O::SansSiteClasse, true},         {1, 4, &O::SansPonderationSalle, true},
        // The rest of the table, so that every item is pinned under every genre.
        {1, 0, &O::SansPonderationProf, true},     {1, 2, &O::SansPonderationClasse, true},
        {2, 0, &O::SansAlternanceProf, true},      {2, 4, &O::SansAlternanceSalle, true},
        {3, 2, &O::SansProfesseursClasse, true},   {4, 0, nullptr, false},
        {4, 4, &O::AbreviationProfSalle, false},   {5, 0, nullptr, false},
        {5, 2, &O::AbreviationProfClasse, true},   {6, 2, &O::AvecCivilite, false},
        {6, 4, &O::AvecCivilite, false},           {7, 0, &O::AvecPrenom, false},
        {7, 2, &O::AvecPrenom, false},             {7, 4, &O::AvecPrenom, false},
        {8, 0, &O::InitialePrenom, false},         {8, 2, &O::InitialePrenom, false},
        {9, 2, &O::SansLibelleClasse, true},       {9, 4, &O::SansLibelleSalle, true},
        {10, 0, &O::SansClassesProf, true},        {11, 2, &O::SansNomCompletParties, true},
        {11, 4, &O::SansNomCompletParties, true},  {12, 0, &O::GroupePrecise, false},
        {12, 2, &O::GroupePrecise, false},         {13, 4, nullptr, false},
        {14, 0, nullptr, false},                   {14, 4, nullptr, false},
        {15, 2, &O::GroupePrecise, false},         {15, 4, &O::GroupePrecise, false},
        {16, 0, &O::SansNomCompletParties, true},  {16, 4, &O::SansNomCompletParties, true},
        {17, 2, &O::SansSallesClasse, true},       {18, 0, &O::SansSiteProf, true},
        {18, 4, &O::SansSiteSalle, true},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(testing::Message() << "élément " << c.Item << ", genre " << c.Genre);
        EXPECT_EQ(ChampContenuCours(c.Item, c.Genre).Champ, c.Champ);
        if (!c.Champ)
            continue;
        // The tick goes to the set of the planning kind, whatever the genre.
        TOptionsPlanning o;
        // The genre chooses which field is meant and the 3 chooses the planning kind whose value
        // changes. On a new record an inverse field is false and so already counts as ticked; the
        // untick that follows is what sets it to true.
        CocherContenuCours(o, 3, c.Item, c.Genre, true);
        EXPECT_EQ((o.*c.Champ)[3], !c.Inverse);
        EXPECT_TRUE(ContenuCoursCoche(o, 3, c.Item, c.Genre));
        CocherContenuCours(o, 3, c.Item, c.Genre, false);
        EXPECT_EQ((o.*c.Champ)[3], c.Inverse);
        EXPECT_FALSE(ContenuCoursCoche(o, 3, c.Item, c.Genre));
        EXPECT_EQ((o.*c.Champ)[0], false) << "les autres jeux ne changent pas";
    }
    // Outside the table the answer is a null field, not an error: 19 is one past the last item,
    // and genre 1 has no contents of its own.
    EXPECT_EQ(ChampContenuCours(19, 0).Champ, nullptr);
    EXPECT_EQ(ChampContenuCours(0, 1).Champ, nullptr);
}

TEST_F(OptionsPlanningTest, TheSetOfTheKindIsCopiedIntoTheDrawingState)
{
    ReinitialiserOptionsPlanning(false);
    TOptionsPlanning& o = OptionsPlanning();
    // Kinds 1 and 4 receive the same values, so a difference between their drawing states comes
    // from the kind and not from the options. Kind 0 keeps the defaults for the last part of the
    // test.
    for (size_t k : {1u, 4u}) {
        o.PremiereHeure[k] = 2;
        o.DerniereHeure[k] = 7;
        o.PrioriteVitesse[k] = false;
        o.FondGris[k] = true;
        o.FondCouleur[k] = false;
        o.TexteCouleur[k] = true;
        o.GroupePrecise[k] = true;
        o.SansNomCompletParties[k] = false;
        o.DiviseurSeuilBloc[k] = 8;
        o.NombreX[k] = 2;
        o.NombreY[k] = 3;
        o.TailleStandard[k] = 9;
        o.LargeurTitreLignes[k] = 30;
    }
    TEtatPlanning e;
    ChargerEtatPlanning(e, o, 1);
    EXPECT_EQ(e.PremiereHeure, 2);
    // The drawing state holds an exclusive end: last hour 7 gives 8, and hours 2 to 7 make 8 - 2 =
    // 6.
    EXPECT_EQ(e.FinHeures, 8);
    EXPECT_EQ(e.NombreHeures, 6);
    EXPECT_EQ(e.DernierJour, 5);
    EXPECT_FALSE(e.ReductionRapide);
    EXPECT_TRUE(e.FondClair);
    EXPECT_FALSE(e.FondCouleurBloc);
    EXPECT_TRUE(e.TexteCouleurBloc);
    EXPECT_TRUE(e.NomDesGroupes);
    // The sense is reversed here: SansNomCompletParties was set to false and this field comes out
    // true.
    EXPECT_TRUE(e.PartieAvecClasse);
    EXPECT_EQ(e.SeuilBloc, 8);
    EXPECT_EQ(e.MaxCoursParGroupe, 15);
    EXPECT_EQ(e.PlanningsEnLargeur, 2);
    EXPECT_EQ(e.PlanningsEnHauteur, 3);
    EXPECT_EQ(e.HauteurPolice, 9);
    EXPECT_EQ(e.LargeurColonneNoms, 30);
    EXPECT_EQ(e.MargeGauche, 10);

    TEtatPlanning m;
    // Must be set before the load, which reads it: kind 4 has GroupePrecise ticked, yet the group
    // names end up off.
    m.SansGroupes = true;
    ChargerEtatPlanning(m, o, 4);
    // Kind 4 ignores its three colour options: a grey background, no coloured background and
    // coloured text were asked for, and the state holds the opposite of each.
    EXPECT_FALSE(m.FondClair) << "les matières se dessinent toujours en blocs colorés";
    EXPECT_TRUE(m.FondCouleurBloc);
    EXPECT_FALSE(m.TexteCouleurBloc);
    EXPECT_FALSE(m.NomDesGroupes) << "sans les groupes, pas leur nom";

    TEtatPlanning p;
    ChargerEtatPlanning(p, o, 0);
    // With the defaults the last hour 9 gives an end of 10. Kind 0 has GroupePrecise off and
    // SansNomCompletParties on, so both name settings are false.
    EXPECT_TRUE(p.ReductionRapide == false && p.FinHeures == 10 && !p.PartieAvecClasse && !p.NomDesGroupes);
}

} // namespace options_planning_test
