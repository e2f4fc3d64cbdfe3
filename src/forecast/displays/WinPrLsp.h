#pragma once

// For the print of the class councils' participants: the subjects each teacher teaches one class, so that
// each teacher's name can be followed by his subjects in brackets. The table lives for one print.

#include <cstdint>
#include <string>

// (Re)builds the table from the courses of the resource (a class with its parts: kind 2).
void ConstruireListeMatieresProfesseurs(uint32_t ressource, uint8_t genre);
// The labels recorded for the current teacher, in label order, joined with ", "; empty when none.
std::string MatieresDuProfesseurCourant();
void LibererListeMatieresProfesseurs();

// Frees the table at the end of a print, also when the print fails.
class ListeMatieresProfesseursGuard {
public:
    ListeMatieresProfesseursGuard(uint32_t ressource, uint8_t genre) { ConstruireListeMatieresProfesseurs(ressource, genre); }
    ~ListeMatieresProfesseursGuard() { LibererListeMatieresProfesseurs(); }
    ListeMatieresProfesseursGuard(const ListeMatieresProfesseursGuard&) = delete;
    ListeMatieresProfesseursGuard& operator=(const ListeMatieresProfesseursGuard&) = delete;
};
