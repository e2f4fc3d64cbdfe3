/*
 * Writes cell text and draws striped fills with the caller's painter. The text routines reduce the
 * cell to a text zone, settle the layout flags in DessinerTexte and end in Ecrire, which refuses
 * empty texts and zones; the engraved text calls Ecrire directly and the turned text draws by
 * itself. The stripe routines work on 45-degree diagonals, along which x + y is constant, and the
 * versions for three to five colours share HachurerCouleurs. Rendering hints are put back after
 * hatching, but HachurerRectangle leaves its last pen colour in the painter.
 */
#include "controls/gfx/DessinCellule.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The program's layout flags in Qt's terms. Vertical placement only holds on a single line.
int DrapeauxQt(uint16_t format)
{
    // DT_LEFT is 0 and cannot be tested, so left is what remains, and centring wins if DT_RIGHT is
    // set too. DT_NOPREFIX needs no case, as Qt shows "&" as it is unless mnemonics are asked for;
    // the ellipsis is already in the text by now.
    int drapeaux = 0;
    if (format & DT_CENTER)
        drapeaux |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        drapeaux |= Qt::AlignRight;
    else
        drapeaux |= Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        drapeaux |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            drapeaux |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            drapeaux |= Qt::AlignBottom;
        else
            drapeaux |= Qt::AlignTop;
    } else {
        drapeaux |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK)
        drapeaux |= Qt::TextWordWrap;
    return drapeaux;
}

// Draws as given, clipped to the rectangle, transparent background.
void Ecrire(QPainter& peintre, const QRect& rect, const QString& texte, uint16_t format)
{
    if (texte.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const Qt::BGMode mode = peintre.backgroundMode();
    peintre.setBackgroundMode(Qt::TransparentMode);
    peintre.drawText(rect, DrapeauxQt(format), texte);
    peintre.setBackgroundMode(mode);
}

// The corners are inclusive: a cell from 0 to 99 with a margin of 2 gives 2 to 97, 96 pixels wide.
// Margins too large for the cell give a width of zero or less, for which Ecrire draws nothing.
QRect ZoneTexte(const QRect& cellule, int32_t margeH, int32_t margeHaut)
{
    return QRect(QPoint(cellule.left() + margeH, cellule.top() + margeHaut),
                 QPoint(cellule.right() - margeH, cellule.bottom()));
}

} // namespace

void DessinerTexte(QPainter& peintre, const QRect& rect, const QString& texte, uint16_t format)
{
    QRect zone = rect;
    // Centring a line that is too long would cut off its beginning as well as its end. In a zone
    // 100 wide, a text of 97 stays centred, while one of 98 starts 3 pixels in, within 94 pixels.
    if ((format & DT_CENTER) && peintre.fontMetrics().horizontalAdvance(texte) > zone.width() - 3) {
        zone.adjust(3, 0, -3, 0);
        if (!(format & DT_WORDBREAK))
            format = static_cast<uint16_t>(format & ~DT_CENTER);
    }
    // This also makes DT_VCENTER and DT_BOTTOM take effect for callers that did not pass
    // DT_SINGLELINE.
    if (!(format & DT_WORDBREAK))
        format |= DT_SINGLELINE;
    // Measured after the zone was narrowed, so that the ellipsis falls inside what is really
    // drawn. Wrapped text is never shortened.
    const bool points = (format & DT_END_ELLIPSIS) && !(format & DT_WORDBREAK) && zone.width() > 0;
    Ecrire(peintre, zone, points ? peintre.fontMetrics().elidedText(texte, Qt::ElideRight, zone.width()) : texte,
           static_cast<uint16_t>(format | DT_NOPREFIX));
}

void DessinerTexteCellule(QPainter& peintre, const QRect& cellule, int32_t margeH, int32_t margeHaut,
                          const QString& texte, uint16_t format)
{
    peintre.fillRect(cellule, peintre.brush());
    DessinerTexte(peintre, ZoneTexte(cellule, margeH, margeHaut), texte, format);
}

