#pragma once

// Whether two resources (genre, record) reach the same people or places: a group and its classes or
// parts, a class and its parts, linked parts, a room and the room groups above it.

#include <cstdint>

// The second resource is the first or one of its members (a part's class counts for the part).
bool RessourceConcernee(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2);
// The same test made symmetric.
bool RessourcesPartagentMembres(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2);
