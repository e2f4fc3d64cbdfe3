/*
 * Checks the registered verifiable objects in turn, gathers their errors in one tree and announces
 * that tree when the service is the application's. Verifier, AjouterOptions and RetirerOptions
 * share the flag FEnCours through a guard, so while one of them runs, a nested call to any of the
 * three returns without effect. Executer starts a check with the service's own options and returns
 * the errors.
 */
#include "datafile/articles/ServiceVerifiables.h"

const TypeEventId EvenementErreursVerification = TObjetAbonnant::NouvelEvenement();

namespace {

// Marks the service as busy for the life of the guard; false when it already was.
class TGardeReentree {
public:
    // FPris reads the flag before the body raises it. An outer guard finds false and takes it; a
    // nested one finds true, so its FPris is false.
    explicit TGardeReentree(bool& drapeau) : FDrapeau(drapeau), FPris(!drapeau) { FDrapeau = true; }
    ~TGardeReentree()
    {
        // Only the guard that took the flag lowers it; otherwise a nested call would reopen the
        // service while the outer one still runs.
        if (FPris)
            FDrapeau = false;
    }
    TGardeReentree(const TGardeReentree&) = delete;
    TGardeReentree& operator=(const TGardeReentree&) = delete;
    bool Pris() const { return FPris; }

private:
    bool& FDrapeau;
    bool FPris;
};

} // namespace

TServiceVerifiables::TServiceVerifiables(std::string nom, const TClasseService<TServiceInterfaces>* application,
                                         uint8_t niveau)
    : TServiceInterfaces(std::move(nom), niveau, application), FOptions(OptionVerification(OV_Globale))
{
}

TServiceVerifiables::~TServiceVerifiables()
{
    // Called here because virtual calls still reach this class's overrides; in the base destructor
    // they no longer would.
    Terminer();
}

void* TServiceVerifiables::ObtenirInterface(const TGUID& iid)
{
    if (iid == IVerifiable::IID)
        return static_cast<IVerifiable*>(this);
    return TServiceInterfaces::ObtenirInterface(iid);
}

IVerifiable* TServiceVerifiables::Element(int32_t index) const
{
    // Null when the element does not answer for IVerifiable, hence the tests in the loops.
    return Interroger<IVerifiable>(InterfaceA(index));
}

bool TServiceVerifiables::Ajouter(IInterface* element)
{
    if (Interroger<IVerifiable>(element) == nullptr)
        return false;
    return TServiceInterfaces::Ajouter(element);
}

bool TServiceVerifiables::Retirer(IInterface* element)
{
    if (Interroger<IVerifiable>(element) == nullptr)
        return false;
    return TServiceInterfaces::Retirer(element);
}

TObject* TServiceVerifiables::Executer()
{
    TErreur* erreur = nullptr;
    Verifier(FOptions, erreur);
    return erreur;
}

void TServiceVerifiables::AjouterOptions(TypeOptionsVerification options)
{
    TGardeReentree garde(FEnCours);
    // Leaves before FOptions changes, so a refused call alters neither the service nor its items.
    if (!garde.Pris())
        return;
    FOptions = static_cast<TypeOptionsVerification>(FOptions | options);
    for (int32_t i = 0; i < NombreInterfaces(); ++i)
        if (IVerifiable* item = Element(i))
            item->AjouterOptions(options);
}

void TServiceVerifiables::RetirerOptions(TypeOptionsVerification options)
{
    TGardeReentree garde(FEnCours);
    if (!garde.Pris())
        return;
    FOptions = static_cast<TypeOptionsVerification>(FOptions & ~options);
    for (int32_t i = 0; i < NombreInterfaces(); ++i)
        if (IVerifiable* item = Element(i))
            item->RetirerOptions(options);
}

void TServiceVerifiables::Verifier(TypeOptionsVerification options, TErreur*& erreur)
{
    // The argument only opens the check; the items receive FOptions, which may hold more options.
    if ((FOptions & options) == 0)
        return;
    TGardeReentree garde(FEnCours);
    if (!garde.Pris())
        return;
    // Items may leave the list while they are checked: the bound is read at every step.
    for (int32_t i = 0; i < NombreInterfaces(); ++i) {
        IVerifiable* item = Element(i);
        if (item == nullptr)
            continue;
        TErreur* erreurItem = nullptr;
        item->Verifier(FOptions, erreurItem);
        AjouterErreur(erreur, erreurItem, "TServiceVerifiables.Verifier");
    }
    if (erreur != nullptr)
        Signaler(erreur);
}

void TServiceVerifiables::Signaler(TErreur* erreur)
{
    // Services built for another class keep their errors for the caller, without notification.
    if (App() != &TServiceVerifiablesApplication::Classe)
        return;
    Notifier(EvenementErreursVerification, erreur);
    if (TServiceVerifiables* service = TServiceVerifiablesApplication::Service())
        service->SetEnAttente(false);
}

TServiceVerifiables* TServiceVerifiablesApplication::CreerService()
{
    return new TServiceVerifiables("ServiceVerifiablesApplication", &Classe, 0);
}
