/*
 * Pins the numbers of the diagnostic kinds, the sets built from them and the mapping from stored
 * relaxation codes to kinds. A set is compared through its 64-bit word, in which kind n is bit n,
 * so renumbering one kind shows up in the groups as well as in the list of landmarks.
 */
#include <gtest/gtest.h>

#include "placement/model/TypesDiagnostics.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace test_types_diagnostics {

// Builds the expected word of a set by hand, without the class under test: Mot({1, 47}) sets bits
// 1 and 47. Numbers must lie in 0 to 63, since a wider shift is undefined.
uint64_t Mot(std::initializer_list<int> types)
{
    uint64_t mot = 0;
    for (int t : types)
        mot |= uint64_t{1} << t;
    return mot;
}

TEST(TypesDiagnosticsTest, KindsKeepTheirNumbers)
{
    EXPECT_EQ(NombreTypesDiagnostic, 62);
    const std::pair<TypeDiagnostic, int> reperes[] = {
        {DiagAucun, 0},          {DiagRepartitionQuinzaine, 3}, {DiagPlageHoraireGarantie, 12},
        {DiagRecreation, 20},    {DiagIndisponibiliteSoupleClasse, 29}, {DiagSitesIncompatiblesHeureTransition, 37},
        {DiagIndisponibiliteCours, 42}, {DiagOccupe, 47},       {DiagHorsGrille, 53},
        {DiagAbsenceRessource, 55},     {DiagJourFerie, 61},
    };
    for (auto [type, n] : reperes)
        EXPECT_EQ(int(type), n);
}

TEST(TypesDiagnosticsTest, SetsNeverHoldBits62And63)
{
    EXPECT_EQ(TypeDiagnostics::DeMot(~uint64_t{0}).Mot(), (uint64_t{1} << 62) - 1);
    EXPECT_EQ(TypeDiagnostics::Tous().Mot(), (uint64_t{1} << 62) - 1);
    TypeDiagnostics d;
    // Kinds run from 0 to 61, so 62, 63 and -1 must be ignored and leave the set empty.
    d.Inclure(62);
    d.Inclure(63);
    d.Inclure(-1);
    EXPECT_TRUE(d.EstVide());
    EXPECT_FALSE(TypeDiagnostics::Tous().Contient(62));

    const TypeDiagnostics a{DiagVoeuCours, DiagOccupe}, b{DiagOccupe, DiagJourFerie};
    EXPECT_EQ((a | b).Mot(), Mot({1, 47, 61}));
    EXPECT_EQ((a & b).Mot(), Mot({47}));
    EXPECT_EQ((a - b).Mot(), Mot({1}));
    EXPECT_TRUE((a & b).EstInclusDans(b));
    EXPECT_FALSE(a.EstInclusDans(b));
}

TEST(TypesDiagnosticsTest, HardAndSoftGroups)
{
    EXPECT_EQ(DiagnosticsGroupeDur.Mot(), Mot({37, 38, 39, 40, 41, 44, 47, 48, 49, 51, 52, 55, 61}));
    EXPECT_EQ(DiagnosticsGroupeSouple.Mot(), Mot({3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 42,
                                                  43, 54}));
    // Neither group holds the place past the end of the day, nor each other's kinds.
    EXPECT_FALSE(DiagnosticsGroupeDur.Contient(DiagHorsGrille));
    EXPECT_FALSE(DiagnosticsGroupeSouple.Contient(DiagHorsGrille));
    EXPECT_TRUE((DiagnosticsGroupeDur & DiagnosticsGroupeSouple).EstVide());
}

TEST(TypesDiagnosticsTest, KindOfAStoredRelaxationCode)
{
    // The position in this table is the code and the entry is the kind: code 5 gives 12, code 29
    // gives 53.
    const int attendus[30] = {0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                              33, 37, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    for (uint32_t code = 0; code < 30; ++code)
        EXPECT_EQ(int(TypeDiagnosticDeCode(code)), attendus[code]) << code;
    // Only the low seven bits count.
    const std::pair<uint32_t, int> autres[] = {{0x85, 12}, {0x9D, 53}, {0x80, 0},  {30, 0},
                                               {0x7F, 0},  {0xFF, 0},  {0x101, 1}, {0xFFFFFFFF, 0}};
    // 0x85 keeps 5 and gives 12; 0x7F keeps 127, past the last code 29, and gives 0.
    for (auto [code, type] : autres)
        EXPECT_EQ(int(TypeDiagnosticDeCode(code)), type) << code;
}

} // namespace test_types_diagnostics
