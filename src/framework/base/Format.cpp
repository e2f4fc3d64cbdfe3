#include "framework/base/Format.h"

#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"

#include <cmath>
#include <cstdio>
#include <limits>

uint64_t FormatArg::AsUInt64() const
{
    // A negative Integer reads as its 32-bit pattern, a negative Int64 as its 64-bit one.
    if (kind_ == Kind::Integer && i_ < 0)
        return static_cast<uint32_t>(static_cast<int32_t>(i_));
    return kind_ == Kind::UInt64 ? u_ : static_cast<uint64_t>(i_);
}

namespace {

// Widths and precisions beyond this are refused: a width taken from an argument must not make us
// allocate without bound.
constexpr int64_t MaxWidth = 1 << 20;

// Significant digits kept of a double: enough to tell any two doubles apart.
constexpr int MaxDigits = 17;

// The text of a key with its one "%s" filled in by hand: the errors of Format itself cannot go
// through Format.
std::string Message(std::string_view cle, std::string_view valeur)
{
    std::string texte = TraduireCle(cle);
    size_t p = texte.find("%s");
    if (p == std::string::npos)
        return texte.empty() ? std::string(cle) + " '" + std::string(valeur) + "'" : texte;
    return texte.replace(p, 2, valeur);
}

[[noreturn]] void RaiseInvalid(std::string_view format)
{
    throw EConvertError(Message("RS_FormatIncorrect_S", format));
}

[[noreturn]] void RaiseNoArgument(std::string_view format)
{
    throw EConvertError(Message("RS_FormatArgumentManquant_S", format));
}

// A number as decimal digits: value = 0.Digits x 10^Exponent.
struct Decimal {
    bool Negative = false;
    std::string Digits; // empty for zero, no leading or trailing zero
    int Exponent = 0;
};

Decimal ToDecimal(double value)
{
    Decimal d;
    d.Negative = std::signbit(value);
    if (value == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", MaxDigits - 1, std::fabs(value));
    // buf is "d.dddde[+-]xx"
    std::string_view s(buf);
    size_t e = s.find('e');
    d.Digits.push_back(s[0]);
    for (size_t i = 2; i < e; ++i)
        d.Digits.push_back(s[i]);
    d.Exponent = std::atoi(buf + e + 1) + 1;
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    return d;
}

// Keeps count significant digits, rounding half away from zero as the class library does.
void RoundDigits(Decimal& d, int count)
{
    if (count >= static_cast<int>(d.Digits.size()))
        return;
    if (count < 0) {
        d.Digits.clear();
        return;
    }
    bool up = d.Digits[count] >= '5';
    d.Digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.Digits[i] == '9')
            d.Digits[i--] = '0';
        if (i < 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            d.Exponent++;
        } else {
            d.Digits[i]++;
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
}

char DigitAt(const Decimal& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.Digits.size()) ? d.Digits[i] : '0';
}

std::string Sign(const Decimal& d)
{
    return d.Negative && !d.Digits.empty() ? "-" : "";
}

// Fixed notation with `decimals` digits after the separator, grouped by thousands when asked.
std::string FixedText(Decimal d, int decimals, bool grouped)
{
    RoundDigits(d, d.Exponent + decimals);
    const TFormatSettings& fs = FormatSettings();
    std::string out = Sign(d);
    int intDigits = d.Digits.empty() ? 0 : d.Exponent;
    if (intDigits <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < intDigits; ++i) {
            if (grouped && i > 0 && (intDigits - i) % 3 == 0)
                out += fs.ThousandSeparator;
            out += DigitAt(d, i);
        }
    }
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        for (int i = 0; i < decimals; ++i)
            out += DigitAt(d, intDigits + i);
    }
    return out;
}

std::string ExponentText(int exponent, int minDigits, bool plus)
{
    std::string out = exponent < 0 ? "-" : (plus ? "+" : "");
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(minDigits - digits.size(), '0');
    return out + digits;
}

