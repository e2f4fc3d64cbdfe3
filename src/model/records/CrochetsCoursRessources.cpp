/*
 * Keeps the one shared hook set and reads the course table's description through it.
 */
#include "model/records/CrochetsCoursRessources.h"

CrochetsCoursRessources& CrochetsDesCoursRessources()
{
    static CrochetsCoursRessources crochets;
    return crochets;
}

const cadre::Table& TableDesCours() { return *CrochetsDesCoursRessources().Table(); }
