#include "framework/containers/ArrayOfArrayOfTypeValeur.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include <memory>

#include "framework/base/NomsDeClasse.h"
#include "framework/base/TextesFlux.h"
#include "framework/containers/ArrayTemplateStockage.h"

void TMethodesArrayOfTypeValeur::Copier(TFixedArrayOfTypeValeur* source, TFixedArrayOfTypeValeur*& destination,
                                        TContexteAssignation* contexte)
{
    if (source == nullptr)
        return;
    // The destination keeps its own array; never shares the source's.
    if (destination == nullptr || destination == source)
        destination = new TFixedArrayOfTypeValeur();
    auto* c = dynamic_cast<TContexteParametre*>(contexte);
    auto* p = c != nullptr ? dynamic_cast<TParametreDomaineInteger*>(c->Parametre) : nullptr;
    if (p != nullptr) {
        p->Tag = c->Place;
        destination->CopierSurDomaine(*source, p->Domaine, p->Valeur);
    } else {
        destination->CopierSurDomaine(*source, TypeDomaineHebdomadaire::Toutes(), ValeurMaximale);
    }
}

TFixedArrayOfTypeValeur* TMethodesArrayOfTypeValeur::Lire(IFormatter& formatter, TClassRef format)
{
    std::unique_ptr<TObject> objet(formatter.LireObjet(format));
    if (objet == nullptr)
        return nullptr;
    auto* tableau = dynamic_cast<TFixedArrayOfTypeValeur*>(objet.get());
    if (tableau == nullptr)
        throw EInvalidCast(TexteClasseIllisible(objet->ClassName()));
    objet.release();
    return tableau;
}

TFixedArrayOfArrayOfTypeValeur::TFixedArrayOfArrayOfTypeValeur(int32_t n) : _FIXED_ARRAY_CLASS_(n, false)
{
    CompleterTableaux();
}

TFixedArrayOfArrayOfTypeValeur::~TFixedArrayOfArrayOfTypeValeur()
{
    LibererTableaux();
}

void TFixedArrayOfArrayOfTypeValeur::LibererTableaux()
{
    for (int32_t p = 0; p < FCapacite; ++p) {
        delete FElements[static_cast<size_t>(p)];
        FElements[static_cast<size_t>(p)] = nullptr;
    }
}

void TFixedArrayOfArrayOfTypeValeur::CompleterTableaux()
{
    for (int32_t p = 0; p < FCapacite; ++p)
        if (FElements[static_cast<size_t>(p)] == nullptr)
            FElements[static_cast<size_t>(p)] = new TFixedArrayOfTypeValeur();
}

void TFixedArrayOfArrayOfTypeValeur::Vider()
{
    for (int32_t p = 0; p < FCapacite; ++p)
        if (auto* t = FElements[static_cast<size_t>(p)])
            t->Vider();
}

void TFixedArrayOfArrayOfTypeValeur::Deserialiser(IFormatter& formatter, TClassRef contexte)
{
    LibererTableaux();
    try {
        _FIXED_ARRAY_CLASS_::Deserialiser(formatter, contexte);
    } catch (...) {
        CompleterTableaux();
        throw;
    }
    CompleterTableaux();
}

void TFixedArrayOfArrayOfTypeValeur::AjouterValeur(TypeValeur valeur, uint8_t semaine, int32_t indice)
{
    if (valeur == 0 || indice < 0 || indice >= FCapacite)
        return;
    FElements[static_cast<size_t>(indice)]->AjouterValeur(valeur, semaine);
}

void TFixedArrayOfArrayOfTypeValeur::AjouterTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                                                              const TypeDomaineHebdomadaire& domaine)
{
    if (domaine.EstVide())
        return;
    for (int32_t i = 0; i < FCapacite && i < autre.FCapacite; ++i)
        FElements[static_cast<size_t>(i)]->AjouterTableauSurDomaine(*autre.FElements[static_cast<size_t>(i)], domaine);
}

void TFixedArrayOfArrayOfTypeValeur::MaximiserSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                                                         const TypeDomaineHebdomadaire& domaine)
{
    if (domaine.EstVide())
        return;
    for (int32_t i = 0; i < FCapacite && i < autre.FCapacite; ++i)
        FElements[static_cast<size_t>(i)]->MaximiserSurDomaine(*autre.FElements[static_cast<size_t>(i)], domaine);
}

template class _CUSTOM_ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>;
template class _ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>;
template class _FIXED_ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>;

void InscrireClassesArrayOfArrayOfTypeValeur()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TFixedArrayOfArrayOfTypeValeur>();
}
