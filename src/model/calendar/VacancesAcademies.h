#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The 35 academies of the ministry, each with its holiday zone and its departments. Zones 1 to 3 are the
// mainland zones A, B and C; the others belong to one overseas academy each.

struct TAcademie {
    const char* Nom; // UTF-8
    uint8_t Zone;
    // Up to eight department numbers, the list ending at its first 0; overseas ones as 971 ... 988.
    std::array<uint16_t, 8> Departements;
};

constexpr int32_t NombreAcademies = 35;
// Academy n (1 to 35) is entry n - 1.
extern const std::array<TAcademie, NombreAcademies> TableAcademies;

// "A", "B" or "C" for zones 1 to 3, the academy's own name for any other zone; empty outside 1 to 35.
std::string NomZoneAcademie(int32_t academie);

// The first academy that lists the department; 0 when none does (0 itself matches none).
int32_t AcademieDuDepartement(uint32_t departement);

// The academy whose name equals the text, case and accents ignored (both sides written in plain US-ASCII
// first); 0 when none.
int32_t AcademieDeNom(std::string_view nom);
