/*
 * Converts durations, held as a number of days, to text and back, and counts them in steps.
 * Printing in hours takes a whole number of minutes or seconds and splits it. Reading in hours
 * goes through LireHeures, which cuts the text into groups and hands each to the formatter's own
 * rule. A reader returns null on success, otherwise a newly allocated error with the duration set
 * to NaN. TOutilDuree shares formatters built on first use; they copy the unit texts at that
 * moment, so InitialiserAbreviationsDuree has to run before them to have an effect.
 */
#include "framework/time/OutilDuree.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"
#include "platform/TexteAscii.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "framework/base/FormatSettings.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Dictionnaire.h"

namespace {

constexpr double NonNombre = std::numeric_limits<double>::quiet_NaN();
// Beyond this a number of hours no longer fits the arithmetic of durations; the reading stops growing.
constexpr int64_t NombreMaximal = 1000000000000LL;

// The letters of a unit in both cases, as the readers accept them.
std::string DeuxCasses(std::string_view unite)
{
    return MajusculesAscii(unite) + MinusculesAscii(unite);
}

// Pads on the left: 5 gives 05. The callers pass remainders from 0 to 59.
std::string DeuxChiffres(int64_t v)
{
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

bool Parmi(char c, std::string_view ensemble)
{
    return ensemble.find(c) != std::string_view::npos;
}

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Every failing reader ends here, so a refused text never leaves an earlier value in the duration.
TErreurChaineEnDuree* Echec(TypeDuree& d, TErreurChaineEnDuree* erreur)
{
    d.Valeur = NonNombre;
    return erreur;
}

std::string Negatif(const std::string& texte, TypeDuree d)
{
    // The text was made from an absolute value, so the sign comes from the duration itself,
    // through a translated pattern.
    return DureeInferieureAReel(d, 0) ? TraduireCleFormat("DureeTexteNegatif", {texte}) : texte;
}

// One group of the hour readers: a number, its unit, its closing.
struct Groupe {
    int64_t Nombre = 0;
    size_t Groupement = std::string_view::npos; // first grouping character met in the number
    size_t LongueurGroupement = 0;
    std::string Unite;
    size_t Fermeture = std::string_view::npos; // first ")" met
};

size_t Sauter(std::string_view texte, size_t pos, std::string_view ensemble)
{
    while (pos < texte.size() && Parmi(texte[pos], ensemble))
        ++pos;
    return pos;
}

// Reads digits mixed with grouping separators, then spaces, unit letters, and closing spaces or
// brackets. With a space as separator and h as unit, "1 234h05" gives 1234 with unit h and leaves
// pos on the 0; the next call gives 5 without a unit. pos may come back unchanged when the
// character fits none of these.
Groupe LireGroupe(std::string_view texte, size_t& pos, std::string_view lettres, const std::string (&groupements)[2])
{
    Groupe g;
    for (;;) {
        if (pos >= texte.size())
            break;
        if (Chiffre(texte[pos])) {
            // The limit lets a number grow to at most 13 digits, and later digits are consumed
            // without effect. Even multiplied by 3600 the result stays under 3.6E16, well within
            // 64 bits.
            if (g.Nombre < NombreMaximal)
                g.Nombre = g.Nombre * 10 + (texte[pos] - '0');
            ++pos;
            continue;
        }
        size_t longueur = 0;
        for (const std::string& s : groupements)
            if (!s.empty() && texte.substr(pos).starts_with(s)) {
                longueur = s.size();
                break;
            }
        if (longueur == 0)
            break;
        // The place of the first separator is kept so that a rule which refuses grouping can point
        // at it in its message.
        if (g.Groupement == std::string_view::npos) {
            g.Groupement = pos;
            g.LongueurGroupement = longueur;
        }
        pos += longueur;
    }
    pos = Sauter(texte, pos, " ");
    while (pos < texte.size() && Parmi(texte[pos], lettres))
        g.Unite += texte[pos++];
    while (pos < texte.size() && Parmi(texte[pos], " )")) {
        if (texte[pos] == ')' && g.Fermeture == std::string_view::npos)
            g.Fermeture = pos;
        ++pos;
    }
    return g;
}

// The message receives the offending characters and the text that precedes them.
TErreurChaineEnDuree* CaractereInattendu(std::string_view texte, size_t pos, size_t longueur)
{
    return new TErreurChaineEnDuree(texte, TraduireCle("DureeCaractereInattendu"),
                                    {std::string(texte.substr(pos, longueur)), std::string(texte.substr(0, pos))});
}

// Common frame of the two hour readers: the sign, then groups handed to the formatter's rule.
template <class Regle>
TErreurChaineEnDuree* LireHeures(std::string_view texte, std::string_view lettres, const std::string (&groupements)[2],
                                 bool& negatif, bool& quelqueChose, Regle regle)
{
    size_t pos = Sauter(texte, 0, " (");
    const size_t debutSigne = pos;
    pos = Sauter(texte, pos, "+-");
    // A run that is exactly one minus makes the duration negative; "+-" or "--" does not.
    negatif = texte.substr(debutSigne, pos - debutSigne) == "-";
    pos = Sauter(texte, pos, " (");
    quelqueChose = false;
    // An unexpected character yields an empty group without moving pos. The loop still ends,
    // because both rules take a group without a unit as their smallest unit and refuse a second
    // one. A new rule must keep that refusal.
    while (pos < texte.size()) {
        Groupe g = LireGroupe(texte, pos, lettres, groupements);
        // A closing bracket may stand only at the end: "5h)" passes, "5h)30" is refused at the
        // bracket.
        if (g.Fermeture != std::string_view::npos && pos < texte.size())
            return CaractereInattendu(texte, g.Fermeture, 1);
        if (TErreurChaineEnDuree* e = regle(g))
            return e;
        quelqueChose = true;
    }
    // A text of nothing but spaces, brackets and signs holds no group and is an error, not a zero
    // duration.
    return quelqueChose ? nullptr : new TErreurChaineEnDuree(texte);
}

// The text without the spaces around it; empty when it holds nothing else.
std::string_view SansEspacesAutour(std::string_view texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Reads a real number written with the given decimal separator (spaces around allowed).
bool LireReel(std::string_view texte, char separateur, double& x)
{
    std::string s(SansEspacesAutour(texte));
    if (s.empty())
        return false;
    // Letters other than e and E are refused here, which keeps out forms strtod would accept, such
    // as "inf", "nan" or hexadecimal. With a comma as separator, a point is refused too.
    for (char& c : s) {
        if (c == separateur)
            c = '.';
        else if (!Chiffre(c) && c != '+' && c != '-' && c != 'e' && c != 'E')
            return false;
    }
    char* reste = nullptr;
    x = std::strtod(s.c_str(), &reste);
    // strtod must have used the whole text, so "1-2" fails, and the finite test refuses an
    // overflow such as "1e999".
    return reste == s.c_str() + s.size() && std::isfinite(x);
}

std::string Nombre15(double x)
{
    char tampon[64];
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3.
    std::snprintf(tampon, sizeof tampon, "%.15g", x);
    return tampon;
}

} // namespace

// ---------------------------------------------------------------------------------------------------

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view texte, std::string_view detail)
    : TErreur(TraduireCleFormat("TErreurChaineEnDuree", {std::string(texte)})
              + (detail.empty() ? std::string() : " " + std::string(detail)))
{
}

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view texte, std::string_view formatDetail,
                                           std::initializer_list<FormatArg> arguments)
    : TErreurChaineEnDuree(texte, std::string_view(FormatList(formatDetail, arguments.begin(), arguments.size())))
{
}

