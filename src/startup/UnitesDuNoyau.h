#pragma once

// Installs every hook and every registration of the core's units, once, before anything else runs.
// The program calls it at start and every test program before its first test. A unit that needs a
// hook filled or an entry registered adds its line here, never in a static object of its own.
void InscrireUnitesDuNoyau();
