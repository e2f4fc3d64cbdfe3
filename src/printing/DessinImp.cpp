/*
 * Draws frames, fills, hatching and fitted text on a QPainter for the print code, and cuts long
 * text into lines. Nothing is stored between calls: what is shared is the painter's own font, pen
 * and transform, so each measurement depends on the font set at that moment. The fitting methods
 * measure with TailleAjustee, set the resulting pixel height, hand over to the plain writing
 * methods and then put the caller's font back; EcrireDeuxTextes leaves its reduced font in place.
 * The text methods end in TexteEnImp, which turns a cell's corner into a base line.
 */
#include "printing/DessinImp.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Gives the font height in pixels whichever way the font was set. Qt reports a pixel size of -1
// for a font set in points, so the points are then converted with the device's vertical
// resolution: 12 points at 600 dpi give 12 * 600 / 72 = 100. A painter without a device counts as
// 96 dpi.
int32_t HauteurPoliceImp(const QPainter& canevas)
{
    const QFont& police = canevas.font();
    if (police.pixelSize() > 0)
        return police.pixelSize();
    const int dpi = canevas.device() != nullptr ? canevas.device()->logicalDpiY() : 96;
    return static_cast<int32_t>(std::lround(police.pointSizeF() * dpi / 72.0));
}

void FixerHauteurImp(QPainter& canevas, int32_t hauteur)
{
    // The painter hands out its font read-only, so a copy is changed and set again. Qt refuses a
    // pixel size of 0 or less and would keep the old height, hence the floor of 1.
    QFont police = canevas.font();
    police.setPixelSize(std::max(1, hauteur));
    canevas.setFont(police);
}

int32_t LargeurImp(const QPainter& canevas, const QString& texte)
{
    return canevas.fontMetrics().horizontalAdvance(texte);
}

bool TientImp(const QPainter& canevas, const QString& texte, int32_t largeur)
{
    return LargeurImp(canevas, texte) <= largeur;
}

// Text drawn from the top-left corner of its cell, either along the line or upwards.
void TexteEnImp(QPainter& canevas, int32_t x, int32_t y, const QString& texte, bool versLeHaut)
{
    // drawText places the base line, not the top of the letters, so the ascent is added to reach
    // the cell's top.
    const int ascent = canevas.fontMetrics().ascent();
    canevas.save();
    canevas.setBrush(Qt::NoBrush);
    // After the turn by -90 degrees the text's x axis points up the page and its y axis to the
    // right. The point (x, y) is therefore the bottom-left corner of the written strip, and the
    // ascent shifts the base line to the right. The surrounding save and restore keep this
    // transform from reaching later drawing.
    if (versLeHaut) {
        canevas.translate(x, y);
        canevas.rotate(-90);
        canevas.drawText(0, ascent, texte);
    } else {
        canevas.drawText(x, y + ascent, texte);
    }
    canevas.restore();
}

// Breaks a text that has no room left, between characters: every character reaches a line.
void CouperDeForceImp(const QPainter& canevas, QString reste, QStringList& liste, int32_t largeur)
{
    reste = reste.trimmed();
    while (!reste.isEmpty()) {
        // Starting at one character, even one that is too wide, makes each pass shorten the text,
        // so the loop ends for a width of 0 too. With room for four equal characters, "abcdef"
        // gives "abcd" then "ef".
        qsizetype n = 1;
        while (n < reste.size() && TientImp(canevas, reste.left(n + 1), largeur))
            ++n;
        liste.append(reste.left(n));
        reste = reste.mid(n).trimmed();
    }
}

} // namespace

void TDessinImp::DessinerCadre(QPainter& canevas, const QRect& rect, uint8_t cotes)
{
    const int g = rect.left(), h = rect.top(), d = rect.right(), b = rect.bottom();
    // CoteTous is a bit of its own and not the union of the four sides, so it must be expanded
    // before the tests below. The sides are then drawn clockwise, each ending at the corner where
    // the next begins.
    if ((cotes & CoteTous) != 0)
        cotes = CoteHaut | CoteDroit | CoteBas | CoteGauche;
    if ((cotes & CoteHaut) != 0)
        canevas.drawLine(g, h, d, h);
    if ((cotes & CoteDroit) != 0)
        canevas.drawLine(d, h, d, b);
    if ((cotes & CoteBas) != 0)
        canevas.drawLine(d, b, g, b);
    if ((cotes & CoteGauche) != 0)
        canevas.drawLine(g, b, g, h);
}

void TDessinImp::Remplir(QPainter& canevas, const QRect& rect, TColor couleur)
{
    canevas.fillRect(rect, QCouleur(couleur));
}

