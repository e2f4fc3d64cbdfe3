#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtGui/QFont>
#include <QtGui/QImage>

#include <cstdint>
#include <memory>
#include <string>

class QPainter;
class QRect;

// The program's pictures, read by name from the "images" folder of the language module in use, then from the
// installed data. Each kind of picture has its file: a bitmap "<nom>.bmp", an icon "<nom>.ico", a PNG picture
// "<nom>.png", a JPEG picture "<nom>.jpg".
enum class TClasseGraphique { Bitmap, Icone, Png, Jpeg };

// The kind's class name, as variant keys name it ("TBitmap", "TIcon", "TQxPngObject", "TJPEGImage").
const char* NomClasseGraphique(TClasseGraphique classe);

// Never fails: a missing or unreadable picture gives a blank 2 × 2 one (transparent for PNG, white else).
// In colour-blind mode a picture with a declared variant is read as "Daltonien" + nom.
QImage ChargerImageRessource(TClasseGraphique classe, const std::string& nom);
// The same, answering whether the file was read.
bool LireImageRessource(TClasseGraphique classe, const std::string& nom, QImage& image);
// A bitmap whose bottom-left pixel's colour is its transparent colour, with that colour made transparent.
QImage AvecCoinTransparent(const QImage& bitmap);

// 1 is on.
void FixerModeDaltonien(uint8_t mode);
uint8_t ModeDaltonien();
void DeclarerVarianteDaltonien(TClasseGraphique classe, const std::string& nom);
// Keys are "<class name>-#<nom>", compared whatever the case.
bool EstVarianteDeclaree(const std::string& cle);
bool AVarianteDaltonien(TClasseGraphique classe, const std::string& nom);
// Forgets every declaration (shutdown, tests).
void OublierVariantesDaltonien();

enum TStylePolice : uint8_t { fsGras = 1, fsItalique = 2, fsSouligne = 4, fsBarre = 8 };

// Writes the text centred on the picture.
void EcrireTexteSurImage(QImage& image, const QString& texte, const QString& police, uint8_t style,
                         TColor couleur, int32_t taille);
// A bitmap whose fuchsia stands for transparency, with those pixels made transparent.
QImage ImageSansFuchsia(const QImage& image);
// The picture at its own size, centred in the rectangle when smaller, else from its left or top edge.
void DessinerGraphiqueCentre(const QImage& image, QPainter& peintre, const QRect& rect);
// The picture drawn over `fond` on a bitmap of its size: the bitmap's transparent colour is `fond`.
void DessinerDansBitmap(const QImage& image, QImage& bitmap, TColor fond);

// A picture made from a program picture.
class TTraitementImage {
public:
    virtual ~TTraitementImage() = default;
    virtual QImage Executer() = 0;
};

// A program picture with a text written on it (the letter symbols of course kinds).
class TTraitementImageEcriture : public TTraitementImage {
public:
    TTraitementImageEcriture(TClasseGraphique classe, std::string nomRessource, QString texte, QString police,
                             int32_t taille, TColor couleur, uint8_t style);
    QImage Executer() override;

private:
    TClasseGraphique FClasse;
    std::string FNomRessource;
    QString FTexte;
    QString FPolice;
    int32_t FTaille;
    TColor FCouleur;
    uint8_t FStyle;
};
