/*
 * Checks the two chains of option blocks that the plannings store in a stream, first chain places
 * 0 to 7, second chain places 8 to 10. A chain writes its blocks in a fixed order, each as a count
 * and its bytes; reading fills them in the same order and resets those the stream does not hold.
 * Some places are served by code that enters itself as owner, and until then a reserve of zero
 * bytes keeps the place's size. The tests enter owners that log their calls, so the order of
 * resets and writes can be compared. Defaults depend on the base's days and slots, so these are
 * set before a reset.
 */
#include "printing/plannings/ChainesOptionsPlannings.h"

#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningImpression.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chaines_options_plannings_test {

using P = PlaceBlocPlanning;

// A current base of 5 days and 10 slots, the foreign places without their owners; every block of the chains
// put back after each test, the owners the start-up enters included.
class ChainesOptionsPlanningsTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{3};
    vok::test::GardeValeur<TParametresPlanning> parametres{ParametresPlanning()};
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<TOptionsPlanningSpecial> speciales{OptionsPlanningSpecial()};
    vok::test::GardeValeur<std::array<uint8_t, TailleOptionsFicPrSp1>> ficPrSp1{OptionsFicPrSp1()};
    vok::test::GardeValeur<std::array<uint8_t, TailleOptionsPlanningConseils>> conseils{OptionsPlanningConseils()};
    // Calls made to the foreign owners: "raz" or "ecrit", the place's number, and for a reset "z"
    // for zeros or "d" for defaults.
    std::vector<std::string> Journal;

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        // Comes before the resets below, which take the last day and the last slot from the base.
        i.NombreJours = 5;
        i.NombrePlacesParJour = 10;
        i.JoursOuvres = {true, true, true, true, true, false, false};
        // Removes the owners entered at start-up, so that a test begins with empty foreign places
        // and enters only those it needs.
        for (size_t p = size_t(P::Poles); p < NombreBlocsPlanning; ++p)
            RetirerBlocOptionsPlanning(P(p));
        ReinitialiserOptionsPlannings();
        ReinitialiserOptionsImpressionsSecondaires(true);
    }
    void TearDown() override
    {
        // The owners entered by a test point into its local vectors, so they are taken out before
        // the usual ones are entered again.
        for (size_t i = size_t(P::Poles); i < NombreBlocsPlanning; ++i)
            RetirerBlocOptionsPlanning(P(i));
        InscrireOptionsPlanningImpression();
    }

    // A foreign block entered at `place`: its reset, read and write journaled, its bytes `octets`.
    void Etranger(P place, std::vector<uint8_t>& octets, bool ecritureEchoue = false)
    {
        const std::string nom = std::to_string(int(place));
        TBlocOptionsPlanning b;
        b.Reinitialiser = [this, nom, &octets](bool zeros) {
            Journal.push_back("raz" + nom + (zeros ? "z" : "d"));
            // 7 stands for a default, so a block reset to defaults can be told from one set to
            // zeros.
            std::fill(octets.begin(), octets.end(), uint8_t(zeros ? 0 : 7));
        };
        b.Lire = [&octets](TStream* flux) {
            // Without a stream there is nothing to read, which counts as success and leaves the
            // bytes as they are.
            return !flux || TQxStream::LireBloc(*flux, octets.data(), int32_t(octets.size()));
        };
        b.Ecrire = [this, nom, &octets, ecritureEchoue](TStream* flux) {
            // Logged before the outcome is known, so a write that fails is seen too.
            Journal.push_back("ecrit" + nom);
            return !ecritureEchoue && TQxStream::EcrireBloc(*flux, octets.data(), int32_t(octets.size()));
        };
        ASSERT_TRUE(InscrireBlocOptionsPlanning(place, std::move(b)));
    }

    static std::vector<uint8_t> Contenu(const TMemoryStream& flux) { return flux.Octets(); }
};

// The blocks' sizes as written: 4 bytes of count, then the block.
std::vector<size_t> Longueurs(const std::vector<uint8_t>& octets)
{
    std::vector<size_t> l;
    // Goes from count to count, the low byte first: a block of 3580 bytes puts the next count 3584
    // bytes further on. Fewer than 4 bytes left end the walk.
    for (size_t p = 0; p + 4 <= octets.size();) {
        const size_t n = size_t(octets[p]) | size_t(octets[p + 1]) << 8 | size_t(octets[p + 2]) << 16 |
                         size_t(octets[p + 3]) << 24;
        l.push_back(n);
        p += 4 + n;
    }
    return l;
}

