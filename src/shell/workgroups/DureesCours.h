#pragma once

#include "framework/time/Temps.h"

#include <cstdint>

// The main window's totals of course durations: placed and all courses counted, recomputed only after
// something marked them out of date.
class TCalculDureesCours {
public:
    TypeDuree DureePlacee();
    TypeDuree DureeTotale();
    void Invalider() { FARecalculer = true; }
    // How many recomputations ran (for the tests of the cache).
    uint32_t NombreCalculs() const { return FCalculs; }

private:
    void Recalculer();

    TypeDuree FPlacee;
    TypeDuree FTotale;
    bool FARecalculer = true;
    uint32_t FCalculs = 0;
};

// The main window's totals; null without a main window.
TCalculDureesCours* DureesCoursEcranPrincipal();
void FixerDureesCoursEcranPrincipal(TCalculDureesCours* durees);
// Marks the main window's totals out of date (the courses' hook).
void InvaliderDureesCoursEcranPrincipal();
