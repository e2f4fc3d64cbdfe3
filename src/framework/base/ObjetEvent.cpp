#include "framework/base/ObjetEvent.h"

#include <algorithm>

bool TypeListeEventId::Contient(TypeEventId id) const
{
    return std::find(Ids.begin(), Ids.end(), id) != Ids.end();
}

bool TypeListeEventId::EstInclusDans(const TypeListeEventId& autre) const
{
    return std::all_of(Ids.begin(), Ids.end(), [&](TypeEventId id) { return autre.Contient(id); });
}

TypeListeEventId TypeListeEventId::Union(const TypeListeEventId& autre) const
{
    TypeListeEventId resultat(*this);
    for (TypeEventId id : autre.Ids)
        if (!resultat.Contient(id))
            resultat.Ids.push_back(id);
    return resultat;
}

namespace {
TypeEventId DernierEvenement = 0;
}

TypeEventId TObjetAbonnant::NouvelEvenement()
{
    return ++DernierEvenement;
}

void TObjetAbonnant::Abonner(TObject* abonne, const std::vector<TypeEventId>& ids)
{
    TypeListeEventId nouvelle(ids);
    if (!FAbonnes)
        FAbonnes = std::make_unique<TAssociationObjetTypeListeEventId>();
    TypeListeEventId actuelle = FAbonnes->Valeur(abonne);
    // A subscriber to all events that names some now listens to those alone.
    if (actuelle == TousLesEvenements)
        FAbonnes->Affecter(abonne, nouvelle);
    else
        FAbonnes->Affecter(abonne, actuelle.Union(nouvelle));
    SuivreAbonne(abonne);
}

void TObjetAbonnant::Desabonner(TObject* abonne)
{
    if (FAbonnes)
        FAbonnes->Affecter(abonne, AucunEvenement);
    SuivreAbonne(abonne);
}

void TObjetAbonnant::SuivreAbonne(TObject* abonne)
{
    auto* suivi = dynamic_cast<TObjetAbonne*>(abonne);
    if (suivi == nullptr)
        return;
    auto& abonnants = suivi->FAbonnants;
    const auto it = std::find(abonnants.begin(), abonnants.end(), this);
    const bool ecoute = FAbonnes && FAbonnes->Valeur(abonne).Longueur() > 0;
    if (ecoute && it == abonnants.end())
        abonnants.push_back(this);
    else if (!ecoute && it != abonnants.end())
        abonnants.erase(it);
}

TObjetAbonnant::~TObjetAbonnant()
{
    if (!FAbonnes)
        return;
    TObject* abonne = nullptr;
    TypeListeEventId liste;
    bool encore = FAbonnes->PremierCouple(abonne, liste);
    FAbonnes->FinParcoursCles();
    while (encore) {
        if (auto* suivi = dynamic_cast<TObjetAbonne*>(abonne))
            suivi->FAbonnants.erase(std::remove(suivi->FAbonnants.begin(), suivi->FAbonnants.end(), this),
                                    suivi->FAbonnants.end());
        TObject* precedent = abonne;
        encore = FAbonnes->CoupleApres(precedent, abonne, liste);
    }
}

void TObjetAbonnant::Notifier(TypeEventId id, TObject* donnee)
{
    if (!FAbonnes)
        return;
    // Each step looks up the pair after the last subscriber told, so a receiver may subscribe,
    // unsubscribe or notify again without upsetting this walk.
    TObject* abonne = nullptr;
    TypeListeEventId liste;
    bool encore = FAbonnes->PremierCouple(abonne, liste);
    FAbonnes->FinParcoursCles();
    while (encore) {
        if (liste.Contient(id) || liste == TousLesEvenements) {
            auto* objet = dynamic_cast<TObjetInterfacable*>(abonne);
            if (IAbonne* recepteur = objet ? Interroger<IAbonne>(objet) : nullptr)
                if (!recepteur->Recevoir(this, id, donnee))
                    return;
        }
        if (!FAbonnes)
            return;
        TObject* precedent = abonne;
        encore = FAbonnes->CoupleApres(precedent, abonne, liste);
    }
}

void* TObjetAbonnant::ObtenirInterface(const TGUID& iid)
{
    if (iid == IAbonnant::IID)
        return static_cast<IAbonnant*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}

TObjetAbonne::~TObjetAbonne()
{
    // Each withdrawal takes the publisher out of the list.
    while (!FAbonnants.empty()) {
        TObjetAbonnant* abonnant = FAbonnants.back();
        abonnant->Desabonner(this);
        if (!FAbonnants.empty() && FAbonnants.back() == abonnant)
            FAbonnants.pop_back();
    }
}

void TObjetAbonne::Abonner(IAbonnant* abonnant, const std::vector<TypeEventId>& ids)
{
    abonnant->Abonner(this, ids);
}

void TObjetAbonne::Desabonner(IAbonnant* abonnant)
{
    abonnant->Desabonner(this);
}

bool TObjetAbonne::Recevoir(TObject* abonnant, TypeEventId id, TObject* donnee)
{
    (void)abonnant;
    (void)id;
    (void)donnee;
    return true;
}

void* TObjetAbonne::ObtenirInterface(const TGUID& iid)
{
    if (iid == IAbonne::IID)
        return static_cast<IAbonne*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}
