/*
 * Runs a verification over a list of elements and gathers what they report into the caller's
 * error. Verifier passes down the options shared by the caller and this object, so FOptions acts
 * as a filter at each level of nested verifiables. Adding or removing options reaches the elements
 * too, and the tracing methods supply the contents of the block that the inherited Tracer builds.
 */
#include "framework/base/Verifiable.h"

TCustomVerifiable::TCustomVerifiable(bool libererElements) : TListeObjetsInterfacable(libererElements)
{
}

void* TCustomVerifiable::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == IVerifiable::IID)
        return static_cast<IVerifiable*>(this);
    return TListeObjetsInterfacable::ObtenirInterface(iid);
}

IVerifiable* TCustomVerifiable::Element(int32_t index) const
{
    return InterrogerObjet<IVerifiable>(Item(index));
}

void TCustomVerifiable::SetVerificationActive(bool active)
{
    if (active == FVerificationActive)
        return;
    // The new value is stored before the event, so a handler that reads the switch sees the new
    // state.
    FVerificationActive = active;
    if (SurChangementActivation)
        SurChangementActivation(*this);
}

void TCustomVerifiable::AjouterOptions(TypeOptionsVerification options)
{
    FOptions = static_cast<TypeOptionsVerification>(FOptions | options);
    for (int32_t i = 0; i < Count(); ++i)
        if (IVerifiable* e = Element(i))
            e->AjouterOptions(options);
}

void TCustomVerifiable::RetirerOptions(TypeOptionsVerification options)
{
    // Clears only the given bits: 13 (1101) with 4 (0100) removed leaves 9 (1001). The cast is
    // needed because the operands are promoted to int.
    FOptions = static_cast<TypeOptionsVerification>(FOptions & ~options);
    for (int32_t i = 0; i < Count(); ++i)
        if (IVerifiable* e = Element(i))
            e->RetirerOptions(options);
}

void TCustomVerifiable::Verifier(TypeOptionsVerification options, TErreur*& erreur)
{
    if (!FVerificationActive)
        return;
    // With options 3 (0011) and FOptions 13 (1101), the elements receive 1, OV_Globale alone. When
    // nothing is shared, no element is asked and erreur stays as it was.
    const auto communes = static_cast<TypeOptionsVerification>(options & FOptions);
    if (communes == 0)
        return;
    for (int32_t i = 0; i < Count(); ++i) {
        IVerifiable* e = Element(i);
        if (e == nullptr)
            continue;
        // A fresh pointer for each element keeps its error apart from those already gathered.
        TErreur* erreurElement = nullptr;
        e->Verifier(communes, erreurElement);
        AjouterErreur(erreur, erreurElement, "TCustomVerifiable.Verifier");
    }
    if (erreur != nullptr && SurErreur)
        SurErreur(*this, erreur);
}

std::string TCustomVerifiable::TracerProprietes(TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string options = t.EcrireValeur("Options", TChaineVerification::TexteOptions(FOptions));
    std::string active = t.EcrireValeur("VerificationActive", TexteBooleen(FVerificationActive));
    // Written options first; the text returned gives the switch first.
    return active + options;
}

std::string TCustomVerifiable::TracerElements(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    std::string texte;
    for (int32_t i = 0; i < Count(); ++i)
        texte += TCustomTracable::TracerInstance(Item(i), detail, traceur);
    return texte;
}

std::string TChaineVerification::TexteOption(uint8_t option)
{
    static const char* const Noms[] = {"OV_Globale", "OV_AvecCorrection", "OV_AvecTrace", "OV_AvecMessage"};
    return option < 4 ? Noms[option] : "Inconnu";
}

std::string TChaineVerification::TexteOptions(TypeOptionsVerification options)
{
    // Bit i stands for option i, so 13 names options 0, 2 and 3.
    return TexteEnsemble(options, 4, [](int32_t i) { return TexteOption(static_cast<uint8_t>(i)); });
}
