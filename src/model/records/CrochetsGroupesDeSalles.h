#pragma once

// What the rooms ask of the room groups, whose relations (RelationsSalles) are kept after them: the group a
// room belongs to, the groups above it and the walks of a group's members. RelationsSalles fills them at start.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>

// Member walk flags.
constexpr uint32_t MembresSimples = 0x01;
constexpr uint32_t MembresGroupes = 0x02;
constexpr uint32_t MembresDesSousGroupes = 0x04;

// The step of a room's deletion that takes it out of its groups, before those of RangSuppressionSalle.
constexpr int32_t RangSuppressionSalleGroupes = 5;

struct CrochetsGroupesDeSalles {
    // The group a room belongs to, 0 for none.
    std::function<uint32_t(uint32_t salle)> GroupeDeSallesDeSalle;
    // The room when asked, then each group above it, innermost first.
    std::function<bool(std::vector<uint32_t>* groupes, uint32_t salle, bool avecSalle)> ListeGroupesDeSalle;
    // Each member of a group (as the flags say) current among the rooms, until the routine answers true.
    std::function<bool(uint32_t groupe, const std::function<bool()>& routine, uint32_t drapeaux)>
        ParcourirMembresGroupe;
    std::function<uint32_t(uint32_t groupe, uint32_t drapeaux)> SommeOccurrencesMembres;
};
VOK_CROCHETS(CrochetsGroupesDeSalles, GroupeDeSallesDeSalle, ListeGroupesDeSalle, ParcourirMembresGroupe,
             SommeOccurrencesMembres);
CrochetsGroupesDeSalles& CrochetsDesGroupesDeSalles();
