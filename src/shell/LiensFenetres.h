#pragma once

// The shell's ways to the windows below it that it opens or reads (the placement windows, the coherence wizard),
// and what the workgroups ask of the application object and of the main
// window: a unit of its own, which only the interface's start-up includes.
void InscrireLiensFenetres();
