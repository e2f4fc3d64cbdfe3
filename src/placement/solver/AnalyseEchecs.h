#pragma once

// Why a course the automatic placement left unplaced cannot be placed by moving other courses: a fixed
// sequence of tests over the weeks still to place (closed domain, fortnight sons, occupancy rate, range
// too small, subject maxima, interclass breaks, guaranteed free ranges, half-board). The first test
// that finds a reason gives it (the values of RaisonEchecCours, RaisonsEchec.h, where TexteRaisonEchec
// names them); the failure solver passes over such a course and searches the others.

#include "framework/time/Semaines.h"
#include "model/records/RaisonsEchec.h"

#include <cstdint>

// True when no reason was found: the solver may try the course over `semaines`, which may have been
// narrowed. False when a reason was found or no week is left. In every case the reason (0 when none) is
// written into the course's RaisonEchec and the record saved; the course is left the current record.
struct TContextePlacement;
bool AnalyserEchecCours(TContextePlacement& contexte, uint32_t cours, TypeDomaineHebdomadaire& semaines);

// The same for one week set, without writing the course: `raison` gets the reason (0 when none) and,
// when none is found, `semaines` the weeks analysed (the course's effective weeks, possibly narrowed).
bool AnalyserEchecSemaines(TContextePlacement& contexte, TypeDomaineHebdomadaire& semaines, uint8_t& raison);

// The base's byte that chooses how the occupancy of resources is counted: 0x40 teachers (their hard
// unavailabilities count as taken places), 0x20 groups, classes and parts, 0x80 rooms. It is the
// stored settings byte that no other setting uses.
uint8_t OptionsComptageOccupation();
namespace ComptageOccupation {
constexpr uint8_t Professeurs = 0x40, Classes = 0x20, Salles = 0x80;
}
