/*
 * Draws the hatching grid in two stages: texts first, then cells. The drawing function writes the
 * note and the line about the children, lowering the top of the remaining rectangle each time, and
 * hands what is left to the layout function. That one turns the session's minutes into hour
 * columns and a unit of height, from which every label and cell edge is then computed, so the
 * layout returned to the caller is the one drawn. The canvas's font and pen are saved on entry and
 * put back at the end.
 */
#include "meetings/ui/GrilleIndisponibilitesFamille.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/OutilDuree.h"
#include "printing/lists/VclQrBande.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

namespace F = FormatTexteBande;

// The size is held at 1 or more because callers derive it from the canvas's font, as in f - 1, and
// QFont takes no point size of zero or below.
void TailleGrilleFamille(QPainter& canevas, int32_t taille, bool gras)
{
    QFont police = canevas.font();
    police.setPointSize(std::max(taille, 1));
    police.setBold(gras);
    canevas.setFont(police);
    canevas.setPen(Qt::black);
}

// A word-wrapped text at the top of `r`, whose top then moves down by `avance` rows of `s` pixels, or below the
// text when it takes more.
void TexteGrilleFamille(QPainter& canevas, QRect& r, int32_t s, const QString& texte, double avance)
{
    TQRVCLBande::EcrireTexte(canevas, r, texte, F::Gauche | F::Haut | F::CoupureMots | F::SansPrefixe, false,
                             QStringLiteral("."));
    // The same wrap is measured to know how many rows the text took. Three lines with `avance` 1.4
    // and rows of 20 pixels lower the top by (1.4 + 2) * 20 = 68 pixels.
    const QRect pris = canevas.fontMetrics().boundingRect(r, Qt::TextWordWrap, texte);
    const int32_t lignes = std::max(1, pris.height() / std::max(canevas.fontMetrics().height(), 1));
    r.setTop(r.top() + static_cast<int32_t>(std::lround((avance + lignes - 1) * s)));
}

void TraitGrilleFamille(QPainter& canevas, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    canevas.drawLine(x1, y1, x2, y2);
}

} // namespace

QRect TDispositionGrilleIndisponibilites::Cellule(int32_t colonne, int32_t fin) const
{
    // A slot is named by the minute that ends it: 5 gives row 0, 35 gives row 6, whose top lies 12
    // units under Haut.
    const int32_t rang = (fin - 5) / 5; // 0 to 11
    return QRect(Gauche + colonne * LargeurColonne, Haut + rang * 2 * Unite, LargeurColonne, 2 * Unite);
}

TDispositionGrilleIndisponibilites DispositionGrilleIndisponibilites(const QRect& grille, int32_t largeurLibelles,
                                                                     int32_t debut, int32_t duree)
{
    // The columns cover whole hours around the session. A start at 1050 (17:30) lasting 150
    // minutes ends at 1200, so H0 is 1020 and there are (1200 - 1020) / 60 = 3 columns. An empty
    // session still gets one column.
    TDispositionGrilleIndisponibilites d;
    const int32_t fin = debut + std::max(duree, 0);
    d.H0 = debut / 60 * 60;
    d.Colonnes = std::max((fin + 59) / 60 * 60 - d.H0, 60) / 60;
    // Of the 26 units of height, 24 go to the twelve rows and one stays free above them for the
    // hours. The floor of 1 keeps the cells from vanishing in a small rectangle.
    d.Unite = std::max(std::min(grille.height() / 26, grille.width() / 60), 1);
    d.Gauche = grille.left() + largeurLibelles;
    d.LargeurColonne = std::max((grille.width() - largeurLibelles) / std::max(d.Colonnes, 6), 1);
    d.Haut = grille.top() + d.Unite;
    return d;
}

