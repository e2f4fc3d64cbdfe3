/*
 * Lays out and paints a letter, on screen and on paper. The document is laid out in points and
 * scaled to the painter, while the letterhead and the address window's frame are measured in
 * millimetres from the page's corner and converted at the device's resolution. Printing goes page
 * by page through the same painting routine as the screen, with a flag that leaves out what is
 * only a guide. Two editing helpers complete it: one inserts the address block at the top of the
 * document, the other toggles bold, italic or underline from a control key.
 */
#include "publication/gfx/MiseEnPageCourrier.h"

#include "framework/base/Dictionnaire.h"
#include "publication/RubriquesCourrier.h"
#include "publication/gfx/LecteurRTF.h"
#include "publication/gfx/WinCourrier.h"
#include "settings/ParametresLogo.h"
#include "settings/gfx/LogoEtablissement.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace miseenpagecourrier {
namespace {

// To the nearest, halves to even.
int Rnd(double x) { return int(std::nearbyint(x)); }
// Millimetres to device pixels, at 25.4 mm to the inch: 18 mm at 96 dpi is 68 pixels.
int Mm(int resolution, double mm) { return Rnd(resolution * mm / 25.4); }

} // namespace
} // namespace miseenpagecourrier

using namespace miseenpagecourrier;

// Writes the recipient's address above the existing text, at the height and tab stop of the
// address block. Without a given group, the one for the letter's recipient kind is used.
void InsererBlocAdresse(TWinCourrier& courrier, const TRubriques* groupe)
{
    QTextDocument* d = courrier.Document;
    if (!d)
        return;
    // The margins are only ever lowered: a wider left or top margin would put the block's position
    // out of reach of the text.
    QTextFrameFormat racine = d->rootFrame()->frameFormat();
    const double gaucheMax = std::round(MargeGaucheMaxBlocAdresse * TwipsParCm) / TwipsParPoint;
    const double hautMax = std::round(MargeHauteMaxBlocAdresse * TwipsParCm) / TwipsParPoint;
    if (racine.leftMargin() > gaucheMax)
        racine.setLeftMargin(gaucheMax);
    if (racine.topMargin() > hautMax)
        racine.setTopMargin(hautMax);
    d->rootFrame()->setFrameFormat(racine);
    // Tab stops are measured from the text's left edge, not the paper's, so the margin is taken
    // off. It must be computed after the margin was limited.
    const double tabulation = TabulationBlocAdresse * TwipsParCm / TwipsParPoint - racine.leftMargin();

    QTextCharFormat arial;
    arial.setFontFamilies(QStringList{QStringLiteral("Arial")});
    arial.setFontPointSize(10);
    if (!groupe)
        groupe = courrier.Rubriques().GroupeDeGenre(courrier.Entete.GenreDestinataire);
    // With no group, ten empty parts still produce the same lines, so the text below stays at the
    // same height.
    const std::array<std::string, 10> p = groupe ? groupe->PartiesAdresse() : std::array<std::string, 10>{};
    auto q = [&](size_t i) { return QString::fromStdString(p[i]); };

    struct Ligne {
        QString Texte;
        bool Tabulee;
    };
    std::vector<Ligne> lignes;
    // The number of whole line steps between the top margin and the first address line, worked out
    // in twips. If the margin is already lower than that line the result is zero or negative, and
    // the loop adds nothing.
    const int vides = int(std::trunc((PremiereLigneBlocAdresse * TwipsParCm - racine.topMargin() * TwipsParPoint) /
                                     PasLigneBlocAdresse));
    for (int i = 0; i < vides; ++i)
        lignes.push_back({{}, false});
    // Ten parts make seven lines. An empty part keeps its line, so the others do not move up.
    for (const QString& t : {q(0) + u' ' + q(1) + u' ' + q(2), q(3), q(4), q(5), q(6), q(7) + u' ' + q(8), q(9)})
        lignes.push_back({u'\t' + t, true});
    for (int i = 0; i < 4; ++i)
        lignes.push_back({QStringLiteral(" "), false});

    QTextCursor c(d);
    c.movePosition(QTextCursor::Start);
    // Kept so that the letter's own first paragraph finds its format again after each insertion.
    const QTextBlockFormat premier = c.blockFormat();
    const QTextCharFormat premierCar = c.blockCharFormat();
    for (const Ligne& l : lignes) {
        // Splitting at the start of the first block leaves an empty block above and pushes the
        // letter's text down, with the cursor still in front of it. The line is then written in
        // the block just above, so the lines come out in their order.
        c.insertBlock(premier, premierCar);
        QTextCursor avant(c.block().previous());
        QTextBlockFormat f;
        if (l.Tabulee)
            f.setTabPositions({QTextOption::Tab(tabulation, QTextOption::LeftTab)});
        avant.setBlockFormat(f);
        avant.setBlockCharFormat(arial);
        avant.insertText(l.Texte, arial);
    }
    courrier.Rafraichir();
}

