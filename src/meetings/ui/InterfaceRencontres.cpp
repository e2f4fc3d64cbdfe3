#include "meetings/ui/InterfaceRencontres.h"

#include "meetings/ui/WinAffRencontre.h"

void InscrireRencontresInterface()
{
    // The meetings lists: the genres 11 and 12, what the core reads of the main window, the displays' state.
    InscrireWinAffRencontreInterface();
}
