/*
 * Checks the title with a bullet and a rule, its skinned variant, and the colours and shape of the
 * skinned forms. Expected positions come from Disposition or Region, and pixels of a captured
 * picture confirm that the painting follows them. For the skinned controls, a colour set goes into
 * a TQxbsSkinData, which is then handed to the control with SetQxSkinData. The grey display is a
 * setting outside the windows, turned on for one capture only.
 */
#include "controls/panels/QxPuceTitre.h"
#include "controls/forms/QxSkinForm.h"
#include "controls/panels/QxSkinPuceTitre.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {

TEST(PuceTitre, WithoutPictureTextAtSixAndRuleToTheEdge)
{
    TQxPuceTitre titre;
    titre.resize(200, 40);
    titre.SetColor(clWhite);
    titre.SetCaption(QStringLiteral("Options"));
    const QImage image = vok::test::Capturer(titre, QStringLiteral("pucetitre"));
    const int th = titre.HauteurTexte();
    // The title sets its own height from the text, whatever resize asked for. The checks are
    // written in terms of th because the text's height depends on the font.
    EXPECT_EQ(titre.height(), th + 3);
    const TQxCustomPuceTitre::TDisposition d = titre.Disposition(200, th + 3, false);
    EXPECT_EQ(d.Texte.left(), 6);
    EXPECT_EQ(d.Trait.right(), 199);
    // Both corners share the same y, so the rule is one pixel thick. It starts 3 pixels after the
    // text's last column, on row th - 1.
    EXPECT_EQ(d.Trait, QRect(QPoint(d.Texte.right() + 3, th + 3 - 4), QPoint(199, th + 3 - 4)));
    // The rule in its grey, the text's ink from 6 pixels, nothing else on the left.
    const QColor trait = QCouleur(JeuCouleursParDefaut().Couleurs[3]);
    EXPECT_EQ(image.pixelColor(199, th - 1), trait);
    EXPECT_EQ(image.pixelColor(d.Trait.left(), th - 1), trait);
    EXPECT_EQ(image.pixelColor(199, th - 2), QColor(Qt::white));
    const QRect encre = vok::test::EtendueEncre(image, Qt::white, QRect(0, 0, d.Trait.left() - 1, th + 3));
    EXPECT_GE(encre.left(), 6);
    // One pixel of play is left for the blank that a glyph may have on its left side.
    EXPECT_LE(encre.left(), 7);

    // A picture makes the bullet; the text follows it by 6 pixels.
    QImage puce(12, 16, QImage::Format_RGB32);
    puce.fill(Qt::red);
    titre.SetPicture(puce);
    EXPECT_EQ(titre.height(), std::max(16, th) + 3);
    // The bullet's 12 pixels and the gap of 6 put the text at 18.
    EXPECT_EQ(titre.Disposition(200, titre.height(), false).Texte.left(), 18);
    const QImage avec = vok::test::Capturer(titre, QStringLiteral("pucetitre-image"));
    // For a text 13 high the title is 16 + 3 = 19 high, e is 19 - 6 = 13 and the row read is 5.
    // The - 8 is half the bullet's height, as the bullet is centred on the text and not on the
    // title.
    const int e = titre.height() - th / 2;
    EXPECT_EQ(avec.pixelColor(0, e - 8), QColor(Qt::red));
    // Right to left is the mirror: rule from 0, bullet at the right end.
    const TQxCustomPuceTitre::TDisposition rtl = titre.Disposition(200, titre.height(), true);
    // The bullet starts at 200 - 12 - 6 = 182, and the text ends just before it, at 181.
    EXPECT_EQ(rtl.Puce.left(), 200 - 12 - 6);
    EXPECT_EQ(rtl.Trait.left(), 0);
    EXPECT_EQ(rtl.Texte.right(), rtl.Puce.left() - 1);
}

