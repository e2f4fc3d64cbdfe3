#pragma once

// The record of a forecast class service, its table and the ranks of the steps of its deletion and change:
// what the two relation units of the class services read of them, below the services' own unit, which calls
// those units plainly.

#include "datafile/AccesTable.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChangement.h"
#include "datafile/UniteTable.h"
#include "forecast/tables/DureesPrevision.h"

#include <cstdint>

#pragma pack(push, 1)
struct TServiceClassePrev {
    VOK_MEMBRES_TETE;
    uint8_t EstPere;
    uint32_t ClassePrev;
    uint32_t Matiere;
    uint32_t Discipline;
    uint32_t Modalite; // 0 none
    uint32_t Ponderation;
    uint8_t Desactive;
    int32_t Effectif;
    VOK_MEMBRES_DUREES_PREVISION();
    uint32_t Reserve; // kept through load and save
    uint8_t ModaliteDElection;
};
#pragma pack(pop)

extern const cadre::Table TableServiceClassePrev;

// Stored sizes: before version 13 (whole minutes), and the one every save writes.
constexpr uint32_t TailleServiceClassePrevAvant13 = 56;
constexpr uint32_t TailleServiceClassePrev = 72;

namespace IndexServiceClassePrev {
constexpr int32_t Ident = 1, Position = 2, ClassePrev = 3, Matiere = 4, Discipline = 5, PereClasseMatiere = 6;
}

// Sets of duration kinds, one bit a kind (0 class, 1 split, 2 reduced).
namespace GenresServiceClassePrev {
constexpr uint8_t Classe = 1, Dedoublee = 2, Reduite = 4, Tous = 7;
}

// The order of the steps of a class service's deletion; the units that keep records of a service register
// theirs.
namespace RangSuppressionServiceClassePrev {
constexpr int32_t Fils = 1, Pere = 2, RelationsMatiereMef = 3, Structures = 4;
}
// The follow-ups of a change of a class service and of a child made by hand (cadre::InscrireEtapeCreation):
// its structures (WinStructureClassePrev).
VOK_RANGS_CHANGEMENT(RangChangementServiceClassePrev, Structures);
VOK_RANGS_CHANGEMENT(RangCreationServiceClassePrev, Structures);

// Fields: 0 number, 1 position, 2 Ident, 3 EstPere ... 14 ModaliteDElection.
inline constexpr cadre::TraceCourant<TableServiceClassePrev> TracerServiceClassePrevCourant{};
// "%*sServiceClassePrev N°%d inconnu" for an unknown service.
inline constexpr cadre::TraceNumero<TableServiceClassePrev> TracerServiceClassePrev{};
