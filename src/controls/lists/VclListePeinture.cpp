// Painting and scrolling of the list.
#include "controls/lists/VclListe.h"

#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/time/Temps.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <type_traits>

namespace {

// Paints a grid-like list inside a scroll area's viewport and moves its visible corner. A paint
// computes the layout once, then draws separating lines and cells pane by pane, where a pane is a
// block of fixed or scrolling columns and rows, and ends with the background, the creation caption
// and the gesture line. Scrolling of whole cells passes through DeplacerCoin, which changes FCoin
// and lets AppliquerCoin shift the pixels; a list of one column scrolls sideways by pixels through
// FDecalageColonne instead. The scroll bars mirror those two fields and do not drive them, so
// MettreAJourPositions has to follow a change of either.
constexpr int32_t PositionMaxBarre = 32767;

// Silver is the transparent colour of the markers.
QImage Masquee(const QImage& source)
{
    // The conversion gives a separate image of 32-bit pixels with alpha, which lets each scan line
    // be read as QRgb and a pixel be cleared to full transparency. A null source stays null: its
    // height is 0 and the loop does not run.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == 0xC0C0C0)
                ligne[x] = 0;
    }
    return image;
}

} // namespace

// --- Painting ------------------------------------------------------------------------------------

// The pens and brushes of a list's cells, by colour.
struct TStylosCellulesListe {
    // Each array is used as a ring of six places. Entries from 0 to the matching Nombre counter
    // are filled, and the Prochain index is where the next new colour goes.
    std::array<std::pair<QColor, QPen>, 6> Stylos{};
    std::array<std::pair<QColor, QBrush>, 6> Brosses{};
    size_t NombreStylos = 0, ProchainStylo = 0, NombreBrosses = 0, ProchaineBrosse = 0;
};

namespace {

// A list whose title rows show one caption across all its columns (the transfer lists set it): the first
// column's title routine draws over the whole row, with no line nor edge between the columns there.
bool TitreSurToutesLesColonnes(const QObject& liste)
{
    // A property that was not set reads as an invalid QVariant, hence false, so such a list keeps
    // one title per column.
    return liste.property("TitreSurToutesLesColonnes").toBool();
}

// The title rows: the fixed rows but the creation row.
int32_t LignesTitre(const TVokCustomList& liste)
{
    // The creation row is the last fixed one, so two fixed rows with AvecCreation leave one title
    // row. The test on n keeps a list without fixed rows at 0 instead of -1.
    const int32_t n = liste.FixedRows();
    return n > 0 && (liste.VokOptions() & AvecCreation) != 0 ? n - 1 : n;
}

} // namespace

void TVokCustomList::paintEvent(QPaintEvent* e)
{
    QPainter peintre(viewport());
    // FCanevas points to a painter on this stack frame, so it is valid only while Peindre runs and
    // is cleared before the painter is destroyed.
    FCanevas = &peintre;
    Peindre(peintre, e->rect());
    FCanevas = nullptr;
}

// Works from back to front: lines of the panes, cells of the panes, background beyond the grid,
// then the creation caption and the gesture line on top. Moving a step changes what covers what.
void TVokCustomList::Peindre(QPainter& peintre, const QRect& clip)
{
    const TInfosDessinListe infos = CalculerInfosDessin();
    const int32_t largeur = infos.Horz.TailleClient, hauteur = infos.Vert.TailleClient;
    const int32_t fixeX = infos.Horz.LimiteFixe, fixeY = infos.Vert.LimiteFixe;
    const int32_t grilleY = infos.Vert.LimiteGrille;
    // The pixel offset starts the scrolling pane under the left fixed columns. With fixeX at 40
    // and an offset of 15, its first column is laid out from 25.
    const int32_t debutDefilement = fixeX - FDecalageColonne;
    const int32_t premiereDroite = FColCount - FRightFixedCols;
    const int32_t limiteDroite = FRightFixedCols > 0 ? infos.LimiteFixeDroite : largeur;
    const int32_t finDefilement = std::min(infos.Horz.LimiteGrille, limiteDroite);

    struct Zone {
        int32_t X0, Y0, X1, Y1, Colonne, Ligne, FinColonnes;
        bool Fixe;
    };
    // The two rows of titles start at row 0 and the data panes at FCoin.Y; the scrolling columns
    // start at FCoin.X. Without right fixed columns premiereDroite equals FColCount, so the last
    // two panes have no column to walk.
    const Zone zones[6] = {
        {0, 0, fixeX, fixeY, 0, 0, FFixedCols, true},
        {debutDefilement, 0, finDefilement, fixeY, FCoin.X, 0, premiereDroite, true},
        {0, fixeY, fixeX, grilleY, 0, FCoin.Y, FFixedCols, true},
        {debutDefilement, fixeY, finDefilement, grilleY, FCoin.X, FCoin.Y, premiereDroite, false},
        {infos.LimiteFixeDroite, 0, largeur, fixeY, premiereDroite, 0, FColCount, true},
        {infos.LimiteFixeDroite, fixeY, largeur, grilleY, premiereDroite, FCoin.Y, FColCount, true},
    };
    // The scrolling columns never paint over the fixed ones on either side.
    auto bornes = [&](const Zone& z) {
        // Only the bounds are cut, not the start used for layout: a pane laid out from 25 beside
        // fixed columns ending at 40 is bounded from 40, and its first column shows its right
        // part. An empty result makes both loops skip the pane.
        const int32_t gauche = z.Colonne >= FFixedCols && z.Colonne < premiereDroite ? std::max(z.X0, fixeX) : z.X0;
        return QRect(gauche, z.Y0, z.X1 - gauche, z.Y1 - z.Y0) & clip;
    };

    // A clip costs a painter state and a clip region at every paint: the panes go without it when no cell can
    // reach another pane drawn before it, that is when the columns are not scrolled under fixed ones on the left
    // and no fixed column stands on the right. Cells never start above or left of their pane then; the panes
    // below and right of a pane, and the background past the grid's end, are drawn after it.
    const bool decoupe = !((FDecalageColonne == 0 || fixeX == 0) && FRightFixedCols == 0);
    for (const Zone& z : zones) {
        const QRect b = bornes(z);
        if (b.isEmpty() || (infos.Horz.LargeurLigne == 0 && infos.Vert.LargeurLigne == 0))
            continue;
        if (decoupe) {
            // The saved state confines the clip to one pane; left in place it would also cut the
            // background and the caption drawn later.
            peintre.save();
            peintre.setClipRect(b);
        }
        PeindreLignes(peintre, infos, z.X0, z.Y0, z.X1, z.Y1, z.Colonne, z.Ligne, z.FinColonnes, z.Fixe, b);
        if (decoupe)
            peintre.restore();
    }
    // A second pass, after the lines of all the panes, so a cell wins wherever its drawing and a
    // line share a pixel.
    for (const Zone& z : zones) {
        const QRect b = bornes(z);
        if (b.isEmpty())
            continue;
        if (decoupe) {
            peintre.save();
            peintre.setClipRect(b);
        }
        PeindreCellules(peintre, infos, z.Colonne, z.Ligne, z.FinColonnes, z.X0, z.Y0, z.X1, z.Y1,
                        z.Fixe ? FFixedColor : FColor, z.Fixe ? gdFixed : 0, b);
        if (decoupe)
            peintre.restore();
    }

    const QColor fond = QCouleur(FCouleursSkinnees ? CouleurFondSkin : FColor);
    // Two strips cover what the cells leave: one right of the last scrolling column, stopping at
    // the right fixed columns, and one below the last row over the full width.
    if (infos.Horz.LimiteGrille < limiteDroite)
        peintre.fillRect(QRect(infos.Horz.LimiteGrille, 0, limiteDroite - infos.Horz.LimiteGrille, hauteur) & clip,
                         fond);
    if (grilleY < hauteur)
        peintre.fillRect(QRect(0, grilleY, largeur, hauteur - grilleY) & clip, fond);

    PeindreLibelleCreation(peintre, infos);
    DessinerTraitGeste(peintre, infos);
}

