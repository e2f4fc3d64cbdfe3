/*
 * Hands every caller the same calculation state, built on first use.
 */
#include "placement/EtatCalcul.h"

TEtatCalcul& EtatCalcul()
{
    static TEtatCalcul etat;
    return etat;
}
