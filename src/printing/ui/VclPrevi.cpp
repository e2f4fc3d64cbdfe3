/*
 * Paints a reduced sample of a printed page: the sheet scaled to the panel, its margins, and
 * either timetable or list grids or planning frames. Setters only store a property and ask for a
 * repaint; the work is done in paintEvent, through a Dessin object that lives for one paint.
 * DessinerPage must succeed first, since it works out the scale and the zone inside the margins
 * that the later drawing relies on. The texts drawn are also recorded in the panel, in drawing
 * order, and the list starts afresh at each paint.
 */
#include "printing/ui/VclPrevi.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace vcl_previ {

// Colours hold blue in the high byte and red in the low one, so this is pure blue and not red.
constexpr TColor CouleurBleue = 0xFF0000;
constexpr TColor JauneClair = 8454143;

// Halves to even, as the page sizes were rounded.
int32_t Arrondi(double v)
{
    // Follows the current floating-point rounding mode, to nearest by default: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int32_t>(std::nearbyint(v));
}

int32_t LargeurTexte(QPainter& p, const QString& t)
{
    return p.fontMetrics().horizontalAdvance(t);
}

int32_t HauteurTexte(QPainter& p, const QString&)
{
    return p.fontMetrics().height();
}

} // namespace vcl_previ

// Cuts one character at a time from the bare text and puts the suffix back after each cut, so
// suffixes do not pile up: "Paris" with "." becomes "Pari.", then "Par.". A text that fits is
// returned without the suffix. When no character is left the suffix alone is returned, even if it
// is too wide.
QString TTextesVisualisation::TronquerTexte(QPainter& canevas, int32_t largeur, const QString& suffixe,
                                            const QString& texte)
{
    QString resultat = texte, travail = texte;
    // Stops once nothing is left to cut: a suffix alone wider than the room would loop for ever.
    while (!resultat.isEmpty() && !travail.isEmpty() && vcl_previ::LargeurTexte(canevas, resultat) > largeur) {
        travail.chop(1);
        resultat = travail + suffixe;
    }
    return resultat;
}

QString TTextesVisualisation::TronquerTexteRect(QPainter& canevas, const QRect& rect, const QString& suffixe,
                                                const QString& texte)
{
    // The plain difference of the edges is the width here, because the rectangle comes from Rect,
    // whose right() is the edge itself.
    return TronquerTexte(canevas, rect.right() - rect.left(), suffixe, texte);
}

// In both directions 1 aligns to the far edge (bottom or right), 2 centres and any other value
// keeps the near edge. Returns the text as drawn, cut or not, which lets EcrireAligne record what
// is really on the page.
QString TTextesVisualisation::EcrireTexteAligne(QPainter& canevas, const QRect& rect, const QString& suffixe,
                                                bool tronquer, uint8_t alignV, uint8_t alignH, const QString& texte)
{
    const QString t = tronquer ? TronquerTexteRect(canevas, rect, suffixe, texte) : texte;
    const int32_t h = vcl_previ::HauteurTexte(canevas, t), w = vcl_previ::LargeurTexte(canevas, t);
    // Rectangles are the class library's: right and bottom one past the last pixel.
    const int32_t gauche = rect.left(), droite = rect.right(), haut = rect.top(), bas = rect.bottom();
    // A text taller than the room is still centred and overflows: from 10 to 17 with a height of
    // 9, y is (27 - 9) / 2 = 9.
    const int32_t y = alignV == 1 ? bas - h : alignV == 2 ? (haut + bas - h) / 2 : haut;
    const int32_t x = alignH == 1 ? droite - w : alignH == 2 ? (gauche + droite - w) / 2 : gauche;
    const QBrush brosse = canevas.brush();
    canevas.setBrush(Qt::NoBrush);
    // drawText places the baseline, so the ascent is added to get from the top of the text to it.
    canevas.drawText(x, y + canevas.fontMetrics().ascent(), t);
    canevas.setBrush(brosse);
    return t;
}

