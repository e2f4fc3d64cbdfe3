#include "framework/containers/ArrayOfReferenceArticle.h"

#include "framework/base/Traces.h"
#include "framework/containers/ArticleModelHooks.h"

#include <functional>
#include "framework/containers/ArrayTemplateStockage.h"

void TMethodesReferenceArticle::Copier(const TypeReferenceArticle& source, TypeReferenceArticle& destination,
                                       TContexteAssignation* contexte)
{
    const CrochetsModeleArticles& h = CrochetsDuModeleArticles();
    destination.IndiceArticle = source.IndiceArticle;
    destination.Table = source.Table;
    TBase* base = nullptr;
    if (contexte != nullptr && h.BaseDestinationDeContexte != nullptr && h.BaseDestinationDeContexte(contexte, base)) {
        destination.Table = nullptr;
        if (base != nullptr && source.Table != nullptr && h.ClasseArticlesDeTable != nullptr && h.TableDeClasse != nullptr)
            destination.Table = h.TableDeClasse(base, h.ClasseArticlesDeTable(source.Table));
    }
}

int32_t TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, int32_t,
                                            int32_t contexte)
{
    const CrochetsModeleArticles& h = CrochetsDuModeleArticles();
    if (contexte != 0 && a.Table != nullptr && b.Table != nullptr && h.ComparerArticles != nullptr)
        return h.ComparerArticles(a.Table, a.IndiceArticle, b.Table, b.IndiceArticle,
                                  static_cast<uint32_t>(contexte) - 1);
    if (a.Table != b.Table)
        return std::less<const TCustomTable*>()(a.Table, b.Table) ? -1 : 1;
    const auto ia = static_cast<uint32_t>(a.IndiceArticle);
    const auto ib = static_cast<uint32_t>(b.IndiceArticle);
    if (ia != ib)
        return ia < ib ? -1 : 1;
    return 0;
}

std::string TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& element, uint8_t detail,
                                              TCustomTraceur& t)
{
    if (EstReferenceNulle(element))
        return std::string();
    const CrochetsModeleArticles& h = CrochetsDuModeleArticles();
    if (detail != 0)
        return h.TracerArticle != nullptr ? h.TracerArticle(element.Table, element.IndiceArticle, detail, &t)
                                          : std::string();
    std::string texte = t.OuvrirBloc("classe", "_DATA_CLASS_METHODS_");
    {
        TNiveauTrace niveau(t);
        const std::string table = h.TracerTable != nullptr ? h.TracerTable(element.Table, detail, &t) : std::string();
        texte += t.EcrireValeur("Table", table);
        texte += t.EcrireValeur("IndiceArticle", std::to_string(element.IndiceArticle));
    }
    return texte + t.FermerBloc("classe");
}

std::string TMethodesReferenceArticle::TexteElement(const TypeReferenceArticle& element)
{
    const CrochetsModeleArticles& h = CrochetsDuModeleArticles();
    if (element.Table == nullptr || h.TexteArticle == nullptr)
        return std::string();
    return h.TexteArticle(element.Table, element.IndiceArticle);
}

_CUSTOM_ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>*
TMethodesReferenceArticle::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfReferenceArticle(elementsParPage, dynamique, libererElements);
}

template class _CUSTOM_ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>;
template class _ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>;
