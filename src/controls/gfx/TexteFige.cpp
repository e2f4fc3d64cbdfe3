/*
 * Turns a one-line text into positioned glyph runs, which are then drawn as often as needed at any
 * origin. The preparing step lays the text out, places it in a zone whose corner is (0, 0) and
 * keeps the glyphs that fit whole. The drawing step only replays that result, so it must follow a
 * preparation that returned true.
 */
#include "controls/gfx/TexteFige.h"

#include "controls/gfx/DessinCellule.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGlyphRun>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <cmath>

TTexteFige::TTexteFige() = default;
TTexteFige::~TTexteFige() = default;
TTexteFige::TTexteFige(const TTexteFige&) = default;
TTexteFige& TTexteFige::operator=(const TTexteFige&) = default;

bool TTexteFige::Preparer(const QString& texte, const QFont& police, QSize zone, uint16_t format)
{
    format &= DT_CENTER | DT_RIGHT;
    // An unchanged request returns the stored verdict, so a line found too high keeps answering
    // false without a new layout.
    if (FPret && zone == FZone && format == FFormat && police == FPolice && texte == FTexte)
        return FDessinable;
    FTexte = texte;
    FPolice = police;
    FZone = zone;
    FFormat = format;
    // Set before the early returns, so that an empty text or an empty zone is remembered too, with
    // nothing to draw.
    FPret = true;
    FDessinable = true;
    FSuites.clear();
    FSoulignement = QRect();
    if (texte.isEmpty() || zone.width() <= 0 || zone.height() <= 0)
        return true;

    QTextLayout mise(texte, police);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    mise.setTextOption(option);
    mise.beginLayout();
    QTextLine ligne = mise.createLine();
    // The width is far beyond any zone so that the line takes the whole text; the real width is
    // measured afterwards.
    if (ligne.isValid())
        ligne.setLineWidth(1.0e7);
    mise.endLayout();
    if (!ligne.isValid())
        return true;
    const qreal largeur = ligne.naturalTextWidth();
    const int32_t hauteur = int32_t(std::ceil(ligne.height()));
    if (hauteur > zone.height()) {
        FDessinable = false;
        return false;
    }

    // Where the line starts and the part of the zone it shows in, as the clipped drawing places it: a centred
    // text too wide for the zone less 3 starts 3 pixels in and is cut 3 pixels before the right edge.
    const int32_t l = zone.width();
    qreal x = 0;
    qreal gauche = 0;
    qreal droite = l;
    // In a zone 100 wide, a text of 97 still fits: centred it starts at 1.5, right-aligned at 3.
    // At 120, centred it starts at 3 and is cut at 97, while right-aligned it starts at -20 and
    // loses its first glyphs.
    if (largeur <= l - 3) {
        if (format & DT_CENTER)
            x = (l - largeur) / 2;
        else if (format & DT_RIGHT)
            x = l - largeur;
    } else if (format & DT_CENTER) {
        x = gauche = 3;
        droite = l - 3;
    } else if (format & DT_RIGHT) {
        x = l - largeur;
    }
    const qreal y = (zone.height() - hauteur) / 2;

    // The bounds start inverted, so that with no glyph kept the end never passes the start and no
    // underline is made.
    qreal debutGarde = droite;
    qreal finGarde = gauche;
    for (QGlyphRun suite : mise.glyphRuns()) {
        const QList<quint32> glyphes = suite.glyphIndexes();
        const QList<QPointF> positions = suite.positions();
        const QList<QPointF> avances = suite.rawFont().advancesForGlyphIndexes(glyphes);
        QList<quint32> gardes;
        QList<QPointF> places;
        for (qsizetype i = 0; i < glyphes.size() && i < positions.size(); ++i) {
            const qreal debut = x + positions[i].x();
            const qreal fin = debut + (i < avances.size() ? avances[i].x() : 0);
            // Half a pixel of overhang is tolerated. The loop goes on after a rejected glyph,
            // since later ones may lie inside.
            if (debut < gauche - 0.5 || fin > droite + 0.5)
                continue;
            gardes.append(glyphes[i]);
            places.append(QPointF(debut, y + positions[i].y()));
            debutGarde = std::min(debutGarde, debut);
            finGarde = std::max(finGarde, fin);
        }
        if (gardes.isEmpty())
            continue;
        suite.setGlyphIndexes(gardes);
        suite.setPositions(places);
        suite.setUnderline(false);
        suite.setOverline(false);
        suite.setStrikeOut(false);
        FSuites.push_back(suite);
    }
    if (police.underline() && finGarde > debutGarde) {
        const QFontMetrics mesures(police);
        const int32_t ligneBase = int32_t(y) + mesures.ascent();
        FSoulignement = QRect(int32_t(std::floor(debutGarde)), ligneBase + mesures.underlinePos(),
                              int32_t(std::ceil(finGarde - debutGarde)), std::max(1, mesures.lineWidth()));
    }
    return true;
}

void TTexteFige::Dessiner(QPainter& peintre, QPoint origine) const
{
    for (const QGlyphRun& suite : FSuites)
        peintre.drawGlyphRun(origine, suite);
    // Filled in the pen's colour to match the glyphs.
    if (!FSoulignement.isNull())
        peintre.fillRect(FSoulignement.translated(origine), peintre.pen().color());
}