namespace vcl_previ {

// A rectangle from its four edges, as the text operations take it: right() and bottom() are the right and
// bottom edges themselves.
QRect Rect(int32_t g, int32_t h, int32_t d, int32_t b)
{
    // Not for filling: Rect(0, 0, 10, 5) has right() 10 but width() 11, whereas Zone(0, 0, 10, 5)
    // has width() 10 and right() 9.
    return QRect(QPoint(g, h), QPoint(d, b));
}

// The area from (g, h) up to (d, b) excluded.
QRect Zone(int32_t g, int32_t h, int32_t d, int32_t b)
{
    return QRect(g, h, d - g, b - h);
}

} // namespace vcl_previ

// One paint: the page worked out from the properties, then drawn.
struct TVisualisation::Dessin {
    // Not only read: DessinerPage writes the scale and the page's edges back into the panel, and
    // the text routines add to its list.
    TVisualisation& V;
    QPainter P;
    // The page inside its margins, in panel pixels; meaningful only once DessinerPage has returned
    // true.
    int32_t ZoneGauche = 0, ZoneDroite = 0, ZoneHaut = 0, ZoneBas = 0;

    explicit Dessin(TVisualisation& v) : V(v), P(&v) {}

    void Police(int taille)
    {
        // The size is set in pixels so that the sample does not vary with the screen's resolution,
        // and because HauteurPolice reads pixelSize(). 5 points give 6.67, so 7 pixels; 6 points
        // give 8.
        QFont f(QStringLiteral("Arial"));
        // Points at 96 pixels per inch, as the panel was designed.
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(taille * 96.0 / 72.0))));
        P.setFont(f);
    }
    // Negative, in the class library's manner: -7 for a 7-pixel font. The layout sums below count
    // on that sign.
    int32_t HauteurPolice() const { return -P.font().pixelSize(); }
    void CouleurTexte(TColor c) { P.setPen(QPen(QCouleur(c), P.pen().widthF(), P.pen().style())); }
    void Stylo(TColor c, int largeur = 1, Qt::PenStyle style = Qt::SolidLine)
    {
        QPen pen(QCouleur(c));
        pen.setWidth(largeur);
        pen.setStyle(style);
        P.setPen(pen);
    }
    void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { P.drawLine(x1, y1, x2, y2); }
    // A text with its top at y.
    void Ecrire(int32_t x, int32_t y, const QString& t)
    {
        P.drawText(x, y + P.fontMetrics().ascent(), t);
        // Recorded even when a clip hides part of the text.
        V.FTextesEcrits.push_back(t);
    }
    void EcrireAligne(const QRect& r, const QString& suffixe, bool tronquer, uint8_t av, uint8_t ah, const QString& t)
    {
        V.FTextesEcrits.push_back(TTextesVisualisation::EcrireTexteAligne(P, r, suffixe, tronquer, av, ah, t));
    }
    void Centrer(int32_t g, int32_t h, int32_t d, int32_t b, const QString& t)
    {
        // A text larger than the box gives a negative offset and overflows on both sides.
        Ecrire(g + (d - g - vcl_previ::LargeurTexte(P, t)) / 2, h + (b - h - vcl_previ::HauteurTexte(P, t)) / 2, t);
    }

    // Scales the sheet to the panel, draws it with its dotted margins and sets the zone. False
    // means that the page or the panel leaves nothing to draw, and callers must then stop, as the
    // zone is not set.
    bool DessinerPage()
    {
        // The stored sizes are put in the order the format asks for: 210 x 297 in Paysage becomes
        // 297 x 210. The fields are swapped directly, without the setters, which would request
        // another paint from within this one.
        if ((V.FFormat == TFormat::Paysage && V.FLargeurPage < V.FHauteurPage)
            || (V.FFormat == TFormat::Portrait && V.FHauteurPage < V.FLargeurPage))
            std::swap(V.FLargeurPage, V.FHauteurPage);
        if (V.FLargeurPage <= 0 || V.FHauteurPage <= 0)
            return false;
        const int32_t largeur = V.width(), hauteur = V.height();
        int32_t pl = 0, ph = 0;
        // The long side is fitted first, keeping 6 pixels free, and the other side is tried only
        // if the result is too large. For a 210 x 297 page in a panel of 200 x 303, the height
        // gives a scale of 1 and a width of 210, too wide with the 6 pixels; the width then sets
        // the scale to 194 / 210 and the height becomes 274.
        if (V.FFormat == TFormat::Portrait) {
            ph = hauteur - 6;
            V.Rapport = (hauteur - 6) / double(V.FHauteurPage);
            pl = vcl_previ::Arrondi(V.FLargeurPage * V.Rapport);
            if (largeur < pl + 6) {
                pl = largeur - 6;
                V.Rapport = (largeur - 6) / double(V.FLargeurPage);
                ph = vcl_previ::Arrondi(V.FHauteurPage * V.Rapport);
            }
        } else {
            pl = largeur - 6;
            V.Rapport = (largeur - 6) / double(V.FLargeurPage);
            ph = vcl_previ::Arrondi(V.FHauteurPage * V.Rapport);
            if (hauteur < ph + 6) {
                ph = hauteur - 6;
                V.Rapport = (hauteur - 6) / double(V.FHauteurPage);
                pl = vcl_previ::Arrondi(V.FLargeurPage * V.Rapport);
            }
        }
        // Reached with a panel of 6 pixels or less in one direction.
        if (pl <= 0 || ph <= 0)
            return false;
        V.PageGauche = (largeur - pl) / 2;
        V.PageHaut = (hauteur - ph) / 2;
        V.PageDroite = V.PageGauche + pl;
        V.PageBas = V.PageHaut + ph;
        P.fillRect(QRect(V.PageGauche, V.PageHaut, pl, ph), QCouleur(V.FCouleurFond));

        // Converts a margin from page units to pixels with the scale just chosen, so the margins
        // must be in the same unit as the page size.
        const auto r = [&](int32_t m) { return vcl_previ::Arrondi(m * V.Rapport); };
        ZoneGauche = r(V.FMargeGauche) + V.PageGauche;
        ZoneDroite = V.PageDroite - r(V.FMargeDroite);
        ZoneHaut = r(V.FMargeHaut) + V.PageHaut;
        ZoneBas = V.PageBas - r(V.FMargeBas);
        Stylo(V.FCouleurMarge, 1, Qt::DotLine);
        Ligne(ZoneDroite, V.PageHaut, ZoneDroite, V.PageBas);
        Ligne(ZoneGauche, V.PageHaut, ZoneGauche, V.PageBas);
        Ligne(V.PageGauche, ZoneBas, V.PageDroite, ZoneBas);
        Ligne(V.PageGauche, ZoneHaut, V.PageDroite, ZoneHaut);
        return true;
    }

    void DessinerPageGrilles()
    {
        if (!DessinerPage())
            return;
        Stylo(V.FCouleurFont);
        Police(5);
        if (V.FAfficheNomEtablissement)
            Ecrire(ZoneGauche + 1, ZoneHaut + 1, TexteTraduit("VclPreviEtablissement"));
        // Each word brings its own trailing space, which is measured too, so the line ends
        // slightly before the right margin.
        QString droite;
        if (V.FAfficheLaDate)
            droite += TexteTraduit("VclPreviDate") + QLatin1Char(' ');
        if (V.FAfficheLeNumeroPage)
            droite += TexteTraduit("VclPreviPage") + QLatin1Char(' ');
        if (V.FAfficheNomDeLabase)
            droite += TexteTraduit("VclPreviBase") + QLatin1Char(' ');
        if (!droite.isEmpty())
            Ecrire(ZoneDroite - vcl_previ::LargeurTexte(P, droite), ZoneHaut + 1, droite);
        int32_t bas = ZoneBas;
        if (V.FPiedDePage) {
            // The footer takes a strip of 7 pixels at the bottom of the zone, and the grids are
            // then laid out above it.
            EcrireAligne(vcl_previ::Rect(ZoneGauche + 2, bas - 7, ZoneDroite, bas), QStringLiteral("."), true, 2, 0,
                         V.FLibellePiedDePage);
            bas -= 7;
        }
        Police(V.TaillePoliceGrilles);
        // The counts divide here, hence the setters' refusal of values below 1. With a zone 200
        // wide and two grids across, w is (200 - 2 + 1) / 2 = 99: the grids start 1 and 100 pixels
        // in and are 98 wide. Downwards the first one starts at 8, below the line of header texts.
        const int32_t w = (ZoneDroite - ZoneGauche - V.FNombreX + 1) / V.FNombreX;
        const int32_t h = (bas - ZoneHaut - V.FNombreY - 6) / V.FNombreY;
        for (int32_t c = 0; c < V.FNombreX; ++c)
            for (int32_t l = 0; l < V.FNombreY; ++l)
                DessinerGrille(ZoneGauche + w * c + 1, h * l + ZoneHaut + 8, h - 1, w - 1);
    }

    // Callers set `remplace` for the labels taken from FItems2: they disappear when the times are
    // shown inside the courses and become 1, 2, 3... when shown by sequence. An index past the end
    // gives an empty text.
    QString Libelle(const QStringList& liste, int32_t i, bool remplace)
    {
        if (remplace && V.FHorairesAffiches == PreviHorairesDansCours)
            return {};
        if (remplace && V.FHorairesAffiches == PreviHorairesParSequence)
            return QString::number(i + 1);
        return liste.value(i);
    }

    // Draws one grid: title, frame, rows, columns, then the sample courses. The row loop finds the
    // courses' tops and bottoms and the column loop their sides, so they can only be drawn after
    // both. Note that the height comes before the width in the parameters.
    void DessinerGrille(int32_t x, int32_t y, int32_t hauteur, int32_t largeur)
    {
        const TTypeDessin type = V.FTypeDessin;
        const bool abscisse = V.FOrientation == TOrientation::Abscisse;
        QString titre = V.FCommentaireTitre;
        if (type != TTypeDessin::Liste)
            titre = TexteTraduit("VclPreviTitre") + QLatin1Char(' ') + titre;
        P.save();
        // Keeps a title wider than the grid from spilling over its neighbours; the restore removes
        // the clip before the rest is drawn.
        P.setClipRect(vcl_previ::Rect(x + 2, y, x + largeur - 2, y + hauteur - 2));
        Ecrire(x + (largeur - vcl_previ::LargeurTexte(P, titre)) / 2, y, titre);
        P.restore();

        const int32_t yg = y + 9, hg = hauteur - 11;
        // From here `a` labels the columns and `b` the rows, whichever way the grid is turned.
        const QStringList& a = abscisse ? V.FItems1 : V.FItems2;
        const QStringList& b = abscisse ? V.FItems2 : V.FItems1;
        const int32_t hp = HauteurPolice();
        int32_t w = 0, hl = 0, legende = 0, entete = 0, lignes = 0;
        const bool avecCours = type == TTypeDessin::EmploiDuTemps || type == TTypeDessin::Planning;
        // A plain list has no legend column and no header height. Its rows follow the font (7
        // pixels give rows of 11), and 30 is only an upper bound, as the loop also stops at the
        // bottom.
        if (type == TTypeDessin::Liste) {
            w = a.isEmpty() ? 0 : (largeur - 5) / int32_t(a.size());
            hl = std::abs(hp) + 4;
            lignes = 30;
        } else {
            int32_t plusLargeB = 0, plusHautB = 0, plusLargeA = 0;
            for (const QString& t : b) {
                plusLargeB = std::max(plusLargeB, vcl_previ::LargeurTexte(P, t));
                plusHautB = std::max(plusHautB, vcl_previ::HauteurTexte(P, t));
            }
            for (const QString& t : a)
                plusLargeA = std::max(plusLargeA, vcl_previ::LargeurTexte(P, t));
            legende = plusLargeB + 6;
            w = a.isEmpty() ? 0 : (largeur - legende) / int32_t(a.size());
            // The font height is negative, so this adds 4 pixels to it: -7 gives 11.
            entete = std::abs(hp - 4);
            hl = b.isEmpty() ? 0 : (hg - entete) / int32_t(b.size());
            // Columns and rows never get smaller than their largest label. They may then no longer
            // fit together, and the two loops below leave out those that start too low or end too
            // far right.
            w = std::max(w, plusLargeA + 6);
            hl = std::max(hl, plusHautB + 4);
            lignes = int32_t(b.size());
        }
        // The sample courses' rectangles (left, top, right, bottom); an edge left at 0 keeps one undrawn.
        std::array<std::array<int32_t, 4>, 4> cours{};

        // The outline options follow the days and the hours, which change sides with the
        // orientation: the days' option governs the top edge in Abscisse and the left edge
        // otherwise. The other edges are drawn in any case.
        if ((V.FAfficheContourJours && abscisse) || (V.FAfficheContourHoraires && !abscisse))
            Ligne(x + legende, yg, x + largeur, yg);
        if ((V.FAfficheContourJours && !abscisse) || (V.FAfficheContourHoraires && abscisse))
            Ligne(x, yg + entete, x, yg + hg);
        Ligne(x, yg + hg, x + largeur, yg + hg);
        Ligne(x + largeur, yg, x + largeur, yg + hg);
        Ligne(x, yg + entete, x + largeur, yg + entete);

        const auto ligneCouleur = [&](TColor c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
            const QPen garde = P.pen();
            Stylo(c);
            Ligne(x1, y1, x2, y2);
            P.setPen(garde);
        };
        int32_t curseur = yg + entete;
        // A row starts only if the font height and 4 pixels remain below it: with the bottom at
        // 200 and a 7-pixel font, it must start above 189.
        for (int32_t i = 0; curseur < yg + hg - 4 + hp && i < lignes; ++i) {
            if (avecCours) {
                Centrer(x, curseur, x + legende, curseur + hl, Libelle(b, i, abscisse));
                // Course i takes its top and bottom from row i; with fewer than four rows the
                // remaining courses keep their zeros and are not drawn.
                if (i < 4) {
                    cours[i][1] = curseur + 1;
                    cours[i][3] = curseur + hl;
                }
            } else if (type == TTypeDessin::ListeVOK) {
                Centrer(x, curseur, x + legende, curseur + hl, b.value(i));
            }
            // Tints the first, third, fifth... rows of the two list types. It comes before the
            // row's lines so that they stay visible.
            if (type != TTypeDessin::EmploiDuTemps && type != TTypeDessin::Planning && V.FColorierUneLigneSurDeux
                && i % 2 == 0)
                P.fillRect(vcl_previ::Zone(x + legende + 1, curseur + 1, x + largeur, curseur + hl), QCouleur(vcl_previ::JauneClair));
            // From here the cursor is at the bottom of row i. The two half-board lines therefore
            // fall under the fourth and sixth rows, shifted by one pixel towards each other so as
            // to enclose the fifth and sixth; the break lines come under the second and the
            // eighth.
            curseur += hl;
            if (abscisse && type != TTypeDessin::Liste) {
                if (V.FAfficheDemiPension && i == 3)
                    ligneCouleur(V.FCouleurDemiPension, x, curseur + 1, x + largeur, curseur + 1);
                if (V.FAfficheDemiPension && i == 5)
                    ligneCouleur(V.FCouleurDemiPension, x, curseur - 1, x + largeur, curseur - 1);
                if (type != TTypeDessin::ListeVOK
                    && ((V.FAfficheRecreationMatin && i == 1) || (V.FAfficheRecreationSoir && i == 7)))
                    ligneCouleur(V.CouleurRecreation, x, curseur + 1, x + largeur, curseur + 1);
            }
            // In Ordonnee the row separators are drawn even without the grid option; the column
            // loop applies the opposite rule.
            if (V.FAfficheQuadrillage || !abscisse)
                Ligne(x, curseur, x + largeur, curseur);
        }

        if (type != TTypeDessin::Liste)
            Ligne(x + legende, yg, x + legende, yg + hg);
        int32_t x0 = type == TTypeDessin::Liste ? x : x + legende;
        // Stops at the last column that fits whole. The test on w covers a list without columns.
        for (int32_t i = 0; w > 0 && x0 + w <= x + largeur && i < int32_t(a.size()); ++i) {
            // The first three courses stand in the first column and the fourth in the second, so a
            // grid with a single column shows no fourth course.
            if (avecCours && i == 0)
                for (int k = 0; k < 3; ++k) {
                    cours[k][0] = x0 + 1;
                    cours[k][2] = x0 + w;
                }
            if (avecCours && i == 1) {
                cours[3][0] = x0 + 1;
                cours[3][2] = x0 + w;
            }
            Centrer(x0, yg, x0 + w, yg + entete, Libelle(a, i, !abscisse));
            x0 += w;
            // The same half-board and break marks as in the row loop, now on the columns: x0 has
            // already moved to the right edge of column i.
            if (!abscisse) {
                if (V.FAfficheDemiPension && i == 3)
                    ligneCouleur(V.FCouleurDemiPension, x0 + 1, yg, x0 + 1, yg + hg);
                if (V.FAfficheDemiPension && i == 5)
                    ligneCouleur(V.FCouleurDemiPension, x0 - 1, yg, x0 - 1, yg + hg);
                if ((V.FAfficheRecreationMatin && i == 1) || (V.FAfficheRecreationSoir && i == 7))
                    ligneCouleur(V.CouleurRecreation, x0 - 1, yg, x0 - 1, yg + hg);
            }
            if (V.FAfficheQuadrillage || abscisse)
                Ligne(x0, yg, x0, yg + hg);
        }

        if (avecCours) {
            const std::array<TColor, 4> couleurs{clRed, vcl_previ::CouleurBleue, clGreen, clRed};
            for (size_t k = 0; k < 4; ++k)
                DessinerCoursTemoin(cours[k], couleurs[k]);
        }
    }

    void DessinerCoursTemoin(const std::array<int32_t, 4>& r, TColor couleur)
    {
        // An edge still at 0 was not reached by the loops. With margins that are not negative, a
        // real edge cannot be 0, since the page starts inside the panel.
        if (std::find(r.begin(), r.end(), 0) != r.end())
            return;
        // Two forms of the same box: `rect` for aligning the text, `aire` for filling without
        // touching the line on the right or at the bottom.
        const QRect rect = vcl_previ::Rect(r[0], r[1], r[2], r[3]), aire = vcl_previ::Zone(r[0], r[1], r[2], r[3]);
        const QPen garde = P.pen();
        TColor texte = clBlack;
        // Either the text or the background takes the colour, never both: the two text modes
        // colour "xx", the others leave it black.
        switch (V.FCouleurCoursTemoin) {
        case PreviCouleurSans:
            break;
        case PreviCouleurTexteSite:
        case PreviCouleurTexteMatiere:
            texte = couleur;
            break;
        case PreviCouleurFondUni:
            P.fillRect(aire, QCouleur(V.FCouleurFondUni));
            break;
        default:
            P.fillRect(aire, QCouleur(couleur));
            break;
        }
        // A white box in the top left third stands for the time written inside the course. Its
        // outline is reduced by one pixel because drawRect draws one pixel beyond the rectangle's
        // size.
        if (V.FHorairesAffiches == PreviHorairesDansCours) {
            const QRect carre(aire.left(), aire.top(), aire.width() / 3, aire.height() / 3);
            P.fillRect(carre, Qt::white);
            P.drawRect(carre.adjusted(0, 0, -1, -1));
        }
        // Set only now, so that the outline above keeps the grid's pen colour.
        CouleurTexte(texte);
        EcrireAligne(rect, QStringLiteral("."), true, 2, 2, QStringLiteral("xx"));
        P.setPen(garde);
    }

    // Draws the frames of a planning, then details only the first one, at the top left, with its
    // resource lines and labels.
    void DessinerPagePlanning()
    {
        if (!DessinerPage())
            return;
        const int32_t l = ZoneGauche, r = ZoneDroite, t = ZoneHaut;
        int32_t b = ZoneBas;
        Stylo(V.FCouleurFont, 2);
        Police(5);
        if (V.FPiedDePage) {
            b -= 10;
            Ecrire(l + 13, b, TexteTraduit("VclPreviPiedDePage"));
        }
        Police(6);
        // 11 pixels are kept on the left and at the top for the labels. With a zone 211 wide and
        // two frames across, w is 100: the frames run from 14 to 110 and from 114 to 210, counted
        // from the left margin.
        const int32_t w = (r - (l + 11)) / V.FNombreX;
        const int32_t h = (b - (t + 11)) / V.FNombreY;
        for (int32_t c = 0; c < V.FNombreX; ++c)
            for (int32_t g = 0; g < V.FNombreY; ++g)
                P.drawRect(vcl_previ::Zone(l + w * c + 14, t + h * g + 14, l + 11 + w * (c + 1) - 1, t + 11 + h * (g + 1) - 1)
                               .adjusted(0, 0, -1, -1));
        Stylo(V.FCouleurFont, 1);
        const int32_t hp = HauteurPolice();
        const int32_t n = V.FNombreRessources;
        // Resources (FItems1) go down the side here and across the top in the other branch. A
        // resource count of zero or less gives m = 0, which skips their lines and labels and
        // avoids the division.
        if (V.FOrientation == TOrientation::Ordonnee) {
            const int32_t m = n > 0 ? (h - 1) / n : 0;
            if (m > 0)
                for (int32_t k = 1; k < n; ++k)
                    Ligne(l + 14, t + m * k + 14, l + w + 9, t + m * k + 14);
            // These labels follow one another by their own width plus 5 pixels, and those that
            // would start beyond the first frame are left out.
            for (int32_t i = 0, px = l + 11; i < V.FItems2.size() && px < l + w + 1; ++i) {
                Ecrire(px, t + 1, V.FItems2[i]);
                px += vcl_previ::LargeurTexte(P, V.FItems2[i]) + 5;
            }
            // Centres the label in its band, hp being negative: with bands of 20 and an 8-pixel
            // font, the first one is 11 + 6 pixels below the top margin.
            if (m > 0)
                for (int32_t i = 0, py = t + 11 + (hp + m) / 2; i < V.FItems1.size() && py < t + h + 6; ++i, py += m)
                    Ecrire(l + 2, py, V.FItems1[i]);
        } else {
            const int32_t m = n > 0 ? (w - 1) / n : 0;
            if (m > 0) {
                for (int32_t k = 1; k < n; ++k)
                    Ligne(l + m * k + 14, t + 14, l + m * k + 14, t + h + 9);
                for (int32_t i = 0, px = l + 11 + m / 2; i < V.FItems1.size() && px < l + 11 + w; ++i, px += m)
                    Ecrire(px, t + 1, V.FItems1[i]);
            }
            // Subtracting the negative font height adds it: an 8-pixel font gives a step of 12.
            for (int32_t i = 0, py = t + 11; i < V.FItems2.size() && py < t + h + hp + 7; ++i, py += 4 - hp)
                Ecrire(l + 1, py, V.FItems2[i]);
        }
    }
};

