#include "framework/containers/ArrayOfDomaine.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include <cstring>

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfTypeValeur.h"
#include "framework/containers/ArrayTemplateStockage.h"

void TMethodesDomaineHebdomadaire::Copier(const TypeDomaineHebdomadaire& source, TypeDomaineHebdomadaire& destination,
                                          TContexteAssignation* contexte)
{
    auto* c = dynamic_cast<TContexteParametre*>(contexte);
    auto* p = c != nullptr ? dynamic_cast<TParametreEnsemble*>(c->Parametre) : nullptr;
    destination = source;
    if (p == nullptr)
        return;
    p->Tag = c->Place;
    for (size_t i = 0; i < sizeof destination.Octets; ++i)
        destination.Octets[i] &= p->Ensemble.Octets[i];
}

void TMethodesDomaineHebdomadaire::Ecrire(const TypeDomaineHebdomadaire& element, IFormatter& formatter, TClassRef)
{
    int32_t nombre = 0;
    for (int32_t w = 1; w <= 55; ++w)
        nombre += element.Contient(w) ? 1 : 0;
    formatter.EcrireEntier(nombre);
    for (int32_t w = 1; w <= 55; ++w)
        if (element.Contient(w))
            formatter.EcrireEntier(w);
}

TypeDomaineHebdomadaire TMethodesDomaineHebdomadaire::Lire(IFormatter& formatter, TClassRef)
{
    TypeDomaineHebdomadaire domaine;
    int32_t nombre = 0;
    ExigerLecture(formatter.LireEntier(nombre) == 4);
    // Each week takes four bytes: a count beyond what remains is not ours.
    ExigerLecture(nombre >= 0 && nombre <= OctetsRestants(formatter) / 4);
    for (int32_t i = 0; i < nombre; ++i) {
        int32_t semaine = 0;
        ExigerLecture(formatter.LireEntier(semaine) == 4);
        if (semaine <= 55)
            domaine.Inclure(semaine);
    }
    return domaine;
}

_CUSTOM_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>*
TMethodesDomaineHebdomadaire::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfDomaine(elementsParPage, dynamique, libererElements);
}

void TArrayOfDomaine::AjouterPlages(const TypeDomaineHebdomadaire& domaine)
{
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(domaine);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(domaine);
    if (premiere == 0)
        return;
    int32_t w = premiere;
    while (w <= derniere) {
        TypeDomaineHebdomadaire plage;
        bool vide = true;
        while (w <= derniere && domaine.Contient(w)) {
            plage.Inclure(w);
            vide = false;
            ++w;
        }
        if (!vide)
            Ajouter(plage);
        else
            ++w;
    }
}

template class _CUSTOM_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
template class _ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
template class _PAGED_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
template class _FIXED_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;

void InscrireClassesArrayOfDomaine()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TArrayOfDomaine>();
    InscrireClasse<TPagedArrayOfTypeDomaine>();
    InscrireClasse<TFixedArrayOfTypeDomaine>();
}