std::string ScientificText(Decimal d, int precision)
{
    RoundDigits(d, precision);
    std::string out = Sign(d);
    out += DigitAt(d, 0);
    out += FormatSettings().DecimalSeparator;
    for (int i = 1; i < precision; ++i)
        out += DigitAt(d, i);
    out += 'E';
    return out + ExponentText(d.Digits.empty() ? 0 : d.Exponent - 1, 3, true);
}

// The shortest of the fixed and scientific forms; the exponent has no "+" and at least `exposant` digits.
std::string GeneralText(Decimal d, int precision, int exposant)
{
    RoundDigits(d, precision);
    if (d.Digits.empty())
        return "0";
    const char sep = FormatSettings().DecimalSeparator;
    std::string out = Sign(d);
    int n = static_cast<int>(d.Digits.size());
    if (d.Exponent > precision || d.Exponent < -3) {
        out += d.Digits[0];
        if (n > 1) {
            out += sep;
            out.append(d.Digits, 1);
        }
        return out + 'E' + ExponentText(d.Exponent - 1, exposant, false);
    }
    if (d.Exponent <= 0) {
        out += '0';
        out += sep;
        out.append(-d.Exponent, '0');
        return out + d.Digits;
    }
    for (int i = 0; i < d.Exponent; ++i)
        out += DigitAt(d, i);
    if (n > d.Exponent) {
        out += sep;
        out.append(d.Digits, d.Exponent);
    }
    return out;
}

// Beyond this many integral digits the fixed forms switch to the general one, as the class library's do.
constexpr int FixedLimit = 18;

std::string FloatText(char type, double value, int64_t precision)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    Decimal d = ToDecimal(value);
    const TFormatSettings& fs = FormatSettings();
    switch (type) {
    case 'E':
        return ScientificText(d, precision < 1 || precision > MaxDigits ? 15 : static_cast<int>(precision));
    case 'G':
        return GeneralText(d, precision < 1 || precision > MaxDigits ? 15 : static_cast<int>(precision), 3);
    default:
        break;
    }
    int decimals = precision < 0 || precision > FixedLimit ? (type == 'M' ? fs.CurrencyDecimals : 2)
                                                          : static_cast<int>(precision);
    if (d.Exponent > FixedLimit)
        return GeneralText(d, 15, 3);
    std::string text = FixedText(d, decimals, type != 'F');
    if (type == 'M') {
        // French order: "1 234,56 €", "-1 234,56 €".
        text += fs.ThousandSeparator;
        text += fs.CurrencyString;
    }
    return text;
}

std::string DigitsOf(uint64_t value, bool hex)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, hex ? "%llX" : "%llu", static_cast<unsigned long long>(value));
    return buf;
}

