#pragma once

// The placement's context: everything a placement works with, from the constraint sets and the place values
// (the model's part) and the run's state and course lists (the part of the moves) to the solver's choices,
// counters, search state, levels and journal and the optimisers' state. One per open main base, made when it
// opens and freed when it closes; the session's choices (TChoixSessionPlacement) pass from one to the next.
// The windows and menu commands reach it through ContextePlacement().

#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/solver/EtatSolveur.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The solver's choices that belong to the session rather than to a base, kept beside the windows' state
// (EtatFenetresSolveur): the method chosen, the level keeper (a raised level is remembered for a week,
// whatever base is open), the genre optimised and the tolerated loss, the placed-candidates flag, the
// three remembered fixed-courses options, the brush and the period of the availability displays and the weights display's
// selections and sort. Each base's context
// takes them when it opens and gives them back when it closes; their first values are the start-up's.
struct TChoixSessionPlacement {
    TChoixResoluteur Choix;
    std::unique_ptr<TNiveauDeResolutionOptimisation> Niveaux;
    bool OptimiserProfesseurs = true;
    bool CoursPlacesCandidats = true;
    int32_t PerteQualiteToleree = 0;
    bool DeplacerFixesResoluteur = false;
    bool DeplacerFixesOptimisation = false;
    bool DeplacerFixesPlacerAmenager = false;
    TPinceauDisponibilites Pinceau;
    uint8_t PeriodeDisponibilites = 2;
    TEtatPoidsMatieres PoidsMatieres;
    // What the start-up gives the list of the courses to evaluate again, for every base: its name and
    // its evaluation.
    std::string NomReevaluation;
    std::function<void(TContextePlacementDeplacements& contexte, uint32_t cours)> EvaluerReevaluation;
    TEtatFenetresSolveur Fenetres;
};
// Read while no base is open; an open base's context holds them meanwhile.
TChoixSessionPlacement& ChoixSessionPlacement();

struct TContextePlacement : TContextePlacementDeplacements {
    TContextePlacement();
    ~TContextePlacement() override;

    TChoixResoluteur Choix;
    TCompteursCalcul Compteurs;
    TEtatRecherche Recherche;
    TEtatResolution Resolution;
    std::unique_ptr<TNiveauDeResolutionOptimisation> Niveaux;
    std::unique_ptr<TJournalDeplacements> Journal;
    // The optimisation passes' and the optimiser by levels'.
    TEtatOptimisation Optimisation;
    TEtatOptimiseur Optimiseur;
    // The courses of a re-placing pass, taken from their list as it begins.
    std::vector<uint32_t> CoursEnReplacement;
    // The courses moved since the optimisation passes took their reference figures.
    std::vector<uint32_t> CoursModifiesDepuisMesure;
    // Set up by the main base's opening, rather than opened for a school built in another slot: what the
    // base's closing frees.
    bool MisEnPlace = false;
    // The odd courses' criterion set by hand, and the weight factor of the subject criterion.
    bool CritereCoursImpairManuel = false;
    int32_t FacteurCritereMatiere = 50;
    // What the failure solver's searches keep from one search to the next: the analyser, the cousins and the
    // accomplices' tools of the places' searches (ResolutionEchecs), the failure analysis's work space
    // (AnalyseEchecs), the search by ejections' (RechercheEjections) and the light search's model
    // (RechercheConflits).
    TGardesUnite OutilsRecherches, EspaceAnalyse, EspaceEjections, ModeleConflits;
    // The solver's windows' state: the optimisation passes read their order of criteria here, which the
    // optimisation window writes.
    TEtatFenetresSolveur Fenetres;
};

// The open base's context. Read while no base is open, an empty one (no sets, the session's choices) that the
// next base replaces; a caller that must not act without a base asks ContextePlacementOuvert().
TContextePlacement& ContextePlacement();
// Null while no base is open.
TContextePlacement* ContextePlacementOuvert();
// A new context for the base being opened, installed for the units below the solver, with the session's
// choices; one still open is closed first.
TContextePlacement& OuvrirContextePlacement();
// The session's choices taken back and the context freed; nothing when none is open.
void FermerContextePlacement();
// A context of its own for a school placed beside the open base's (another slot): the session's choices, a
// fresh level keeper, installed nowhere; what it works on is handed to each pass.
std::unique_ptr<TContextePlacement> CreerContextePlacement();

// A context open while it lives, for a placement without a main base (a school built in another slot):
// it opens one when none is open and closes the one it opened.
class TGardeContextePlacement {
public:
    TGardeContextePlacement();
    ~TGardeContextePlacement();
    TGardeContextePlacement(const TGardeContextePlacement&) = delete;
    TGardeContextePlacement& operator=(const TGardeContextePlacement&) = delete;

private:
    uint64_t FOuvert = 0; // the opening it made, if any
};

// The journal of the course being solved made (or emptied, its room kept) and emptied after it.
void CreerJournal(TContextePlacement& contexte);
void LibererJournal(TContextePlacement& contexte);