// The line of a column sizing (1 pixel down to the grid's end) or of a row or column move (5 pixels
// across the list, on the target's far edge when moving forward): dotted, inverting what is under it.
void TVokCustomList::DessinerTraitGeste(QPainter& peintre, const TInfosDessinListe& infos)
{
    if (FEtatGrille == TEtatGrille::gsNormal)
        return;
    peintre.save();
    peintre.setClipping(false);
    // XOR with white turns each colour into its complement, for instance 204060 into DFBF9F, so
    // the line needs no colour chosen to suit the cells under it. The save and restore keep this
    // mode away from later drawing.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen plume(Qt::white);
    plume.setStyle(Qt::DotLine);
    plume.setCapStyle(Qt::FlatCap);
    if (FEtatGrille == TEtatGrille::gsColSizing) {
        plume.setWidth(1);
        peintre.setPen(plume);
        peintre.drawLine(FPositionTaille, 0, FPositionTaille, std::max(0, infos.Vert.LimiteGrille - 1));
    } else {
        const bool colonne = FEtatGrille == TEtatGrille::gsColMoving;
        const int32_t cible = FPositionDeplacement;
        int32_t bord = PositionAxe(colonne, cible, infos);
        // Dragging column 2 onto column 5 puts the line on the right edge of 5, while dragging it
        // onto column 1 uses the left edge of 1. Rows do the same with bottom and top.
        if (cible > FIndexDeplacement)
            bord += colonne ? LargeurColonneGrille(cible) : HauteurLigneGrille(cible);
        plume.setWidth(5);
        peintre.setPen(plume);
        if (colonne)
            peintre.drawLine(bord, 0, bord, infos.Vert.TailleClient);
        else
            peintre.drawLine(0, bord, infos.Horz.TailleClient, bord);
    }
    peintre.restore();
}

