/*
 * Checks that an array of interface references tells its elements apart by identity and holds one
 * reference on each while it is stored. The elements are local objects whose counters can be read
 * at each step, through additions, replacements, removals and the destruction of the array.
 */
#include "framework/containers/ArrayOfIInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An object that counts the references held on it.
class TCompte : public TObjetInterfacable {
public:
    int32_t _AddRef() override { return ++References; }
    // Reaching zero does not delete the object, so it can live on the test's stack and its counter
    // can still be read afterwards.
    int32_t _Release() override { return --References; }
    int32_t References = 0;
};

InterfacePtr<> Ref(TCompte& o)
{
    // The temporary gives its reference back at the end of the calling statement, so the counters
    // read on later lines show what the array holds.
    return InterfacePtr<>(&o);
}

TEST(ArrayOfIInterfaceTest, ElementsAreTheVeryReferencesAsked)
{
    TCompte a, b, c;
    TArrayOfIInterface tableau;
    tableau.SetAvecDoublons(false);
    EXPECT_EQ(tableau.Ajouter(Ref(a)), 0);
    // A second listener is accepted, the same one is refused.
    EXPECT_EQ(tableau.Ajouter(Ref(b)), 1);
    EXPECT_EQ(tableau.Ajouter(Ref(a)), -1);
    EXPECT_TRUE(tableau.Contient(Ref(b)));
    EXPECT_FALSE(tableau.Contient(Ref(c)));
    EXPECT_FALSE(tableau.Retirer(Ref(c)));

    // Removing b removes b, not the first element.
    EXPECT_TRUE(tableau.Retirer(Ref(b)));
    ASSERT_EQ(tableau.NombreElements(), 1);
    EXPECT_EQ(tableau.Element(0).get(), static_cast<IInterface*>(&a));

    // Sorted, the bisection finds each one.
    tableau.Ajouter(Ref(b));
    tableau.Ajouter(Ref(c));
    tableau.SetToujoursTrie(true);
    for (TCompte* o : {&a, &b, &c}) {
        // The sorted order of the three is not assumed; the rank found just has to lead back to
        // the same object.
        int32_t rang = -1;
        ASSERT_TRUE(tableau.Chercher(Ref(*o), rang));
        EXPECT_EQ(tableau.Element(rang).get(), static_cast<IInterface*>(o));
    }
}

TEST(ArrayOfIInterfaceTest, HoldsOneReferenceWhileStoredAndLetsItGoOnLeaving)
{
    TCompte a, b, c, d;
    {
        auto tableau = std::make_unique<TArrayOfIInterface>();
        for (TCompte* o : {&a, &b, &c})
            tableau->Ajouter(Ref(*o));
        EXPECT_EQ(a.References + b.References + c.References, 3);

        tableau->Supprimer(0);
        EXPECT_EQ(a.References, 0);
        EXPECT_EQ(b.References + c.References, 2);

        // After the removal of a, rank 0 holds b; replacing it must release b and take a reference
        // on d.
        tableau->SetElement(0, Ref(d));
        EXPECT_EQ(b.References, 0);
        EXPECT_EQ(d.References, 1);

        tableau->Retirer(Ref(c));
        EXPECT_EQ(c.References, 0);
        // With a stored again beside d, the destruction of the array has two references to give
        // back.
        tableau->Ajouter(Ref(a));
        EXPECT_EQ(a.References, 1);
        tableau.reset();
    }
    for (TCompte* o : {&a, &b, &c, &d})
        EXPECT_EQ(o->References, 0);
}

TEST(ArrayOfIInterfaceTest, CreatesArraysOfItsTypeAndTracesEmptyBlocks)
{
    TCompte a;
    std::unique_ptr<_CUSTOM_ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>> tableau(
        TArrayOfIInterface::CreerTableau(32, true, false));
    ASSERT_NE(dynamic_cast<TArrayOfIInterface*>(tableau.get()), nullptr);
    tableau->Ajouter(Ref(a));
    TCustomTraceur traceur;
    EXPECT_EQ(tableau->TracerElements(1, &traceur), "IInterface\r\n");
}

} // namespace
