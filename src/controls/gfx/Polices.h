#pragma once

#include <QtGui/QFont>

// The program's fonts. The families the controls name ("Arial", "Arial Black", "Courier New", "Times New
// Roman") stand, wherever the system lacks them, on the Liberation families of the same metrics (installed
// with the program); "Arial Black", which they have no weight for, on Liberation Sans, drawn bold where the
// controls ask for it. The application font, which every control without a font of its own takes, is
// "Arial" 8 points: a window shows one family, not a system sans beside Arial.

// Once the application object exists, before the first window.
void InstallerPolicesProgramme();
QFont PoliceProgramme();
