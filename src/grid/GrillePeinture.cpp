// Painting of the grid: the drawing area (cells, lines, border) and the title bands.

#include "grid/Grille.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

// The first and last index k (k × size being a line) of lines 1 .. count − 1 that may meet [debut, fin].
void LignesDansBande(int32_t debut, int32_t fin, int32_t taille, int32_t nombre, int32_t& premiere,
                     int32_t& derniere)
{
    premiere = std::max((debut - 2) / taille, 1);
    derniere = std::min(fin / taille + 1, nombre - 1);
}

// The cells [premiere, derniere] whose span may meet [debut, fin] along one axis.
void CellulesDansBande(int32_t debut, int32_t fin, int32_t taille, int32_t nombre, int32_t& premiere,
                       int32_t& derniere)
{
    // Cell c runs from 1 + c × taille, and one cell of margin is kept at both ends. With taille 20
    // and a band of 45 to 70 the result is cells 1 to 4, although only 2 and 3 truly meet it.
    premiere = std::max((debut - 1) / taille - 1, 0);
    derniere = std::min(fin / taille + 1, nombre - 1);
}

} // namespace

// ---- TGrille

TGrille::TGrille(TCustomGrille* grille) : QWidget(nullptr), FGrille(grille)
{
    // Qt no longer erases the background before a paint, so paintEvent has to fill the whole
    // exposed rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and GrilleMouseMove could
    // not report the cell under a hovering pointer.
    setMouseTracking(true);
    resize(185, 41);
}

// The order matters: the background covers what was there, DoPrePaint prepares the state the cells
// read (TCustomGrilleZoom empties its occupancy cache there), and DoPostPaint draws over the
// finished grid.
void TGrille::paintEvent(QPaintEvent* e)
{
    QPainter peintre(this);
    peintre.fillRect(e->rect(), QCouleur(FGrille->GrilleColor()));
    FGrille->DoPrePaint(peintre);
    DessinerGrille(peintre, e->region());
    FGrille->DoPostPaint(peintre);
}

void TGrille::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // The titles follow the scrolling.
    FGrille->CadreColonnes()->MettreEnPage();
    FGrille->CadreLignes()->MettreEnPage();
}

// What is drawn last covers the rest, so CellulesAvantLignes decides whether lines cross the
// cells' contents or cells hide the lines. The border comes last in both cases. Cells are tested
// against the exact region, lines only against its bounding rectangle.
void TGrille::DessinerGrille(QPainter& peintre, const QRegion& clip)
{
    if (FGrille->CellulesAvantLignes()) {
        DessinerCellules(peintre, clip);
        DessinerLignes(peintre, ds_Horizontale, clip.boundingRect());
        DessinerLignes(peintre, ds_Verticale, clip.boundingRect());
    } else {
        DessinerLignes(peintre, ds_Horizontale, clip.boundingRect());
        DessinerLignes(peintre, ds_Verticale, clip.boundingRect());
        DessinerCellules(peintre, clip);
    }
    DessinerBordure(peintre);
}

