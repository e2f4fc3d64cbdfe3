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
// Closes the current base first, then converts a chosen base file to a new grid (ConvertirUneBase).
void CmdConvertirUneBaseClick(TQxMenuItem* element);
// Asks for the base file, runs the conversion under the wait window and saves the new base under the name
// its grid window chose. A source that cannot be loaded is told and leaves the kept base as it was. True
// when converted.
bool ConvertirUneBase();
// The work of the conversion: the source loaded into a free slot, the grid window in conversion mode making
// the new base in the kept slot, the merge of kind 3, the parameters window and the report. Whatever the
// end, the source is freed, the kept slot is current and the merging flag is lowered. True when converted.
bool ExecuterConversion(const std::string& nomFichier);
// Raised by ConvertirUneBase: save the new base once converted.
extern bool EnregistrerApresConversion;
// Raised by ExecuterConversion when the base to convert could not be loaded.
extern bool ConversionChargementEchoue;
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