TEST_F(ChainesOptionsPlanningsTest, BothChainsKeepTheirLayoutAndRoundTripByteForByte)
{
    // One value in each of three blocks, different from its default, so a block that is skipped or
    // misplaced shows.
    OptionsPlanning().TitreDePage[2] = "Plannings";
    OptionsPlanningSpecial().MargeHaut[1] = 42;
    OptionsFicPrSp1()[40] = 9;
    TMemoryStream premiere, seconde;
    ASSERT_TRUE(EcrireOptionsPlannings(&premiere));
    ASSERT_TRUE(EcrireOptionsImpressionsSecondaires(&seconde));
    // The foreign places hold zero blocks of their sizes until their owners come.
    EXPECT_EQ(Longueurs(Contenu(premiere)), (std::vector<size_t>{3580, 4612, 2680, 876, 864, 4612, 908, 3580}));
    EXPECT_EQ(Longueurs(Contenu(seconde)), (std::vector<size_t>{3580, 3580, 864}));
    // A foreign place without owner has a reserve of the block's size; a place the unit keeps
    // itself has none.
    ASSERT_NE(BlocReserve(P::CoursAnnules), nullptr);
    EXPECT_EQ(BlocReserve(P::CoursAnnules)->size(), 908u);
    EXPECT_EQ(BlocReserve(P::Speciales), nullptr);

    const TOptionsPlanning ecrites = OptionsPlanning();
    // Wipes the values, so those checked below can come only from the stream.
    ReinitialiserOptionsPlannings();
    premiere.SetPosition(0);
    seconde.SetPosition(0);
    ASSERT_TRUE(LireOptionsPlannings(&premiere));
    ASSERT_TRUE(LireOptionsImpressionsSecondaires(&seconde));
    EXPECT_EQ(OptionsPlanning(), ecrites);
    EXPECT_EQ(OptionsPlanningSpecial().MargeHaut[1], 42);
    EXPECT_EQ(OptionsFicPrSp1()[40], 9);
    TMemoryStream encore, encoreSeconde;
    ASSERT_TRUE(EcrireOptionsPlannings(&encore));
    ASSERT_TRUE(EcrireOptionsImpressionsSecondaires(&encoreSeconde));
    // Equal bytes also cover what the fields above do not show, such as the zero blocks.
    EXPECT_EQ(Contenu(encore), Contenu(premiere));
    EXPECT_EQ(Contenu(encoreSeconde), Contenu(seconde));
}

