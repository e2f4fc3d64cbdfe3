#pragma once

#include "controls/lists/WinAffichage.h"
#include "councils/WinSessionConseil.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>

namespace vok::test {

// The session chosen in the sessions list, which the councils' displays follow; 0 chooses none.
inline void ChoisirSessionConseil(uint32_t session)
{
    FixerSessionConseilCourante(session);
    for (TListeCardinaux* l : {&InfosGenre(10).Selection, &InfosGenre(10).ASelectionner}) {
        ReinitialiserListeCardinaux(*l);
        if (session != 0)
            AjouterDansListeTrieeSansDoublon(session, *l);
    }
}

} // namespace vok::test
