#pragma once

// What each teacher can teach, worked out from the timetable when the services are built for the first time
// (levels first, then subjects), and the class conflict the allocation-by-teacher window asks before it
// records an incompatibility. Every routine acts on the current base and puts back the current records.

#include <cstdint>

void InscrireDeductionRelationsProfesseurs();

// Each teacher's subjects from his courses, with their durations summed; a teacher without course takes
// them from his GEP services. The subjects tied for his largest total become his main ones. The relations
// already there are kept and only see their totals grow.
void DeduireRelationsProfMatiere();
// Priority 1 for the levels of the classes (or parts of classes) a teacher teaches, 2 for every other one.
void DeduireRelationsProfNiveau();

// From the services allocated to the teachers: for one teacher twice, whether he would teach two subjects
// in one class; for two teachers, whether they share a class.
bool ConflitDeClassesEntreProfesseurs(uint32_t professeurA, uint32_t professeurB);
