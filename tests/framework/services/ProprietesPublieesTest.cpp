/*
 * Tests properties published by classes: how they are placed in a list, reached by name, traced
 * and stored. The two publication constants describe the sample classes at namespace scope, so
 * they are in place before a test runs. TListeProprietesPubliees builds its list from a class
 * reference, inherited properties first, while the free functions read and write an object through
 * the getters and setters given there. Storing and reading share one formatter, which has to be
 * put back to position 0 in between.
 */
#include <gtest/gtest.h>

#include "framework/containers/ProprietesPubliees.h"
#include "framework/base/Streams.h"
#include "support/InscriptionsDeTest.h"

// Publishing classes of the tests: one with index specifiers, a descendant without.
class TEchantillonPublie : public TObject {
public:
    int32_t GetNombre() const { return FNombre; }
    void SetNombre(int32_t v) { FNombre = v; }
    std::string GetNom() const { return FNom; }
    void SetNom(std::string v) { FNom = std::move(v); }
    double GetPoids() const { return FPoids; }
    TObject* GetLien() const { return FLien; }

    int32_t FNombre = 0;
    std::string FNom;
    double FPoids = 2.5;
    TObject* FLien = nullptr;
};

class TEchantillonDerive : public TEchantillonPublie {
public:
    bool GetActif() const { return FActif; }
    void SetActif(bool v) { FActif = v; }
    bool FActif = false;
};

namespace {

// The number after the accessors is the position in the list: 0, 2 and 5 here, which leaves 1, 3
// and 4 to be filled. Poids has no setter and is marked as not stored.
const TPublicationProprietes<TEchantillonPublie> publicationEchantillon({
    ProprieteDe("Nombre", "Integer", tkInteger, &TEchantillonPublie::GetNombre, &TEchantillonPublie::SetNombre, 0),
    ProprieteDe("Nom", "String", tkLString, &TEchantillonPublie::GetNom, &TEchantillonPublie::SetNom, 2),
    ProprieteDe<TEchantillonPublie, double, double>("Poids", "Double", tkFloat, &TEchantillonPublie::GetPoids,
                                                    nullptr, 5, nullptr, false),
});
// Actif gives no position and Lien passes nullopt, so both go after the inherited ones. Lien has
// no setter and uses a getter of the base class.
const TPublicationProprietes<TEchantillonDerive, TEchantillonPublie> publicationDerive({
    ProprieteDe("Actif", "Boolean", tkEnumeration, &TEchantillonDerive::GetActif, &TEchantillonDerive::SetActif),
    ProprieteDe<TEchantillonDerive, TObject*, TObject*>("Lien", "TEchantillonPublie", tkClass,
                                                        &TEchantillonPublie::GetLien, nullptr, std::nullopt,
                                                        ClassOf<TEchantillonPublie>()),
});
const TInscriptionClasse<TEchantillonPublie> inscriptionEchantillon;

} // namespace

TEST(ProprietesPubliees, IndexSpecifiersPlaceEachPropertyAndFillTheGaps)
{
    TListeProprietesPubliees liste(ClassOf<TEchantillonPublie>());
    // The highest position is 5, so the list has 6 entries although only 3 properties are
    // published.
    ASSERT_EQ(liste.NombreElements(), 6);
    const char* attendus[] = {"Nombre", "", "Nom", "", "", "Poids"};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(liste.Propriete(i)->Libelle, attendus[i]) << i;
        EXPECT_EQ(liste.Propriete(i)->Proprietaire, ClassOf<TEchantillonPublie>());
    }
    // The type name is published as "Integer" and kept in upper case.
    EXPECT_EQ(liste.Propriete(0)->NomDuType, "INTEGER");
    // Fillers have an empty label, an unknown kind and no storage, but still name the class as
    // their owner.
    EXPECT_EQ(liste.Propriete(1)->Type, tkUnknown);
    EXPECT_FALSE(liste.Propriete(1)->Stockee);
    EXPECT_FALSE(liste.Propriete(5)->Stockee);
    EXPECT_TRUE(liste.Propriete(2)->Stockee);

    // Inherited first; without index specifiers, next free positions; a class property records its class.
    TListeProprietesPubliees derive(ClassOf<TEchantillonDerive>());
    // Six inherited entries, fillers included, plus two of its own.
    ASSERT_EQ(derive.NombreElements(), 8);
    EXPECT_EQ(derive.Propriete(6)->Libelle, "Actif");
    EXPECT_EQ(derive.Propriete(7)->Classe, ClassOf<TEchantillonPublie>());
    // A property that is not of class kind records TObject rather than null.
    EXPECT_EQ(derive.Propriete(6)->Classe, ClassOf<TObject>());

    TListeProprietesPubliees vide(nullptr);
    EXPECT_EQ(vide.NombreElements(), 0);
}

