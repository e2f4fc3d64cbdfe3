#pragma once

// Enters the planning option records of the timetable print forms (subject departments, courses not taking
// place, the refreshed timetable's two records, the council planning's HTML options) at their places in the
// chains of the preferences stream.
void InscrireOptionsPlanningImpression();
