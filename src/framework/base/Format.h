#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One argument of Format: a tagged value that remembers the kind the caller passed, so that the
// directives can check it instead of reading a value of the wrong type.
class FormatArg {
public:
    enum class Kind : uint8_t { Integer, Int64, UInt64, Float, String, Char, Pointer };

    FormatArg(int v) : kind_(Kind::Integer) { i_ = v; }
    FormatArg(unsigned v) : kind_(Kind::Int64) { i_ = v; }
    FormatArg(long v) : kind_(Kind::Int64) { i_ = v; }
    FormatArg(long long v) : kind_(Kind::Int64) { i_ = v; }
    FormatArg(unsigned long v) : kind_(Kind::UInt64) { u_ = v; }
    FormatArg(unsigned long long v) : kind_(Kind::UInt64) { u_ = v; }
    FormatArg(short v) : FormatArg(int(v)) {}
    FormatArg(unsigned short v) : FormatArg(int(v)) {}
    FormatArg(signed char v) : FormatArg(int(v)) {}
    FormatArg(unsigned char v) : FormatArg(int(v)) {}
    FormatArg(double v) : kind_(Kind::Float) { f_ = v; }
    FormatArg(float v) : FormatArg(double(v)) {}
    FormatArg(char c) : kind_(Kind::Char) { c_ = c; }
    FormatArg(std::string_view s) : kind_(Kind::String) { s_ = s; }
    FormatArg(const std::string& s) : FormatArg(std::string_view(s)) {}
    // A null text is an empty text, as a nil PChar was.
    FormatArg(const char* s) : FormatArg(s ? std::string_view(s) : std::string_view()) {}
    FormatArg(const void* p) : kind_(Kind::Pointer) { p_ = p; }
    FormatArg(std::nullptr_t) : FormatArg(static_cast<const void*>(nullptr)) {}
    // A Boolean is no number: refuse it at compile time instead of printing 0 or 1.
    FormatArg(bool) = delete;

    Kind kind() const { return kind_; }
    bool IsInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Int64 || kind_ == Kind::UInt64; }
    int64_t AsInt64() const { return kind_ == Kind::UInt64 ? static_cast<int64_t>(u_) : i_; }
    uint64_t AsUInt64() const;
    double AsDouble() const { return f_; }
    std::string_view AsString() const { return kind_ == Kind::Char ? std::string_view(&c_, 1) : s_; }
    const void* AsPointer() const { return p_; }

private:
    Kind kind_;
    union {
        int64_t i_;
        uint64_t u_;
        double f_;
        char c_;
        const void* p_;
    };
    std::string_view s_;
};

// Writes the arguments into the format text with the class library's directives:
//   "%" [index ":"] ["-"] [width] ["." precision] type, index, width and precision being digits or "*",
//   type one of d u x e f g n m p s (either case), "%%" for a percent sign.
// The numbers use the process-wide format settings (decimal and thousand separators, currency).
// A malformed format text, a missing argument or an argument of the wrong kind raises EConvertError.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

// The same with an explicit list (for callers that build their arguments at run time).
std::string FormatList(std::string_view format, const FormatArg* args, size_t count);

// The number in its shortest form (at most 15 significant digits, the settings' decimal separator,
// "1E20" beyond): %g writes the same with an exponent of at least three digits.
std::string FloatToStr(double value);

// "vrai" or "faux": how dumps and prints write a flag.
std::string BooleenEnTexte(bool valeur);

// A whole number written in decimal (spaces around and a sign allowed), in the 32-bit range.
bool TryStrToInt(std::string_view texte, int32_t& valeur);
// The same; EConvertError when the text is not such a number.
int32_t StrToInt(std::string_view texte);
