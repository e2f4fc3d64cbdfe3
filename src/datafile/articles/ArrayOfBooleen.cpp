#include "datafile/articles/ArrayOfBooleen.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplateStockage.h"

// Stored Boolean arrays are re-created by class name.
namespace {
const TInscriptionClasse<TArrayOfBooleen> inscriptionArrayOfBooleen;
const TInscriptionClasse<TPagedArrayOfBooleen> inscriptionPagedArrayOfBooleen;
const TInscriptionClasse<TFixedArrayOfBooleen> inscriptionFixedArrayOfBooleen;
} // namespace

template class _CUSTOM_ARRAY_CLASS_<bool, TMethodesBooleen>;
template class _ARRAY_CLASS_<bool, TMethodesBooleen>;
template class _PAGED_ARRAY_CLASS_<bool, TMethodesBooleen>;
template class _FIXED_ARRAY_CLASS_<bool, TMethodesBooleen>;
