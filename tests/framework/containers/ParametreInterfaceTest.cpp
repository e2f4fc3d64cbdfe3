/*
 * Checks a named parameter that holds an interface reference: what it writes to a stream, what it
 * reads back, and how it copies and traces itself. A counting object shows that every reference
 * taken is given back.
 */
#include "framework/containers/ParametreInterface.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Streams.h"

#include <gtest/gtest.h>

namespace {

// Counts references without deleting itself at zero, so it can live on the stack and be inspected
// after its holders are gone.
class TCompteParametre : public TObjetInterfacable {
public:
    int32_t _AddRef() override { return ++References; }
    int32_t _Release() override { return --References; }
    int32_t References = 0;
};

TEST(ParametreInterfaceTest, StoresItsNameTagAndFlagButNotItsValue)
{
    TCompteParametre objet;
    TMemoryStream flux;
    TBinaryFormatter formatter(&flux);
    {
        TParametreInterface parametre("Ecouteur", false);
        parametre.Tag = 258;
        parametre.SetValeur(InterfacePtr<>(&objet));
        parametre.Ecrire(formatter, nullptr);
    }
    EXPECT_EQ(objet.References, 0);
    // The name's length on four bytes, its eight letters, the tag on four bytes, then the flag.
    // The low byte comes first: 258 is 1 * 256 + 2, hence 2, 1, 0, 0.
    const std::vector<uint8_t> attendu = {8, 0, 0, 0, 'E', 'c', 'o', 'u', 't', 'e', 'u', 'r', 2, 1, 0, 0, 0};
    EXPECT_EQ(flux.Octets(), attendu);

    formatter.SetPosition(0);
    TParametreInterface relu;
    // A value set beforehand shows that Lire drops it and releases its reference, rather than
    // leaving it in place.
    relu.SetValeur(InterfacePtr<>(&objet));
    relu.Lire(formatter, nullptr);
    EXPECT_EQ(relu.Nom, "Ecouteur");
    EXPECT_EQ(relu.Tag, 258);
    EXPECT_FALSE(relu.AvecRamasseMiettes());
    EXPECT_FALSE(relu.Valeur());
    EXPECT_EQ(objet.References, 0);

    EXPECT_EQ(TGestionnaireNomsDeClasse::Classe("TParametreInterface"), ClassOf<TParametreInterface>());
}

TEST(ParametreInterfaceTest, AssignsNameAndReferenceAndTracesAnEmptyBlock)
{
    TCompteParametre objet;
    {
        TParametreInterface source("Source", false), copie;
        source.SetValeur(InterfacePtr<>(&objet));
        copie.Assigner(source);
        EXPECT_EQ(copie.Nom, "Source");
        EXPECT_EQ(copie.Valeur().get(), static_cast<IInterface*>(&objet));
        // The source and the copy each hold one reference.
        EXPECT_EQ(objet.References, 2);

        TCustomTraceur traceur;
        EXPECT_EQ(copie.Tracer(0, &traceur), "TParametreInterface\r\n  Interface\r\n");
        copie.SetTracageActif(false);
        EXPECT_EQ(copie.TracerProprietes(&traceur), "");
    }
    EXPECT_EQ(objet.References, 0);
}

} // namespace
