#pragma once

// The placement's context: everything a placement works with, from the constraint sets and the place values
// (the model's part) and the run's state and course lists (the part of the moves) to the solver's choices,
// counters, search state, levels and journal and the optimisers' state. One for the process; the windows and menu commands reach it
// through ContextePlacement().

#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/solver/EtatSolveur.h"

#include <cstdint>
#include <memory>
#include <vector>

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
    // The odd courses' criterion set by hand, and the weight factor of the subject criterion.
    bool CritereCoursImpairManuel = false;
    int32_t FacteurCritereMatiere = 50;
};

// Made and installed for the units below the solver on the first call (the placement's start-up makes it).
TContextePlacement& ContextePlacement();

// The journal of the course being solved made (or emptied, its room kept) and emptied after it.
void CreerJournal(TContextePlacement& contexte);
void LibererJournal(TContextePlacement& contexte);
