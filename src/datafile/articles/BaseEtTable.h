#pragma once

#include "framework/containers/ArrayTemplate.h"

class TBase;
class TCustomTable;

// A table and the base it belongs to (either may be none).
struct TypeBaseEtTable {
    TBase* Base = nullptr;
    TCustomTable* Table = nullptr;
};

// Pairs ordered by base alone (as unsigned addresses); they are never stored element by element.
struct TMethodesBaseEtTable {
    static int32_t Comparer(const TypeBaseEtTable& a, const TypeBaseEtTable& b, int32_t, int32_t);
    static void Copier(const TypeBaseEtTable& source, TypeBaseEtTable& destination, TContexteAssignation*)
    {
        destination = source;
    }
    // An "Element" block "TypeBaseEtTable" holding the lines "Base" and "Table".
    static std::string Tracer(const TypeBaseEtTable& element, uint8_t detail, TCustomTraceur& t);
    static void Ecrire(const TypeBaseEtTable&, IFormatter&, TClassRef) {}
    static TypeBaseEtTable Lire(IFormatter&, TClassRef) { return TypeBaseEtTable{}; }
    static _CUSTOM_ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable>* CreerTableau(int32_t elementsParPage,
                                                                                    bool dynamique,
                                                                                    bool libererElements);
};

class TArrayOfBaseEtTable : public _ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable> {
public:
    using ParenteClasse = TParente<TArrayOfBaseEtTable, _ARRAY_CLASS_>;
    explicit TArrayOfBaseEtTable(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// "%s de %s" with the table's class name and its article class name, or "NIL".
std::string TexteTableDeClasse(TCustomTable* table);

// Instantiated once, in BaseEtTable.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable>;
extern template class _ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable>;
