#pragma once

// Which subject-MEF relations make up which forecast structure, and how the structures follow the
// relations: each active relation whose MEF has a level is linked, per duration kind with a positive
// duration, to the structure whose key it matches (made when none does); the links follow every change
// of a relation's weighting, discipline, modality, subjects, head count or durations. The building of the
// structures from the relations, their head counts and sizes and the upkeep of their slots live here too,
// above the structures and their slots.

#include "datafile/CadreTables.h"
#include "forecast/structures/LiensStructureMatiereMEF.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

// The links' own records and walks: LiensStructureMatiereMEF.h.
void InscrireTableRelationStructureMatiereMEF();

// ---- Links ----
uint32_t NombreLiensStructurePRV();
bool StructurePRVAUnSeulLien();
bool PourChaqueLienDeRelationCourante(const std::function<bool()>& routine);
// Each link of the structure with the linked relation and its MEF current.
bool PourChaqueLienEtMEFDeStructurePRV(uint32_t structure, const std::function<bool()>& routine);
bool PourChaqueLienEtMEFDeStructurePRVCourante(const std::function<bool()>& routine);
// Walk routines (the walk goes on).
bool AjouterLienStructureCourantALaListe(TListeCardinaux& liste);
// The structure goes when this link is its only one, else the link.
bool SupprimerLienOuStructure();
// A split structure's link given to another relation.
bool ReporterLienDedoubleSurRelation(uint32_t relation);

// ---- The relations that match a structure ----
// Those of every structure (RattacherRelationsAStructurePRV).
void RattacherRelationsAToutesStructuresPRV();

// ---- Following a change of the current relation (kind k: 0 class, 1 split, 2 reduced) ----
void AppliquerPonderationRelation(uint8_t genre);
void AppliquerDisciplineRelation(uint32_t ancienne, uint32_t nouvelle);
void AppliquerModaliteRelation(uint8_t genre);
void AppliquerMatieresRelation(uint8_t genre);
void AppliquerDureeRelation(uint8_t genre, double duree);
// With the target structure current.
void DeplacerLienRelation(uint8_t genre);
void ReinitialiserPostesDesStructuresDeRelation(bool classe, bool dedouble);

// ---- Building structures from the relations (the current relation R) ----
bool ChercherStructurePRVDeRelation(uint8_t genre);
bool CreerStructurePRVDeRelation(uint8_t genre);
void RattacherRelationAUneStructurePRV(uint8_t genre);
void RattacherRelationAuxStructuresPRV();
void ReconstruireLiensDeRelation();
// Every structure and link of the base from its relations.
void ReconstruireStructuresPRV();

// ---- Derived values of the current structure ----
uint32_t EffectifStructurePRV();
// 0xFFFFFFFF without a link.
uint32_t EffectifParClasseMinimal();
uint32_t EffectifParGroupeMinimal();
// Six counters: MEF head-count sums (whole, split), real head counts (whole, split), MEF counts (whole, split).
void CompterEffectifsMEFStructurePRV(uint32_t (&compteurs)[6]);
void RecalculerDisciplinesStructuresPRV();
// The current structure's slots of no, the placeholder or the old discipline take its subject's.
void PropagerDisciplineMatiere(uint32_t ancienne);

// ---- Slots in line with the counts of the current structure ----
void SynchroniserPostesStructurePRV(bool* changement = nullptr);
bool ModifierNombreClassesEtPostes(uint32_t nombre, bool* changement = nullptr);
// The forecast windows' name of the same change: the count with its slots, the change flag given.
inline bool ModifierNombreClassesStructurePRV(uint32_t nombre, bool* changement)
{
    return ModifierNombreClassesEtPostes(nombre, changement);
}
bool ModifierNombreGroupesEtPostes(uint32_t nombre);

// ---- Check, dump, old bases ----
bool VerifierRelationStructureMatiereMEF(bool reparer, bool signaler);
bool VerifierRelationsStructureMatiereMEF(bool reparer, bool signaler);
bool VerifierActiviteDesLiens(bool reparer, bool signaler);
std::string TracerRelationStructureMatiereMEFCourante(uint64_t champs, const std::string& suffixe = "",
                                                      int32_t indentation = 0, bool recursif = false,
                                                      bool idents = false);
// 8 bytes of ranks before version 10, else the current 12.
void LireRelationsStructureMatiereMEF(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
