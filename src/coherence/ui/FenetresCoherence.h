#pragma once

// The coherence windows' line of the interface's start-up: the wizard's memory of a run put back to its start
// (the main menu's command that opens it is the shell's).
void InscrireFenetresCoherence();
