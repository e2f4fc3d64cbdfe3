#pragma once

// Courses made from a course context (the subject, the resources with their counts, the length and the
// frequency a creation window describes), after checking that the resources agree on one calendar; and the
// duplication of the selected courses on the modifiable weeks.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

// One resource item of a creation context: its kind (0 the subject, 1 a teacher, 2 a group, 3 a class, 4 a
// part of class, 5 a room), its record and how many times it is asked.
struct TElementContexteCreation {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    uint32_t Nombre = 1;
    uint8_t ModaliteDElection = 0; // the subject's
};
struct TContexteCreationCours {
    uint8_t Frequence = 2; // 2 weekly, otherwise fortnightly
    uint8_t ChoixSemaine = 3;
    bool EstAlterne = false;
    uint32_t Duree = 1;
    std::vector<TElementContexteCreation> Elements; // the subject first
    bool AvecInterClasse = false;
    bool Fractionnable = true;
};

// The groups, classes and parts of the context agree on one calendar (teachers and rooms never count); the
// calendar is filled when none was given, and is nil when the answer is false.
bool CalendrierCoherentContexte(const TContexteCreationCours& contexte, uint32_t& calendrier);
// The current course made from the context over the weeks; 1 on success, 0 when the calendars of the
// resources disagree (said in a box).
int32_t CreerCoursDepuisContexte(const TContexteCreationCours& contexte, const TypeDomaineHebdomadaire& semaines,
                                 uint32_t calendrier);
// The context's resources linked to the current course over the weeks (a resource without a free use left
// aside), then the course unplaced there and extracted.
void AppliquerRessourcesContexte(const TContexteCreationCours& contexte, TypeDomaineHebdomadaire semaines);

// The duplication command on the selected courses.
void DupliquerCours();
