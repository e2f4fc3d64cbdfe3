/*
 * Tests the rows that pair GEP divisions with classes, from their initial proposal, through a
 * change of choice, to their application to the class table. The rows are a plain vector that the
 * tests edit between preparation and application, while results are checked by reading class
 * records back. Rows are looked up by division number, so the tests don't depend on their order.
 */
#include <gtest/gtest.h>

#include "../MiroirGEPFixture.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/CorrespondancesClassesGEP.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinAffRessource.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_correspondances_classes_gep {

using namespace vok::test::gep;

class CorrespondancesClassesGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    CorrespondancesClassesGEPTest() : TablesDeTest(Slot, {&TableClasse, &TableDivisionGEP, &TableNiveau}) {}
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return NumeroCourant(TableClasse);
    }
    // Returns a copy of the record, so its fields can still be compared after another class
    // becomes current.
    static TClasse LireClasse(uint32_t classe)
    {
        return cadre::SurArticle(TableClasse, classe, TClasse{}, [](void* h) { return *static_cast<TClasse*>(h); });
    }
    // The reference points into the caller's vector and lasts only as long as that vector is
    // neither destroyed nor reallocated. A missing row records a non-fatal failure and yields a
    // static default row, which keeps the reference valid.
    static const TCorrespondanceClasse& Ligne(const std::vector<TCorrespondanceClasse>& lignes, uint32_t division)
    {
        for (const TCorrespondanceClasse& l : lignes)
            if (l.DivisionGEP == division)
                return l;
        static const TCorrespondanceClasse aucune;
        ADD_FAILURE() << "no row for division " << division;
        return aucune;
    }
};

TEST_F(CorrespondancesClassesGEPTest, DivisionsWithoutClassOpenMatchedByTheirTrimmedName)
{
    const uint32_t c3a = Classe("3A");
    // The spaces around 3A are deliberate: the match with class 3A succeeds only if the division's
    // name is trimmed first.
    const uint32_t d3a = Division(" 3A "), d6b = Division("6B");
    Division("3A G1", true);
    const uint32_t traitee = Division("5C");
    // The processed flag is set on the current division, hence the lookup first. Of four
    // divisions, 3A G1 is a part and 5C is processed, which leaves two rows.
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, traitee));
    ASSERT_TRUE(ModifierTraiteDivisionGEPCourante(true));

    const std::vector<TCorrespondanceClasse> lignes = PreparerCorrespondancesClasses();
    ASSERT_EQ(lignes.size(), 2u) << "parts and processed divisions have no row";
    const TCorrespondanceClasse& a = Ligne(lignes, d3a);
    EXPECT_EQ(a.Choix, ChoixCorrespondance::Classe);
    EXPECT_EQ(a.Classe, c3a);
    EXPECT_EQ(a.NomClasse, "3A");
    EXPECT_TRUE(a.GarderNomClasse);
    const TCorrespondanceClasse& b = Ligne(lignes, d6b);
    EXPECT_EQ(b.Choix, ChoixCorrespondance::Ignorer);
    EXPECT_EQ(b.Classe, 0u);
    EXPECT_EQ(b.NiveauGEP, NiveauParDefautDeNom("6B")) << "the level its first character names";
    EXPECT_NE(b.NiveauGEP, 0u);
}

TEST_F(CorrespondancesClassesGEPTest, AClassChosenAgainMovesAndTheOtherRowFallsBackToIgnore)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t d3a = Division("3A"), dx = Division("TROISIEME A");
    std::vector<TCorrespondanceClasse> lignes = PreparerCorrespondancesClasses();
    ASSERT_EQ(Ligne(lignes, d3a).Classe, c3a);
    // The choice function takes a row position, so the index is derived from the element's address
    // within the vector's contiguous storage.
    const size_t ligneX = size_t(&Ligne(lignes, dx) - lignes.data());
    // Class 3A is already held by the row of d3a. Giving it to this row must release it there, so
    // that one class is never left on both rows.
    ChoisirClasseCorrespondance(lignes, ligneX, c3a, false);
    EXPECT_EQ(Ligne(lignes, dx).Choix, ChoixCorrespondance::Classe);
    EXPECT_EQ(Ligne(lignes, dx).Classe, c3a);
    EXPECT_FALSE(Ligne(lignes, dx).GarderNomClasse);
    EXPECT_EQ(Ligne(lignes, d3a).Choix, ChoixCorrespondance::Ignorer);
    EXPECT_EQ(Ligne(lignes, d3a).Classe, 0u);
}

TEST_F(CorrespondancesClassesGEPTest, TheRowsAppliedMatchRenameAndCreateClasses)
{
    const uint32_t c3a = Classe("3A"), c4 = Classe("QUATRE");
    ASSERT_TRUE(cadre::Chercher(TableClasse, c4));
    // A non-zero headcount is stored so that the later check for 0 proves that applying the rows
    // resets it.
    ASSERT_TRUE(ModifierEffectifClasseCourante(27));
    const uint32_t d3a = Division("3A", false, 24), d4 = Division("4B", false, 26), d5 = Division("5A"),
                   dpris = Division("QUATRE BIS");
    std::vector<TCorrespondanceClasse> lignes = PreparerCorrespondancesClasses();
    // Passing false gives up the class's own name, so QUATRE must become 4B once the rows are
    // applied.
    ChoisirClasseCorrespondance(lignes, size_t(&Ligne(lignes, d4) - lignes.data()), c4, false);
    for (TCorrespondanceClasse& l : lignes)
        if (l.DivisionGEP == d5 || l.DivisionGEP == dpris)
            l.Choix = ChoixCorrespondance::Creer;
    // The name of the class to create is taken by then: that row has no effect.
    Classe("QUATRE BIS");
    // Counted after the second QUATRE BIS step, so that class is already included and the one
    // extra record expected later can only be 5A.
    const uint32_t avant = cadre::Nombre(TableClasse);

    // Four rows give three effects: 3A is matched, QUATRE is matched and renamed, and 5A is
    // created. The QUATRE BIS row is not counted.
    EXPECT_EQ(AppliquerCorrespondancesClasses(lignes), 3u);
    const TClasse a = LireClasse(c3a);
    EXPECT_EQ(+a.DivisionGEP, d3a);
    // The division was given 24, yet the class stays at 0: GEP's figure is not copied. The unary
    // plus passes a plain value to the macro instead of a reference to the record's field.
    EXPECT_EQ(+a.Effectif, 0);
    EXPECT_EQ(NomClasse(c3a), "3A");
    EXPECT_EQ(+LireClasse(c4).DivisionGEP, d4);
    EXPECT_EQ(NomClasse(c4), "4B") << "GEP's name taken";
    EXPECT_EQ(+LireClasse(c4).Effectif, 0);
    EXPECT_EQ(cadre::Nombre(TableClasse), avant + 1);
    // A successful search makes the class current, which is how the number of the newly created
    // record is obtained.
    ASSERT_TRUE(ChercherClasseDeNom("5A"));
    const uint32_t creee = NumeroCourant(TableClasse);
    EXPECT_EQ(+LireClasse(creee).DivisionGEP, d5);
    EXPECT_EQ(NiveauClasse(creee), NiveauParDefautDeNom("5A"));
    // The class found is the one made by hand; its division of 0 shows that a refused creation
    // doesn't attach the division to the existing namesake.
    ASSERT_TRUE(ChercherClasseDeNom("QUATRE BIS"));
    EXPECT_EQ(+LireClasse(NumeroCourant(TableClasse)).DivisionGEP, 0u);
}

} // namespace test_correspondances_classes_gep
