#pragma once

#include "framework/containers/ArrayOfTypeValeur.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesArrayOfTypeValeur {
    // Every element counts as equal.
    static int32_t Comparer(TFixedArrayOfTypeValeur*, TFixedArrayOfTypeValeur*, int32_t, int32_t) { return 0; }
    static void Copier(TFixedArrayOfTypeValeur* source, TFixedArrayOfTypeValeur*& destination,
                       TContexteAssignation* contexte);
    static std::string Tracer(TFixedArrayOfTypeValeur* element, uint8_t detail, TCustomTraceur& t)
    {
        return element != nullptr ? element->Tracer(detail, &t) : std::string();
    }
    static void Ecrire(TFixedArrayOfTypeValeur* element, IFormatter& formatter, TClassRef format)
    {
        formatter.EcrireObjet(element, format);
    }
    // Raises EInvalidCast when the stream holds another object.
    static TFixedArrayOfTypeValeur* Lire(IFormatter& formatter, TClassRef format);
    static _CUSTOM_ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>* CreerTableau(int32_t, bool, bool)
    {
        return nullptr;
    }
};

// n per-week arrays, created with it and freed with it.
class TFixedArrayOfArrayOfTypeValeur : public _FIXED_ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur> {
public:
    using ParenteClasse = TParente<TFixedArrayOfArrayOfTypeValeur, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfArrayOfTypeValeur(int32_t n = 0);
    ~TFixedArrayOfArrayOfTypeValeur() override;

    // Every per-week array back to zeros; the arrays stay.
    void Vider() override;
    // The arrays read replace (and free) the ones held; a place read empty gets a fresh array.
    void Deserialiser(IFormatter& formatter, TClassRef contexte) override;

    void AjouterValeur(TypeValeur valeur, uint8_t semaine, int32_t indice);
    // autre must have at least as many elements; ranks it lacks are left alone.
    void AjouterTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);
    void MaximiserSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);

private:
    void LibererTableaux();
    void CompleterTableaux();
};

// Instantiated once, in ArrayOfArrayOfTypeValeur.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>;
extern template class _ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>;
extern template class _FIXED_ARRAY_CLASS_<TFixedArrayOfTypeValeur*, TMethodesArrayOfTypeValeur>;
