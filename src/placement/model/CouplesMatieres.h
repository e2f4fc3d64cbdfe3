#pragma once

// The subject pairs that concern a course of a class: what the subject constraints read of the
// class's pair table once per evaluation, before their sub-constraints act on the values.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// One pair of a class, with its row of each kind (0: none) and the rows' maxima.
struct TCoupleMatieres {
    uint32_t Classe = 0;
    uint32_t Matiere1 = 0;
    uint32_t Matiere2 = 0;
    std::array<uint32_t, 7> Lignes{};
    std::array<uint32_t, 7> MaxHeures{};
    bool operator==(const TCoupleMatieres&) const = default;
};

// The pairs of the class for a course teaching `matieres` (sorted record numbers): every row whose
// first subject is one of them, a symmetric pair taken once when the course teaches both subjects,
// and the successions whose second subject is one of them. Only the class's rows count (never the
// establishment's). `couples` is emptied first and keeps its storage.
void TrouverCouplesMatieres(uint32_t classe, std::span<const uint32_t> matieres, std::vector<TCoupleMatieres>& couples);
