/*
 * Supplies the ordering, tracing and array creation that the array templates call for article
 * pointers, and emits the template code for them once. The array does its comparing through
 * Comparer, whose criterion chooses the order.
 */
#include "datafile/articles/ArrayOfArticle.h"

#include "datafile/articles/Article.h"
#include "framework/containers/ArrayTemplateStockage.h"

int32_t TMethodesArticle::Comparer(TArticle* a, TArticle* b, int32_t critere, int32_t)
{
    if (critere == 0) {
        // An article at a position that holds no value compares as -2: the array knows only -1, 0, 1.
        const int32_t r = TArticle::Comparer(a, b);
        // Only the sign is kept, so -2 becomes -1 and such an article sorts as smaller.
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    if (critere == 1) {
        if (a == b)
            return 0;
        // A null article counts as handle 0, so it comes before an article with a positive handle.
        const int32_t ha = a != nullptr ? a->Handle() : 0;
        const int32_t hb = b != nullptr ? b->Handle() : 0;
        return ha < hb ? -1 : (ha > hb ? 1 : 0);
    }
    // Under another criterion all articles compare equal.
    return 0;
}

std::string TMethodesArticle::Tracer(TArticle* element, uint8_t detail, TCustomTraceur& t)
{
    return element != nullptr ? element->Trace(detail, &t) : std::string();
}

_CUSTOM_ARRAY_CLASS_<TArticle*, TMethodesArticle>* TMethodesArticle::CreerTableau(int32_t elementsParPage,
                                                                                bool dynamique, bool libererElements)
{
    return new TArrayOfArticle(elementsParPage, dynamique, libererElements);
}

template class _CUSTOM_ARRAY_CLASS_<TArticle*, TMethodesArticle>;
template class _ARRAY_CLASS_<TArticle*, TMethodesArticle>;