std::string IntegerText(char type, const FormatArg& arg, int64_t precision)
{
    bool negative = false;
    uint64_t magnitude;
    if (type == 'D' && arg.kind() != FormatArg::Kind::UInt64 && arg.AsInt64() < 0) {
        negative = true;
        magnitude = 0 - static_cast<uint64_t>(arg.AsInt64());
    } else {
        magnitude = arg.AsUInt64();
    }
    std::string digits = DigitsOf(magnitude, type == 'X');
    if (precision > static_cast<int64_t>(digits.size()))
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

size_t CodePoints(std::string_view s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The first `count` characters of a UTF-8 text (never cutting a character in two).
std::string_view FirstCodePoints(std::string_view s, size_t count)
{
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == count)
                return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

} // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args)
{
    return FormatList(format, args.begin(), args.size());
}

std::string FormatList(std::string_view format, const FormatArg* args, size_t count)
{
    std::string out;
    out.reserve(format.size() + 16 * count);
    size_t next = 0; // the argument the next directive takes
    size_t i = 0;
    const size_t n = format.size();

    auto takeArg = [&]() -> const FormatArg& {
        if (next >= count)
            RaiseNoArgument(format);
        return args[next++];
    };
    // Digits or "*" (an integer argument); `given` tells whether either was there.
    auto number = [&](bool& given) -> int64_t {
        given = true;
        if (i < n && format[i] == '*') {
            ++i;
            const FormatArg& a = takeArg();
            if (!a.IsInteger() || (a.kind() == FormatArg::Kind::UInt64 && a.AsUInt64() > uint64_t(MaxWidth)))
                RaiseInvalid(format);
            int64_t v = a.AsInt64();
            if (v > MaxWidth)
                RaiseInvalid(format);
            return v;
        }
        if (i >= n || format[i] < '0' || format[i] > '9') {
            given = false;
            return -1;
        }
        int64_t v = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            v = v * 10 + (format[i] - '0');
            if (v > MaxWidth)
                RaiseInvalid(format);
            ++i;
        }
        return v;
    };

    while (i < n) {
        size_t pct = format.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(format, i, std::string_view::npos);
            break;
        }
        out.append(format, i, pct - i);
        i = pct + 1;
        if (i >= n)
            RaiseInvalid(format);
        if (format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%" [index ":"] ["-"] [width] ["." precision] type
        bool given = false;
        int64_t width = number(given);
        bool left = false;
        if (given && i < n && format[i] == ':') {
            ++i;
            if (width < 0)
                RaiseInvalid(format);
            next = static_cast<size_t>(width);
            given = false;
        }
        if (!given) {
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            width = number(given);
        }
        int64_t precision = -1;
        if (i < n && format[i] == '.') {
            ++i;
            precision = number(given);
            if (!given)
                precision = 0;
        }
        if (i >= n)
            RaiseInvalid(format);
        char type = format[i++];
        if (type >= 'a' && type <= 'z')
            type = static_cast<char>(type - 'a' + 'A');

        const FormatArg& arg = takeArg();
        std::string text;
        switch (type) {
        case 'D':
        case 'U':
        case 'X':
            if (!arg.IsInteger())
                RaiseInvalid(format);
            text = IntegerText(type, arg, precision);
            break;
        case 'E':
        case 'F':
        case 'G':
        case 'N':
        case 'M':
            if (arg.kind() != FormatArg::Kind::Float)
                RaiseInvalid(format);
            text = FloatText(type, arg.AsDouble(), precision);
            break;
        case 'P':
            if (arg.kind() != FormatArg::Kind::Pointer)
                RaiseInvalid(format);
            text = DigitsOf(reinterpret_cast<uintptr_t>(arg.AsPointer()), true);
            text.insert(0, sizeof(void*) * 2 - text.size(), '0');
            break;
        case 'S':
            if (arg.kind() != FormatArg::Kind::String && arg.kind() != FormatArg::Kind::Char)
                RaiseInvalid(format);
            text = precision >= 0 ? FirstCodePoints(arg.AsString(), static_cast<size_t>(precision))
                                  : arg.AsString();
            break;
        default:
            RaiseInvalid(format);
        }
        size_t len = CodePoints(text);
        if (width > static_cast<int64_t>(len)) {
            size_t pad = static_cast<size_t>(width) - len;
            if (left)
                text.append(pad, ' ');
            else
                text.insert(0, pad, ' ');
        }
        out += text;
    }
    return out;
}

std::string BooleenEnTexte(bool valeur) { return valeur ? "vrai" : "faux"; }

std::string FloatToStr(double value)
{
    if (!std::isfinite(value))
        return FloatText('G', value, -1);
    return GeneralText(ToDecimal(value), 15, 0);
}

bool TryStrToInt(std::string_view texte, int32_t& valeur)
{
    while (!texte.empty() && texte.front() == ' ')
        texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ')
        texte.remove_suffix(1);
    bool negatif = false;
    if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    if (texte.empty())
        return false;
    int64_t v = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        if (v > int64_t(1) << 31)
            return false;
    }
    v = negatif ? -v : v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return false;
    valeur = static_cast<int32_t>(v);
    return true;
}

int32_t StrToInt(std::string_view texte)
{
    int32_t v;
    if (!TryStrToInt(texte, v))
        throw EConvertError(Message("RS_EntierIncorrect_S", texte));
    return v;
}
