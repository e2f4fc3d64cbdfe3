#pragma once

// Duplication of a complex course with its groups rotating among its teachers: with k son courses, the
// course and k - 1 copies in which each group, class and class part meets each teacher once.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

struct CrochetsPermutationGroupes {
    // The course table's duplication of a course over its own weeks, sons and relations included; the
    // copy's record number, 0 when it failed.
    std::function<uint32_t(uint32_t cours)> DupliquerCours;
};
VOK_CROCHETS(CrochetsPermutationGroupes, DupliquerCours);
CrochetsPermutationGroupes& CrochetsDeLaPermutationGroupes();

namespace RefusPermutation {
constexpr int32_t Possible = 0, PasUnPere = 1, Professeurs = 2, ModeRepartition = 3, Semaines = 4, Cloture = 5;
}

// 0 when the course lends itself to it, else the first reason found (RefusPermutation).
int32_t PermutationGroupesPossible(uint32_t cours);
// The course and every copy made added to the sorted list; false, nothing done, when not possible.
bool DupliquerEtPermuterGroupes(uint32_t cours, TListeCardinaux& liste);
