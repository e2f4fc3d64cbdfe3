#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfObject.h"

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
