#pragma once

// The start-up of the councils' window units: each puts its program-wide state in the condition of the program's
// start and fills what the core and the windows below ask of it.

void InscrireInterfaceConseils();
