/*
 * Converts text between UTF-8, UTF-16 and 8-bit code pages, and also rewrites line breaks and cuts
 * text to a width. UTF-16 is the hub: ToWide decodes bytes into it and FromWide encodes from it,
 * through fixed tables for pages 1252, 850 and US-ASCII and through an ICU converter for other
 * pages. TChaineUnicode keeps a page form and a UTF-8 form of one text, with FEtat telling which
 * is current. Its writes only store, so an unknown page raises at a later read or page change, not
 * at the write. The free functions call the static conversions and so bypass the virtual ones.
 */
#include "framework/base/ChaineUnicode.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>

#include "framework/base/Dictionnaire.h"

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five holes map to the C1 control of the same value, as the
// system's converter does, so that any byte comes back unchanged.
constexpr std::array<char16_t, 32> Haut1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0 when the page lacks the character.
unsigned char OctetVers1252(char16_t w)
{
    // These ranges have the same value in Unicode and in the page. U+0000 also returns 0 here, so
    // a caller must look at the character itself to tell it from a missing one.
    if (w < 0x80 || (w >= 0xA0 && w <= 0xFF))
        return static_cast<unsigned char>(w);
    // The index gives the byte: U+20AC sits at index 0 and becomes 0x80, U+2019 at index 18
    // becomes 0x92.
    for (size_t i = 0; i < Haut1252.size(); ++i)
        if (Haut1252[i] == w)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Bytes 0x80 to 0xFF of the French DOS page 850, fixed here so that DBase texts read and write the same on
// every machine.
constexpr std::array<char16_t, 128> Haut850{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2,
    0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4,
    0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD,
    0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0,
    0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Total over all 256 bytes, so decoding cannot fail: 0x82 reads index 2 and gives U+00E9.
char16_t CaractereDepuis850(unsigned char c)
{
    return c >= 0x80 ? Haut850[c - 0x80] : static_cast<char16_t>(c);
}

// 0 when the page lacks the character.
unsigned char OctetVers850(char16_t w)
{
    if (w < 0x80)
        return static_cast<unsigned char>(w);
    // Unlike 1252, no range above 0x7F keeps its value, so the whole upper half is searched:
    // U+00E9 is at index 2 and gives 0x82.
    for (size_t i = 0; i < Haut850.size(); ++i)
        if (Haut850[i] == w)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Best fit of every UTF-16 code unit into US-ASCII: the letter without its accents, plain quotes and
// dashes for the typographic ones, "?" for anything else.
std::array<char, 65536> ConstruireTableUsAscii()
{
    std::array<char, 65536> table{};
    UErrorCode err = U_ZERO_ERROR;
    // If ICU cannot supply the normalizer, the table is still built, but accented letters without
    // an entry in replis stay "?".
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(err);
    for (uint32_t c = 0; c < 65536; ++c) {
        if (c < 0x80) {
            table[c] = static_cast<char>(c);
            continue;
        }
        table[c] = '?';
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (U_SUCCESS(err) && nfkd != nullptr) {
            icu::UnicodeString d;
            UErrorCode e = U_ZERO_ERROR;
            nfkd->normalize(icu::UnicodeString(static_cast<UChar32>(c)), d, e);
            // The decomposition must be one ASCII character followed only by combining marks.
            // U+00E9 gives "e" plus U+0301 and folds to "e"; the ligature U+FB01 gives "fi", whose
            // second character is a letter, and stays "?".
            if (U_SUCCESS(e) && d.length() > 0 && d.charAt(0) < 0x80) {
                bool marques = true;
                for (int32_t i = 1; i < d.length(); ++i)
                    if (u_charType(d.charAt(i)) != U_NON_SPACING_MARK)
                        marques = false;
                if (marques)
                    table[c] = static_cast<char>(d.charAt(0));
            }
        }
    }
    struct Repli {
        char16_t c;
        char a;
    };
    static constexpr Repli replis[] = {
        {u'Œ', 'O'}, {u'œ', 'o'}, {u'Æ', 'A'}, {u'æ', 'a'}, {u'Ø', 'O'}, {u'ø', 'o'}, {u'Đ', 'D'},
        {u'đ', 'd'}, {u'Ð', 'D'}, {u'ð', 'd'}, {u'Ł', 'L'}, {u'ł', 'l'}, {u'ƒ', 'f'}, {u'ı', 'i'},
        {u'‘', '\''}, {u'’', '\''}, {u'‚', '\''}, {u'‛', '\''}, {u'′', '\''}, {u'‹', '\''}, {u'›', '\''},
        {u'“', '"'}, {u'”', '"'}, {u'„', '"'}, {u'‟', '"'}, {u'″', '"'}, {u'«', '"'}, {u'»', '"'},
        {u'‐', '-'}, {u'‑', '-'}, {u'‒', '-'}, {u'–', '-'}, {u'—', '-'}, {u'−', '-'}, {u'ˆ', '^'},
        {u'˜', '~'}};
    // Runs after the decomposition pass because it must win over it: U+02DC decomposes to a space
    // plus a mark and would otherwise stay a space instead of "~".
    for (const Repli& r : replis)
        table[r.c] = r.a;
    return table;
}

// Built on first use and kept for the life of the process; initialization of a local static runs
// once even when several threads arrive together.
const std::array<char, 65536>& TableUsAscii()
{
    static const std::array<char, 65536> table = ConstruireTableUsAscii();
    return table;
}

// Must be applied before a page is compared with CodePageUtf8, so that 0 and 65001 take the same
// path.
int32_t PageReelle(int32_t page)
{
    return page == CodePageSystem ? CodePageUtf8 : page;
}

[[noreturn]] void PageInconnue(int32_t page)
{
    throw EConversionPageDeCode(TraduireCleFormat("RS_PageDeCodeInconnue_D", {page}));
}

struct FermerConvertisseur {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Convertisseur = std::unique_ptr<UConverter, FermerConvertisseur>;

// ICU's converter for a Windows page number, or raises the unknown page error.
Convertisseur OuvrirConvertisseur(int32_t page)
{
    // Names are tried in order and empty ones skipped. Page 1250 tries "windows-1250", "cp1250",
    // then "ibm-1250"; 28592 tries only "ISO-8859-2". Zero, negative numbers and the four pages
    // excluded below get no name and end in PageInconnue.
    std::string noms[3];
    if (page >= 28591 && page <= 28599)
        noms[0] = "ISO-8859-" + std::to_string(page - 28590);
    else if (page == 28603)
        noms[0] = "ISO-8859-13";
    else if (page == 28605)
        noms[0] = "ISO-8859-15";
    else if (page > 0 && page != 1200 && page != 1201 && page != 12000 && page != 12001) {
        noms[0] = "windows-" + std::to_string(page);
        noms[1] = "cp" + std::to_string(page);
        noms[2] = "ibm-" + std::to_string(page);
    }
    for (const std::string& nom : noms) {
        if (nom.empty())
            continue;
        UErrorCode err = U_ZERO_ERROR;
        UConverter* c = ucnv_open(nom.c_str(), &err);
        if (U_SUCCESS(err) && c != nullptr) {
            // Only pages of one byte per character, or lead bytes, are 8-bit pages.
            if (ucnv_getMinCharSize(c) == 1) {
                UErrorCode e = U_ZERO_ERROR;
                // Makes a character the page lacks come out as "?", as it does with the fixed
                // tables.
                ucnv_setSubstChars(c, "?", 1, &e);
                return Convertisseur(c);
            }
            // This converter has no owner yet, so it must be closed by hand before the next name
            // is tried.
            ucnv_close(c);
        }
    }
    PageInconnue(page);
}

[[noreturn]] void EchecConversion(UErrorCode err)
{
    throw EConversionPageDeCode(u_errorName(err));
}

} // namespace

char16_t CaractereDepuis1252(unsigned char c)
{
    return (c >= 0x80 && c < 0xA0) ? Haut1252[c - 0x80] : static_cast<char16_t>(c);
}

// U8_NEXT moves i past one sequence and gives a negative value for a malformed one. An empty text
// is well formed.
bool Utf8BienForme(std::string_view texte)
{
    const auto* octets = reinterpret_cast<const uint8_t*>(texte.data());
    const auto n = static_cast<int32_t>(texte.size());
    for (int32_t i = 0; i < n;) {
        UChar32 c = 0;
        U8_NEXT(octets, i, n, c);
        if (c < 0)
            return false;
    }
    return true;
}

// These are the five holes that Haut1252 fills with C1 controls: they convert without error, so
// only this test reveals them. An empty text passes.
bool Windows1252Defini(std::string_view texte)
{
    return std::none_of(texte.begin(), texte.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    });
}

std::u16string TChaineUnicode::Utf8ToWide(std::string_view texte)
{
    if (texte.empty())
        return {};
    // One unit per byte is always enough: one to three bytes give one unit, four bytes give a
    // surrogate pair, and a malformed sequence of at least one byte gives one U+FFFD.
    std::u16string w(texte.size(), u'\0');
    int32_t longueur = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(w.data()), static_cast<int32_t>(w.size()), &longueur,
                         texte.data(), static_cast<int32_t>(texte.size()), 0xFFFD, nullptr, &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING)
        EchecConversion(err);
    w.resize(static_cast<size_t>(longueur));
    return w;
}

std::string TChaineUnicode::WideToUtf8(std::u16string_view texte)
{
    if (texte.empty())
        return {};
    // Three bytes per unit is the worst case: a surrogate pair takes two units but only four
    // bytes, and a lone surrogate becomes U+FFFD, which takes three.
    std::string s(texte.size() * 3, '\0');
    int32_t longueur = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strToUTF8WithSub(s.data(), static_cast<int32_t>(s.size()), &longueur,
                       reinterpret_cast<const UChar*>(texte.data()), static_cast<int32_t>(texte.size()), 0xFFFD,
                       nullptr, &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING)
        EchecConversion(err);
    s.resize(static_cast<size_t>(longueur));
    return s;
}

std::u16string TChaineUnicode::ToWide(std::string_view texte, int32_t page)
{
    if (texte.empty()) // whatever the code page, installed or not
        return {};
    page = PageReelle(page);
    if (page == CodePageUtf8)
        return Utf8ToWide(texte);
    std::u16string w;
    // These pages never reach ICU and give one unit per byte. In US-ASCII a byte from 0x80 up
    // becomes "?".
    if (page == CodePageUsAscii || page == CodePageWindows1252 || page == CodePageDos850) {
        w.reserve(texte.size());
        for (char c : texte) {
            const auto b = static_cast<unsigned char>(c);
            w.push_back(page == CodePageWindows1252 ? CaractereDepuis1252(b)
                        : page == CodePageDos850    ? CaractereDepuis850(b)
                                                    : (b < 0x80 ? b : u'?'));
        }
        return w;
    }
    Convertisseur conv = OuvrirConvertisseur(page);
    if (texte.empty())
        return w;
    // A result too long for this room makes ICU report an error, which raises below rather than
    // returning cut text.
    w.resize(texte.size() * 2 + 2);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(w.data()), static_cast<int32_t>(w.size()),
                                    texte.data(), static_cast<int32_t>(texte.size()), &err);
    if (U_FAILURE(err))
        EchecConversion(err);
    w.resize(static_cast<size_t>(n));
    return w;
}

