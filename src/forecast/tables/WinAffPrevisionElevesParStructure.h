#pragma once

// The base's default head counts of a whole class and of a reduced group. A new default is carried to every
// MEF (pupils per class) or subject (pupils per group) that still held the old one, so that values set by
// hand stay.

#include <cstdint>

// Nothing when the value is the default already; in consultation mode, nothing either.
void AppliquerEffectifClasseParDefaut(int32_t valeur);
void AppliquerEffectifReduitParDefaut(int32_t valeur);

// What the dialog's validation does with the two typed values: each non-zero one, rounded, applied when it
// differs from its default. True when one at least was applied.
bool AppliquerElevesParStructure(double effectifClasse, double effectifReduit);
