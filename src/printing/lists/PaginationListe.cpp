/*
 * Refuses a page too small for a list print, telling the user first; a minimum of 0 counts as 1,
 * so an empty page never passes.
 */
#include "printing/lists/PaginationListe.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>

bool CapacitePageSuffisante(uint32_t capacite, uint32_t minimum)
{
    if (capacite >= std::max<uint32_t>(minimum, 1))
        return true;
    AfficherMessage(true, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"),
                    TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK, 0);
    return false;
}