TVisualisation::TVisualisation(QWidget* parent) : TVokPanel(parent)
{
    SetBevelOuter(TBevelCut::bvLowered);
    FLibellePiedDePage = TexteTraduit("VclPreviPiedDePage");
}

// The common path of the setters: an equal value requests no repaint, so a form can set its
// properties again at little cost. The drawing itself waits for paintEvent.
template <class T>
void TVisualisation::Changer(T& champ, const T& valeur)
{
    if (champ == valeur)
        return;
    champ = valeur;
    update();
}

void TVisualisation::SetFormat(TFormat v) { Changer(FFormat, v); }
void TVisualisation::SetItems1(const QStringList& v)
{
    if (&v != &FItems1)
        Changer(FItems1, v);
}
void TVisualisation::SetItems2(const QStringList& v)
{
    if (&v != &FItems2)
        Changer(FItems2, v);
}
void TVisualisation::SetOrientation(TOrientation v) { Changer(FOrientation, v); }
void TVisualisation::SetTypeDessin(TTypeDessin v) { Changer(FTypeDessin, v); }
void TVisualisation::SetHauteurPage(int32_t v) { Changer(FHauteurPage, v); }
void TVisualisation::SetLargeurPage(int32_t v) { Changer(FLargeurPage, v); }
void TVisualisation::SetMargeGauche(int32_t v) { Changer(FMargeGauche, v); }
void TVisualisation::SetMargeDroite(int32_t v) { Changer(FMargeDroite, v); }
void TVisualisation::SetMargeBas(int32_t v) { Changer(FMargeBas, v); }
void TVisualisation::SetMargeHaut(int32_t v) { Changer(FMargeHaut, v); }
void TVisualisation::SetNombreX(int32_t v)
{
    // A negative count would divide the page by it.
    if (v > 0)
        Changer(FNombreX, v);
}
void TVisualisation::SetNombreY(int32_t v)
{
    if (v > 0)
        Changer(FNombreY, v);
}
// Unlike the two counts above, this one may be zero or less; the planning then shows no resources.
void TVisualisation::SetNombreRessources(int32_t v) { Changer(FNombreRessources, v); }
void TVisualisation::SetCouleurFond(TColor v) { Changer(FCouleurFond, v); }
void TVisualisation::SetCouleurMarge(TColor v) { Changer(FCouleurMarge, v); }
void TVisualisation::SetCouleurFont(TColor v) { Changer(FCouleurFont, v); }
void TVisualisation::SetCouleurDemiPension(TColor v) { Changer(FCouleurDemiPension, v); }
void TVisualisation::SetCouleurCoursTemoin(TypeCouleurCoursPrevi v) { Changer(FCouleurCoursTemoin, v); }
void TVisualisation::SetPiedDePage(bool v) { Changer(FPiedDePage, v); }
void TVisualisation::SetLibellePiedDePage(const QString& v) { Changer(FLibellePiedDePage, v); }
void TVisualisation::SetAfficheLaDate(bool v) { Changer(FAfficheLaDate, v); }
void TVisualisation::SetAfficheLeNumeroPage(bool v) { Changer(FAfficheLeNumeroPage, v); }
void TVisualisation::SetAfficheNomDeLabase(bool v) { Changer(FAfficheNomDeLabase, v); }
void TVisualisation::SetAfficheNomEtablissement(bool v) { Changer(FAfficheNomEtablissement, v); }
void TVisualisation::SetAfficheQuadrillage(bool v) { Changer(FAfficheQuadrillage, v); }
void TVisualisation::SetAfficheDemiPension(bool v) { Changer(FAfficheDemiPension, v); }
void TVisualisation::SetAfficheContourJours(bool v) { Changer(FAfficheContourJours, v); }
void TVisualisation::SetAfficheContourHoraires(bool v) { Changer(FAfficheContourHoraires, v); }
void TVisualisation::SetAfficheRecreationMatin(bool v) { Changer(FAfficheRecreationMatin, v); }
void TVisualisation::SetAfficheRecreationSoir(bool v) { Changer(FAfficheRecreationSoir, v); }
void TVisualisation::SetCommentaireTitre(const QString& v) { Changer(FCommentaireTitre, v); }
void TVisualisation::SetHorairesAffiches(TypeAffichageHorairesPrevi v) { Changer(FHorairesAffiches, v); }
void TVisualisation::SetColorierUneLigneSurDeux(bool v) { Changer(FColorierUneLigneSurDeux, v); }
void TVisualisation::SetCouleurFondUni(TColor v) { Changer(FCouleurFondUni, v); }

// The inner block destroys the painter before OnPaint runs, because Qt allows only one active
// painter on a widget and the handler may open its own. OnPaint is called even when the page could
// not be drawn; the list of texts is then empty.
void TVisualisation::paintEvent(QPaintEvent* e)
{
    TVokPanel::paintEvent(e);
    FTextesEcrits.clear();
    {
        Dessin dessin(*this);
        if (FTypeDessin == TTypeDessin::Planning)
            dessin.DessinerPagePlanning();
        else
            dessin.DessinerPageGrilles();
    }
    if (OnPaint)
        OnPaint(*this);
}
