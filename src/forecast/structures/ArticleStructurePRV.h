#pragma once

// The record of a forecast structure, its table, the kinds of its durations and slots and the ranks of its
// deletion: what the slots of the structures read of them, below the structures' own unit, which calls them
// plainly.

#include "datafile/CadreTables.h"
#include "forecast/tables/DureesPrevision.h"

#include <cstdint>

#pragma pack(push, 1)
struct TStructurePRV {
    int32_t Position;
    uint32_t Ident;
    uint32_t Niveau;      // 0 none
    uint32_t Matiere;     // the mother relation's subject for a daughter, else the relation's own
    uint32_t SousMatiere; // the relation's own subject
    uint32_t Discipline;  // the placeholder discipline when none
    uint32_t Ponderation;
    double DureeMEF; // days
    uint32_t EffectifReel;
    uint32_t NombreClasses;
    uint32_t NombreGroupes;
    uint8_t GenreDuree; // 0 whole class, 1 split class, 2 reduced group
    uint8_t Modalite;   // the modality of election
};
#pragma pack(pop)

extern const cadre::Table TableStructurePRV;

// Duration kinds (the forecast's, GenreDureePrevision).
constexpr uint8_t GenreDureeClasse = GenreDureePrevision::Classe, GenreDureeDedoublee = GenreDureePrevision::Dedoublee,
                  GenreDureeReduite = GenreDureePrevision::Reduite;
// Slot kinds (WinRelationDisciplineStructurePRV).
constexpr uint8_t GenrePosteClasse = 0, GenrePosteGroupe = 1;

// The order in which a deletion clears what belongs to the structure: its slots, then its links to the
// subject-MEF relations (each registered by its own unit, cadre::InscrireEtapeSuppression).
namespace RangSuppressionStructurePRV {
constexpr int32_t Postes = 1, Liens = 2;
} // namespace RangSuppressionStructurePRV
