/*
 * A function-local static gives every caller the same hook table.
 */
#include "datafile/articles/ReferentielHooks.h"

CrochetsReferentiel& CrochetsDuReferentiel()
{
    static CrochetsReferentiel crochets;
    return crochets;
}
