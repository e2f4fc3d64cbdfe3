#pragma once

// The state that the failure solver shares with the optimisers and their windows: the level keeper of
// the searches (how deep each kind of search goes, a raised level remembered for a week) and the flags
// and values of a run, with the first values the windows show before any run.

#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>

// Per kind of search (0 to 11) a level, never below the kind's minimum, and the time (in days) it was
// last raised. The optimiser by levels and the study-hall minimiser use kind 11.
class TNiveauDeResolutionOptimisation {
public:
    static constexpr int32_t NombreGenres = 12;
    static constexpr std::array<int32_t, NombreGenres> Minimums = {0, 1, 1, 3, 1, 1, 1, 3, 3, 4, 1, 1};
    static constexpr double DureeMemoire = 7; // days

    TNiveauDeResolutionOptimisation();

    // The kind becomes current: a level raised recently is kept (its time renewed), any other goes back
    // to the minimum. Gives the level above the minimum, lowered by 1 afterwards when asked and not 0.
    int32_t Selectionner(int32_t genre, bool abaisser);
    int32_t NiveauAuDessusDuMinimum(int32_t genre) const;
    // Only kinds 1 to 3 and 11: above the minimum and raised less than 7 days ago.
    bool EleveRecemment(int32_t genre) const;
    void Reinitialiser(int32_t genre);
    int32_t NiveauCourant() const;
    int32_t GenreCourant() const { return FGenre; }
    // The current kind one level up, stamped now.
    void Elever();
    void Deselectionner() { FGenre = 0; }

    // The clock, in days; tests put their own.
    std::function<double()> Maintenant;

private:
    static bool Valide(int32_t genre) { return genre >= 0 && genre < NombreGenres; }
    int32_t FGenre = 0;
    std::array<int32_t, NombreGenres> FNiveaux{};
    std::array<double, NombreGenres> FMoments{};
};

// The level keeper, made by the start-up and kept until the program ends.
TNiveauDeResolutionOptimisation* NiveauDeResolution();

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
