#pragma once
// Two headers for scripts/noms-sources --entetes: TPolice is defined in both; the rest is not a clash (an alias,
// a function, names of other namespaces).
#include <cstdint>

struct TPolice {
    int32_t Angle = 0;
};
using TAngle = int32_t;
int32_t Angle(const TPolice& police);
namespace un {
constexpr int32_t Droit = 900;
}
