#pragma once

// The groups the sibling product needs, made from the courses as the distribution and the grouping of courses
// make them.

// The groups the sibling product needs: under the GEP course preparation and over the whole year, the
// courses of several classes or parts given their groups, the courses with a mode distributed for good
// (operation 3), every course's group identified. The displayed period and weeks come back on every exit;
// no preview stays pending.
void GenererGroupesSOLVANE();
