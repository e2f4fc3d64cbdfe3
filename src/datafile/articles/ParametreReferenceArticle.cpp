#include "datafile/articles/ParametreReferenceArticle.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "datafile/articles/CustomTable.h"
#include "framework/base/NomsDeClasse.h"

std::string TMethodesParametreReferenceArticle::TracerValeur(const TypeReferenceArticle& v, TCustomTraceur& t)
{
    std::string texte = t.EcrireLigne("Table");
    {
        TNiveauTrace niveau(t);
        texte += v.Table->Tracer(0, &t);
    }
    return texte + t.EcrireValeur("IndiceArticle", std::to_string(v.IndiceArticle));
}

std::string TParametreReferenceArticle::TracerProprietes(TCustomTraceur* traceur)
{
    if (FValeur.Table == nullptr || FValeur.IndiceArticle == NoArticleIndex)
        return TCustomParametre::TracerProprietes(traceur);
    return _PARAMETRE_CLASS_::TracerProprietes(traceur);
}

template class _PARAMETRE_CLASS_<TypeReferenceArticle, TMethodesParametreReferenceArticle>;

void InscrireClassesParametreReferenceArticle()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TParametreReferenceArticle>();
}
