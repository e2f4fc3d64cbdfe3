#include "datafile/articles/ListeChampsPublies.h"

namespace {
TClassRef ClasseElementParDefaut = nullptr;
}

TListeChampsPublies::TListeChampsPublies(TClassRef classe, TClassRef classeElement)
    : TListeProprietesPubliees(classe, classeElement != nullptr ? classeElement : ClasseElementParDefaut)
{
}

void TListeChampsPublies::FixerClasseElementParDefaut(TClassRef classe)
{
    ClasseElementParDefaut = classe;
}
