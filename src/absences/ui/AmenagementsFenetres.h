#pragma once

// What the placement windows and the timetable grid ask of the arrangements of the weekly timetable: whether
// the weeks of a run hold substitutions or cancellations, and their removal once the user agreed (the
// calculation, solver, unplaced-courses and study-hall minimiser windows); and whether a resource of a block
// of a one-day grid is absent or its course does not take place in that week.

#include <cstdint>

// The resource of the grid kind is absent at one of the course's places (place .. place + duree - 1) in the
// week, or the course is cancelled then.
bool RessourceAbsenteOuRemplaceeDansGrille(uint8_t typeGrille, uint32_t ressource, uint32_t cours, uint32_t place,
                                           uint32_t duree, int32_t semaine);

void InscrireAmenagementsFenetres();
