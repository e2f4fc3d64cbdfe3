/*
 * Generates the template code of the duration, object pointer and class reference arrays, then
 * offers one routine that registers array classes so that stored arrays can be re-created by name.
 * The two jobs are independent: the Cardinal and Integer classes are registered here, while their
 * templates are instantiated in ArraysEntiers.cpp.
 */
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ArrayTemplateStockage.h"

// Stored arrays are re-created by class name.
template class _CUSTOM_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _PAGED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _FIXED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
template class _CUSTOM_ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _PAGED_ARRAY_CLASS_<TObject*, TMethodesTObject>;
template class _FIXED_ARRAY_CLASS_<TObject*, TMethodesTObject>;
// Class references get the custom and plain forms alone, which matches the single TArrayOfClasses
// registered below.
template class _CUSTOM_ARRAY_CLASS_<TClassRef, TMethodesClasses>;
template class _ARRAY_CLASS_<TClassRef, TMethodesClasses>;

// Registers the plain, paged and fixed class of a family separately, since each is a distinct
// class with its own stored name. A form added to a family needs its own line here before a stored
// array of that class can be re-created.
void InscrireClassesArraysOf()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TArrayOfCardinal>();
    InscrireClasse<TPagedArrayOfCardinal>();
    InscrireClasse<TFixedArrayOfCardinal>();
    InscrireClasse<TArrayOfInteger>();
    InscrireClasse<TPagedArrayOfInteger>();
    InscrireClasse<TFixedArrayOfInteger>();
    InscrireClasse<TArrayOfTObject>();
    InscrireClasse<TPagedArrayOfTObject>();
    InscrireClasse<TFixedArrayOfTObject>();
    InscrireClasse<TArrayOfClasses>();
    InscrireClasse<TArrayOfDuree>();
    InscrireClasse<TPagedArrayOfDuree>();
    InscrireClasse<TFixedArrayOfDuree>();
}
