/*
 * Measures and draws the body of a list report as a grid of columns and rows. A first pass, with
 * Mesure set, stores the row height, the page's capacity and the text widths in the shared report
 * state. Later passes use these to walk the page's rows, have OnLire load each data row, and call
 * the routine of each column with its cell. Those routines paint through the cell methods here,
 * and can ask for merged rectangles based on the static origin that the printing pass sets.
 */
#include "printing/lists/VclQrBande.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace vcl_qr_bande {

int32_t ArrondiPair(double valeur)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(valeur));
}

int32_t LargeurI(const QPainter& canevas)
{
    // This width is the side margin of a cell; cutting, font fitting and writing all use it, so
    // they must keep agreeing on it.
    return canevas.fontMetrics().horizontalAdvance(QLatin1Char('i'));
}

int32_t Largeur(const QPainter& canevas, const QString& texte)
{
    return canevas.fontMetrics().horizontalAdvance(texte);
}

} // namespace vcl_qr_bande

using namespace vcl_qr_bande;

uint32_t TQRVCLBande::NombreColonnesDefinies = 0;
double TQRVCLBande::OrigineX = 0;
double TQRVCLBande::OrigineY = 0;

int32_t TEtatRapportBande::PixelX(double position) const
{
    // The offset goes before scaling, since the canvas starts at the printable area: position 12,
    // offset 5 and 10 pixels a unit give 70.
    return ArrondiPair((position - DecalageX) * PixelsParUniteX);
}

int32_t TEtatRapportBande::PixelY(double position) const
{
    return ArrondiPair((position - DecalageY) * PixelsParUniteY);
}

TColor CouleurFondNoirEtBlanc(TColor couleur)
{
    // Black and three greys survive as backgrounds; any other colour turns white.
    switch (couleur) {
    case clBlack:
    case CouleurHexa(0xC0C0C0):
    case CouleurHexa(0x808080):
    case CouleurHexa(0xD9D9D9):
        return couleur;
    default:
        return clWhite;
    }
}

TColor CouleurTexteNoirEtBlanc(TColor couleur)
{
    // Text falls back to black, not white, so that it still shows on a background turned white.
    switch (couleur) {
    case clBlack:
    case CouleurHexa(0x808080):
    case CouleurHexa(0xC0C0C0):
    case clBtnFace:
        return couleur;
    default:
        return clBlack;
    }
}

TQRVCLBande::TQRVCLBande(TEtatRapportBande& rapport) : FRapport(rapport)
{
    // The counter is static, so building a band restarts it for all bands. ViderColonnes leaves it
    // as it is.
    NombreColonnesDefinies = 0;
}

TQRVCLBande::~TQRVCLBande()
{
    ViderColonnes();
}

// ---- columns ----

void TQRVCLBande::AjouterColonne(uint8_t reglage, int32_t reglage2, double largeur, TDessinColonne dessin)
{
    ++NombreColonnesDefinies;
    auto colonne = std::make_unique<TColonneBande>();
    // Numbers start at 1, as RectColonnes expects, whereas Colonnes is indexed from 0.
    colonne->Numero = NombreColonnes + 1;
    colonne->Largeur = largeur;
    colonne->Reglage = reglage;
    colonne->Reglage2 = reglage2;
    colonne->Dessin = std::move(dessin);
    Colonnes.push_back(std::move(colonne));
    ++NombreColonnes;
}

void TQRVCLBande::AjouterColonneDessinee(uint8_t reglage, int32_t reglage2, double largeur,
                                        TDessinColonneDonnee dessin, int32_t donnee)
{
    ++NombreColonnesDefinies;
    auto colonne = std::make_unique<TColonneBande>();
    colonne->Numero = NombreColonnes + 1;
    colonne->Largeur = largeur;
    colonne->Reglage = reglage;
    colonne->Reglage2 = reglage2;
    colonne->DessinAvecDonnee = std::move(dessin);
    // The value is handed back at each call of the routine, so one routine can serve several
    // columns.
    colonne->Donnee = donnee;
    Colonnes.push_back(std::move(colonne));
    ++NombreColonnes;
}