std::string GrouperChiffres(const std::string& chiffres, std::string_view separateur)
{
    // Expects digits without a sign, since a minus would count as a digit. The recursion cuts
    // three digits from the right: "1234567" gives "1", "234" and "567" joined by the separator.
    if (chiffres.size() < 4)
        return chiffres;
    return GrouperChiffres(chiffres.substr(0, chiffres.size() - 3), separateur) + std::string(separateur)
         + chiffres.substr(chiffres.size() - 3);
}

// ---------------------------------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string uniteHeure, std::string uniteMinute,
                                                                   std::string separateurMilliers)
    : UniteHeure(std::move(uniteHeure)), UniteMinute(std::move(uniteMinute)),
      SeparateurMilliers(std::move(separateurMilliers))
{
    // This is a set of single letters, not of units: the group reader accepts any mix of them, and
    // the rule then decides whether they spell a known unit.
    LettresUnites = DeuxCasses(UniteHeure) + DeuxCasses(UniteMinute);
    Groupements[0] = MajusculesAscii(SeparateurMilliers);
    Groupements[1] = MinusculesAscii(SeparateurMilliers);
}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree d) const
{
    if (!std::isfinite(d.Valeur))
        return {};
    // The absolute value is taken before splitting so that quotient and remainder are both
    // positive. 125 minutes give 2 and 5, printed as 2h05 with unit h and no minute unit.
    const int64_t m = std::llabs(int64_t(DureeEnNombreDUnites(d, 1440)));
    const std::string texte = GrouperChiffres(std::to_string(m / 60), SeparateurMilliers) + UniteHeure
                            + DeuxChiffres(m % 60) + UniteMinute;
    return Negatif(texte, d);
}