void TDessinImp::RemplirEtendu(QPainter& canevas, const QRect& rect, int32_t n, TColor couleur)
{
    canevas.fillRect(rect.adjusted(0, 0, n, n), QCouleur(couleur));
}

void TDessinImp::Ligne(QPainter& canevas, const QPoint& de, const QPoint& a)
{
    canevas.drawLine(de, a);
}

void TDessinImp::Hachurer(QPainter& canevas, const QRect& rect, int32_t decalage, int32_t epaisseur, TColor couleur,
                          int32_t periode)
{
    // The bounds and the loop below need at least one column and one row.
    if (rect.isEmpty())
        return;
    epaisseur = std::max(1, epaisseur);
    // A period shorter than a group would never move on.
    periode = std::max(periode, epaisseur);
    const int g = rect.left(), h = rect.top(), d = rect.right(), b = rect.bottom();
    const int hauteur = b - h;
    const QPen ancien = canevas.pen();
    QPen stylo(QCouleur(couleur));
    stylo.setWidth(1);
    canevas.setPen(stylo);

    // A line at position p joins the points where x + y = p + top: from the left or bottom edge up to the top
    // or right edge.
    int p = g + decalage;
    int restants = epaisseur;
    // The group that begins at `decalage` runs past the end of the period, so its overflow belongs
    // at the left edge and is drawn first. With an offset of 6, a thickness of 4 and a period of
    // 8, two lines (6 + 4 - 8) are drawn at steps 0 and 1, and the next group starts at 6.
    if (periode < decalage + epaisseur) {
        p = g;
        restants = decalage + epaisseur - periode;
    }
    // The last position, d + hauteur, is the line that touches only the bottom-right corner.
    while (p <= d + hauteur) {
        const int somme = p + h;
        // Both ends are clamped to the rectangle while x + y stays equal to `somme`. For a
        // rectangle from (0, 0) to (10, 5), p = 3 joins (0, 3) to (3, 0), and p = 12 joins (7, 5)
        // to (10, 2).
        const int yBas = std::min(b, somme - g);
        const int xHaut = std::min(d, p);
        canevas.drawLine(somme - yBas, yBas, xHaut, somme - xHaut);
        if (--restants > 0) {
            ++p;
        } else {
            // Goes from the last line of a group to the first of the next: with a thickness of 2
            // and a period of 5, the lines fall at 0, 1, 5, 6, 10 and so on.
            p += periode - epaisseur + 1;
            restants = epaisseur;
        }
    }
    canevas.setPen(ancien);
}

// Only records the angle beside the font; the QFont itself is not turned. The weight is brought to
// one of two values, so a demi-bold font becomes bold and a medium one normal.
TPoliceInclineeImp TDessinImp::PoliceInclinee(const QFont& police, int32_t angle)
{
    TPoliceInclineeImp inclinee;
    inclinee.Police = police;
    inclinee.Police.setWeight(police.bold() ? QFont::Bold : QFont::Normal);
    inclinee.Police.setStyleStrategy(QFont::PreferDefault);
    inclinee.Angle = angle;
    return inclinee;
}

QString TDessinImp::Tronquer(QPainter& canevas, int32_t largeur, const QString& suffixe, const QString& texte)
{
    if (TientImp(canevas, texte, largeur))
        return texte;
    QString reste = texte;
    // The suffix is measured together with the shortened text, because it needs room as well. If
    // even the suffix alone is too wide the loop stops on an empty text, and the result can still
    // exceed the width.
    while (!reste.isEmpty() && !TientImp(canevas, reste + suffixe, largeur))
        reste.chop(1);
    return reste + suffixe;
}

void TDessinImp::EcrireTexte(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                             uint8_t alignV, uint8_t alignH, const QString& texte, int32_t orientation)
{
    const QString ecrit = tronquer ? Tronquer(canevas, rect.width(), suffixe, texte) : texte;
    const int cx = LargeurImp(canevas, ecrit);
    const int cy = canevas.fontMetrics().height();
    // The far edges are computed from the sizes because QRect::bottom() and right() are one less
    // than top + height and left + width. An alignment value that is not recognised falls back to
    // the top or the left.
    const int haut = rect.top(), bas = rect.top() + rect.height();
    const int gauche = rect.left(), droite = rect.left() + rect.width();
    const bool vertical = orientation == 900;
    int y = haut;
    if (alignV == avBas)
        y = bas - cy;
    else if (alignV == avCentre)
        y = vertical ? (haut + bas + cx) / 2 : (haut + bas - cy) / 2;
    int x = gauche;
    if (alignH == ahDroite)
        x = droite - cx;
    else if (alignH == ahCentre) {
        if (vertical)
            y = (haut + bas + cy) / 2;
        else
            x = (gauche + droite - cx) / 2;
    }
    TexteEnImp(canevas, x, y, ecrit, vertical);
}

