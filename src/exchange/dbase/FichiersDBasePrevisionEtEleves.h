#pragma once

// The last 20 files of the DBase export: the forecast (MEF, their ties to classes and subjects, forecast
// services), places and countries, guardians and students with their subjects, the service repartition,
// the base's constants, the establishment, the hours of the grid, the calendars and the regimes, each one
// layout and one writer.

#include "exchange/dbase/ConventionsDBase.h"

#include <cstdint>
#include <span>
#include <vector>

namespace exportdbase {

std::span<const TFichierExportDBase> FichiersDBasePrevisionEtEleves();

// The groups of each student (record numbers, sorted), from one pass over the group components and the
// students' memberships; the number of group columns of the student file is the largest count, raised to 20.
struct TGroupesDesEleves {
    // Sorted by student.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Groupes;
    uint32_t NombreColonnes = 20;
    // The student's groups; empty for one in none.
    const std::vector<uint32_t>& DeLEleve(uint32_t eleve) const;
};
TGroupesDesEleves CalculerGroupesDesEleves();
// The number a student's establishment number gives: its first 5 characters as a whole number, 0 when
// they are not one.
int32_t NumeroEtablissementEleve(std::string_view numero);

} // namespace exportdbase
