/*
 * Pads, filters, trims and splits UTF-8 text. Padding and filtering step over whole characters,
 * while trimming and cutting compare single bytes, which works because space, tab and any other
 * ASCII byte never occur inside a longer character.
 */
#include "framework/time/MethodesChaine.h"

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// Number of characters of a UTF-8 text (continuation bytes are not counted).
size_t Caracteres(std::string_view s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

std::string TMethodesChaine::CompleterADroite(std::string_view texte, int32_t largeur)
{
    std::string r(texte);
    size_t n = Caracteres(texte);
    // A zero or negative width adds nothing.
    if (largeur > 0 && n < static_cast<size_t>(largeur))
        r.append(static_cast<size_t>(largeur) - n, ' ');
    return r;
}

void TMethodesChaine::SupprimerCaracteres(std::string& texte, const TEnsembleCaracteres& caracteres)
{
    std::string r;
    r.reserve(texte.size());
    size_t i = 0;
    while (i < texte.size()) {
        unsigned char c = static_cast<unsigned char>(texte[i]);
        // A character's length from its lead byte; codes up to 255 take one or two bytes.
        size_t longueur = c < 0x80 ? 1 : (c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : (c >= 0xC0 ? 2 : 1)));
        // A sequence cut short by the end of the text is taken one byte at a time; such bytes are
        // kept.
        if (i + longueur > texte.size())
            longueur = 1;
        // 0x100 means outside the set. It stays for three- and four-byte characters and for stray
        // bytes. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, the code looked up for é.
        uint32_t code = 0x100;
        if (longueur == 1 && c < 0x80)
            code = c;
        else if (longueur == 2)
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(texte[i + 1]) & 0x3Fu);
        if (code >= 0x100 || !caracteres.test(code))
            r.append(texte, i, longueur);
        i += longueur;
    }
    texte = std::move(r);
}

int32_t TMethodesChaine::SupprimerBlancsAGauche(std::string& texte)
{
    size_t n = 0;
    while (n < texte.size() && EstBlanc(texte[n]))
        ++n;
    texte.erase(0, n);
    return static_cast<int32_t>(n);
}

int32_t TMethodesChaine::SupprimerBlancsADroite(std::string& texte)
{
    size_t n = 0;
    while (n < texte.size() && EstBlanc(texte[texte.size() - 1 - n]))
        ++n;
    texte.resize(texte.size() - n);
    return static_cast<int32_t>(n);
}

int32_t TMethodesChaine::SupprimerBlancs(std::string& texte)
{
    // The left pass runs first; on an all-blank text it removes everything and the right pass adds
    // 0, so no blank is counted twice.
    int32_t n = SupprimerBlancsAGauche(texte);
    return n + SupprimerBlancsADroite(texte);
}

void TMethodesChaine::Couper(std::string& texte, char separateur, std::string& tete)
{
    tete.clear();
    if (texte.empty())
        return;
    size_t p = texte.find(separateur);
    if (p == std::string::npos) {
        tete = std::move(texte);
        texte.clear();
    } else {
        tete = texte.substr(0, p);
        texte.erase(0, p + 1);
    }
}
