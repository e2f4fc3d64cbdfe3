#include "datafile/articles/Ident.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplateStockage.h"

template class _CUSTOM_ARRAY_CLASS_<TypeIdent, TMethodesIdent>;
template class _ARRAY_CLASS_<TypeIdent, TMethodesIdent>;
template class _PARAMETRE_CLASS_<TypeIdent, TMethodesParametreIdent>;
template class _CHAMP_CLASS_<TypeIdent, TTypeChampIdent>;

void InscrireClassesIdent()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TParametreIdent>();
    InscrireTypesParametre<TParametreIdent>({"TypeIdent"});
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampIdent>());
}
