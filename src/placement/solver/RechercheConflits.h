#pragma once

// A light search of the whole timetable before the search by ejections: the movable courses (those of the
// calculation that the passes may move, simple weekly ones) and their admitted starts are read once from the
// evaluation, every other course standing; a search on plain arrays then gives each course a start where it
// meets no other (sharing a resource of its family at the same time, or a subject a class keeps to once a day
// on the same day), each step placing one course and taking out those it meets, least costly first (a weight
// per course that grows each time it is taken out, a short tabu). The best assignment found is committed
// through the placement road: every course put at its new start only where its real evaluation admits it, so
// no hard constraint is broken; the base goes back as it was unless fewer courses are left to place.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TContextePlacement;

struct TOptionsConflits {
    // The search ends after this many steps, or this many steps without fewer courses left than the best.
    uint64_t PasMax = 40'000'000;
    uint64_t PasSansProgres = 4'000'000;
    // A round that has found nothing better than its start ends sooner: once its steps without progress reach this
    // many times the longest wait a progress of the search has needed so far (and at least `PasVainsMin`); 0 never.
    uint32_t FacteurPasVains = 4;
    uint64_t PasVainsMin = 100'000;
    // Steps during which a course just given a start is not taken out but at a high cost.
    uint32_t Tabou = 3;
    // Rounds of search and commit, each drawing again from what the last one left; a start the commit refused
    // is left out of the next one. Two rounds in a row that place nothing more end the search.
    uint32_t Tours = 4;
    uint64_t Graine = 2026;
    // Chains of ejections, searched at the search's start and then every this many steps without progress
    // (0: never), from up to `RacinesChaines` courses waiting drawn: a course takes a start where one or two
    // courses stand in its way, each of them does the same, until every course moved finds a free start.
    uint64_t PasEntreChaines = 5'000;
    uint32_t RacinesChaines = 8;
    // Rotations, tried at the search's start and then every this many steps without progress (0: never), from
    // up to `RacinesChaines` courses waiting drawn: the course's start where fewest courses stand in its way
    // and, following the courses in the way, the starts of fewest courses in their way, `PlacesRotation` in all;
    // the courses of its length starting there given starts among them, all at once, so that none meets
    // another and the course waiting is placed too (searched exactly, within `NoeudsRotation` trials). What
    // places a course of a full week where every single move meets a course: each must move as another leaves.
    // Made in a full week only (see below), unless `RotationsHorsSemainePleine`: elsewhere the single moves and
    // the chains find what they leave; and only while at most `AttenteRotations` courses wait, the search's
    // last ones, which its own steps leave where a rotation placed earlier would send them elsewhere.
    uint64_t PasEntreRotations = 5'000;
    uint32_t AttenteRotations = 4;
    uint32_t PlacesRotation = 3;
    uint32_t NoeudsRotation = 2'000;
    bool RotationsHorsSemainePleine = false;
    // Exchanges of two starts, tried where the rotations are (a full week, at most `AttenteRotations` waiting), at
    // the search's start and then every this many steps without progress (0: never): for a course waiting, the
    // courses in its way at one of its starts and the courses standing at another start that each of them would
    // then meet, and theirs in turn, all change start with each other (a chain of Kempe), up to
    // `ProfondeurEchanges` exchanges one after the other, the last leaving the course waiting a free start. Each
    // exchange is kept only where every course moved meets none where it then stands, within `EchangesTentes`
    // exchanges tried per course waiting. What places a course whose class, teacher and room are free at no one
    // start where every other course must move with another: no assignment of the courses of a few starts
    // among themselves holds it, but moving the free places of one start to another first does.
    uint64_t PasEntreEchanges = 20'000;
    uint32_t ProfondeurEchanges = 2;
    uint32_t EchangesTentes = 40'000;
    // Courses one chain search may visit from a course waiting.
    uint32_t VisitesChaine = 2'000;
    // In a full week (three resources in four whose courses take every place they may start at), after this
    // many steps without progress (0: never): every course waiting weighed at each step rather than two drawn,
    // while they are at most `TousPesesMax`, a start costing the courses it meets alone, a course taken out
    // kept from the start it left for a while. What places the last courses where every hour is taken.
    uint64_t PasAvantTousPeses = 20'000;
    uint32_t TousPesesMax = 64;
    // Once weighed, every this many steps without progress (0: never): `CoursRelance` placed courses drawn
    // taken out, each kept from the start it leaves, the search going on from there, so that it leaves a
    // plateau it keeps coming back to (the best state met stays kept).
    uint64_t PasAvantRelance = 50'000;
    uint32_t CoursRelance = 40;
    // At each of those points, instead of that restart (kept where this is 0 or the model holds rooms of several
    // occurrences): this many steps of a repair with every course given a start, clashes allowed, each step
    // moving a course that clashes, or exchanging its start with a neighbour's, to fewer clashes under a tabu.
    // The search goes on from the best state it met less the fewest courses that leave nothing clashing (the
    // best when fewer are left); its steps count as steps without progress. What places the last courses of a
    // full week, where a course moved alone always clashes.
    uint64_t PasReparation = 50'000;
    // The model kept for the next call of the same run (the integrated solving's failures, one at a time):
    // brought to the base then rather than made again.
    bool GarderModele = false;
    // Now and then, with the courses still to place: where the solver window shows its counters and takes its
    // stop button. Empty: nothing shown.
    std::function<void(uint32_t restants)> Suivi;
};

struct TBilanConflits {
    uint64_t Pas = 0;
    uint32_t Mobiles = 0;  // courses of the light model
    uint32_t Places = 0;   // courses of the list placed in the end
    uint32_t Refuses = 0;  // starts the commit refused, all rounds
    uint32_t Tours = 0;    // rounds committed
    uint32_t Rotations = 0; // courses waiting that a rotation gave a start in the search, all rounds
    uint32_t Echanges = 0;  // courses waiting that exchanges of two starts gave a start in the search, all rounds
    bool Interrompu = false;
};

// The courses of `aPlacer` (unplaced family heads) placed by the light search within the weeks, moving other
// movable courses. On return `aPlacer` holds the movable courses left unplaced (failed), which may include a
// course that stood placed before only when fewer are left in all. A stop request or the solver pass's time
// leaves the base as it was before the round under way.
TBilanConflits PlacerParConflits(TContextePlacement& contexte, std::vector<uint32_t>& aPlacer,
                                 const TypeDomaineHebdomadaire& semaines, const TOptionsConflits& options);
