/*
 * Writes a week set and day offsets as one date or as a span of dates. Both methods lower-case and
 * trim the format, let its leading keyword choose the words around the dates, cut that keyword
 * off, and pass the rest to AnalyserFormatDate, whose letter counts drive FormaterDate. Gaps
 * inside the set leave no trace in a span, which runs from its first week to its last.
 */
#include "framework/time/Semaines.h"

#include "framework/base/DateUtils.h"
#include "platform/TexteAscii.h"
#include "framework/base/Dictionnaire.h"

#include <cmath>

// The texts of spans of weeks as dates ("du 3 au 7 septembre 2007").

namespace {

// The format text lower-cased and trimmed; the caller removes its keyword.
std::string Preparer(std::string_view format)
{
    std::string r(RognerAscii(format));
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

bool ContientMot(std::string_view s, std::string_view mot)
{
    return s.find(mot) != std::string_view::npos;
}

std::string_view SansDebut(std::string_view s, size_t n)
{
    return n >= s.size() ? std::string_view() : s.substr(n);
}

double JourTronque(double date)
{
    return std::trunc(date);
}

} // namespace

std::string TMethodesDomaine::DateEnChaine(const TypeDomaineHebdomadaire& d, int32_t jour, std::string_view format,
                                           double premiereDate)
{
    if (NombreDeSemaines(d) == 0)
        return "?";
    std::string f = Preparer(format);
    // The view points into f, so f has to stay unchanged while reste is in use.
    std::string_view reste = f;
    std::string prefixe;
    if (ContientMot(reste, "le")) {
        prefixe = TraduireCle("SemainesMotLe") + " ";
        reste = SansDebut(reste, 2);
    }
    FormatDateAnalyse a = AnalyserFormatDate(reste);
    // Week 1 starts on the first date itself, so week 3 with jour 2 lands 16 days after it.
    double date = static_cast<double>(JourTronque(premiereDate)) + 7.0 * (PremiereSemaine(d) - 1) + jour;
    return std::string(RognerAscii(prefixe + FormaterDate(a.J, a.D, a.M, a.Y, date)));
}

std::string TMethodesDomaine::PeriodeEnChaine(const TypeDomaineHebdomadaire& d, int32_t jourDebut, int32_t jourFin,
                                              std::string_view format, double premiereDate)
{
    const int32_t nombre = NombreDeSemaines(d);
    if (nombre == 0)
        return "?";
    // A single day is written once, with "le" in place of "du" and no middle word.
    const bool seule = nombre == 1 && jourDebut == jourFin;
    std::string f = Preparer(format);
    std::string_view reste = f;
    std::string prefixe, milieu;
    bool tiret = false;
    if (ContientMot(reste, "au")) {
        if (!seule)
            milieu = TraduireCle("SemainesMotAu");
        if (ContientMot(reste, "du")) {
            prefixe = TraduireCle(seule ? "SemainesMotLe" : "SemainesMotDu");
            reste = SansDebut(reste, 4);
        } else {
            reste = SansDebut(reste, 2);
        }
    } else if (ContientMot(reste, "tiret")) {
        if (!seule)
            milieu = "-";
        reste = SansDebut(reste, 5);
        tiret = true;
    }
    if (!prefixe.empty())
        prefixe += ' ';
    if (!milieu.empty())
        milieu = " " + milieu + " ";

    FormatDateAnalyse a = AnalyserFormatDate(reste);
    const double origine = static_cast<double>(JourTronque(premiereDate));
    const double debut = origine + 7.0 * (PremiereSemaine(d) - 1) + jourDebut;
    const double fin = origine + 7.0 * (DerniereSemaine(d) - 1) + jourFin;
    if (seule)
        return std::string(RognerAscii(prefixe + FormaterDate(a.J, a.D, a.M, a.Y, debut)));

    const bool memeAnnee = YearOf(debut) == YearOf(fin);
    // A year wanted only when the dates' years differ is added here, before either text is
    // formatted, so both show it.
    if (a.AnneeSiDifferente && a.Y == 0 && !memeAnnee)
        a.Y = 2;
    // The end is formatted before the year and month are cleared below, so it carries them for
    // both dates: the start of "du 3 au 7 septembre 2007" shrinks to "3".
    const std::string texteFin = FormaterDate(a.J, a.D, a.M, a.Y, fin);
    if (!tiret) {
        // With at most two month letters nothing is shortened, and the same holds for the dash
        // form.
        if (a.Y > 0 && a.M > 2 && memeAnnee)
            a.Y = 0;
        if (a.M > 2 && memeAnnee && MonthOf(debut) == MonthOf(fin))
            a.M = 0;
    }
    const std::string texteDebut = FormaterDate(a.J, a.D, a.M, a.Y, debut);
    return std::string(RognerAscii(prefixe + texteDebut + milieu + texteFin));
}