void TQRVCLBande::ViderColonnes()
{
    // The list and its count must change together: RectColonnes uses the count as the bound when
    // it indexes the list.
    Colonnes.clear();
    NombreColonnes = 0;
}

// ---- cell routines ----

void TQRVCLBande::PeindreFond(QPainter& canevas, const QRect& rect, TColor couleur, bool convertir) const
{
    // With `convertir` false the colour is kept even in black-and-white printing.
    if (!FRapport.Couleur && convertir)
        couleur = CouleurFondNoirEtBlanc(couleur);
    canevas.setBrush(QCouleur(couleur));
    canevas.fillRect(rect, QCouleur(couleur));
}

void TQRVCLBande::AppliquerPolice(QPainter& canevas, TColor couleur, bool gras, bool italique, bool souligne) const
{
    if (!FRapport.Couleur)
        couleur = CouleurTexteNoirEtBlanc(couleur);
    // Starting from the canvas's font keeps its family and size, including a size lowered by
    // AjusterPolice.
    QFont police = canevas.font();
    police.setBold(gras);
    police.setItalic(italique);
    police.setUnderline(souligne);
    canevas.setFont(police);
    canevas.setPen(QCouleur(couleur));
}

void TQRVCLBande::TracerBordures(QPainter& canevas, const QRect& rect, uint8_t bordures, TColor couleur)
{
    // Only the colour of the pen changes, so the borders take the width and style already set, and
    // the pen stays changed afterwards.
    QPen stylo = canevas.pen();
    stylo.setColor(QCouleur(couleur));
    canevas.setPen(stylo);
    // The rectangle is the printer's: right and bottom one past the cell.
    const int32_t g = rect.left(), h = rect.top(), d = rect.left() + rect.width(), b = rect.top() + rect.height();
    if (bordures & BorduresBande::Haut)
        canevas.drawLine(g, h, d, h);
    if (bordures & BorduresBande::Droite)
        canevas.drawLine(d, h, d, b);
    if (bordures & BorduresBande::Bas)
        canevas.drawLine(d, b, g, b);
    if (bordures & BorduresBande::Gauche)
        canevas.drawLine(g, b, g, h);
}

bool TQRVCLBande::TronquerTexte(QString& texte, QPainter& canevas, const QRect& rect, const QString& suffixe,
                                int32_t largeur)
{
    if (texte.isEmpty())
        return false;
    // A `largeur` of 0 means the width of the rectangle; the two margins are those EcrireTexte
    // leaves.
    const int32_t place = (largeur != 0 ? largeur : rect.width()) - 2 * LargeurI(canevas);
    if (place <= 0) {
        texte.clear();
        return false;
    }
    QString travail = texte;
    QString montre = texte;
    bool coupe = false;
    // Each turn drops a letter from the bare text and adds the suffix afresh, so suffixes never
    // pile up: "Classe" becomes "Class." and then "Clas.". If every letter goes, the suffix alone
    // remains, even when it is too wide.
    while (!travail.isEmpty() && Largeur(canevas, montre) >= place) {
        travail.chop(1);
        montre = travail + suffixe;
        coupe = true;
    }
    texte = montre;
    return coupe;
}

void TQRVCLBande::EcrireTexte(QPainter& canevas, const QRect& rect, const QString& texte, uint16_t format,
                              bool couper, const QString& suffixe)
{
    QString t = texte.left(255);
    if (couper)
        TronquerTexte(t, canevas, rect, suffixe, 0);
    const Qt::BGMode mode = canevas.backgroundMode();
    // An opaque mode would paint a box behind the letters, over the cell's background; the
    // caller's mode is put back at the end.
    canevas.setBackgroundMode(Qt::TransparentMode);
    const int32_t i = LargeurI(canevas);
    const QRect zone = rect.adjusted(i, 0, -i, 0);
    int drapeaux = 0;
    // Centring wins when both the centre and right flags are set.
    if (format & FormatTexteBande::Centre)
        drapeaux |= Qt::AlignHCenter;
    else if (format & FormatTexteBande::Droite)
        drapeaux |= Qt::AlignRight;
    else
        drapeaux |= Qt::AlignLeft;
    if (format & FormatTexteBande::CoupureMots) {
        // Lines break at words and start at the top.
        drapeaux |= Qt::TextWordWrap | Qt::AlignTop;
    } else {
        // A single line is the default, so LigneSeule is not tested. SansPrefixe is not needed
        // either, as Qt draws "&" as it stands unless told otherwise.
        drapeaux |= Qt::TextSingleLine;
        if (format & FormatTexteBande::CentreVertical)
            drapeaux |= Qt::AlignVCenter;
        else if (format & FormatTexteBande::Bas)
            drapeaux |= Qt::AlignBottom;
        else
            drapeaux |= Qt::AlignTop;
    }
    // A cell narrower than its two margins gets no text.
    if (zone.width() > 0 && zone.height() > 0)
        canevas.drawText(zone, drapeaux, t);
    canevas.setBackgroundMode(mode);
}

