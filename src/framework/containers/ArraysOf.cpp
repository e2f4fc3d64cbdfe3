#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ArrayTemplateStockage.h"

// Stored arrays are re-created by class name.
namespace {
const TInscriptionClasse<TArrayOfCardinal> inscriptionArrayOfCardinal;
const TInscriptionClasse<TPagedArrayOfCardinal> inscriptionPagedArrayOfCardinal;
const TInscriptionClasse<TFixedArrayOfCardinal> inscriptionFixedArrayOfCardinal;
const TInscriptionClasse<TArrayOfInteger> inscriptionArrayOfInteger;
const TInscriptionClasse<TPagedArrayOfInteger> inscriptionPagedArrayOfInteger;
const TInscriptionClasse<TFixedArrayOfInteger> inscriptionFixedArrayOfInteger;
const TInscriptionClasse<TArrayOfTObject> inscriptionArrayOfTObject;
const TInscriptionClasse<TPagedArrayOfTObject> inscriptionPagedArrayOfTObject;
const TInscriptionClasse<TFixedArrayOfTObject> inscriptionFixedArrayOfTObject;
const TInscriptionClasse<TArrayOfClasses> inscriptionArrayOfClasses;
const TInscriptionClasse<TArrayOfDuree> inscriptionArrayOfDuree;
const TInscriptionClasse<TPagedArrayOfDuree> inscriptionPagedArrayOfDuree;
const TInscriptionClasse<TFixedArrayOfDuree> inscriptionFixedArrayOfDuree;
} // namespace

template class _CUSTOM_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _PAGED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _FIXED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _CUSTOM_ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _PAGED_ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _FIXED_ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _CUSTOM_ARRAY_CLASS_<TClassRef, TMethodesClasses>;
template class _ARRAY_CLASS_<TClassRef, TMethodesClasses>;
