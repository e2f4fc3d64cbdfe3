#pragma once

// The links between the parts of a class, as the links window, the memberships, the default links and the
// filling of groups test and change them: two parts may be linked when no group holds both and no course
// of the one is in conflict with the other.

#include <cstdint>

// The current course against part B: a normal course that is not complex and has B over the weeks 1 to
// 52, or a son whose overlapping brother has it; else a course placed (imposed, always placed, placed) at
// a time a course of B, or of B's class when B has none there, overlaps in common weeks.
bool CoursCourantSimultaneAPartie(uint32_t partieB);
// A course of the candidate part that is in conflict with the other part.
bool PartiesOntCoursSimultanes(uint32_t candidate, uint32_t autre);
// Whether A and B may be linked; with `messages` a refusal is explained.
bool LienPossible(uint32_t partieA, uint32_t partieB, bool messages);
// Two parts no student can belong to both: a group holds both, or a course of the one is in conflict with
// the other (what makes a link refused). The student's parts chooser keeps a ticked part's rivals out.
bool PartiesExclusives(uint32_t partie, uint32_t autre);
// Both directions created, optional and made by hand (after LienPossible with messages); false when
// nothing was created.
bool CreerLienEntreParties(uint32_t partieA, uint32_t partieB);
// Both directions deleted; false when there was none.
bool SupprimerLienEntreParties(uint32_t partieA, uint32_t partieB);
// The links window's click: an optional link goes, a missing one is created, a compulsory one stays.
// Refused in consultation mode. True when the links changed.
bool BasculerLienEntreParties(uint32_t partieA, uint32_t partieB);
// The link found (either direction), 0 when none, 1 optional, 2 compulsory.
int32_t EtatLienEntreParties(uint32_t partieA, uint32_t partieB);
