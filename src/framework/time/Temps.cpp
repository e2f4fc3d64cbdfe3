/*
 * Adds, scales and compares durations held as fractions of a day, turns them into minutes or
 * hundredths of an hour, and writes or reads those counts as text. The duration comparisons go
 * through ComparerDoubles and so share one tolerance. PartieEntiere, Arrondir and Sature bring
 * results outside their range to the sentinels ValeurPlusInfinie and ValeurInterdite. The text
 * methods share the global separators, so changing one alters both what is written and what is
 * understood.
 */
#include "framework/time/Temps.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"

#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <limits>

std::string SeparateurHeure = "h";
std::string SuffixeMinutes = "mn";
std::string SuffixeSecondes = "s";
// Read once when the globals are initialised; a later change of the format settings does not reach
// it, so it has to be assigned directly.
char SeparateurDecimalHoraire = FormatSettings().DecimalSeparator;

namespace {

constexpr double Epsilon = 1E-12;

// The tolerance is absolute, 1E-12, while the smaller magnitude is below 1, and relative to that
// magnitude above it: near 1000 it is 1E-9. Closeness is not transitive, so a chain of equal
// neighbours can have unequal ends.
int32_t ComparerDoubles(double a, double b)
{
    // Equal infinities are equal (their difference is not a number).
    if (a == b)
        return 0;
    double tolerance = std::max(Epsilon, Epsilon * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : 1;
}

int32_t Sature(int64_t v)
{
    if (v > ValeurPlusInfinie)
        return ValeurPlusInfinie;
    if (v < ValeurInterdite)
        return ValeurInterdite;
    return static_cast<int32_t>(v);
}

std::string SurDeuxChiffres(int64_t v)
{
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

// Splits "-text" into its sign and the text after the first "-".
std::string_view SigneEtTexte(std::string_view texte, bool& negatif)
{
    size_t p = texte.find('-');
    negatif = p != std::string_view::npos;
    return negatif ? texte.substr(p + 1) : texte;
}

// A time span in whole milliseconds, as the class library decodes a date-time.
int64_t Millisecondes(double a, double b)
{
    double t = std::fabs(b - a);
    // Beyond this the counts no longer fit their results anyway.
    if (!(t < 1E8))
        t = 1E8;
    // Whole days are multiplied as integers and only the fraction is rounded: 1.5 days gives
    // 86400000 + 43200000.
    double jours = std::trunc(t);
    return static_cast<int64_t>(jours) * 86400000 + std::llround((t - jours) * 86400000.0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------

TypeDuree AffecterDuree(double jours) { return TypeDuree{jours}; }
double DureeEnReel(TypeDuree d) { return d.Valeur; }
TypeDuree SommeDeDurees(TypeDuree d, TypeDuree e) { return TypeDuree{d.Valeur + e.Valeur}; }
TypeDuree DifferenceDeDurees(TypeDuree d, TypeDuree e) { return TypeDuree{d.Valeur - e.Valeur}; }
void AjouterADuree(TypeDuree& d, TypeDuree e) { d.Valeur += e.Valeur; }
void RetrancherADuree(TypeDuree& d, TypeDuree e) { d.Valeur -= e.Valeur; }
TypeDuree OpposeeDeDuree(TypeDuree d) { return TypeDuree{-d.Valeur}; }
TypeDuree DureeMultiplieeParReel(TypeDuree d, double x) { return TypeDuree{d.Valeur * x}; }
TypeDuree ReelMultiplieParDuree(double x, TypeDuree d) { return TypeDuree{x * d.Valeur}; }
TypeDuree DureeDiviseeParReel(TypeDuree d, double x) { return TypeDuree{d.Valeur / x}; }
double RapportDeDurees(TypeDuree d, TypeDuree e) { return d.Valeur / e.Valeur; }

// Takes the floor of the ratio unless the nearest integer times e equals d within the tolerance.
// For 0.3 and 0.1 the ratio is 2.9999999999999996, but 3 passes the test, so the result is 3, not
// 2. Negative ratios go down: -0.5 gives -1.
int32_t NombreDeFoisDansDuree(TypeDuree d, TypeDuree e)
{
    if (e.Valeur == 0)
        return ValeurPlusInfinie;
    const double rapport = d.Valeur / e.Valeur;
    // A duration built as n steps counts n steps, though its double may fall just short of n.
    if (std::isfinite(rapport) && std::fabs(rapport) <= 2147483647.0) {
        const double k = std::nearbyint(rapport);
        if (ComparerDoubles(d.Valeur, k * e.Valeur) == 0)
            return int32_t(k);
    }
    return TMethodesMathematique::PartieEntiere(rapport);
}

// The order tests below inherit the tolerance: two durations within it are neither greater nor
// less, and the "or equal" forms accept them.
int32_t ComparerDurees(TypeDuree d, TypeDuree e) { return ComparerDoubles(d.Valeur, e.Valeur); }
int32_t ComparerDureeEtReel(TypeDuree d, double x) { return ComparerDoubles(d.Valeur, x); }
bool DureesEgales(TypeDuree d, TypeDuree e) { return ComparerDurees(d, e) == 0; }
bool DureeEgaleAReel(TypeDuree d, double x) { return ComparerDureeEtReel(d, x) == 0; }
bool DureesDifferentes(TypeDuree d, TypeDuree e) { return ComparerDurees(d, e) != 0; }
bool DureeDifferenteDeReel(TypeDuree d, double x) { return ComparerDureeEtReel(d, x) != 0; }
bool DureeSuperieure(TypeDuree d, TypeDuree e) { return ComparerDurees(d, e) == 1; }
bool DureeSuperieureAReel(TypeDuree d, double x) { return ComparerDureeEtReel(d, x) == 1; }
bool DureeSuperieureOuEgale(TypeDuree d, TypeDuree e) { return ComparerDurees(d, e) >= 0; }
bool DureeSuperieureOuEgaleAReel(TypeDuree d, double x) { return ComparerDureeEtReel(d, x) >= 0; }
bool DureeInferieure(TypeDuree d, TypeDuree e) { return ComparerDurees(d, e) == -1; }
bool DureeInferieureAReel(TypeDuree d, double x) { return ComparerDureeEtReel(d, x) == -1; }
bool DureeInferieureOuEgale(TypeDuree d, TypeDuree e) { return ComparerDurees(d, e) <= 0; }
bool DureeInferieureOuEgaleAReel(TypeDuree d, double x) { return ComparerDureeEtReel(d, x) <= 0; }

int32_t DureeEnNombreDUnites(TypeDuree d, double unitesParJour)
{
    return TMethodesMathematique::Arrondir(1, d.Valeur * unitesParJour);
}

TypeDuree DureeDepuisNombreDUnites(int32_t n, double unitesParJour) { return TypeDuree{n / unitesParJour}; }
TypeDuree DureeDepuisUnitesReelles(double x, double unitesParJour) { return TypeDuree{x / unitesParJour}; }
double DureeEnUnitesReelles(TypeDuree d, double unitesParJour) { return d.Valeur * unitesParJour; }
bool DureeInfinie(TypeDuree d) { return std::isinf(d.Valeur); }
bool DureeIndefinie(TypeDuree d) { return std::isnan(d.Valeur); }

// Bends time so that whole minutes fall on whole hundredths of an hour: in each span of 3 minutes
// (5 hundredths), minutes 1, 2 and 3 land on 2, 3 and 5. The curve is continuous and strictly
// increasing, which lets ConvertirDepuisDureeCentiemes undo it. For 7 minutes, q = 28, c = 2, r =
// 4 and s = 8, giving 48/9600 of a day, or 12 hundredths.
TypeDuree ConvertirEnDureeCentiemes(TypeDuree d)
{
    // Past this limit q would leave the 32-bit range of PartieEntiere; such values, infinities and
    // NaN are returned unchanged.
    if (std::isnan(d.Valeur) || std::fabs(d.Valeur) > 2147483647.0 / 5760)
        return d;
    const double q = d.Valeur * 5760; // quarter-minutes
    const double c = TMethodesMathematique::PartieEntiere(q / 12);
    const double r = q - 12 * c;
    double s;
    if (r < 3)
        s = r;
    else if (r < 4)
        s = 5 * r - 12;
    else if (r < 8)
        s = r + 4;
    else if (r < 9)
        s = 5 * r - 28;
    else
        s = r + 8;
    return TypeDuree{(20 * c + s) / 9600};
}

// Inverse of the bending above, piece by piece: the limits 3, 8, 12 and 17 are the values of s at
// r = 3, 4, 8 and 9, so a change in one method requires the matching change in the other. For 2
// hundredths, t = 8, c = 0, u = 8 and r = 4 quarter-minutes, which is 1 minute.
TypeDuree ConvertirDepuisDureeCentiemes(TypeDuree d)
{
    if (std::isnan(d.Valeur) || std::fabs(d.Valeur) > 2147483647.0 / 9600)
        return d;
    const double t = d.Valeur * 9600; // units of 9 seconds
    const double c = TMethodesMathematique::PartieEntiere(t / 20);
    const double u = t - 20 * c;
    double r;
    if (u < 3)
        r = u;
    else if (u < 8)
        r = (u + 12) / 5;
    else if (u < 12)
        r = u - 4;
    else if (u < 17)
        r = (u + 28) / 5;
    else
        r = u - 8;
    return TypeDuree{(12 * c + r) / 5760};
}

int32_t DureeEnCentiemesDHeure(TypeDuree d)
{
    return DureeEnNombreDUnites(ConvertirEnDureeCentiemes(d), 2400);
}

TypeDuree DureeDepuisCentiemesDHeure(int32_t n)
{
    return ConvertirDepuisDureeCentiemes(TypeDuree{n / 2400.0});
}

TypeDuree DureeDepuisCentiemesReels(double x)
{
    return ConvertirDepuisDureeCentiemes(TypeDuree{x / 2400.0});
}

// ---------------------------------------------------------------------------------------------------

int32_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return 0;
    const int64_t n = a * b;
    // Adding half the divisor to the magnitudes rounds to nearest, halves away from zero: 7 * 1 /
    // 2 gives 4 and -7 * 1 / 2 gives -4. The product must fit 64 bits and the quotient 32.
    const int64_t q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int32_t>((n < 0) != (c < 0) ? -q : q);
}

// Returns true when the total ends on the low side: it was or became ValeurInterdite, or the sum
// fell to it or under and ValeurPlusBasse was stored. Sentinels absorb: once the total holds one,
// later values leave it unchanged.
bool TMethodesMathematique::AjouterSature(int32_t& total, int32_t valeur)
{
    if (total == ValeurPlusInfinie || total == ValeurInterdite)
        return total == ValeurInterdite;
    if (valeur == ValeurPlusInfinie || valeur == ValeurInterdite) {
        total = valeur;
        return total == ValeurInterdite;
    }
    const int64_t somme = static_cast<int64_t>(total) + valeur;
    if (total >= 0 && valeur >= 0 && somme > ValeurPlusInfinie) {
        total = ValeurPlusInfinie;
        return false;
    }
    if (total < 0 && valeur < 0 && somme <= ValeurInterdite) {
        total = ValeurPlusBasse;
        return true;
    }
    total = static_cast<int32_t>(somme);
    return false;
}

int32_t TMethodesMathematique::MultiplierSature(int32_t a, int32_t b)
{
    if (a == 0)
        return 0;
    const int64_t absA = std::llabs(static_cast<int64_t>(a));
    const int64_t absB = std::llabs(static_cast<int64_t>(b));
    // Dividing the limit avoids testing the product itself. The strict comparison also preserves
    // sentinels: ValeurPlusInfinie times 1 stays as it is, and times -1 gives ValeurInterdite.
    if (absB < ValeurPlusInfinie / absA)
        return static_cast<int32_t>(static_cast<int64_t>(a) * b);
    return (a < 0) == (b < 0) ? ValeurPlusInfinie : ValeurInterdite;
}

// Floor, not truncation: -2.5 gives -3. The range is tested before the cast, since converting an
// out-of-range double to an integer is undefined.
int32_t TMethodesMathematique::PartieEntiere(double x)
{
    if (std::isnan(x) || x > 2147483647.0)
        return ValeurPlusInfinie;
    if (x < -2147483647.0)
        return ValeurInterdite;
    return static_cast<int32_t>(std::floor(x));
}

// Mode 0 rounds down, 1 to nearest with halves up, 2 up, and other modes to nearest with halves to
// even: 2.5 gives 2, 3, 3 and 2, while -2.5 gives -3, -2, -2 and -2.
int32_t TMethodesMathematique::Arrondir(int32_t mode, double x)
{
    switch (mode) {
    case 0:
        return PartieEntiere(x);
    case 1:
        return PartieEntiere(x + 0.5);
    case 2:
        return Sature(-static_cast<int64_t>(PartieEntiere(-x)));
    default:
        // Ties to even; a value outside the 32-bit range is brought back to the sentinels rather than
        // converted with an undefined result.
        if (std::isnan(x))
            return ValeurPlusInfinie;
        return Sature(static_cast<int64_t>(std::nearbyint(std::clamp(x, -4294967296.0, 4294967296.0))));
    }
}

int32_t TMethodesMathematique::NombreDeBitsPositionnesDansOctet(uint8_t octet)
{
    int32_t n = 0;
    // Each pass clears the lowest set bit, so 0x16 takes three passes.
    for (; octet != 0; octet &= static_cast<uint8_t>(octet - 1))
        ++n;
    return n;
}

int32_t TMethodesMathematique::NombreDeBitsPositionnes(const void* bloc, int32_t octets)
{
    const auto* p = static_cast<const uint8_t*>(bloc);
    int32_t n = 0;
    for (int32_t i = 0; i < octets; ++i)
        n += NombreDeBitsPositionnesDansOctet(p[i]);
    return n;
}

// ---------------------------------------------------------------------------------------------------

std::string TCustomTime::CentiemesEnChaine(int32_t n, bool decimal, std::string_view separateur, bool avecSeparateur)
{
    const int64_t a = std::llabs(static_cast<int64_t>(n));
    std::string sep;
    if (avecSeparateur) {
        if (decimal)
            sep = SeparateurDecimalHoraire;
        else
            sep = separateur.empty() ? SeparateurHeure : std::string(separateur);
    }
    std::string texte = std::to_string(a / 100) + sep;
    // Minutes are rounded to nearest: 150 gives "1h30" with the "h" separator. The largest
    // remainder, 99, gives 5990 / 100 = 59, so the minutes never reach 60 and need no carry into
    // the hours.
    texte += decimal ? SurDeuxChiffres(a % 100) : SurDeuxChiffres((a % 100 * 60 + 50) / 100);
    return n < 0 ? "-" + texte : texte;
}

// The short form drops trailing zeros: with a comma as separator 200 gives "2", 150 gives "1,5"
// and 105 gives "1,05". The long form keeps two decimals.
std::string TCustomTime::CentiemesEnChaineDecimale(int32_t n, bool court)
{
    const int64_t a = std::llabs(static_cast<int64_t>(n));
    const int64_t r = a % 100;
    std::string texte = std::to_string(a / 100);
    if (court && r == 0) {
        // nothing after the units
    } else if (court && r % 10 == 0) {
        texte += SeparateurDecimalHoraire;
        texte += std::to_string(r / 10);
    } else {
        texte += SeparateurDecimalHoraire;
        texte += SurDeuxChiffres(r);
    }
    return n < 0 ? "-" + texte : texte;
}

std::string TCustomTime::MinutesEnChaine(int32_t m)
{
    const int64_t a = std::llabs(static_cast<int64_t>(m));
    std::string texte = std::to_string(a / 60) + SeparateurHeure + SurDeuxChiffres(a % 60);
    return m < 0 ? "-" + texte : texte;
}

std::string TCustomTime::AutreSeparateurHoraire()
{
    return SeparateurHeure == "h" ? "." : "h";
}

// Tries the current separator, then the other one, so with "h" set both "1h30" and "1.30" give 90.
// Text with no separator is plain minutes, and an empty hour part counts as zero: "h45" gives 45.
int32_t TCustomTime::ChaineEnMinutes(std::string_view texte)
{
    bool negatif;
    texte = SigneEtTexte(texte, negatif);
    size_t p = SeparateurHeure.empty() ? std::string_view::npos : texte.find(SeparateurHeure);
    size_t longueur = SeparateurHeure.size();
    if (p == std::string_view::npos) {
        const std::string autre = AutreSeparateurHoraire();
        p = texte.find(autre);
        longueur = autre.size();
    }
    int64_t minutes;
    if (p == std::string_view::npos)
        minutes = StrToInt(texte);
    else if (p == 0)
        minutes = StrToInt(texte.substr(longueur));
    else
        minutes = static_cast<int64_t>(StrToInt(texte.substr(0, p))) * 60 + StrToInt(texte.substr(p + longueur));
    // Applied to the total, the sign covers hours and minutes alike: "-1h30" gives -90.
    return Sature(negatif ? -minutes : minutes);
}

// Without a separator the number already counts hundredths: "150" and "1,50" both give 150 when
// the separator is a comma, and ",5" gives 50.
int32_t TCustomTime::ChaineEnCentiemes(std::string_view texte)
{
    bool negatif;
    texte = SigneEtTexte(texte, negatif);
    const size_t p = texte.find(SeparateurDecimalHoraire);
    int64_t centiemes;
    if (p == std::string_view::npos)
        centiemes = StrToInt(texte);
    else {
        // The decimals are hundredths of an hour: "1,5" is 1.50 h, not 1.05 h.
        const std::string_view decimales = texte.substr(p + 1);
        if (decimales.empty() || decimales.size() > 2
            || !std::all_of(decimales.begin(), decimales.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw EConvertError(TraduireCleFormat("RS_CentiemesIncorrects_S", {std::string(texte)}));
        int64_t fraction = StrToInt(decimales);
        if (decimales.size() == 1)
            fraction *= 10;
        centiemes = (p == 0 ? 0 : static_cast<int64_t>(StrToInt(texte.substr(0, p))) * 100) + fraction;
    }
    return Sature(negatif ? -centiemes : centiemes);
}

// Rounds to nearest, symmetrically around zero. Minutes taken to hundredths by MinutesEnCentiemes
// come back unchanged unless saturated (1 to 2 to 1); the other way can shift, as 1 hundredth
// becomes 1 minute, then 2 hundredths.
int32_t TCustomTime::CentiemesEnMinutes(int32_t n)
{
    const int64_t a = std::llabs(static_cast<int64_t>(n));
    const int64_t m = a / 100 * 60 + (a % 100 * 60 + 50) / 100;
    return static_cast<int32_t>(n < 0 ? -m : m);
}

int32_t TCustomTime::MinutesEnCentiemes(int32_t m)
{
    const int64_t a = std::llabs(static_cast<int64_t>(m));
    const int64_t n = a / 60 * 100 + (a % 60 * 100 + 30) / 60;
    return Sature(m < 0 ? -n : n);
}

int32_t TCustomTime::MinutesEntreDeuxDates(double a, double b)
{
    // Seconds are dropped.
    return Sature(Millisecondes(a, b) / 60000);
}

// Needs 64 bits: one day is 8640000 hundredths of a second, so 32 bits would overflow past 248
// days.
int64_t TCustomTime::CentiemesDeSecondeEntreDeuxDates(double a, double b)
{
    return Millisecondes(a, b) / 10;
}

double TCustomTime::HeureDuJour(int32_t heure, int32_t minute)
{
    // The end of the day is a full day, whatever the minutes: 24h30 gives 1.0 too.
    if (heure >= 24)
        return 1.0;
    return EncodeTime(heure, minute, 0, 0);
}

double TCustomTime::HeureDepuisMinutes(int32_t m)
{
    return HeureDuJour(m / 60, m % 60);
}

// Seconds are dropped, not rounded: 08:59:59 gives 539.
int32_t MinutesDepuisMinuit(double heure)
{
    uint16_t h, n, s, ms;
    DecodeTime(heure, h, n, s, ms);
    return h * 60 + n;
}
