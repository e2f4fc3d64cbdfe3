#pragma once

// The record of a forecast service, its table and the ranks of the steps of its deletion and change: what the
// units of its links read of it, below the services' own unit, which calls them plainly.

#include "datafile/AccesTable.h"
#include "datafile/EtapesChangement.h"
#include "datafile/UniteTable.h"
#include "forecast/tables/DureesPrevision.h"

#include <cstdint>

#pragma pack(push, 1)
struct TServicePrevisionnel {
    VOK_MEMBRES_TETE;
    uint8_t EstPere;
    uint8_t Desactive;
    int32_t NombreDeFils;
    uint32_t AlignementMatierePrevisionnel; // 0 when not aligned
    uint32_t Professeur;                    // 0 none
    uint32_t NumeroServicePere;             // a parent holds itself; not stored, rebuilt at load
    int32_t NombreDeGroupes;
    uint32_t Discipline;
    uint32_t Classe;
    uint32_t Matiere;
    uint32_t Modalite; // 0 none
    int32_t Effectif;
    VOK_MEMBRES_DUREES_PREVISION();
    uint32_t Ponderation;
    uint8_t ModaliteDElection;
};
#pragma pack(pop)

extern const cadre::Table TableServicePrevisionnel;

// Stored sizes: before version 12, from 12 to 13, and the one every save writes.
constexpr uint32_t TailleServicePrevisionnelAvant12 = 60;
constexpr uint32_t TailleServicePrevisionnelAvant13 = 64;
constexpr uint32_t TailleServicePrevisionnel = 80;

namespace IndexServicePrevisionnel {
constexpr int32_t Ident = 1, Position = 2, PereClasseMatiere = 3, Groupe = 4, DisciplineClasseDuree = 5,
                  ClasseMatiere = 6, DisciplineClasseMatiere = 7, MatiereClasse = 8, Alignement = 9;
}

// The uses UtilisationsServicePrevisionnel answers, as bits of its set.
namespace UtilisationServicePrevisionnel {
constexpr uint8_t Aucune = 1, Fils = 2, CoursPrevisionnels = 4, RelationsCours = 8, RelationsMatiereMEF = 16;
}

// The uses of a service that other units answer (bit i: probe i of the table): its forecast course, its own or its
// alignment's (WinCoursPrevisionnel), and courses of the timetable linked to it (WinRelationCoursServicePrevisionnel).
namespace BitUtilisationServicePrevisionnel {
constexpr uint32_t CoursPrevisionnel = 1, RelationsCours = 2;
} // namespace BitUtilisationServicePrevisionnel

// The order of the steps of a service's deletion; the units that keep records of a service register theirs.
namespace RangSuppressionServicePrevisionnel {
constexpr int32_t Fils = 1, Alignement = 2, CoursPrevisionnel = 3, RelationsCours = 4, RelationsMatiereMEF = 5,
                  Pere = 6;
}
// The follow-ups of a change of a service (cadre::InscrireEtapeChangement), in this order: its forecast course,
// made or removed as a parent loses its last child or gains one (the field NombreDeFils: raised when a child came,
// lowered or left at 0 when one left) and as a parent is switched on again (the field Desactive); its alignment, a
// child switched off leaving his father's (WinServicePrev).
VOK_RANGS_CHANGEMENT(RangChangementServicePrevisionnel, CoursPrevisionnel, Alignement);
// The occasions of a service's follow-ups (cadre::InscrireSuivi) that the alignments do before the services write:
// its alignment broken up, before its reference is cleared (its course given to it, its subject alignment and
// alignment deleted: WinRelationAlignementMatiere); the service out of its alignment with an own course as its
// subject alignment goes (WinServicePrev); and, asked about a subject alignment the services of a merge left, that
// subject alignment deleted when no service holds it, with its alignment when it holds no other
// (WinAlignementMatierePrevisionnel). One follow-up each.
VOK_OCCASIONS_SUIVI(OccasionSuiviServicePrevisionnel, AlignementDefait, Detachement, AlignementMatiereQuitte);
VOK_RANGS_CHANGEMENT(RangSuiviServicePrevisionnel, Alignements);

// Fields: 0 number, 1 position, 2 Ident, 3 EstPere ... 19 ModaliteDElection.
inline constexpr cadre::TraceCourant<TableServicePrevisionnel> TracerServicePrevisionnelCourant{};
// "%*sServicePrevisionnel N°%d inconnu" for an unknown service.
inline constexpr cadre::TraceNumero<TableServicePrevisionnel> TracerServicePrevisionnel{};
