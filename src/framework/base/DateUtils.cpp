/*
 * Converts between calendar fields and a double counting days, and reads and writes that double as
 * text. Decoding goes through ToStamp, which checks the range and rounds once to a whole
 * millisecond, then usually through Split, which breaks the result into fields for the decoders
 * and the formatter. DateOf and TimeOf work on the raw double, with neither step. Encoding goes
 * through the Try functions, which report failure by false, while their raising counterparts throw
 * EConvertError. Formatting and parsing both depend on the settings returned by FormatSettings.
 */
#include "framework/base/DateUtils.h"

#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t MSecsPerDay = 86400000;
// Day numbers (days since 30 December 1899) of 1 January 0001 and 31 December 9999.
constexpr int64_t MinDay = -693593;
constexpr int64_t MaxDay = 2958465;
// 1 January 1970 in day numbers.
constexpr int64_t UnixEpochDay = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so the leap day falls at the end of the year and January and
    // February belong to the year before. For 1 January 1970, y becomes 1969, era 4, yoe 369, doy
    // 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, through the same March-based years. Day 0 becomes 719468, era 4 and
// doe 135080, then yoe 369, doy 306 and mp 10, which is 1 January 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

[[noreturn]] void RaiseInvalidDate()
{
    throw EConvertError(TraduireCle("RS_DateHeureIncorrecte"));
}

// The day number and the milliseconds of the day, the time rounded to the millisecond (a time that
// rounds up to midnight belongs to the next day).
struct Stamp {
    int64_t Day;
    int64_t MSec;
};

Stamp ToStamp(double date)
{
    // This loose check comes before the cast, as NaN, infinity or a huge value has no int64_t
    // equivalent. It leaves a day of slack because -693593.75 is still 1 January 0001, at 18:00;
    // the exact check follows the rounding.
    if (!std::isfinite(date) || date < double(MinDay) - 1 || date > double(MaxDay) + 1)
        RaiseInvalidDate();
    // Truncation, not floor, matches the sign rule of the time part: -1.25 gives day -1 and 0.25 *
    // 86400000 = 21600000 ms, which is 06:00.
    double whole = std::trunc(date);
    Stamp s{static_cast<int64_t>(whole), std::llround(std::fabs(date - whole) * MSecsPerDay)};
    // The day goes up for negative values as well, since the time runs forward within its day:
    // -1.9999999999 rounds to 24:00 of day -1, so day 0 at 00:00.
    if (s.MSec >= MSecsPerDay) {
        s.MSec -= MSecsPerDay;
        s.Day++;
    }
    if (s.Day < MinDay || s.Day > MaxDay)
        RaiseInvalidDate();
    return s;
}

struct Parts {
    int Year, Month, Day, Hour, Minute, Second, MSec, WeekDay; // WeekDay 1 = Sunday
};

// ToStamp has already rounded the value, so the fields agree with each other. The remainder of a
// negative day may be negative, hence the 7 added for the weekday.
Parts Split(double date)
{
    Stamp s = ToStamp(date);
    Parts p{};
    CivilFromDays(s.Day - UnixEpochDay, p.Year, p.Month, p.Day);
    p.Hour = static_cast<int>(s.MSec / 3600000);
    p.Minute = static_cast<int>(s.MSec / 60000 % 60);
    p.Second = static_cast<int>(s.MSec / 1000 % 60);
    p.MSec = static_cast<int>(s.MSec % 1000);
    // Day 0 (30 December 1899) was a Saturday.
    p.WeekDay = static_cast<int>(((s.Day % 7) + 7 + 6) % 7) + 1;
    return p;
}

