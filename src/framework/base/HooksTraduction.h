#pragma once

#include <cstdint>

#include "framework/base/ModuleDeLangue.h"

// How the program came to its language at start-up: 0 not yet, 2 the language module of the user's
// locale was loaded and installed, 5 no language module could be loaded.
uint8_t UNatureExecutable();

// The start-up step run by the dictionary's construction: loads the language module of the user's
// default locale and makes it the program's resource library, once per run.
void InstallerHooksTraduction(const TJournal& journal);

// Back to "not yet" (tests that change the data folder).
void ReinitialiserHooksTraduction();
