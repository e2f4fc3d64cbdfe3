#pragma once

// The hold on the recomputation of the weekly timetable, and the compaction of courses: pieces of one
// course (one IdentifiantCours) that differ only by their weeks are merged back into one.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

// The weekly timetable (courses, cancellations and substitutes week by week) that the absences keep.
struct CrochetsEmploiDuTempsParSemaine {
    // Brings the weekly timetable in step with the current courses.
    std::function<void()> Recalculer;
    // The entries of the absorbed course within the weeks go to the kept course.
    std::function<void(uint32_t absorbe, uint32_t garde, const TypeDomaineHebdomadaire& semaines)> TransfererCours;
};
CrochetsEmploiDuTempsParSemaine& CrochetsDeLEmploiDuTempsParSemaine();

// ---- Recompute hold ---------------------------------------------------------------------------------
// The number of holds open; 0 when the weekly timetable recomputes at each request.
int32_t NiveauSuspensionRecalcul();

// One hold on the recomputation: while any is alive, requests wait; the release of the last one
// recomputes once. Released at the end of its scope on every path, or earlier by Reprendre(). It moves,
// so that a routine may hand the hold it opened to its caller.
class [[nodiscard]] TSuspensionRecalcul {
public:
    TSuspensionRecalcul();
    ~TSuspensionRecalcul();
    TSuspensionRecalcul(TSuspensionRecalcul&& autre) noexcept;
    TSuspensionRecalcul& operator=(TSuspensionRecalcul&& autre) noexcept;
    TSuspensionRecalcul(const TSuspensionRecalcul&) = delete;
    TSuspensionRecalcul& operator=(const TSuspensionRecalcul&) = delete;
    // Releases the hold now (nothing when already released).
    void Reprendre();
    bool Active() const { return FActive; }

private:
    bool FActive;
};

// Opens a hold, released with the returned guard.
TSuspensionRecalcul SuspendreRecalculEmploiDuTemps();
// A request to recompute from a caller holding nothing: recomputes now when no hold is open, otherwise
// the release of the last hold will. It never closes a hold that another caller opened.
void ReprendreRecalculEmploiDuTemps();

// True while FusionnerCours runs; the deletion of the absorbed course reads it.
bool FusionCoursEnCours();
