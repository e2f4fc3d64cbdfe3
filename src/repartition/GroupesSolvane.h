#pragma once

// Courses and groups made for the ministry's and the sibling product's exchanges by the distribution and the
// grouping of courses.

#include <cstdint>
#include <vector>

// The simple one-teacher courses whose teacher relation names a group (status 0, not personalised, one
// class, no part, no group; of the current establishment with `etablissementSeul`) distributed into
// independent courses of the parts those group names make, without window; the displays refreshed.
// Answers the courses made.
std::vector<uint32_t> TransformerCoursAGroupeNomme(bool etablissementSeul);
// The groups the sibling product needs: under the GEP course preparation and over the whole year, the
// courses of several classes or parts given their groups, the courses with a mode distributed for good
// (operation 3), every course's group identified. The displayed period and weeks come back on every exit;
// no preview stays pending.
void GenererGroupesSOLVANE();