void TQRVCLBande::EcrireLigne(QPainter& canevas, QRect& rect, const QString& texte, uint16_t format,
                              int32_t hauteur) const
{
    EcrireTexte(canevas, rect, texte, format, false, QStringLiteral("."));
    if (hauteur < 0)
        return;
    // The height of "T" in the canvas's font as the screen shows it.
    const int32_t t = QFontMetrics(canevas.font()).height();
    // Moving the top lets the next call write below this line: with `hauteur` 10 and a font height
    // of 14, it moves by 14.
    rect.setTop(rect.top() + std::max(hauteur, t));
}

bool TQRVCLBande::AjusterPolice(QPainter& canevas, QString& texte, const QRect& rect, int32_t tailleMin, bool couper,
                                const QString& suffixe)
{
    if (texte.isEmpty())
        return false;
    // The room is worked out once, with the margin of the starting font, and does not grow as the
    // font shrinks. TronquerTexte measures it again with the final font.
    const int32_t place = rect.width() - 2 * LargeurI(canevas);
    QFont police = canevas.font();
    // The size is tested before it is lowered, so a text still too wide at a minimum of 6 ends at
    // 5. A font set in pixels has a point size of -1 and is left alone. The canvas keeps the
    // smaller font after the call.
    while (Largeur(canevas, texte) > place && police.pointSize() >= tailleMin && police.pointSize() > 1) {
        police.setPointSize(police.pointSize() - 1);
        canevas.setFont(police);
        police = canevas.font();
    }
    if (couper && Largeur(canevas, texte) > place)
        return TronquerTexte(texte, canevas, rect, suffixe, 0);
    return false;
}

int32_t TQRVCLBande::DessinerCellule(QPainter& canevas, const QRect& rect, const QString& texte, uint16_t format,
                                     uint8_t bordures, TColor couleurFond, bool gras, bool italique,
                                     TColor couleurTexte, bool couper) const
{
    // The fill comes first and the borders last, or the background would hide what is drawn inside
    // the cell.
    PeindreFond(canevas, rect, couleurFond, true);
    AppliquerPolice(canevas, couleurTexte, gras, italique);
    EcrireTexte(canevas, rect, texte.left(255), format, couper, QStringLiteral("."));
    TracerBordures(canevas, rect, bordures, clBlack);
    return 0;
}

void TQRVCLBande::Hachurer(QPainter& canevas, const QRect& rect, int32_t pas, int32_t epaisseur)
{
    // The step is a divisor below.
    if (pas <= 0)
        return;
    const int32_t gauche = rect.left(), haut = rect.top();
    const int32_t droite = rect.left() + rect.width(), bas = rect.top() + rect.height();
    const int32_t l = droite - gauche, h = bas - haut;
    const int32_t n = h / pas;
    int32_t d = 0;
    // First the diagonals that run from the left side up to the top. d keeps the height left under
    // the last one, which sets where the next series starts along the bottom.
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t k = 0; k < epaisseur; ++k) {
            canevas.drawLine(gauche, haut + pas * i + k, gauche + pas * i + k, haut);
            d = bas + k - haut - pas * i;
        }
    const int32_t m = l / pas;
    int32_t e = 0, f = 0;
    // Then those that start from the bottom. With width 20, height 10, step 4 and thickness 1, n
    // is 2 and d is 2: the starts are at 2, 6, 10, 14 and 18. The first three reach the top at 12,
    // 16 and 20.
    for (int32_t j = 1; j <= m; ++j)
        for (int32_t k = 0; k < epaisseur; ++k) {
            const QPoint depart(gauche + pas * j + k - d, bas);
            const int32_t g = k + pas * (n + j);
            // Past the top right corner the line stops on the right side instead. In the same
            // example the start at 14 ends 4 down and the one at 18 ends 8 down; f corrects for a
            // width that is not a multiple of the step.
            if (g > l) {
                ++e;
                canevas.drawLine(depart, QPoint(droite, haut + pas * e + k - f));
            } else {
                canevas.drawLine(depart, QPoint(gauche + g, haut));
                f = l - g;
            }
        }
}

