/*
 * Tests parameter objects and object comparison. Parameters are looked up by type name, created
 * from a class reference, written to and read from a binary stream, handed to the collector and
 * traced as text. Two small parameter classes serve as registered types, and TNombre supplies a
 * comparison of its own. Collected parameters depend on a service pass to be freed, so that test
 * drives TServicesApplication directly.
 */
#include "framework/services/Parametre.h"

#include "framework/services/Comparable.h"
#include "framework/base/ServiceTarvesk.h"
#include "framework/base/Streams.h"

// A parameter class of the tests, re-created by class reference.
class TParametreEssai : public TCustomParametre {
public:
    using TCustomParametre::TCustomParametre;
    std::string TracerProprietes(TCustomTraceur* traceur) override
    {
        return TraceurOuDefaut(traceur).EcrireValeur("Nom", Nom);
    }
};

class TAutreParametreEssai : public TCustomParametre {
};

namespace {

class TNombre : public TCustomComparable {
public:
    explicit TNombre(int32_t v) : V(v) {}
    // The cast gives null for anything but a TNombre; a mixed pair is settled by address and does
    // not come here.
    int32_t Comparer(TObject* autre, void*) override { return V - dynamic_cast<TNombre*>(autre)->V; }
    int32_t V;
};

} // namespace

TEST(Parametre, ClassesAreFoundByExactUpperCaseTypeName)
{
    TCustomParametre::EnregistrerClasse(ClassOf<TParametreEssai>(), "LongInt");
    EXPECT_EQ(TCustomParametre::ClasseDeType("LONGINT"), ClassOf<TParametreEssai>());
    // Registration upper-cases the name but the lookup takes it as given, so the mixed-case form
    // finds nothing.
    EXPECT_EQ(TCustomParametre::ClasseDeType("LongInt"), nullptr);
    // A second registration under the same upper-case name replaces the first.
    TCustomParametre::EnregistrerClasse(ClassOf<TAutreParametreEssai>(), "longint");
    EXPECT_EQ(TCustomParametre::ClasseDeType("LONGINT"), ClassOf<TAutreParametreEssai>());

    std::unique_ptr<TCustomParametre> p(TCustomParametre::Creer(ClassOf<TParametreEssai>(), "Durée", false));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nom, "Durée");
    EXPECT_FALSE(p->DansRamasseMiettes());
    EXPECT_NE(dynamic_cast<TParametreEssai*>(p.get()), nullptr);
    // A class that is not a parameter class yields null, not an exception.
    EXPECT_EQ(TCustomParametre::Creer(ClassOf<TNombre>(), "x", false), nullptr);
}

TEST(Parametre, WritesNameTagAndCollectorFlag)
{
    TParametreEssai p("AB", false);
    p.Tag = -2;
    TMemoryStream m;
    TBinaryFormatter f(&m);
    p.Ecrire(f, nullptr);
    // Length 2 as four bytes, low byte first, then "AB", then the tag -2 as FE FF FF FF, then one
    // byte for the collector flag.
    EXPECT_EQ(m.Octets(), (std::vector<uint8_t>{2, 0, 0, 0, 0x41, 0x42, 0xFE, 0xFF, 0xFF, 0xFF, 0}));

    TMemoryStream lu(std::vector<uint8_t>{1, 0, 0, 0, 0x5A, 7, 0, 0, 0, 1});
    TBinaryFormatter fl(&lu);
    TParametreEssai q;
    q.Lire(fl, nullptr);
    EXPECT_EQ(q.Nom, "Z");
    EXPECT_EQ(q.Tag, 7);
    EXPECT_TRUE(q.AvecRamasseMiettes());
    // Reading a flag of 1 also hands the object over to the collector.
    EXPECT_TRUE(q.DansRamasseMiettes());

    // The length and the letter are complete, but only one of the tag's four bytes is there.
    TMemoryStream court(std::vector<uint8_t>{1, 0, 0, 0, 0x5A, 7});
    TBinaryFormatter fc(&court);
    EXPECT_THROW(q.Lire(fc, nullptr), EReadError);
}

TEST(Parametre, CollectedParameterIsFreedAtTheNextPass)
{
    auto* p = new TParametreEssai("temporaire", true);
    EXPECT_TRUE(p->DansRamasseMiettes());
    auto* q = new TParametreEssai("libéré", true);
    // Deleting a collected parameter early must take it out of the collector, or the pass below
    // would free it twice.
    delete q;
    TServicesApplication::TraiterServices(); // the sanitizer reports it if p stays
    EXPECT_FALSE(TRamasseMiettes::Contient(p));

    TParametreEssai source("source", false);
    TParametreEssai cible("cible", false);
    cible.Assigner(source);
    EXPECT_EQ(cible.Nom, "source");
}

TEST(Parametre, TracesAsAClassBlock)
{
    TParametreEssai p("Seuil", false);
    TCustomTraceur t;
    EXPECT_EQ(p.Tracer(0, &t), "TParametreEssai\r\n  Nom = Seuil\r\n");
    ITracable* tracable = Interroger<ITracable>(&p);
    ASSERT_NE(tracable, nullptr);
    tracable->SetActif(false);
    EXPECT_EQ(p.TexteDeTrace(), "");
}

TEST(Comparable, ComparesThroughTheInterfaceOrByAddress)
{
    TNombre a(3), b(5);
    EXPECT_LT(TCustomComparable::ComparerObjets(&a, &b, nullptr), 0);
    EXPECT_GT(TCustomComparable::ComparerObjets(&b, &a, nullptr), 0);
    TObject objets[2];
    TObject* x = &objets[0];
    TObject* y = &objets[1];
    // Both objects sit in one array, so y has the higher address; the result is exactly -1, 0 or
    // 1.
    EXPECT_EQ(TCustomComparable::ComparerObjets(x, y, nullptr), -1);
    EXPECT_EQ(TCustomComparable::ComparerObjets(y, x, nullptr), 1);
    EXPECT_EQ(TCustomComparable::ComparerObjets(x, x, nullptr), 0);
    // a and x are unrelated objects, for which std::less gives a defined order where a plain <
    // would not.
    const int32_t attendu = std::less<TObject*>()(&a, x) ? -1 : 1;
    EXPECT_EQ(TCustomComparable::ComparerObjets(&a, x, nullptr), attendu);
}
