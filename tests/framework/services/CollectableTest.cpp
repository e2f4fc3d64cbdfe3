/*
 * Checks how a list of collectable elements passes a collection on to them, and how options, trace
 * and hand-over behave. A request goes through only if collection is active and shares an option
 * with the list; elements then receive just the shared options. Failures come back through the
 * error pointer, which is created when null and reused otherwise. The test class records each
 * request and can fail on demand.
 */
#include "framework/base/Collectable.h"

#include "framework/base/RamasseMiettes.h"
#include "framework/base/ServiceTarvesk.h"

// Fails with its own message when asked, and records the options it was asked with.
class TCollectableEssai : public TCustomCollectable {
public:
    explicit TCollectableEssai(std::string echec = std::string()) : TCustomCollectable(true), Echec(std::move(echec)) {}
    void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override
    {
        // Recorded before the base call, so a request is noted whatever happens next.
        Demandes.push_back(options);
        TCustomCollectable::Collecter(options, erreur);
        // An empty text means success, and an error already present is not overwritten, which
        // would lose the only pointer to it.
        if (!Echec.empty() && erreur == nullptr)
            erreur = new TErreur(Echec);
    }
    std::string Echec;
    std::vector<TypeOptionsCollecte> Demandes;
};

TEST(Collectable, GathersTheElementsFailuresUnderOneRootInOrder)
{
    TCustomCollectable liste(true);
    auto* a = new TCollectableEssai("a");
    auto* ok = new TCollectableEssai;
    auto* b = new TCollectableEssai("b");
    liste.Add(a);
    liste.Add(ok);
    liste.Add(b);
    TErreur* erreur = nullptr;
    liste.Collecter(OptionCollecte(OC_Globale) | OptionCollecte(OC_AvecDestruction), erreur);
    ASSERT_NE(erreur, nullptr);
    std::unique_ptr<TErreur> garde(erreur);
    EXPECT_EQ(erreur->Message, "TCustomCollectable.Collecter");
    // Three elements were asked, but the one in the middle succeeded and leaves no child.
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message, "a");
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(1))->Message, "b");
    // Only the options that the list also has are passed down.
    EXPECT_EQ(ok->Demandes, (std::vector<TypeOptionsCollecte>{OptionCollecte(OC_Globale)}));

    // An error given by the caller takes the failures; no root is made.
    auto* existante = new TErreur("appelant");
    TErreur* e2 = existante;
    liste.Collecter(OptionCollecte(OC_Globale), e2);
    EXPECT_EQ(e2, existante);
    EXPECT_EQ(existante->NombreFils(), 2);
    delete existante;
}

TEST(Collectable, SwitchedOffOrDisjointOptionsAskNoElement)
{
    TCustomCollectable liste(true);
    auto* a = new TCollectableEssai("a");
    liste.Add(a);
    TErreur* erreur = nullptr;
    // The default options lack OC_AvecDestruction, so nothing is shared. The second call uses an
    // option the list does have, and only the switch stops it.
    liste.Collecter(OptionCollecte(OC_AvecDestruction), erreur);
    liste.SetCollecteActive(false);
    liste.Collecter(OptionCollecte(OC_Globale), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(a->Demandes.empty());
}

TEST(Collectable, OptionsSpreadToTheElementsAndTrace)
{
    TCustomCollectable liste(true);
    auto* a = new TCollectableEssai;
    liste.Add(a);
    liste.AjouterOptions(OptionCollecte(OC_AvecDestruction));
    // The defaults are 1 + 4 + 8 = 13, and adding OC_AvecDestruction (2) gives 15. Removing 1 and
    // 8 then leaves 6, for the element as for the list.
    EXPECT_EQ(a->GetOptions(), 15);
    liste.RetirerOptions(OptionCollecte(OC_Globale) | OptionCollecte(OC_AvecMessage));
    EXPECT_EQ(liste.GetOptions(), 6);
    EXPECT_EQ(a->GetOptions(), 6);

    EXPECT_EQ(TChaineCollectable::TexteOptions(TCustomCollectable::OptionsParDefaut),
              "[OC_Globale,OC_AvecTrace..OC_AvecMessage]");
    EXPECT_EQ(TChaineCollectable::TexteOptions(15), "[OC_Globale..OC_AvecMessage]");
    EXPECT_EQ(TChaineCollectable::TexteOptions(0), "[]");
    EXPECT_EQ(TChaineCollectable::TexteOption(9), "Inconnu");

    TCustomTraceur t;
    // The element's trace is nested in the list's, two spaces further in.
    EXPECT_EQ(liste.Tracer(0, &t), "TCustomCollectable\r\n  Options = [OC_AvecDestruction..OC_AvecTrace]\r\n"
                                   "  CollecteActive = True\r\n  TCollectableEssai\r\n"
                                   "    Options = [OC_AvecDestruction..OC_AvecTrace]\r\n    CollecteActive = True\r\n");
    Interroger<ITracable>(&liste)->SetActif(false);
    EXPECT_EQ(liste.TexteDeTrace(), "");
}

TEST(Collectable, HandedToTheCollectorItCollectsNoMore)
{
    auto* c = new TCustomCollectable(true);
    ICollectable* interface = Interroger<ICollectable>(c);
    ASSERT_NE(interface, nullptr);
    TRamasseMiettes::Ajouter(c);
    // Read before TraiterServices runs, because c has been handed over and the test neither uses
    // nor deletes it afterwards.
    EXPECT_FALSE(interface->GetCollecteActive());
    TServicesApplication::TraiterServices();
}
