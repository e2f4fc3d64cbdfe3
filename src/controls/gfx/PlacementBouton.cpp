/*
 * Computes where a button's glyph and caption go, from sizes and margins alone. The caption is
 * measured first, within the room the glyph leaves. If both share one alignment, they are laid out
 * as a centred group, which is then pushed to its edge; otherwise each is placed by itself. All
 * the arithmetic runs in coordinates that start at 0, and the client's corner and the content
 * offset are added only at the end.
 */
#include "controls/gfx/PlacementBouton.h"

#include <algorithm>

namespace {

using L = TVokButtonLayout;
using A = TVokButtonAlign;

// -1 is "no margin chosen": the element may touch the edge.
int Marge(int m)
{
    return std::max(m, 0);
}

bool Horizontal(L layout)
{
    return layout == L::blGlyphLeft || layout == L::blGlyphRight;
}

} // namespace

TPlacementBouton PlacerGlypheEtTexte(const TDonneesPlacement& d)
{
    L layout = d.Layout;
    if (d.DroiteAGauche) {
        if (layout == L::blGlyphLeft)
            layout = L::blGlyphRight;
        else if (layout == L::blGlyphRight)
            layout = L::blGlyphLeft;
    }
    const int W = d.Client.width(), H = d.Client.height();
    const QSize G = d.Glyphe.isValid() ? d.Glyphe : QSize(0, 0);
    const bool avecGlyphe = G.width() > 0 && G.height() > 0;
    const int gh = Marge(d.GlyphHorizMargin), gv = Marge(d.GlyphVertMargin);
    const int ch = Marge(d.CaptionHorizMargin), cv = Marge(d.CaptionVertMargin);
    const bool memesAlignements = d.GlyphAlign == d.CaptionAlign;
    const bool axeHorizontal = Horizontal(layout);
    int s = d.Spacing;
    // A spacing of -1 means "use the caption's margin along the layout's axis": with a left or
    // right layout and a caption margin of 6, the gap is 6. The room for the caption is reckoned
    // with this value under both placements.
    const int sPrime = s != -1 ? s : (axeHorizontal ? ch : cv);

    // The caption's area and its measure.
    QRect zone(ch, cv, W - 2 * ch, H - 2 * cv);
    QSize T(0, 0);
    // Without a caption, or without a function to measure it, T stays empty and the later steps
    // treat the caption as absent. Calling an empty std::function would throw.
    if (d.AvecTexte && d.MesurerTexte) {
        QSize mesure = d.MesurerTexte(std::max(zone.width(), 0));
        int placeL = zone.width(), placeH = zone.height();
        if (avecGlyphe) {
            // In a shared alignment both elements sit side by side or one above the other, so the
            // glyph, the gap and both margins come off one dimension. For W 100, margins 4, gap 4
            // and a 16-pixel glyph, 100 - 4 - 4 - 4 - 16 leaves 72.
            if (memesAlignements) {
                if (axeHorizontal)
                    placeL = W - ch - gh - sPrime - G.width();
                else
                    placeH = H - cv - gv - sPrime - G.height();
            } else {
                // With separate alignments the glyph takes a strip on its own side and the
                // caption's area shrinks by it. QRect's right and bottom are inclusive, hence the
                // - 1: for W 100, margin 4, gap 4 and a 16-pixel glyph on the right, the area ends
                // at pixel 75, the gap is 76 to 79 and the glyph starts at 80. A centred glyph
                // reserves nothing.
                switch (d.GlyphAlign) {
                case A::baLeft: zone.setLeft(gh + sPrime + G.width()); break;
                case A::baRight: zone.setRight(W - gh - sPrime - G.width() - 1); break;
                case A::baTop: zone.setTop(gv + sPrime + G.height()); break;
                case A::baBottom: zone.setBottom(H - gv - sPrime - G.height() - 1); break;
                case A::baCenter: break;
                }
                placeL = zone.width();
                placeH = zone.height();
            }
            placeL = std::max(placeL, 0);
            placeH = std::max(placeH, 0);
            // The height depends on how the lines wrap, so a caption wider than its room is
            // measured again at the real width rather than merely cut down.
            if (mesure.width() > placeL)
                mesure = d.MesurerTexte(placeL);
        }
        // The upper bounds are raised to 0 because std::clamp requires its low bound not to exceed
        // its high one, and margins larger than the button make the room negative.
        T = QSize(std::clamp(mesure.width(), 0, std::max(placeL, 0)),
                  std::clamp(mesure.height(), 0, std::max(placeH, 0)));
    }

    // Both start centred, and the branches below overwrite only the coordinates they decide. The +
    // 1 sends an odd leftover pixel to the left or top: 75 - 16 leaves 59, so the glyph starts at
    // 30 with 29 pixels after it.
    QPoint pg((W - G.width() + 1) / 2, (H - G.height() + 1) / 2);
    QPoint pt((W - T.width() + 1) / 2, (H - T.height() + 1) / 2);
    QRect texte;

    if (memesAlignements) {
        // A gap counts only between two visible elements; otherwise it would push a lone glyph or
        // caption off centre.
        if (!avecGlyphe || T.isEmpty())
            s = 0;
        else if (s == -1)
            s = sPrime;
        switch (layout) {
        case L::blGlyphLeft: {
            // For W 100, glyph 16, gap 4 and caption 40, the group is 60 wide and m is 20: glyph
            // at 20, caption at 40.
            const int m = (W - (G.width() + s + T.width()) + 1) / 2;
            pg.setX(m);
            pt.setX(m + G.width() + s);
            break;
        }
        case L::blGlyphRight: {
            // Here m is measured from the right edge, which mirrors the left layout even when the
            // leftover is odd. With the same sizes the glyph lands at 64 and the caption at 20.
            const int m = (W - (G.width() + s + T.width()) + 1) / 2;
            pg.setX(W - m - G.width());
            pt.setX(pg.x() - s - T.width());
            break;
        }
        case L::blGlyphTop:
        case L::blGlyphCenter: {
            const int m = (H - (G.height() + s + T.height()) + 1) / 2;
            pg.setY(m);
            pt.setY(m + G.height() + s);
            break;
        }
        case L::blGlyphBottom: {
            const int m = (H - (G.height() + s + T.height()) + 1) / 2;
            pg.setY(H - m - G.height());
            pt.setY(pg.y() - s - T.height());
            break;
        }
        }

        // The group moves as a whole. Elements are (position, size, horizontal margin, vertical margin).
        struct Element {
            // Points at pg or pt, so moving an element changes the final position directly.
            QPoint* pos;
            QSize taille;
            int mh, mv;
        };
        // Absent elements are left out, so their margins and positions cannot influence the group.
        std::vector<Element> elements;
        if (avecGlyphe)
            elements.push_back({&pg, G, gh, gv});
        if (!T.isEmpty())
            elements.push_back({&pt, T, ch, cv});
        if (!elements.empty()) {
            int gauche = INT32_MAX, haut = INT32_MAX, droite = INT32_MIN, bas = INT32_MIN;
            for (const Element& e : elements) {
                gauche = std::min(gauche, e.pos->x());
                haut = std::min(haut, e.pos->y());
                droite = std::max(droite, e.pos->x() + e.taille.width());
                bas = std::max(bas, e.pos->y() + e.taille.height());
            }
            // Takes the largest margin among the elements that touch the given edge of the group.
            // The bounds come from these same elements, so at least one matches and INT32_MIN is
            // never returned.
            auto margeAuBord = [&](auto extremite, auto marge) {
                int r = INT32_MIN;
                for (const Element& e : elements)
                    if (extremite(e))
                        r = std::max(r, marge(e));
                return r;
            };
            // The four bounds must follow every move, since the corrections run after a first
            // shift and read them again.
            auto deplacer = [&](int dx, int dy) {
                for (Element& e : elements)
                    *e.pos += QPoint(dx, dy);
                gauche += dx;
                droite += dx;
                haut += dy;
                bas += dy;
            };
            // Across the alignment, by the element that stands first on that side.
            auto corrigerVertical = [&]() {
                // On a tie the first in the list is kept, which is the glyph when there is one.
                const Element* e = &elements.front();
                for (const Element& x : elements)
                    if (x.pos->y() < e->pos->y())
                        e = &x;
                if (e->pos->y() + e->taille.height() > H - e->mv)
                    deplacer(0, H - e->mv - bas);
                // The top is tested last, so it wins when the element is too high for both
                // margins: it then keeps its top margin and runs over at the bottom.
                if (e->pos->y() < e->mv)
                    deplacer(0, e->mv - e->pos->y());
            };
            auto corrigerHorizontal = [&]() {
                const Element* e = &elements.front();
                for (const Element& x : elements)
                    if (x.pos->x() < e->pos->x())
                        e = &x;
                if (e->pos->x() + e->taille.width() > W - e->mh)
                    deplacer(W - e->mh - droite, 0);
                if (e->pos->x() < e->mh)
                    deplacer(e->mh - e->pos->x(), 0);
            };
            switch (d.GlyphAlign) {
            case A::baLeft:
                // With the glyph at 20, the caption at 40 and a glyph margin of 4, the shift is 4
                // - 20 = -16, giving 4 and 24; the gap between them is kept.
                deplacer(margeAuBord([&](const Element& e) { return e.pos->x() == gauche; },
                                     [](const Element& e) { return e.mh; }) - gauche,
                         0);
                corrigerVertical();
                break;
            case A::baRight:
                deplacer(W - margeAuBord([&](const Element& e) { return e.pos->x() + e.taille.width() == droite; },
                                         [](const Element& e) { return e.mh; }) - droite,
                         0);
                break;
            case A::baTop:
                deplacer(0, margeAuBord([&](const Element& e) { return e.pos->y() == haut; },
                                        [](const Element& e) { return e.mv; }) - haut);
                corrigerHorizontal();
                break;
            case A::baBottom:
                deplacer(0, H - margeAuBord([&](const Element& e) { return e.pos->y() + e.taille.height() == bas; },
                                            [](const Element& e) { return e.mv; }) - bas);
                break;
            case A::baCenter: break;
            }
        }
        texte = QRect(pt, T);
    } else {
        // Sets only the coordinate along the alignment; the other stays centred. A 16 × 16 glyph
        // aligned left with margin 4 in a height of 30 goes to (4, 7).
        auto placer = [&](QPoint& p, QSize taille, A align, int mh, int mv) {
            switch (align) {
            case A::baLeft: p.setX(mh); break;
            case A::baRight: p.setX(W - mh - taille.width()); break;
            case A::baTop: p.setY(mv); break;
            case A::baBottom: p.setY(H - mv - taille.height()); break;
            case A::baCenter: break;
            }
        };
        placer(pg, G, d.GlyphAlign, gh, gv);
        placer(pt, T, d.CaptionAlign, ch, cv);
        // The caption spans its area's width so that its own alignment places the lines.
        texte = QRect(zone.left(), pt.y(), std::max(zone.width(), 0), T.height());
    }

    const QPoint origine = d.Client.topLeft() + d.Decalage;
    // Without a glyph its point is still filled in, so callers must go by the glyph's size and not
    // by the position.
    return {pg + origine, texte.translated(origine)};
}
