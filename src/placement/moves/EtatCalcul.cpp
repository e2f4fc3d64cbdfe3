/*
 * Hands every caller the same run state, built on first call.
 */
#include "placement/moves/EtatCalcul.h"

TEtatCalcul& EtatCalcul()
{
    static TEtatCalcul etat;
    return etat;
}
