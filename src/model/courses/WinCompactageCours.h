#pragma once

// The hold on the recomputation of the weekly timetable, and the compaction of courses: pieces of one
// course (one IdentifiantCours) that differ only by their weeks are merged back into one.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <vector>

// The weekly timetable (courses, cancellations and substitutes week by week) that the absences keep.
struct CrochetsEmploiDuTempsParSemaine {
    // Brings the weekly timetable in step with the current courses.
    std::function<void()> Recalculer;
    // The entries of the absorbed course within the weeks go to the kept course.
    std::function<void(uint32_t absorbe, uint32_t garde, const TypeDomaineHebdomadaire& semaines)> TransfererCours;
    // The course (a father or a simple course) changed: its weeks are brought in step.
    std::function<void(uint32_t cours)> CoursModifie;
};
VOK_CROCHETS(CrochetsEmploiDuTempsParSemaine, Recalculer, TransfererCours, CoursModifie);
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

// The current course (its father for a son) reported to the weekly timetable; nothing while a hold
// is open, since its release recomputes everything.
void SignalerModificationCoursCourant();

// True while FusionnerCours runs; the deletion of the absorbed course reads it.
bool FusionCoursEnCours();

// ---- Compaction -------------------------------------------------------------------------------------

// What later units give the compaction; every member is optional.
struct CrochetsCompactageCours {
    // The current course deleted as the course list deletes a session (its sons with it); without it the
    // course table's own deletion.
    std::function<bool()> SupprimerSeanceCourante;
    // The violations recorded for the absorbed course moved onto the current course.
    std::function<void(uint32_t absorbe)> ReporterViolationsSurCoursCourant;
};
VOK_CROCHETS(CrochetsCompactageCours, SupprimerSeanceCourante, ReporterViolationsSurCoursCourant);
CrochetsCompactageCours& CrochetsDuCompactageCours();

// Every criterion of CoursIdentiques.
constexpr uint32_t TousCriteresCoursIdentiques = 0x3FFFFF;

// Compacts the current course (its father for a son): every piece of it identical but for its weeks is
// merged into it. False, with nothing done, while a hold is open, and when nothing was merged. The current
// course is the same afterwards.
bool CompacterCoursCourant();
// Each listed course that still exists; true only when each had a merge (true for an empty list).
bool CompacterListeDeCours(const TListeCardinaux& liste);
// Every criterion of the mask holds for A against B; the current course kept.
bool CoursIdentiques(uint32_t a, uint32_t b, uint32_t criteres);
// The teacher relations of A and B do not differ; `donneesPropres` tells whether one carries data of its own.
bool RelationsProfesseursIdentiques(uint32_t a, uint32_t b, bool& donneesPropres);
// The pieces that may be merged into the current course (simple or father), sorted; true when any.
bool ExisteCoursCompactable(std::vector<uint32_t>& liste);
// Merges B (with its sons) into K and deletes B; K is current afterwards. When a piece of B's family
// that K needs is missing, nothing is merged nor deleted and the answer is false.
bool FusionnerCours(uint32_t garde, uint32_t absorbe);
