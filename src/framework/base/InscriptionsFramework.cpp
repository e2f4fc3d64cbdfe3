/*
 * Runs the framework's registration routines one after the other, so that the start-up needs a
 * single call; a unit with a new streamed class adds its routine here.
 */
#include "framework/base/InscriptionsFramework.h"
#include "framework/base/Crochets.h"

void InscrireClassesDuFramework()
{
    VOK_UNITE_INSCRITE();
    InscrireClassesArbre();
    InscrireClassesErreur();
    InscrireClassesErreurStatut();
    InscrireClassesProprietesPubliees();
    InscrireClassesCodage();
    InscrireClassesOutilDuree();
    InscrireClassesArraysOf();
    InscrireClassesArraysScalaires();
    InscrireClassesArrayOfTypeValeur();
    InscrireClassesArrayOfArrayOfTypeValeur();
    InscrireClassesArrayOfDomaine();
    InscrireClassesParametreInterface();
}