TDispositionGrilleIndisponibilites DessinerGrilleIndisponibilites(TQRVCLBande& bande, QPainter& canevas,
                                                                  const QRect& rect, int32_t hauteurLigne,
                                                                  const std::string& texte, int32_t enfants,
                                                                  int32_t debut, int32_t duree)
{
    const QFont police = canevas.font();
    const int32_t f = police.pointSize();
    const QPen stylo = canevas.pen();
    QRect r = rect;
    const int32_t s = std::max(hauteurLigne, 1);
    TailleGrilleFamille(canevas, f + 1, true);
    TexteGrilleFamille(canevas, r, s, QString::fromStdString(texte), 1.4);
    if (enfants >= 2) {
        TailleGrilleFamille(canevas, f - 1, false);
        TexteGrilleFamille(canevas, r, s,
                           TexteTraduit("FicImpDesiderataParentsElevesIndisponibilitesPrisEnComptePourTousLesEnfants"),
                           1.5);
    } else
        r.setTop(r.top() + static_cast<int32_t>(std::lround(0.6 * s)));

    TailleGrilleFamille(canevas, 6, false);
    const QFontMetrics m(canevas.font());
    // The label column is as wide as a sample text longer than the widest label written below, "45
    // min", measured in the same font.
    const TDispositionGrilleIndisponibilites d =
        DispositionGrilleIndisponibilites(r, m.horizontalAdvance(QStringLiteral("---50 min---")), debut, duree);
    const int32_t h = d.Unite;
    const int32_t fin = debut + duree;

    // The hours over their columns.
    const int32_t decalage = h < m.height() ? h : 0;
    for (int32_t k = 0; k < d.Colonnes; ++k)
        TQRVCLBande::EcrireTexte(canevas, QRect(d.Gauche + k * d.LargeurColonne, d.Haut - h - decalage, d.LargeurColonne, h),
                                 QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(d.H0 + k * 60)),
                                 F::Centre | F::Bas | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
    // The quarters at the left, on the line that closes each.
    for (int32_t q = 1; q <= 3; ++q) {
        // A quarter is three rows of two units, hence 6 units: q = 2 falls 12 units down, on the
        // line that closes minute 30.
        const int32_t y = d.Haut + q * 6 * h;
        TQRVCLBande::EcrireTexte(canevas, QRect(r.left(), y - h, d.Gauche - r.left() - m.horizontalAdvance(QLatin1Char('-')), 2 * h),
                                 QString::number(q * 15) + QStringLiteral(" min"),
                                 F::Droite | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
    }

    const TColor gris = CouleurHexa(0xE1E1E1);
    for (int32_t k = 0; k < d.Colonnes; ++k)
        for (int32_t minute = 5; minute <= 60; minute += 5) {
            const QRect c = d.Cellule(k, minute);
            // `t` is the minute of the day at which the slot ends. With a start at 1050 and H0 at
            // 1020, the slot ending at 30 is the last one before the session, grey with a line
            // under it, and the one ending at 35 is the first left white.
            const int32_t t = d.H0 + k * 60 + minute;
            const int32_t gauche = c.left(), droite = c.left() + c.width(), haut = c.top(), bas = c.top() + c.height();
            canevas.setPen(Qt::black);
            if (t == debut) {
                bande.PeindreFond(canevas, c, gris, false);
                TraitGrilleFamille(canevas, gauche, bas, droite, bas);
            } else if (t == fin)
                TraitGrilleFamille(canevas, gauche, bas, droite, bas);
            else if (t > debut && t < fin) {
                // Half the length of the tick: a third of the column at the quarters, a fifteenth
                // elsewhere, so 30 and 6 pixels in a column of 90.
                const int32_t demi = d.LargeurColonne * (minute % 15 == 0 ? 20 : 4) / 60;
                const int32_t milieu = gauche + c.width() / 2;
                TraitGrilleFamille(canevas, milieu - demi, bas, milieu + demi, bas);
            } else {
                bande.PeindreFond(canevas, c, gris, false);
                // The line closing the session shares its pixels with the top of this slot, whose
                // grey ground is painted later, so the line is drawn again.
                if (t == fin + 5)
                    TraitGrilleFamille(canevas, gauche, haut, droite, haut);
            }
            canevas.setPen(Qt::black);
            TraitGrilleFamille(canevas, gauche, haut, gauche, bas);
            TraitGrilleFamille(canevas, droite, haut, droite, bas);
            if (minute == 5)
                TraitGrilleFamille(canevas, gauche, haut, droite, haut);
            if (minute == 60)
                TraitGrilleFamille(canevas, gauche, bas, droite, bas);
        }
    canevas.setFont(police);
    canevas.setPen(stylo);
    return d;
}
