#include "lists/WinColon.h"

#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/files/Streams.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace colonnes_anterieures_test {

using namespace vok::test;

// A column block of a preferences file that the program wrote before: colonnes-professeurs.bloc, the
// teacher definitions of every context before the teacher columns had their own column table, after the
// titles and rules of a base and a user's choices (a hidden column, two moved, widths on screen and in
// print); colonnes-groupes-salles.bloc, the group and room definitions before their windows shared one
// list window, with the same kind of choices; colonnes-eleves.bloc, the student definitions before the
// student columns had their own column table (a hidden column, two swapped, screen and print widths, a
// column shown in another context); colonnes-responsables.bloc, the guardian definitions likewise;
// colonnes-classes-groupes.bloc, the class and group definitions of every context written by the program
// before those columns had their own tables (59b1faf3), after the titles and rules of ConstruireTableColonnes
// and these choices: in context 3 the MEF and information class columns hidden, level and family swapped, the
// class name 130 wide on screen and 99 in print, the print's long-gap column hidden and 40 wide, the group
// level hidden, occupation and entered head count moved, the group name 120 / 91, the print's calendar
// hidden; in context 6 the class information shown and 77 wide; in context 2 the group contract shown, 64 wide.
std::vector<uint8_t> BlocAnterieur(const char* fichier)
{
    const std::filesystem::path chemin =
        std::filesystem::path(std::getenv("VOK_TEST_SOURCE_DIR")) / "lists" / "donnees" / fichier;
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The block read into the definitions, then the definitions of the kinds (screen and print) written
// again in the table's order, as the earlier block holds them.
::testing::AssertionResult RelueInchangee(const std::vector<uint8_t>& anterieur, std::initializer_list<uint8_t> genres)
{
    CreerTableColonnes(true);
    ConstruireTableColonnes();
    {
        TMemoryStream m(anterieur);
        TBinaryFormatterWithSize f(&m);
        if (!LireColonnes(&f))
            return ::testing::AssertionFailure() << "bloc refusé";
    }
    std::vector<std::array<uint8_t, TailleDefinitionColonne>> lues;
    TDefinitionColonne* t = TableColonnes();
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
        if (std::find(genres.begin(), genres.end(), t->GenreListe & 0xFE) != genres.end())
            lues.push_back(OctetsDefinitionColonne(*t));
    TMemoryStream m;
    TBinaryFormatterWithSize f(&m);
    uint8_t nombre[4];
    octets::PutU32(nombre, static_cast<uint32_t>(lues.size()));
    f.EcrireBloc(nombre, 4);
    for (const auto& o : lues)
        f.EcrireBloc(o.data(), static_cast<int32_t>(o.size()));
    const std::vector<uint8_t> ecrit = m.Octets();
    if (ecrit.size() != anterieur.size())
        return ::testing::AssertionFailure() << ecrit.size() << " octets écrits pour " << anterieur.size();
    for (size_t i = 0; i < ecrit.size(); ++i)
        if (ecrit[i] != anterieur[i]) {
            const size_t d = (i - 8) / 136;
            const TDefinitionColonne lue = DefinitionColonneDOctets(anterieur.data() + 8 + 136 * d + 4);
            return ::testing::AssertionFailure() << "octet " << i << " : définition " << d << " ("
                                                 << int(lue.Contexte) << ", " << int(lue.GenreListe) << ", "
                                                 << NomColonne(lue) << "), décalage " << (i - 8) % 136 - 4;
        }
    return ::testing::AssertionSuccess();
}

class ColonnesAnterieuresTest : public TablesDeTest {
protected:
    ColonnesAnterieuresTest() : TablesDeTest(37, {}) {}
    void TearDown() override
    {
        CreerTableColonnes(true);
        TablesDeTest::TearDown();
    }
};

TEST_F(ColonnesAnterieuresTest, TheTeacherColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-professeurs.bloc");
    // 990 definitions: 55 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 990u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Professeurs}));
}

TEST_F(ColonnesAnterieuresTest, TheGroupAndRoomColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-groupes-salles.bloc");
    // 342 definitions: 19 group and room columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 342u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Groupes, GenreListeColonnes::Salles}));
}

TEST_F(ColonnesAnterieuresTest, TheStudentColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-eleves.bloc");
    // 378 definitions: 21 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 378u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Eleves}));
}

TEST_F(ColonnesAnterieuresTest, TheClassAndGroupColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-classes-groupes.bloc");
    // 702 definitions: 28 class and 11 group columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 702u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Groupes, GenreListeColonnes::Classes}));
}

TEST_F(ColonnesAnterieuresTest, TheGuardianColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-responsables.bloc");
    // 288 definitions: 16 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 288u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Responsables}));
}

} // namespace colonnes_anterieures_test
