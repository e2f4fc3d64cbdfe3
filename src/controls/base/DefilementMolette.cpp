#include "controls/base/DefilementMolette.h"

#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t UnitesParCran = 120;

// Whole steps out of the sum, the remainder kept; downwards is a negative delta.
int32_t PrendrePas(int32_t& somme, int32_t delta, int32_t parPas)
{
    const int64_t total = int64_t{somme} + delta;
    const int64_t pas = total / parPas;
    somme = static_cast<int32_t>(total - pas * parPas);
    return static_cast<int32_t>(std::clamp<int64_t>(-pas, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t TAccumulateurMolette::Pas(const QWheelEvent& evenement, int32_t pixelsParPas)
{
    // A new gesture of a touchpad starts from nothing.
    if (evenement.phase() == Qt::ScrollBegin)
        Oublier();
    const int32_t pixels = evenement.pixelDelta().y();
    if (pixels != 0)
        return PrendrePas(FPixels, pixels, std::max(pixelsParPas, 1));
    return PrendrePas(FAngle, evenement.angleDelta().y(), UnitesParCran);
}

void TAccumulateurMolette::Oublier()
{
    FAngle = 0;
    FPixels = 0;
}
