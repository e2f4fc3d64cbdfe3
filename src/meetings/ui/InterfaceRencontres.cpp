#include "meetings/ui/InterfaceRencontres.h"

#include "meetings/ui/CommandesRencontres.h"
#include "meetings/ui/FicChoixSessionRencontre.h"
#include "meetings/ui/WinAffRencontre.h"

void InscrireRencontresInterface(const TCommandesRencontresShell& commandes)
{
    // The meetings lists: the genres 11 and 12, what the core reads of the main window, the displays' state.
    InscrireWinAffRencontreInterface();
    // The meeting and session commands of the menus, with the choices they ask.
    InscrireCommandesRencontresInterface(commandes);
    // No session choice panel placed.
    RetirerChoixSessionRencontre();
}
