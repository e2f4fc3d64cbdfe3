#pragma once

// The relations between resources of bases of the old format: one table held the links of a group to its
// components, of two parts of class, of a room group to its rooms, and one self record per extracted
// resource. Each record read is brought to the 88-byte form (RelationAncienne, model/records/
// RessourcesAnciennes.h), gives its flag and its link to the current tables, and is kept as read in the
// base's table of old relations.

#include "model/records/RessourcesAnciennes.h"

#include <array>
#include <cstdint>

class TFluxAncienFormat;
struct TypeVersion;

using TRelationAncienne = std::array<uint8_t, TailleRelationAncienne>;

// The stored size in a version: 60 bytes before major 7, 84 for majors 7 and 8, 88 from 9.
uint32_t TailleRelationAncienneVersion(const TypeVersion& version);
// A stored record of that version (TailleRelationAncienneVersion bytes) in the 88-byte form; every name is
// cut to what its field holds.
TRelationAncienne RelationAncienneUnifiee(const uint8_t* lue, const TypeVersion& version);
// Reads `nombre` records of the base's version from the stream (the count checked against what remains
// first) and handles each; the resources of the same file were read before, with their translations.
void LireRelationsAnciennes(TFluxAncienFormat& flux, uint32_t nombre);

// Run at start: the old-format reading hands the relation block to this unit, after the resources.
void InscrireLectureRelationsAnciennes();
