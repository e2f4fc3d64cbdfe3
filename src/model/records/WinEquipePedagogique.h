#pragma once

// The teaching team of a resource: the teachers who teach its courses over given weeks. Teachers that
// stand for several people (an occurrence count other than 1) never belong to a team.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <vector>

struct CrochetsEquipePedagogique {
    // The teachers of a course as a resource of that genre sees them over the weeks (the course's
    // precision record), installed by the courses.
    std::function<std::vector<uint32_t>(uint8_t genre, uint32_t ressource, uint32_t cours,
                                        const TypeDomaineHebdomadaire& semaines)>
        ProfesseursPrecisionCours;
};
VOK_CROCHETS(CrochetsEquipePedagogique, ProfesseursPrecisionCours);
CrochetsEquipePedagogique& CrochetsDeLEquipePedagogique();

// The list its callers share; emptied and filled again by ListerEquipePedagogique.
TListeCardinaux& EquipePedagogiqueCourante();
void LibererEquipePedagogiqueCourante();

// The list emptied, then the sorted teachers of the resource's courses (and of its related resources').
void ListerEquipePedagogique(uint8_t genre, uint32_t ressource, TListeCardinaux& liste,
                             const TypeDomaineHebdomadaire& semaines);
void AjouterEquipeDuCours(uint8_t genre, uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          TListeCardinaux& liste);
