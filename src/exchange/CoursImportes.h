#pragma once

#include <cstdint>
#include <functional>

#include "framework/time/Semaines.h"

struct TCours;

// A course that an import makes of one subject: extracted, not placed, its own father, the weeks choice "H", the
// period A and B, on the calendar and over the weeks given, with a new identifier and its effective alternation;
// `regler` sets what is the import's own before the first write. Its number, current after; 0 when the course or
// one of its writes is refused.
uint32_t CreerCoursImporte(uint32_t matiere, uint32_t ponderation, uint32_t duree, uint32_t calendrier,
                           const TypeDomaineHebdomadaire& semaines, const std::function<void(TCours&)>& regler = {});
