#pragma once

#include "framework/base/MesureTexte.h"

#include <QtGui/QFont>

class QPaintDevice;

// Texts measured in a Qt font, as a canvas with that font draws them; with a device, on that device's metrics
// (the printer's), else on the screen's.
class TMesureTexteQt : public TMesureTexte, public TMesureTexteStyle {
public:
    explicit TMesureTexteQt(const QFont& police, const QPaintDevice* peripherique = nullptr)
        : Police(police), Peripherique(peripherique)
    {
    }
    int32_t LargeurTexte(std::string_view texte) const override;
    // In the font made `hauteur` pixels high (its size without the leading, as the canvas takes a negative
    // height) with the style bits; the extent's height is the font's line height.
    TEtendueTexte EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const override;

    // The font of list names: Arial bold 8, or 7 in the small-font mode of the screen.
    static QFont PoliceDesListes(bool petitesPolices);
    // The font with that pixel height and those style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
    static QFont PoliceStylee(const QFont& police, int32_t hauteur, uint8_t style);

    QFont Police;
    const QPaintDevice* Peripherique = nullptr;
};