// Walks the pane from (x0, y0), adding each column width or row height, and fills the strip that
// follows it. Vertical strips go first, so horizontal ones win at the crossings, and the merged
// headings come last because they erase parts of both.
void TVokCustomList::PeindreLignes(QPainter& peintre, const TInfosDessinListe& infos, int32_t x0, int32_t y0,
                                   int32_t x1, int32_t y1, int32_t colonne, int32_t ligne, int32_t derniereColonne,
                                   bool fixe, const QRect& clip)
{
    const int32_t lh = infos.Horz.LargeurLigne, lv = infos.Vert.LargeurLigne;
    TColor couleurLigne;
    // Fixed panes and data panes have separate line colours. Without a skin, data lines are
    // silver, except on a silver list, where they would vanish and take a darker grey.
    if (fixe)
        couleurLigne = FCouleursSkinnees ? CouleurLignesFixesSkin : clBlack;
    else if (FCouleursSkinnees)
        couleurLigne = CouleurLignesSkin;
    else
        couleurLigne = FColor == CouleurRGB(0xC0, 0xC0, 0xC0) ? CouleurRGB(0x80, 0x80, 0x80) : CouleurRGB(0xC0, 0xC0, 0xC0);
    const QColor fond = QCouleur(fixe ? FFixedColor : FColor);
    const bool verticales = (FOptions & (fixe ? goFixedVertLine : goVertLine)) != 0;
    const bool horizontales = (FOptions & (fixe ? goFixedHorzLine : goHorzLine)) != 0;
    // A hidden line is a strip of the cells' colour.
    if (lh > 0) {
        const QColor c = verticales ? QCouleur(couleurLigne) : fond;
        // Under a caption across the columns the lines start below the title rows.
        int32_t haut = y0;
        // Only a pane starting at row 0 holds titles. Two title rows of 18 pixels with 1-pixel
        // lines give haut = 38 from y0 = 0: above it the strip takes the background colour, below
        // it the line colour.
        if (ligne == 0 && TitreSurToutesLesColonnes(*this))
            for (int32_t r = 0; r < LignesTitre(*this) && haut < y1; ++r)
                haut += HauteurLigneGrille(r) + lv;
        int32_t x = x0;
        // A column of 50 at x = 0 has its line at 50 and, with a thickness of 1, the next column
        // starts at 51. Columns left of the clip still advance x, otherwise the following lines
        // would be misplaced. QRect::right() is inclusive, hence the <=.
        for (int32_t i = colonne; i < derniereColonne && x < x1 && x <= clip.right(); ++i) {
            x += LargeurColonneGrille(i);
            if (x + lh > clip.left()) {
                if (haut > y0)
                    peintre.fillRect(QRect(x, y0, lh, std::min(haut, y1) - y0), fond);
                if (haut < y1)
                    peintre.fillRect(QRect(x, haut, lh, y1 - haut), c);
            }
            x += lh;
        }
    }
    if (lv > 0) {
        const QColor c = horizontales ? QCouleur(couleurLigne) : fond;
        int32_t y = y0;
        for (int32_t i = ligne; i < FRowCount && y < y1 && y <= clip.bottom(); ++i) {
            y += HauteurLigneGrille(i);
            if (y + lv > clip.top())
                peintre.fillRect(QRect(x0, y, x1 - x0, lv), c);
            y += lv;
        }
    }
    // Inside a merged heading the lines are the cells' colour: the heading reads as one cell.
    if (ligne == 0 && ATitresFusionnes()) {
        int32_t y = y0;
        for (int32_t r = 0; r < LignesTitre(*this) && y < y1; ++r) {
            const int32_t h = HauteurLigneGrille(r);
            int32_t x = x0;
            for (int32_t i = colonne; i < derniereColonne && x < x1 && x <= clip.right(); ++i) {
                const int32_t w = LargeurColonneGrille(i);
                const QRect cellule(x, y, w, h);
                const QRect zone = ZoneTitre(i, r, cellule);
                const bool droite = zone.right() > cellule.right(), dessous = zone.bottom() > cellule.bottom();
                if (droite && lh > 0)
                    peintre.fillRect(QRect(x + w, y, lh, h), fond);
                if (dessous && lv > 0)
                    peintre.fillRect(QRect(x, y + h, w, lv), fond);
                // The two fills above stop short of the crossing of the lines, so a heading that
                // extends both ways needs this corner filled separately.
                if (droite && dessous && lh > 0 && lv > 0)
                    peintre.fillRect(QRect(x + w, y + h, lh, lv), fond);
                x += w + lh;
            }
            y += h + lv;
        }
    }
}

