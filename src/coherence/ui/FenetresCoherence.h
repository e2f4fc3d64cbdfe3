#pragma once

// The coherence windows' line of the interface's start-up: the main menu's command that opens the wizard,
// and the wizard's memory of a run put back to its start.
void InscrireFenetresCoherence();
