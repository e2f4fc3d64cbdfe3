#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// ---- School holidays of the zones ----------------------------------------------------------------

constexpr uint8_t NombreZonesVacances = 13;

// One holiday: the last school day before it and the first day back; the holiday days lie strictly
// between them.
struct TPeriodeVacances {
    double Debut = 0;
    double Reprise = 0;
};
using TypeTableauVacancesScolaires = std::vector<TPeriodeVacances>;

// The school year of the data for the current base's dates: for zones 10 and 13 the calendar year of the
// first date, or the next one when its 1 January is strictly nearer; otherwise the year of the first
// date, less one when its 1 August is on or after the last date.
int32_t AnneeDeReference(int32_t zone);

// The holidays of the zone for the school year starting in `annee` (the calendar year for zones 10 and
// 13), in date order; empty for zone 0 or where the shipped data has none.
TypeTableauVacancesScolaires VacancesScolaires(int32_t annee, int32_t zone);

// The shipped file's text read: by (zone, school year), the holidays of each line "zone year first-back ..."
// (dates AAAA-MM-JJ); a line that does not parse is left out whole.
std::map<std::pair<int32_t, int32_t>, TypeTableauVacancesScolaires> DonneesVacancesDuTexte(std::string_view texte);

// Zone 0: whether some zone 0 to 13 has data for the reference year of zone 0.
bool DonneesVacancesDisponibles(int32_t zone);
// The same for the zone of the academy so named (0 when no academy bears the name).
bool DonneesVacancesAcademie(std::string_view nomAcademie);
