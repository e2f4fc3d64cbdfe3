#include "framework/containers/ArrayOfItemInfoAcces.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Serialisation.h"
#include "platform/TexteAscii.h"
#include "framework/base/Traces.h"
#include "framework/containers/ArticleModelHooks.h"

#include <algorithm>
#include "framework/containers/ArrayTemplateStockage.h"

namespace {

// Byte order with the ASCII letters taken without case.
int32_t ComparerTexte(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(MajusculeAscii(a[i]));
        const auto cb = static_cast<unsigned char>(MajusculeAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const std::string& NomDeClasse(TClassRef classe)
{
    static const std::string aucune;
    return classe != nullptr ? classe->ClassName() : aucune;
}

} // namespace

TypeItemInfoAcces TMethodesItemInfoAcces::ElementVide()
{
    return {CrochetsDuModeleArticles().ClasseArticle, 2147483647u, nullptr};
}

void TMethodesItemInfoAcces::Copier(const TypeItemInfoAcces& source, TypeItemInfoAcces& destination,
                                    TContexteAssignation*)
{
    destination = source;
}

int32_t TMethodesItemInfoAcces::Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, int32_t, int32_t)
{
    if (const int32_t r = ComparerTexte(NomDeClasse(a.ClasseArticle), NomDeClasse(b.ClasseArticle)); r != 0)
        return r;
    if (a.NumeroChamp != b.NumeroChamp)
        return a.NumeroChamp < b.NumeroChamp ? -1 : 1;
    return 0;
}

std::string TMethodesItemInfoAcces::Tracer(const TypeItemInfoAcces& element, uint8_t, TCustomTraceur& t)
{
    std::string texte = t.OuvrirBloc("Element", "TypeItemInfoAcces");
    {
        TNiveauTrace niveau(t);
        texte += t.EcrireValeur("ClasseArticle", NomDeClasse(element.ClasseArticle));
        texte += t.EcrireValeur("NumeroChamp", std::to_string(static_cast<int32_t>(element.NumeroChamp)));
    }
    return texte + t.FermerBloc("Element");
}

void TMethodesItemInfoAcces::Ecrire(const TypeItemInfoAcces& element, IFormatter& formatter, TClassRef)
{
    formatter.EcrireChaine(NomDeClasse(element.ClasseArticle));
    formatter.EcrireEntier(static_cast<int32_t>(element.NumeroChamp));
}

TypeItemInfoAcces TMethodesItemInfoAcces::Lire(IFormatter& formatter, TClassRef)
{
    std::string nom;
    int32_t numero = 0;
    ExigerLecture(formatter.LireChaine(nom) >= 0);
    ExigerLecture(formatter.LireEntier(numero) == 4);
    return {TGestionnaireNomsDeClasse::Classe(nom), static_cast<uint32_t>(numero), nullptr};
}

template class _CUSTOM_ARRAY_CLASS_<TypeItemInfoAcces, TMethodesItemInfoAcces>;
template class _ARRAY_CLASS_<TypeItemInfoAcces, TMethodesItemInfoAcces>;