// Walks rows from top to bottom and, in each, columns from left to right, preparing the painter
// before DrawCell and finishing the cell after it. It runs once per pane, so the owner's record
// callbacks make a complete round for each pane that draws data rows.
void TVokCustomList::PeindreCellules(QPainter& peintre, const TInfosDessinListe& infos, int32_t colonne,
                                     int32_t ligne, int32_t derniereColonne, int32_t x0, int32_t y0, int32_t x1,
                                     int32_t y1, TColor couleur, TListVokDrawState etatZone, const QRect& clip)
{
    const int32_t lh = infos.Horz.LargeurLigne, lv = infos.Vert.LargeurLigne;
    const int32_t premiereDroite = FColCount - FRightFixedCols;
    const TColor texteFixe = FCouleursSkinnees ? CouleurTexteFixeSkin : FCouleurPolice;
    // The few pens and brushes of the cells, made once and kept with the list rather than made once a cell;
    // the font set only when a cell's drawing changed it.
    if (!FStylosCellules)
        FStylosCellules = std::make_shared<TStylosCellulesListe>();
    TStylosCellulesListe& cache = *FStylosCellules;
    // A pen or a brush of the colour: the one kept, else made in the next place of the ring.
    const auto garde = [](auto& gardes, size_t& nombre, size_t& prochain, TColor c) -> const auto& {
        const QColor q = QCouleur(c);
        for (size_t i = 0; i < nombre; ++i)
            if (gardes[i].first == q)
                return gardes[i].second;
        const size_t i = prochain;
        // A seventh colour goes back to place 0 and replaces the oldest entry, while the count
        // stays at 6. A reference returned earlier may then show another colour, so it has to be
        // used at once, as the setPen and setBrush calls do.
        prochain = (i + 1) % gardes.size();
        nombre = std::max(nombre, i + 1);
        // The type is deduced from the array, which lets one lambda build a QPen or a QBrush from
        // the same colour.
        gardes[i] = {q, std::decay_t<decltype(gardes[i].second)>(q)};
        return gardes[i].second;
    };
    const auto stylo = [&](TColor c) -> const QPen& {
        return garde(cache.Stylos, cache.NombreStylos, cache.ProchainStylo, c);
    };
    const auto brosse = [&](TColor c) -> const QBrush& {
        return garde(cache.Brosses, cache.NombreBrosses, cache.ProchaineBrosse, c);
    };
    const QFont police = font();
    bool premiereDonnee = true;
    int32_t y = y0;
    for (int32_t r = ligne; r < FRowCount && y < y1 && y <= clip.bottom(); ++r) {
        const int32_t h = HauteurLigneGrille(r);
        // Rows wholly above the clip are passed over before any callback, so the owner is first
        // sent to the first row really drawn, not to the top of the pane.
        if (y + h + lv <= clip.top()) {
            y += h + lv;
            continue;
        }
        const bool donnee = r >= FFixedRows;
        // Owners walk their records along the rows drawn, top to bottom.
        if (donnee) {
            // The first data row saves the owner's position and goes to that row; each later one
            // advances by a single step. This relies on r growing by one without gaps, so a row
            // must not be skipped after the first has been drawn.
            if (premiereDonnee) {
                if (SurSauverPointeurs)
                    SurSauverPointeurs(this);
                if (SurAccederAuPremier)
                    SurAccederAuPremier(this, {colonne, r});
                premiereDonnee = false;
            } else if (SurAvancer) {
                SurAvancer(this, {colonne, r});
            }
        }
        const bool creation = EstLigneCreation(r);
        // Selection counts data rows from 1: with two fixed rows, row 2 of the grid is number 1.
        const bool selectionnee = donnee && (FVokOptions & SansSelection) == 0
                                  && LigneEstSelectionnee(static_cast<uint32_t>(r - FFixedRows + 1));
        const bool titreEntier = r < LignesTitre(*this) && TitreSurToutesLesColonnes(*this);
        int32_t x = x0;
        for (int32_t c = colonne; c < derniereColonne && x < x1 && x <= clip.right(); ++c) {
            int32_t w = LargeurColonneGrille(c);
            if (titreEntier) {
                // One cell over every column of the row, drawn by the first one.
                if (c != colonne)
                    break;
                // The lines between the columns are counted in the width: three columns of 50 with
                // 1-pixel lines give 50 + 51 + 51 = 152. The column that draws is the pane's
                // first, which in a scrolled list is the first visible one.
                for (int32_t k = c + 1; k < derniereColonne; ++k)
                    w += lh + LargeurColonneGrille(k);
            }
            const QRect cellule(x, y, w, h);
            x += w + lh;
            // x has already moved on, so a column of no width or one outside the clip is skipped
            // without shifting its neighbours.
            if (w <= 0 || h <= 0 || !cellule.intersects(clip))
                continue;
            // The cell about to be typed in shows blank under its field.
            if (FCelluleBlanche == TListCoord{c, r}) {
                peintre.fillRect(cellule, Qt::white);
                continue;
            }
            TListVokDrawState etat = etatZone;
            if (selectionnee)
                etat |= gdSelected;
            const bool defilante = c >= FFixedCols && c < premiereDroite;
            TColor texte = defilante && (donnee || creation) ? FCouleurPolice : texteFixe;
            TColor fond = couleur;
            // Selection takes precedence over the creation colours, but only in scrolling columns.
            // Fixed columns of a selected row keep the pane's colours, although DrawCell still
            // receives gdSelected for them.
            if (FDefaultDrawing) {
                if (selectionnee && defilante) {
                    fond = CouleurSelection;
                    texte = clHighlightText;
                } else if (creation) {
                    fond = FCreateColor;
                    texte = CouleurTexteCreationSkin;
                }
                // DrawCell can leave another font on the painter. Comparing first avoids setting
                // the same font again for each cell.
                if (peintre.font() != police)
                    peintre.setFont(police);
                peintre.setPen(stylo(texte));
                peintre.setBrush(brosse(fond));
                peintre.fillRect(cellule, QCouleur(fond));
            }
            DrawCell(c, r, cellule, etat);
            if (FDefaultDrawing) {
                // Fixed cells other than the creation row look raised thanks to a light pixel
                // along their top and left edges, painted after DrawCell so that the cell's
                // content does not cover it.
                if (FCtl3D && (etat & gdFixed) != 0 && !creation) {
                    const QColor clair = QCouleur(clBtnHighlight);
                    // A merged heading has its raised edge on its own top and left only.
                    const QRect zone = !donnee && ATitresFusionnes() ? ZoneTitre(c, r, cellule) : cellule;
                    if (zone.top() == cellule.top())
                        peintre.fillRect(QRect(cellule.left(), cellule.top(), cellule.width(), 1), clair);
                    // Without vertical lines the columns read as one surface, so only the pane's
                    // first column gets a left edge.
                    if (((FOptions & goFixedVertLine) != 0 || c == colonne) && zone.left() == cellule.left())
                        peintre.fillRect(QRect(cellule.left(), cellule.top(), 1, cellule.height()), clair);
                }
                peintre.setPen(stylo(texte));
                peintre.setBrush(brosse(fond));
            }
        }
        y += h + lv;
    }
    // Called only if a data row was drawn, so a restore is not sent without the save that goes
    // with it.
    if (!premiereDonnee && SurRestaurerPointeurs)
        SurRestaurerPointeurs(this);
}

