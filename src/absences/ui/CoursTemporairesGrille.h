#pragma once

// The timetable grid's swap moves courses for a while through the temporary places of the absences
// (CoursTemporaires.h), so that the weekly timetable's store knows them.

void InscrireCoursTemporairesGrille();
