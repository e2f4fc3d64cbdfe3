/*
 * Paints a comb-shaped ruler from a few properties whose setters ask for a repaint only when the
 * value really changes. Peindre does the drawing on whatever painter it is given: it works out the
 * width of a place from the widget's width, fills the comb as one path, then shades the edges of
 * the teeth.
 */
#include "settings/ui/Peigne.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <vector>

TPeigne::TPeigne(QWidget* parent) : QWidget(parent)
{
    resize(190, 150);
}

// Shared by the integer setters, which pass their own field by reference. Values are stored as
// given; it is Peindre that brings the thicknesses and tick height into range.
void TPeigne::Changer(int32_t& champ, int32_t valeur)
{
    if (champ == valeur)
        return;
    champ = valeur;
    update();
}

void TPeigne::SetColor(TColor couleur)
{
    if (FColor != couleur) {
        FColor = couleur;
        update();
    }
}

void TPeigne::SetRelief(TRelief relief)
{
    if (FRelief != relief) {
        FRelief = relief;
        update();
    }
}

void TPeigne::SetBorne(bool borne)
{
    if (FBorne != borne) {
        FBorne = borne;
        update();
    }
}

void TPeigne::SetEpaisseur(int32_t epaisseur) { Changer(FEpaisseur, epaisseur); }
void TPeigne::SetEpaisseurBas(int32_t epaisseur) { Changer(FEpaisseurBas, epaisseur); }
void TPeigne::SetNbHeures(int32_t nombre) { Changer(FNbHeures, nombre); }
void TPeigne::SetNbPlacesParheure(int32_t nombre) { Changer(FNbPlacesParheure, nombre); }
void TPeigne::SetHauteurGraduation(int32_t hauteur) { Changer(FHauteurGraduation, hauteur); }
void TPeigne::SetMargeGraduation(int32_t marge) { Changer(FMargeGraduation, marge); }

void TPeigne::Peindre(QPainter& peintre)
{
    // Both counts divide the width below, so zero or less draws nothing.
    if (FNbHeures <= 0 || FNbPlacesParheure <= 0)
        return;
    // The division drops the remainder: at 190 pixels, 10 hours of 2 places give 190 / 20 = 9 a
    // place, 18 an hour and a comb 180 wide, leaving 10 pixels bare on the right.
    FLargeurPlace = width() / (FNbHeures * FNbPlacesParheure);
    const int32_t w = FLargeurPlace;
    const int32_t heure = w * FNbPlacesParheure;
    const int32_t h = height();
    const int32_t base = std::max(FEpaisseurBas, 1);
    const int32_t dent = std::max(FEpaisseur, 1);
    const int32_t graduation = std::clamp(FHauteurGraduation, 0, h);
    const int32_t largeurTotale = heure * FNbHeures;

    // The comb as one shape: the base, a long tooth a hour, a half mark in its middle, the short ticks.
    QPainterPath forme;
    // The teeth overlap the base; under Qt's default odd-even rule the overlaps would come out as
    // holes.
    forme.setFillRule(Qt::WindingFill);
    forme.addRect(0, h - base, largeurTotale, base);
    std::vector<QRect> dents;
    for (int32_t i = 0; i < FNbHeures; ++i) {
        const int32_t x = i * heure;
        dents.emplace_back(x, 0, dent, h);
        forme.addRect(dents.back());
        // The height is h - h / 2, not h / 2, so that the mark reaches the bottom at odd heights:
        // 151 gives a start at 75 and 76 rows.
        forme.addRect(x + heure / 2, h / 2, std::max(dent / 2, 1), h - h / 2);
        const auto tic = [&](int32_t place) { forme.addRect(x + place * w, h - graduation, 1, graduation); };
        // The middle boundary, 2 of 4 or 3 of 6, is skipped because the half mark stands there.
        // Another number of places gets no short ticks.
        if (FNbPlacesParheure == 4) {
            tic(1);
            tic(3);
        } else if (FNbPlacesParheure == 6) {
            tic(1);
            tic(2);
            tic(4);
            tic(5);
        }
    }
    peintre.fillPath(forme, QCouleur(FColor));

    // The ends of the teeth shaded; with Borne the first and last are closed at the top.
    const QColor clair = QCouleur(FRelief == TRelief::rfHaut ? clBtnHighlight : clBtnShadow);
    const QColor sombre = QCouleur(FRelief == TRelief::rfHaut ? clBtnShadow : clBtnHighlight);
    for (size_t i = 0; i < dents.size(); ++i) {
        const QRect& r = dents[i];
        peintre.setPen(clair);
        peintre.drawLine(r.left(), r.top(), r.left(), r.bottom());
        peintre.setPen(sombre);
        // Stops just above the base: with a height of 150 and a base of 4 the line ends at row 145
        // and the base begins at 146.
        peintre.drawLine(r.right(), r.top() + 1, r.right(), h - base - 1);
        if (FBorne && (i == 0 || i + 1 == dents.size())) {
            peintre.setPen(clair);
            peintre.drawLine(r.left(), r.top(), r.right(), r.top());
        }
    }
    peintre.setPen(sombre);
    peintre.drawLine(0, h - 1, largeurTotale - 1, h - 1);
}

void TPeigne::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    Peindre(peintre);
}
