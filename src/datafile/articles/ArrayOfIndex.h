#pragma once

#include "datafile/articles/Index.h"
#include "framework/containers/ArrayTemplate.h"

// The copy context handed to an index array while its table is copied.
class TContexteAssignationIndex : public TContexteAssignation {
public:
    explicit TContexteAssignationIndex(TParametreAssignationIndex& parametre) : Parametre(parametre) {}
    TParametreAssignationIndex& Parametre;
};

// Indexes of a table, compared by name (case ignored) whatever the criterion; a copy remakes each
// index for the table being built. They are neither traced nor stored element by element.
struct TMethodesIndex {
    static int32_t Comparer(TIndex* a, TIndex* b, int32_t critere, int32_t contexte);
    static void Copier(TIndex* source, TIndex*& destination, TContexteAssignation* contexte);
    static std::string Tracer(TIndex*, uint8_t, TCustomTraceur&) { return std::string(); }
    static void Ecrire(TIndex*, IFormatter&, TClassRef) {}
    static TIndex* Lire(IFormatter&, TClassRef) { return nullptr; }
    static _CUSTOM_ARRAY_CLASS_<TIndex*, TMethodesIndex>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                      bool libererElements);
};

// The indexes of a table by number: an index's number is its place. The array owns its indexes
// itself rather than through the template's release, which goes by comparison: two indexes of the
// same name would then leave one of them behind.
class TArrayOfIndex : public _ARRAY_CLASS_<TIndex*, TMethodesIndex> {
public:
    using ParenteClasse = TParente<TArrayOfIndex, _ARRAY_CLASS_>;
    explicit TArrayOfIndex(int32_t elementsParPage = 32, bool dynamique = true)
        : _ARRAY_CLASS_(elementsParPage, dynamique, false)
    {
    }
    ~TArrayOfIndex() override;

    // The index at the first free place, whose number is returned; -1 (and the index stays the
    // caller's) when this very object is already there.
    int32_t AjouterIndex(TIndex* index);
    // Frees the index numbered k and empties its place; nothing when the place is empty.
    void LibererIndex(int32_t k);
    // The index numbered k, or null.
    TIndex* Index(int32_t k) const { return PlaceVide(k) ? nullptr : LireElement(k); }
    // Frees every index and leaves no place.
    void Vider() override;
};

// Instantiated once, in ArrayOfIndex.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TIndex*, TMethodesIndex>;
extern template class _ARRAY_CLASS_<TIndex*, TMethodesIndex>;
