#pragma once

// The records copied into a table's work record so far (reads by number), and whether such a copy runs
// now: what a measure of a program's reads counts, and what its sampling of where the time goes looks at.

#include <csignal>
#include <cstdint>

extern uint64_t XiLecturesFaites;
extern volatile std::sig_atomic_t XiLectureEnCours;
