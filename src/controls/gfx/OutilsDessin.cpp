/*
 * Paints hatching into an image and measures, escapes, draws or shortens caption text. The
 * routines are static and share no state, so they can be called in any order. Results go into the
 * caller's image, painter or string, or come back as a value.
 */
#include "controls/gfx/OutilsDessin.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

int32_t TQxRetaillageObjet::LargeurTexte(const QFont& police, const QString& texte)
{
    return QFontMetrics(police).horizontalAdvance(texte);
}

void TQxDessinerObjet::Hachurer(QImage& image, const QRect& rect, TColor couleur, int32_t ecart, int32_t longueur)
{
    if (ecart < 0 || longueur < 0 || rect.isEmpty())
        return;
    // Only the painting is clipped; rows and columns still count from rect, so a partly hidden
    // rectangle keeps its pattern in place. With ecart 2 and longueur 1, row 0 paints offsets 0,
    // 3, 6 and row 1 paints 2, 5, 8.
    const QRect zone = rect & image.rect();
    const QRgb pixel = QCouleur(couleur).rgba();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (y < zone.top() || y > zone.bottom())
            continue;
        const int r = y - rect.top();
        auto peindre = [&](int x) {
            if (x >= zone.left() && x <= zone.right())
                image.setPixel(x, y, pixel);
        };
        int x = rect.left();
        for (int n = (r + 1) % (longueur + 1); n > 0 && x <= rect.right(); --n)
            peindre(x++);
        while (x <= rect.right()) {
            x += ecart;
            for (int n = 0; n < longueur && x <= rect.right(); ++n)
                peindre(x++);
            // With both at 0, x would never advance and the loop would not end.
            if (ecart == 0 && longueur == 0)
                break;
        }
    }
}

void TQxEcrireTexte::DessinerTexte(QPainter& peintre, const QRect& rect, uint16_t format, const QString& texte)
{
    ::DessinerTexte(peintre, rect, texte, format);
}

QString TQxEcrireTexte::DoublerEsperluettes(const QString& texte)
{
    QString resultat = texte;
    // "A & B" becomes "A && B", which Qt draws as one ampersand where it reads a single one as a
    // shortcut mark.
    resultat.replace(QLatin1Char('&'), QLatin1String("&&"));
    return resultat;
}

void TQxEcrireTexte::TronquerTexte(QString& texte, QPainter* peintre, const QString& suffixe, int32_t largeur)
{
    if (texte.isEmpty() || peintre == nullptr)
        return;
    if (largeur <= 0) {
        texte.clear();
        return;
    }
    const QFontMetrics mesure = peintre->fontMetrics();
    // The comparison is strict: a text exactly largeur wide is shortened too.
    if (mesure.horizontalAdvance(texte) < largeur)
        return;
    QString reste = texte;
    while (!reste.isEmpty() && mesure.horizontalAdvance(reste + suffixe) >= largeur)
        reste.chop(1);
    if (!reste.isEmpty())
        texte = reste + suffixe;
}
