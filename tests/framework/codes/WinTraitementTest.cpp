/*
 * Checks the table of treatment codes, the lookup of a name by its code, and the shared stack that
 * holds the names of the running treatments. The table tests walk each row and split its code into
 * fields, while the lookup test compares chosen codes with their names or the fallback text. The
 * stack tests push by code or by name, directly or through TreatmentScope, and follow the number
 * of entries and the capacity. As the stack outlives a test, their fixture requires it empty at
 * the start and empties it at the end.
 */
#include "framework/codes/WinTraitement.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

class PileTest : public ::testing::Test {
protected:
    // An entry left by another test would shift the ranks and counts expected below, so the test
    // stops here if the stack is not empty.
    void SetUp() override { ASSERT_EQ(PileDesTraitements().Nombre(), 0u); }
    void TearDown() override
    {
        while (PileDesTraitements().Nombre() > 0)
            DepilerTraitement();
    }
    static TPileTraitements& Pile() { return PileDesTraitements(); }
};

TEST(TableTraitementsTest, HoldsEveryCodeOnceInCodeOrderWithWellFormedNames)
{
    const auto table = TableTraitements();
    ASSERT_EQ(table.size(), 2020u);

    const auto bienForme = [](std::string_view nom) {
        return !nom.empty() && nom.size() <= 70 &&
               nom.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
    };
    std::map<int, int> parOperation;
    int modules = 0, base = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const TreatmentRow& r = table[i];
        // Strictly rising codes prove two things at once: the rows are in order and no code
        // appears twice.
        if (i > 0) {
            EXPECT_LT(table[i - 1].Code, r.Code);
        }
        EXPECT_TRUE(bienForme(r.Nom)) << std::hex << r.Code;
        // Bits 16 to 23 hold the module and bits 8 to 15 the operation: 0x80680100 gives module
        // 0x68, operation 1 and variant 0.
        const uint32_t module = (r.Code >> 16) & 0xFF;
        // Without the top bit the row names a module itself, and nothing but the module byte may
        // be set, as in 0x004C0000.
        if ((r.Code & 0x80000000u) == 0) {
            EXPECT_EQ(r.Code & 0xFF00FFFFu, 0u) << std::hex << r.Code;
            ++modules;
        } else if (module <= 2) {
            // With the top bit set, modules 0 to 2 are single rows with no operation or variant.
            EXPECT_EQ(r.Code & 0xFFFFu, 0u);
            ++base;
        } else {
            EXPECT_EQ(r.Code & 0x7F000000u, 0u) << std::hex << r.Code;
            EXPECT_TRUE(module <= 0x97 && module != 0x32 && module != 0x37) << std::hex << r.Code;
            ++parOperation[(r.Code >> 8) & 0xFF];
        }
    }
    // The groups add up to the whole table: 20 + 3 + 146 + 147 + 1261 + 441 + 2 = 2020.
    EXPECT_EQ(modules, 20);
    EXPECT_EQ(base, 3);
    EXPECT_EQ(parOperation, (std::map<int, int>{{0, 146}, {1, 147}, {2, 1261}, {3, 441}, {4, 2}}));
}

TEST(TableTraitementsTest, OnlyTheShortenedHalfDayPairsShareAName)
{
    std::map<std::string, std::vector<uint32_t>> parNom;
    for (const TreatmentRow& r : TableTraitements())
        parNom[r.Nom].push_back(r.Code);
    std::map<uint32_t, uint32_t> paires;
    // The table is read in rising code order, so codes[0] is the smaller code of a pair. A third
    // code under one name would be lost in the map, hence the check that there are exactly two.
    for (const auto& [nom, codes] : parNom)
        if (codes.size() > 1) {
            EXPECT_EQ(codes.size(), 2u) << nom;
            paires[codes[0]] = codes[1];
        }
    EXPECT_EQ(paires, (std::map<uint32_t, uint32_t>{{0x80130254, 0x80130256},
                                                    {0x80130255, 0x80130257},
                                                    {0x80130258, 0x80130260},
                                                    {0x80130259, 0x80130261},
                                                    {0x80150220, 0x80150222},
                                                    {0x80150221, 0x80150223},
                                                    {0x80150224, 0x80150226},
                                                    {0x80150225, 0x80150227}}));
}

