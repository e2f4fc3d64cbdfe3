#pragma once

// The optimisation of finished timetables: each placed course in turn is taken out and put back at another
// place through the failure solver's search (its mode 2), and the move stays only when the teachers' or
// the classes' timetables get better on three criteria taken in the user's order (free half-days, gaps,
// isolated courses), while the other genre loses no more than a tolerated percentage of quality.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "placement/solver/EtatSolveur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TContextePlacement;


// The criteria, in PrioritesCriteres (the context's Fenetres.Optimisation.OrdrePriorites).
namespace CritereOptimisation {
constexpr uint8_t DemiJourneesLibres = 0, Trous = 1, CoursIsoles = 2;
}

// What the comparison of two timetables depends on besides their figures.
struct TReglesQualite {
    std::array<uint8_t, 3> Priorites = {0, 1, 2};
    int32_t PerteToleree = 0; // per cent
    bool EtalerCours = false;
    bool EchecsRares = false;
};

// The rules of the current run: the windows' priorities and tolerated loss, the base's EtalerCours.
TReglesQualite ReglesQualiteCourantes(const TContextePlacement& contexte);
// The decision alone: the controlled genre against its reference, the optimised genre's gains against its
// figures before the move, in priority order.
bool QualiteAcceptableEntre(const TReglesQualite& regles, const TFiguresQualite& referenceControlee,
                            const TFiguresQualite& courante, const TFiguresQualite& nouvelle,
                            const TFiguresQualite& nouvelleControlee);
// The quality check of search mode 2, made after each tentative placement: the figures of the resources
// the move touched brought up to date, then compared.
bool QualiteAcceptable(TContextePlacement& contexte);

// Every teacher and class computed again and the two genres' figures: teachers' first, classes' second,
// swapped when an optimisation of the classes is prepared.
void CalculerFiguresQualite(TContextePlacement& contexte, TFiguresQualite& optimisee, TFiguresQualite& controlee);
// The same from the totals, after the statistics of the resources of the courses moved since the last
// measure only.
void ActualiserFiguresQualite(TContextePlacement& contexte, TFiguresQualite& optimisee, TFiguresQualite& controlee);

// The reference figures of both genres and EchecsRares; called by PreparerResolution(true).
void PreparerOptimisation(TContextePlacement& contexte);
// The passes, run by ResoudreEchecs after PreparerResolution(true).
void OptimiserParPasses(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines);
// ValeurTri1 and ValeurTri2 of every course from the statistics of its teachers (or classes).
void CalculerValeursTri(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines);
// Courses of normal teaching, not sons, extracted, displayed and in state ToujoursPosé or Posé.
uint32_t NombreCoursOptimisables();

// What the optimisation windows show of a run.
struct CrochetsOptimisation {
    // The pass's text ("1re passe", "3e passe"). Empty: nothing shown.
    std::function<void(const std::string& texte)> AfficherPasse;
    VOK_PAR_INTERFACE(AfficherPasse, "placement/ui/FenetresPlacement", "les fenêtres d'optimisation");
    // The courses treated of the pass, out of the optimisable ones. Empty: nothing shown.
    std::function<void(uint32_t traites, uint32_t optimisables)> AfficherProgression;
    VOK_PAR_INTERFACE(AfficherProgression, "placement/ui/FenetresPlacement", "les fenêtres d'optimisation");
    // The optimisation-criteria window is open: the run optimises its resource only. Empty: closed.
    std::function<bool()> FenetreCriteresOuverte;
    VOK_PAR_INTERFACE(FenetreCriteresOuverte, "placement/ui/FenetresPlacement", "la fenêtre des critères d'optimisation");
};
VOK_CROCHETS(CrochetsOptimisation, AfficherPasse, AfficherProgression, FenetreCriteresOuverte);
CrochetsOptimisation& CrochetsDeLOptimisation();

// The start-up of the optimiser, after the placement's (InscrirePlacement): its state emptied and the passes
// handed to the failure solver (CrochetsResolution).
void InscrireOptimisationPasses();
