#pragma once

// The legend of the meeting plannings: which lines a meeting block shows, in which order, in the teachers'
// planning and in the guardians' (and students') planning, and whether the wishes are drawn. One program-wide
// record, kept as an 84-byte block of the base's preferences file; its defaults when the file holds no valid
// block. The grids and their blocks read it, the legend window edits it.

#include <array>
#include <cstdint>
#include <vector>

// The lines in their order, and the two plannings.
namespace LigneLegendeRencontre {
constexpr uint8_t Matiere = 0, Professeur = 1, Eleve = 2, Responsable = 3, Salle = 4, Nombre = 5;
} // namespace LigneLegendeRencontre
namespace PlanningLegendeRencontre {
constexpr uint8_t Professeurs = 0, Responsables = 1;
} // namespace PlanningLegendeRencontre

#pragma pack(push, 1)
struct TElementLegendeRencontre {
    uint8_t Affiche;
    uint8_t Disponible; // offered
    uint8_t Reserve[2];
    int32_t Position; // 0-based rank among the offered lines
};
struct TLegendeGrilleRencontre {
    uint8_t AfficherVoeux;
    uint8_t Reserve[3];
    TElementLegendeRencontre Plannings[2][LigneLegendeRencontre::Nombre];
};
#pragma pack(pop)
static_assert(sizeof(TLegendeGrilleRencontre) == 84);

TLegendeGrilleRencontre& LegendeGrilleRencontre();
// The defaults: the wishes shown; the teachers' planning: student, guardian, subject, room (no teacher line); the
// guardians' planning: teacher, student, subject, room (no guardian line).
void InitialiserLegendeGrilleRencontre();
TLegendeGrilleRencontre LegendeGrilleRencontreParDefaut();
// Flags 0 or 1, positions 0 to 4, the offered lines' positions all different.
bool LegendeGrilleRencontreValide(const TLegendeGrilleRencontre& legende);
// The block as stored, and read back: a block that is not valid gives the defaults (false).
std::array<uint8_t, sizeof(TLegendeGrilleRencontre)> OctetsLegendeGrilleRencontre();
bool LireOctetsLegendeGrilleRencontre(const uint8_t* octets);
// The shown lines of a planning in their order.
std::vector<uint8_t> LignesAfficheesLegende(uint8_t planning);
// The offered lines of a planning in their order, shown or not (what the legend window lists).
std::vector<uint8_t> LignesOffertesLegende(uint8_t planning);
// The offered line of rank `rang` (from 0) shown or hidden; false for a rank past the offered lines.
bool BasculerLigneLegende(uint8_t planning, size_t rang);
// The offered lines of ranks `rang` and `rang` + 1 exchange their places; false when either is missing.
bool EchangerLignesLegende(uint8_t planning, size_t rang);
// Bases before 10.0.4.2: in the guardians' planning, unless the student line is offered already, it takes the
// guardian line's position and shown state and is offered, and the guardian line is neither offered nor shown,
// at position 0.
void ConvertirLegendeGrilleRencontre();

// The block of the preferences file and the after-load step of older bases.
void InscrireLegendeGrilleRencontre();