// Every cell is walked, so that the owner's pointers follow the rows and columns; only the cells meeting
// the region are drawn.
void TGrille::DessinerCellules(QPainter& peintre, const QRegion& clip)
{
    TCustomGrille& g = *FGrille;
    const int32_t largeur = g.ColWidth(), hauteur = g.RowHeight();
    const int32_t colonnes = g.ColCount(), lignes = g.RowCount();
    const QRect borne = clip.boundingRect();
    // A region of a single rectangle equals its bounding rectangle, so the costlier test against
    // the region is needed only when there are several.
    const bool zoneSimple = clip.rectCount() <= 1;
    auto dessiner = [&](int32_t c, int32_t r) {
        // Pixel 0 belongs to the border, hence the 1: with columns 40 wide, column 2 goes from 81
        // to 121.
        const QRect rect = RectangleBords(1 + c * largeur, 1 + r * hauteur, 1 + (c + 1) * largeur,
                                          1 + (r + 1) * hauteur);
        if (rect.intersects(borne) && (zoneSimple || clip.intersects(rect)))
            g.DoDrawCell(peintre, c, r, rect);
    };
    // These flags tell whether the pointers of the outer and of the inner loop were already saved
    // and placed. In the column-first branch below, ligneVue therefore stands for the columns and
    // celluleVue for the rows.
    bool ligneVue = false, celluleVue = false;
    if (g.PrioriteAffichage() == TPrioriteAffichage::paLignes) {
        for (int32_t r = 0; r < lignes; ++r) {
            if (!ligneVue) {
                g.DoSauverPointeursLigne();
                g.DoAccederAuPremierLigne({0, r});
                ligneVue = true;
            } else {
                g.DoAvancerLigne({0, r});
            }
            for (int32_t c = 0; c < colonnes; ++c) {
                // The flag is not reset between rows: the first cell of each later row is reached
                // by DoAvancerColonne with column 0, not by a new DoAccederAuPremierColonne. An
                // owner that follows its pointers must handle this return to column 0.
                if (!celluleVue) {
                    g.DoSauverPointeursColonne();
                    g.DoAccederAuPremierColonne({c, r});
                    celluleVue = true;
                } else {
                    g.DoAvancerColonne({c, r});
                }
                dessiner(c, r);
            }
        }
        // Pointers are restored only if they were saved. A grid with rows but no columns saves and
        // restores the row pointers alone, and an empty grid touches neither.
        if (ligneVue)
            g.DoRestaurerPointeursLigne();
        if (celluleVue)
            g.DoRestaurerPointeursColonne();
    } else {
        // Same walk with the axes exchanged: columns outside, rows inside, and the inner pointers
        // again saved once for the whole grid.
        for (int32_t c = 0; c < colonnes; ++c) {
            if (!ligneVue) {
                g.DoSauverPointeursColonne();
                g.DoAccederAuPremierColonne({c, 0});
                ligneVue = true;
            } else {
                g.DoAvancerColonne({c, 0});
            }
            for (int32_t r = 0; r < lignes; ++r) {
                if (!celluleVue) {
                    g.DoSauverPointeursLigne();
                    g.DoAccederAuPremierLigne({c, r});
                    celluleVue = true;
                } else {
                    g.DoAvancerLigne({c, r});
                }
                dessiner(c, r);
            }
        }
        if (ligneVue)
            g.DoRestaurerPointeursColonne();
        if (celluleVue)
            g.DoRestaurerPointeursLigne();
    }
}

