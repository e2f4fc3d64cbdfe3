/*
 * Applies a weighting coefficient to a duration and writes weightings as text.
 */
#include "forecast/WinPonderation.h"

#include "framework/base/Format.h"

TypeDuree AppliquerPonderation(TypeDuree duree, double coefficient)
{
    return TypeDuree{double(static_cast<long double>(duree.Valeur) * static_cast<long double>(coefficient))};
}

std::string LibelleValeurBase(double valeur, double base)
{
    // Value 3 over base 2 gives 3/2, over base 1 just 3.
    if (base == 1)
        return FloatToStr(valeur);
    return FloatToStr(valeur) + "/" + FloatToStr(base);
}
