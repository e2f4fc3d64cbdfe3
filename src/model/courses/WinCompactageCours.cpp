#include "model/courses/WinCompactageCours.h"

#include <utility>

namespace {

// Program-wide, as the weekly timetable is: one counter for every base.
int32_t GNiveauSuspension = 0;
bool GFusionEnCours = false;

void Recalculer()
{
    if (const auto& recalculer = CrochetsDeLEmploiDuTempsParSemaine().Recalculer)
        recalculer();
}

} // namespace

CrochetsEmploiDuTempsParSemaine& CrochetsDeLEmploiDuTempsParSemaine()
{
    static CrochetsEmploiDuTempsParSemaine c;
    return c;
}

int32_t NiveauSuspensionRecalcul() { return GNiveauSuspension; }

bool FusionCoursEnCours() { return GFusionEnCours; }

TSuspensionRecalcul::TSuspensionRecalcul() : FActive(true) { ++GNiveauSuspension; }

TSuspensionRecalcul::~TSuspensionRecalcul() { Reprendre(); }

TSuspensionRecalcul::TSuspensionRecalcul(TSuspensionRecalcul&& autre) noexcept
    : FActive(std::exchange(autre.FActive, false))
{
}

TSuspensionRecalcul& TSuspensionRecalcul::operator=(TSuspensionRecalcul&& autre) noexcept
{
    if (this != &autre) {
        Reprendre();
        FActive = std::exchange(autre.FActive, false);
    }
    return *this;
}

void TSuspensionRecalcul::Reprendre()
{
    if (!std::exchange(FActive, false))
        return;
    if (GNiveauSuspension > 0)
        --GNiveauSuspension;
    if (GNiveauSuspension == 0)
        Recalculer();
}

TSuspensionRecalcul SuspendreRecalculEmploiDuTemps() { return TSuspensionRecalcul(); }

void ReprendreRecalculEmploiDuTemps()
{
    if (GNiveauSuspension == 0)
        Recalculer();
}