// Writes one bold caption across the whole creation row, between the markers, over cells that are
// already painted. It therefore has to run after PeindreCellules.
void TVokCustomList::PeindreLibelleCreation(QPainter& peintre, const TInfosDessinListe& infos)
{
    if (!FCouleursSkinnees || (FVokOptions & AvecCreation) == 0 || FModeEdition == 2 || FFixedRows < 1)
        return;
    if (LibelleCreationLong.empty() && LibelleCreationCourt.empty())
        return;
    const int32_t ligne = FFixedRows - 1;
    const int32_t haut = PositionAxe(false, ligne, infos);
    const int32_t hauteur = HauteurLigneGrille(ligne);
    int32_t gauche = 0;
    const QImage& marqueur = MarqueurGauche();
    // Room for the left marker, plus 2 pixels, is kept only while column 0 is at the corner; once
    // the list is scrolled the caption starts at the edge.
    if (FCoin.X == 0 && !marqueur.isNull())
        gauche += marqueur.width() + 2;
    int32_t droite;
    const int32_t derniere = FColCount - 1;
    // The last column is entirely in view if it is fixed on the right, or if it is the last
    // visible one and is not cut. Only then can the caption end at its edge; otherwise it runs to
    // the client area's.
    const bool entiere = FRightFixedCols > 0
                         || (infos.Horz.DernierVisible >= derniere && infos.Horz.LimiteVisible == infos.Horz.LimiteGrille);
    if (derniere >= 0 && entiere) {
        droite = PositionAxe(true, derniere, infos) + LargeurColonneGrille(derniere);
        // With the last column at 200, 80 wide, and a marker of 10, the band ends at 280 - 12 =
        // 268.
        if (FCreateBitmap == TCreateBitmap::cbIndicators && !MarqueurDroit().isNull())
            droite -= MarqueurDroit().width() + 2;
    } else {
        droite = infos.Horz.TailleClient - 1;
    }
    const QRect bande(gauche, haut, droite - gauche, hauteur);
    if (bande.isEmpty())
        return;
    QFont gras = font();
    gras.setBold(true);
    const QFontMetrics mesure(gras);
    QString texte = QStringLiteral("< %1 >").arg(QString::fromStdString(LibelleCreationLong));
    // The long caption has to be strictly narrower than the band: 120 pixels of text in a band of
    // 120 already gives way to the short one.
    if (LibelleCreationLong.empty() || mesure.horizontalAdvance(texte) >= bande.width())
        texte = QStringLiteral("< %1 >").arg(QString::fromStdString(LibelleCreationCourt));
    peintre.save();
    // The clip cuts a caption that is still too wide, so it cannot run over the markers.
    peintre.setClipRect(bande);
    peintre.setBrush(QCouleur(FCreateColor));
    peintre.setFont(gras);
    peintre.setPen(QCouleur(CouleurTexteCreationSkin));
    DessinerTexteCellule(peintre, bande, 3, 2, texte, DT_LEFT | DT_SINGLELINE);
    peintre.restore();
}

// --- Scrolling -----------------------------------------------------------------------------------

TListCoord TVokCustomList::CoinMaximum() const
{
    const TInfosDessinListe infos = CalculerInfosDessin();
    // Walks back from the last item while whole items fit, leaving out the line after the last
    // one. With 100 pixels, rows of 20 and lines of 1, four rows take 83 and five would take 104,
    // so a last row of 9 gives a corner of 6.
    auto maximum = [](int32_t derniere, int32_t fixes, int32_t place, int32_t ligne, auto taille) {
        int32_t resultat = derniere;
        int32_t etendue = 0;
        for (int32_t i = derniere; i >= fixes; --i) {
            etendue += taille(i) + ligne;
            if (etendue - ligne > place)
                break;
            resultat = i;
        }
        // If even the last item is too large, it remains the answer and can still be reached. With
        // no scrolling item at all, the result is the first index after the fixed ones.
        return std::max(resultat, fixes);
    };
    const int32_t x = maximum(FColCount - FRightFixedCols - 1, FFixedCols, infos.LimiteFixeDroite - infos.Horz.LimiteFixe,
                              infos.Horz.LargeurLigne, [this](int32_t i) { return LargeurColonneGrille(i); });
    const int32_t y = maximum(FRowCount - 1, FFixedRows, infos.Vert.TailleClient - infos.Vert.LimiteFixe,
                              infos.Vert.LargeurLigne, [this](int32_t i) { return HauteurLigneGrille(i); });
    return {x, y};
}

// The corner is not clamped here: callers keep it between the fixed count and CoinMaximum(), as
// Defiler and MettreAJourBarres do. An unchanged corner returns early, so neither CoinVaChanger
// nor CoinChange is called for it.
void TVokCustomList::DeplacerCoin(int32_t colonne, int32_t ligne)
{
    if (colonne == FCoin.X && ligne == FCoin.Y)
        return;
    const TListCoord ancien = FCoin;
    FCoin = {colonne, ligne};
    AppliquerCoin(ancien);
}

void TVokCustomList::AffecterPremiereColonneVisible(int32_t colonne)
{
    DeplacerCoin(colonne, FCoin.Y);
}

void TVokCustomList::AffecterPremiereLigneVisible(int32_t ligne)
{
    DeplacerCoin(FCoin.X, ligne);
}

