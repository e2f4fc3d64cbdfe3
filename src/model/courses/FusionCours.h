#pragma once

// Courses brought into a base from outside: the course table's step of the merge of a second base
// (and of the conversion through a merge), with the hooks of the merge it serves, and the reading of
// the course blocks of old-format bases with the fixes run once every table is read.

#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>

class TFluxAncienFormat;

// What the council unit, built later, answers for the merge of class-council courses (the source
// base current). Unset, no council course is refused for its session and a placed one is left
// unplaced.
struct CrochetsFusionCours {
    // The session of the council of a source course; 0 when it has none.
    std::function<uint32_t(uint32_t cours)> SessionDuConseil;
    // A place of a source council course carried through its session into the destination;
    // AucunePlaceSession when it cannot be.
    std::function<uint32_t(const TypeTransfertBases& transfert, uint32_t cours, uint32_t place)> ConvertirPlaceConseil;
};
VOK_CROCHETS(CrochetsFusionCours, SessionDuConseil, ConvertirPlaceConseil);
CrochetsFusionCours& CrochetsDeLaFusionCours();

// The merge step of the course table: every course of the source copied into the destination in
// record order (see CopierCoursCourantDepuisBase).
bool CopierCoursDepuisBase(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert);
// The current course of the source copied: references translated, identifiers moved past the
// destination's, places carried to its grid. Always 0, so that the walk goes on.
int32_t CopierCoursCourantDepuisBase(TypeTransfertBases& transfert);
// A normal or substitute course of the source (current there) whose groups, classes or parts are on another calendar
// in the destination than its own, or than the forced one; each true answer is counted in the options.
bool CalendrierRessourcesDifferent(TypeTransfertBases& transfert);
bool CalendrierRessourcesDifferentDe(TypeTransfertBases& transfert, uint32_t calendrier);
// After a merge, the sons of each father of the list that share a teacher are made disjoint; a son
// that finds no place of its own goes.
void SeparerFilsApresFusion(const TListeCardinaux& peres);

// Adds the source base's counter of course identifiers to the destination's.
void AjouterCompteurCours(int32_t source, int32_t destination);

// Old-format bases: `nombre` course records of the layout of the base's version; with `ajouter` off
// they are passed over. Every record is checked against what remains of the stream.
void LireCoursAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Once every table of an old base is read: the references of every course, its father and the checks.
void CorrigerReferencesCoursAncienFormat();
// The size of a course record of the old format in a base of that version.
uint32_t TailleCoursAncienFormat(const TypeVersion& version);

// Bases before 13.0.3: every father prints its sessions in one block when it runs as one and its sons
// share their resources, and gets the default kind of its session prints.
void InitialiserImpressionsPeres();
// For the current father: 3 by groups when its teachers name their groups; else 1 by classes without
// class, group or part, 2 by parts with parts only, 2 when its sons' resources differ, else 1. 0 for any
// other course.
uint8_t TypeImpressionSeancesParDefaut();

// Installs the merge step, the merge hooks and the old-format readers of courses and of their resources.
void InscrireFusionCours();