void EcrireTexteCellule(QPainter& peintre, const QRect& cellule, int32_t margeH, int32_t margeHaut,
                        const QString& texte, uint16_t format)
{
    DessinerTexte(peintre, ZoneTexte(cellule, margeH, margeHaut), texte, format);
}

void DessinerDeuxTextesCellule(const QString& premier, const QString& second, QPainter& peintre,
                               const QRect& cellule, int32_t margeH, int32_t margeHaut)
{
    // Joining with an empty text would leave a stray blank. When both are empty the cell is still
    // filled.
    if (premier.isEmpty() || second.isEmpty()) {
        DessinerTexteCellule(peintre, cellule, margeH, margeHaut, premier.isEmpty() ? second : premier, DT_LEFT);
        return;
    }
    const QString joint = premier + QLatin1Char(' ') + second;
    // The test must use the same zone as the drawing, margins included. If the pair does not fit,
    // the first text is written even when it is too wide itself, and is then clipped.
    const bool tient = TexteTientDansRectangle(peintre, ZoneTexte(cellule, margeH, margeHaut), joint);
    DessinerTexteCellule(peintre, cellule, margeH, margeHaut, tient ? joint : premier, DT_LEFT);
}

void DessinerTexteCentreEnRelief(QPainter& peintre, const QRect& rect, const QString& texte, bool actif)
{
    peintre.fillRect(rect, peintre.brush());
    if (texte.isEmpty())
        return;
    // The height of 0xFFFF lets the text wrap to the rectangle's width without a limit on its
    // lines, which gives its real height.
    const QRect mesure = peintre.boundingRect(QRect(rect.left(), rect.top(), rect.width(), 0xFFFF),
                                              DrapeauxQt(DT_WORDBREAK | DT_CENTER), texte);
    QRect cible = rect;
    const int a = actif ? 1 : 0;
    // Wrapped text is laid out from the top, so the vertical centring comes from shrinking the
    // target: a height of 40 and a text of 14 give dy = 26, hence 13 pixels off each side, or 12
    // when active. The 4 pixels kept in the width leave the text some room. A text too large keeps
    // the full rectangle and is clipped.
    const int dx = rect.width() - mesure.width() - 4;
    const int dy = rect.height() - mesure.height();
    if (dx > 0)
        cible.adjust((dx - a) / 2, 0, -((dx - a) / 2), 0);
    if (dy > 0)
        cible.adjust(0, (dy - a) / 2, 0, -((dy - a) / 2));
    const uint16_t format = DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;
    if (actif) {
        Ecrire(peintre, cible, texte, format);
        return;
    }
    // The highlight goes first, one pixel down and right, so that the shadow text covers it and
    // leaves only a light edge.
    peintre.setPen(QCouleur(clBtnHighlight));
    Ecrire(peintre, cible.translated(1, 1), texte, format);
    peintre.setPen(QCouleur(clBtnShadow));
    Ecrire(peintre, cible, texte, format);
}

TPoliceInclinee CreerPoliceInclinee(const QFont& police, double angle)
{
    return {police, angle};
}

void DessinerTexteIncline(QPainter& peintre, const QRect& rect, int32_t decalageGauche, int32_t decalageBas,
                          double angle, const QString& texte)
{
    if (texte.isEmpty())
        return;
    const TPoliceInclinee police = CreerPoliceInclinee(peintre.font(), angle);
    peintre.save();
    peintre.setBrush(Qt::NoBrush);
    peintre.setBackgroundMode(Qt::TransparentMode);
    // Set before the painter is moved and turned, since the rectangle is in the caller's
    // coordinates; intersecting keeps a clip already in force.
    peintre.setClipRect(rect, Qt::IntersectClip);
    // QRect's bottom is the last row inside, so the edge is one further: top 0 and height 20 give
    // 19 + 1 = 20.
    peintre.translate(rect.left() + decalageGauche, rect.bottom() + 1 - decalageBas);
    // Qt turns clockwise for positive angles, hence the sign; an angle of 90 makes the text run
    // upwards.
    peintre.rotate(-police.Angle);
    // The point is the top left of the text, as the system places it.
    peintre.drawText(QPointF(0, peintre.fontMetrics().ascent()), texte);
    peintre.restore();
}

