/*
 * Hands out one shared hook set, built on first use.
 */
#include "placement/model/CrochetsPlacement.h"
#include "framework/base/Crochets.h"

CrochetsPlacement& CrochetsDuPlacement()
{
    static CrochetsPlacement crochets;
    return crochets;
}