void TQRVCLBande::RectColonnes(QRect& rect, int32_t premiere, int32_t derniere) const
{
    double x = OrigineX;
    // Widths count for a tenth, so 250 adds 25 units, as in ImprimerLignes; the two must match for
    // merged cells to line up with single ones. Columns past the last are ignored.
    for (int32_t c = 1; c < premiere && c <= NombreColonnes; ++c)
        x += Colonnes[static_cast<size_t>(c - 1)]->Largeur / 10.0;
    double fin = x;
    for (int32_t c = std::max(premiere, 1); c <= derniere && c <= NombreColonnes; ++c)
        fin += Colonnes[static_cast<size_t>(c - 1)]->Largeur / 10.0;
    const int32_t gauche = FRapport.PixelX(x);
    rect.setLeft(gauche);
    // QRect includes its right edge, and the next column starts on the pixel after it.
    rect.setRight(FRapport.PixelX(fin) - 1);
}

void TQRVCLBande::RectLignes(QRect& rect, int32_t premiere, int32_t derniere) const
{
    const double h = FRapport.HauteurLigne;
    rect.setTop(FRapport.PixelY(OrigineY + premiere * h));
    // Row n ends where row n + 1 starts: rows 2 to 3 of height 5 run from 10 to 20 units below the
    // origin.
    rect.setBottom(FRapport.PixelY(OrigineY + (derniere + 1) * h) - 1);
}

QRect TQRVCLBande::RectCellules(const QRect& rect, int32_t premiere, int32_t derniere, int32_t ligne,
                                int32_t lignes) const
{
    QRect zone = rect;
    RectColonnes(zone, premiere, derniere);
    // For a single row the top and bottom of the given rectangle are kept and `ligne` is not used.
    if (lignes > 1)
        RectLignes(zone, ligne, ligne + lignes - 1);
    return zone;
}

// ---- print ----

QFont TQRVCLBande::PoliceRapport(const QPainter& canevas) const
{
    QFont police = canevas.font();
    police.setFamily(QString::fromStdString(FRapport.PoliceNom));
    // Qt refuses a point size of 0 or less.
    police.setPointSize(std::max(1, FRapport.PoliceTaille));
    return police;
}

