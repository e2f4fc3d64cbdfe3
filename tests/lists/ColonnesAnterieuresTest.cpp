#include "lists/WinColon.h"

#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/files/Streams.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace colonnes_anterieures_test {

using namespace vok::test;

// The column block of a preferences file that the program wrote before the teacher columns had their
// own column table: the teacher definitions of every context, after the titles and rules of a base and
// a user's choices (a hidden column, two moved, widths on screen and in print).
std::vector<uint8_t> BlocAnterieur()
{
    const std::filesystem::path chemin =
        std::filesystem::path(std::getenv("VOK_TEST_SOURCE_DIR")) / "lists" / "donnees" / "colonnes-professeurs.bloc";
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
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
    const std::vector<uint8_t> anterieur = BlocAnterieur();
    // 990 definitions: 55 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 990u * 136u);

    CreerTableColonnes(true);
    ConstruireTableColonnes();
    {
        TMemoryStream m(anterieur);
        TBinaryFormatterWithSize f(&m);
        ASSERT_TRUE(LireColonnes(&f));
    }
    // Written again, the teacher definitions are those of the earlier file, in the same order.
    std::vector<std::array<uint8_t, TailleDefinitionColonne>> professeurs;
    TDefinitionColonne* t = TableColonnes();
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
        if ((t->GenreListe & 0xFE) == GenreListeColonnes::Professeurs)
            professeurs.push_back(OctetsDefinitionColonne(*t));
    TMemoryStream m;
    TBinaryFormatterWithSize f(&m);
    uint8_t nombre[4];
    octets::PutU32(nombre, static_cast<uint32_t>(professeurs.size()));
    f.EcrireBloc(nombre, 4);
    for (const auto& o : professeurs)
        f.EcrireBloc(o.data(), static_cast<int32_t>(o.size()));
    const std::vector<uint8_t> ecrit = m.Octets();
    ASSERT_EQ(ecrit.size(), anterieur.size());
    for (size_t i = 0; i < ecrit.size(); ++i)
        if (ecrit[i] != anterieur[i]) {
            const size_t d = (i - 8) / 136;
            const TDefinitionColonne lue = DefinitionColonneDOctets(anterieur.data() + 8 + 136 * d + 4);
            FAIL() << "octet " << i << " : définition " << d << " (" << int(lue.Contexte) << ", "
                   << int(lue.GenreListe) << ", " << NomColonne(lue) << "), décalage " << (i - 8) % 136 - 4;
        }
}

} // namespace colonnes_anterieures_test