TErreurChaineEnDuree* TFormateurDureeEnHeuresEtMinutes::ChaineEnDuree(std::string_view texte, TypeDuree& d) const
{
    int64_t heures = 0, minutes = 0;
    bool avecHeures = false, avecMinutes = false, negatif = false, quelqueChose = false;
    TErreurChaineEnDuree* erreur =
        LireHeures(texte, LettresUnites, Groupements, negatif, quelqueChose, [&](const Groupe& g) -> TErreurChaineEnDuree* {
            // Without the test for an empty hour unit, a number written without a unit would be
            // taken for hours instead of minutes.
            if (!UniteHeure.empty() && EgauxSansCasseAscii(g.Unite, UniteHeure)) {
                // Hours may appear once and must come before the minutes.
                if (avecHeures || avecMinutes)
                    return new TErreurChaineEnDuree(texte);
                avecHeures = true;
                heures = g.Nombre;
                return nullptr;
            }
            // Reached by groups other than hours: a thousands separator has no place in a number
            // below 60.
            if (g.Groupement != std::string_view::npos)
                return CaractereInattendu(texte, g.Groupement, g.LongueurGroupement);
            // A bare number is minutes, so "2h05" is 125 minutes and "5" alone is 5 minutes.
            if (g.Unite.empty() || EgauxSansCasseAscii(g.Unite, UniteMinute)) {
                if (avecMinutes)
                    return new TErreurChaineEnDuree(texte);
                // The limit holds even without hours: "90" is refused, not read as 1h30.
                if (g.Nombre >= 60)
                    return new TErreurChaineEnDuree(texte, TraduireCle("DureeMinutesIncorrectes"), {g.Nombre});
                avecMinutes = true;
                minutes = g.Nombre;
                return nullptr;
            }
            // With no minute unit defined, the unknown letters can only stand where the hour
            // separator belongs, so the message names that one alone.
            if (UniteMinute.empty())
                return new TErreurChaineEnDuree(texte, TraduireCle("DureeSeparateurInconnu"), {g.Unite, UniteHeure});
            return new TErreurChaineEnDuree(texte, TraduireCle("DureeUniteInconnue2"),
                                            {g.Unite, UniteHeure, UniteMinute});
        });
    if (erreur)
        return Echec(d, erreur);
    // The sum is made in whole minutes and divided once, so a single rounding separates the text
    // from the number of days.
    const double total = double(heures * 60 + minutes);
    d.Valeur = (negatif ? -total : total) / 1440;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    std::string uniteHeure, std::string uniteMinute, std::string uniteSeconde, std::string separateurMilliers)
    : UniteHeure(std::move(uniteHeure)), UniteMinute(std::move(uniteMinute)), UniteSeconde(std::move(uniteSeconde)),
      SeparateurMilliers(std::move(separateurMilliers))
{
    LettresUnites = DeuxCasses(UniteHeure) + DeuxCasses(UniteMinute) + DeuxCasses(UniteSeconde);
    Groupements[0] = MajusculesAscii(SeparateurMilliers);
    Groupements[1] = MinusculesAscii(SeparateurMilliers);
}