// Measures the text as one line, without wrapping; an exact fit counts as fitting.
bool TexteTientDansRectangle(QPainter& peintre, const QRect& rect, const QString& texte)
{
    const QFontMetrics mesure = peintre.fontMetrics();
    return mesure.horizontalAdvance(texte) <= rect.width() && mesure.height() <= rect.height();
}

void HachurerRectangle(QPainter& peintre, const QRect& rect, int32_t pas, TColor premiere, TColor seconde)
{
    // A step of 0 would never end the loop below.
    if (pas < 1)
        return;
    // R and B lie one past the last column and row, unlike QRect's right() and bottom().
    const int L = rect.left(), T = rect.top(), R = rect.left() + rect.width(), B = rect.top() + rect.height();
    const int H = B - T;
    const QColor c1 = QCouleur(premiere), c2 = QCouleur(seconde);
    const bool anticrenelage = peintre.testRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // x runs along the top edge and then on down the right one. For a 10 × 4 rectangle at (0, 0)
    // with a step of 4, x = 4 draws (3, 0) to (0, 3), x = 8 draws (7, 0) to (4, 3), and x = 12
    // starts on the right edge, from (9, 2) to (8, 3).
    for (int x = L; x < R + H; x += pas) {
        const QPoint debut = x > R ? QPoint(R - 1, T + x - R) : QPoint(x - 1, T);
        const QPoint fin = x > L + H ? QPoint(x - H - 1, B) : QPoint(L - 1, T + x - L);
        // Lines run down and to the left at 45 degrees; the end pixel is not drawn.
        const int longueur = fin.y() - debut.y();
        if (longueur > 0)
            peintre.drawLine(debut, QPoint(fin.x() + 1, fin.y() - 1));
        // The colour switches even when nothing was drawn, as at x = L, where the length is 0. A
        // pen in neither colour turns to the first. Working on a copy of the pen keeps its width
        // and style.
        QPen stylo = peintre.pen();
        stylo.setColor(stylo.color() == c1 ? c2 : c1);
        peintre.setPen(stylo);
    }
    peintre.setRenderHint(QPainter::Antialiasing, anticrenelage);
}

