#pragma once

// The GEP correspondence of the base's classes, parts of classes and groups brought up to date against
// the GEP mirror, one resource at a time (the class conversions and the group commands ask it), and
// removed from a class that leaves its establishment.

#include <cstdint>

void InscrireCorrespondanceGEP();

// The class takes the whole division of its establishment named by its `NomDivisionGEP`, or, when that
// is empty, by its own name unless another class keeps that name as its `NomDivisionGEP`; it loses its
// division when none is found. The division found is marked processed. True when one was found.
bool EtablirCorrespondanceClasseGEP(uint32_t classe);
// The part takes the part division of its class's establishment named by its GEP division name, or
// loses its division. True when one was found.
bool EtablirCorrespondancePartieGEP(uint32_t partie);
// The group keeps its GEP group while the first establishment of the run that holds a GEP group of that
// name accepts its components; else it loses its correspondence. True when it keeps one.
bool EtablirCorrespondanceGroupeGEP(uint32_t groupe);
// Genre class (with its parts), part or group.
void MettreAJourCorrespondanceGEP(uint8_t genre, uint32_t ressource);
// The correspondences of the class, of the groups that hold it and of its parts removed.
void RetirerCorrespondancesGEP(uint32_t classe);
