#pragma once

// The timetable grid's reading of the placement: the annual occupancy of a column's resource and the
// summary of the diagnostics store for the course being evaluated.

// Fills the members of CrochetsDePlacementGrille() whose placement units are there.
void InscrireAdaptateurPlacementGrille();