std::string TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree d) const
{
    if (!std::isfinite(d.Valeur))
        return {};
    // 3725 seconds give 3725 / 3600 = 1, then 125 / 60 = 2, then 5: 1h 02m 05s with units h, m and
    // s.
    const int64_t s = std::llabs(int64_t(DureeEnNombreDUnites(d, 86400)));
    const std::string texte = GrouperChiffres(std::to_string(s / 3600), SeparateurMilliers) + UniteHeure + " "
                            + DeuxChiffres(s % 3600 / 60) + UniteMinute + " " + DeuxChiffres(s % 60) + UniteSeconde;
    return Negatif(texte, d);
}

TErreurChaineEnDuree* TFormateurDureeEnHeuresEtMinutesEtSecondes::ChaineEnDuree(std::string_view texte,
                                                                                TypeDuree& d) const
{
    int64_t heures = 0, minutes = 0, secondes = 0;
    bool avecHeures = false, avecMinutes = false, avecSecondes = false, negatif = false, quelqueChose = false;
    TErreurChaineEnDuree* erreur =
        LireHeures(texte, LettresUnites, Groupements, negatif, quelqueChose, [&](const Groupe& g) -> TErreurChaineEnDuree* {
            if (!UniteHeure.empty() && EgauxSansCasseAscii(g.Unite, UniteHeure)) {
                // Each unit refuses to follow itself or a smaller one, which enforces the order
                // hours, minutes, seconds while letting any of them be absent.
                if (avecHeures || avecMinutes || avecSecondes)
                    return new TErreurChaineEnDuree(texte);
                avecHeures = true;
                heures = g.Nombre;
                return nullptr;
            }
            if (g.Groupement != std::string_view::npos)
                return CaractereInattendu(texte, g.Groupement, g.LongueurGroupement);
            // The emptiness test sends a bare number on to the seconds even when the minute unit
            // is empty. Here "1h 30" therefore means one hour and thirty seconds, unlike in the
            // formatter without seconds.
            if (!g.Unite.empty() && EgauxSansCasseAscii(g.Unite, UniteMinute)) {
                if (avecMinutes || avecSecondes)
                    return new TErreurChaineEnDuree(texte);
                if (g.Nombre >= 60)
                    return new TErreurChaineEnDuree(texte, TraduireCle("DureeMinutesIncorrectes"), {g.Nombre});
                avecMinutes = true;
                minutes = g.Nombre;
                return nullptr;
            }
            // What remains after this test is seconds, written with their unit or without one.
            if (!g.Unite.empty() && !EgauxSansCasseAscii(g.Unite, UniteSeconde))
                return new TErreurChaineEnDuree(texte, TraduireCle("DureeUniteInconnue3"),
                                                {g.Unite, UniteHeure, UniteMinute, UniteSeconde});
            if (avecSecondes)
                return new TErreurChaineEnDuree(texte);
            if (g.Nombre >= 60)
                return new TErreurChaineEnDuree(texte, TraduireCle("DureeSecondesIncorrectes"), {g.Nombre});
            avecSecondes = true;
            secondes = g.Nombre;
            return nullptr;
        });
    if (erreur)
        return Echec(d, erreur);
    const double total = double(heures * 3600 + minutes * 60 + secondes);
    d.Valeur = (negatif ? -total : total) / 86400;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree d) const
{
    if (!std::isfinite(d.Valeur))
        return {};
    // Days times 24 are hours: 0.3125 day is 7.5 hours, printed with two decimals.
    return Format("%.2f", {d.Valeur * 24});
}

TErreurChaineEnDuree* TFormateurDureeEnNombreDecimalDHeures::ChaineEnDuree(std::string_view texte, TypeDuree& d) const
{
    double heures = 0;
    if (!LireReel(texte, FormatSettings().DecimalSeparator, heures))
        return Echec(d, new TErreurChaineEnDuree(texte));
    d.Valeur = heures / 24;
    return nullptr;
}

std::string TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree d) const
{
    // The class name in the call bypasses virtual dispatch; a plain call would come back to this
    // method without end.
    return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(ConvertirEnDureeCentiemes(d));
}

