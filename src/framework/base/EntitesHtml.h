#pragma once

// HTML texts: the named character references of HTML 4.01, fragments whose 8-bit form is HTML in a
// code page (characters the page lacks written as references) while their UTF-8 form is the decoded
// text, and the escaping of plain text.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/base/ChaineUnicode.h"

// Raised on a malformed reference in an HTML text.
class EEntiteHtml : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// The 252 named references of HTML 4.01, each stored whole ("&nbsp;") under its code point.
class TEntitesHtml : public TObject {
public:
    TEntitesHtml();

    // The reference of a name ("&eacute;" -> 233), 0 when the name is not in the table.
    uint32_t CleDeValeur(std::string_view reference) const;
    // The named reference of a code, empty when the code has no name.
    std::string Valeur(uint32_t code) const;

    // The named reference, else "&#N;" for a code of 128 or more, else the character itself.
    std::string EntiteDeCaractere(char16_t caractere) const;
    std::string EntitesNommeesEnNumeriques(std::string_view texte) const;
    std::string EntitesNumeriquesEnNommees(std::string_view texte) const;
    std::u16string EntitesNumeriquesEnNommeesUnicode(std::u16string_view texte) const;

private:
    std::map<uint32_t, std::string> FParCode;
    std::map<std::string, uint32_t, std::less<>> FParNom;
};

// The process-wide table, made on first use and freed at shutdown.
TEntitesHtml& EntitesHtmlParDefaut();

class TFragmentHtml : public TChaineUnicode {
public:
    // The table is not owned and must outlive the fragment; none means the default table.
    explicit TFragmentHtml(const TEntitesHtml* entites = nullptr);

    std::u16string VersUnicode(std::string_view texte, int32_t page) const override;
    std::string DepuisUnicode(std::u16string_view texte, int32_t page) const override;
    std::string VersUTF8(std::string_view texte, int32_t page) const override;
    std::string DepuisUTF8(std::string_view texte, int32_t page) const override;

    // Plain UTF-8 text made HTML in a code page.
    static std::string TexteEnHtml(const TEntitesHtml* entites, std::string_view texte, int32_t page);

protected:
    const TEntitesHtml& Entites() const { return *FEntites; }

private:
    const TEntitesHtml* FEntites;
};

// A text node of an HTML page.
class TNoeudTexteHtml : public TFragmentHtml {
public:
    TNoeudTexteHtml(const TEntitesHtml* entites, bool echapperGuillemets)
        : TFragmentHtml(entites), FEchapperGuillemets(echapperGuillemets)
    {
    }

    void EcrireTexte(int32_t page, std::string_view texte);

    static std::string EchapperHtml(std::string_view texte, bool guillemets);
    static std::string DesechapperHtml(std::string_view texte);

private:
    bool FEchapperGuillemets;
};
