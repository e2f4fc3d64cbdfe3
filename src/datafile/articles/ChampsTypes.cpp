#include "datafile/articles/ChampsTypes.h"

namespace {

CrochetsValeursDerivees Hooks;

// Each field class stands for its type names from the start.
template <class T>
struct TInscriptionChamp {
    TInscriptionChamp() { TCustomChamp::EnregistrerTypes(ClasseChamp<T>()); }
};

const TInscriptionChamp<TChampBooleen> InscriptionBooleen;
const TInscriptionChamp<TChampCardinal> InscriptionCardinal;
const TInscriptionChamp<TChampInteger> InscriptionInteger;
const TInscriptionChamp<TChampInt64> InscriptionInt64;
const TInscriptionChamp<TChampDouble> InscriptionDouble;
const TInscriptionChamp<TChampReal> InscriptionReal;
const TInscriptionChamp<TChampSingle> InscriptionSingle;
const TInscriptionChamp<TChampTDateTime> InscriptionTDateTime;
const TInscriptionChamp<TChampDuree> InscriptionDuree;
const TInscriptionChamp<TChampString> InscriptionString;
const TInscriptionChamp<TChampWideString> InscriptionWideString;

} // namespace

CrochetsValeursDerivees& CrochetsDesValeursDerivees()
{
    return Hooks;
}
