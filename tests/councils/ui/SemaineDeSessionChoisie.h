#pragma once

// The councils' school with one session of a week chosen in the sessions list, as the councils' displays show it:
// Monday 2 to Friday 6 December 2024, 8 places a day in sequences of 2, the current session. At the end no session
// is chosen and the planning is left without one.

#include "controls/lists/WinAffichage.h"
#include "councils/EcoleConseils.h"
#include "councils/ui/SessionChoisie.h"
#include "councils/ui/WinPlCns.h"

#include <cstdint>

namespace vok::test {

class SemaineDeSessionChoisie : public EcoleConseils {
protected:
    explicit SemaineDeSessionChoisie(int32_t slot) : EcoleConseils(slot) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        Choisir(session);
    }
    void TearDown() override
    {
        Choisir(0);
        ReinitialiserPlanningConseils();
        EcoleConseils::TearDown();
    }
    // The session made current and the one chosen in the sessions list; 0 chooses none.
    static void Choisir(uint32_t s) { ChoisirSessionConseil(s); }

    uint32_t session = 0;
};

} // namespace vok::test
