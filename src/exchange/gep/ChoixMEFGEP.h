#pragma once

// The MEF options of the course choice for a base built from GEP: the MEF are those of the classes' GEP
// divisions and the MEF subjects the GEP subjects of the subjects; the base's own MEF answer otherwise.

#include <cstdint>
#include <vector>

// The base was built from GEP files: its MEF come from the GEP mirror.
bool MEFDepuisGEP();
// The GEP MEF data are there and the base's setting follows them.
bool MEFGEPDisponibles();
// The class's GEP division belongs to a GEP MEF.
bool ClasseAvecMEFGEP(uint32_t classe);
// The GEP subjects of the subject, each once.
void MatieresMEFGEP(uint32_t matiere, std::vector<uint32_t>& matieresGEP);
// 0 for a class without GEP division; 1 when one of the GEP subjects is in a MEF of the division; else 2.
uint8_t ConformiteMEFGEP(uint32_t classe, const std::vector<uint32_t>& matieresGEP);

// Wraps the course choice's MEF members: the GEP road for a base built from GEP, the base's own otherwise.
void InscrireChoixMEFGEP();
