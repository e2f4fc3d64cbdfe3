#pragma once

// Why a failed course could not be placed (the course's RaisonEchec): 9 is the failure solver's, the
// others the failure analysis's.

#include <cstdint>

namespace RaisonEchecCours {
constexpr uint8_t Indeterminee = 0, DomaineCloture = 1, PasDePlace = 2, PlageTropPetite = 3, TropCoursMM = 4,
                  TropDureeCoursMM = 5, PlageAvecInterclasse = 6, PasDePlaceAvecPlagesLibres = 7, PlageAvecDP = 8,
                  AucuneSolution = 9, QuinzaineCoursFilsIncompatibleDomaine = 10;
}

// The name of a reason in the course dumps and lists; "?" for a value that names none.
const char* TexteRaisonEchec(uint8_t raison);
