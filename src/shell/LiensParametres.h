#pragma once

// What the parameter windows ask of the shell, and the shell's ways to them: a unit of its own, which only the
// interface's start-up includes, so that the shell's units need not know the parameter windows.
void InscrireLiensFenetresParametres();