TErreurChaineEnDuree* TFormateurDureeEnHeuresEtCentiemes::ChaineEnDuree(std::string_view texte, TypeDuree& d) const
{
    // Hundredths are read digit by digit: one decimal is tenths, a third decimal has no meaning.
    const char separateur = FormatSettings().DecimalSeparator;
    std::string_view s = SansEspacesAutour(texte);
    if (s.empty())
        return Echec(d, new TErreurChaineEnDuree(texte));
    bool negatif = false;
    // One sign at most is taken off; a second one fails the digit test below.
    if (s[0] == '+' || s[0] == '-') {
        negatif = s[0] == '-';
        s.remove_prefix(1);
    }
    // A point is accepted besides the regional separator. Without either, p is npos and the whole
    // text is the integer part.
    size_t p = s.find_first_of(std::string{separateur, '.'});
    std::string_view entiers = s.substr(0, p);
    std::string_view decimales = p == std::string_view::npos ? std::string_view() : s.substr(p + 1);
    auto chiffres = [](std::string_view t) { return std::all_of(t.begin(), t.end(), Chiffre); };
    // "7." and ".5" pass, a lone separator does not. A second separator lands in the decimals and
    // fails as a non-digit. Nine integer digits at most keep the conversion and the multiplication
    // by 100 far from overflow.
    if (!chiffres(entiers) || !chiffres(decimales) || (entiers.empty() && decimales.empty()) || entiers.size() > 9)
        return Echec(d, new TErreurChaineEnDuree(texte));
    if (decimales.size() > 2)
        return Echec(d, new TErreurChaineEnDuree(texte, TraduireCle("DureeCentiemesTropDeDecimales")));
    // Counting in whole hundredths keeps the digits exact until the final division. "7.5" gives
    // 700 + 5 x 10 = 750, and "7.05" gives 700 + 5 = 705.
    int64_t centiemes = (entiers.empty() ? 0 : std::stoll(std::string(entiers))) * 100;
    if (!decimales.empty())
        centiemes += std::stoll(std::string(decimales)) * (decimales.size() == 1 ? 10 : 1);
    const double heures = (negatif ? -double(centiemes) : double(centiemes)) / 100;
    // Printing converts to the hundredths form first, so reading ends with the conversion in the
    // other direction.
    d = ConvertirDepuisDureeCentiemes(TypeDuree{heures / 24});
    return nullptr;
}

std::string TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree d) const
{
    if (!std::isfinite(d.Valeur))
        return {};
    // The division by 100.0 is real, so 750 hundredths give 7.5 hours.
    return FloatToStr(DureeEnCentiemesDHeure(d) / 100.0);
}

// ---------------------------------------------------------------------------------------------------

std::string TFormateurDureePourDebogage::DureeEnChaine(TypeDuree d) const
{
    // NaN and the infinities leave first because the breakdown below needs a finite number.
    if (std::isnan(d.Valeur))
        return "NAN";
    if (std::isinf(d.Valeur))
        return d.Valeur > 0 ? "+ infini" : "- infini";
    if (DureeEgaleAReel(d, 0))
        return "0";
    std::string texte = Nombre15(d.Valeur) + " soit";
    double reste = d.Valeur;
    if (reste < 0) {
        texte += "- ";
        reste = -reste;
    }
    static const struct {
        double Facteur;
        const char* Singulier;
        const char* Pluriel;
    } parties[] = {{1, "jour", "jours"},
                   {24, "heure", "heures"},
                   {60, "minute", "minutes"},
                   {60, "seconde", "secondes"},
                   {1000, "milli-seconde", "milli-secondes"}};
    for (const auto& partie : parties) {
        // Each factor turns the fraction left by the previous unit into the next one. For 1.5 the
        // parts are 1 day, then 0.5 x 24 = 12 hours, then zeros, which are not written: "1.5 soit
        // 1 jour 12 heures". What is below a millisecond is dropped.
        reste *= partie.Facteur;
        const double n = std::floor(reste);
        reste -= n;
        if (n == 1)
            texte += std::string(" 1 ") + partie.Singulier;
        else if (n >= 2)
            texte += " " + Nombre15(n) + " " + partie.Pluriel;
    }
    return texte;
}

