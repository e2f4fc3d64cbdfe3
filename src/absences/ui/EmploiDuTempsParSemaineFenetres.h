#pragma once

// What the timetable grid and the study-hall minimiser window ask of the weekly timetable: whether a
// course is cancelled or replaced in the weeks shown, whether a replacement only keeps its course, and the
// absences applied again after the minimiser moved courses.

void InscrireEmploiDuTempsParSemaineFenetres();
