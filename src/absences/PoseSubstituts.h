#pragma once

// The substitutes made by hand on the weekly timetable: a study hall in place of a course, a substitute on
// the longest free part of a course or on another course's model, the parts of a substitute kept outside a
// range, changes of subject, weighting and status in some weeks, room made for one resource; and what the
// placement and the records ask of the weekly state (the resources a resource implies, the half-board counts
// rebuilt from each week's timetable). Every routine works on the current base through the one weekly
// timetable (EmploiDuTempsParSemaine.h), under its hold.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>

void InscrirePoseSubstituts();

// A study hall instead of the course; 0 when it cannot be made.
uint32_t CreerPermanence(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t duree, uint32_t place);
// A substitute of the course in one week over the longest part of its occurrence that no substitute of it
// covers yet (the first on a tie, the whole occurrence when none is free), without the busy and absent
// resources. Raises as CreerSubstitut does.
uint32_t CreerSubstitutSurPlageLibre(uint32_t cours, int32_t semaine, bool fairePlace);
// In the range's weeks, only the parts of the substitute outside the places [debut, debut + longueur) are
// kept; false when a part could not be made.
bool ReduireSubstitutHorsPlage(uint32_t substitut, uint32_t debut, uint32_t longueur,
                               const TypeDomaineHebdomadaire& semaines);
// The course given a subject in the weeks (a substitute made for a normal course); with a teacher of a
// course of several teachers, that teacher's subject only. The course changed, or 0.
uint32_t ChangerMatiereSubstitut(uint32_t cours, uint32_t matiere, const TypeDomaineHebdomadaire& semaines,
                                 uint32_t enseignant);
bool ChangerPonderationSubstitut(uint32_t cours, uint32_t ponderation, const TypeDomaineHebdomadaire& semaines);
bool TransformerEnRemplacement(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// A substitute of `cours` copying `modele` (resources, subject, place and length) with the groups, classes
// and parts of `cours`; `salle` as PoserSubstitutAvecRemplacant takes it.
uint32_t PoserSubstitutSurModele(uint32_t cours, uint32_t modele, bool fairePlace, int64_t salle,
                                 const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& semainesDuCours);
// Checks, and makes room for, one resource at the occupation without creating a course; `coursLibere`, when
// given, does not hinder it over those weeks (the course the resource is to join).
void FairePlacePourRessource(uint8_t genre, uint32_t ressource, bool fairePlace, uint32_t duree, uint32_t place,
                             const TypeDomaineHebdomadaire& semaines, uint32_t coursLibere = 0);

// ---- Groups in the weekly timetable ----
// The group posed into the current substitute course (status 2 to 4) over the weeks: 0 done, 1 refused
// because room would have to be made, 2 another error; nothing changes on a refusal.
int32_t PoserGroupeDansSubstitut(uint32_t groupe, const TypeDomaineHebdomadaire& semaines);
// After a component joined the group (or left it): each substitute course of the group takes the component
// only where it fits at its occupation (and loses it, with the group when it was the last), the views told.
void SuivreComposanteDansSubstituts(uint8_t genre, uint32_t composante, uint32_t groupe, bool ajout);

// The resource implies the other: a group its classes and parts, a class its parts, a part its linked parts,
// a room the rooms of its group.
bool RessourceImpliquee(uint8_t genre, uint32_t ressource, uint8_t genreAutre, uint32_t autre);

// Per service and week 1 to 52 and day (at (week - 1) x 7 + day), the classes for which the service is the
// only active one left free by the timetable of that week.
using TComptesServicesDemiPension = std::array<std::array<uint32_t, 364>, 4>;
void CompterClassesParServiceDemiPension(const TypeDomaineHebdomadaire& semaines, TComptesServicesDemiPension& comptes);
