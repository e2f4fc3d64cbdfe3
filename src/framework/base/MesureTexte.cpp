#include "framework/base/MesureTexte.h"

namespace {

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
    if (LargeurTexte(texte) < largeur)
        return std::string(texte);
    std::string reste(texte);
    std::string essai;
    for (;;) {
        RetirerDernierCaractere(reste);
        if (reste.empty())
            return std::string(texte);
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
