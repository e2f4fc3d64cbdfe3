#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <cstdint>

class QPainter;
class QPaintDevice;

// A font with the angle of its base line, in tenths of degrees.
struct TPoliceInclineeImp {
    QFont Police;
    int32_t Angle = 0;
};

// What the list and sheet prints draw on a page: frames, fills, hatching, texts fitted to a rectangle and texts
// cut into lines. Font heights are the painter font's pixel heights. Rectangles are taken as the printer's:
// `right` and `bottom` are one past the last column and row (x + width, y + height).
class TDessinImp {
public:
    TDessinImp() = delete;

    enum : uint8_t { CoteHaut = 1, CoteBas = 2, CoteGauche = 4, CoteDroit = 8, CoteTous = 0x10 };
    enum TAlignementVertical : uint8_t { avHaut = 0, avBas = 1, avCentre = 2 };
    enum TAlignementHorizontal : uint8_t { ahGauche = 0, ahDroite = 1, ahCentre = 2 };

    // The sides chosen, with the painter's pen.
    static void DessinerCadre(QPainter& canevas, const QRect& rect, uint8_t cotes);
    static void Remplir(QPainter& canevas, const QRect& rect, TColor couleur);
    // The rectangle grown by n to the right and downwards.
    static void RemplirEtendu(QPainter& canevas, const QRect& rect, int32_t n, TColor couleur);
    static void Ligne(QPainter& canevas, const QPoint& de, const QPoint& a);
    // Lines at 45° in groups of `epaisseur`, a group every `periode` steps, the first `decalage` steps in.
    static void Hachurer(QPainter& canevas, const QRect& rect, int32_t decalage, int32_t epaisseur, TColor couleur,
                         int32_t periode);
    static TPoliceInclineeImp PoliceInclinee(const QFont& police, int32_t angle);
    // The text when it fits, else its longest start that fits followed by the suffix (the suffix alone at worst).
    static QString Tronquer(QPainter& canevas, int32_t largeur, const QString& suffixe, const QString& texte);
    // `orientation` is the angle of the painter font's base line (900: written upwards).
    static void EcrireTexte(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                            uint8_t alignV, uint8_t alignH, const QString& texte, int32_t orientation = 0);
    static void EcrireTexteAjuste(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                                  uint8_t alignV, uint8_t alignH, int32_t hauteurMin, const QString& texte);
    // Written upwards.
    static void EcrireTexteVertical(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                                    uint8_t alignV, uint8_t alignH, const QString& texte);
    static void EcrireTexteVerticalAjuste(QPainter& canevas, const QRect& rect, const QString& suffixe,
                                          bool tronquer, uint8_t alignV, uint8_t alignH, int32_t hauteurMin,
                                          const QString& texte);
    // A left and a right text on one line; the font shrinks (not below the minimum) when they do not fit, and
    // stays so.
    static void EcrireDeuxTextes(QPainter& canevas, const QRect& rect, uint8_t alignV, int32_t hauteurMin,
                                 const QString& gauche, const QString& droite);
    // The largest font height with which the text fits the rectangle.
    static int32_t TailleAjustee(QPainter& canevas, const QRect& rect, const QString& texte);
    static int32_t TailleMaxTexte(QPainter& canevas, const QRect& rect, bool vertical, const QString& texte);
    // Adds the lines of the text that fit the width, cut after delimiters; false when a piece had to be broken.
    static bool DecouperEnLignes(QPainter& canevas, const QString& texte, QStringList* liste,
                                 const QString& delimiteurs, int32_t largeur);
    // The font's height becomes the size in points on the device: points × vertical resolution / 72.
    static void FixerPolice(QFont& police, const QString& nom, int32_t points, const QPaintDevice& peripherique);
};
