#pragma once

// Pairs of teachers the allocation must not put in one class (table "RELATIONPROFSINCOMPATIBLES"). A pair
// holds in either order; a teacher paired with himself must not teach two subjects to one class. Every
// routine acts on the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationProfsIncompatibles {
    VOK_MEMBRES_LIEN(Professeur1, Professeur2);
};
#pragma pack(pop)
static_assert(sizeof(TRelationProfsIncompatibles) == 16);

constexpr uint32_t TailleEnregistrementRelationProfsIncompatibles = 12;
constexpr uint32_t TailleEnregistrementRelationProfsIncompatiblesAncien = 8; // old stream, before version 10
namespace IndexRelationProfsIncompatibles {
constexpr int32_t Premier = 3, Second = 4;
}

VOK_UNITE_TABLE(TRelationProfsIncompatibles, TableRelationProfsIncompatibles, AccesRelationProfsIncompatibles);

inline constexpr auto& RelationProfsIncompatiblesCourante = AccesRelationProfsIncompatibles::Courant;
inline constexpr auto& NombreRelationsProfsIncompatibles = AccesRelationProfsIncompatibles::Nombre;
void LireRelationsProfsIncompatibles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Refused when either teacher does not exist or is the nameless one, and for the same pair in the same order.
bool AjouterRelationProfsIncompatibles(uint32_t professeur1, uint32_t professeur2);
bool SupprimerRelationProfsIncompatiblesCourante(bool sansConfirmation = true);
// The pair in this order only.
bool ChercherRelationProfsIncompatibles(uint32_t professeur1, uint32_t professeur2);

// The pair in either order, the table's current record kept; with b = a whether a is paired with himself,
// with no b whether a is paired with another teacher.
bool SontProfsIncompatibles(uint32_t professeurA, uint32_t professeurB);
// Whether the current teacher is paired with himself.
bool ProfesseurCourantAutoIncompatible();
// Whether the teacher is paired, in either place, with another teacher.
bool ProfesseurAIncompatibilite(uint32_t professeur);

// The teacher's pairs, first those naming him first, then those naming him second, with the other teacher
// of each pair current; his pair with himself only when asked (then once from each side). The first true
// answer stops the walk.
bool ParcourirProfsIncompatiblesDuProfesseur(uint32_t professeur, const std::function<bool()>& action,
                                             bool avecLuiMeme);
bool ParcourirProfsIncompatiblesDuProfesseurCourant(const std::function<bool()>& action, bool avecLuiMeme);

bool VerifierRelationProfsIncompatiblesCourante(bool reparer, bool signaler);
bool VerifierRelationsProfsIncompatibles(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 first teacher, 4 second teacher.
std::string TracerRelationProfsIncompatiblesCourante(uint64_t champs, const std::string& suffixe = "",
                                                     int32_t indentation = 0, bool idents = false,
                                                     bool recursif = false);
