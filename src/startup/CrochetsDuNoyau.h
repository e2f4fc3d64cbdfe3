#pragma once

// Enters every hook struct of the core in the registry of framework/base/Crochets.h; the core's start-up
// calls it. A new struct adds its line here.
void InscrireCrochetsDuNoyau();