std::string TwoDigits(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string Digits(int v, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

// The word must be in lower case, as only the text is folded, and at must not exceed the size of s
// or the unsigned subtraction wraps round.
bool StartsWithNoCase(std::string_view s, size_t at, std::string_view word)
{
    if (s.size() - at < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = s[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

// True when the rest of the pattern asks for a 12-hour clock.
bool HasAmPm(std::string_view pattern, size_t from)
{
    char quote = 0;
    for (size_t i = from; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (StartsWithNoCase(pattern, i, "am/pm") || StartsWithNoCase(pattern, i, "a/p") ||
                   StartsWithNoCase(pattern, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// Walks the pattern once, each case consuming its own characters and appending the result to out.
// A format held in the settings is expanded by a call to itself with depth + 1. timeGiven tells a
// nested c to write the time even at midnight.
void AppendFormat(std::string& out, std::string_view pattern, const Parts& p, bool timeGiven, int depth)
{
    const TFormatSettings& fs = FormatSettings();
    // The settings' own formats may name each other; two levels are all they need.
    if (depth > 2)
        return;
    char last = 0; // the last letter token, to tell minutes ("hh:mm") from months
    size_t i = 0;
    const size_t n = pattern.size();
    auto count = [&](char letter) {
        size_t start = i;
        while (i < n && (pattern[i] == letter || pattern[i] == letter - 'a' + 'A'))
            ++i;
        return static_cast<int>(i - start);
    };
    while (i < n) {
        char c = pattern[i];
        const char letter = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        char lower = letter;
        if (lower >= 'a' && lower <= 'z') {
            // An m whose previous token is the hour means minutes. Separators and quoted text
            // leave last alone, so hh'h'mm works too, and a is not recorded, so an am/pm marker
            // between them does not break the link.
            if (lower == 'm' && last == 'h')
                lower = 'n';
            if (lower != 'a')
                last = lower;
        }
        switch (lower) {
        case 'y': {
            int k = count('y');
            out += k <= 2 ? TwoDigits(p.Year % 100) : Digits(p.Year, 4);
            break;
        }
        case 'm':
        case 'n': {
            // Counts the letter as written: for the m of hh:mm lower is already n, and counting n
            // would find nothing and leave i where it is, so the loop would never end.
            int k = count(letter);
            bool minutes = lower == 'n';
            if (minutes) {
                out += k == 1 ? std::to_string(p.Minute) : TwoDigits(p.Minute);
            } else if (k == 1) {
                out += std::to_string(p.Month);
            } else if (k == 2) {
                out += TwoDigits(p.Month);
            } else if (k == 3) {
                out += fs.ShortMonthNames[p.Month - 1];
            } else {
                out += fs.LongMonthNames[p.Month - 1];
            }
            break;
        }
        case 'd': {
            int k = count('d');
            switch (k) {
            case 1: out += std::to_string(p.Day); break;
            case 2: out += TwoDigits(p.Day); break;
            case 3: out += fs.ShortDayNames[p.WeekDay - 1]; break;
            case 4: out += fs.LongDayNames[p.WeekDay - 1]; break;
            case 5: AppendFormat(out, fs.ShortDateFormat, p, false, depth + 1); break;
            default: AppendFormat(out, fs.LongDateFormat, p, false, depth + 1); break;
            }
            break;
        }
        case 'h': {
            int k = count('h');
            int hour = p.Hour;
            // i already stands after the h run, so only a marker later in the pattern counts. In
            // 12-hour form 0 becomes 12, 12 stays 12 and 13 becomes 1.
            if (HasAmPm(pattern, i)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += k == 1 ? std::to_string(hour) : TwoDigits(hour);
            break;
        }
        case 's': {
            int k = count('s');
            out += k == 1 ? std::to_string(p.Second) : TwoDigits(p.Second);
            break;
        }
        case 'z': {
            int k = count('z');
            out += k == 1 ? std::to_string(p.MSec) : Digits(p.MSec, 3);
            break;
        }
        case 't': {
            int k = count('t');
            AppendFormat(out, k == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, true, depth + 1);
            break;
        }
        case 'c':
            count('c');
            AppendFormat(out, fs.ShortDateFormat, p, false, depth + 1);
            // A date at exactly midnight is written without its time, unless c was reached from a
            // time format.
            if (timeGiven || p.Hour != 0 || p.Minute != 0 || p.Second != 0 || p.MSec != 0) {
                out += ' ';
                AppendFormat(out, fs.LongTimeFormat, p, true, depth + 1);
            }
            break;
        case 'a': {
            bool pm = p.Hour >= 12;
            if (StartsWithNoCase(pattern, i, "am/pm")) {
                i += 5;
                out += pm ? fs.TimePMString : fs.TimeAMString;
            } else if (StartsWithNoCase(pattern, i, "ampm")) {
                i += 4;
                out += pm ? fs.TimePMString : fs.TimeAMString;
            } else if (StartsWithNoCase(pattern, i, "a/p")) {
                bool upper = pattern[i] == 'A';
                i += 3;
                out += pm ? (upper ? 'P' : 'p') : (upper ? 'A' : 'a');
            } else {
                out += pattern[i++];
            }
            break;
        }
        case '/':
            out += fs.DateSeparator;
            ++i;
            break;
        case ':':
            out += fs.TimeSeparator;
            ++i;
            break;
        case '\'':
        case '"': {
            // The text between the quotes goes out unchanged, the other kind of quote included; an
            // unclosed quote takes in the rest of the pattern.
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos)
                end = n;
            out.append(pattern, i + 1, end - i - 1);
            i = end < n ? end + 1 : n;
            break;
        }
        default:
            out += pattern[i++];
            break;
        }
    }
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, double& date)
{
    // DaysFromCivil does no checking of its own, so the bounds are tested first. date is written
    // only on success and keeps the caller's value on a refusal.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    date = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                               UnixEpochDay);
    return true;
}

double EncodeDate(int year, int month, int day)
{
    double d;
    if (!TryEncodeDate(year, month, day, d))
        RaiseInvalidDate();
    return d;
}

void DecodeDate(double date, uint16_t& year, uint16_t& month, uint16_t& day)
{
    Parts p = Split(date);
    year = static_cast<uint16_t>(p.Year);
    month = static_cast<uint16_t>(p.Month);
    day = static_cast<uint16_t>(p.Day);
}

bool TryEncodeTime(int hour, int minute, int second, int msec, double& time)
{
    // An hour of 24 or a second of 60 is refused, so the result stays below 1; 06:00 gives
    // 21600000 / 86400000 = 0.25.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    time = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MSecsPerDay;
    return true;
}

double EncodeTime(int hour, int minute, int second, int msec)
{
    double t;
    if (!TryEncodeTime(hour, minute, second, msec, t))
        RaiseInvalidDate();
    return t;
}

void DecodeTime(double date, uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& msec)
{
    Parts p = Split(date);
    hour = static_cast<uint16_t>(p.Hour);
    minute = static_cast<uint16_t>(p.Minute);
    second = static_cast<uint16_t>(p.Second);
    msec = static_cast<uint16_t>(p.MSec);
}

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    double d = EncodeDate(year, month, day);
    double t = EncodeTime(hour, minute, second, msec);
    // Before day 0 the time is taken away instead of added, as the fraction counts by its absolute
    // value: 29 December 1899 at 06:00 is -1 - 0.25 = -1.25.
    return d >= 0 ? d + t : d - t;
}

double DateOf(double date)
{
    return std::trunc(date);
}

double TimeOf(double date)
{
    return std::fabs(date - std::trunc(date));
}

int DayOfWeek(double date)
{
    return Split(date).WeekDay;
}

int DayOfTheWeek(double date)
{
    int w = DayOfWeek(date);
    return w == 1 ? 7 : w - 1;
}

int WeekOfTheYear(double date)
{
    Stamp s = ToStamp(date);
    // The ISO week is the one of its Thursday; week 1 holds the year's first Thursday.
    int64_t thursday = s.Day - (DayOfTheWeek(double(s.Day)) - 1) + 3;
    // The year is that of the Thursday, not of the date. 1 January 2021, day 44197, is a Friday;
    // its Thursday is day 44196 in 2020, whose 1 January is day 43831, so 365 / 7 + 1 gives week
    // 53.
    int y, m, d;
    CivilFromDays(thursday - UnixEpochDay, y, m, d);
    int64_t jan1 = DaysFromCivil(y, 1, 1) + UnixEpochDay;
    return static_cast<int>((thursday - jan1) / 7 + 1);
}

int YearOf(double date)
{
    return Split(date).Year;
}

int MonthOf(double date)
{
    return Split(date).Month;
}

int DayOf(double date)
{
    return Split(date).Day;
}

double Now()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    time_t secs = static_cast<time_t>(ms / 1000);
    tm local{};
    localtime_r(&secs, &local);
    // Local wall-clock time: the UTC instant moved by the zone's offset.
    ms += static_cast<int64_t>(local.tm_gmtoff) * 1000;
    return static_cast<double>(ms) / MSecsPerDay + UnixEpochDay;
}

double Today()
{
    return std::floor(Now());
}

std::string FormatDateTime(std::string_view pattern, double date)
{
    Parts p = Split(date);
    std::string out;
    if (pattern.empty())
        pattern = "c";
    AppendFormat(out, pattern, p, false, 0);
    return out;
}

std::string DateToStr(double date)
{
    return FormatDateTime(FormatSettings().ShortDateFormat, date);
}

bool TryStrToDate(std::string_view texte, double& date)
{
    const TFormatSettings& fs = FormatSettings();
    // The order of the day, month and year in the short format.
    char ordre[3] = {};
    int n = 0;
    // Keeps the first d, m and y in the order they appear: yyyy-mm-dd gives ymd, dd/mm/yyyy gives
    // dmy. A format lacking one of them falls back to dmy.
    for (char c : fs.ShortDateFormat) {
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((l == 'd' || l == 'm' || l == 'y') && std::find(ordre, ordre + n, l) == ordre + n && n < 3)
            ordre[n++] = l;
    }
    if (n != 3)
        std::copy_n("dmy", 3, ordre);
    int nombres[3] = {};
    int chiffresAnnee = 0;
    int lus = 0;
    size_t i = 0;
    auto blancs = [&] {
        while (i < texte.size() && texte[i] == ' ')
            ++i;
    };
    blancs();
    while (lus < 3) {
        size_t debut = i;
        int valeur = 0;
        // Five digits at most keep valeur far from overflow; a sixth makes the next test fail. An
        // empty run fails there as well, which refuses a trailing separator.
        while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9' && i - debut < 5)
            valeur = valeur * 10 + (texte[i++] - '0');
        if (i == debut || (i < texte.size() && texte[i] >= '0' && texte[i] <= '9'))
            return false;
        // The number of digits typed is kept because 24 and 0024 have the same value but mean
        // different years.
        if (ordre[lus] == 'y')
            chiffresAnnee = static_cast<int>(i - debut);
        nombres[lus++] = valeur;
        blancs();
        if (i >= texte.size())
            break;
        if (texte[i] != fs.DateSeparator || lus == 3)
            return false;
        ++i;
        blancs();
    }
    if (i < texte.size() || lus < 2)
        return false;
    int jour = 0, mois = 0, annee = -1;
    if (lus == 2) {
        // The year left out: the day and the month in their order in the format.
        const bool jourAvant = std::find(ordre, ordre + 3, 'd') < std::find(ordre, ordre + 3, 'm');
        jour = nombres[jourAvant ? 0 : 1];
        mois = nombres[jourAvant ? 1 : 0];
        chiffresAnnee = 0;
    } else {
        for (int k = 0; k < 3; ++k)
            (ordre[k] == 'd' ? jour : ordre[k] == 'm' ? mois : annee) = nombres[k];
    }
    const int anneeCourante = YearOf(Today());
    if (annee < 0)
        annee = anneeCourante;
    else if (chiffresAnnee <= 2) {
        // The window of 100 years starts 50 years back. With 2024 as the current year siecle is
        // 1974: 80 becomes 1980, while 30 first gives 1930, which is below 1974, and then 2030.
        const int siecle = anneeCourante - 50;
        annee += siecle / 100 * 100;
        if (annee < siecle)
            annee += 100;
    }
    return TryEncodeDate(annee, mois, jour, date);
}

double StrToDate(std::string_view texte)
{
    double date = 0;
    if (!TryStrToDate(texte, date)) {
        std::string message = TraduireCle("RS_DateIncorrecte_S");
        // The text is put in place of the first %s; a message without one is raised as it stands.
        const size_t p = message.find("%s");
        if (p != std::string::npos)
            message.replace(p, 2, texte);
        throw EConvertError(message);
    }
    return date;
}

std::string TimeToStr(double date)
{
    return FormatDateTime(FormatSettings().LongTimeFormat, date);
}

std::string DateTimeToStr(double date)
{
    return FormatDateTime("c", date);
}
