/*
 * Checks what happens at shutdown, how interfaces are asked for, and who frees the objects in a
 * list. Finalisers go into one process-wide list, run in the order they were first registered and
 * are then forgotten. Singletons are created on first use and destroyed by that same run.
 * Interfaces are found by identifier and carry no reference count, so an object's lifetime depends
 * on its owner alone, which may be a list created as owning.
 */
#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Finalisers take no argument, so they leave their trace in this shared list, which must be
// cleared before each run that is checked.
std::vector<std::string> journal;

void FinaliserA() { journal.push_back("A"); }
void FinaliserC() { journal.push_back("C"); }
void FinaliserB()
{
    journal.push_back("B");
    // A class first used during shutdown is finalised in the same run.
    InscrireClasseFinalisable(&FinaliserC);
}

struct ITest {
    static constexpr TGUID IID{0x12345678, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    virtual int Valeur() = 0;

protected:
    // Protected and not virtual, so an object cannot be deleted through a pointer to this
    // interface.
    ~ITest() = default;
};

class TAvecInterface : public TObjetInterfacable, public ITest {
public:
    int Valeur() override { return 42; }

protected:
    void* ObtenirInterface(const TGUID& iid) override
    {
        // The cast matters because the result is a void*: ITest is the second base, and its part
        // of the object need not start at the address of this.
        if (iid == ITest::IID)
            return static_cast<ITest*>(this);
        // Other identifiers go to the base class, which is how IID_IInterface still gets an
        // answer.
        return TObjetInterfacable::ObtenirInterface(iid);
    }
};

struct Compteur : TObject {
    explicit Compteur(int& n) : n(n) {}
    ~Compteur() override { ++n; }
    int& n;
};

} // namespace

TEST(Finalisation, RunsInOrderOfFirstUseOnceEachIncludingLateRegistrations)
{
    FinaliserClasses(); // whatever earlier tests left
    journal.clear();
    InscrireClasseFinalisable(&FinaliserA);
    InscrireClasseFinalisable(&FinaliserB);
    // Registering A again must neither run it twice nor move it behind B.
    InscrireClasseFinalisable(&FinaliserA);
    FinaliserClasses();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));

    journal.clear();
    FinaliserClasses(); // the list is gone: nothing runs
    EXPECT_TRUE(journal.empty());
}

TEST(Finalisation, SingletonIsCreatedOnFirstUseAndFreedAtFinalisation)
{
    // A type local to the test has a singleton of its own, so no other test can have created it
    // already.
    struct Objet {
        int v = 7;
    };
    EXPECT_FALSE(TSingleton<Objet>::Existe());
    EXPECT_EQ(TSingleton<Objet>::Instance().v, 7);
    EXPECT_TRUE(TSingleton<Objet>::Existe());
    FinaliserClasses();
    EXPECT_FALSE(TSingleton<Objet>::Existe());
}

// A singleton whose destructor uses a process-wide object first created while the singleton was.
namespace {
// A static inside a function is built on the first call, and at exit such objects are destroyed in
// the reverse order of their completion. The constructor below makes that first call, so the
// registry is complete before the singleton is.
std::vector<int>& RegistreDependance()
{
    static std::vector<int> registre;
    return registre;
}
} // namespace

struct AvecDependance {
    AvecDependance() { RegistreDependance().push_back(7); }
    ~AvecDependance()
    {
        // The volatile read forces a real access to the registry, so that using it after its
        // destruction can show up.
        volatile int dernier = RegistreDependance().back();
        (void)dernier;
        RegistreDependance().pop_back();
    }
};

TEST(FinalisationDeathTest, RunsAtExitBeforeTheObjectsItsSingletonsUse)
{
    // In this style the child process starts the test program afresh instead of carrying on from a
    // fork of the current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TSingleton<AvecDependance>::Instance();
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ObjetInterfacable, AnswersItsInterfacesWithoutReferenceCounting)
{
    TAvecInterface o;
    ITest* i = Interroger<ITest>(&o);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Valeur(), 42);
    EXPECT_EQ(Interroger<ITest>(static_cast<IInterface*>(nullptr)), nullptr);

    // Starts non-null to show that a refused query resets the pointer.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(o.QueryInterface(TGUID{1, 1, 1, {}}, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(o.QueryInterface(IID_IInterface, &p), S_OK);
    EXPECT_EQ(o._AddRef(), 1);
    EXPECT_EQ(o._Release(), 1);
    EXPECT_EQ(o._Release(), 1); // still alive: only its owner frees it
    EXPECT_EQ(o.ClassName(), "(anonymous namespace)::TAvecInterface");
}

TEST(ListeObjetsInterfacable, FreesOnlyWhatItOwns)
{
    int freed = 0;
    {
        TListeObjetsInterfacable owning(true);
        owning.Add(new Compteur(freed));
        auto* kept = new Compteur(freed);
        owning.Add(kept);
        owning.Add(new Compteur(freed));
        EXPECT_EQ(owning.Extract(kept), kept);
        // Extract gives the object back without freeing it, so the test takes over. The next one,
        // removed by Delete, is freed by the list itself.
        delete kept;
        EXPECT_EQ(freed, 1);
        owning.Delete(0);
        EXPECT_EQ(freed, 2);
        EXPECT_EQ(owning.Count(), 1);
    }
    EXPECT_EQ(freed, 3);

    Compteur a(freed);
    {
        TListeObjetsInterfacable borrowing(false);
        borrowing.Add(&a);
        EXPECT_EQ(borrowing.Remove(&a), 0);
        // Added again so that the list is destroyed while it still holds a, an object on the stack
        // that it must not free.
        borrowing.Add(&a);
    }
    EXPECT_EQ(freed, 3);
}

TEST(ListeObjetsInterfacable, IndexesOutsideTheListRaiseOurListError)
{
    int freed = 0;
    TListeObjetsInterfacable liste(true);
    liste.Add(new Compteur(freed));
    liste.Insert(1, new Compteur(freed)); // at the end is allowed
    liste.Exchange(0, 1);
    try {
        // With two items the valid indexes are 0 and 1. Insert alone also accepts 2, the end,
        // which is why it is tried with 3 below.
        liste.Item(2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, "Index de liste hors limites (2)");
    }
    EXPECT_THROW(liste.Item(-1), EListError);
    EXPECT_THROW(liste.Insert(3, nullptr), EListError);
    EXPECT_THROW(liste.Delete(2), EListError);
    EXPECT_THROW(liste.SetItem(-1, nullptr), EListError);
    EXPECT_THROW(liste.Exchange(0, 2), EListError);
    EXPECT_EQ(liste.Count(), 2);
    // The refused calls changed nothing: both objects are still in the list and neither was freed.
    EXPECT_EQ(freed, 0);
}
