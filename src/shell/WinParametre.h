#pragma once

#include "settings/InfosBase.h"

#include <array>
#include <cstdint>
#include <string>

// Process-wide names and defaults: the days and months in the user's language, the consultation rights in
// force, the letter flag, and the display names of course modalities, class kinds and course kinds.

// Sunday first (index 0 Sunday to 6 Saturday).
extern std::array<std::string, 7> NomsLongsJours;
extern std::array<std::string, 7> NomsCourtsJours;
// January first.
extern std::array<std::string, 12> NomsCourtsMois;
extern std::array<std::string, 12> NomsLongsMois;

// The consultation rights in force; the consultation password window copies a base's record into them.
DroitsConsultation& DroitsConsultationCourants();
// Every byte right on but the letters and SMS; 0 weeks before, 1 after.
DroitsConsultation DroitsConsultationDeDepart();
// Read by the letter engine; cleared by the reset of the parameters.
extern bool DrapeauCourrier;

// At start: normal access mode, the rights' start values, the names read from their keys, then the
// parameters of the current base put back to their defaults.
void InitialiserWinParametre();
// Reads the day and month names from the dictionary.
void LireNomsJoursEtMois();

// Modality 0 to 5 (the high bit ignored), short ("", "S", "O", "F", "N", "X") or long.
std::string NomModalite(uint32_t modalite, bool court);
// 0 "Classe", 1 "Dedoublee", 2 "Reduite"; any other kind leaves the text as it was.
void NomTypeClasse(int32_t genre, std::string& texte);
// The text of the course kind's key (high bit ignored); "??" for an unknown kind.
std::string NomTypeCours(uint32_t genre);
// The branch of an unexpected kind of course or absence.
void AucuneAction();

// The letter flag's step of the parameters' defaults.
void InscrireWinParametre();