std::string TChaineUnicode::FromWide(std::u16string_view texte, int32_t page)
{
    if (texte.empty()) // whatever the code page, installed or not
        return {};
    page = PageReelle(page);
    if (page == CodePageUtf8)
        return WideToUtf8(texte);
    std::string s;
    if (page == CodePageUsAscii || page == CodePageWindows1252 || page == CodePageDos850) {
        // The US-ASCII table is fetched once before the loop, and its null pointer selects the
        // other two pages.
        const auto* table = page == CodePageUsAscii ? &TableUsAscii() : nullptr;
        s.reserve(texte.size());
        for (char16_t w : texte) {
            if (table != nullptr) {
                s.push_back((*table)[w]);
            } else {
                const unsigned char b = page == CodePageDos850 ? OctetVers850(w) : OctetVers1252(w);
                // A zero byte means "not in the page" unless the character is U+0000 itself, which
                // must pass through as a real zero byte.
                s.push_back(b == 0 && w != 0 ? '?' : static_cast<char>(b));
            }
        }
        return s;
    }
    Convertisseur conv = OuvrirConvertisseur(page);
    if (texte.empty())
        return s;
    // Sized from the converter's longest character, since a multibyte page can need several bytes
    // for one unit; the string is then cut to the length written.
    s.resize(texte.size() * static_cast<size_t>(ucnv_getMaxCharSize(conv.get())) + 4);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(conv.get(), s.data(), static_cast<int32_t>(s.size()),
                                      reinterpret_cast<const UChar*>(texte.data()),
                                      static_cast<int32_t>(texte.size()), &err);
    if (U_FAILURE(err))
        EchecConversion(err);
    s.resize(static_cast<size_t>(n));
    return s;
}

