#include "framework/base/Patience.h"

CrochetsPatience& CrochetsDeLaPatience()
{
    static CrochetsPatience crochets;
    return crochets;
}

void ExecuterSousPatience(const std::string& message, const std::function<void()>& routine)
{
    if (!routine)
        return;
    if (const TCrochetPatience& executer = CrochetsDeLaPatience().Executer)
        executer(message, routine);
    else
        routine();
}
