#pragma once

#include "framework/base/ObjetInterfacable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The MIME objects the program writes its mails with: an object with its header lines, a section (one body
// part), a multipart object with its boundary. Every line ends with CR LF; no body is ever quoted-printable
// (HTML is "7bit" US-ASCII, pictures and files "base64"); header words outside US-ASCII become RFC 2047
// encoded words in UTF-8 with the Q encoding.

class TObjetMime : public TObject {
public:
    // "Content-Type: " + the type, then "Content-Transfer-Encoding: " + the encoding when one is given.
    TObjetMime(const std::string& typeContenu, const std::string& encodage);

    // The header lines, name and value separated by ":".
    std::vector<std::string> Entetes;

    // The object's text: "MIME-Version: 1.0" when asked, its headers, the extra lines, folded after "; ",
    // encoded, then the empty line that ends the headers.
    virtual std::string Ecrire(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const;

protected:
    std::string EcrireEntetes(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const;
};

class TSectionMime : public TObjetMime {
public:
    using TObjetMime::TObjetMime;
    std::string Corps;
    // The headers, then the body without its leading and trailing blanks and control characters, CR LF twice.
    std::string Ecrire(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const override;
};

class TObjetMimeMultipart : public TObjetMime {
public:
    // The content type: the multipart type, "; type=" + the parameter quoted when one is given, then
    // "; boundary=" + the boundary quoted.
    TObjetMimeMultipart(const std::string& typeMultipart, const std::string& frontiere, const std::string& encodage,
                        const std::string& parametreType);

    std::string Frontiere;
    std::vector<std::unique_ptr<TSectionMime>> Sections;
    // With exactly one section, written as that section alone (a single-part message).
    bool PartieUnique = false;

    TSectionMime* AjouterSection(const std::string& typeContenu, const std::string& encodage);
    TSectionMime* Section(size_t index) const { return Sections.at(index).get(); }

    std::string Ecrire(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const override;
};

// One header line with its words outside US-ASCII (and those beside them, when merging is cheaper) written as
// encoded words; a word longer than 75 characters is cut, on character boundaries, into several.
std::string CoderEnteteMime(std::string_view ligne);
// The Q form of UTF-8 bytes: "!", "*", "+", "-", "/", digits and ASCII letters stay, every other byte is "="
// and two upper-case hexadecimal digits.
std::string CoderCaracteresQ(std::string_view octets);
// The bytes in base64, lines of 72 characters each ended by CR LF; a length that is a multiple of 54
// (none included) ends with an empty line.
std::string Base64DeFlux(std::string_view octets);
// An HTML text (UTF-8) made US-ASCII: every other character written as an HTML entity, its markup kept.
std::string HtmlEnUsAscii(std::string_view html);
// An HTML text whose lines stay under 998 characters: a longer line gets a line end after a blank, else
// between two tags, so that the client never has to cut inside the markup.
std::string EnvelopperLignesHtml(std::string_view html);
// A text for a quoted string of a header ("name" parameters, display names): '"' and '\' escaped.
std::string ChaineEntreGuillemets(std::string_view texte);
