/*
 * Converts between dates, week numbers counted from a first date, months ranked from that date's
 * month, and sets of weeks held as bits. The calendar methods do the date arithmetic and keep no
 * state; the set methods build on them, turning dates into weeks with NumeroDeSemaine and months
 * into week ranges with SemainesDuMois or MoisDeLaSemaine. Sets are limited to weeks 1 to 52, and
 * 0 stands for "no week" or "no month" in the searches. The last functions split a date format
 * into letter counts and write a date from such counts.
 */
#include "framework/time/Semaines.h"

#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "platform/TexteAscii.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int32_t DerniereSemaineAnnee = 52;

// The day number of a date-time (its integral part).
int64_t Jour(double date)
{
    // Drops the time of day, so that two moments of one day give the same number in the week and
    // month arithmetic.
    return static_cast<int64_t>(std::trunc(date));
}

// Floor division, for day differences before the first date.
int64_t DivisionPlancher(int64_t a, int64_t b)
{
    // C++ division truncates toward zero: -1 / 7 gives 0 with remainder -1, and the correction
    // makes it -1. Without it the day before the first date would fall in week 1 instead of week
    // 0.
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Year and month of the r-th month counted from (annee, mois), r = 1 being that month.
void MoisCompte(int32_t rang, int32_t annee, int32_t mois, int32_t& anneeR, int32_t& moisR)
{
    // Months are laid on one continuous count, so a rank may cross any number of years. Rank 5
    // from September 2024 gives 2024 * 12 + 8 + 4 = 24300, that is year 2025, remainder 0, so
    // January. Floor division keeps the month within 1 to 12 even for a negative index.
    int64_t index = static_cast<int64_t>(annee) * 12 + (mois - 1) + (rang - 1);
    anneeR = static_cast<int32_t>(DivisionPlancher(index, 12));
    moisR = static_cast<int32_t>(index - static_cast<int64_t>(anneeR) * 12) + 1;
}

double PremierJour(int32_t rang, double date)
{
    int32_t a, m;
    MoisCompte(rang, YearOf(date), MonthOf(date), a, m);
    return EncodeDate(a, m, 1);
}

double DernierJour(int32_t rang, double date)
{
    int32_t a, m;
    MoisCompte(rang, YearOf(date), MonthOf(date), a, m);
    return EncodeDate(a, m, DaysInAMonth(a, m));
}

bool Contient(std::string_view s, std::string_view mot)
{
    return s.find(mot) != std::string_view::npos;
}

} // namespace

// ---------------------------------------------------------------------------------------------------

// Built as one word: the walks of resources ask for weeks 1 to 52 at every visit.
TypeDomaineHebdomadaire TypeDomaineHebdomadaire::DeA(int32_t premiere, int32_t derniere)
{
    TypeDomaineHebdomadaire d{};
    const int32_t de = std::max(premiere, 1), a = std::min(derniere, DerniereSemaineAnnee);
    if (de > a)
        return d;
    // Bit w stands for week w and bit 0 stays clear. For weeks 3 to 5, (1 << 6) - 1 = 63 with the
    // low three bits removed leaves 56, which is bits 3, 4 and 5. The clamping above keeps the
    // shifts within the 64-bit word.
    const uint64_t mot = ((uint64_t{1} << (a + 1)) - 1) & ~((uint64_t{1} << de) - 1);
    // Lowest byte first, so week 9 becomes bit 1 of Octets[1]; DomaineEnEntier reads the same
    // order back.
    for (int i = 0; i < 7; ++i)
        d.Octets[i] = static_cast<uint8_t>(mot >> (8 * i));
    return d;
}

// ---------------------------------------------------------------------------------------------------

int32_t TMethodesCalendrier::NumeroDeSemaine(bool calendrier, double date, double premiereDate)
{
    // The calendar number depends on the date alone; the first date counts only in the other mode,
    // where its own day opens week 1 and earlier days give 0 or less.
    if (calendrier)
        return WeekOfTheYear(date);
    return static_cast<int32_t>(DivisionPlancher(Jour(date) - Jour(premiereDate), 7) + 1);
}

