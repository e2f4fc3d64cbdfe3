#pragma once

// The extraction marks of courses, which the course lists follow (run-time marks: the base is not marked
// modified by them).

#include <cstdint>
#include <vector>

// Son courses are listed under their father (the course list's option; sons follow their father's mark).
bool& AffichageCoursFils();
// Marks the current course of normal status (other statuses never change): a son whose mark differs
// marks its father instead; a father marks its sons too when un-marking or when sons are listed. The
// current course is kept.
bool ExtraireCoursCourant(bool extraite);
bool ExtraireCours(uint32_t cours, bool extraite);
// Every course that is not a son and has no status, where the mark differs.
void FixerExtractionTousCours(bool extraite);
// In one pass over the courses that are not sons and have no status: those of the sorted list extracted as
// ExtraireCoursCourant does, the others' own mark cleared; only the records whose mark changes are written.
void FixerExtractionCoursSelon(const std::vector<uint32_t>& extraits);
bool CoursExtrait(uint32_t cours);
