#include "datafile/articles/ArrayOfBooleen.h"

#include "framework/base/NomsDeClasse.h"

// Stored Boolean arrays are re-created by class name.
namespace {
const TInscriptionClasse<TArrayOfBooleen> inscriptionArrayOfBooleen;
const TInscriptionClasse<TPagedArrayOfBooleen> inscriptionPagedArrayOfBooleen;
const TInscriptionClasse<TFixedArrayOfBooleen> inscriptionFixedArrayOfBooleen;
} // namespace
