#include "datafile/articles/Ident.h"

#include "framework/base/NomsDeClasse.h"

namespace {
const TInscriptionClasse<TParametreIdent> InscriptionClasse;
const TInscriptionParametre<TParametreIdent> InscriptionType{"TypeIdent"};

struct TInscriptionChampIdent {
    TInscriptionChampIdent() { TCustomChamp::EnregistrerTypes(ClasseChamp<TChampIdent>()); }
} InscriptionChamp;
} // namespace