// A horizontal line at y = k × RowHeight (a vertical one at x = k × ColWidth) in its style: full, a half
// segment centred in each cell, or a quarter segment drawn only as a black shadow. Only the lines and cells
// that meet the painted area are drawn.
void TGrille::DessinerLignes(QPainter& peintre, TDirectionStyle direction, const QRect& peinte)
{
    // One body serves both directions: everything is computed as a position along the line and one
    // across it, and only trait turns the pair back into x and y.
    TCustomGrille& g = *FGrille;
    const bool horizontale = direction == ds_Horizontale;
    // Along the line (a) and across it (t).
    const int32_t tailleA = horizontale ? g.ColWidth() : g.RowHeight();
    const int32_t tailleT = horizontale ? g.RowHeight() : g.ColWidth();
    const int32_t nombreA = horizontale ? g.ColCount() : g.RowCount();
    const int32_t nombreT = horizontale ? g.RowCount() : g.ColCount();
    // The sizes are divisors further down, so zero must stop here. With fewer than two cells
    // across there is no inner line to draw.
    if (tailleT <= 0 || tailleA <= 0 || nombreT < 2)
        return;
    const int32_t debutT = horizontale ? peinte.top() : peinte.left();
    // The end is one past the last painted pixel, which can only widen the range of lines.
    const int32_t finT = horizontale ? peinte.y() + peinte.height() : peinte.x() + peinte.width();
    const int32_t debutA = horizontale ? peinte.left() : peinte.top();
    const int32_t finA = horizontale ? peinte.x() + peinte.width() : peinte.y() + peinte.height();
    // The border takes one pixel at each end, so a full line starts at 1 and is two pixels shorter
    // than the widget.
    const int32_t longueurPleine = (horizontale ? width() : height()) - 2;
    const QColor lignes = QCouleur(g.LinesColor()), noir(Qt::black);
    const bool relief = g.Cell3D();
    // Lines are filled rectangles one pixel thick, which does not depend on the painter's pen. A
    // length of zero or less, as small cells give for half and quarter segments, draws nothing.
    auto trait = [&](int32_t a, int32_t t, int32_t longueur, const QColor& couleur) {
        if (longueur <= 0)
            return;
        if (horizontale)
            peintre.fillRect(a, t, longueur, 1, couleur);
        else
            peintre.fillRect(t, a, 1, longueur, couleur);
    };
    // The callback is optional; when it is not set, no part of a line counts as covered.
    auto couvert = [&](int32_t k, int32_t c) {
        return g.SurSeparateurCouvert && g.SurSeparateurCouvert(direction, k, c);
    };
    int32_t premiere = 0, derniere = 0, celluleDebut = 0, celluleFin = 0;
    LignesDansBande(debutT, finT, tailleT, nombreT, premiere, derniere);
    CellulesDansBande(debutA, finA, tailleA, nombreA, celluleDebut, celluleFin);
    for (int32_t k = premiere; k <= derniere; ++k) {
        const int32_t t = k * tailleT;
        switch (g.Separateur(direction, k)) {
        case TSeparateurGrille::ssPlein:
            // With nobody to say which parts are covered, the full line is drawn in one stroke
            // instead of once per cell.
            if (!g.SurSeparateurCouvert) {
                trait(1, t, longueurPleine, lignes);
                if (relief)
                    trait(1, t + 1, longueurPleine, noir);
                break;
            }
            // Cell by cell, those a block covers left out.
            for (int32_t c = celluleDebut; c <= celluleFin; ++c) {
                if (couvert(k, c))
                    continue;
                // Each piece starts on the crossing line before its cell and ends on the one after
                // it. With cells of 40, cell 1 covers pixels 40 to 80 and cell 2 starts again at
                // 80, so a covered neighbour leaves no hole at the crossing. Cell 0 starts at 1,
                // after the border.
                const int32_t a = std::max(c * tailleA, 1);
                // The last cell is carried to the end of the line, because the widget may be wider
                // than the sum of its cells.
                const int32_t fin = c == nombreA - 1 ? 1 + longueurPleine : std::min((c + 1) * tailleA + 1, 1 + longueurPleine);
                trait(a, t, fin - a, lignes);
                if (relief)
                    trait(a, t + 1, fin - a, noir);
            }
            break;
        case TSeparateurGrille::ssDemi: {
            // With cells of 40 the segment is 20 long and starts 11 pixels after the cell's line,
            // so in cell 0 it covers 11 to 30.
            const int32_t longueur = tailleA / 2;
            for (int32_t c = celluleDebut; c <= celluleFin; ++c) {
                if (couvert(k, c))
                    continue;
                const int32_t a = c * tailleA + 1 + tailleA / 2 - longueur / 2;
                trait(a, t, longueur, lignes);
                if (relief)
                    trait(a, t + 1, longueur, noir);
            }
            break;
        }
        case TSeparateurGrille::ssTiers: {
            // With cells of 40 this is 10 pixels, from 16 to 25 in cell 0. It lies one pixel after
            // the line's own position and is black whatever LinesColor and Cell3D say.
            const int32_t longueur = tailleA / 4;
            for (int32_t c = celluleDebut; c <= celluleFin; ++c)
                if (!couvert(k, c))
                    trait(c * tailleA + 1 + tailleA / 2 - longueur / 2, t + 1, longueur, noir);
            break;
        }
        }
    }
}

