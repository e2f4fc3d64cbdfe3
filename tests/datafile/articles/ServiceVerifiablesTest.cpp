/*
 * Checks how a TServiceVerifiables gathers verifiable items, hands options down to them and
 * reports their failures. TItem fakes an item whose failure is chosen by its constructor argument,
 * and TEcouteur collects the messages the application service publishes. A check goes from
 * Verifier on the service to Verifier on the items, and comes back as a tree of TErreur that the
 * caller owns. The last test works on the application-wide service, so it removes what it added
 * before its local objects die.
 */
#include <gtest/gtest.h>

#include "datafile/articles/ServiceVerifiables.h"

namespace {

constexpr TypeOptionsVerification Globale = OptionVerification(OV_Globale);
constexpr TypeOptionsVerification Correction = OptionVerification(OV_AvecCorrection);
constexpr TypeOptionsVerification Trace = OptionVerification(OV_AvecTrace);

// An item that fails with its own message when it has one, and remembers how it was asked.
class TItem : public TObjetInterfacable, public IVerifiable {
public:
    explicit TItem(std::string echec = std::string()) : Echec(std::move(echec)) {}

    TypeOptionsVerification GetOptions() override { return Options; }
    void SetOptions(TypeOptionsVerification options) override { Options = options; }
    bool GetVerificationActive() override { return true; }
    void SetVerificationActive(bool) override {}
    void AjouterOptions(TypeOptionsVerification options) override { Options |= options; }
    // The cast keeps the low eight bits of the complement, so the bits given are cleared and the
    // others stay: removing 2 from 3 leaves 1.
    void RetirerOptions(TypeOptionsVerification options) override { Options &= static_cast<uint8_t>(~options); }
    // Sets the pointer to a new error on failure and leaves it untouched otherwise. The request is
    // recorded before the outcome is decided, so OptionsDemandees can be read for passing and
    // failing items alike.
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override
    {
        OptionsDemandees.push_back(options);
        if (!Echec.empty())
            erreur = new TErreur(Echec);
    }

    std::string Echec;
    TypeOptionsVerification Options = 0;
    std::vector<TypeOptionsVerification> OptionsDemandees;

protected:
    void* ObtenirInterface(const TGUID& iid) override
    {
        // The cast to IVerifiable must come before the conversion to void*: with two base classes
        // the IVerifiable part may lie at another address than the object, and the receiver can't
        // adjust a void* afterwards.
        if (iid == IVerifiable::IID)
            return static_cast<IVerifiable*>(this);
        return TObjetInterfacable::ObtenirInterface(iid);
    }
};

class TEcouteur : public TObjetAbonne {
public:
    bool Recevoir(TObject*, TypeEventId id, TObject* donnee) override
    {
        // The text is copied out of the event's error, so Recus doesn't depend on how long that
        // error lives.
        if (id == EvenementErreursVerification)
            Recus.push_back(dynamic_cast<TErreur*>(donnee)->Message);
        return true;
    }
    std::vector<std::string> Recus;
};

} // namespace

TEST(ServiceVerifiables, FailuresHangUnderOneErrorInItemOrder)
{
    TServiceVerifiables service("essai", nullptr, 0);
    TItem premier("premier"), bon, second("second");
    for (TItem* item : {&premier, &bon, &second})
        EXPECT_TRUE(service.Ajouter(item));
    service.SetOptions(Globale | Trace);

    TErreur* erreur = nullptr;
    service.Verifier(Globale, erreur);
    ASSERT_NE(erreur, nullptr);
    std::unique_ptr<TErreur> garde(erreur);
    EXPECT_EQ(erreur->Message, "TServiceVerifiables.Verifier");
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message, "premier");
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(1))->Message, "second");
    // Items are asked with the service's whole option set, not the requested part of it.
    EXPECT_EQ(bon.OptionsDemandees, std::vector<TypeOptionsVerification>{Globale | Trace});

    // A caller's error receives the failures directly.
    auto* racine = new TErreur("appelant");
    // A second pointer to the same error, so the comparison with racine would show it if the
    // service replaced the caller's error instead of adding to it.
    TErreur* erreurAppelant = racine;
    service.Verifier(Trace, erreurAppelant);
    EXPECT_EQ(erreurAppelant, racine);
    EXPECT_EQ(racine->NombreFils(), 2);
    delete racine;
}

