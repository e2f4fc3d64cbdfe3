/*
 * Supplies the ordering, trace and creation functions that the array template calls for pairs of
 * base and table, and instantiates that template for them.
 */
#include "datafile/articles/BaseEtTable.h"

#include "datafile/articles/Base.h"
#include "datafile/articles/CustomTable.h"
#include "framework/base/Format.h"
#include "framework/containers/ArrayTemplateStockage.h"

int32_t TMethodesBaseEtTable::Comparer(const TypeBaseEtTable& a, const TypeBaseEtTable& b, int32_t, int32_t)
{
    // The addresses are compared as integers because C++ leaves the order of unrelated pointers
    // with < unspecified. The table plays no part: two pairs with the same base and different
    // tables compare as 0.
    const auto x = reinterpret_cast<uintptr_t>(a.Base);
    const auto y = reinterpret_cast<uintptr_t>(b.Base);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string TexteTableDeClasse(TCustomTable* table)
{
    if (table == nullptr)
        return "NIL";
    const TClassRef classe = table->ClasseArticle();
    return Format("%s de %s", {table->ClassName(), classe != nullptr ? classe->ClassName() : std::string("NIL")});
}

std::string TMethodesBaseEtTable::Tracer(const TypeBaseEtTable& element, uint8_t, TCustomTraceur& t)
{
    std::string texte = t.OuvrirBloc("Element", "TypeBaseEtTable");
    {
        TNiveauTrace niveau(t);
        texte += t.EcrireValeur("Base", element.Base != nullptr ? element.Base->TexteCourt() : std::string("NIL"));
        texte += t.EcrireValeur("Table", TexteTableDeClasse(element.Table));
    }
    return texte + t.FermerBloc("Element");
}

_CUSTOM_ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable>*
TMethodesBaseEtTable::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfBaseEtTable(elementsParPage, dynamique, libererElements);
}

// The header declares these instantiations extern, so units that include it rely on the code
// generated here; removing either line would leave their references unresolved at link time.
template class _CUSTOM_ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable>;
template class _ARRAY_CLASS_<TypeBaseEtTable, TMethodesBaseEtTable>;
