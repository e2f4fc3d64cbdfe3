#pragma once

#include "framework/services/AssociationCardinalCardinal.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QFont>
#include <QtGui/QImage>

#include <QtCore/QRect>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Skin data: the colour set of the skinned windows, the pictures it recolours, and the fonts of the skinned
// controls. Setting a colour set recolours every picture from its original: the seven colours of the first set
// map exactly onto the seven of the new one, and other colours follow two piecewise-linear functions of
// saturation and value with the new set's hue.

struct TPoint2D {
    double x = 0;
    double y = 0;
};

// The line through two points: a·x + b·y + c = 0.
struct TDroite2D {
    TPoint2D Direction;
    TPoint2D Point;
    TDroite2D(const TPoint2D& p1, const TPoint2D& p2) : Direction{p2.x - p1.x, p2.y - p1.y}, Point(p1) {}
    double A() const { return Direction.y; }
    double B() const { return -Direction.x; }
    double C() const { return Direction.x * Point.y - Direction.y * Point.x; }
};

// A piecewise-linear function through points sorted by x, no two with the same x.
class TDroitesParMorceaux {
public:
    // Nothing when a point has that x already.
    void AjouterPoint(double x, double y);
    // False with fewer than two points.
    bool ConstruireSegments();
    // The segment from the last point whose x is not above x (the first segment before the first point,
    // the last one at or past the last point); false when it cannot be computed.
    bool Valeur(double x, double& y);
    int32_t NombrePoints() const { return static_cast<int32_t>(FPoints.size()); }

private:
    std::vector<TPoint2D> FPoints;
    std::vector<TDroite2D> FSegments;
};

// One recolouring run over 32-bit pixels (blue in the low byte); every colour computed is kept, so that each
// distinct colour is converted once.
class TBitmapChangeColor {
public:
    TBitmapChangeColor();

    bool IgnorerTransparent = true;
    TColor CouleurTransparente = clFuchsia;
    bool IgnorerGris = true;
    bool SeulementConnues = false;
    // Hue in degrees given to every recomputed colour; 0 until a pair gives one.
    double Teinte = 0;
    TDroitesParMorceaux FonctionValeur;
    TDroitesParMorceaux FonctionSaturation;
    TAssociationCardinalCardinal Correspondances;

    // A new colour of 0 removes the pair.
    void AjouterCorrespondance(TColor source, TColor nouvelle);
    // Builds the two functions from the pairs; true when the value function has more than one point.
    bool Preparer();
    // Whether the pixel changes, and its new value (the top byte kept).
    bool TransformerCouleur(uint32_t pixel, uint32_t& nouveau);
    // Recolours in place; false for an empty picture.
    bool Transformer(QImage& image);
};

// One element of a skin ("button", "gauge", "scrollbar"...): its pictures, the areas inside them, its colours
// and its font, each by name. A control finds the element of its kind or draws without skin.
struct TElementSkin {
    std::map<std::string, QImage> Images;
    std::map<std::string, QRect> Zones;
    std::map<std::string, TColor> Couleurs;
    QString NomPolice;
    int32_t HauteurPolice = 0;
    uint8_t StylePolice = 0;

    // A null picture, an empty area, or `defaut`, when the element has none of that name.
    const QImage& Image(const std::string& nom) const;
    QRect Zone(const std::string& nom) const;
    TColor Couleur(const std::string& nom, TColor defaut) const;
};

// A font of the skinned controls, with its colour.
struct TPoliceSkin {
    QFont Police;
    TColor Couleur = clBlack;
};

class TQxbsSkinData {
public:
    TQxbsSkinData();
    ~TQxbsSkinData();
    TQxbsSkinData(const TQxbsSkinData&) = delete;
    TQxbsSkinData& operator=(const TQxbsSkinData&) = delete;

    const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
    // The first set keeps the pictures as drawn for it; each later set recolours them from those originals.
    void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);
    const TJeuxCouleurs& CouleursOrigine() const { return FCouleursOrigine; }

    // Reads a skin file (framework/files/FichierSkin.h): its pictures become the skin's own and its colours
    // the set they are drawn in. A skin that already has a set or pictures is refused, and so is a damaged
    // file, with the reason: the skin is then left as it was.
    bool ChargerFichier(const std::string& chemin, std::string& raison);
    // The skin pack's effects (shadows, animations); the program switches them off.
    bool Effets = true;

    // The skin's own pictures and their names (none until skin files are read).
    void AjouterImageSkin(const QImage& image, const std::string& nom);
    int32_t NombreImagesSkin() const { return static_cast<int32_t>(FImagesSkin.size()); }
    const QImage& ImageSkin(int32_t i) const { return FImagesSkin[static_cast<size_t>(i)].Image; }
    // The skin's own picture of that name (whatever the case), null when none.
    QImage* ImageSkinNommee(const std::string& nom);

    // Recolours pictures from `actuelles` to `nouvelles` (the current set when none); false when one failed,
    // the others being recoloured all the same.
    bool RecolorerBitmaps(const std::vector<QImage*>& cible, const TJeuxCouleurs& actuelles, bool seulementConnues,
                          const TJeuxCouleurs* nouvelles = nullptr);
    bool RecolorerAvecCouleur(const std::vector<QImage*>& cible, TColor source, bool seulementConnues,
                              TColor nouvelle);

    // The elements of the skin, by name (whatever the case); a skin without element or picture is empty.
    void DefinirElement(const std::string& nom, TElementSkin element);
    const TElementSkin* Element(const std::string& nom) const;
    bool EstVide() const { return FElements.empty() && FImagesSkin.empty(); }
    // The colour of disabled texts of the skinned buttons.
    TColor CouleurTexteInactif = CouleurHexa(0x808080);

    // The program's own pictures, by name (whatever the case); the skin data keeps them.
    void AjouterBitmap(const QImage& image, const std::string& nom);
    QImage* BitmapNomme(const std::string& nom);
    static bool EstMasque(const std::string& nom);

    // 0, 1, 2 and 4 Arial 8 regular black; 3 Arial 8 bold white; 5 Arial 8 bold black. At the index equal to
    // the count, a new default font is added.
    TPoliceSkin* Police(int32_t index);
    int32_t NombrePolices() const { return static_cast<int32_t>(FPolices.size()); }

private:
    struct ImageNommee {
        std::string Nom;
        QImage Image;
        QImage Origine;
        bool AOrigine = false;
    };
    ImageNommee* Chercher(std::vector<ImageNommee>& liste, const std::string& nom);

    TJeuxCouleurs FSkinJeuxCouleurs;
    TJeuxCouleurs FCouleursOrigine;
    std::vector<ImageNommee> FImagesSkin;
    std::vector<ImageNommee> FBitmapsPropres;
    std::vector<std::unique_ptr<TPoliceSkin>> FPolices;
    std::map<std::string, TElementSkin> FElements;
};
