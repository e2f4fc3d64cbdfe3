#pragma once

// Whether a resource takes part in a course: linked to it itself, or through a resource that stands for it
// (a part's class, a class's groups and parts), over some of the weeks asked.

#include "framework/time/Semaines.h"
#include "model/records/ParcoursRessources.h"

#include <cstdint>

// True when the resource, or a resource that the flags let stand for it, is linked to the course over at
// least one week of the set. The tables' current records are kept.
bool RessourceParticipeAuCours(uint8_t genre, uint32_t ressource, uint32_t cours, const DrapeauxParcours& drapeaux,
                               const TypeDomaineHebdomadaire& semaines);
