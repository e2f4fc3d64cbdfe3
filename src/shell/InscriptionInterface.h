#pragma once

// The start-up of the windows: installs what the interface gives the core (the default message box, ...).
// The program and the window tests call it once the application object exists, after the core's start-up
// (InscrireUnitesDuNoyau); each new window unit that installs something adds its line here.
void InscrireUnitesDeLInterface();
