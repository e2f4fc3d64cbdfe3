#pragma once

#include "datafile/BaseCourante.h"
#include "framework/base/Version.h"

#include <cstdint>

// What the kernel keeps for the base of one slot, apart from its base object and tables: one state per
// slot, reached through the current slot, and started over when the slot's base is released, so that
// switching or closing a base never leaves one base's values to another.
struct EtatBase {
    // The version of the base as it was loaded (kept when it was converted); Majeure 0 for a slot no
    // conversion ran for.
    TypeVersion Version;
};

// The state of a slot (slot 0 for a number out of range), and that of the current slot.
EtatBase& EtatDeLaBase(int32_t numeroBase);
EtatBase& EtatBaseCourante();
// Starts a slot's state over, as at start-up.
void ReinitialiserEtatBase(int32_t numeroBase);
