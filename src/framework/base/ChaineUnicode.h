#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

// Code page numbers are Windows ones. Page 0 is the system's page, which is UTF-8 on this platform:
// texts in memory are UTF-8, and 8-bit file formats name their page (1252) explicitly.
constexpr int32_t CodePageSystem = 0;
constexpr int32_t CodePageWindows1252 = 1252;
// The French DOS page, the OEM page of DBase files; converted through a fixed table.
constexpr int32_t CodePageDos850 = 850;
constexpr int32_t CodePageUsAscii = 20127;
constexpr int32_t CodePageUtf8 = 65001;

// Raised by a conversion into or out of a code page that cannot be converted.
class EConversionPageDeCode : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// One text held in two forms, an 8-bit string in a code page and UTF-8, each converted from the other
// only when it is asked for and stale.
class TChaineUnicode : public TObject {
public:
    enum : uint8_t { EtatPageDeCode = 0, EtatUTF8 = 1, EtatLesDeux = 2 };

    TChaineUnicode() = default;

    void FixerPageDeCode(int32_t page);
    std::string LireDansPageDeCode(int32_t page);
    void EcrireDansPageDeCode(int32_t page, std::string_view texte);
    std::string LireUTF8();
    void EcrireUTF8(std::string_view texte);

    int32_t PageDeCode() const { return FPageDeCode; }
    uint8_t Etat() const { return FEtat; }

    virtual std::u16string VersUnicode(std::string_view texte, int32_t page) const;
    virtual std::string DepuisUnicode(std::u16string_view texte, int32_t page) const;
    virtual std::string VersUTF8(std::string_view texte, int32_t page) const;
    virtual std::string DepuisUTF8(std::string_view texte, int32_t page) const;

    // The plain conversions, without the entity rules of derived classes.
    static std::u16string ToWide(std::string_view texte, int32_t page);
    static std::string FromWide(std::u16string_view texte, int32_t page);

    static std::u16string Utf8ToWide(std::string_view texte);
    static std::string WideToUtf8(std::u16string_view texte);

private:
    std::string FTextePageDeCode;
    std::string FTexteUTF8;
    int32_t FPageDeCode = CodePageSystem;
    uint8_t FEtat = EtatLesDeux;
};

// The character of a Windows-1252 byte; the five holes of the page give the C1 control of the same value.
char16_t CaractereDepuis1252(unsigned char c);
// Whether the bytes are well-formed UTF-8 (no stray, overlong or surrogate sequence).
bool Utf8BienForme(std::string_view texte);
// Whether every byte is a character of Windows-1252, none of the five it leaves undefined.
bool Windows1252Defini(std::string_view texte);
// UTF-8 to Windows-1252 and back, the conversions of fixed records and 8-bit files.
std::string Utf8VersWindows1252(std::string_view texte);
std::string Windows1252VersUtf8(std::string_view texte);
// UTF-8 to the DOS page 850 and back; a character the page lacks becomes "?".
std::string Utf8VersCp850(std::string_view texte);
std::string Cp850VersUtf8(std::string_view texte);
// The text in capitals by the French rules of the character database ("é" gives "É").
std::string MajusculesLocales(std::string_view texte);

enum TypeRetourChariot : uint8_t { rcWindows = 0, rcUnix = 1, rcMac = 2, rcHtml = 3, rcEchappe = 4 };

std::string_view SequenceRetourChariot(TypeRetourChariot type);
std::string ConvertirRetoursChariot(std::string_view texte, TypeRetourChariot type);
// At most n characters of a UTF-8 text, never half of one.
std::string PremiersCaracteres(std::string_view texte, size_t n);
// Cuts the text into pieces of at most width bytes (never inside a UTF-8 character), preferably after
// a space, joined by the separator; text already holding the separator is cut piece by piece.
std::string CouperTexte(std::string_view texte, std::string_view separateur, int32_t largeur);
std::string CouperTexteAvecRetourChariot(std::string_view texte, int32_t largeur, TypeRetourChariot type);
