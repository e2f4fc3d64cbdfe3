#pragma once

// The placement windows' line of the interface's start-up: the display classes of the constraint windows
// and the hooks of the placement that wait for them.
void InscrireFenetresPlacement();
