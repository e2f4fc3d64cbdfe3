#pragma once

// The framework's classes that a stream names, entered in the class-name registry by the start-up: one
// routine per unit, each harmless when run again.
void InscrireClassesArbre();
void InscrireClassesErreur();
void InscrireClassesErreurStatut();
void InscrireClassesProprietesPubliees();
void InscrireClassesCodage();
void InscrireClassesOutilDuree();
void InscrireClassesArraysOf();
void InscrireClassesArraysScalaires();
void InscrireClassesArrayOfTypeValeur();
void InscrireClassesArrayOfArrayOfTypeValeur();
void InscrireClassesArrayOfDomaine();
void InscrireClassesParametreInterface();

// Every routine above, run by InscrireUnitesDuNoyau before any other unit's.
void InscrireClassesDuFramework();
