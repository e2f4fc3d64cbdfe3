#pragma once

// The core's units wired once, as the program's start-up wires them, then, for the time of one input, a base
// slot of the target's own with every table declared in the program's current layout.

#include <cstdint>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Version.h"
#include "startup/UnitesDuNoyau.h"

class BaseDeFuzz {
public:
    explicit BaseDeFuzz(int32_t slot) : FGarde((Inscrire(), slot))
    {
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        RecreerToutesLesTables();
    }

private:
    static bool Inscrire()
    {
        static const bool inscrites = (InscrireUnitesDuNoyau(), true);
        return inscrites;
    }
    BaseCouranteGuard FGarde;
};