TEST_F(ChainesOptionsPlanningsTest, AStreamThatStopsKeepsWhatItHoldsAndGivesDefaultsToTheRest)
{
    std::vector<uint8_t> poles(4612), annules(908), second(3580);
    Etranger(P::Poles, poles);
    Etranger(P::CoursAnnules, annules);
    Etranger(P::PolesSecond, second);
    OptionsPlanning().MargeBas[0] = 33;
    OptionsPlanningSpecial().MargeBas[1] = 44;
    ParametresPlanning().Titre[0] = "ancien";
    TMemoryStream complet;
    ASSERT_TRUE(EcrireOptionsPlannings(&complet));
    // Only the first three blocks, as an older version wrote.
    const std::vector<uint8_t> octets = Contenu(complet);
    const auto l = Longueurs(octets);
    // Three counts and their blocks, 12 + 3580 + 4612 + 2680 = 10884 bytes, so the cut falls
    // exactly between two blocks.
    const size_t trois = 3 * 4 + l[0] + l[1] + l[2];
    TMemoryStream court(std::vector<uint8_t>(octets.begin(), octets.begin() + long(trois)));
    // Neither a default nor zero, so a block left alone by the read would be noticed.
    OptionsFicPrSp1().fill(0xEE);
    OptionsPlanningConseils().fill(0xEE);
    // Writing the full stream has logged too; only the resets made by the read are wanted.
    Journal.clear();
    // False tells that the chain was incomplete, yet the three blocks it held are kept, as the
    // next lines show.
    EXPECT_FALSE(LireOptionsPlannings(&court));
    EXPECT_EQ(ParametresPlanning().Titre[0], "ancien");
    EXPECT_EQ(OptionsPlanning().MargeBas[0], 33);
    EXPECT_EQ(OptionsPlanningSpecial().MargeBas[1], 44);
    EXPECT_EQ(OptionsFicPrSp1()[60], 100) << "valeurs par défaut, non des zéros";
    EXPECT_EQ(OptionsPlanningConseils()[48], 30);
    // One reset for each foreign block the stream lacks, in chain order, and to defaults.
    EXPECT_EQ(Journal, (std::vector<std::string>{"raz5d", "raz6d", "raz7d"}));

    // No stream at all: every block zero.
    Journal.clear();
    // Unlike a stream that stops, a missing one also clears the first three blocks, and the owners
    // are asked for zeros.
    EXPECT_FALSE(LireOptionsPlannings(nullptr));
    EXPECT_EQ(OptionsPlanning().MargeBas[0], 0);
    EXPECT_EQ(OptionsPlanningSpecial().NomPolice[1], "");
    EXPECT_EQ(OptionsFicPrSp1()[60], 0);
    EXPECT_EQ(Journal, (std::vector<std::string>{"raz5z", "raz6z", "raz7z"}));
}

TEST_F(ChainesOptionsPlanningsTest, AShortSecondChainLeavesTheFirstUntouched)
{
    std::vector<uint8_t> a(3580), b(3580), c(864);
    Etranger(P::Secondaire1, a);
    Etranger(P::Secondaire2, b);
    Etranger(P::Secondaire3, c);
    OptionsPlanning().MargeGauche[1] = 21;
    a.assign(a.size(), 5);
    TMemoryStream seconde;
    ASSERT_TRUE(EcrireOptionsImpressionsSecondaires(&seconde));
    // The first count and its 3580 bytes, nothing more.
    TMemoryStream court(std::vector<uint8_t>(seconde.Octets().begin(), seconde.Octets().begin() + 4 + 3580));
    Journal.clear();
    EXPECT_FALSE(LireOptionsImpressionsSecondaires(&court));
    // A reset would have given 7: the block that was read keeps its bytes, and the log has no
    // reset for place 8.
    EXPECT_EQ(a[0], 5);
    EXPECT_EQ(Journal, (std::vector<std::string>{"raz9d", "raz10d"}));
    EXPECT_EQ(OptionsPlanning().MargeGauche[1], 21);
}

TEST_F(ChainesOptionsPlanningsTest, WritingStopsAtTheFirstBlockThatFails)
{
    std::vector<uint8_t> poles(4612), annules(908), second(3580);
    Etranger(P::Poles, poles, true);
    Etranger(P::CoursAnnules, annules);
    Etranger(P::PolesSecond, second);
    TMemoryStream flux;
    EXPECT_FALSE(EcrireOptionsPlannings(&flux));
    EXPECT_EQ(Journal, std::vector<std::string>{"ecrit5"});
    // Places 0 to 4 were written in full before place 5 failed, and places 6 and 7 were not asked.
    EXPECT_EQ(Longueurs(flux.Octets()).size(), 5u);
    EXPECT_FALSE(EcrireOptionsPlannings(nullptr));
    EXPECT_FALSE(EcrireOptionsImpressionsSecondaires(nullptr));
    // An owner cannot take a place this unit keeps.
    EXPECT_FALSE(InscrireBlocOptionsPlanning(P::Speciales, {[](bool) {}, [](TStream*) { return true; },
                                                            [](TStream*) { return true; }, {}}));
}

