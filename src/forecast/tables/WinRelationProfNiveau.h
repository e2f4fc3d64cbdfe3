#pragma once

// The class levels each teacher can teach, with his priority for each (table "RELATIONPROFNIVEAU"): one
// relation per (teacher, level), never the nameless teacher. The class count and the duration given at the
// level are the allocation's own counters, never stored. Every routine acts on the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationProfNiveau {
    VOK_MEMBRES_LIEN(Professeur, Niveau);
    uint32_t Ordre;            // 1 is the first choice
    uint32_t NombreMaxClasses; // 0: no maximum
    uint32_t NombreClasses;    // counted while the allocation runs
    double DureeNiveau;        // days, summed while the allocation runs
};
#pragma pack(pop)
static_assert(sizeof(TRelationProfNiveau) == 36);

constexpr uint32_t TailleEnregistrementRelationProfNiveau = 20;
// Old stream: from version 8 with the maximum of classes, before it without.
constexpr uint32_t TailleEnregistrementRelationProfNiveauAncien = 16;
constexpr uint32_t TailleEnregistrementRelationProfNiveauAvant8 = 12;
namespace IndexRelationProfNiveau {
constexpr int32_t ProfesseurNiveau = 3, NiveauOrdre = 4, ProfesseurOrdre = 5;
}

VOK_UNITE_TABLE(TRelationProfNiveau, TableRelationProfNiveau, AccesRelationProfNiveau);

inline constexpr auto& RelationProfNiveauCourante = AccesRelationProfNiveau::Courant;
inline constexpr auto& NombreRelationsProfNiveau = AccesRelationProfNiveau::Nombre;
void LireRelationsProfNiveau(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Refused for a missing or nameless teacher, a missing level and a pair already there.
bool AjouterRelationProfNiveau(uint32_t professeur, uint32_t niveau, uint32_t ordre);
bool SupprimerRelationProfNiveauCourante(bool sansConfirmation = true);
bool ChercherRelationProfNiveau(uint32_t professeur, uint32_t niveau);
// The current relation's priority and maximum of classes written back.
bool ModifierOrdreRelationProfNiveau(uint32_t ordre);
bool ModifierNombreMaxClassesRelationProfNiveau(uint32_t nombre);
// Zeroes the allocation's counters of every relation: run before each allocation.
void ReinitialiserCompteursRelationsProfNiveau();
std::string DureeNiveauEnTexte();

// Each relation by priority, with its teacher (its level) current; the first true answer stops the walk.
bool ParcourirProfesseursDeNiveau(uint32_t niveau, const std::function<bool()>& action);
bool ParcourirProfesseursDeNiveauCourant(const std::function<bool()>& action);
bool ParcourirNiveauxDeProfesseur(uint32_t professeur, const std::function<bool()>& action);
bool ParcourirNiveauxDeProfesseurCourant(const std::function<bool()>& action);

bool VerifierRelationProfNiveauCourante(bool reparer, bool signaler);
bool VerifierRelationsProfNiveau(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 level, 5 Ordre, 6 NombreMaxClasses, 7 NombreClasses,
// 8 DureeNiveau.
std::string TracerRelationProfNiveauCourante(uint64_t champs, const std::string& suffixe = "",
                                             int32_t indentation = 0, bool idents = false, bool recursif = false);
