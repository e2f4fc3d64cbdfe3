#pragma once

// The command that distributes a room group's courses over its rooms: the checks and the confirmation,
// the attempts with growing options under the wait window, the result told to the user and the chosen
// plan applied. The room-group window calls it; it runs without a window (tests, benchmark).

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/rooms/WinRepartiteurSalles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CrochetsRepartitionSalles {
    // Whether the course has a substitute-course record in the weeks.
    std::function<bool(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> CoursAvecCoursDeRemplacement;
};
VOK_CROCHETS(CrochetsRepartitionSalles, CoursAvecCoursDeRemplacement);
CrochetsRepartitionSalles& CrochetsDeLaRepartitionSalles();

enum class TIssueRepartition {
    PasDeCours,     // nothing to distribute (told)
    PereDAbord,     // the containing group must be distributed first (told)
    Refusee,        // the user did not confirm
    Terminee,       // every week served; applied
    SurPeriodes,    // whole periods served; applied
    AucuneSolution, // nothing applied
    Interrompue,    // stopped by the user; nothing applied
};

struct TTentativeRepartition {
    uint8_t Options = 0;
    TypeDomaineHebdomadaire Servies{};
    TStatistiquesRepartition Statistiques;
};

struct TRapportRepartition {
    TIssueRepartition Issue = TIssueRepartition::PasDeCours;
    TypeDomaineHebdomadaire Semaines{}; // the weeks asked: active weeks within the reference weeks
    TypeDomaineHebdomadaire Servies{};  // the weeks of the attempt reported and applied
    std::vector<TTentativeRepartition> Tentatives;
    int32_t TentativeRetenue = -1;
    std::string Message; // the text shown at the end (or the refusal)
    bool Appliquee = false; // a plan changed the rooms of courses
    double SecondesRecherche = 0;
    double SecondesApplication = 0;
};

// Whether the group has a course to distribute: a course whose room relation names it directly over the
// weeks, teaching, not a father, placed, with weeks; with `extraitsSeulement`, extracted (or the son of
// an extracted father).
bool GroupeACoursARepartir(uint32_t groupe, const TypeDomaineHebdomadaire& semaines, bool extraitsSeulement);

// The names of the periods, in their order, whose weeks all lie in `semaines`, separated by ", ".
std::string PeriodesCouvertes(const TypeDomaineHebdomadaire& semaines);

// The whole command on the group, over the active weeks, with the priorities (teachers for genre 0,
// classes for 2) in their order. `confirmer` false skips the question (the benchmark).
TRapportRepartition RepartirGroupeDeSalles(uint32_t groupe, bool coursExtraitsSeulement, uint8_t genrePriorite,
                                           const std::vector<uint32_t>& priorites,
                                           const TypeDomaineHebdomadaire& semainesActives, bool confirmer = true);