TEST(NomTraitementTest, MatchesTheWholeCode)
{
    // Neighbouring codes are listed on purpose: a lookup that ignored the variant or the top bit
    // would give a name to 0x801A0300 or 0x00680000.
    const std::pair<uint32_t, std::string_view> cas[] = {
        {0x80000000, "CM_CREER_STRUCTURES_PAR_DEFAUT"},
        {0x80010000, "CM_MODIFIER_PREMIEREDATE"},
        {0x80020000, "CM_MODIFIER_NOMETABLISSEMENT"},
        {0x004C0000, "CST_MODULE_RESPONSABLESELEVEGEP"},
        {0x00350000, "CM_MODULE_RELATIONSALLES"},
        {0x80680100, "CM_CREER_COURS"},
        {0x80130000, "CM_CREER_PROFESSEURS_PAR_DEFAUT"},
        {0x80130201, "CM_MODIFIER_NOM_TABLEAU_PROFESSEURS"},
        {0x80130302, "CM_SUPPRIMER_TOUS_LES_PROFESSEURS"},
        {0x80130230, "CM_MODIFIER_LIEUNAISSANCE_PROFESSEUR"},
        {0x80130262, "CM_MODIFIER_PAYS_PROFESSEUR"},
        {0x80130254, "CM_MODIFIER_JOURS_ECOURTES_AM_PROFESSEUR"},
        {0x80130256, "CM_MODIFIER_JOURS_ECOURTES_AM_PROFESSEUR"},
        {0x80110208, "CM_REGROUPER_ABSENCES_CONTINUES"},
        {0x80790401, "CM_AFFECTER_SALLE_TABLEAUPROF_RELATIONSSESSIONRENCONTREPROFSALLE"},
        {0x807A0204, "CM_MODIFIER_VIOLATION"},
        {0x80580100, "M_CREER_MODALITE"},
        {0x801A0301, "CM_SUPPRIMER_SOUSFAMILLE"},
        {0x80880201, "CM_MODIFIER_MATIERE_SERVICECLASSEPREV"},
        {0x80970210, "CM_MODIFIER_DOMAINEPRECISE_TABLEAU_SAISIEPRECISIONS"},
        {0x80450209, "CM_MODIFIER_ETABLISSEMENT_TABLEAU_GROUPESGEP"},
        {0x804E021E, "CM_MODIFIER_ETABLISSEMENT_SERVICEGEP"},
        // No row: a module without a module row, zero, a gap and the end of the teachers'
        // modifications, the missing variants 00, the missing create-defaults row, an empty module.
        {0x00680000, "Traitement inconnu"},
        {0x00000000, "Traitement inconnu"},
        {0x8013022E, "Traitement inconnu"},
        {0x8013022F, "Traitement inconnu"},
        {0x80130268, "Traitement inconnu"},
        {0x801A0300, "Traitement inconnu"},
        {0x80880200, "Traitement inconnu"},
        {0x80380000, "Traitement inconnu"},
        {0x80320100, "Traitement inconnu"},
        {0xFFFFFFFF, "Traitement inconnu"},
    };
    for (const auto& [code, nom] : cas)
        EXPECT_EQ(NomTraitement(code), nom) << std::hex << code;
}

TEST_F(PileTest, PushesTheNameOfTheCodeAndDropsItsCapacityWhenEmptied)
{
    EXPECT_EQ(EmpilerTraitement(0x80680100), 1u);
    EXPECT_EQ(Pile().Nom(0), "CM_CREER_COURS");
    // A code without a row still takes an entry, under the fallback name, so that pushes and pops
    // stay paired.
    EXPECT_EQ(EmpilerTraitement(0x12345678), 2u);
    EXPECT_EQ(Pile().Nom(1), "Traitement inconnu");
    DepilerTraitement();
    DepilerTraitement();
    EXPECT_EQ(Pile().Nombre(), 0u);
    EXPECT_EQ(Pile().Capacite(), 0u);
}

TEST_F(PileTest, GrowsAndShrinksByFiveEntriesKeepingThem)
{
    // The sixth push exceeds the first five entries and brings the capacity to 10; the names
    // already stored must survive the move.
    for (int i = 0; i < 6; ++i)
        EmpilerNomTraitement("T" + std::to_string(i));
    EXPECT_EQ(Pile().Capacite(), 10u);
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(Pile().Nom(i), "T" + std::to_string(i));

    DepilerTraitement();
    EXPECT_EQ(Pile().Capacite(), 5u);
    EXPECT_EQ(Pile().Nom(4), "T4");
    // Four pops go from five entries to one, and the capacity stays at 5 until the last entry
    // leaves.
    for (int i = 0; i < 4; ++i)
        DepilerTraitement();
    EXPECT_EQ(Pile().Capacite(), 5u);
    DepilerTraitement();
    EXPECT_EQ(Pile().Nombre(), 0u);
    EXPECT_EQ(Pile().Capacite(), 0u);

    // Popping an empty stack changes nothing; the count must not wrap below zero.
    DepilerTraitement();
    EXPECT_EQ(Pile().Nombre(), 0u);
    EXPECT_EQ(Pile().Capacite(), 0u);
}

TEST_F(PileTest, CutsNamesToEightyCharacters)
{
    const std::string long_(100, 'A');
    EmpilerNomTraitement(long_);
    EmpilerNomTraitement("");
    EXPECT_EQ(Pile().Nom(0), long_.substr(0, 80));
    EXPECT_EQ(Pile().Nom(1), "");
}

TEST_F(PileTest, ScopePopsOnExceptionAndTakesAlongWhatWasLeftAboveIt)
{
    // This entry belongs to no scope, so it has to remain once the scopes are gone.
    EmpilerTraitement(0x80130100);
    try {
        TreatmentScope externe(0x80680100);
        TreatmentScope interne(0x80130300);
        EmpilerTraitement(0x80150100); // pushed without a pop, then the change fails
        // One entry pushed before the scopes, two by the scopes and one by hand make four.
        // Unwinding destroys interne and then externe, and the count must come back to 1.
        EXPECT_EQ(Pile().Nombre(), 4u);
        throw std::runtime_error("échec");
    } catch (const std::runtime_error&) {
    }
    ASSERT_EQ(Pile().Nombre(), 1u);
    EXPECT_EQ(Pile().Nom(0), "CM_CREER_PROFESSEUR");
}

TEST_F(PileTest, ScopeLeavesAnEarlierPopAlone)
{
    EmpilerTraitement(0x80130100);
    {
        TreatmentScope s(0x80680100);
        // The scope raised the count to 2 and this pop removes its entry early. Its destructor
        // must then leave the entry below it in place.
        DepilerTraitement();
    }
    EXPECT_EQ(Pile().Nombre(), 1u);
}

} // namespace
