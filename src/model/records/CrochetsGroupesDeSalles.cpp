/*
 * Keeps the one shared set of room group hooks, built at first use.
 */
#include "model/records/CrochetsGroupesDeSalles.h"

CrochetsGroupesDeSalles& CrochetsDesGroupesDeSalles()
{
    static CrochetsGroupesDeSalles crochets;
    return crochets;
}
