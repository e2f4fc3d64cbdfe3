#pragma once

// What a search of places can hold at once in the current base, counted once before a run, so that the
// searches' frames, lists and overlap analyser take their room then rather than when a pass first needs it.

#include "model/courses/WinAnalyseSuperposition.h"

#include <cstdint>

struct TBornesRecherche {
    uint32_t Cours = 0;          // records of the course table: a list of courses holds each once
    uint32_t Places = 0;         // places of the week
    uint32_t RelationsCours = 0; // the most relations of one course
    uint32_t RelationsSalle = 0; // the most relations of one room
    uint32_t Fils = 0;           // the most sons of one father
    uint32_t Duree = 0;          // the longest course
    TReserveAnalyse Analyse;
};

TBornesRecherche BornesRechercheDeLaBase();
