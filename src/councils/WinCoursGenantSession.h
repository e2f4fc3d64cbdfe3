#pragma once

// The courses that hinder the councils of a session (table "COURSGENANTSESSION"): for a council session and a
// timetable course that may hinder it (status 0, 2, 3 or 4, not a father course: CoursPeutGenerSessions), whether
// the course counts as hindering. A pair without record reads as hindering: records are made only by the creation
// walks and by a change of priority, so that reading (painting, sorting, the occupations) never changes the base.
// Also the occurrences of a course inside a session and the courses that meet a council or a participant. Every
// routine acts on the current base; the writers refuse in consultation mode.

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TCoursGenantSession {
    VOK_MEMBRES_TETE;
    uint32_t SessionConseil;
    uint32_t Cours;
    uint8_t EstGenant;
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TCoursGenantSession, TableCoursGenantSession, CoursGenantsSession);
static_assert(offsetof(TCoursGenantSession, Position) == cadre::MembrePosition &&
              offsetof(TCoursGenantSession, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementCoursGenantSession = 16;
constexpr uint32_t TailleCoursGenantSessionFlux = 12; // the stream of bases before version 10

void InscrireTableCoursGenantsSession();

// The course exists, its status is 0, 2, 3 or 4 and it is no father course.
bool CoursPeutGenerSessions(uint32_t cours);

// Seeks of the record of a pair (made current); false when there is none.
bool ChercherCoursGenantSession(uint32_t session, uint32_t cours);
bool ChercherCoursGenantSessionAvecEtat(uint32_t session, bool etat, uint32_t cours);
// Whether the course hinders the session: the record's state, true for a pair that may exist without record,
// false for one that cannot. Nothing is created; the current record kept.
bool CoursEstGenantPourSession(uint32_t cours, uint32_t session);
// 1 when the pair reads as that state, else 0.
int32_t CoursGenantSessionAEtat(uint32_t session, bool etat, uint32_t cours);

bool AjouterCoursGenantSessionCourant();
// Refused for an unknown session, a course that may not hinder sessions, and a pair that has its record.
bool CreerCoursGenantSession(uint32_t session, uint32_t cours, bool etat);
// The hindering records of the current course for every session (of each son for a father course), of every
// course for the current session, of every course for every session; pairs that have theirs are left.
void CreerCoursGenantsCoursCourant();
void CreerCoursGenantsSessionCourante();
void CreerTousLesCoursGenants();
// The records of the current course made or removed as its status and parentage now say.
void RecalculerCoursGenantsCoursCourant();
bool ModifierEstGenantCourant(bool etat);
// The priority change of the hindering window: the pair's record made when it has none, then its state set.
bool ChangerEstGenant(uint32_t session, uint32_t cours, bool etat);
bool SupprimerCoursGenantSessionCourant(bool forcer);
// Every record of the current course, and of its sons for a father course.
void SupprimerCoursGenantsCoursCourant();
uint32_t NombreCoursGenantsSession();

// Walks, each record current in turn (the next one noted first: the routine may delete the one it stands on),
// the course table on its course for the session walks; the first non-zero answer stops and is answered.
int32_t ParcourirCoursGenantsDeSession(uint32_t session, const std::function<int32_t()>& routine);
int32_t ParcourirCoursGenantsSessionCourante(const std::function<int32_t()>& routine);
int32_t ParcourirCoursGenantsDeCours(uint32_t cours, const std::function<int32_t()>& routine);
int32_t ParcourirCoursGenantsCoursCourant(const std::function<int32_t()>& routine);

// An occurrence: its first place in the session and its length in session places.
using TRoutineOccurrence = std::function<int32_t(int32_t place, int32_t longueur)>;
// The occurrences of the current course (placed) inside the current session: a council's course at its own
// place, another course on each open day of its weekday and weeks, its slot brought into the session day;
// `sauterAnnules` passes over a teaching course cancelled or substituted in that week.
int32_t ParcourirOccurrencesCoursCourantDansSession(const TRoutineOccurrence& routine, bool sauterAnnules);
bool CoursCourantDansSessionCourante();

// The resource and those related to it (the options of the hindering walks; a room alone), each in turn.
void ParcourirRessourceEtApparentees(uint8_t genre, uint32_t ressource,
                                     const std::function<void(uint8_t genre, uint32_t ressource)>& routine);

// The courses that meet the council through any resource of its course (and the resources linked to it, but for
// rooms), each once in ascending record number, current in turn; with `genantsSeulement` only those that hinder
// the council's session; with a date other than 0 only those that take place on it.
int32_t ParcourirCoursGenantsDuConseil(uint32_t conseil, bool genantsSeulement, const std::function<int32_t()>& routine,
                                       double date = 0);
// The same for a participant of the session: a teacher's courses, a student delegate's (his student's classes
// and parts, else his class's); none for the other genres.
int32_t ParcourirCoursGenantsDeParticipant(uint32_t session, uint8_t genre, uint32_t participant,
                                           const std::function<int32_t()>& routine, double date = 0,
                                           bool genantsSeulement = true);
// The same for one resource of the base (with `liees`, and the resources linked to it, but for a room), every course
// taking place in the session.
int32_t ParcourirCoursGenantsDeRessource(uint32_t session, uint8_t genre, uint32_t ressource, bool liees,
                                         const std::function<int32_t()>& routine, bool genantsSeulement = true);
// A hindering course of the participant takes the place of the session.
bool CoursGenantParticipantA(uint32_t session, uint8_t genre, uint32_t participant, int32_t place);

// Reads `nombre` 12-byte records of the stream of bases before version 10 (the session and the course by their
// ranks in the stream), else the 16-byte records of the base file.
void LireCoursGenantsSessionDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

bool VerifierTableCoursGenantsSession(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 4 session, 5 course, 6 state.
std::string TracerCoursGenantSessionCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                            bool recursif = false, bool idents = false);
