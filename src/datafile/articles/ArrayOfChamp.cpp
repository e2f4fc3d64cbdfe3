/*
 * Supplies the ordering, copying, tracing and array creation used by the arrays of table fields.
 * Copying is the delicate part: a field is remade by its own class and then filled from the
 * source, with the options and tables carried by the copy context.
 */
#include "datafile/articles/ArrayOfChamp.h"

#include "datafile/articles/CustomTable.h"
#include "framework/base/Format.h"
#include "framework/translation/Dictionnaire.h"

#include <cstdint>
#include <strings.h>
#include "framework/containers/ArrayTemplateStockage.h"

int32_t TMethodesChamp::Comparer(TCustomChamp* a, TCustomChamp* b, int32_t critere, int32_t)
{
    if (critere == 0) {
        // Null fields come first and two nulls are equal, so the names are read only when both
        // fields exist.
        if (a == nullptr || b == nullptr)
            return a == b ? 0 : (a == nullptr ? -1 : 1);
        const int r = strcasecmp(a->Nom.c_str(), b->Nom.c_str());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    if (critere == 1) {
        // Converted to integers because the language gives no dependable order for unrelated
        // pointers compared with <.
        const auto x = reinterpret_cast<uintptr_t>(a);
        const auto y = reinterpret_cast<uintptr_t>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return 0;
}

void TMethodesChamp::Copier(TCustomChamp* source, TCustomChamp*& destination, TContexteAssignation* contexte)
{
    // The cast gives null for a missing context as well as for one of another kind. The copy is
    // then null rather than the source pointer, so two arrays never share a field through this
    // method.
    auto* champ = dynamic_cast<TContexteAssignationChamp*>(contexte);
    if (champ == nullptr || source == nullptr) {
        destination = nullptr;
        return;
    }
    // A table copied without one of its fields would give every later field the wrong number.
    TClassChamp classe = source->ClasseDuChamp();
    if (classe == nullptr || classe->CreerVierge == nullptr)
        throw EChampInconnu(Format(TraduireCle("ArticlesChampNonCopiable"), {source->ClassName(), source->Nom}));
    TParametreAssignationChamp& p = champ->Parametre;
    // The class creates the blank field, which keeps the source's concrete type; Assigner then
    // fills it for the table being built.
    destination = classe->CreerVierge();
    destination->Assigner(*source, p.Option, p.Base, p.TableSource, p.Table);
}

std::string TMethodesChamp::Tracer(TCustomChamp* element, uint8_t detail, TCustomTraceur& t)
{
    return element != nullptr ? element->TraceAvecClasse(detail, &t) : std::string();
}

_CUSTOM_ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>* TMethodesChamp::CreerTableau(int32_t elementsParPage,
                                                                                bool dynamique, bool libererElements)
{
    return new TArrayOfChamp(elementsParPage, dynamique, libererElements);
}

template class _CUSTOM_ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>;
template class _ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>;
