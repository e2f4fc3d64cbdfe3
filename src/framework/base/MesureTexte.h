#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Width and height of a text.
struct TEtendueTexte {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    bool operator==(const TEtendueTexte&) const = default;
};

// How large a text shows in a font of a given pixel height and style (bits: 1 bold, 2 italic, 4 underline,
// 8 strike-out). The printed grids fit course texts with it: the drawing layer measures on the printer's
// metrics, tests with widths proportional to the height.
class TMesureTexteStyle {
public:
    virtual ~TMesureTexteStyle() = default;
    virtual TEtendueTexte EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const = 0;
};

// Every character (not byte) is floor(k × height) pixels wide, plus one pixel in bold; a text is as high
// as its font, even when empty.
class TMesureTexteProportionnelle : public TMesureTexteStyle {
public:
    explicit TMesureTexteProportionnelle(double k = 0.5) : K(k) {}
    TEtendueTexte EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const override;

    double K;
};

// The extents another measure gives, kept per (text, height, style) for the run of a print: the fitting of
// course blocks measures the same subjects and names again and again. `Vider` at the end of the print.
class TCacheMesureTexte : public TMesureTexteStyle {
public:
    explicit TCacheMesureTexte(const TMesureTexteStyle& mesure) : FMesure(mesure) {}
    TEtendueTexte EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const override;
    void Vider() { FEtendues.clear(); }
    size_t Nombre() const { return FEtendues.size(); }

private:
    struct Cle {
        std::string Texte;
        uint64_t HauteurEtStyle = 0;
    };
    struct CleVue {
        std::string_view Texte;
        uint64_t HauteurEtStyle = 0;
    };
    struct Hachage {
        using is_transparent = void;
        size_t operator()(const CleVue& c) const noexcept;
        size_t operator()(const Cle& c) const noexcept { return (*this)(CleVue{c.Texte, c.HauteurEtStyle}); }
    };
    struct Egalite {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const noexcept
        {
            return a.HauteurEtStyle == b.HauteurEtStyle && std::string_view(a.Texte) == std::string_view(b.Texte);
        }
    };
    const TMesureTexteStyle& FMesure;
    mutable std::unordered_map<Cle, TEtendueTexte, Hachage, Egalite> FEtendues;
};
