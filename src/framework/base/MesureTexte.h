#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How wide a text shows in the font of a canvas. The core fits names to a column or a page with it
// without knowing how texts are drawn: the drawing layer measures with the real font, tests with a
// fixed width per character. Texts are UTF-8.
class TMesureTexte {
public:
    virtual ~TMesureTexte() = default;
    // Width in pixels of the text.
    virtual int32_t LargeurTexte(std::string_view texte) const = 0;
    // The text as it fits in `largeur` pixels: unchanged when narrower; else its last characters removed
    // until what remains and the suffix are narrower, then the suffix. A text whose first character and
    // suffix do not fit stays as it is; a width of 0 or less empties it.
    virtual std::string AjusterTexte(std::string_view texte, int32_t largeur,
                                     std::string_view suffixe = "...") const;
};

// Every character (not byte) is `LargeurCaractere` pixels wide.
class TMesureTexteFixe : public TMesureTexte {
public:
    explicit TMesureTexteFixe(int32_t largeurCaractere = 6) : LargeurCaractere(largeurCaractere) {}
    int32_t LargeurTexte(std::string_view texte) const override;

    int32_t LargeurCaractere;
};