// The dashed outline of the envelope's window, 78 by 35 mm at 109 mm from the left and 44 mm from
// the top. It is a guide for the screen, so nothing is drawn when printing or for a watermark.
void PeindreCadreFenetre(QPainter& canevas, bool filigrane, int resolutionX, bool pourImpression, int resolutionY)
{
    if (filigrane || pourImpression)
        return;
    const int gauche = Mm(resolutionX, 109), haut = Mm(resolutionY, 44);
    const int droite = Rnd(gauche + resolutionX * 78 / 25.4), bas = Rnd(haut + resolutionY * 35 / 25.4);
    canevas.save();
    canevas.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DashLine));
    canevas.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect reaches one pixel beyond the rectangle's size, hence the -1.
    // At 96 dpi the edges 412 and 707 give a width of 294 and a last column at 706.
    canevas.drawRect(QRect(gauche, haut, droite - gauche - 1, bas - haut - 1)); // its last column and row: droite - 1, bas - 1
    canevas.restore();
}

// Draws one line of text inset by the width of an "i" on both sides: 1 centres, 2 aligns right,
// other values left. The background mode is put back as it was found.
void EcrireTexteCadre(QPainter& canevas, const QRect& rectangle, const QString& texte, int alignement)
{
    const int i = canevas.fontMetrics().horizontalAdvance(u'i');
    const QRect r = rectangle.adjusted(i, 0, -i, 0);
    const Qt::BGMode mode = canevas.backgroundMode();
    canevas.setBackgroundMode(Qt::TransparentMode);
    const Qt::Alignment a = alignement == 1 ? Qt::AlignHCenter : alignement == 2 ? Qt::AlignRight : Qt::AlignLeft;
    canevas.drawText(r, int(a | Qt::AlignTop | Qt::TextSingleLine), texte);
    canevas.setBackgroundMode(mode);
}

// Removes characters from the end until the text is strictly narrower than the width; the result
// is empty if not even one fits.
QString TexteQuiTient(const QFontMetrics& metriques, QString texte, int largeur)
{
    while (!texte.isEmpty() && metriques.horizontalAdvance(texte) >= largeur)
        texte.chop(1);
    return texte;
}

// Paints the letterhead in a box of 67 by 22 mm: the logo at its top left, the optional border,
// then the lines of text beside or below the logo.
void PeindreEnteteAvec(QPainter& canevas, bool filigrane, int resolutionX, bool pourImpression, int resolutionY,
                       QPoint decalage, const TParametresLogo& p, const QImage& logo)
{
    if (filigrane)
        return;
    int l = Mm(resolutionX, 18), t = Mm(resolutionY, 19);
    int r = Rnd(l + resolutionX * 67 / 25.4), b = Rnd(t + resolutionY * 22 / 25.4);
    // The offset applies to the screen only; on paper the box stays at its measured place.
    if (!pourImpression) {
        l += decalage.x();
        r += decalage.x();
        t += decalage.y();
        b += decalage.y();
    }
    const int largeur = r - l, hauteur = b - t;
    // Without a logo these remain the box's own corner, so the text has the whole box wherever it
    // is placed.
    int logoD = l, logoB = t;
    if (p.AfficherLogo) {
        // The stored size is relative to a letterhead of LargeurEntete by HauteurEntete: a logo
        // half as wide as that takes half of the box at any resolution.
        logoD = l + int(std::trunc(double(p.LargeurLogo) * largeur / LargeurEntete));
        logoB = t + int(std::trunc(double(p.HauteurLogo) * hauteur / HauteurEntete));
        // A QRect built from two points includes both, hence the -1 on the far corner.
        canevas.drawImage(QRect(QPoint(l, t), QPoint(logoD - 1, logoB - 1)), logo.isNull() ? ImageLogoParDefaut() : logo);
    }
    canevas.save();
    if (p.AfficherCadre) {
        canevas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        canevas.drawLine(l, t, r, t);
        canevas.drawLine(r, t, r, b);
        canevas.drawLine(r, b, l, b);
        canevas.drawLine(l, b, l, t);
    }
    const QRect zone = p.TexteADroite ? QRect(QPoint(logoD, t), QPoint(r - 1, b - 1))
                                      : QRect(QPoint(l, logoB), QPoint(r - 1, b - 1));
    // A logo that fills the box leaves no room, and the text is then left out.
    if (p.AfficherTexte && zone.width() > 0 && zone.height() > 0) {
        canevas.setPen(Qt::black);
        int decalageLigne = std::min(10, zone.height());
        for (int i = 0; i < NombreLignesEntete; ++i) {
            QFont f(QString::fromStdString(i == 0 ? p.Police1 : p.Police2));
            // Bits of the style: 1 italic, 2 bold, 4 underlined, so 3 is bold italic.
            const int style = p.StylesLignes[size_t(i)];
            f.setItalic(style & 1);
            f.setBold(style & 2);
            f.setUnderline(style & 4);
            // Points to pixels at the vertical resolution: 12 points at 96 dpi are 16 pixels. Qt
            // does not accept a pixel size of 0, hence the minimum of 1.
            f.setPixelSize(std::max(1, Rnd(resolutionY * double(p.TaillesLignes[size_t(i)]) / 72.0)));
            canevas.setFont(f);
            const QFontMetrics m = canevas.fontMetrics();
            if (p.LignesVisibles[size_t(i)]) {
                const QString texte = TexteQuiTient(m, QString::fromStdString(p.LignesTexte[size_t(i)]), zone.width());
                EcrireTexteCadre(canevas, QRect(QPoint(zone.left(), zone.top() + decalageLigne), zone.bottomRight()),
                                 texte, p.AlignementTexte);
            }
            // A hidden line moves the position down too, so hiding one does not shift the lines
            // after it. The limit keeps the position from passing the bottom of the area.
            decalageLigne = std::min(decalageLigne + m.height(), zone.height());
        }
    }
    canevas.restore();
}

