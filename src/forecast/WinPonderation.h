#pragma once

// Weightings: the coefficients, held as a value over a base, by which a course or a service counts
// in a teacher's service.

#include "framework/time/Temps.h"

#include <string>

// The duration times the coefficient, computed in extended precision and rounded once.
TypeDuree AppliquerPonderation(TypeDuree duree, double coefficient);

// "1,25", or "4/3" when the base is not 1.
std::string LibelleValeurBase(double valeur, double base);