namespace {

// One colour's run of stripes; `plafond` and `retrait` fold a start past the colours' spread back.
void HachurerUneCouleur(QPainter& peintre, const QRect& rect, int32_t periode, int32_t debut, int32_t ligne,
                        int32_t colonne, TColor couleur)
{
    const int L = rect.left(), T = rect.top(), R = rect.left() + rect.width(), B = rect.top() + rect.height();
    const int H = B - T, W = R - L;
    // Odd rows and columns reach one pixel past their edges, so that the stripes meet over the grid lines.
    const int o = ligne % 2 != 0 ? 1 : 0;
    // In row 1, o is 1 and q is 1 for column 0 but 0 for column 1; in an even row both are 0. Each
    // offset is added to one coordinate and taken from the other, so an end slides along its own
    // diagonal and the stripe keeps its phase.
    const int q = colonne % 2 != 0 ? 0 : o;
    QPen stylo(QCouleur(couleur));
    stylo.setWidth(1);
    peintre.setPen(stylo);
    // somme is the distance of a diagonal from the top left corner, as x + y. With W = 10, H = 4
    // and no offsets, somme = 6 joins (2, 4) on the bottom edge to (6, 0) on the top one, and
    // somme = 12 joins (8, 4) to (10, 2) on the right edge.
    for (int somme = debut; somme < H + W;) {
        for (int i = 0; i < 2; ++i, ++somme) {
            const QPoint de = somme <= H ? QPoint(L + o, T + somme - o) : QPoint(L + somme + T + o - B, B - o);
            const QPoint a = somme <= W ? QPoint(L + somme + q, T - q) : QPoint(R + q, T + somme - W - q);
            peintre.drawLine(de, a);
        }
        // The two passes already advanced by 2, so this completes one period: with 12, the
        // diagonals are 0, 1, 12, 13 and so on.
        somme += periode - 2;
    }
}

void HachurerCouleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox, int32_t base,
                      int32_t ligne, int32_t colonne, std::initializer_list<TColor> couleurs, int32_t plafond,
                      int32_t retrait)
{
    // A period of 0 would divide by zero below and keep the stripe loop from advancing. Returning
    // here, before the painter is touched, leaves nothing to restore.
    if (periode < 3 || rect.isEmpty())
        return;
    const bool anticrenelage = peintre.testRenderHint(QPainter::Antialiasing);
    const QPen ancien = peintre.pen();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // The last colour given is drawn first.
    std::vector<TColor> ordre(couleurs.begin(), couleurs.end());
    std::reverse(ordre.begin(), ordre.end());
    // Computed in 64 bits, as an offset times a row or column number may exceed 32.
    const int64_t phase = static_cast<int64_t>(ox) * colonne + static_cast<int64_t>(oy) * ligne;
    for (size_t k = 1; k <= ordre.size(); ++k) {
        const TColor couleur = ordre[k - 1];
        // A skipped colour still uses up its k, so the others keep their places and its stripe
        // stays bare.
        if (couleur == CouleurGrilleGrise)
            continue;
        // The remainder takes the sign of the dividend: a phase of -5 with k = 1 and a period of
        // 12 gives -2, brought to 10 below.
        int64_t reste = (phase + 4 * static_cast<int64_t>(k) - 1) % periode;
        if (reste < 0)
            reste += periode;
        int32_t debut = base + static_cast<int32_t>(reste);
        // With three colours, a period of 12, a phase of 0 and a base of 2, the starts are 5, 9
        // and 13; 13 folds back to 1, so that the stripe also covers diagonals 1 and 2 near the
        // corner. The fold is made once only.
        if (debut >= plafond)
            debut -= retrait;
        HachurerUneCouleur(peintre, rect, periode, debut, ligne, colonne, couleur);
    }
    peintre.setPen(ancien);
    peintre.setRenderHint(QPainter::Antialiasing, anticrenelage);
}

} // namespace

void HachurerRectangle3Couleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox,
                                int32_t base, int32_t ligne, int32_t colonne, TColor c1, TColor c2, TColor c3)
{
    // The limits follow the 4 diagonals given to each colour: 4 × 3 for the step back, and one
    // more for the ceiling. A version for another number of colours must change both.
    HachurerCouleurs(peintre, rect, periode, oy, ox, base, ligne, colonne, {c1, c2, c3}, 13, 12);
}

void HachurerRectangle4Couleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox,
                                int32_t base, int32_t ligne, int32_t colonne, TColor c1, TColor c2, TColor c3,
                                TColor c4)
{
    HachurerCouleurs(peintre, rect, periode, oy, ox, base, ligne, colonne, {c1, c2, c3, c4}, 17, 16);
}

void HachurerRectangle5Couleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox,
                                int32_t base, int32_t ligne, int32_t colonne, TColor c1, TColor c2, TColor c3,
                                TColor c4, TColor c5)
{
    // From a base of 0 with a period of 20, the five starts are 3, 7, 11, 15 and 19, all under the
    // ceiling.
    HachurerCouleurs(peintre, rect, periode, oy, ox, base, ligne, colonne, {c1, c2, c3, c4, c5}, 21, 20);
}

int32_t DecalageHachures(int32_t periode, int32_t taille)
{
    if (periode <= 0 || taille <= 0)
        return 0;
    // A size of 50 with a period of 12 gives 10: a stripe at 51 across the first cell is at 1 in
    // the next, and (10 + 3) mod 12 is 1 too. The outer modulo turns 12 into 0 when the size is a
    // multiple of the period, such as 48.
    return (periode - taille % periode) % periode;
}