TEST_F(ChainesOptionsPlanningsTest, TheCommonResetTakesSevenBlocksInOrderNotTheSecondOfTheDepartments)
{
    std::vector<uint8_t> poles(4612), annules(908), second(3580);
    Etranger(P::Poles, poles);
    Etranger(P::CoursAnnules, annules);
    Etranger(P::PolesSecond, second);
    InfosBase().NombreJours = 6;
    InfosBase().NombrePlacesParJour = 12;
    Journal.clear();
    ReinitialiserOptionsPlannings();
    // Place 6 is reset before place 5, not in the order of the chain, and place 7 is left out.
    EXPECT_EQ(Journal, (std::vector<std::string>{"raz6d", "raz5d"}));
    EXPECT_EQ(ParametresPlanning().Entier(260), 6);
    EXPECT_EQ(OptionsPlanning().DernierJour[4], 6);
    // Slots count from 0, so 12 of them end at 11, while the last day is the number of days
    // itself, 6.
    EXPECT_EQ(OptionsPlanningSpecial().DerniereHeure[2], 11);
    EXPECT_EQ(OptionsFicPrSp1()[68], 6);
    EXPECT_EQ(OptionsFicPrSp1()[76], 11);
    EXPECT_EQ(OptionsPlanningConseils()[2], 1);
}

TEST_F(ChainesOptionsPlanningsTest, BlocksReadWithValuesTheDrawingCannotUseTakeTheirDefaults)
{
    // Kinds 3 and 4 of the planning options, and the divisors of the special options.
    OptionsPlanning().DiviseurSeuilBloc[4] = 0;
    OptionsPlanningSpecial().NombreY[2] = 0;
    OptionsPlanningSpecial().TitreDePage[1] = "gardé ?";
    TMemoryStream flux;
    ASSERT_TRUE(EcrireOptionsPlannings(&flux));
    flux.SetPosition(0);
    ASSERT_TRUE(LireOptionsPlannings(&flux));
    EXPECT_EQ(OptionsPlanning().DiviseurSeuilBloc[4], 10);
    EXPECT_EQ(OptionsPlanningSpecial().NombreY[2], 1);
    // The bad value was in kind 2, but the title of kind 1 is lost as well: the special block goes
    // back to its defaults as a whole.
    EXPECT_EQ(OptionsPlanningSpecial().TitreDePage[1], "");
}

// The special options' layout, worked out from the tables: kind k of a field at o + k × width.
TEST_F(ChainesOptionsPlanningsTest, SpecialCouncilAndFicPrSp1DefaultsLieAtTheirOffsets)
{
    const auto b = OptionsPlanningSpecialVersOctets(OptionsPlanningSpecial());
    // Four bytes, the low one first, as the counts of the chain.
    const auto entier = [](const uint8_t* p) { return int32_t(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24); };
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(b[0 + k], 1);
        EXPECT_EQ(b[3 + k], 0);
        EXPECT_EQ(b[21 + k], 1);
        EXPECT_EQ(b[30 + k], 0);
        EXPECT_EQ(b[69 + k], 1);
        EXPECT_EQ(b[75 + k], 0);
        EXPECT_EQ(b[84 + k], 1);
        EXPECT_EQ(b[87 + k], 0);
        // Offset of kind 0 and the value expected for the three kinds. A field of three integers
        // takes 12 bytes, so kind 2 of the one at 104 is at 112.
        const std::pair<size_t, int32_t> entiers[] = {{104, 1},  {128, 1},  {140, 10}, {188, 100}, {200, 1},
                                                      {212, 5},  {224, 0},  {236, 9},  {248, 6},   {260, 15},
                                                      {272, 5},  {284, 6},  {320, 10}, {332, 12},  {356, 1}};
        for (const auto& [o, v] : entiers)
            EXPECT_EQ(entier(&b[o + 4 * k]), v) << o;
        EXPECT_EQ(b[368 + 256 * k], 0);
        // Strings are stored as a length byte followed by the characters, 256 bytes per kind: the
        // name for kind 2 has its length at 2416 and its text from 2417.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1904 + 256 * k + 1]), b[1904 + 256 * k]), "Arial");
        EXPECT_EQ(b[2675 + k], 1);
    }
    const auto& c = OptionsPlanningConseils();
    EXPECT_EQ(entier(&c[16]), 1);
    EXPECT_EQ(entier(&c[48]), 30);
    EXPECT_EQ(c[68], 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[589]), c[588]), "Arial");
    const auto& f = OptionsFicPrSp1();
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[6], 0);
    EXPECT_EQ(entier(&f[44]), 10);
    EXPECT_EQ(entier(&f[60]), 100);
    EXPECT_EQ(entier(&f[100]), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[617]), f[616]), "Arial");
}

