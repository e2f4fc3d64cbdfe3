#pragma once

// The menus that open from a list's column title: the families of the list's kind (the family column) and
// the council session periods (the council column), each item handing its tag to the main screen.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxPopupMenu;
class TQxSkinListe;

struct CrochetsMenusTitresListes {
    // The main screen's choice of a family (0: the family parameters) and of a session period (0: all).
    std::function<void(int32_t tag)> ChoisirFamille;
    std::function<void(int32_t tag)> ChoisirPeriodeSession;
    // The names of the session periods, in name order.
    std::function<std::vector<std::string>()> NomsPeriodesSession;
};
VOK_CROCHETS(CrochetsMenusTitresListes, ChoisirFamille, ChoisirPeriodeSession, NomsPeriodesSession);
CrochetsMenusTitresListes& CrochetsDesMenusTitresListes();

// The items of the menus: "FicPerCnsNouveau" then the families of the kind in name order, tags 0, 1, 2...;
// "FicPerCnsTous" then the session periods.
void RemplirMenuFamilles(TQxPopupMenu& menu, uint8_t genreFamille);
void RemplirMenuPeriodesSession(TQxPopupMenu& menu);

// Opens the menu under the title of a column of the list, at the left of its first visible data cell, and
// returns once it is closed. The menu lives while it is open (null otherwise).
void OuvrirMenuTitreListe(TQxSkinListe& liste, const std::string& colonne, bool familles, uint8_t genreFamille);
TQxPopupMenu* MenuTitreListeOuvert();
