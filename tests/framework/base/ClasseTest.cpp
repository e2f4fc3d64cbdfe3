#include <gtest/gtest.h>

#include "framework/base/Classe.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/containers/ArrayOfInteger.h"

namespace {

class TAncetreEssai : public TObjetInterfacable {
public:
    using ParenteClasse = TParente<TAncetreEssai, TObjetInterfacable>;
};

class TDeclareEssai : public TAncetreEssai {
public:
    using ParenteClasse = TParente<TDeclareEssai, TAncetreEssai>;
};

// Declares nothing: it inherits its base's declaration, which names the base.
class TMuetEssai : public TDeclareEssai {};

} // namespace

TEST(Classe, ParentsAreThoseTheClassesDeclare)
{
    TClassRef declare = ClassOf<TDeclareEssai>();
    EXPECT_EQ(declare->ClassParent(), ClassOf<TAncetreEssai>());
    EXPECT_TRUE(declare->InheritsFrom(declare));
    EXPECT_TRUE(declare->InheritsFrom(ClassOf<TObject>()));
    EXPECT_FALSE(ClassOf<TAncetreEssai>()->InheritsFrom(declare));
    EXPECT_FALSE(declare->InheritsFrom(nullptr));
    EXPECT_EQ(ClassOf<TObject>()->ClassParent(), nullptr);

    // A class that declares nothing gets the base whose declaration it inherits, never that base's parent.
    EXPECT_EQ(ClassOf<TMuetEssai>()->ClassParent(), declare);
    EXPECT_TRUE(ClassOf<TMuetEssai>()->InheritsFrom(ClassOf<TAncetreEssai>()));

    // The typed arrays, templates included, reach the root of the arrays.
    EXPECT_TRUE(ClassOf<TArrayOfInteger>()->InheritsFrom(ClassOf<TCustomArray>()));
    EXPECT_TRUE(ClassOf<TArrayOfInteger>()->InheritsFrom(ClassOf<TObject>()));
}
