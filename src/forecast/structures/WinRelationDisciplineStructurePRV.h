#pragma once

// The slots of the forecast structures: a structure of n classes and m groups owns n class slots and
// m group slots, numbered from 1 in each kind. A slot says which discipline teaches that class or
// group and, for a class slot bound to a real class, which class it is. The needs windows read them
// per discipline.

#include "forecast/structures/ArticleStructurePRV.h"

#include "datafile/CadreTables.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationDisciplineStructurePRV {
    int32_t Position;
    uint32_t Ident;
    uint32_t StructurePRV;
    uint32_t IndiceStructure; // from 1 within its kind
    uint32_t Discipline;      // the placeholder discipline when none
    uint32_t Classe;          // the placeholder class when not bound
    uint8_t GenreStructure;   // 0 class slot, 1 group slot
};
#pragma pack(pop)

extern const cadre::Table TableRelationDisciplineStructurePRV;

void InscrireTableRelationDisciplineStructurePRV();

// ---- Lookups ----
uint32_t PosteStructurePRVCourant();
bool PosteStructurePRVExiste(uint32_t poste);
uint32_t IdentPosteStructurePRV(uint32_t poste);
uint32_t PosteStructurePRVDIdent(uint32_t ident);
uint32_t NombrePostesStructurePRV();
// The slot of that number and kind made current (index 3).
bool ChercherPosteStructurePRV(uint32_t structure, uint8_t genre, uint32_t indice);

// ---- Changes ----
void InitialiserPosteStructurePRV();
// Refused unless the structure, the discipline and the class exist, and when the structure already has
// that slot. The new slot is current.
bool AjouterPosteStructurePRV(uint32_t structure, uint32_t indice, uint32_t discipline, uint8_t genre,
                              uint32_t classe);
bool SupprimerPosteStructurePRVCourant();
bool SupprimerPosteStructurePRV(uint32_t poste);
bool ModifierDisciplinePosteStructurePRV(uint32_t discipline);
bool ModifierClassePosteStructurePRV(uint32_t classe);
bool ModifierClassePoste(uint32_t poste, uint32_t classe);
// Walk routines on the current slot (the walk goes on).
bool DetacherClassePoste();
bool EffacerDisciplinePoste();
// Each slot of the current structure whose discipline is none, the placeholder or `ancienne` takes
// `nouvelle`.
void PropagerDisciplinePostes(uint32_t ancienne, uint32_t nouvelle);

// The slots of kind `genre` of the current structure brought to `voulu`: those numbered above it
// deleted, the missing numbers added with `discipline`, that of the structure's first linked relation, and
// the placeholder class (none added for 0, a structure without a link).
void AjusterPostesStructurePRV(uint8_t genre, uint32_t voulu, uint32_t discipline);
uint32_t NombrePostesDeStructurePRV(uint32_t structure, uint8_t genre);

// ---- Texts ----
// "Classe", "Groupe" or "?".
std::string TexteGenreStructure();
std::string TexteGenreStructure(uint8_t genre);

// ---- Walks: each slot current until the routine answers true; the routine may delete it ----
bool PourChaquePosteStructurePRV(int32_t index, const std::function<bool()>& routine);
// The TRMD needs of a discipline of the current base (days), before the contribution is added: the weighted
// durations of the structures of its slots, or those of its forecast class structures when the base computes its
// structures from the forecast classes.
double BesoinsTRMDDiscipline(uint32_t discipline);
// The structure's hours (DureeMEF) weighted by its weighting.
double BesoinPondereStructurePRV(const TStructurePRV& s);
// Class slots then group slots, by number.
bool PourChaquePosteDeStructurePRV(uint32_t structure, const std::function<bool()>& routine);
bool PourChaquePosteDeStructurePRVCourante(const std::function<bool()>& routine);
bool PourChaquePosteDeDiscipline(uint32_t discipline, const std::function<bool()>& routine);
bool PourChaquePosteDeDisciplineCourante(const std::function<bool()>& routine);
bool PourChaquePosteDeClasse(uint32_t classe, const std::function<bool()>& routine);
bool PourChaquePosteDeClasseCourante(const std::function<bool()>& routine);
// Each slot (of the discipline) whose structure exists, the slot current and its structure read, until the routine
// answers true; the positions of both tables kept.
using RoutinePosteEtStructure =
    std::function<bool(const TRelationDisciplineStructurePRV& poste, const TStructurePRV& structure)>;
bool PourChaquePosteEtSaStructure(const RoutinePosteEtStructure& routine);
bool PourChaquePosteDeDisciplineEtSaStructure(uint32_t discipline, const RoutinePosteEtStructure& routine);
// Collecting routines (the walk goes on).
bool AjouterPosteCourantALaListeTriee(TListeCardinaux& liste);
bool AjouterPosteCourantEnFinDeListe(TListeCardinaux& liste);

// ---- Check, dump, old bases ----
bool VerifierPosteStructurePRV(bool reparer, bool signaler);
bool VerifierPostesStructurePRV(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 structure, 4 number in kind, 5 kind, 6 discipline, 7 class.
std::string TracerPosteStructurePRVCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                           bool recursif = false, bool idents = false);
std::string TracerPosteStructurePRV(uint32_t poste, uint64_t champs, const std::string& suffixe = "",
                                    int32_t indentation = 0, bool recursif = false, bool idents = false);
// `nombre` records: 20 bytes of ranks before version 10, else the current layout.
void LirePostesStructuresPRV(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
