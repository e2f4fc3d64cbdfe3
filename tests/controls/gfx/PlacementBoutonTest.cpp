#include "controls/gfx/PlacementBouton.h"

#include <gtest/gtest.h>

namespace {

using L = TVokButtonLayout;
using A = TVokButtonAlign;

// A caption 30 × 14 on one line, 80 wide before wrapping when it is longer.
QSize Court(int)
{
    return {30, 14};
}
QSize Long(int largeur)
{
    return largeur >= 80 ? QSize(80, 14) : QSize(largeur, 28);
}

struct Cas {
    const char* nom;
    QSize client;
    QSize glyphe;
    bool texte;
    QSize (*mesure)(int);
    L layout;
    A glyphAlign, captionAlign;
    int gh, gv, ch, cv, spacing;
    bool rtl;
    QPoint decalage;
    QPoint glypheAttendu;
    QRect texteAttendu;
};

class PlacementBouton : public ::testing::TestWithParam<Cas> {};

TEST_P(PlacementBouton, PlacesGlyphAndCaption)
{
    const Cas& c = GetParam();
    TDonneesPlacement d;
    d.Client = QRect(QPoint(0, 0), c.client);
    d.Decalage = c.decalage;
    d.Glyphe = c.glyphe;
    d.AvecTexte = c.texte;
    d.MesurerTexte = c.mesure;
    d.Layout = c.layout;
    d.GlyphAlign = c.glyphAlign;
    d.CaptionAlign = c.captionAlign;
    d.GlyphHorizMargin = c.gh;
    d.GlyphVertMargin = c.gv;
    d.CaptionHorizMargin = c.ch;
    d.CaptionVertMargin = c.cv;
    d.Spacing = c.spacing;
    d.DroiteAGauche = c.rtl;
    const TPlacementBouton p = PlacerGlypheEtTexte(d);
    EXPECT_EQ(p.Glyphe, c.glypheAttendu);
    EXPECT_EQ(p.Texte, c.texteAttendu);
}

const QSize G16(16, 16), SansGlyphe(0, 0);

INSTANTIATE_TEST_SUITE_P(
    Dispositions, PlacementBouton,
    ::testing::Values(
        // Group 16 + 4 + 30 centred: offset (75 - 50 + 1) div 2 = 13; across, each centred.
        Cas{"GaucheCentre", {75, 25}, G16, true, Court, L::blGlyphLeft, A::baCenter, A::baCenter, -1, -1, -1, -1, 4,
            false, {}, {13, 5}, {33, 6, 30, 14}},
        Cas{"DroiteCentre", {75, 25}, G16, true, Court, L::blGlyphRight, A::baCenter, A::baCenter, -1, -1, -1, -1, 4,
            false, {}, {46, 5}, {12, 6, 30, 14}},
        Cas{"DroiteAGaucheInverse", {75, 25}, G16, true, Court, L::blGlyphLeft, A::baCenter, A::baCenter, -1, -1, -1,
            -1, 4, true, {}, {46, 5}, {12, 6, 30, 14}},
        Cas{"HautCentre", {75, 50}, G16, true, Court, L::blGlyphTop, A::baCenter, A::baCenter, -1, -1, -1, -1, 4,
            false, {}, {30, 8}, {23, 28, 30, 14}},
        Cas{"BasCentre", {75, 50}, G16, true, Court, L::blGlyphBottom, A::baCenter, A::baCenter, -1, -1, -1, -1, 4,
            false, {}, {30, 26}, {23, 8, 30, 14}},
        Cas{"CentreSuperposes", {75, 50}, G16, true, Court, L::blGlyphCenter, A::baCenter, A::baCenter, -1, -1, -1,
            -1, 4, false, {}, {30, 8}, {23, 28, 30, 14}},
        // Without glyph the spacing does not count.
        Cas{"TexteSeul", {75, 25}, SansGlyphe, true, Court, L::blGlyphLeft, A::baCenter, A::baCenter, -1, -1, -1, -1,
            4, false, {}, {23, 13}, {23, 6, 30, 14}},
        // Same aligns move the group: to the left margin of the leftmost element, to the right margin of the
        // rightmost one.
        Cas{"GroupeAGauche", {75, 25}, G16, true, Court, L::blGlyphLeft, A::baLeft, A::baLeft, 2, -1, 5, -1, 4, false,
            {}, {2, 5}, {22, 6, 30, 14}},
        Cas{"GroupeADroite", {75, 25}, G16, true, Court, L::blGlyphLeft, A::baRight, A::baRight, 2, -1, 5, -1, 4,
            false, {}, {20, 5}, {40, 6, 30, 14}},
        Cas{"GroupeEnHaut", {75, 50}, G16, true, Court, L::blGlyphTop, A::baTop, A::baTop, -1, 3, -1, -1, 4, false,
            {}, {30, 3}, {23, 23, 30, 14}},
        // Different aligns: each on its own side; the caption spans what the glyph leaves.
        Cas{"ChacunSonCote", {75, 25}, G16, true, Court, L::blGlyphLeft, A::baLeft, A::baRight, 3, -1, 2, -1, 4, false,
            {}, {3, 5}, {23, 6, 50, 14}},
        // A caption too long for what the glyph leaves is measured again in that width, then clipped.
        Cas{"TexteTropLong", {75, 25}, G16, true, Long, L::blGlyphLeft, A::baCenter, A::baCenter, -1, -1, -1, -1, 4,
            false, {}, {0, 5}, {20, 0, 55, 25}},
        // A pressed button moves both by its offset.
        Cas{"Decale", {75, 25}, G16, true, Court, L::blGlyphLeft, A::baCenter, A::baCenter, -1, -1, -1, -1, 4, false,
            {3, 3}, {16, 8}, {36, 9, 30, 14}}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