// Derived classes change the decoding by overriding this; VersUTF8 calls it virtually and follows,
// except for UTF-8 text, which never comes here.
std::u16string TChaineUnicode::VersUnicode(std::string_view texte, int32_t page) const
{
    return ToWide(texte, page);
}

std::string TChaineUnicode::DepuisUnicode(std::u16string_view texte, int32_t page) const
{
    return FromWide(texte, page);
}

std::string TChaineUnicode::VersUTF8(std::string_view texte, int32_t page) const
{
    if (texte.empty())
        return {};
    // UTF-8 is copied byte for byte, so malformed sequences are kept here, whereas the path
    // through UTF-16 replaces them with U+FFFD.
    if (PageReelle(page) == CodePageUtf8)
        return std::string(texte);
    return WideToUtf8(VersUnicode(texte, page));
}

std::string TChaineUnicode::DepuisUTF8(std::string_view texte, int32_t page) const
{
    if (texte.empty())
        return {};
    if (PageReelle(page) == CodePageUtf8)
        return std::string(texte);
    // Goes through the virtual DepuisUnicode, so an override also shapes what LireDansPageDeCode
    // returns.
    return DepuisUnicode(Utf8ToWide(texte), page);
}

// Each step computes first and assigns after, so that a failed conversion leaves every field as it was.
void TChaineUnicode::FixerPageDeCode(int32_t page)
{
    if (page == FPageDeCode)
        return;
    // Only in this state is the UTF-8 form stale. Byte 0xE9 held in page 1252 is saved as C3 A9
    // before the page changes to 850; the next read in 850 then gives 0x82.
    if (FEtat == EtatPageDeCode) {
        std::string utf8 = VersUTF8(FTextePageDeCode, FPageDeCode);
        if (utf8 != FTexteUTF8)
            FTexteUTF8 = std::move(utf8);
    }
    FEtat = EtatUTF8;
    FPageDeCode = page;
}

