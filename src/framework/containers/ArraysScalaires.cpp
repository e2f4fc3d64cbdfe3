#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayOfWideString.h"

// Stored arrays are re-created by class name.
namespace {
const TInscriptionClasse<TArrayOfDouble> inscriptionArrayOfDouble;
const TInscriptionClasse<TPagedArrayOfDouble> inscriptionPagedArrayOfDouble;
const TInscriptionClasse<TFixedArrayOfDouble> inscriptionFixedArrayOfDouble;
const TInscriptionClasse<TArrayOfInt64> inscriptionArrayOfInt64;
const TInscriptionClasse<TPagedArrayOfInt64> inscriptionPagedArrayOfInt64;
const TInscriptionClasse<TFixedArrayOfInt64> inscriptionFixedArrayOfInt64;
const TInscriptionClasse<TArrayOfReal> inscriptionArrayOfReal;
const TInscriptionClasse<TPagedArrayOfReal> inscriptionPagedArrayOfReal;
const TInscriptionClasse<TFixedArrayOfReal> inscriptionFixedArrayOfReal;
const TInscriptionClasse<TArrayOfSingle> inscriptionArrayOfSingle;
const TInscriptionClasse<TPagedArrayOfSingle> inscriptionPagedArrayOfSingle;
const TInscriptionClasse<TFixedArrayOfSingle> inscriptionFixedArrayOfSingle;
const TInscriptionClasse<TArrayOfString> inscriptionArrayOfString;
const TInscriptionClasse<TPagedArrayOfString> inscriptionPagedArrayOfString;
const TInscriptionClasse<TFixedArrayOfString> inscriptionFixedArrayOfString;
const TInscriptionClasse<TArrayOfTDateTime> inscriptionArrayOfTDateTime;
const TInscriptionClasse<TPagedArrayOfTDateTime> inscriptionPagedArrayOfTDateTime;
const TInscriptionClasse<TFixedArrayOfTDateTime> inscriptionFixedArrayOfTDateTime;
const TInscriptionClasse<TArrayOfWideString> inscriptionArrayOfWideString;
const TInscriptionClasse<TPagedArrayOfWideString> inscriptionPagedArrayOfWideString;
const TInscriptionClasse<TFixedArrayOfWideString> inscriptionFixedArrayOfWideString;
} // namespace
