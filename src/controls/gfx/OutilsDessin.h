#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>
#include <QtCore/QString>

#include <cstdint>

class QFont;
class QImage;
class QPainter;

// Small drawing helpers of the skinned controls.

class TQxRetaillageObjet {
public:
    TQxRetaillageObjet() = delete;
    // Width in pixels of the text in the font, as the screen measures it.
    static int32_t LargeurTexte(const QFont& police, const QString& texte);
};

class TQxDessinerObjet {
public:
    TQxDessinerObjet() = delete;
    // Dotted hatching, row by row from the top to the bottom - 1: row r starts with (r + 1) mod (longueur + 1)
    // painted pixels from the left edge, then gaps of `ecart` pixels and runs of `longueur` painted pixels
    // alternate to the right edge, a gap first.
    static void Hachurer(QImage& image, const QRect& rect, TColor couleur, int32_t ecart, int32_t longueur);
};

class TQxEcrireTexte {
public:
    TQxEcrireTexte() = delete;
    // As DessinerTexte of the cell drawing helpers, which it is.
    static void DessinerTexte(QPainter& peintre, const QRect& rect, uint16_t format, const QString& texte);
    static QString DoublerEsperluettes(const QString& texte);
    // Removes the last characters until what remains and the suffix are narrower than `largeur`, then adds the
    // suffix. A text that fits, or one whose first character and suffix do not fit, stays as it is; a width
    // of 0 or less empties it.
    static void TronquerTexte(QString& texte, QPainter* peintre, const QString& suffixe, int32_t largeur);
};
