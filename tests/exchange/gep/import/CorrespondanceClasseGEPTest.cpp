/*
 * Checks how one class record is tied to an imported GEP division, and how that tie is undone. The
 * tests build divisions and classes in table-backed records, trigger the matching through the
 * hooks that the application code calls, then read the stored division numbers back. Many helpers
 * act on the current record, so creation, lookup and modification have to follow one another in
 * order.
 */
#include <gtest/gtest.h>

#include "../MiroirGEPFixture.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <string>

namespace test_correspondance_classe_gep {

using namespace vok::test::gep;

class CorrespondanceClasseGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    CorrespondanceClasseGEPTest()
        : TablesDeTest(Slot, {&TableClasse, &TablePartieDeClasse, &TableDivisionGEP, &TableRelationGroupeDivisionGEP})
    {
    }
    // The GEP name is written to the current class, so this must run straight after the creation.
    // With no second argument the class keeps only its own name to be matched by.
    static uint32_t Classe(const char* nom, const char* nomDivision = "")
    {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = NumeroCourant(TableClasse);
        if (*nomDivision)
            EXPECT_TRUE(ModifierNomDivisionGEPClasseCourante(nomDivision));
        return c;
    }
    static uint32_t DivisionDe(uint32_t classe)
    {
        return cadre::SurArticle(TableClasse, classe, 0u, [](void* h) { return uint32_t{static_cast<TClasse*>(h)->DivisionGEP}; });
    }
    static uint32_t DivisionDePartie(uint32_t partie)
    {
        return cadre::SurArticle(TablePartieDeClasse, partie, 0u,
                                 [](void* h) { return uint32_t{static_cast<TPartieDeClasse*>(h)->DivisionGEP}; });
    }
    static bool Traitee(uint32_t division)
    {
        return cadre::SurArticle(TableDivisionGEP, division, false,
                                 [](void* h) { return static_cast<TDivisionGEP*>(h)->Traite != 0; });
    }
    // Through the hook the class conversions call, as the start-up filled it.
    static void MettreAJour(uint8_t genre, uint32_t ressource)
    {
        // A fatal assertion in a void helper leaves only the helper: it prevents a call through an
        // empty hook, but the test body carries on.
        ASSERT_TRUE(CrochetsDeLaConversionClasses().MettreAJourCorrespondanceGEP);
        CrochetsDeLaConversionClasses().MettreAJourCorrespondanceGEP(genre, ressource);
    }
};

TEST_F(CorrespondanceClasseGEPTest, AClassFindsItsDivisionByItsGEPNameOrByItsOwn)
{
    const uint32_t d3a = Division("3A"), dx3 = Division("X3"), d4a = Division("4A");
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B", "X3");
    // "4A" is another class's GEP name: the class named 4A does not take it by its own name.
    const uint32_t c4a = Classe("4A"), autre = Classe("QUATRE", "4A");
    struct Cas {
        uint32_t Classe, Division;
    };
    // The order matters: c4a runs before autre, so division 4A is still unprocessed when c4a is
    // refused it. The 0 therefore comes from the name claimed by QUATRE, not from a division
    // already taken.
    for (const Cas& c : {Cas{c3a, d3a}, Cas{c3b, dx3}, Cas{c4a, 0}, Cas{autre, d4a}}) {
        MettreAJour(GenreRessource::Classe, c.Classe);
        EXPECT_EQ(DivisionDe(c.Classe), c.Division) << c.Classe;
        if (c.Division != 0)
            EXPECT_TRUE(Traitee(c.Division));
    }
    // Its division renamed in GEP: the class loses it.
    ASSERT_TRUE(ModifierNomDivisionGEP(d3a, "3A BIS"));
    // Classes created since have moved the current record, so c3a must be found again before its
    // GEP name is set. With that name at "3A" and the division now "3A BIS", nothing matches and
    // the number falls back to 0.
    ASSERT_TRUE(cadre::Chercher(TableClasse, c3a));
    ASSERT_TRUE(ModifierNomDivisionGEPClasseCourante("3A"));
    MettreAJour(GenreRessource::Classe, c3a);
    EXPECT_EQ(DivisionDe(c3a), 0u);
}

TEST_F(CorrespondanceClasseGEPTest, PartsFollowTheirClassAndAClassLeavingLosesThemAll)
{
    const uint32_t d3a = Division("3A"), partieGEP = Partie("3A_GR1", d3a);
    const uint32_t classe = Classe("3A");
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    // Relies on the partition created just above still being current. The part's own name, GR1,
    // differs from the division's 3A_GR1, so only the GEP name set below can link them.
    ASSERT_TRUE(CreerPartieDeClasse("GR1", classe, NumeroCourant(TablePartition), false));
    const uint32_t partie = NumeroCourant(TablePartieDeClasse);
    ASSERT_TRUE(ModifierNomDivisionGEPPartieDeClasseCourante("3A_GR1"));
    // Only the class is passed, yet its part must be matched in the same call.
    MettreAJour(GenreRessource::Classe, classe);
    EXPECT_EQ(DivisionDe(classe), d3a);
    EXPECT_EQ(DivisionDePartie(partie), partieGEP);
    EXPECT_TRUE(Traitee(partieGEP));

    ASSERT_TRUE(CrochetsDeLaListeClasses().RetirerCorrespondancesGEP);
    // Again only the class number is given; the part's link must be cleared along with the class's
    // own.
    CrochetsDeLaListeClasses().RetirerCorrespondancesGEP(classe);
    EXPECT_EQ(DivisionDe(classe), 0u);
    EXPECT_EQ(DivisionDePartie(partie), 0u);
}

} // namespace test_correspondance_classe_gep
