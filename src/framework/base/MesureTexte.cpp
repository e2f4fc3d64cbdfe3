/*
 * Measures texts by counting UTF-8 characters, shortens them to a width and remembers extents
 * already measured. The shortening relies only on the virtual width, so it works with any measure;
 * the cache asks the measure it wraps only for a text, height and style it has not met.
 */
#include "framework/base/MesureTexte.h"

#include <cmath>
#include <functional>

namespace {

// Continuation bytes have the form 10xxxxxx: in "é" (C3 A9), A9 is one and C3 is not, so the
// letter counts once.
bool SuiteUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Takes the last character off, with its continuation bytes.
void RetirerDernierCaractere(std::string& texte)
{
    while (!texte.empty() && SuiteUtf8(texte.back()))
        texte.pop_back();
    if (!texte.empty())
        texte.pop_back();
}

} // namespace

std::string TMesureTexte::AjusterTexte(std::string_view texte, int32_t largeur, std::string_view suffixe) const
{
    if (texte.empty())
        return {};
    if (largeur <= 0)
        return {};
    // The comparison is strict: at 6 pixels a character, a text of 10 characters is shortened for
    // a width of 60.
    if (LargeurTexte(texte) < largeur)
        return std::string(texte);
    std::string reste(texte);
    std::string essai;
    for (;;) {
        RetirerDernierCaractere(reste);
        if (reste.empty())
            return std::string(texte);
        // With that width and "...", "Mathématiques" becomes "Mathém...", 9 characters or 54
        // pixels.
        essai.assign(reste).append(suffixe);
        if (LargeurTexte(essai) < largeur)
            return essai;
    }
}

int32_t TMesureTexteFixe::LargeurTexte(std::string_view texte) const
{
    int32_t caracteres = 0;
    for (char c : texte)
        if (!SuiteUtf8(c))
            ++caracteres;
    return caracteres * LargeurCaractere;
}

TEtendueTexte TMesureTexteProportionnelle::EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const
{
    int32_t caracteres = 0;
    for (char c : texte)
        if (!SuiteUtf8(c))
            ++caracteres;
    // With K 0.5, height 11 and bold, a character takes 5 + 1 = 6 pixels.
    const auto largeur = static_cast<int32_t>(std::floor(K * hauteur)) + ((style & 1) != 0 ? 1 : 0);
    return {caracteres * largeur, hauteur};
}

size_t TCacheMesureTexte::Hachage::operator()(const CleVue& c) const noexcept
{
    // Stored keys are hashed through this overload too, so a lookup by view finds them without
    // copying the text.
    return std::hash<std::string_view>{}(c.Texte) ^ (std::hash<uint64_t>{}(c.HauteurEtStyle) * 0x9E3779B97F4A7C15ULL);
}

TEtendueTexte TCacheMesureTexte::EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const
{
    // The style fills the low 8 bits: height 12 in bold gives 12 * 256 + 1 = 3073.
    const uint64_t hs = (static_cast<uint64_t>(static_cast<uint32_t>(hauteur)) << 8) | style;
    if (auto it = FEtendues.find(CleVue{texte, hs}); it != FEtendues.end())
        return it->second;
    const TEtendueTexte e = FMesure.EtendueTexte(texte, hauteur, style);
    FEtendues.emplace(Cle{std::string(texte), hs}, e);
    return e;
}
