#pragma once

#include <string>

class TQxMenuItem;

// The File menus' commands on whole bases (open, reopen, new, close, save, save as, convert, merge, nomenclatures,
// compaction and restoration, sending to support, quit), the About items, and what the kernel asks of the interface
// around them (the save dialog, the menus after an opening, the welcome screen after a failed one, the main window
// emptied before a base closes). The file work is the kernel's; the automatic saves are paused around every long
// command and resumed whatever happens.

// Hides the welcome screen and opens the base in the main slot; an opening that fails and leaves no base open
// brings the welcome screen back once its message is closed, as a cancelled one leaves it.
bool OuvrirBaseDepuisLesMenus(const std::string& fichier);
// Open (deferred while an entry is open): the dialog preset on the last base, then the kernel's opening.
void CmdChargerBaseClick(TQxMenuItem* element);
// Closes the current base first; a refused close stops there.
void CmdNouvelleBaseClick(TQxMenuItem* element);
void CmdFermerBaseClick();
// Save (deferred); a base whose file has become read-only is saved under a new name.
void CmdEnregistrerClick(TQxMenuItem* element);
void CmdEnregistrerSousClick(TQxMenuItem* element);
void CmdConvertirUneBaseClick(TQxMenuItem* element);
void CmdFusionnerAvecClick(TQxMenuItem* element);
void CmdChargerNomenclatureClick(TQxMenuItem* element);
// A base compacted into a zip, or restored from one and then opened; the automatic saves paused meanwhile.
void CmdArchiverCompacterClick(TQxMenuItem* element);
void CmdRecupererBaseCompacteeClick(TQxMenuItem* element);
// A base sent to the support service.
void CmdEnvoiBaseAssistanceClick(TQxMenuItem* element);
// Closes the main window, which asks about saving.
void CmdQuitterClick(TQxMenuItem* element);

// Enters the commands in the command table and fills the kernel's hooks (part of the interface's start-up).
void InscrireCommandesFichier();
