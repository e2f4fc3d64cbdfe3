#pragma once

// What the timetable grid asks of the weekly timetable when a course is dragged in a weekly grid: the course
// rearranged over the weeks shown at the place and length dropped (a refusal that the user may overrule
// described), and the substitutions of a course brought up to date after it was placed.

void InscrireSubstitutsGrille();

class EErreurPoseSubstitutFairePlace;
struct TRefusPoseSubstitut;
// What the refusal of the weekly timetable asks the user (the grid's placing question).
TRefusPoseSubstitut RefusDeLErreurPose(const EErreurPoseSubstitutFairePlace& erreur);
