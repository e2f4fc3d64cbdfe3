/*
 * Exercises the recolouring of skin pictures from one colour set to another, with the piecewise
 * lines, the colour replacement and the skin fonts beside it. The pictures are one-row images from
 * Rangee, where a pixel's x tells which colour it started with. Tests register them in a skin or
 * hand them over directly, change the set, then read the pixels back through Couleur. Pixel and
 * Couleur are inverse conversions, so expectations can be written as TColor values.
 */
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

namespace {

using U = TUtilitairesCouleur;

// The index is not checked: i must be a valid position among the predefined sets.
const TJeuxCouleurs& Jeu(int i)
{
    return JeuxCouleursPredefinis()[static_cast<size_t>(i)];
}

uint32_t Pixel(TColor couleur)
{
    // TColor and QImage hold red and blue in opposite places, hence the swap. The top byte is set
    // to FF because that is what pixel() returns for a Format_RGB32 image.
    return 0xFF000000u | static_cast<uint32_t>(U::InverserRougeBleu(couleur));
}

TColor Couleur(const QImage& image, int x)
{
    // The top byte must go before the swap, or the result would never equal a plain TColor.
    return U::InverserRougeBleu(static_cast<TColor>(image.pixel(x, 0) & 0xFFFFFF));
}

// One row: the seven colours of the set, then white, black, fuchsia, a grey and a colour of none of the sets.
constexpr TColor Autre = CouleurHexa(0xA0B050);
constexpr TColor Gris = CouleurHexa(0x808080);

QImage Rangee(const TJeuxCouleurs& jeu)
{
    // Positions 0 to 6 follow the order of jeu.Couleurs, and the tests rely on the fixed places
    // after them: 7 white, 8 black, 9 fuchsia, 10 grey, 11 the colour foreign to the sets.
    QImage image(12, 1, QImage::Format_RGB32);
    for (int i = 0; i < 7; ++i)
        image.setPixel(i, 0, Pixel(jeu.Couleurs[static_cast<size_t>(i)]));
    image.setPixel(7, 0, Pixel(clWhite));
    image.setPixel(8, 0, Pixel(clBlack));
    image.setPixel(9, 0, Pixel(clFuchsia));
    image.setPixel(10, 0, Pixel(Gris));
    image.setPixel(11, 0, Pixel(Autre));
    return image;
}

TEST(DroitesParMorceaux, PiecewiseValue)
{
    TDroitesParMorceaux f;
    double y = 0;
    EXPECT_FALSE(f.Valeur(10, y));
    // Points arrive out of order and x = 40 comes twice. The count of 3 and the value 60 at x = 40
    // show that the first point given for an x is kept.
    f.AjouterPoint(100, 100);
    f.AjouterPoint(0, 0);
    f.AjouterPoint(40, 60);
    f.AjouterPoint(40, 10);
    EXPECT_EQ(f.NombrePoints(), 3);
    struct Cas {
        double x, y;
    };
    // Between points the value is interpolated: 70 lies halfway from (40, 60) to (100, 100),
    // giving 80. Outside them the end segments are prolonged: at -10 the slope 60/40 gives -15,
    // and at 130 the slope 40/60 gives 100 + 20 = 120.
    for (Cas c : {Cas{70, 80}, Cas{20, 30}, Cas{40, 60}, Cas{100, 100}, Cas{-10, -15}, Cas{130, 120}}) {
        ASSERT_TRUE(f.Valeur(c.x, y)) << c.x;
        EXPECT_DOUBLE_EQ(y, c.y) << c.x;
    }
}

TEST(Recoloration, SevenColoursMapExactlyOthersTakeTheNewHue)
{
    TQxbsSkinData skin;
    const TJeuxCouleurs& olive = Jeu(3);
    skin.AjouterBitmap(Rangee(olive), "Essai");
    // The first set given describes the pictures as they are, so no pixel changes. It stays the
    // origin set, as CouleursOrigine confirms at the end. Names are found whatever their case.
    skin.SetSkinJeuxCouleurs(olive);
    EXPECT_EQ(skin.BitmapNomme("ESSAI")->pixel(11, 0), Rangee(olive).pixel(11, 0));

    const TJeuxCouleurs& iris = Jeu(5);
    skin.SetSkinJeuxCouleurs(iris);
    const QImage& r = *skin.BitmapNomme("essai");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Couleur(r, i), iris.Couleurs[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(Couleur(r, 7), clWhite);
    EXPECT_EQ(Couleur(r, 8), clBlack);
    EXPECT_EQ(Couleur(r, 9), clFuchsia);
    // Iris's darkest colour is no grey: greys stay.
    EXPECT_EQ(Couleur(r, 10), Gris);
    double h, v, s, hIris, vIris, sIris;
    U::CouleurVersTSV(Couleur(r, 11), h, v, s);
    U::CouleurVersTSV(iris.Couleurs[0], hIris, vIris, sIris);
    EXPECT_NEAR(h, hIris, 6);
    EXPECT_NE(Couleur(r, 11), Autre);

    // The same set again: the same pixels, recoloured from the originals.
    const QImage premiere = r;
    // The comparison uses premiere, a copy, because r refers to the picture held by the skin.
    skin.SetSkinJeuxCouleurs(iris);
    EXPECT_EQ(*skin.BitmapNomme("Essai"), premiere);
    // Back to the first set: its seven colours exactly.
    skin.SetSkinJeuxCouleurs(olive);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Couleur(*skin.BitmapNomme("Essai"), i), olive.Couleurs[static_cast<size_t>(i)]) << i;

    // A grey darkest colour recolours greys too.
    skin.SetSkinJeuxCouleurs(Jeu(0));
    EXPECT_NE(Couleur(*skin.BitmapNomme("Essai"), 10), Gris);
    EXPECT_EQ(skin.SkinJeuxCouleurs(), Jeu(0));
    EXPECT_EQ(skin.CouleursOrigine(), olive);
}

TEST(Recoloration, PictureRegisteredLateDoesNotDriftAndMasksStay)
{
    TQxbsSkinData skin;
    const TJeuxCouleurs& olive = Jeu(3);
    skin.AjouterImageSkin(Rangee(olive), "FormMask");
    skin.AjouterImageSkin(Rangee(olive), "Bouton");
    skin.SetSkinJeuxCouleurs(olive);
    // This picture joins when olive is already the current set, so olive is also the set its
    // pixels are in.
    skin.AjouterBitmap(Rangee(olive), "Tardive");
    skin.SetSkinJeuxCouleurs(Jeu(14));
    const QImage apresUne = *skin.BitmapNomme("Tardive");
    EXPECT_EQ(Couleur(apresUne, 3), Jeu(14).Couleurs[3]);
    // Going through another set and back must give the same pixels as the direct change.
    // Recolouring the already recoloured pixels would let rounding add up.
    skin.SetSkinJeuxCouleurs(Jeu(2));
    skin.SetSkinJeuxCouleurs(Jeu(14));
    EXPECT_EQ(*skin.BitmapNomme("Tardive"), apresUne);

    // Pictures are numbered in the order they were added: 0 is the mask, left untouched, and 1 is
    // recoloured.
    EXPECT_EQ(skin.ImageSkin(0), Rangee(olive));
    EXPECT_EQ(Couleur(skin.ImageSkin(1), 0), Jeu(14).Couleurs[0]);
    EXPECT_TRUE(TQxbsSkinData::EstMasque("ci_bouton"));
    EXPECT_TRUE(TQxbsSkinData::EstMasque("fondmask"));
    EXPECT_FALSE(TQxbsSkinData::EstMasque("Bouton"));
    EXPECT_EQ(skin.BitmapNomme("Absente"), nullptr);
}

TEST(Recoloration, AFailedBitmapLeavesTheOthersRecoloured)
{
    TQxbsSkinData skin;
    QImage vide, a = Rangee(Jeu(3)), b = Rangee(Jeu(3));
    // The null image in the middle makes the result false, yet the image after it is still
    // treated. An empty list counts as success.
    EXPECT_FALSE(skin.RecolorerBitmaps({&a, &vide, &b}, Jeu(3), false, &Jeu(6)));
    EXPECT_EQ(Couleur(a, 2), Jeu(6).Couleurs[2]);
    EXPECT_EQ(Couleur(b, 2), Jeu(6).Couleurs[2]);
    EXPECT_TRUE(skin.RecolorerBitmaps({}, Jeu(3), false, &Jeu(6)));

    // One pair, known colours only.
    QImage c = Rangee(Jeu(3));
    EXPECT_TRUE(skin.RecolorerAvecCouleur({&c}, Jeu(3).Couleurs[4], true, clRed));
    EXPECT_EQ(Couleur(c, 4), clRed);
    EXPECT_EQ(Couleur(c, 5), Jeu(3).Couleurs[5]);
    EXPECT_EQ(Couleur(c, 11), Autre);
}

TEST(Recoloration, ChangeColorRules)
{
    TBitmapChangeColor changement;
    changement.AjouterCorrespondance(CouleurHexa(0x102030), CouleurHexa(0x405060));
    changement.AjouterCorrespondance(CouleurHexa(0x112233), 0);
    // The pair whose target is 0 is not kept, so only the first one counts.
    EXPECT_EQ(changement.Correspondances.NombreCouples(), 1);
    EXPECT_TRUE(changement.Preparer());
    // A pixel keeps its top byte.
    uint32_t nouveau = 0;
    ASSERT_TRUE(changement.TransformerCouleur(0x7F102030, nouveau));
    EXPECT_EQ(nouveau, 0x7F405060u);
    QImage vide;
    EXPECT_FALSE(changement.Transformer(vide));
}

TEST(Recoloration, MostFrequentColourOfAPicture)
{
    QImage image = Rangee(Jeu(3));
    // Black now stands at 8 and 11.
    image.setPixel(11, 0, Pixel(clBlack));
    EXPECT_EQ(CouleurLaPlusFrequente(image), clBlack);
    EXPECT_EQ(CouleurLaPlusFrequente(QImage()), 0);
}

TEST(SkinData, Fonts)
{
    TQxbsSkinData skin;
    ASSERT_EQ(skin.NombrePolices(), 6);
    const TPoliceSkin* p3 = skin.Police(3);
    EXPECT_EQ(p3->Police.family(), QStringLiteral("Arial"));
    EXPECT_EQ(p3->Police.pointSize(), 8);
    EXPECT_TRUE(p3->Police.bold());
    EXPECT_EQ(p3->Couleur, clWhite);
    EXPECT_FALSE(skin.Police(0)->Police.bold());
    EXPECT_EQ(skin.Police(0)->Couleur, clBlack);
    EXPECT_TRUE(skin.Police(5)->Police.bold());
    EXPECT_EQ(skin.Police(5)->Couleur, clBlack);
    // Asking for the index just past the end adds a font, which takes the count from 6 to 7. Index
    // 9 is further out and gets null.
    EXPECT_NE(skin.Police(6), nullptr);
    EXPECT_EQ(skin.NombrePolices(), 7);
    EXPECT_EQ(skin.Police(9), nullptr);
}

} // namespace
