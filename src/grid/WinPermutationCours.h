#pragma once

// Swapping the places of two courses from the timetable window: the search of the courses a course
// could exchange its place with (or of the courses that could come to an empty place), kept in a table
// while the swap mode lasts, and the exchange itself with its confirmations. The search moves courses
// only for a while and gives each its own place, state, week kind and weeks back, also when an
// evaluation throws.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/model/TypesDiagnostics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One swappable course: 32 bytes, index 1 on Cours (unique), index 2 on PlaceDebut.
#pragma pack(push, 1)
struct TCoursPermutable {
    uint32_t Cours = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0; // PlaceDebut + Duree - 1
    uint8_t Periode = 0;   // week kind of the course's placement
    uint64_t DiagnosticsCible = 0;  // kinds this course meets at the source's place
    uint64_t DiagnosticsSource = 0; // kinds the source meets at this course's place
    uint8_t Refuse = 0;
    uint8_t Reserve[2] = {0, 0};
};
#pragma pack(pop)
static_assert(sizeof(TCoursPermutable) == 32);

namespace IndexPermutation {
constexpr int32_t Cours = 1, PlaceDebut = 2;
}

// What an exchange may meet without being refused: maximum hours of resources, the guaranteed time
// range, the worked half-day, subjects' succession, incompatibility and maximum hours, soft
// unavailabilities, pedagogical weights, the course's unavailability, the room problem and the
// guaranteed shortened days.
constexpr TypeDiagnostics DiagnosticsToleres =
    TypeDiagnostics::DeA(4, 19) | TypeDiagnostics::DeA(21, 36) |
    TypeDiagnostics{DiagIndisponibiliteCours, DiagProblemeSurSalle, DiagJoursEcourtesGarantis};

// The week kind that a course of kind a takes in the slot of a course of kind b.
constexpr uint8_t PeriodeApresPermutation(uint8_t a, uint8_t b)
{
    return a != 2 && b != 2 ? b : a;
}

// The kinds by which an exchange at the place is judged, read from the placement's diagnostics store
// over the weeks of the alternation of the week kind: for a room shown, every kind; otherwise a room
// occupied (or of an incompatible site when the course has a site) counts as DiagProblemeSurSalle alone,
// with the kinds tied to no resource and those of the other resources. Wishes never count.
TypeDiagnostics DiagnosticsPermutation(uint8_t periode, uint32_t place, uint8_t genre, bool coursAvecSite);

// The search for the resource (genre 0 teacher .. 4 room): with a source course, the courses it could
// exchange places with; without (source 0), the courses that could come to the place in the weeks of
// the week kind. The table is made anew; every course keeps what it had.
void CalculerCoursPermutables(uint8_t genre, uint32_t ressource, uint32_t source, uint8_t periode,
                              const TypeDomaineHebdomadaire& semaines, uint32_t place);
// The courses of the table that were not refused, in course order (empty without a table).
std::vector<uint32_t> CoursPermutables();
// True when the course is in the table and not refused, with its two kind sets.
bool TrouverCoursPermutable(uint32_t cours, TypeDiagnostics& diagnosticsSource, TypeDiagnostics& diagnosticsCible);
// The source of the search (0 without), and its working weeks.
uint32_t SourcePermutation();
bool TablePermutationPresente();
// The table freed (the swap mode ends).
void LibererTablePermutation();

// The key of the question asked before an exchange, by the courses' locks and splits; empty when no
// question is asked.
std::string CleConfirmationPermutation(bool sourceVerrouillee, bool cibleVerrouillee, bool sourceFractionnee,
                                       bool cibleFractionnee);

// What the resources of a course would meet at the other course's place once exchanged: the kinds of
// each resource of the course, those tied to no resource and every kind.
struct TDiagnosticRessourcePermutation {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    TypeDiagnostics Diagnostics;
};
struct TDiagnosticsApresPermutation {
    std::vector<TDiagnosticRessourcePermutation> Ressources;
    TypeDiagnostics SansRessource;
    TypeDiagnostics Tous;
    // The kinds of a resource of the course (empty when it meets none).
    TypeDiagnostics DeRessource(uint8_t genre, uint32_t ressource) const;
};
// Both courses moved for a while as the exchange would put them; the source (or its room-less copy)
// judged at the target's place, the target at the source's. Every course keeps what it had.
void CalculerDiagnosticsPermutation(uint32_t source, uint32_t cible, TDiagnosticsApresPermutation& sourceChezCible,
                                    TDiagnosticsApresPermutation& cibleChezSource);

// The exchange of the source of the search with a course of the table, asked as the swap window's
// "Permuter": the questions of the locks, splits and rooms, then both courses placed at each other's
// place. One unit of change: when a step fails both courses keep their places. True when exchanged.
bool PermuterCours(uint32_t source, uint32_t cible);

// What the swap asks of the units of other subsystems.
struct CrochetsPermutationCours {
    // The weekly timetable moves the current course for a while (saving its own place, state and week
    // kind the first time) and gives them back. Empty: the course record is written and put back.
    std::function<void(uint32_t place, uint8_t etat, uint8_t periode)> DeplacerCoursTemporairement;
    std::function<void()> RestaurerCours;
};
VOK_CROCHETS(CrochetsPermutationCours, DeplacerCoursTemporairement, RestaurerCours);
CrochetsPermutationCours& CrochetsDeLaPermutationCours();

// The placement's question of the swap filled.
void InscrireWinPermutationCours();