std::string TMethodesCalendrier::NumeroDeSemaineEnChaine(int32_t semaine, bool calendrier, double premiereDate)
{
    if (!calendrier)
        return std::to_string(semaine);
    // Takes the day that opens the week counted from the first date, and writes the calendar
    // number of that day.
    return std::to_string(WeekOfTheYear(premiereDate + 7.0 * (semaine - 1)));
}

std::string TMethodesCalendrier::DateDeLaSemaine(int32_t n, double premiereDate)
{
    return DateToStr(premiereDate + 7.0 * n);
}

double TMethodesCalendrier::VeilleDuJourDeLaSemaine(int32_t semaine, int32_t jour, double premiereDate)
{
    // Days from the weekday of the first date forward to the wanted one, 0 to 6. The second modulo
    // is needed because the difference can be negative: from Friday (6) to Monday (2), -4 becomes
    // 3.
    const int32_t decalage = ((jour - DayOfWeek(premiereDate)) % 7 + 7) % 7;
    // The final -1 gives the eve of the day, so week 1 with the weekday of the first date returns
    // the day before the first date.
    return premiereDate + 7.0 * (semaine - 1) + decalage - 1;
}

double TMethodesCalendrier::JourLePlusProche(int32_t jour, double date)
{
    // Gives an offset of -3 to +3 once 3 is subtracted below. With 10 being 7 + 3, the sum stays
    // positive for weekdays 1 to 7. For a Friday (6) and a wanted Monday (2), 2 + 10 - 6 = 6, so
    // the answer is three days later rather than four days earlier.
    int32_t ecart = static_cast<int32_t>(((jour + 10 - DayOfWeek(date)) % 7 + 7) % 7);
    return static_cast<double>(Jour(date) + ecart - 3);
}

double TMethodesCalendrier::JourLePlusProcheISO(int32_t jour, double date)
{
    // Compared with the ISO weekday of the date, so that a weekday finds itself.
    int32_t ecart = static_cast<int32_t>(((jour + 10 - DayOfTheWeek(date)) % 7 + 7) % 7);
    return static_cast<double>(Jour(date) + ecart - 3);
}

int32_t TMethodesCalendrier::MoisDeRang(int32_t rang, double date)
{
    int32_t a, m;
    MoisCompte(rang, YearOf(date), MonthOf(date), a, m);
    return m;
}

double TMethodesCalendrier::PremierJourDuMois(int32_t rang, bool lundi, double date)
{
    double jour = PremierJour(rang, date);
    // Steps back to the Monday on or before the first of the month, so the result may lie in the
    // month before: 1 October 2024, a Tuesday, gives 30 September.
    if (lundi)
        while (DayOfWeek(jour) != 2)
            jour -= 1;
    return jour;
}