// Per case, one field of kind 1 of the special options changed from the defaults.
TEST_F(ChainesOptionsPlanningsTest, ChecksOfTheStoredOptions)
{
    using S = TOptionsPlanningSpecial;
    struct Cas {
        const char* Nom;
        // Pointer to the field to change, so one loop can serve fields of different names.
        S::ParGenre<int32_t> S::*Champ;
        int32_t Valeur;
        int32_t Jours;
        bool Incorrect;
    } cas[] = {
        {"dernier jour au-delà des jours de la base", &S::DernierJour, 6, 5, true},
        {"dernière place = places − 1", &S::DerniereHeure, 9, 5, false},
        {"dernière place = places", &S::DerniereHeure, 10, 5, true},
        {"premier jour 0", &S::PremierJour, 0, 5, true},
        {"jour au-delà de 255 dans une base qui en a plus", &S::DernierJour, 256, 300, true},
        {"jour 255 dans une base qui en a plus", &S::DernierJour, 255, 300, false},
        {"marge négative", &S::MargeGauche, -1, 5, true},
        {"taille de nom 21", &S::TailleDuNom, 21, 5, true},
    };
    for (const Cas& c : cas) {
        InfosBase().NombreJours = c.Jours;
        // Starts again from valid options for the days just set, so one case's bad value cannot
        // make the next one fail.
        ReinitialiserOptionsPlanningSpecial(false);
        // The reset gave kinds 0 and 2 the base's days too.
        if (c.Jours > 255)
            OptionsPlanningSpecial().DernierJour = {5, 5, 5};
        (OptionsPlanningSpecial().*c.Champ)[1] = c.Valeur;
        EXPECT_EQ(OptionsSpecialesIncorrectes(), c.Incorrect) << c.Nom;
    }
    EXPECT_FALSE(ValeurDansIntervalle(-1, 0, 250));
    // The upper bound belongs to the interval.
    EXPECT_TRUE(ValeurDansIntervalle(250, 0, 250));

    // The departments' block: the same fields from byte 192, 20 bytes a field, and the legends' sizes.
    std::vector<uint8_t> poles(4612, 0);
    // Writes the same value for three kinds, low byte first. Field 17 starts at 192 + 17 × 20 =
    // 532; the last 8 of its 20 bytes stay zero.
    const auto fixer = [&poles](size_t champ, int32_t v) {
        for (size_t k = 0; k < 3; ++k)
            for (size_t i = 0; i < 4; ++i)
                poles[192 + champ * 20 + k * 4 + i] = uint8_t(uint32_t(v) >> (8 * i));
    };
    InfosBase().NombreJours = 5;
    // Numbers and values of the fields that are set; the others stay zero, which the check
    // accepts. Field n here is the one at 104 + 12 × n in the special options: 9 gives 212, and
    // both hold 5.
    const std::pair<size_t, int32_t> valides[] = {{2, 1},  {8, 1},  {9, 5},  {11, 9}, {12, 6}, {13, 15},
                                                  {14, 5}, {15, 6}, {16, 6}, {17, 6}, {19, 12}};
    for (const auto& [champ, v] : valides)
        fixer(champ, v);
    EXPECT_FALSE(OptionsPolesIncorrectes(poles.data()));
    // Field 16 holds 6, so 7 in field 17 breaks the order between the two sizes and nothing else.
    fixer(17, 7);
    EXPECT_TRUE(OptionsPolesIncorrectes(poles.data())) << "légende minimale au-dessus de la voulue";

    std::vector<uint8_t> annules(908, 0);
    EXPECT_TRUE(OptionsCoursAnnulesIncorrectes(annules.data()));
    // This byte alone turns the refusal into an acceptance, so zero was wrong there and is allowed
    // in the rest of the block.
    annules[80] = 20;
    EXPECT_FALSE(OptionsCoursAnnulesIncorrectes(annules.data()));
    // One above 250, in a block that was accepted just before.
    annules[44] = 251;
    EXPECT_TRUE(OptionsCoursAnnulesIncorrectes(annules.data()));
}

} // namespace chaines_options_plannings_test