void TQRVCLBande::ImprimerLignes(QPainter& canevas, double offsetX, double offsetY)
{
    TEtatRapportBande& r = FRapport;
    QFont police = PoliceRapport(canevas);
    canevas.setFont(police);
    if (r.Mesure) {
        // The font height is in pixels; dividing by the pixels per unit gives report units.
        const double h = QFontMetricsF(canevas.font()).height() * r.CoeffHauteurLigne / r.PixelsParUniteY;
        HauteurLigne = h;
        MesurerPage(canevas, h);
        // MesurerPage may have left the font of the measured text on the canvas, so the report's
        // family and size are put back.
        canevas.setFont(PoliceRapport(canevas));
        return;
    }
    HauteurLigne = r.HauteurLigne;
    // The origin must be set before any routine runs, since RectColonnes and RectLignes start from
    // it.
    OrigineX = offsetX;
    OrigineY = offsetY;
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    canevas.setFont(police);
    // The page's first data row is loaded early so that the fixed rows can show its values. The
    // number is not checked here: on an empty report OnLire is asked for row 1.
    if (r.OnLire)
        r.OnLire(*this, r.LigneCourante + 1);
    // The columns' edges, converted once for the page.
    std::vector<int32_t> bords;
    // One more edge than columns: each cell takes its own edge and the next one, so neighbours
    // have neither gap nor overlap.
    bords.reserve(Colonnes.size() + 1);
    double x = OrigineX;
    bords.push_back(r.PixelX(x));
    for (const auto& colonne : Colonnes) {
        x += colonne->Largeur / 10.0;
        bords.push_back(r.PixelX(x));
    }
    const uint32_t total = r.LignesFixes + r.LignesParPage;
    for (uint32_t j = 0; j < total; ++j) {
        TEtatLigne etat;
        if (j >= r.LignesFixes) {
            etat.LigneDonnees = true;
            // The counter lives in the report and runs on from page to page, even past the last
            // row. With 50 data rows a page and 60 in all, the second page reads 51 to 60, then
            // draws 40 rows with LigneLue false.
            ++r.LigneCourante;
            if (r.LigneCourante <= r.NombreLignes) {
                etat.LigneLue = true;
                if (r.OnLire)
                    r.OnLire(*this, r.LigneCourante);
            }
        } else {
            etat.LigneFixe = true;
        }
        etat.PremiereLigneDonnees = j == r.LignesFixes;
        etat.DerniereLignePage = j == total - 1;
        // Only the counter is compared, so the fixed rows of an empty report have this set too.
        etat.DerniereLigneEtat = r.LigneCourante == r.NombreLignes;
        // Both edges are computed from the row index, not by adding up rounded heights, so
        // rounding errors do not build up down the page.
        const int32_t haut = r.PixelY(OrigineY + j * HauteurLigne);
        const int32_t bas = r.PixelY(OrigineY + (j + 1) * HauteurLigne);
        for (size_t c = 0; c < Colonnes.size(); ++c) {
            const TColonneBande& colonne = *Colonnes[c];
            QRect rect(QPoint(bords[c], haut), QPoint(bords[c + 1] - 1, bas - 1));
            if (colonne.Dessin)
                colonne.Dessin(*this, j, etat, canevas, rect);
            else if (colonne.DessinAvecDonnee)
                colonne.DessinAvecDonnee(*this, j, etat, canevas, rect, colonne.Donnee);
        }
    }
}

void TQRVCLBande::MesurerPage(QPainter& canevas, double hauteur)
{
    TEtatRapportBande& r = FRapport;
    const double lignes = hauteur > 0 ? std::trunc(Hauteur / hauteur) : 0;
    // The test keeps the unsigned subtraction from wrapping when only the fixed rows fit. A height
    // of 200 with rows of 4.5 gives 44 rows, so 43 for data with one fixed.
    r.LignesParPage = lignes > r.LignesFixes ? static_cast<uint32_t>(lignes) - r.LignesFixes : 0;
    r.HauteurLigne = hauteur;
    const QFontMetricsF mesure(canevas.font());
    r.LargeurLettre = mesure.horizontalAdvance(QLatin1Char('W')) / r.PixelsParUniteX;
    r.LargeurChiffre = mesure.horizontalAdvance(QLatin1Char('9')) / r.PixelsParUniteX;
    r.ResolutionX = canevas.device() != nullptr ? canevas.device()->logicalDpiX() : 0;
    // Without a text to measure, its width and page count keep their earlier values.
    if (r.TexteMesure.empty())
        return;
    QFont police = canevas.font();
    if (!r.PoliceTexteMesure.empty())
        police.setFamily(QString::fromStdString(r.PoliceTexteMesure));
    if (r.TailleTexteMesure > 0)
        police.setPointSize(r.TailleTexteMesure);
    police.setBold(r.GrasTexteMesure);
    police.setItalic(r.ItaliqueTexteMesure);
    canevas.setFont(police);
    const int32_t pixels = canevas.fontMetrics().horizontalAdvance(QString::fromStdString(r.TexteMesure));
    r.LargeurTexteMesure = pixels / r.PixelsParUniteX;
    // Millimetres become pixels at 25.4 to the inch: 190 at 300 dots an inch give 2244, so a text
    // of 3000 pixels needs 2 pages.
    const auto largeurPage = static_cast<int32_t>(std::trunc(r.ResolutionX * r.LargeurImprimable / 25.4));
    r.PagesTexteMesure = largeurPage > 0 ? pixels / largeurPage + 1 : 1;
}