void PeindreEntete(QPainter& canevas, bool filigrane, int resolutionX, bool pourImpression, int resolutionY,
                   QPoint decalage)
{
    PeindreEnteteAvec(canevas, filigrane, resolutionX, pourImpression, resolutionY, decalage, ParametresLogoCourants(),
                      ImageLogoAffichee());
}

// Control codes 1 to 26 are Ctrl+A to Ctrl+Z, so adding 64 gives the letter: 2 becomes "B". The
// shortcuts are the first letters of the translated words and thus change with the language; if
// two share a letter, the first in the list wins.
bool AppliquerRaccourciStyle(QTextCursor& curseur, char16_t& touche)
{
    if (touche < 1 || touche > 26)
        return false;
    const char16_t lettre = char16_t(touche + 64);
    static constexpr const char* cles[] = {"WinCourrierStructureRaccourciGras", "WinCourrierStructureRaccourciItalique",
                                           "WinCourrierStructureRaccourciSouligne"};
    for (int i = 0; i < 3; ++i) {
        const QString texte = QString::fromStdString(TraduireCle(cles[i]));
        if (texte.isEmpty() || texte.front().toUpper().unicode() != lettre)
            continue;
        const QTextCharFormat actuel = curseur.charFormat();
        // Holds only the property being toggled, so that merging it leaves the font, size and
        // colour of the selection as they are.
        QTextCharFormat f;
        if (i == 0)
            f.setFontWeight(actuel.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        else if (i == 1)
            f.setFontItalic(!actuel.fontItalic());
        else
            f.setFontUnderline(!actuel.fontUnderline());
        curseur.mergeCharFormat(f);
        // Clears the key for the caller, since it has been used as a shortcut.
        touche = 0;
        return true;
    }
    return false;
}

// Draws one page, counted from 0, then the letterhead and the window frame over it when the letter
// asks for them.
void PeindrePageCourrier(const TWinCourrier& courrier, QPainter& canevas, int page, int resolutionX, int resolutionY,
                         bool pourImpression)
{
    QTextDocument* d = courrier.Document;
    if (!d)
        return;
    // The document is laid out in points; the page is drawn at the painter's resolution.
    const QSizeF taille = d->pageSize().isValid() ? d->pageSize() : QSizeF(595.3, 841.9);
    // Set only when it differs, because changing the page size makes the document lay itself out
    // again.
    if (d->pageSize() != taille)
        d->setPageSize(taille);
    canevas.save();
    canevas.scale(resolutionX / 72.0, resolutionY / 72.0);
    // Pages follow one another vertically in the layout. For page 1 of a page 841.9 points high,
    // the drawing is moved up by 841.9 and clipped to that band, so the neighbouring pages do not
    // show.
    const QRectF zone(0, page * taille.height(), taille.width(), taille.height());
    canevas.translate(0, -zone.top());
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = zone;
    contexte.palette.setColor(QPalette::Text, Qt::black);
    canevas.setClipRect(zone);
    d->documentLayout()->draw(&canevas, contexte);
    // The scale must be undone here, because the letterhead and the frame are computed in device
    // pixels.
    canevas.restore();
    if (courrier.Entete.AvecEntete)
        PeindreEntete(canevas, false, resolutionX, pourImpression, resolutionY);
    if (courrier.Entete.AvecCadreAdresse)
        PeindreCadreFenetre(canevas, false, resolutionX, pourImpression, resolutionY);
}

void ImprimerCourrier(const TWinCourrier& courrier, QPagedPaintDevice& imprimante)
{
    if (!courrier.Document)
        return;
    // The document carries its own margins and the letterhead is measured from the paper's edge,
    // so the device must add none. This is set before the painter starts on the first page.
    imprimante.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter canevas(&imprimante);
    const int pages = std::max(1, courrier.Document->pageCount());
    for (int page = 0; page < pages; ++page) {
        // The painter already begins on a first page; asking for one there would print a blank
        // sheet.
        if (page > 0)
            imprimante.newPage();
        PeindrePageCourrier(courrier, canevas, page, imprimante.logicalDpiX(), imprimante.logicalDpiY(), true);
    }
}
