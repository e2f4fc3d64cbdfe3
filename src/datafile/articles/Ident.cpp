#include "datafile/articles/Ident.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplateStockage.h"

namespace {
const TInscriptionClasse<TParametreIdent> InscriptionClasse;
const TInscriptionParametre<TParametreIdent> InscriptionType{"TypeIdent"};

struct TInscriptionChampIdent {
    TInscriptionChampIdent() { TCustomChamp::EnregistrerTypes(ClasseChamp<TChampIdent>()); }
} InscriptionChamp;
} // namespace

template class _CUSTOM_ARRAY_CLASS_<TypeIdent, TMethodesIdent>;
template class _ARRAY_CLASS_<TypeIdent, TMethodesIdent>;
template class _PARAMETRE_CLASS_<TypeIdent, TMethodesParametreIdent>;
template class _CHAMP_CLASS_<TypeIdent, TTypeChampIdent>;
