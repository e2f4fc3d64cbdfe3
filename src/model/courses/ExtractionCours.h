#pragma once

// The extraction marks of courses, which the course lists follow (run-time marks: the base is not marked
// modified by them).

#include <cstdint>

// Marks the current course together with its whole complex course (its father and every son).
bool ExtraireCoursCourant(bool extraite);
bool ExtraireCours(uint32_t cours, bool extraite);
// Every course that is not a son and has no status, where the mark differs.
void FixerExtractionTousCours(bool extraite);
bool CoursExtrait(uint32_t cours);
