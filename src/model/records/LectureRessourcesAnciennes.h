#pragma once

// The resources of bases of the old sequential format: one list of records of a common shape
// (teachers, groups, classes, class parts, rooms), each followed by its weekly occupancy, read into the
// 256-byte record of version 9 and converted into the records of their own tables.

#include "model/records/RessourcesAnciennes.h"

#include <array>
#include <cstdint>
#include <string>

class TFluxAncienFormat;
struct TypeVersion;

using TRessourceAncienne = std::array<uint8_t, TailleRessourceAncienne>;

// The size of a resource record in bases of that version.
uint32_t TailleRessourceAncienneVersion(const TypeVersion& version);
// A record read in the layout of the version brought to the 256-byte record, then adjusted.
TRessourceAncienne RessourceUnifiee(const uint8_t* lue, const TypeVersion& version);

// Each fills the work record of its table; false when the record may not be added.
bool ConvertirProfesseurAncienneVersion(const TRessourceAncienne& r);
bool ConvertirGroupeAncienneVersion(const TRessourceAncienne& r);
bool ConvertirClasseAncienneVersion(const TRessourceAncienne& r);
bool ConvertirPartieAncienneVersion(const TRessourceAncienne& r);
bool ConvertirSalleAncienneVersion(const TRessourceAncienne& r);

// A room name of at most 15 characters that no room has yet; false when none could be made.
bool RendreNomSalleUnique(std::string& nom);

// Reads `nombre` records with their occupancy; with `garder`, converts and adds each.
void LireRessourcesAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool garder);

// Throws std::logic_error when a field of an older layout runs past its record or over another field.
void VerifierDispositionsRessourcesAnciennes();
void InscrireLectureRessourcesAnciennes();
