#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Serialisation.h"
#include "framework/services/Comparable.h"

// The system's reversible scrambling of short secrets that the program must send later (SMTP and proxy
// passwords): a 16-bit generator seeded from a key text, combined with the data by exclusive or. It hides
// a secret from a glance, nothing more: such secrets are also kept in files only the user can read, and
// the passwords the program only checks are hashed instead (platform/PasswordHash.h).

// The generator's process-wide state; main thread only.
class TGraineFibonacci {
public:
    TGraineFibonacci() = delete;
    static constexpr uint16_t LongueurTable = 61;

    // One step over two words and a counter, all updated: r = byte-swapped (x + y + k); k + 1; x = y; y = r.
    static uint16_t Pas(uint16_t& x, uint16_t& y, uint16_t& k);
    static void Semer(std::string_view texte);
    static uint16_t Suivant();
    static bool Seme();
};

class TNombreAleatoire {
public:
    TNombreAleatoire() = delete;
    static void Initialiser(std::string_view texte);
    static uint16_t Suivant();
};

// Scrambles a zone of bytes with a key text; the same call unscrambles it.
class TZoneEncryption : public TObject {
public:
    explicit TZoneEncryption(std::string cle) : FCle(std::move(cle)) {}
    void Crypter(std::string& zone) const;

private:
    std::string FCle;
};

class TEncryption {
public:
    TEncryption() = delete;
    // The text with its first n bytes in clear and the rest scrambled with them as key; applied to its
    // own result it gives the text back.
    static std::string CrypterChaine(std::string_view texte, size_t n);
};

// A short secret held in its 16-byte coded form: a 4-byte salt taken from the moment of coding, then
// 12 scrambled bytes carrying the clear text (at most 12 characters, in Windows-1252).
class TCustomCodage : public TCustomSerializable, public IComparable {
public:
    TCustomCodage() = default;
    explicit TCustomCodage(std::string_view clair);

    // The clear text (UTF-8); setting it codes the new text with the default key.
    std::string Clair() const;
    void SetClair(std::string_view clair);
    // The coded form (16 bytes, empty for an empty value).
    const std::string& Code() const { return FCode; }
    void AffecterCode(std::string_view code);
    // From a 16-byte field of a record; an all-zero field is the empty value.
    void AffecterCodeBrut(const uint8_t* octets, size_t nombre);
    static std::string CodeBrutEnTexte(const uint8_t* octets, size_t nombre);

    static constexpr int32_t TailleCode() { return 12; }
    // The coded form of a clear text (UTF-8) with a key (the default key when empty), at the current moment
    // or at a given date-time.
    static std::string Coder(std::string_view clair, std::string_view cle = {});
    static std::string Coder(std::string_view clair, std::string_view cle, double instant);
    static std::string Decoder(std::string_view code);

    // Compares the clear texts, case-sensitive, in the French collation: -1, 0 or 1.
    int32_t Comparer(const TCustomCodage& autre) const;
    // The same through the comparable interface (an object of another class compares by address).
    int32_t Comparer(TObject* autre, void* contexte) override;

    // The coded form's length, then its bytes when there are any.
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    std::string FCode;
};

class TMotDePasse : public TCustomCodage {
public:
    using TCustomCodage::TCustomCodage;
};

// The four-digit default key of the scrambler, read once from the shipped setting securite/cle-codage.txt
// of the program's data folder. Raises Exception when the setting is missing or not four digits.
const std::string& CleCodageParDefaut();
// The key a text of that setting holds: its first line, trailing spaces and carriage return left out,
// when it is four digits; else empty.
std::string CleCodageDuTexte(std::string_view texte);