TErreurChaineEnDuree* TFormateurDureePourDebogage::ChaineEnDuree(std::string_view texte, TypeDuree& d) const
{
    // Here NaN is a successful result, so a caller has to test the returned pointer and not the
    // value.
    if (texte == "NAN") {
        d.Valeur = NonNombre;
        return nullptr;
    }
    if (texte == "+ infini" || texte == "- infini") {
        d.Valeur = texte[0] == '+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        return nullptr;
    }
    double jours = 0;
    // The number printed first carries the whole value, and the words after the first space are
    // ignored. The separator is a fixed point whatever the regional settings.
    if (!LireReel(texte.substr(0, texte.find(' ')), '.', jours))
        return Echec(d, new TErreurChaineEnDuree(texte));
    d.Valeur = jours;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------

uint8_t TOutilDuree::ModeAffichage = 0;

namespace {

struct Partages {
    std::unique_ptr<TCustomFormateurDuree> HeuresEtMinutes, HeuresMinutesEtSecondes, Centiemes, CentiemesMinimise;
};

Partages& LesPartages()
{
    static Partages partages;
    return partages;
}

template <class F, class... A>
const TCustomFormateurDuree& Partage(std::unique_ptr<TCustomFormateurDuree>& place, A&&... a)
{
    // The arguments count only when the formatter is built; later calls get the existing one, even
    // if the separators have changed since. Each building registers Finaliser, so one made after a
    // finalisation is registered again.
    if (!place) {
        place = std::make_unique<F>(std::forward<A>(a)...);
        InscrireClasseFinalisable(&TOutilDuree::Finaliser);
    }
    return *place;
}

} // namespace

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtMinutes()
{
    // The empty minute unit gives the form 2h05 and makes the reader accept minutes without
    // letters.
    return Partage<TFormateurDureeEnHeuresEtMinutes>(LesPartages().HeuresEtMinutes, SeparateurHeure, std::string(),
                                                     FormatSettings().ThousandSeparator);
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresMinutesEtSecondes()
{
    return Partage<TFormateurDureeEnHeuresEtMinutesEtSecondes>(LesPartages().HeuresMinutesEtSecondes, SeparateurHeure,
                                                               SuffixeMinutes, SuffixeSecondes,
                                                               FormatSettings().ThousandSeparator);
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtCentiemes()
{
    return Partage<TFormateurDureeEnHeuresEtCentiemes>(LesPartages().Centiemes);
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtCentiemesMinimise()
{
    return Partage<TFormateurDureeEnHeuresEtCentiemesMinimise>(LesPartages().CentiemesMinimise);
}

void TOutilDuree::Finaliser()
{
    // Assigning an empty set destroys the formatters, so references obtained earlier must no
    // longer be used. The next request builds new ones with the current texts.
    LesPartages() = Partages();
}

std::string TOutilDuree::DureeEnChaine(TypeDuree d)
{
    // A mode other than 0 or 1 prints an empty text.
    switch (ModeAffichage) {
    case 0:
        return DureeEnHeuresEtMinutes(d);
    case 1:
        return DureeEnHeuresEtCentiemes(d);
    default:
        return {};
    }
}

std::string TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree d) { return FormateurHeuresEtMinutes().DureeEnChaine(d); }
std::string TOutilDuree::DureeEnHeuresMinutesEtSecondes(TypeDuree d)
{
    return FormateurHeuresMinutesEtSecondes().DureeEnChaine(d);
}
std::string TOutilDuree::DureeEnHeuresEtCentiemes(TypeDuree d) { return FormateurHeuresEtCentiemes().DureeEnChaine(d); }
std::string TOutilDuree::DureeEnHeuresEtCentiemesMinimise(TypeDuree d)
{
    return FormateurHeuresEtCentiemesMinimise().DureeEnChaine(d);
}
std::string TOutilDuree::MinutesEnChaine(double minutes) { return DureeEnChaine(TypeDuree{minutes / 1440}); }
std::string TOutilDuree::MinutesEnHeuresEtMinutes(double minutes)
{
    return DureeEnHeuresEtMinutes(TypeDuree{minutes / 1440});
}
TypeDuree TOutilDuree::DureeDepuisUnitesParHeure(double unitesParHeure, double x)
{
    // x counts units of which an hour holds unitesParHeure: 90 units at 60 an hour are 90 / 1440 =
    // 0.0625 day, or 1h30.
    return TypeDuree{x / (24 * unitesParHeure)};
}

CrochetsOutilDuree& CrochetsDeLOutilDuree()
{
    static CrochetsOutilDuree crochets;
    return crochets;
}

TypeDuree TOutilDuree::PasDeLaBase()
{
    // The base's step comes from a hook installed from outside; while none is set, a default
    // duration stands in for it.
    const auto& pas = CrochetsDeLOutilDuree().PasDeLaBase;
    return pas ? pas() : TypeDuree{};
}
TypeDuree TOutilDuree::DureeDeNombreDePas(double x) { return ReelMultiplieParDuree(x, PasDeLaBase()); }
TypeDuree TOutilDuree::DureeDeNombreDePasDe(TypeDuree pas, double x) { return ReelMultiplieParDuree(x, pas); }
std::string TOutilDuree::NombreDePasEnChaine(double x) { return DureeEnChaine(DureeDeNombreDePas(x)); }
std::string TOutilDuree::NombreDePasDeEnChaine(TypeDuree pas, double x)
{
    return DureeEnChaine(DureeDeNombreDePasDe(pas, x));
}
int32_t TOutilDuree::NombreDePasDeDuree(TypeDuree d) { return NombreDePasDeDureeDe(d, PasDeLaBase()); }
int32_t TOutilDuree::NombreDePasDeDureeDe(TypeDuree d, TypeDuree pas) { return NombreDeFoisDansDuree(d, pas); }

int32_t TOutilDuree::NombreDePasArrondi(TypeDuree d, TypeDuree pas, uint32_t drapeaux)
{
    const double rapport = d.Valeur / pas.Valeur;
    // A zero step gives a ratio that is not finite. This test also guarantees that the conversion
    // of k to int32_t below stays in range.
    if (!std::isfinite(rapport) || std::fabs(rapport) > 2147483647.0)
        return TMethodesMathematique::Arrondir(0, rapport);
    const double k = std::nearbyint(rapport);
    // A duration that DureesEgales finds equal to a whole number of steps gives that number before
    // the flags are looked at. Otherwise a ratio of 3 plus a trace of binary noise could be
    // rounded up to 4.
    if (DureesEgales(d, ReelMultiplieParDuree(k, pas)))
        return int32_t(k);
    // With this flag 5 minutes in steps of 15, a ratio of one third, count as 1. A zero duration
    // has already returned 0 above, and negative ones are not raised.
    if ((drapeaux & AuMoinsUnPas) && rapport > 0 && rapport < 1)
        return 1;
    return TMethodesMathematique::Arrondir((drapeaux & ArrondiSuperieur) ? 2 : 0, rapport);
}

TypeDuree TOutilDuree::ArrondirAuPas(TypeDuree d, TypeDuree pas, uint32_t drapeaux)
{
    return ReelMultiplieParDuree(NombreDePasArrondi(d, pas, drapeaux), pas);
}

int32_t TOutilDuree::ConvertirPasArrondis(int32_t n, TypeDuree pas1, TypeDuree pas2, uint32_t drapeaux)
{
    // Goes through the duration itself: 4 steps of 15 minutes are one hour, which makes 2 steps of
    // 30 minutes.
    return NombreDePasArrondi(ReelMultiplieParDuree(n, pas1), pas2, drapeaux);
}

void InitialiserAbreviationsDuree()
{
    // An empty translation keeps the current hour separator, and a longer one is cut to its first
    // byte. The minute suffix is replaced even by an empty text. Formatters already built keep
    // their own copies.
    const std::string heure = TraduireCle("WinConstAbreviationHeure");
    if (!heure.empty())
        SeparateurHeure = heure.substr(0, 1);
    SuffixeMinutes = TraduireCle("WinConstAbreviationMinute").substr(0, 255);
}

void InscrireClassesOutilDuree()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TErreurChaineEnDuree>();
}
