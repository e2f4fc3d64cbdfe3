/*
 * Holds the single set of GEP link hooks, built at the first call and shared by reference, so that
 * installers and callers see the same functions.
 */
#include "model/courses/LiensGEP.h"

CrochetsLiensGEP& CrochetsDesLiensGEP()
{
    static CrochetsLiensGEP crochets;
    return crochets;
}
