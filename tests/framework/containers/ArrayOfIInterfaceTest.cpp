#include "framework/containers/ArrayOfIInterface.h"

#include "framework/base/Traces.h"

#include <gtest/gtest.h>

namespace {

// An object that counts the references held on it.
class TCompte : public TObjetInterfacable {
public:
    int32_t _AddRef() override { return ++References; }
    int32_t _Release() override { return --References; }
    int32_t References = 0;
};

TEST(IInterfaceElementTest, ComparesByIdentity)
{
    TCompte a, b;
    const InterfacePtr<> pa(&a), pa2(&a), pb(&b);
    EXPECT_EQ(TMethodesIInterface::Comparer(pa, pa2, 0, nullptr), 0);
    const int32_t ab = TMethodesIInterface::Comparer(pa, pb, 0, nullptr);
    EXPECT_NE(ab, 0);
    EXPECT_EQ(TMethodesIInterface::Comparer(pb, pa, 0, nullptr), -ab);
    EXPECT_NE(TMethodesIInterface::Comparer(pa, nullptr, 0, nullptr), 0);
}

TEST(IInterfaceElementTest, CopyHoldsOneMoreReferenceAndReleasesThePrevious)
{
    TCompte a, b;
    {
        InterfacePtr<> source(&a);
        InterfacePtr<> destination(&b);
        TMethodesIInterface::Copier(source, destination, nullptr);
        EXPECT_EQ(a.References, 2);
        EXPECT_EQ(b.References, 0);
        destination = nullptr;
        EXPECT_EQ(a.References, 1);
    }
    EXPECT_EQ(a.References, 0);
}

TEST(IInterfaceElementTest, TracesAnEmptyBlock)
{
    TCustomTraceur traceur;
    EXPECT_EQ(TMethodesIInterface::Tracer(nullptr, 1, &traceur), "IInterface\r\n");
}

} // namespace