// FCoin already holds the new corner, and the old one arrives as a parameter to measure the move.
// CoinVaChanger runs before anything shifts on screen and CoinChange after the pixels are moved or
// invalidated.
void TVokCustomList::AppliquerCoin(const TListCoord& ancien)
{
    CoinVaChanger(ancien, FCoin);
    MettreAJourPositions();
    const TInfosDessinListe infos = CalculerInfosDessin();
    const int32_t largeur = infos.Horz.TailleClient, hauteur = infos.Vert.TailleClient;
    const int32_t droite = FRightFixedCols > 0 ? infos.LimiteFixeDroite : largeur;
    // The pixel distance, counted no further than past the visible area: a longer jump repaints.
    auto distance = [](int32_t de, int32_t a, int32_t ligne, int32_t limite, auto taille) {
        int32_t d = 0;
        // Going from row 3 to row 5 with rows of 20 and lines of 1 gives 42, and the way back -42.
        // The loop stops once the limit is passed, so a jump over thousands of rows does not add
        // them all up.
        for (int32_t i = std::min(de, a); i < std::max(de, a) && d <= limite; ++i)
            d += taille(i) + ligne;
        return a >= de ? d : -d;
    };
    const int32_t dx = distance(ancien.X, FCoin.X, infos.Horz.LargeurLigne, droite - infos.Horz.LimiteFixe,
                                [this](int32_t i) { return LargeurColonneGrille(i); });
    const int32_t dy = distance(ancien.Y, FCoin.Y, infos.Vert.LargeurLigne, hauteur - infos.Vert.LimiteFixe,
                                [this](int32_t i) { return HauteurLigneGrille(i); });
    // QWidget::scroll with a rectangle does not move child widgets, so a viewport that holds any
    // is repainted entirely.
    const bool enfants = !viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    if (enfants || std::abs(dx) > droite - infos.Horz.LimiteFixe || std::abs(dy) > hauteur - infos.Vert.LimiteFixe) {
        Invalidate();
    } else {
        // Pixels move; only what the move uncovers is painted again.
        if (dx != 0)
            viewport()->scroll(-dx, 0, QRect(infos.Horz.LimiteFixe, 0, droite - infos.Horz.LimiteFixe, hauteur));
        // Fixed columns follow their rows, so a vertical move shifts the full width and leaves
        // only the fixed rows. In the same way the horizontal move includes the title rows.
        if (dy != 0)
            viewport()->scroll(0, -dy, QRect(0, infos.Vert.LimiteFixe, largeur, hauteur - infos.Vert.LimiteFixe));
    }
    CoinChange();
}

void TVokCustomList::MettreAJourPositions()
{
    const TListCoord max = CoinMaximum();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    int32_t ph;
    // With one column the bar's value is the pixel offset itself. Otherwise it is the corner's
    // share of the way to its maximum, and the test on max avoids dividing by zero when nothing
    // can scroll.
    if (FColCount == 1)
        ph = FDecalageColonne;
    else
        ph = max.X > FFixedCols ? MulDiv(FCoin.X - FFixedCols, PositionMaxBarre, max.X - FFixedCols) : 0;
    // With one fixed row and a maximum corner of 101, row 1 gives 0 and row 101 gives 32767.
    const int32_t pv = std::clamp(
        max.Y > FFixedRows ? MulDiv(FCoin.Y - FFixedRows, PositionMaxBarre, max.Y - FFixedRows) : 0,
        -PositionMaxBarre, PositionMaxBarre);
    if (h->value() != ph)
        h->setValue(ph);
    if (v->value() != pv)
        v->setValue(pv);
}

void TVokCustomList::MettreAJourBarres()
{
    if (FDansBarres)
        return;
    // Changing a range can show or hide a bar, which resizes the viewport and comes back here
    // through resizeEvent. The flag stops that nested call, and the second pass takes the new size
    // into account.
    FDansBarres = true;
    // Twice: showing one bar narrows the room of the other.
    for (int passe = 0; passe < 2; ++passe) {
        const TListCoord max = CoinMaximum();
        QScrollBar* h = horizontalScrollBar();
        QScrollBar* v = verticalScrollBar();
        if (FColCount == 1) {
            const int32_t client = viewport()->width();
            // A column of 500 in a client width of 300 gives a range of 0 to 200 pixels. If the
            // column shrinks or the list widens, an offset beyond the new end is pulled back
            // below.
            h->setRange(0, std::max(0, LargeurColonneGrille(0) - client));
            h->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0'))));
            h->setPageStep(std::max(1, client));
            if (FDecalageColonne > h->maximum())
                AffecterDecalageColonne(h->maximum());
        } else {
            // The range is either complete or empty. The steps can stay at 1 because Defiler works
            // from the kind of action and not from the distance the bar moved.
            h->setRange(0, max.X > FFixedCols ? PositionMaxBarre : 0);
            h->setSingleStep(1);
            h->setPageStep(1);
            if (FDecalageColonne != 0)
                AffecterDecalageColonne(0);
        }
        v->setRange(0, max.Y > FFixedRows ? PositionMaxBarre : 0);
        v->setSingleStep(1);
        v->setPageStep(1);
        // After rows or columns were removed, or the list enlarged, the corner may lie past the
        // last useful one and is brought back.
        if (FCoin.X > max.X || FCoin.Y > max.Y)
            DeplacerCoin(std::min(FCoin.X, max.X), std::min(FCoin.Y, max.Y));
        // DeplacerCoin does nothing when the corner stays the same, yet its position on the bar
        // may differ because the maximum changed.
        MettreAJourPositions();
    }
    // Bit 1 stands for the horizontal bar and bit 2 for the vertical one. isVisibleTo answers for
    // the bar within the list, even while the list itself is not on screen.
    FBarresPresentes = (horizontalScrollBar()->isVisibleTo(this) ? 1 : 0)
                       | (verticalScrollBar()->isVisibleTo(this) ? 2 : 0);
    FDansBarres = false;
}

void TVokCustomList::DefilementHorizontal(TScrollCode code, int32_t position)
{
    Defiler(true, code, position);
}

void TVokCustomList::DefilementVertical(TScrollCode code, int32_t position)
{
    Defiler(false, code, position);
}

