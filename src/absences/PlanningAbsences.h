#pragma once

// The rows of the planning of absences for one day: one per occurrence of a course an absence cancels for
// a class or a part of class, over the places no substitute covers for it; consecutive places of one course
// make one occurrence. Reads the current base.

#include <cstdint>
#include <string>
#include <vector>

struct TLignePlanning {
    uint32_t Classe = 0;    // the class (for a part, its class)
    uint32_t Ressource = 0; // the class or the part of the row
    std::string NomClasse;  // at most 16 characters
    std::string NomRessource;
    uint32_t Cours = 0; // 0 for the class row that stands above its parts
    uint32_t PlaceDebut = 0, PlaceFin = 0; // week places
    uint8_t Genre = 2;                     // 2 class, 3 part of class
    bool HorsClasse = false;               // the course is not one of the class itself
};

// The rows for the date, by class name, class, genre, resource name, resource and places; parts of class
// get rows of their own (under a class row without course) with `partiesSeparees`, else count for their
// class. Nothing on a public holiday.
std::vector<TLignePlanning> CollecterLignesPlanning(bool partiesSeparees, double date);

// The classes and then the parts that have rows, each once, in the rows' order.
void RessourcesDesLignes(const std::vector<TLignePlanning>& lignes, std::vector<uint32_t>& classes,
                         std::vector<uint32_t>& parties);

// Whether the resources are related as the planning groups its rows: a group and one of its classes or parts,
// a class and one of its parts, two related parts, two related rooms (or a room and the group of the other).
bool RessourcesEnRelation(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2);