void TGrille::DessinerBordure(QPainter& peintre)
{
    QRect r = rect();
    // A bevel width of 1 or more gives a raised frame; otherwise a plain outline in the colour of
    // the lines.
    if (FGrille->GrilleBevelWidth() >= 1) {
        DessinerCadre3D(peintre, r, Qt::black, QCouleur(clBtnHighlight), FGrille->GrilleBevelWidth());
    } else {
        peintre.setPen(QCouleur(FGrille->LinesColor()));
        peintre.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen reaches one pixel beyond the given width and height, so
        // the rectangle is shortened to keep the right and bottom sides inside the widget.
        peintre.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// ---- TShapeLibelles

QRect TShapeLibelles::RectangleTexte(const QRect& rect, uint16_t format, int32_t hauteurTexte)
{
    // Text as tall as the cell or taller takes the whole cell, so the heights computed below stay
    // positive.
    if (hauteurTexte >= rect.height())
        return rect;
    const int32_t gauche = rect.left(), droite = rect.x() + rect.width();
    // In a cell from 0 to 30 with text 14 high, the centred text gets 6 to 24, that is two pixels
    // more above and below; at the bottom it gets 13 to 30, and at the top 0 to 17. The vertical
    // centring flag is tested first and wins over the bottom one.
    if (format & DT_VCENTER) {
        const int32_t haut = rect.top() + (rect.height() - hauteurTexte) / 2 - 2;
        return RectangleBords(gauche, haut, droite, haut + hauteurTexte + 4);
    }
    if (format & DT_BOTTOM) {
        const int32_t bas = rect.y() + rect.height();
        return RectangleBords(gauche, bas - hauteurTexte - 3, droite, bas);
    }
    return RectangleBords(gauche, rect.top(), droite, rect.top() + hauteurTexte + 3);
}

void TShapeLibelles::paintEvent(QPaintEvent* e)
{
    // The exposed rectangle is kept only while the base class paints, for Paint to read. It is
    // emptied afterwards so that a Paint reached any other way takes the whole band.
    FZone = e->rect();
    TVokCustomPanel::paintEvent(e);
    FZone = QRect();
}

void TShapeLibelles::Paint(QPainter& peintre)
{
    TCustomGrille& g = *FCadre->Grille();
    const QRect zone = FZone.isEmpty() ? rect() : FZone;
    peintre.fillRect(rect(), QCouleur(FCadre->Color()));
    peintre.setFont(g.font());
    // TracerSeparateur places its line from the last two labelled titles, so each painting must
    // begin without any memory of the one before.
    FAvantDernier = FDernier = 0;
    const bool colonnes = FCadre->Direction() == cs_Colonnes;
    // With caBarre there is one title more than there are cells, which leaves room for the closing
    // time that RemplirTitresLignes adds after the last row.
    const int32_t nombre = (colonnes ? g.ColCount() : g.RowCount()) + (FCadre->Ajustement() == TCadreAdjust::caBarre ? 1 : 0);
    const int32_t titres = static_cast<int32_t>(FCadre->Titres().size());
    const bool separateur = colonnes ? g.SeparateurTitreColonne() : g.SeparateurTitreLigne();
    // Column labels stand on the band's bottom, as high as the font's size in points plus 10 (10 for the
    // owner's drawing).
    const int32_t basColonnes = y() + height() - 4;
    const int32_t hautColonnes =
        g.OnDrawLabelTitreColonne ? basColonnes - 10 : basColonnes - QFontInfo(g.font()).pointSize() - 10;
    // Titles are numbered from 1 here, like the selected row and column, and the loop stops at the
    // shorter of the two counts, so a list not yet filled for the new size is not read past its
    // end.
    for (int32_t i = 1; i <= nombre && i <= titres; ++i) {
        QRect r;
        if (colonnes) {
            const int32_t gauche = 1 + (i - 1) * g.ColWidth();
            r = RectangleBords(gauche, hautColonnes, gauche + g.ColWidth() - 1, basColonnes);
        } else {
            const int32_t haut = 1 + (i - 1) * g.RowHeight();
            r = RectangleBords(1, haut, width() - 1, haut + g.RowHeight());
        }
        // With separators on, titles outside the exposed zone are drawn too: each separator
        // depends on the labelled title before it, and skipping that one would move or lose the
        // line.
        if (r.intersects(zone) || separateur)
            DessinerTitre(peintre, i, r);
    }
}

void TShapeLibelles::DessinerTitre(QPainter& peintre, int32_t indice, const QRect& rect)
{
    TCustomGrille& g = *FCadre->Grille();
    const bool colonnes = FCadre->Direction() == cs_Colonnes;
    const bool selectionne = (colonnes ? g.ColonneSelectionnee() : g.LigneSelectionnee()) == indice;
    const auto& parProprietaire = colonnes ? g.OnDrawLabelTitreColonne : g.OnDrawLabelTitreLigne;
    // Label rectangles are looked up only by the pointer shape and the double click, and both
    // first check that this handler is set.
    const bool memoriser =
        static_cast<bool>(colonnes ? g.SurTitreColonneDblClickOnLibelle : g.SurTitreLigneDblClickOnLibelle);
    // An owner that draws takes over the whole title, underline and selection frame included. It
    // may change r, and the changed rectangle is the one remembered, provided it reports having
    // drawn. Remembered indices count from 0.
    if (parProprietaire) {
        QRect r = rect;
        bool dessine = false;
        parProprietaire(this, peintre, r, indice, selectionne, dessine);
        if (dessine && memoriser)
            FCadre->MemoriserRectangleLibelle(indice - 1, r);
        return;
    }
    const QString& texte = FCadre->Titres()[static_cast<size_t>(indice - 1)].Texte;
    const QFont police = g.font();
    if (selectionne) {
        QFont soulignee = police;
        soulignee.setUnderline(true);
        peintre.setFont(soulignee);
    }
    if (!texte.isEmpty()) {
        // Only titles with text count for the separators. The line is traced before the pen is set
        // for the text because TracerSeparateur leaves a black pen behind.
        if (colonnes ? g.SeparateurTitreColonne() : g.SeparateurTitreLigne())
            TracerSeparateur(peintre, rect, indice);
        // Measured after the underlined font may have been set, so that the widths match what is
        // drawn.
        const QFontMetrics mesure = peintre.fontMetrics();
        const TCadreAdjust ajustement = FCadre->Ajustement();
        uint16_t format = DT_SINGLELINE;
        // The same adjustment is read along the band: columns use it as left, right or centre.
        if (colonnes) {
            format |= DT_VCENTER;
            format |= ajustement == TCadreAdjust::caLeft    ? DT_LEFT
                      : ajustement == TCadreAdjust::caRight ? DT_RIGHT
                                                            : DT_CENTER;
        } else {
            // For rows the adjustment turns vertical: caLeft puts the text at the bottom of its
            // cell, caRight at the top, and the other values centre it.
            format |= DT_CENTER;
            format |= ajustement == TCadreAdjust::caLeft    ? DT_BOTTOM
                      : ajustement == TCadreAdjust::caRight ? 0
                                                            : DT_VCENTER;
        }
        peintre.setPen(QCouleur(g.FontColor()));
        peintre.setBrush(QCouleur(FCadre->Color()));
        const int32_t largeurTexte = mesure.horizontalAdvance(texte);
        if (!colonnes && FCadre->Orientation() >= 1) {
            // Turned, in the rectangle reduced to the text's length.
            const int32_t haut = rect.top() + (rect.height() - largeurTexte) / 2;
            DessinerTexteIncline(peintre, QRect(rect.left(), haut, rect.width(), largeurTexte), 0, 0,
                                 FCadre->Orientation(), texte);
        } else if (FCadre->Transparent()) {
            // The text may overflow onto its neighbours, centred on its own cell.
            QRect r = rect;
            if (colonnes) {
                const int32_t largeur = g.ColWidth();
                // Five pixels of margin are wanted. A text of 100 in a column of 80 widens the
                // rectangle by (100 − 80 + 5) / 2 = 12 on each side, which keeps it centred on its
                // own column.
                if (largeurTexte > largeur - 5) {
                    const int32_t d = (largeurTexte - largeur + 5) / 2;
                    r.adjust(-d, 0, d, 0);
                    if (r.width() < largeurTexte) {
                        const int32_t e = (largeurTexte - r.width()) / 2;
                        r.adjust(-e, 0, e, 0);
                    }
                }
            } else {
                const int32_t hauteurPolice = QFontInfo(peintre.font()).pixelSize();
                // A font of 16 pixels in rows of 10 adds (1 + 16 − 10) / 2 = 3 above and below, so
                // the 10 become 16. The 1 rounds an odd difference up.
                if (g.RowHeight() < hauteurPolice) {
                    const int32_t d = (1 + hauteurPolice - g.RowHeight()) / 2;
                    r.adjust(0, -d, 0, d);
                }
            }
            DessinerTexte(peintre, r, texte, format);
        } else {
            DessinerTexteCellule(peintre, rect, 0, 0, texte, format);
        }
        // The remembered rectangle comes from the title's own cell, not from the one widened for
        // overflowing text, so neighbouring labels keep separate areas.
        if (memoriser)
            FCadre->MemoriserRectangleLibelle(indice - 1, RectangleTexte(rect, format, mesure.height()));
    }
    // The frame is drawn for an empty title as well, so a selection stays visible on rows without
    // a label.
    if (selectionne) {
        peintre.setPen(Qt::black);
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    // The painter is shared by all titles of the band; without this the underline would pass on to
    // the next ones.
    peintre.setFont(police);
}

// A line on the cell boundary midway between the last two labelled titles.
void TShapeLibelles::TracerSeparateur(QPainter& peintre, const QRect& rect, int32_t indice)
{
    // The two last labelled titles shift by one at each call. The first of a painting has no
    // predecessor and gets no line.
    FAvantDernier = FDernier;
    FDernier = indice;
    if (FAvantDernier <= 0)
        return;
    TCustomGrille& g = *FCadre->Grille();
    const bool colonnes = FCadre->Direction() == cs_Colonnes;
    // Titles count from 1 and boundaries from 0. Labels on 3 and 7 give (3 + 7 − 1) / 2 = 4, the
    // line after the fourth cell; neighbours 3 and 4 give 3, exactly between them.
    const int32_t position =
        ((FAvantDernier + FDernier - 1) / 2) * (colonnes ? g.ColWidth() : g.RowHeight()) + FCadre->Decalage();
    peintre.setPen(Qt::black);
    if (colonnes)
        peintre.fillRect(position, rect.top(), 1, rect.height(), Qt::black);
    else
        peintre.fillRect(rect.left(), position, rect.width(), 1, Qt::black);
}
