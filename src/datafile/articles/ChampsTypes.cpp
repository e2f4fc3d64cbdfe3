#include "datafile/articles/ChampsTypes.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

namespace {

CrochetsValeursDerivees Hooks;

} // namespace

CrochetsValeursDerivees& CrochetsDesValeursDerivees()
{
    return Hooks;
}

// Each field class stands for its type names.
void InscrireClassesChampsTypes()
{
    VOK_UNITE_INSCRITE();
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampBooleen>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampCardinal>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampInteger>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampInt64>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampDouble>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampReal>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampSingle>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampTDateTime>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampDuree>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampString>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampWideString>());
}
