#include "framework/containers/ScalairesTableaux.h"

#include <cmath>

#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/time/ComparaisonCles.h"

int32_t ComparerAvecToleranceAbsolue(double a, double b)
{
    const long double x = a;
    const long double y = b;
    const long double ecart = x > y ? x - y : y - x;
    if (ecart <= 1e-9L)
        return 0;
    return x < y ? -1 : 1;
}

int32_t ComparerAvecToleranceRelative(double a, double b)
{
    double tolerance = static_cast<double>(std::fmin(std::fabs(a), std::fabs(b)) * 1e-12L);
    if (tolerance < 1e-12)
        tolerance = 1e-12;
    const long double x = a;
    const long double y = b;
    const long double ecart = x > y ? x - y : y - x;
    if (ecart <= tolerance)
        return 0;
    return x > y ? 1 : -1;
}

std::string TexteReel(double valeur)
{
    return FloatToStr(valeur);
}

std::string TexteDateHeure(double date)
{
    const double fraction = std::fabs(date - std::trunc(date));
    const auto millisecondes = static_cast<int64_t>(std::llround(fraction * 86400000.0));
    if (millisecondes / 1000 % 86400 == 0)
        return DateToStr(date);
    return DateToStr(date) + " " + TimeToStr(date);
}

std::string TexteLargeEnPageDeCode(const std::u16string& texte)
{
    return TChaineUnicode::WideToUtf8(TChaineUnicode::ToWide(TChaineUnicode::FromWide(texte, 1252), 1252));
}

int32_t ComparerChainesSansCasse(const std::string& a, const std::string& b)
{
    // The same bytes are the same text: no conversion, no collation (most compared values are unchanged).
    if (a == b)
        return 0;
    return ComparerTextesSansCasse(TChaineUnicode::Utf8ToWide(a), TChaineUnicode::Utf8ToWide(b));
}

int32_t ComparerChainesLargesSansCasse(const std::u16string& a, const std::u16string& b)
{
    return ComparerTextesSansCasse(a, b);
}
