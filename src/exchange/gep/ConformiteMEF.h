#pragma once

// The test of a course against the MEF programmes of its divisions, shared by the course extraction "MEF non
// conformes" and the GEP export, so that both name the same courses.

#include <cstdint>

// The current course (of status 0; complex and customised courses through their sons) has a subject out of
// the MEF programme of its classes; `programmeGEP` null for the base's setting.
bool CoursCourantNonConformeMEF(const uint8_t* programmeGEP = nullptr);

// Fills the extraction's test.
void InscrireConformiteMEF();
