/*
 * Registers the real, 64-bit integer, text and date array classes by name and instantiates no
 * template itself. The storage header is therefore not included: the member code comes from
 * ArraysEntiers.cpp, ArraysReels.cpp and ArraysTextes.cpp.
 */
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayOfWideString.h"

// Stored arrays are re-created by class name.

void InscrireClassesArraysScalaires()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TArrayOfDouble>();
    InscrireClasse<TPagedArrayOfDouble>();
    InscrireClasse<TFixedArrayOfDouble>();
    InscrireClasse<TArrayOfInt64>();
    InscrireClasse<TPagedArrayOfInt64>();
    InscrireClasse<TFixedArrayOfInt64>();
    // Families with the same element type are still registered one by one: the Real, Double and
    // TDateTime arrays all hold double, yet a stored array has to come back as the class that
    // wrote it.
    InscrireClasse<TArrayOfReal>();
    InscrireClasse<TPagedArrayOfReal>();
    InscrireClasse<TFixedArrayOfReal>();
    InscrireClasse<TArrayOfSingle>();
    InscrireClasse<TPagedArrayOfSingle>();
    InscrireClasse<TFixedArrayOfSingle>();
    InscrireClasse<TArrayOfString>();
    InscrireClasse<TPagedArrayOfString>();
    InscrireClasse<TFixedArrayOfString>();
    InscrireClasse<TArrayOfTDateTime>();
    InscrireClasse<TPagedArrayOfTDateTime>();
    InscrireClasse<TFixedArrayOfTDateTime>();
    InscrireClasse<TArrayOfWideString>();
    InscrireClasse<TPagedArrayOfWideString>();
    InscrireClasse<TFixedArrayOfWideString>();
}
