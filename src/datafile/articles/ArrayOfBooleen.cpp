/*
 * Emits the code of the Boolean array templates once and registers the three concrete classes;
 * InscrireClassesArrayOfBooleen has to run before a stored array can be re-created from its class
 * name.
 */
#include "datafile/articles/ArrayOfBooleen.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplateStockage.h"

// Stored Boolean arrays are re-created by class name.
template class _CUSTOM_ARRAY_CLASS_<bool, TMethodesBooleen>;
template class _ARRAY_CLASS_<bool, TMethodesBooleen>;
template class _PAGED_ARRAY_CLASS_<bool, TMethodesBooleen>;
template class _FIXED_ARRAY_CLASS_<bool, TMethodesBooleen>;

void InscrireClassesArrayOfBooleen()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TArrayOfBooleen>();
    InscrireClasse<TPagedArrayOfBooleen>();
    InscrireClasse<TFixedArrayOfBooleen>();
}
