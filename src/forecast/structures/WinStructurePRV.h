#pragma once

// The forecast structures: the lines of next year's teaching forecast for a level. At this level,
// this subject (and sub-subject) is taught with this modality, under this discipline and weighting,
// to whole classes, split classes or reduced groups, for this weekly duration. The eight parts of
// that key make a structure; on top of it the forecast windows set the real head count and the
// numbers of classes and groups, each class and group owning a slot (WinRelationDisciplineStructurePRV).

#include "forecast/structures/ArticleStructurePRV.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

// The structures' check counts their slots and links, brings the slots to their numbers and attaches the matching
// relations by plain calls (WinRelationDisciplineStructurePRV, LiensStructureMatiereMEF).

void InscrireTableStructurePRV();

// ---- Lookups (the current record kept) and seeks ----
uint32_t StructurePRVCourante();
bool StructurePRVExiste(uint32_t structure);
bool ExisteStructurePRVDIdent(uint32_t ident);
uint32_t IdentStructurePRV(uint32_t structure);
uint32_t StructurePRVDIdent(uint32_t ident);
bool ChercherStructurePRVDIdent(uint32_t ident);
uint32_t NombreStructuresPRV();
// The structure of that key made current (index 3).
bool ChercherStructurePRV(uint32_t niveau, uint32_t matiere, uint32_t sousMatiere, uint8_t modalite, uint8_t genre,
                          double duree, uint32_t ponderation, uint32_t discipline);

// ---- Changes ----
void InitialiserStructurePRV();
// Refused unless the level is none or exists, the subject and sub-subject exist and are not the
// placeholder, the discipline and the weighting exist; false when the key is taken. The new structure
// is current.
bool AjouterStructurePRV(uint32_t niveau, uint32_t matiere, uint32_t sousMatiere, uint8_t modalite, uint8_t genre,
                         double duree, uint32_t ponderation, uint32_t discipline);
// The work record added under the next Ident.
bool InsererStructurePRV();
// Its slots and its links go first.
bool SupprimerStructurePRVCourante();
bool SupprimerStructurePRV(uint32_t structure);
// Each answers false, the table unchanged, for a refused argument or a key taken by another structure.
bool ModifierNiveauStructurePRV(uint32_t niveau);
bool ModifierMatiereStructurePRV(uint32_t matiere);
bool ModifierSousMatiereStructurePRV(uint32_t matiere);
bool ModifierDisciplineStructurePRV(uint32_t discipline);
bool ModifierPonderationStructurePRV(uint32_t ponderation);
bool ModifierDureeMEFStructurePRV(double duree);
bool ModifierEffectifReelStructurePRV(uint32_t effectif);
bool ModifierNombreClassesStructurePRV(uint32_t nombre);
bool ModifierNombreGroupesStructurePRV(uint32_t nombre);
bool ModifierModaliteStructurePRV(uint8_t modalite);

// ---- Texts of the current structure ----
// Empty for 0, else the duration in the display mode of the moment.
std::string TexteDureeMEF();
// "Classe", "Dedoublee", "Reduite" ("?" for another byte).
std::string TexteGenreDuree();
// "(S)", "(O)", "(F)", "(N)", "(X)" for modalities 1 to 5, else empty.
std::string TexteModaliteStructurePRV();

// ---- Walks: each structure current until the routine answers true; the routine may delete it ----
bool PourChaqueStructurePRV(int32_t index, const std::function<bool()>& routine);
bool PourChaqueStructurePRVDuNiveau(uint32_t niveau, const std::function<bool()>& routine);
bool PourChaqueStructurePRVDuNiveauCourant(const std::function<bool()>& routine);
bool PourChaqueStructurePRVDuNiveauAvecParametre(uint32_t niveau, const std::function<bool(uint32_t)>& routine,
                                                 uint32_t parametre);
bool PourChaqueStructurePRVDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaMatiereCourante(const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaSousMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaSousMatiereCourante(const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaDisciplineCourante(const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine);
bool PourChaqueStructurePRVDeLaPonderationCourante(const std::function<bool()>& routine);
// The structures of the MEF's level whose subject one of the MEF's relations holds.
bool PourChaqueStructurePRVDuMEF(uint32_t mef, const std::function<bool()>& routine);

// ---- Check, dump, old bases ----
// A DureeMEF below 0, from 3 days on, or not a number.
bool DureeMEFSuspecte(double duree);
bool VerifierStructurePRV(bool reparer, bool signaler);
bool VerifierStructuresPRV(bool reparer, bool signaler);
// The slot count check alone, and the link check alone, over every structure.
bool VerifierPostesDesStructuresPRV(bool reparer, bool signaler);
bool VerifierRelationsDesStructuresPRV(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 level, 4 subject, 5 sub-subject, 6 discipline, 7 weighting,
// 8 duration, 9 real head count, 10 classes, 11 groups, 12 kind, 13 modality.
std::string TracerStructurePRVCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                       bool recursif = false, bool idents = false);
std::string TracerStructurePRV(uint32_t structure, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0, bool recursif = false, bool idents = false);
// `nombre` records of an old single stream in the layout of the base's version (ranks before 10).
void LireStructuresPRV(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// The most slots of one kind a structure is given from a file: a damaged count cannot make more.
uint32_t MaximumPostesStructurePRV(uint32_t niveau);