TEST(ProprietesPubliees, ReadWriteTraceAndStoreByName)
{
    TEchantillonDerive e;
    // Names are matched without regard to case, and integers travel as int64_t whatever the width
    // of the field.
    EcrireProprietePubliee(e, "nombre", int64_t{42});
    EcrireProprietePubliee(e, "Nom", std::string("Salle"));
    // A boolean is written as an integer as well.
    EcrireProprietePubliee(e, "Actif", int64_t{1});
    EXPECT_EQ(e.FNombre, 42);
    EXPECT_TRUE(e.FActif);
    EXPECT_EQ(std::get<std::string>(LireProprietePubliee(e, "NOM")), "Salle");
    // Writing a property that has no setter raises the same exception as an unknown name.
    EXPECT_THROW(EcrireProprietePubliee(e, "Poids", 1.0), EProprieteInconnue);
    EXPECT_THROW(LireProprietePubliee(e, "Absente"), EProprieteInconnue);

    TCustomTraceur t;
    const std::string trace = TracerProprietesPubliees(e, &t);
    EXPECT_NE(trace.find("Salle"), std::string::npos);
    EXPECT_NE(trace.find("42"), std::string::npos);

    TBinaryFormatter f;
    EcrireProprietesStockees(e, f);
    // The formatter stands after what it has just written; reading has to start again from 0.
    f.SetPosition(0);
    TEchantillonDerive copie;
    LireProprietesStockees(copie, f);
    EXPECT_EQ(copie.FNombre, 42);
    EXPECT_EQ(copie.FNom, "Salle");
    EXPECT_TRUE(copie.FActif);
    EXPECT_EQ(copie.FPoids, 2.5); // not stored

    // A truncated stream fails instead of reading past its end.
    TBinaryFormatter court;
    court.EcrireEntier(3);
    court.SetPosition(0);
    EXPECT_THROW(LireProprietesStockees(copie, court), EReadError);
}

TEST(ProprietesPubliees, DescriptionStoredFormByteForByte)
{
    TProprietePubliee p(ClassOf<TEchantillonPublie>(), "Nb", "integer", tkInteger, ClassOf<TObject>(), true);
    TBinaryFormatter f;
    p.Ecrire(f, nullptr);
    f.SetPosition(0);
    TProprietePubliee lue;
    // Cleared first, so that a class still null after the read shows that the stream carried none.
    lue.Classe = nullptr;
    lue.Lire(f, nullptr);
    EXPECT_EQ(lue.Proprietaire, ClassOf<TEchantillonPublie>());
    EXPECT_EQ(lue.Libelle, "Nb");
    EXPECT_EQ(lue.NomDuType, "INTEGER");
    EXPECT_EQ(lue.Classe, nullptr); // not written for a non-class kind

    // Class kind adds the class name; placeholder traces name the kind.
    TProprietePubliee c(ClassOf<TEchantillonPublie>(), "L", "T", tkClass, ClassOf<TEchantillonPublie>(), true);
    TBinaryFormatter g;
    c.Ecrire(g, nullptr);
    std::string nom;
    int32_t type = 0;
    g.SetPosition(0);
    // Three strings come before the kind; nom is overwritten by each and ends up with the class
    // name read after it.
    for (int i = 0; i < 3; ++i)
        g.LireChaine(nom);
    g.LireEntier(type);
    g.LireChaine(nom);
    // tkClass is stored as the number 7, so changing its place in the enumeration would break
    // stored data.
    EXPECT_EQ(type, 7);
    EXPECT_EQ(nom, "TEchantillonPublie");
    TCustomTraceur t;
    EXPECT_NE(c.Tracer(0, &t).find("tkClass"), std::string::npos);

    TListeProprietesPubliees liste(ClassOf<TEchantillonPublie>());
    TBinaryFormatter h;
    liste.Serialiser(h, nullptr);
    h.SetPosition(0);
    TListeProprietesPubliees relue;
    relue.Deserialiser(h, nullptr);
    // The fillers are stored too, so every property keeps its position after a round trip.
    ASSERT_EQ(relue.NombreElements(), 6);
    EXPECT_EQ(relue.Propriete(2)->Libelle, "Nom");
    EXPECT_EQ(relue.Classe, ClassOf<TEchantillonPublie>());
    EXPECT_EQ(relue.ClasseElement, ClassOf<TProprietePubliee>());
}
