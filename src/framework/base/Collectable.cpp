#include "framework/base/Collectable.h"

TCustomCollectable::TCustomCollectable(bool libererElements) : TListeObjetsInterfacable(libererElements)
{
}

void* TCustomCollectable::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == ICollectable::IID)
        return static_cast<ICollectable*>(this);
    return TListeObjetsInterfacable::ObtenirInterface(iid);
}

TCustomCollectable* TCustomCollectable::Element(int32_t index) const
{
    return dynamic_cast<TCustomCollectable*>(Item(index));
}

void TCustomCollectable::AjouterOptions(TypeOptionsCollecte options)
{
    FOptions = static_cast<TypeOptionsCollecte>(FOptions | options);
    for (int32_t i = 0; i < Count(); ++i)
        if (TCustomCollectable* e = Element(i))
            e->AjouterOptions(options);
}

void TCustomCollectable::RetirerOptions(TypeOptionsCollecte options)
{
    FOptions = static_cast<TypeOptionsCollecte>(FOptions & ~options);
    for (int32_t i = 0; i < Count(); ++i)
        if (TCustomCollectable* e = Element(i))
            e->RetirerOptions(options);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte options, TErreur*& erreur)
{
    if (!FCollecteActive)
        return;
    const auto communes = static_cast<TypeOptionsCollecte>(options & FOptions);
    if (communes == 0)
        return;
    for (int32_t i = 0; i < Count(); ++i) {
        TCustomCollectable* e = Element(i);
        if (e == nullptr)
            continue;
        TErreur* erreurElement = nullptr;
        e->Collecter(communes, erreurElement);
        AjouterErreur(erreur, erreurElement, "TCustomCollectable.Collecter");
    }
}

std::string TCustomCollectable::TracerProprietes(TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = t.EcrireValeur("Options", TChaineCollectable::TexteOptions(FOptions));
    return texte + t.EcrireValeur("CollecteActive", TexteBooleen(FCollecteActive));
}

std::string TCustomCollectable::TracerElements(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    std::string texte;
    for (int32_t i = 0; i < Count(); ++i)
        texte += TCustomTracable::TracerInstance(Item(i), detail, traceur);
    return texte;
}

std::string TChaineCollectable::TexteOption(uint8_t option)
{
    static const char* const Noms[] = {"OC_Globale", "OC_AvecDestruction", "OC_AvecTrace", "OC_AvecMessage"};
    return option < 4 ? Noms[option] : "Inconnu";
}

std::string TChaineCollectable::TexteOptions(TypeOptionsCollecte options)
{
    return TexteEnsemble(options, 4, [](int32_t i) { return TexteOption(static_cast<uint8_t>(i)); });
}