void TDessinImp::EcrireTexteAjuste(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                                   uint8_t alignV, uint8_t alignH, int32_t hauteurMin, const QString& texte)
{
    const QFont ancienne = canevas.font();
    // A minimum of 0 or less turns the fitting off and keeps the painter's font. Otherwise the
    // minimum wins over the fitted height, so the text may still be too wide, and `tronquer` then
    // decides whether it is cut.
    if (hauteurMin > 0)
        FixerHauteurImp(canevas, std::max(TailleAjustee(canevas, rect, texte), hauteurMin));
    EcrireTexte(canevas, rect, suffixe, tronquer, alignV, alignH, texte);
    canevas.setFont(ancienne);
}

void TDessinImp::EcrireTexteVertical(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                                     uint8_t alignV, uint8_t alignH, const QString& texte)
{
    // The text runs along the height of the rectangle, so that is the length it is cut to. At most
    // its first 255 characters are considered.
    const QString ecrit = tronquer ? Tronquer(canevas, rect.height(), suffixe, texte.left(255)) : texte.left(255);
    const int w = LargeurImp(canevas, ecrit);
    const int h = canevas.fontMetrics().height();
    const int haut = rect.top(), bas = rect.top() + rect.height();
    const int gauche = rect.left(), droite = rect.left() + rect.width();
    // TexteEnImp starts at the bottom and writes upwards, so y is the lower end of the text.
    // Aligned to the top at 100 with a length of 60, it starts at 160 and ends at 100.
    int y = haut + w;
    if (alignV == avBas)
        y = bas;
    else if (alignV == avCentre)
        y = (haut + bas) / 2 + w / 2;
    int x = gauche;
    if (alignH == ahDroite)
        x = droite - h;
    else if (alignH == ahCentre)
        x = (gauche + droite) / 2 - h / 2;
    TexteEnImp(canevas, x, y, ecrit, true);
}

void TDessinImp::EcrireTexteVerticalAjuste(QPainter& canevas, const QRect& rect, const QString& suffixe,
                                           bool tronquer, uint8_t alignV, uint8_t alignH, int32_t hauteurMin,
                                           const QString& texte)
{
    const QFont ancienne = canevas.font();
    if (hauteurMin > 0)
        FixerHauteurImp(canevas, std::max(TailleAjustee(canevas, rect, texte), hauteurMin));
    EcrireTexteVertical(canevas, rect, suffixe, tronquer, alignV, alignH, texte);
    canevas.setFont(ancienne);
}

void TDessinImp::EcrireDeuxTextes(QPainter& canevas, const QRect& rect, uint8_t alignV, int32_t hauteurMin,
                                  const QString& gauche, const QString& droite)
{
    const int W = rect.width();
    if (W <= 0)
        return;
    // The share of the width that both texts and one space between them would take. At 300 pixels
    // for 200 the ratio is 1.5, and a font of 40 pixels comes down to 26 unless the minimum is
    // higher.
    const double rapport =
        static_cast<double>(LargeurImp(canevas, gauche) + LargeurImp(canevas, droite) + LargeurImp(canevas, " ")) / W;
    if (rapport > 0.999)
        FixerHauteurImp(canevas, std::max(static_cast<int32_t>(HauteurPoliceImp(canevas) / rapport), hauteurMin));
    // Measured again, since the font may just have changed. The right text has priority: the left
    // one gets what remains after it and a space, 200 - 60 - 5 = 135 for instance, and is left out
    // when nothing remains.
    const int w2 = LargeurImp(canevas, droite);
    const int s = LargeurImp(canevas, " ");
    if (!gauche.isEmpty() && W - w2 - s > 0) {
        QRect zone = rect;
        zone.setWidth(W - w2 - s);
        EcrireTexte(canevas, zone, QStringLiteral("."), true, alignV, ahGauche, gauche);
    }
    if (!droite.isEmpty())
        EcrireTexte(canevas, rect, QStringLiteral("."), true, alignV, ahDroite, droite);
}

int32_t TDessinImp::TailleAjustee(QPainter& canevas, const QRect& rect, const QString& texte)
{
    if (rect.isEmpty())
        return 0;
    const QFont ancienne = canevas.font();
    // The rectangle's height caps the font first, and only then is the width checked.
    int32_t hauteur = std::min(HauteurPoliceImp(canevas), rect.height());
    FixerHauteurImp(canevas, hauteur);
    const int largeur = LargeurImp(canevas, texte);
    if (largeur > rect.width()) {
        // Scales the height by the ratio of the widths, in 64 bits so that the product cannot
        // overflow: 40 * 200 / 300 = 26. Glyph widths do not shrink exactly in proportion, so the
        // text is measured again and one more pixel is taken off if it is still too wide.
        hauteur = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(hauteur) * rect.width() / largeur));
        FixerHauteurImp(canevas, hauteur);
        if (LargeurImp(canevas, texte) > rect.width())
            hauteur = std::max(1, hauteur - 1);
    }
    // The font was changed only to measure; the caller gets its own back and applies the returned
    // height itself.
    canevas.setFont(ancienne);
    return hauteur;
}