// Reading also makes the requested page the object's own page. Both conversions finish before any
// field changes, so an exception leaves the object as it was.
std::string TChaineUnicode::LireDansPageDeCode(int32_t page)
{
    if (page != FPageDeCode || FEtat == EtatUTF8) {
        // Starts from UTF-8 whenever it is current, so a loss in one page does not spread: a euro
        // sign read in page 850 gives "?", yet a later read in 1252 still gives 0x80.
        const std::string utf8 = FEtat == EtatPageDeCode ? VersUTF8(FTextePageDeCode, FPageDeCode) : FTexteUTF8;
        std::string texte = DepuisUTF8(utf8, page);
        if (utf8 != FTexteUTF8)
            FTexteUTF8 = utf8;
        if (texte != FTextePageDeCode)
            FTextePageDeCode = std::move(texte);
        FPageDeCode = page;
        FEtat = EtatLesDeux;
    }
    return FTextePageDeCode;
}

void TChaineUnicode::EcrireDansPageDeCode(int32_t page, std::string_view texte)
{
    // Writing back the same bytes in the same page changes nothing. After a read that turned a
    // character into "?", this keeps the fuller UTF-8 form current instead of rebuilding it from
    // the "?".
    if (FEtat == EtatUTF8 || page != FPageDeCode || texte != FTextePageDeCode) {
        FPageDeCode = page;
        if (texte != FTextePageDeCode)
            FTextePageDeCode = texte;
        FEtat = EtatPageDeCode;
    }
}

// Converts at most once per write: the state then says both forms are current. If the conversion
// raises, the state stays and the next read tries again.
std::string TChaineUnicode::LireUTF8()
{
    if (FEtat == EtatPageDeCode) {
        std::string utf8 = VersUTF8(FTextePageDeCode, FPageDeCode);
        if (utf8 != FTexteUTF8)
            FTexteUTF8 = std::move(utf8);
        FEtat = EtatLesDeux;
    }
    return FTexteUTF8;
}

void TChaineUnicode::EcrireUTF8(std::string_view texte)
{
    // An equal text is ignored while UTF-8 is current, which keeps the page form usable; otherwise
    // that form becomes stale and FPageDeCode is kept for later.
    if (FEtat == EtatPageDeCode || texte != FTexteUTF8) {
        if (texte != FTexteUTF8)
            FTexteUTF8 = texte;
        FEtat = EtatUTF8;
    }
}

// A character the page lacks becomes "?", and so does a malformed sequence, by way of U+FFFD.
std::string Utf8VersWindows1252(std::string_view texte)
{
    return TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(texte), CodePageWindows1252);
}

// Cannot lose anything, as each byte has a character, but the text may grow: 0x80 becomes the
// three bytes E2 82 AC.
std::string Windows1252VersUtf8(std::string_view texte)
{
    return TChaineUnicode::WideToUtf8(TChaineUnicode::ToWide(texte, CodePageWindows1252));
}

std::string_view SequenceRetourChariot(TypeRetourChariot type)
{
    switch (type) {
    case rcWindows: return "\r\n";
    case rcUnix: return "\n";
    case rcMac: return "\r";
    case rcHtml: return "BR";
    case rcEchappe: return "\\n";
    }
    // Reached only by a value outside the enumeration.
    return "\r\n";
}

