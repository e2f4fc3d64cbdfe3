#pragma once

#include "framework/base/MesureTexte.h"

#include <QtGui/QFont>

// Texts measured in a Qt font, as a canvas with that font draws them.
class TMesureTexteQt : public TMesureTexte {
public:
    explicit TMesureTexteQt(const QFont& police) : Police(police) {}
    int32_t LargeurTexte(std::string_view texte) const override;

    // The font of list names: Arial bold 8, or 7 in the small-font mode of the screen.
    static QFont PoliceDesListes(bool petitesPolices);

    QFont Police;
};