TEST(PuceTitre, SkinnedBulletGreyDiscThenTheSkinsEntry)
{
    TQxSkinPuceTitre titre;
    titre.resize(150, 20);
    titre.SetColor(clWhite);
    const QImage* disque = titre.GraphiquePuce();
    ASSERT_NE(disque, nullptr);
    EXPECT_EQ(disque->size(), QSize(8, 8));
    EXPECT_EQ(disque->pixelColor(4, 4), QCouleur(CouleurBordureParDefaut));
    // The corner outside the disc is transparent, so the captured title shows its white background
    // there.
    EXPECT_EQ(disque->pixelColor(0, 0).alpha(), 0);
    const QImage image = vok::test::Capturer(titre, QStringLiteral("skinpucetitre"));
    const QRect puce = titre.Disposition(150, titre.height(), false).Puce;
    EXPECT_EQ(image.pixelColor(puce.left() + 4, puce.top() + 4), QCouleur(CouleurBordureParDefaut));
    EXPECT_EQ(image.pixelColor(puce.left(), puce.top()), QColor(Qt::white));

    // With a skin: its colours, its font of kind 2 and its "puce" entry.
    TJeuxCouleurs jeu = JeuCouleursViolet();
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(jeu);
    skin.Police(2)->Police.setBold(true);
    TElementSkin entree;
    QImage planche(20, 10, QImage::Format_RGB32);
    planche.fill(Qt::green);
    // The temporary painter is destroyed at the end of this statement, so the drawing is finished
    // before the sheet is stored in the entry.
    QPainter(&planche).fillRect(10, 0, 6, 6, Qt::blue);
    entree.Images["puce"] = planche;
    // The zone cuts a 6 by 6 piece out of the sheet. The bullet must then be 6 wide and blue;
    // green would mean that the cut was taken elsewhere.
    entree.Zones["puce"] = QRect(10, 0, 6, 6);
    skin.DefinirElement("puce", entree);
    titre.SetQxSkinData(&skin);
    EXPECT_TRUE(titre.EntreeTrouvee());
    EXPECT_EQ(titre.Color(), jeu.Couleurs[0]);
    EXPECT_EQ(titre.CouleurTrait(), jeu.Couleurs[3]);
    EXPECT_TRUE(titre.font().bold());
    EXPECT_EQ(titre.LargeurPuce(), 6);
    EXPECT_EQ(titre.GraphiquePuce()->pixelColor(2, 2), QColor(Qt::blue));
}

TEST(FormeRubrique, ColoursShapeAndFrame)
{
    TJeuxCouleurs jeu = JeuCouleursViolet();
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(jeu);
    TQxSkinForm forme;
    TQxbsSkinData* applique = nullptr;
    // Notes which skin the form reports, to check that the callback runs with the very skin that
    // was set.
    forme.SurSkinApplique = [&](TQxbsSkinData* s) { applique = s; };
    forme.SetQxSkinData(&skin);
    EXPECT_EQ(forme.Color(), jeu.Couleurs[0]);
    EXPECT_EQ(applique, &skin);

    TQxSkinFormRubrique rubrique;
    rubrique.SetQxSkinData(&skin);
    // The section form takes the colour at index 1, where the plain form takes the one at index 0.
    EXPECT_EQ(rubrique.Color(), jeu.Couleurs[1]);
    rubrique.resize(300, 200);
    rubrique.show();
    const QRegion r = rubrique.Region();
    // r = 14, m = 3, h = 60.
    EXPECT_TRUE(r.contains(QPoint(0, 0)));
    // The full-width band covers rows 0 to h - r - 1 = 45. The body is inset by r + m = 17 on each
    // side, so it runs from column 17 to 300 - 17 - 1 = 282.
    EXPECT_TRUE(r.contains(QPoint(299, 45)));
    EXPECT_FALSE(r.contains(QPoint(0, 46)));   // the band ends at h - r
    EXPECT_FALSE(r.contains(QPoint(299, 46)));
    EXPECT_FALSE(r.contains(QPoint(5, 55)));   // inside the left fillet's circle
    EXPECT_TRUE(r.contains(QPoint(17, 46)));   // the band above the body
    EXPECT_TRUE(r.contains(QPoint(17, 150)));  // the narrower body
    EXPECT_FALSE(r.contains(QPoint(16, 150)));
    EXPECT_FALSE(r.contains(QPoint(283, 150)));
    EXPECT_TRUE(r.contains(QPoint(282, 150)));
    EXPECT_TRUE(r.contains(QPoint(150, 199)));  // rounded bottom
    EXPECT_FALSE(r.contains(QPoint(17, 199)));
    EXPECT_FALSE(r.contains(QPoint(282, 199)));
    // The region is also the window's mask, which clips what is shown to this shape.
    EXPECT_EQ(rubrique.mask(), r);

    // No black frame unless the grey display is on.
    QImage image = vok::test::Capturer(rubrique, QStringLiteral("rubrique"));
    EXPECT_EQ(image.pixelColor(0, 10), QCouleur(jeu.Couleurs[1]));
    FixerAffichageEnGris(true);
    image = vok::test::Capturer(rubrique, QStringLiteral("rubrique-gris"));
    // Put back right after the capture, so that whatever is drawn later is in colour again.
    FixerAffichageEnGris(false);
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black));
    // The frame follows the region's outline, so it is also found on the body's first column, 17,
    // while the inside keeps its colour.
    EXPECT_EQ(image.pixelColor(17, 150), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(150, 100), QCouleur(jeu.Couleurs[1]));
}

} // namespace