std::string ConvertirRetoursChariot(std::string_view texte, TypeRetourChariot type)
{
    // One pass: CR LF, a lone CR and a lone LF are each one line break.
    std::string_view saut;
    switch (type) {
    case rcWindows: saut = "\r\n"; break;
    case rcUnix: saut = "\n"; break;
    case rcMac: saut = "\r"; break;
    case rcHtml: saut = "<BR/>"; break;
    case rcEchappe: saut = "\\n"; break;
    }
    std::string r;
    r.reserve(texte.size() + texte.size() / 16);
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r') {
            // Skips the LF of a pair so that it is not counted again: "a", CR LF, LF, "b" holds
            // two breaks, not three.
            if (i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            r += saut;
        } else if (c == '\n') {
            r += saut;
        } else {
            r += c;
        }
    }
    return r;
}

namespace {

// The bytes of the first n characters of a UTF-8 text (all of it when it holds no more).
size_t OctetsDeCaracteres(std::string_view t, size_t n)
{
    // Counts the bytes that start a character and stops at the start of character n + 1. For "été"
    // and n = 1, the third byte starts the second character, so the result is 2; n = 0 gives 0.
    size_t i = 0;
    for (; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && n-- == 0)
            break;
    return i;
}

// Cuts a text holding no separator; widths count characters.
void CouperSansSeparateur(std::string_view t, std::string_view sep, size_t largeur, std::string& r)
{
    // Needs a width of at least 1, which CouperTexte ensures; with 0 no byte would be removed and
    // the loop would not end. The space stays at the end of its piece: "un deux trois" at width 5
    // gives "un ", "deux " and "trois". A word longer than the width is cut at the width.
    for (size_t fin = OctetsDeCaracteres(t, largeur); fin < t.size(); fin = OctetsDeCaracteres(t, largeur)) {
        const size_t espace = t.substr(0, fin).rfind(' ');
        const size_t i = espace != std::string_view::npos ? espace + 1 : fin;
        r.append(t.substr(0, i));
        r.append(sep);
        t.remove_prefix(i);
    }
    r.append(t);
}

} // namespace

std::string PremiersCaracteres(std::string_view texte, size_t n)
{
    return std::string(texte.substr(0, OctetsDeCaracteres(texte, n)));
}

std::string CouperTexte(std::string_view texte, std::string_view separateur, int32_t largeur)
{
    // A zero or negative width counts as 1, so each cut moves forward.
    const size_t l = static_cast<size_t>(largeur < 1 ? 1 : largeur);
    std::string r;
    r.reserve(texte.size() + texte.size() / l * separateur.size());
    std::string_view reste = texte;
    // Iterative so that a long text cannot exhaust the stack.
    while (OctetsDeCaracteres(reste, l) < reste.size()) {
        // Searching for an empty separator would match at position 0 and remove nothing, looping
        // forever, so it is treated as not found.
        const size_t p = separateur.empty() ? std::string_view::npos : reste.find(separateur);
        if (p == std::string_view::npos) {
            CouperSansSeparateur(reste, separateur, l, r);
            return r;
        }
        // The width starts afresh after a separator already in the text: "abcdef-gh" with "-" and
        // width 4 gives "abcd-ef-gh".
        CouperSansSeparateur(reste.substr(0, p), separateur, l, r);
        r.append(separateur);
        reste.remove_prefix(p + separateur.size());
    }
    // What is left fits the width as a whole, so it is copied unchanged, with any separators it
    // holds.
    r.append(reste);
    return r;
}

std::string CouperTexteAvecRetourChariot(std::string_view texte, int32_t largeur, TypeRetourChariot type)
{
    // Only breaks already written in the sequence of this type restart the width; those of another
    // form count as ordinary characters.
    return CouperTexte(texte, SequenceRetourChariot(type), largeur);
}

std::string Utf8VersCp850(std::string_view texte)
{
    return TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(texte), CodePageDos850);
}

std::string Cp850VersUtf8(std::string_view texte)
{
    // Each byte has an entry in the fixed table, so no "?" arises here: 0x82 gives U+00E9, then C3
    // A9.
    return TChaineUnicode::WideToUtf8(TChaineUnicode::ToWide(texte, CodePageDos850));
}

std::string MajusculesLocales(std::string_view texte)
{
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), int32_t(texte.size())));
    // The locale is named so that the result does not depend on the machine's default. The length
    // may change, as "ß" becomes "SS".
    u.toUpper(icu::Locale::getFrench());
    std::string resultat;
    // Appends to its argument, which must therefore start empty.
    u.toUTF8String(resultat);
    return resultat;
}