TEST(ServiceVerifiables, NothingIsCheckedWhenNothingIsToCheck)
{
    TServiceVerifiables service("essai", nullptr, 0);
    TErreur* erreur = nullptr;
    service.Verifier(Globale, erreur);
    EXPECT_EQ(erreur, nullptr);

    TItem item("échec");
    service.Ajouter(&item);
    // A new service holds Globale alone, which shares no bit with Correction | Trace, so the
    // failing item isn't asked at all.
    service.Verifier(Correction | Trace, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(item.OptionsDemandees.empty());
}

TEST(ServiceVerifiables, TakesVerifiablesOnlyAndOnce)
{
    TServiceVerifiables service("essai", nullptr, 0);
    TObjetInterfacable autre;
    TItem item;
    EXPECT_FALSE(service.Ajouter(&autre));
    EXPECT_EQ(service.NombreInterfaces(), 0);
    EXPECT_TRUE(service.Ajouter(&item));
    EXPECT_FALSE(service.Ajouter(&item));
    EXPECT_FALSE(service.Retirer(&autre));
    EXPECT_EQ(service.NombreInterfaces(), 1);
    EXPECT_TRUE(service.Retirer(&item));
    EXPECT_EQ(service.NombreInterfaces(), 0);
}

TEST(ServiceVerifiables, OptionsReachEveryItemAndNestedServices)
{
    TServiceVerifiables service("essai", nullptr, 0);
    TServiceVerifiables interne("interne", nullptr, 0);
    TItem direct, profond("profond");
    service.Ajouter(&direct);
    EXPECT_TRUE(service.Ajouter(&interne));
    interne.Ajouter(&profond);
    // A cycle of services neither recurses without end nor reports twice.
    EXPECT_TRUE(interne.Ajouter(&service));

    service.AjouterOptions(Correction);
    EXPECT_EQ(service.GetOptions(), Globale | Correction);
    EXPECT_EQ(interne.GetOptions(), Globale | Correction);
    // The item started from 0 and receives just the added bit; the Globale the services already
    // hold isn't copied down to it.
    EXPECT_EQ(direct.Options, Correction);
    EXPECT_EQ(profond.Options, Correction);

    service.RetirerOptions(Correction);
    EXPECT_EQ(service.GetOptions(), Globale);
    EXPECT_EQ(profond.Options, 0);

    TErreur* erreur = nullptr;
    service.Verifier(Globale, erreur);
    ASSERT_NE(erreur, nullptr);
    std::unique_ptr<TErreur> garde(erreur);
    // One child: direct passes, interne brings its own error with profond under it, and the way
    // back from interne to service adds nothing.
    ASSERT_EQ(erreur->NombreFils(), 1);
    auto* sousErreur = static_cast<TErreur*>(erreur->FilsA(0));
    EXPECT_EQ(sousErreur->Message, "TServiceVerifiables.Verifier");
    ASSERT_EQ(sousErreur->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(sousErreur->FilsA(0))->Message, "profond");
    interne.Retirer(&service);
}

TEST(ServiceVerifiables, ApplicationServicePublishesItsFailuresFromTheMainLoop)
{
    TItem item("incohérence");
    TEcouteur ecouteur;
    EXPECT_TRUE(TServiceVerifiablesApplication::Ajouter(&item));
    TServiceVerifiables* service = TServiceVerifiablesApplication::Service();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetNom(), "ServiceVerifiablesApplication");
    EXPECT_EQ(service->GetNiveau(), 0);
    ecouteur.Abonner(service, {EvenementErreursVerification});

    // Pending, set by whoever wants a check (an earlier run may have cleared it); the pass verifies,
    // publishes and clears the flag.
    service->SetVerificationActive(true);
    TServicesApplication::TraiterServices();
    EXPECT_EQ(ecouteur.Recus, std::vector<std::string>{"TServiceVerifiables.Verifier"});
    EXPECT_FALSE(service->GetEnAttente());
    TServicesApplication::TraiterServices();
    EXPECT_EQ(ecouteur.Recus.size(), 1u);

    // Set pending again by whoever wants a check.
    service->SetVerificationActive(true);
    TServicesApplication::TraiterServices();
    EXPECT_EQ(ecouteur.Recus.size(), 2u);

    // A service of its own publishes nothing.
    TServiceVerifiables prive("privé", nullptr, 0);
    // The listener is subscribed here too, so an event from prive would raise the count above 2.
    ecouteur.Abonner(&prive, {EvenementErreursVerification});
    prive.Ajouter(&item);
    TErreur* erreur = nullptr;
    prive.Verifier(Globale, erreur);
    delete erreur;
    EXPECT_EQ(ecouteur.Recus.size(), 2u);

    // The application service outlives this test, whereas ecouteur and item are locals: left
    // registered, they could be reached by a later pass after their destruction.
    ecouteur.Desabonner(service);
    ecouteur.Desabonner(&prive);
    EXPECT_TRUE(TServiceVerifiablesApplication::Retirer(&item));
}