int32_t TDessinImp::TailleMaxTexte(QPainter& canevas, const QRect& rect, bool vertical, const QString& texte)
{
    // A vertical text has the rectangle's height as its length, so a zone of 30 by 200 is measured
    // as 200 by 30.
    return TailleAjustee(canevas, vertical ? QRect(rect.topLeft(), rect.size().transposed()) : rect, texte);
}

bool TDessinImp::DecouperEnLignes(QPainter& canevas, const QString& source, QStringList* liste,
                                  const QString& delimiteurs, int32_t largeur)
{
    if (liste == nullptr)
        return false;
    // An empty text still takes up one blank line, whereas a text of spaces only is trimmed away
    // and adds no line. Lines are appended after those already in the list.
    if (source.isEmpty()) {
        liste->append(QString());
        return true;
    }
    auto dernierDelimiteur = [&](const QString& t, qsizetype depuis) {
        for (qsizetype i = depuis; i >= 0; --i) {
            if (delimiteurs.contains(t[i]))
                return i;
        }
        return qsizetype(-1);
    };

    QString texte = source.trimmed();
    QString report;
    bool entier = true;
    // `texte` is the part being shortened to one line and `report` the tail put off to the next
    // ones. Whenever `texte` fits at this point, `report` is empty, so leaving the loop loses
    // nothing. With spaces as delimiters and room for five equal characters, "un deux trois" puts
    // off "trois", then "deux", adds "un" and starts again with "deux trois".
    while (!texte.isEmpty()) {
        if (TientImp(canevas, texte, largeur)) {
            liste->append(texte);
            texte.clear();
            break;
        }
        qsizetype coupe = dernierDelimiteur(texte, texte.size() - 1);
        // A delimiter at the very end offers no cut, since nothing would follow it; the one before
        // it is sought.
        if (coupe == texte.size() - 1)
            coupe = dernierDelimiteur(texte, coupe - 1);
        QString queue = coupe < 0 ? texte : texte.mid(coupe + 1).trimmed();
        if (queue.isEmpty())
            break;
        QString tete = coupe < 0 ? QString() : texte.left(coupe + 1).trimmed();
        if (!TientImp(canevas, queue, largeur) && TientImp(canevas, tete, largeur)) {
            // The piece is too long for a line: break it at spaces, or between characters.
            queue.clear();
            QString reste = texte;
            // Words move from the end of `reste` to the front of `queue` until the rest fits;
            // without a space, single characters move. With room for four equal characters,
            // "abcdef" leaves "abcd" and puts off "ef".
            while (!reste.isEmpty() && !TientImp(canevas, reste, largeur)) {
                const qsizetype espace = reste.lastIndexOf(QLatin1Char(' '));
                if (espace >= 0) {
                    const QString mot = reste.mid(espace + 1);
                    queue = queue.isEmpty() ? mot : mot + QLatin1Char(' ') + queue;
                    reste = reste.left(espace);
                } else {
                    queue.prepend(reste.back());
                    reste.chop(1);
                }
                reste = reste.trimmed();
            }
            tete = reste;
            entier = false;
        }
        report = report.isEmpty() ? queue : queue + QLatin1Char(' ') + report;
        texte = tete;
        // A head that is still too long stays in `texte` for another cut. Once it fits it becomes
        // a line, and the tail put off takes its place.
        if (!texte.isEmpty() && TientImp(canevas, texte, largeur)) {
            liste->append(texte);
            texte = report;
            report.clear();
        }
    }
    // What no cut could place (a width narrower than a character, a piece that trims away) still reaches the
    // lines, broken by force, rather than being lost.
    const QString reste = report.isEmpty() ? texte : (texte.isEmpty() ? report : texte + QLatin1Char(' ') + report);
    if (!reste.trimmed().isEmpty()) {
        CouperDeForceImp(canevas, reste, *liste, largeur);
        entier = false;
    }
    return entier;
}

void TDessinImp::FixerPolice(QFont& police, const QString& nom, int32_t points, const QPaintDevice& peripherique)
{
    police.setFamily(nom);
    // The product is taken in 64 bits and the division drops the fraction: 10 points at 600 dpi
    // give 83 pixels. Qt would ignore a size of 0, so the height is at least 1.
    police.setPixelSize(std::max(1, static_cast<int32_t>(static_cast<int64_t>(points) * peripherique.logicalDpiY() / 72)));
}
