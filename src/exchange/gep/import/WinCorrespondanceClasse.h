#pragma once

// The GEP correspondence of the base's classes and parts of classes brought up to date against the GEP
// mirror, one resource at a time (the class conversions ask it), and removed from a class that leaves its
// establishment.

#include <cstdint>

void InscrireCorrespondanceGEP();

// The class takes the whole division of its establishment named by its `NomDivisionGEP`, or, when that
// is empty, by its own name unless another class keeps that name as its `NomDivisionGEP`; it loses its
// division when none is found. The division found is marked processed. True when one was found.
bool EtablirCorrespondanceClasseGEP(uint32_t classe);
// The part takes the part division of its class's establishment named by its GEP division name, or
// loses its division. True when one was found.
bool EtablirCorrespondancePartieGEP(uint32_t partie);
// Genre class (with its parts) or part; a group keeps its correspondence as it is.
void MettreAJourCorrespondanceGEP(uint8_t genre, uint32_t ressource);
// The correspondences of the class, of the groups that hold it and of its parts removed.
void RetirerCorrespondancesGEP(uint32_t classe);
// The pass over the whole base, as far as it goes for now: every class and its parts re-linked to their
// divisions. Nothing happens in a base without GEP data.
void EtablirCorrespondancesGEP();
