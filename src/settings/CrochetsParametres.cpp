/*
 * Holds the one shared set of hooks, built on first call.
 */
#include "settings/CrochetsParametres.h"

CrochetsParametres& CrochetsDesParametres()
{
    static CrochetsParametres crochets;
    return crochets;
}
