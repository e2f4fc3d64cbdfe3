#pragma once

#include <QtCore/QRect>

#include <functional>

// Where a button puts its glyph and its caption; a routine of sizes only, so that it is the same on every
// screen and testable without drawing.

enum class TVokButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TVokButtonAlign { baLeft, baRight, baTop, baBottom, baCenter };

struct TDonneesPlacement {
    QRect Client;                 // the rectangle the content goes in
    QPoint Decalage;              // the content's offset (a pressed button moves it)
    QSize Glyphe;                 // one image of the glyph; empty without glyph
    bool AvecTexte = false;       // a non-empty caption
    // The caption's size when laid out in a given width.
    std::function<QSize(int largeur)> MesurerTexte;
    TVokButtonLayout Layout = TVokButtonLayout::blGlyphLeft;
    TVokButtonAlign GlyphAlign = TVokButtonAlign::baCenter;
    TVokButtonAlign CaptionAlign = TVokButtonAlign::baCenter;
    int GlyphHorizMargin = -1, GlyphVertMargin = -1, CaptionHorizMargin = -1, CaptionVertMargin = -1;
    int Spacing = 4;
    bool DroiteAGauche = false;   // right-to-left reading swaps the left and right layouts
};

struct TPlacementBouton {
    QPoint Glyphe;
    QRect Texte;
};

TPlacementBouton PlacerGlypheEtTexte(const TDonneesPlacement& d);
