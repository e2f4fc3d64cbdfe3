#pragma once

// The records copied into a table's work record so far (reads by number), and whether such a copy runs
// now: what a measure of a program's reads counts, and what its sampling of where the time goes looks at.

#include <csignal>
#include <cstdint>

extern uint64_t XiLecturesFaites;
extern volatile std::sig_atomic_t XiLectureEnCours;

// The reads of one record counted apart, to tell how often a program reads the same record again: the
// table's handle and the record's number set, the reads by number of that record (into the work record
// or a caller's copy) counted in Lectures. Numero 0 follows none.
struct XiLecturesDeArticle {
    const void* Table = nullptr;
    uint32_t Numero = 0;
    uint64_t Lectures = 0;
};
extern XiLecturesDeArticle XiArticleSuivi;
