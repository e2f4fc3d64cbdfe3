#pragma once

// The tests the course precisions of a multi-teacher course answer: a resource that no teacher serves, the
// precisions that contradict any distribution (and their repair), the number of lessons a father's mode
// makes, and whether the father's lessons are still what its mode and precisions make, by a trial
// distribution of a working copy that is deleted again. The precisions window's state
// (`SeancesHorsPrecisions`) follows from them.

#include "model/records/EnsemblesRessourcesParGenre.h"

#include <cstdint>
#include <functional>

// Genre codes are those of the course relations: 0 teacher, 1 group, 2 class, 3 class part, 4 room.

// For the current course. A father: a room is not served while its lessons hold it fewer times than the
// father; another resource while no lesson holds it. A simple course: a room unless the teachers' room
// precisions give it exactly as many times as the course holds it; a group, class or part while no teacher
// takes it (with `tous`: a class taken by none, a group or part taken by other than exactly one teacher).
bool RessourceNonServie(uint8_t genre, uint32_t ressource, bool tous);
// The current course has two teachers or more and a group, class, part (or room, `avecSalles`) served by
// none of them.
bool CoursAvecRessourceNonServie(bool avecSalles);

// The precisions of the current course against the resources of the set: true when no group, part or room
// is shared by several teachers (a class counts only while the course holds it). The set keeps the
// contradicting resources. With `reparer`, the contradictions are removed (the room precisions dropped, the
// groups, classes and parts taken from every teacher) and the answer is true.
bool PrecisionsCompatibles(RessourcesParGenre& ressources, bool reparer);
// The same on the current course's own resources (rooms left out with `sansSalles`).
bool PrecisionsCoursCourantCompatibles(bool reparer, bool sansSalles);

// For the current father: its number of lessons is not the one its mode makes with its teachers.
bool NombreSeancesIncoherent();
// The number of lessons a mode (stored numbering) makes with that many teachers, classes and parts.
uint32_t NombreSeancesAttendues(uint8_t mode, uint32_t professeurs, uint32_t classes, uint32_t parties);

// The father's lessons (the current course, or its father for a lesson) are those a distribution of a copy
// of it would make now. The copy, its lessons and what the trial created are deleted again.
bool VerifierPrecisionsSeances();
// The precisions window's test: no teacher's lessons differ in subject, weighting or rooms, their number is
// coherent and the trial gives the same lessons.
bool SeancesSuiventPrecisions();

// Set while the open complex course's lessons do not follow its mode and precisions (lessons made or
// changed by hand): the undo of a preview then keeps them.
bool& SeancesHorsPrecisions();
// After a change in the precisions window or the complex-course editor: the flag worked out again for the
// course (its father for a lesson), unless the course's personalisation is forced; the window refreshed.
void ActualiserEtatPersonnalisation(uint32_t cours);

// After a lesson of the current father lost (`ajoutee` false) or gained a group, class or part: the
// teacher's precision excluding it from the father made or dropped so that the precisions follow the
// lessons; then the state worked out again.
void ReconstruirePrecisionsApresSeance(bool ajoutee, uint32_t ressource, uint8_t genre, uint32_t professeur);

// After the complex-course editor replaced (`remplacee`) or removed a group, class or part of the current
// father's lessons: trial distributions of a working copy, one teacher at a time, find the precisions that
// the lessons no longer need (a replacement drops them) or now need (a removal makes them); with no teacher
// whose trial gives the lessons concerned, the precisions stay. Then the state worked out again. `apercu` runs
// the trial preview of the copy (the driver's, which sits above this unit).
void AjusterPrecisionsApresRemplacement(uint8_t genre, uint32_t ressource, bool remplacee,
                                        const std::function<void(uint32_t copie)>& apercu);

// The hooks of the course model, the course lists, the precisions window and the complex-course editor.
void InscrirePrecisionsRepartition();