// Turns a scroll code into a target corner on one axis, clamps it and leaves the other axis as it
// is. Nothing scrolls while FRoutineSaisieEnCours is set.
void TVokCustomList::Defiler(bool horz, TScrollCode code, int32_t position)
{
    if (FRoutineSaisieEnCours)
        return;
    if (!hasFocus() && isVisible() && isEnabled() && TabStop && (FVokOptions & AvecModification) == 0)
        setFocus();
    if (horz && FColCount == 1) {
        DefilerPixels(code, position);
        return;
    }
    const TInfosDessinListe infos = CalculerInfosDessin();
    const TListCoord max = CoinMaximum();
    const int32_t minimum = horz ? FFixedCols : FFixedRows;
    const int32_t maximum = horz ? max.X : max.Y;
    const int32_t actuel = horz ? FCoin.X : FCoin.Y;
    const TInfosAxeListe& axe = horz ? infos.Horz : infos.Vert;
    auto taille = [&](int32_t i) { return (horz ? LargeurColonneGrille(i) : HauteurLigneGrille(i)) + axe.LargeurLigne; };
    int32_t nouveau = actuel;
    switch (code) {
    case TScrollCode::scLineUp: nouveau = actuel - 1; break;
    case TScrollCode::scLineDown: nouveau = actuel + 1; break;
    case TScrollCode::scPageUp: {
        // As many as fit before the present top.
        int32_t place = (horz ? infos.LimiteFixeDroite : axe.TailleClient) - axe.LimiteFixe;
        // With 100 pixels and rows of 21 including their line, four rows fit, so a corner at 20
        // goes to 16. A previous row too tall for the space still counts as one, otherwise the
        // list would be stuck.
        int32_t n = 0;
        for (int32_t i = actuel - 1; i >= minimum && place >= taille(i); --i, ++n)
            place -= taille(i);
        nouveau = actuel - std::max(1, n);
        break;
    }
    // The last visible item becomes the first: corner 10 with 14 last visible gives 14. At least
    // one step is made even if a single item fills the view.
    case TScrollCode::scPageDown: nouveau = actuel + std::max(1, axe.DernierVisible - actuel); break;
    case TScrollCode::scTrack:
        if ((FOptions & goThumbTracking) == 0)
            return;
        // The inverse of the proportion in MettreAJourPositions: 0 gives the first scrolling item
        // and 32767 the maximum corner.
        nouveau = MulDiv(position, maximum - minimum, PositionMaxBarre) + minimum;
        break;
    case TScrollCode::scPosition: nouveau = MulDiv(position, maximum - minimum, PositionMaxBarre) + minimum; break;
    case TScrollCode::scTop: nouveau = minimum; break;
    case TScrollCode::scBottom: nouveau = maximum; break;
    case TScrollCode::scEndScroll: return;
    }
    // std::clamp needs an upper bound not below the lower one, which the inner max guarantees.
    nouveau = std::clamp(nouveau, minimum, std::max(minimum, maximum));
    if (horz)
        DeplacerCoin(nouveau, FCoin.Y);
    else
        DeplacerCoin(FCoin.X, nouveau);
}

// The single-column counterpart of the steps in Defiler. Positions need no conversion, since
// MettreAJourBarres gives the bar a range in pixels.
void TVokCustomList::DefilerPixels(TScrollCode code, int32_t position)
{
    const int32_t client = viewport()->width();
    const int32_t maximum = std::max(0, LargeurColonneGrille(0) - client);
    const int32_t ligne = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int32_t nouveau = FDecalageColonne;
    switch (code) {
    case TScrollCode::scLineUp: nouveau -= ligne; break;
    case TScrollCode::scLineDown: nouveau += ligne; break;
    case TScrollCode::scPageUp: nouveau -= client; break;
    case TScrollCode::scPageDown: nouveau += client; break;
    case TScrollCode::scTrack:
        if ((FOptions & goThumbTracking) == 0)
            return;
        nouveau = position;
        break;
    case TScrollCode::scPosition: nouveau = position; break;
    case TScrollCode::scTop: nouveau = 0; break;
    case TScrollCode::scBottom: nouveau = maximum; break;
    case TScrollCode::scEndScroll: return;
    }
    AffecterDecalageColonne(std::clamp(nouveau, 0, maximum));
}

void TVokCustomList::AffecterDecalageColonne(int32_t decalage)
{
    if (decalage == FDecalageColonne)
        return;
    const int32_t ancien = FDecalageColonne;
    // The field is set before the handler is called, so a handler that reads it finds the new
    // offset.
    FDecalageColonne = decalage;
    if (SurDecalageColonne)
        SurDecalageColonne(this, decalage);
    // Going from 0 to 30 scrolls by -30, which moves the content left. Without a rectangle,
    // QWidget::scroll takes child widgets along, so they stay over their cells.
    viewport()->scroll(ancien - decalage, 0);
    InvaliderRectangle(QRect(0, 0, viewport()->width(), CalculerInfosDessin().Vert.LimiteFixe));
    MettreAJourPositions();
}

void TVokCustomList::RelierBarre(QScrollBar* barre, bool horz)
{
    // Qt emits this signal once sliderPosition has moved but before value follows. That leaves
    // time to scroll by whole cells and put the thumb back on the place the list really reached.
    connect(barre, &QAbstractSlider::actionTriggered, this, [this, barre, horz](int action) {
        TScrollCode code;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::scLineUp; break;
        case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::scLineDown; break;
        case QAbstractSlider::SliderPageStepSub: code = TScrollCode::scPageUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::scPageDown; break;
        case QAbstractSlider::SliderToMinimum: code = TScrollCode::scTop; break;
        case QAbstractSlider::SliderToMaximum: code = TScrollCode::scBottom; break;
        case QAbstractSlider::SliderMove: code = TScrollCode::scTrack; break;
        default: return;
        }
        // The position counts only for scTrack here; the line, page and end codes are worked out
        // from the present corner or offset.
        Defiler(horz, code, barre->sliderPosition());
        // The bar shows where the list went, except while an untracked thumb is dragged.
        if (code != TScrollCode::scTrack || (FOptions & goThumbTracking) != 0)
            barre->setSliderPosition(barre->value());
    });
    connect(barre, &QAbstractSlider::sliderReleased, this, [this, barre, horz] {
        // Applies the final position even if the drag was not tracked, then aligns the thumb. With
        // three possible steps, a thumb released at 11500 selects the first step and settles at
        // 10922.
        Defiler(horz, TScrollCode::scPosition, barre->sliderPosition());
        barre->setSliderPosition(barre->value());
    });
}

