/*
 * Checks how a verification runs down a tree of items and how failures come back up. The root
 * passes its options to its items, collects what they report as children of one error, and
 * notifies its handler with that error. An item takes part either by deriving from the verifiable
 * base or by exposing IVerifiable through a delegate. The activation switch and the option bits
 * decide whether items are visited at all.
 */
#include "framework/base/Verifiable.h"

namespace {

class TVerifiableEssai : public TCustomVerifiable {
public:
    explicit TVerifiableEssai(std::string echec = std::string()) : TCustomVerifiable(true), Echec(std::move(echec)) {}
    // Counts the call even when it succeeds, so Appels shows whether the parent reached this item.
    // A failure is reported by putting a new error into the reference.
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override
    {
        ++Appels;
        if (!Echec.empty())
            erreur = new TErreur(Echec);
        TCustomVerifiable::Verifier(options, erreur);
    }
    std::string Echec;
    int Appels = 0;
};

// Verifies through a delegate.
class TObjetVerifie : public TObjetInterfacable, public IVerificationDeleguee {
public:
    void Verifier(TypeOptionsVerification, TErreur*& erreur) override { erreur = new TErreur("délégué"); }
    // Bound to the enclosing object, whose Verifier it calls when it is reached through
    // IVerifiable.
    _TDELEGUE_VERIFIABLE_ Delegue{*this};

protected:
    void* ObtenirInterface(const TGUID& iid) override
    {
        if (iid == IVerifiable::IID)
            return static_cast<IVerifiable*>(&Delegue);
        // The cast above comes before the conversion to void*, because the caller will treat the
        // address as an IVerifiable and it must point to that exact base.
        return TObjetInterfacable::ObtenirInterface(iid);
    }
};

} // namespace

TEST(Verifiable, GathersFailuresUnderOneRootAndReportsThem)
{
    TCustomVerifiable racine(true);
    racine.Add(new TVerifiableEssai("a"));
    racine.Add(new TVerifiableEssai);
    racine.Add(new TObjetVerifie);
    std::vector<TErreur*> signalees;
    // Called with the gathered root error and not once per failing item, which is why a single
    // pointer is expected in signalees.
    racine.SurErreur = [&](IVerifiable& v, TErreur* e) {
        EXPECT_EQ(&v, static_cast<IVerifiable*>(&racine));
        signalees.push_back(e);
    };
    TErreur* erreur = nullptr;
    racine.Verifier(OptionVerification(OV_Globale), erreur);
    ASSERT_NE(erreur, nullptr);
    // Takes charge of the error the call allocated, so it is freed even if a later assertion
    // leaves the test.
    std::unique_ptr<TErreur> garde(erreur);
    EXPECT_EQ(erreur->Message, "TCustomVerifiable.Verifier");
    // Two of the three items fail; the successful one leaves no empty entry. The children keep the
    // order in which the items were added.
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message, "a");
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(1))->Message, "délégué");
    EXPECT_EQ(signalees, (std::vector<TErreur*>{erreur}));

    // The caller's error takes the failures; no new root.
    TErreur* existante = new TErreur("appelant");
    // When an error is supplied, its identity is kept and the two failures are attached below it,
    // so the caller remains its owner.
    TErreur* e2 = existante;
    racine.Verifier(OptionVerification(OV_Globale), e2);
    EXPECT_EQ(e2, existante);
    EXPECT_EQ(existante->NombreFils(), 2);
    delete existante;
}

TEST(Verifiable, SwitchedOffOrDisjointOptionsLeaveTheErrorUntouched)
{
    TCustomVerifiable racine(true);
    auto* a = new TVerifiableEssai("a");
    racine.Add(a);
    TErreur* erreur = nullptr;
    // The root does not have this option yet, so the request shares no bit with its options and
    // the item is not visited.
    racine.Verifier(OptionVerification(OV_AvecCorrection), erreur);
    EXPECT_EQ(a->Appels, 0);
    int changements = 0;
    racine.SurChangementActivation = [&](IVerifiable&) { ++changements; };
    // Setting the value it already has is no change and raises no event.
    racine.SetVerificationActive(true);
    EXPECT_EQ(changements, 0);
    racine.SetVerificationActive(false);
    EXPECT_EQ(changements, 1);
    racine.Verifier(OptionVerification(OV_Globale), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(a->Appels, 0);
}

TEST(Verifiable, OptionsSpreadAndTrace)
{
    TCustomVerifiable racine(true);
    auto* a = new TVerifiableEssai;
    racine.Add(a);
    racine.AjouterOptions(OptionVerification(OV_AvecCorrection));
    // Options are bits: the starting 13 is 1 + 4 + 8, and adding correction, 2, gives 15. Removing
    // trace, 4, leaves 11. The item follows the root both times.
    EXPECT_EQ(a->GetOptions(), 15);
    racine.RetirerOptions(OptionVerification(OV_AvecTrace));
    EXPECT_EQ(a->GetOptions(), 11);
    // Neighbouring bits are shortened to a range: 13 has bit 0 alone and bits 2 to 3 together.
    EXPECT_EQ(TChaineVerification::TexteOptions(13), "[OV_Globale,OV_AvecTrace..OV_AvecMessage]");
    EXPECT_EQ(TChaineVerification::TexteOptions(15), "[OV_Globale..OV_AvecMessage]");
    EXPECT_EQ(TChaineVerification::TexteOptions(0), "[]");
    // The argument is a position and not a mask; the positions in use are 0 to 3.
    EXPECT_EQ(TChaineVerification::TexteOption(4), "Inconnu");

    TCustomVerifiable seul(true);
    TCustomTraceur t;
    // Options are written first; the text returned gives the switch first.
    EXPECT_EQ(seul.TracerProprietes(&t),
              "VerificationActive = True\r\nOptions = [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n");
    EXPECT_EQ(t.Contenu(), "Options = [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\nVerificationActive = True\r\n");
}
