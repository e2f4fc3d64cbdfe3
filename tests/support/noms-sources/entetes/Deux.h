/*
 * Its TPolice holds a double Angle, against Un.h's int32_t one.
 */
#pragma once
// See Un.h.
#include <cstdint>

struct TPolice {
    double Angle = 0;
};
using TAngle = int32_t;
int32_t Angle(const TPolice& police);
namespace deux {
constexpr int32_t Droit = 90;
}