// The bars' own moves scroll nothing: the list scrolls whole cells itself.
void TVokCustomList::scrollContentsBy(int dx, int dy)
{
    (void)dx;
    (void)dy;
}

void TVokCustomList::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The base class comes first, so the bars are computed from the new size.
    MettreAJourBarres();
}

void TVokCustomList::wheelEvent(QWheelEvent* e)
{
    // One row a notch; a touchpad's pixels count one row a default row height.
    const int32_t pas = FMolette.Pas(*e, FDefaultRowHeight + FListLineWidth);
    if (pas != 0) {
        // The sum is made in 64 bits so that a large step cannot overflow before it is clamped to
        // the rows that can be scrolled.
        const int64_t cible = std::clamp<int64_t>(int64_t{FCoin.Y} + pas, FFixedRows,
                                                  std::max(FFixedRows, CoinMaximum().Y));
        if (cible != FCoin.Y)
            DeplacerCoin(FCoin.X, static_cast<int32_t>(cible));
    }
    // Accepted even when the list is already at its end, so the wheel does not start scrolling a
    // parent widget.
    e->accept();
}

void TVokCustomList::SurvolChange(bool dedans)
{
    // Rows are dragged out of the list to be deleted: only a ghost without its button goes.
    if (!dedans && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        AbandonnerGlisser();
    const TNotifyEventQt& evenement = dedans ? OnMouseEnter : OnMouseLeave;
    if (evenement)
        evenement(this);
}

void TVokCustomList::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    // Gaining or losing focus repaints only the selected zone, enough for cells whose look depends
    // on focus.
    const QRect z = ZoneSelection();
    InvaliderZone(z.left(), z.top(), z.right(), z.bottom());
}

void TVokCustomList::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    const QRect z = ZoneSelection();
    InvaliderZone(z.left(), z.top(), z.right(), z.bottom());
}

// Tries creation first, then modification of a data row, and returns as soon as one applies.
// OnDblClick is therefore called only for a left double click that opened neither.
void TVokCustomList::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Recorded before any edit or handler runs, so code called from here reads the keys and
    // buttons of this double click.
    EtatTouchesListe = {e->modifiers(), e->buttons(), true};
    // A double click on the creation row creates, as a click does, unless its press already started it.
    if (e->button() == Qt::LeftButton && Editable && !FRoutineSaisieEnCours && !FEditionEnCours) {
        const TListCoord c = CelluleAuPoint(static_cast<int32_t>(e->position().x()), static_cast<int32_t>(e->position().y()));
        if (c.X >= 0 && EstLigneCreation(c.Y)) {
            EditerCreation(c);
            return;
        }
    }
    if (e->button() == Qt::LeftButton && (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0 &&
        (FVokOptions & AvecModification) != 0 && Editable && !FRoutineSaisieEnCours) {
        const TListCoord c = CelluleAuPoint(static_cast<int32_t>(e->position().x()), static_cast<int32_t>(e->position().y()));
        if (c.X >= 0 && c.Y >= FFixedRows) {
            // A row that is already selected keeps the present selection, including other rows;
            // only an unselected row becomes the sole one.
            if (!LigneEstSelectionnee(static_cast<uint32_t>(c.Y - FFixedRows + 1)))
                SelectionnerLigneSeule(c);
            EditerModification(c);
            return;
        }
    }
    QAbstractScrollArea::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TVokCustomList::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // Font metrics set the single step of a one-column list, so the bars are recomputed before
        // the repaint.
        MettreAJourBarres();
        Invalidate();
    }
}

// --- Creation-row markers ------------------------------------------------------------------------

void TVokCustomList::ChargerMarqueurs()
{
    // Set before loading, so an image that could not be read is not looked for again at each
    // paint; it stays null and the painting code tests for that.
    FMarqueursCharges = true;
    FMarqueurGauche = Masquee(ChargerImageRessource(TClasseGraphique::Bitmap, "CREATIONGAUCHE"));
    FMarqueurDroit = Masquee(ChargerImageRessource(TClasseGraphique::Bitmap, "CREATIONDROITE"));
    FMarqueurPlus = Masquee(ChargerImageRessource(TClasseGraphique::Bitmap, "CREATIONPLUS"));
}

// Loads the images at first use and returns a reference, not a copy. ImageCreationPerso is
// returned as it stands, without the silver masking given to the built-in markers.
const QImage& TVokCustomList::MarqueurGauche()
{
    if (!FMarqueursCharges)
        ChargerMarqueurs();
    switch (FCreateBitmap) {
    case TCreateBitmap::cbIndicators: return FMarqueurGauche;
    case TCreateBitmap::cbPlus: return FMarqueurPlus;
    case TCreateBitmap::cbCustom: return ImageCreationPerso;
    case TCreateBitmap::cbNone: break;
    }
    // Being static, the empty image outlives the call, so the returned reference remains valid.
    static const QImage aucune;
    return aucune;
}

const QImage& TVokCustomList::MarqueurDroit()
{
    if (!FMarqueursCharges)
        ChargerMarqueurs();
    // Returned whatever FCreateBitmap is, so the caller has to check for cbIndicators itself, as
    // PeindreLibelleCreation does.
    return FMarqueurDroit;
}
