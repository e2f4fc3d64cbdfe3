#pragma once

// The one road by which the program changes the placement of a course: a course, given by its record
// number, put at a place over weeks, moved, taken off or marked failed, with its father's sons following,
// the courses it would overlap taken off, and its moved mark, former place and change time kept.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/moves/EtatPlacementCours.h"

#include <cstdint>
#include <functional>
#include <vector>

class TValeursPlaces;
struct TCours;
struct TReserveAnalyse;
struct TContextePlacementDeplacements;

// What the one road and the evaluation ask of the arrangements of volatile sons, which place and evaluate
// courses themselves (placement/moves/WinCoursVolatils).
struct CrochetsCoursVolatils {
    // The kept arrangement for the week kind and start place applied to the father's sons; the father is
    // left the current record. Empty: the sons stay where they are.
    std::function<void(TContextePlacementDeplacements& contexte, uint32_t pere, uint8_t semaine, uint32_t place,
                       const TypeDomaineHebdomadaire& semaines)>
        Arranger;
    // For the father: at each place, the best value over every arrangement of its sons; the father is left
    // the current record. Empty: the father is evaluated with its sons where they stand.
    std::function<void(TContextePlacementDeplacements& contexte, uint32_t pere, const TypeDomaineHebdomadaire& semaines,
                       int32_t mode, bool avecDiagnostics, TValeursPlaces& valeurs, TypeDiagnostics typesIgnores)>
        Evaluer;
};
VOK_CROCHETS(CrochetsCoursVolatils, Arranger, Evaluer);
CrochetsCoursVolatils& CrochetsDesCoursVolatils();

// etat: the new state (0 to 4); place: the start place (the places of the week for none); semaine:
// the week kind (0 A, 1 B, 2 every week, 3 fortnight not chosen). The course is left the current record.
// A refused placement leaves the course as it was.
// The passes hand their context; the windows and commands take the one installed.
void PlacerCours(TContextePlacementDeplacements& contexte, uint32_t cours, uint8_t etat, bool extrait, uint32_t place,
                 uint8_t semaine, TypeDomaineHebdomadaire semaines, bool avecVolatils);
void PlacerCours(uint32_t cours, uint8_t etat, bool extrait, uint32_t place, uint8_t semaine,
                 TypeDomaineHebdomadaire semaines, bool avecVolatils);

// Room for the analyses of the overlap check within the bounds (a run's searches give it beforehand).
void ReserverAnalysesPlacement(TContextePlacementDeplacements& contexte, const TReserveAnalyse& reserve);

// The moved-courses log of a run: while it is open, the courses moved and their weeks are gathered
// and written into the modification history with one time stamp when it is closed; without it each
// move is written at once. Debuter answers whether this call opened it.
bool DebuterJournalCoursDeplaces(TContextePlacementDeplacements& contexte);
void TerminerJournalCoursDeplaces(TContextePlacementDeplacements& contexte, bool ouvert);
// The moves gathered so far forgotten (a multi-calculation puts the base back after its runs).
void OublierJournalCoursDeplaces(TContextePlacementDeplacements& contexte);
// The course noted as moved over the weeks: into the log, or the history at once, and into the context's
// `SuiviCoursModifies` while one is set.
void NoterCoursDeplace(TContextePlacementDeplacements& contexte, uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// The moved mark of every course cleared, and its former place set to its place.
void EffacerMarquesDeplacement();

// The moved mark of a course (bit 7 of its families).
constexpr uint8_t MarqueCoursDeplace = 0x80;


// The placement's hooks in the model filled.
void InscrirePlacementCours();
