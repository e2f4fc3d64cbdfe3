#pragma once

// Where absences take a resource's courses away in the week of the class absence grid: one cell per calendar
// place of a week, each holding the courses met there and the absences that meet them, for the planning
// prints.

#include <cstdint>
#include <vector>

struct TPlaceAbsente {
    std::vector<uint32_t> Cours;
    std::vector<uint32_t> Absences;
    std::vector<bool> Marques;
};

// The cells, made by CreerPlacesAbsentes (one per calendar place of a week) and freed by LibererPlacesAbsentes.
std::vector<TPlaceAbsente>& PlacesAbsentes();
void CreerPlacesAbsentes();
void LibererPlacesAbsentes();

// The cells filled for the resource (genre 0 to 4) over SemainesGrilleAbsenceClasse: its placed courses
// (fathers left out) and the teachers' absences that overlap each; a class walks its parts too with
// `partiesAvecClasse`, a part its class first with `classeAvecPartie`.
void CalculerPlacesAbsentes(uint8_t genre, uint32_t ressource, bool partiesAvecClasse, bool classeAvecPartie);