std::string TMethodesCalendrier::NomDuMois(int32_t mois, bool long_, bool majuscule)
{
    if (mois < 1 || mois > 12)
        return {};
    const TFormatSettings& fs = FormatSettings();
    std::string nom = long_ ? fs.LongMonthNames[mois - 1] : fs.ShortMonthNames[mois - 1];
    if (majuscule && !nom.empty()) {
        unsigned char c = static_cast<unsigned char>(nom[0]);
        if (c >= 'a' && c <= 'z') {
            nom[0] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && nom.size() > 1) {
            // Latin-1 small letters U+00E0..U+00FE (but the division sign) are 0x20 above their capitals.
            unsigned char d = static_cast<unsigned char>(nom[1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7)
                nom[1] = static_cast<char>(d - 0x20);
        }
    }
    return nom;
}

void TMethodesCalendrier::SemainesDuMois(int32_t rang, bool borne, double premiereDate, int32_t& premiere,
                                         int32_t& derniere)
{
    // Weeks that merely touch the month are counted, so neighbouring months can share one. With a
    // first date of 2 September 2024, October (rank 2) starts 29 days later and ends 59 days
    // later, which gives weeks 5 to 9.
    const int64_t debut = Jour(premiereDate);
    // Truncating division: the days just before the first date belong to week 1.
    premiere = static_cast<int32_t>((Jour(PremierJour(rang, premiereDate)) - debut) / 7 + 1);
    derniere = static_cast<int32_t>((Jour(DernierJour(rang, premiereDate)) - debut) / 7 + 1);
    // The first month may have begun several weeks before the first date, which would give zero or
    // negative weeks.
    premiere = std::max(premiere, 1);
    // A month starting after week 52 then comes out with premiere greater than derniere; callers
    // must treat that as an empty range.
    if (borne)
        derniere = std::min(derniere, DerniereSemaineAnnee);
}

void TMethodesCalendrier::MoisDeLaSemaine(int32_t semaine, double premiereDate, int32_t& premiere,
                                          int32_t& derniere, int32_t& mois, int32_t& rang)
{
    const double debut = static_cast<double>(Jour(premiereDate)) + 7.0 * (semaine - 1);
    const double fin = debut + 6;
    // A week across two months goes with the later one when it holds at least four of its days.
    double reference = (MonthOf(debut) != MonthOf(fin) && DayOf(fin) >= 4) ? fin : debut;
    const int32_t m = MonthOf(reference);
    const int32_t a = YearOf(reference);
    const int32_t moisPremier = MonthOf(premiereDate);
    // Months of the following year are numbered on from 12, which keeps the rank growing across
    // New Year. Counting from September 2024, January 2025 gives n = 13 and rank 13 + 1 - 9 = 5;
    // the loop at the end brings the month back to 1.
    int32_t n = m;
    if ((semaine == DerniereSemaineAnnee && m == moisPremier) || a != YearOf(premiereDate))
        n = m + 12;
    rang = n + 1 - moisPremier;
    // Asked for without the limit, because the adjustment below may take one week off the true
    // end. A month ending in week 53 can drop to 52 that way; limited first, it would wrongly drop
    // to 51.
    SemainesDuMois(rang, false, premiereDate, premiere, derniere);
    // With weeks running from Monday, a month opening on a Friday or later owns at most three days
    // of that week, so the week stays with the previous month. The first month has no predecessor
    // here and keeps it. November 2024 starts on a Friday in week 9 counted from 2 September, so
    // it begins at week 10.
    if (rang > 1) {
        int32_t j = DayOfWeek(EncodeDate(a, m, 1));
        if (j == 6 || j == 7 || j == 1) // Friday, Saturday, Sunday
            ++premiere;
    }
    // The mirror case: a month ending by Wednesday has at most three days in its last week and
    // yields it to the next month. Rank 13 has no successor and keeps it.
    if (rang <= 12) {
        int32_t j = DayOfWeek(EncodeDate(a, m, DaysInAMonth(a, m)));
        if (j >= 2 && j <= 4) // Monday, Tuesday, Wednesday
            --derniere;
    }
    derniere = std::min(derniere, DerniereSemaineAnnee);
    while (n > 12)
        n -= 12;
    mois = n;
}

// ---------------------------------------------------------------------------------------------------

int32_t TMethodesDomaine::PremiereSemaine(const TypeDomaineHebdomadaire& d)
{
    for (int32_t w = 1; w <= DerniereSemaineAnnee; ++w)
        if (d.Contient(w))
            return w;
    return 0;
}

int32_t TMethodesDomaine::DerniereSemaine(const TypeDomaineHebdomadaire& d)
{
    for (int32_t w = DerniereSemaineAnnee; w >= 1; --w)
        if (d.Contient(w))
            return w;
    return 0;
}

int32_t TMethodesDomaine::NombreDeSemaines(const TypeDomaineHebdomadaire& d)
{
    int32_t n = 0;
    for (int32_t w = 1; w <= DerniereSemaineAnnee; ++w)
        n += d.Contient(w);
    return n;
}

int32_t TMethodesDomaine::NiemeSemaine(const TypeDomaineHebdomadaire& d, int32_t n)
{
    if (n < 1)
        return 0;
    for (int32_t w = 1; w <= DerniereSemaineAnnee; ++w)
        if (d.Contient(w) && --n == 0)
            return w;
    return 0;
}

int32_t TMethodesDomaine::RangDeLaSemaine(const TypeDomaineHebdomadaire& d, int32_t semaine)
{
    const bool etat = d.Contient(semaine);
    int32_t rang = 0;
    // Ranks the week among those in the same state as itself. In {3, 5}, week 5 has rank 2, while
    // the absent week 4 has rank 3, after 1 and 2.
    for (int32_t w = 1; w <= std::min(semaine, DerniereSemaineAnnee); ++w)
        rang += d.Contient(w) == etat;
    return rang;
}

void TMethodesDomaine::PremierBloc(const TypeDomaineHebdomadaire& d, int32_t& premiere, int32_t& derniere)
{
    premiere = PremiereSemaine(d);
    derniere = premiere;
    if (premiere == 0)
        return;
    while (derniere < DerniereSemaineAnnee && d.Contient(derniere + 1))
        ++derniere;
}

bool TMethodesDomaine::EstUnSeulBloc(const TypeDomaineHebdomadaire& d)
{
    int32_t premiere, derniere;
    PremierBloc(d, premiere, derniere);
    // The set is one block exactly when rebuilding its first run gives the whole set back; an
    // empty set is not a block.
    return premiere != 0 && d == TypeDomaineHebdomadaire::DeA(premiere, derniere);
}

TypeDomaineHebdomadaire TMethodesDomaine::Enveloppe(const TypeDomaineHebdomadaire& d)
{
    int32_t premiere = PremiereSemaine(d);
    if (premiere == 0)
        return {};
    // Fills the gaps between the first and last weeks, so {3, 8} becomes weeks 3 to 8.
    return TypeDomaineHebdomadaire::DeA(premiere, DerniereSemaine(d));
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineDeLaDate(bool jusqua, bool inclus, double date, double premiereDate)
{
    const int32_t w = TMethodesCalendrier::NumeroDeSemaine(false, date, premiereDate);
    if (w < 1)
        return {};
    if (w > DerniereSemaineAnnee)
        return jusqua ? TypeDomaineHebdomadaire::Toutes() : TypeDomaineHebdomadaire{};
    if (!jusqua) {
        TypeDomaineHebdomadaire d{};
        d.Inclure(w);
        return d;
    }
    // Excluding the week of a date in week 1 asks for weeks 1 to 0, which DeA turns into the empty
    // set.
    return TypeDomaineHebdomadaire::DeA(1, inclus ? w : w - 1);
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineEntreDeuxDates(double date1, double date2, double premiereDate)
{
    int32_t w1 = TMethodesCalendrier::NumeroDeSemaine(false, date1, premiereDate);
    int32_t w2 = TMethodesCalendrier::NumeroDeSemaine(false, date2, premiereDate);
    // A date outside the 52 weeks empties the whole result instead of being cut to the nearest
    // week. The order of the two dates does not matter.
    if (w1 < 1 || w1 > DerniereSemaineAnnee || w2 < 1 || w2 > DerniereSemaineAnnee)
        return {};
    return TypeDomaineHebdomadaire::DeA(std::min(w1, w2), std::max(w1, w2));
}

void TMethodesDomaine::AlternerSemaines(TypeDomaineHebdomadaire& d, bool ajouter, bool debut, int32_t cycle,
                                        int32_t nombre)
{
    if (cycle < 1)
        return;
    // Both ends are read before the loop, which modifies d as it goes. The cycle is counted from
    // the first week present, not from week 1.
    const int32_t premiere = PremiereSemaine(d);
    const int32_t derniere = DerniereSemaine(d);
    if (premiere == 0)
        return;
    int32_t position = 1;
    for (int32_t w = premiere; w <= derniere; ++w) {
        if ((debut && position < nombre) || (!debut && position > cycle - nombre)) {
            if (ajouter)
                d.Inclure(w);
            else
                d.Exclure(w);
        }
        position = position == cycle ? 1 : position + 1;
    }
}

int32_t TMethodesDomaine::ComparerDomainesParLaFin(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b)
{
    const uint64_t x = MotDeSemaines(a.Octets);
    const uint64_t differentes = (x ^ MotDeSemaines(b.Octets)) & MasqueSemainesAnnee;
    if (differentes == 0)
        return 0;
    // The highest differing week decides, and the set holding it sorts first: {1, 10} against {1,
    // 9} gives -1 because week 10 is only in the first. The zero test above is needed, as
    // countl_zero would return 64 and make the shift negative.
    return (x >> (63 - std::countl_zero(differentes))) & 1 ? -1 : 1;
}

std::string TMethodesDomaine::DomaineEnChaine(const TypeEnsemble256& ensemble, int32_t n)
{
    n = std::clamp(n, 0, 255);
    std::string texte;
    int32_t longueur = 0;
    for (int32_t e = 1; e <= n + 1; ++e) {
        // Element n + 1 always closes the last run, so that a run going on past n is written up to n.
        if (e <= n && ensemble.Contient(e)) {
            ++longueur;
            continue;
        }
        if (longueur > 0) {
            if (!texte.empty())
                texte += ',';
            // Here e is one past the run. For {1, 2, 3, 7}, the run closes at e = 4 with length 3
            // and writes "1..3", then 7 is written alone, giving "[1..3,7]".
            if (longueur >= 2)
                texte += std::to_string(e - longueur) + "..";
            texte += std::to_string(e - 1);
        }
        longueur = 0;
    }
    return "[" + texte + "]";
}

std::string TMethodesDomaine::DomaineEnChaine(const TypeDomaineHebdomadaire& d, int32_t n)
{
    // Only weeks 1 to 52 are written.
    TypeEnsemble256 e{};
    for (int i = 0; i < 7; ++i)
        e.Octets[i] = (d & TypeDomaineHebdomadaire::Toutes()).Octets[i];
    return DomaineEnChaine(e, std::min(n, DerniereSemaineAnnee));
}

int32_t TMethodesDomaine::PremierMois(TypeEnsembleMois mois)
{
    // Thirteen ranks, because 52 weeks begun in mid-month can reach the same month again a year
    // later.
    for (int32_t r = 1; r <= 13; ++r)
        if (MoisPresent(mois, r))
            return r;
    return 0;
}

int32_t TMethodesDomaine::DernierMois(TypeEnsembleMois mois)
{
    for (int32_t r = 13; r >= 1; --r)
        if (MoisPresent(mois, r))
            return r;
    return 0;
}

namespace {
bool ToutesPresentes(const TypeDomaineHebdomadaire& d, int32_t premiere, int32_t derniere)
{
    for (int32_t w = premiere; w <= derniere; ++w)
        if (!d.Contient(w))
            return false;
    return true;
}
} // namespace

TypeEnsembleMois TMethodesDomaine::MoisComplets(const TypeDomaineHebdomadaire& d, bool attribution, double premiereDate)
{
    TypeEnsembleMois resultat = 0;
    if (NombreDeSemaines(d) == 0)
        return resultat;
    // Two notions of a complete month: with attribution each shared week counts for a single
    // month, as MoisDeLaSemaine decides; otherwise a month needs every week it touches.
    if (attribution) {
        int32_t w = 1;
        while (w <= DerniereSemaineAnnee) {
            int32_t p, q, mois, rang;
            TMethodesCalendrier::MoisDeLaSemaine(w, premiereDate, p, q, mois, rang);
            if (ToutesPresentes(d, p, q))
                InclureMois(resultat, rang);
            // Always move forward, even on a month that counts no week of its own.
            w = std::max(q, w) + 1;
        }
        return resultat;
    }
    for (int32_t r = 1; r <= 13; ++r) {
        int32_t p, q;
        TMethodesCalendrier::SemainesDuMois(r, true, premiereDate, p, q);
        // ToutesPresentes accepts an empty range, so without this test a month lying wholly beyond
        // week 52 would be reported as complete.
        if (p > q)
            continue;
        if (ToutesPresentes(d, p, q))
            InclureMois(resultat, r);
    }
    return resultat;
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineDesMois(TypeEnsembleMois mois, double premiereDate)
{
    TypeDomaineHebdomadaire d{};
    for (int32_t r = 1; r <= 13; ++r) {
        if (!MoisPresent(mois, r))
            continue;
        int32_t p, q;
        TMethodesCalendrier::SemainesDuMois(r, true, premiereDate, p, q);
        // A week shared by two months is added as soon as either is selected; an empty range adds
        // nothing.
        d = d | TypeDomaineHebdomadaire::DeA(p, q);
    }
    return d;
}

int64_t TMethodesDomaine::DomaineEnEntier(const TypeDomaineHebdomadaire& d)
{
    uint64_t v = 0;
    // Starts from the last byte so that Octets[0] ends lowest and week w is bit w of the integer:
    // weeks 1 to 3 give 2 + 4 + 8 = 14.
    for (int i = 6; i >= 0; --i)
        v = (v << 8) | d.Octets[i];
    return static_cast<int64_t>(v);
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineDepuisEntier(int64_t valeur)
{
    TypeDomaineHebdomadaire d{};
    uint64_t v = static_cast<uint64_t>(valeur);
    // Inverse of DomaineEnEntier; the top byte of the integer is ignored.
    for (int i = 0; i < 7; ++i, v >>= 8)
        d.Octets[i] = static_cast<uint8_t>(v);
    return d;
}

// ---------------------------------------------------------------------------------------------------

int32_t NombreDeRepetitions(std::string_view texte, char lettre)
{
    int32_t n = 0;
    while (static_cast<size_t>(n) < texte.size() && texte[n] == lettre)
        ++n;
    return n;
}

FormatDateAnalyse AnalyserFormatDate(std::string_view format)
{
    FormatDateAnalyse r;
    std::string_view reste = RognerAscii(format);
    // Consumes the run of one letter at the head of the remaining text, so the calls below must
    // follow the order of the format: "jjjddmm" gives 3, 2 and 2. A letter absent from the head
    // counts 0 and consumes nothing.
    auto groupe = [&](char lettre) {
        int32_t n = NombreDeRepetitions(reste, lettre);
        reste = RognerAscii(reste.substr(static_cast<size_t>(n)));
        return n;
    };
    if (Contient(reste, "j"))
        r.J = groupe('j');
    r.D = groupe('d');
    r.M = groupe('m');
    if (reste.substr(0, 3) == "fyy") {
        r.AnneeSiDifferente = true;
        r.Y = 0;
    } else if (Contient(reste, "y")) {
        r.Y = groupe('y');
    }
    return r;
}

std::string FormaterDate(int32_t j, int32_t d, int32_t m, int32_t y, double date)
{
    // The counts come from format texts of a few letters; keep the pattern small whatever they say.
    auto lettres = [](int32_t n, char c) { return std::string(static_cast<size_t>(std::clamp(n, 0, 8)), c); };
    // Two month letters mean a month in figures, hence slashes; other counts use spaces.
    const std::string separateur = m == 2 ? "/" : " ";
    std::string motif = lettres(j, 'd') + " " + lettres(d, 'd') + separateur + lettres(m, 'm') + separateur +
                        lettres(y, 'y');
    // v points into motif, which must stay alive until the date is formatted. Trimming removes the
    // spaces left by empty groups, and a zero year count leaves "dd/mm/", whose last slash is cut
    // next.
    std::string_view v = RognerAscii(motif);
    if (!v.empty() && v.back() == '/')
        v.remove_suffix(1);
    return std::string(RognerAscii(FormatDateTime(v, date)));
}
