#include "framework/base/InscriptionsFramework.h"

void InscrireClassesDuFramework()
{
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
