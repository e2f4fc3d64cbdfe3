#pragma once

// The state that the failure solver shares with the optimisers and their windows: the level keeper of
// the searches (how deep each kind of search goes, a raised level remembered for a week) and the flags
// and values of a run, with the first values the windows show before any run.

#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>

// The levels of the searches (0 to 11), each a counter (the depth limit of its current pass) and the
// time (in days) its last pass started. Levels 1 and 2 optimise from the optimisation window, 4 and 5 from
// the criteria window, 3 solves every failure, 7 one failure, 6 places and arranges, 10 searches a place in
// N moves, 11 belongs to the optimiser by levels and the study-hall minimiser; the others to the councils.
class TNiveauDeResolutionOptimisation {
public:
    static constexpr int32_t NombreNiveaux = 12;
    static constexpr std::array<uint32_t, NombreNiveaux> Initiaux = {0, 1, 1, 3, 1, 1, 1, 3, 3, 4, 1, 1};
    static constexpr double DureeReprise = 7; // days

    TNiveauDeResolutionOptimisation();

    // The counter of the current level.
    uint32_t Niveau() const { return FCompteurs[FNiveau]; }
    uint8_t NiveauCourant() const { return FNiveau; }
    // The level becomes current: resumable, its time renewed; otherwise back to its first counter. Gives
    // the passes already done; with `decrementer` the counter is then lowered by one when above 0, so the
    // next PasseSuivante brings it back and a resumed run repeats its last pass.
    uint32_t Commencer(int32_t niveau, bool decrementer);
    // The counter above the first one, else 0.
    uint32_t PassesFaites(int32_t niveau) const;
    void Reinitialiser(int32_t niveau);
    // Only levels 1, 2, 3 and 11, above their first counter and started less than 7 days ago.
    bool Reprenable(int32_t niveau) const;
    // The current level one deeper, its time stamped now.
    void PasseSuivante();
    void Terminer() { FNiveau = 0; }
    void ToutReinitialiser();

    // The clock, in days; tests put their own.
    std::function<double()> Maintenant;

private:
    static bool Valide(int32_t niveau) { return niveau >= 0 && niveau < NombreNiveaux; }
    uint8_t FNiveau = 0;
    std::array<uint32_t, NombreNiveaux> FCompteurs{};
    std::array<double, NombreNiveaux> FDebuts{};
};

// The level keeper, made by the start-up and kept until the program ends.
TNiveauDeResolutionOptimisation* NiveauDeResolution();
// A new level keeper in the placement's context, in place of the one there.
void CreerNiveauDeResolution();

// The values of a run of the failure solver and the optimisation. The extended search and the use of
// relaxations are the solver's choice of method (ChoixResoluteur), the integrated solver's depth is the
// calculation's (EtatCalcul).
struct TEtatResolution {
    bool PasseSupplementaire = false;   // a further pass may succeed
    bool OptimiserProfesseurs = true;   // the teachers' timetables rather than the classes'
    bool PlacerEtAmenagerEnCours = false;
    bool CoursPlacesCandidats = true;   // the automatic placement's pass takes placed courses too
    bool OptimisationEnCours = false;
    bool MesureOptimisation = false;    // meaningful once the reference measures are taken
    int32_t PerteQualiteToleree = 0;    // per cent
    bool DeplacerCoursFixes = false;    // the solver's copy of its window's option
    TListeCardinaux CoursEnEchec;       // of the pass
    TListeCardinaux CoursDeplaces;
};
TEtatResolution& EtatResolution();

// The start-up step: the level keeper made, the values above at their start, the methods standard,
// the integrated solver off and the optional unavailabilities of the current settings emptied.
void InitialiserResolution();
