/*
 * Keeps a table's indexes at stable numbers and owns them. Adding takes a free place, releasing
 * empties one without closing the gap, and the destructor frees what is left, since the base
 * template is told not to release elements.
 */
#include "datafile/articles/ArrayOfIndex.h"

#include <strings.h>
#include "framework/containers/ArrayTemplateStockage.h"

int32_t TMethodesIndex::Comparer(TIndex* a, TIndex* b, int32_t, int32_t)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    const int r = strcasecmp(a->Nom.c_str(), b->Nom.c_str());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void TMethodesIndex::Copier(TIndex* source, TIndex*& destination, TContexteAssignation* contexte)
{
    auto* index = dynamic_cast<TContexteAssignationIndex*>(contexte);
    if (index == nullptr || source == nullptr) {
        destination = nullptr;
        return;
    }
    // Held by a unique_ptr until Assigner is done, so an exception there frees the half-made index
    // and leaves the destination unchanged.
    auto copie = std::make_unique<TIndex>();
    copie->Assigner(*source, index->Parametre);
    destination = copie.release();
}

_CUSTOM_ARRAY_CLASS_<TIndex*, TMethodesIndex>* TMethodesIndex::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                          bool)
{
    return new TArrayOfIndex(elementsParPage, dynamique);
}

TArrayOfIndex::~TArrayOfIndex()
{
    Vider();
}

int32_t TArrayOfIndex::AjouterIndex(TIndex* index)
{
    // Compares addresses, not names: two different indexes of the same name are both accepted.
    for (int32_t p = PremierePlaceOccupee(); p >= 0; p = PlaceOccupeeSuivante(p))
        if (LireElement(p) == index)
            return -1;
    // A freed number is used again: with places 0 and 2 occupied and 1 empty, the new index gets
    // 1.
    const int32_t place = PremierePlaceVide();
    EcrireElement(index, place);
    return place;
}

void TArrayOfIndex::LibererIndex(int32_t k)
{
    if (PlaceVide(k))
        return;
    // The pointer is taken before the place is cleared, as it could not be read from there
    // afterwards.
    TIndex* index = LireElement(k);
    Effacer(k, true);
    delete index;
}

void TArrayOfIndex::Vider()
{
    // The pointers are set aside and the array emptied before the first delete, so no place ever
    // refers to a freed index.
    std::vector<TIndex*> index;
    for (int32_t p = PremierePlaceOccupee(); p >= 0; p = PlaceOccupeeSuivante(p))
        index.push_back(LireElement(p));
    SetNombreTotalElements(0);
    for (TIndex* i : index)
        delete i;
}

template class _CUSTOM_ARRAY_CLASS_<TIndex*, TMethodesIndex>;
template class _ARRAY_CLASS_<TIndex*, TMethodesIndex>;
