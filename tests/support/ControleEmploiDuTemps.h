#pragma once

// The check of a timetable as the records hold it, shared by the tests and the benches.

#include "placement/model/ValeursPlaces.h"

#include <cstdint>
#include <string>

namespace vok::test {

// The timetable in the records walked on its own, without the constraint set, as it stands (also in the
// middle of a run): every resource at every place of every week holds no more courses than its
// occurrences, no class meets a course of one of its parts, no course lies beyond the week, on a hard
// unavailability of one of its resources or on a closed half-day. A son counts for its resources at its
// offset and over its weeks, its father for those of its own no son holds (its class) over its whole length.
struct TInfractionsEmploiDuTemps {
    uint32_t Placees = 0, Doubles = 0, ClassesEtParties = 0, Fermees = 0, Indisponibles = 0;
    uint32_t LignesIndisponibles = 0;
    std::string Details; // the first few of each kind
    uint32_t Total() const { return Doubles + ClassesEtParties + Fermees + Indisponibles; }
};
TInfractionsEmploiDuTemps ParcourirEmploiDuTemps(const TDimensionsGrille& dimensions);

} // namespace vok::test
