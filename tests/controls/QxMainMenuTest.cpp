/*
 * Checks the sizes, captions, titles and images of the main menu's items, and the switching of
 * menu animation around a menu loop. The drawing tests paint one item onto a white image through
 * Dessin, then look for ink in a part of it, so any background that is not white would count as
 * ink. Most tests start from the same small menu, Barre, whose items are picked to cover a
 * separator, an ordinary item and a title.
 */
#include "controls/menus/QxMainMenu.h"
#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>

namespace {

using vok::test::EtendueEncre;

// The menu passed in matters as much as the item: the same item is drawn differently for the bar
// and for a drop-down. The image is 10 rows higher than the item.
QImage Dessin(TQxMainMenu& barre, QWidget* menu, QAction* element, QSize taille = {200, 21})
{
    QImage image(taille.width(), taille.height() + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    barre.DessinerElement(menu, peintre, element, QRect(QPoint(0, 0), taille), false);
    return image;
}

// Members are initialised in this order, so Menu must come before its items and Fichier before its
// sub-items. The order also sets the heights: Ouvrir is not first in its drop-down, so it has the
// ordinary height.
struct Barre {
    TQxMainMenu Menu;
    TQxMenuItem* Fichier = Menu.Ajouter(QStringLiteral("Fichier"));
    TQxMenuItem* Aide = Menu.Ajouter(QStringLiteral("Aide"));
    TQxMenuItem* Separateur = Fichier->Ajouter(QStringLiteral("-"));
    TQxMenuItem* Ouvrir = Fichier->Ajouter(QStringLiteral("Ouvrir"), [] {});
    TQxMenuItem* Titre = Fichier->Ajouter(QStringLiteral("Bases récentes"));
    TQxMenuItem* Second = Fichier->Ajouter(QStringLiteral("-"));
    Barre()
    {
        // Black text without a gradient gives ink that stands out clearly from the white image.
        Menu.Reglages.FontColor = clBlack;
        Menu.Reglages.Degrade = false;
    }
};

TEST(MenuPrincipal, HeightsWithTheDefaults)
{
    Barre b;
    QMenu* menu = b.Fichier->SousMenu();
    ASSERT_NE(menu, nullptr);
    // This separator is first in the drop-down and still has the height of the second one: the 4
    // extra pixels are not for separators.
    EXPECT_EQ(menu->actionGeometry(b.Separateur).height(), 10);
    EXPECT_EQ(menu->actionGeometry(b.Ouvrir).height(), 21);
    EXPECT_EQ(menu->actionGeometry(b.Second).height(), 10);
    // An ordinary item first in its drop-down is 4 higher.
    TQxMenuItem* premier = b.Aide->Ajouter(QStringLiteral("À propos"), [] {});
    EXPECT_EQ(b.Aide->SousMenu()->actionGeometry(premier).height(), 25);
    // The measured width on the bar is the bare caption; the margin shows up only in the item's
    // geometry, checked in the next test.
    EXPECT_EQ(b.Menu.MesurerElement(&b.Menu, b.Aide).width(),
              QFontMetrics(PoliceElementsMenu(b.Menu.Reglages)).horizontalAdvance(QStringLiteral("Aide")));
    EXPECT_EQ(b.Ouvrir->Dessin, &b.Menu);
}

TEST(MenuPrincipal, BarItemsHoldTheirWholeCaption)
{
    Barre b;
    // Wide enough for both items, since a QMenuBar that is too narrow moves items out of its row.
    b.Menu.resize(400, 24);
    const QFontMetrics fm(PoliceElementsMenu(b.Menu.Reglages));
    for (TQxMenuItem* element : {b.Fichier, b.Aide}) {
        const QRect r = b.Menu.actionGeometry(element);
        // Drawn into its own width on the bar, the caption's ink stays clear of the item's right edge.
        const QImage image = Dessin(b.Menu, &b.Menu, element, r.size());
        const QRect encre = EtendueEncre(image, Qt::white, QRect(QPoint(0, 0), r.size()));
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_GE(r.width(), fm.horizontalAdvance(element->text()) + 8) << element->text().toStdString();
        // r.width() - 1 is the last column, which has to stay white; ink there would mean a
        // caption cut at the edge.
        EXPECT_LT(encre.right(), r.width() - 1) << element->text().toStdString();
    }
}

TEST(MenuPrincipal, BarItemsAreNeverTitles)
{
    Barre b;
    // "Aide" has neither handler nor sub-item: on the bar it is an ordinary item, from the left.
    EXPECT_TRUE(b.Aide->EstTitre());
    const QImage barre = Dessin(b.Menu, &b.Menu, b.Aide);
    const QRect encreBarre = EtendueEncre(barre, Qt::white, QRect(0, 0, 200, 21));
    ASSERT_FALSE(encreBarre.isEmpty());
    EXPECT_LE(encreBarre.left(), 8);
    // The same kind of item in a drop-down is a centred title.
    const QImage menu = Dessin(b.Menu, b.Fichier->SousMenu(), b.Titre);
    // The search starts at column 27 to leave out the band on the left. The title is centred on
    // the whole item, at 200 / 2 = 100; centred on the part searched it would be near 113 and
    // fail.
    const QRect encreMenu = EtendueEncre(menu, Qt::white, QRect(27, 0, 173, 21));
    ASSERT_FALSE(encreMenu.isEmpty());
    EXPECT_NEAR((encreMenu.left() + encreMenu.right() + 1) / 2, 100, 3);
}

TEST(MenuPrincipal, ImagesReadBackAsNoneWhileTheBuiltInListServes)
{
    Barre b;
    EXPECT_EQ(b.Menu.Images(), nullptr);
    TListeImages images(16, 16);
    QImage rouge(16, 16, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    images.Ajouter(rouge);
    b.Menu.SetImages(&images);
    EXPECT_EQ(b.Menu.Images(), &images);
    b.Menu.SetImages(nullptr);
    EXPECT_EQ(b.Menu.Images(), nullptr);

    // A checked item still shows the built-in check mark; an image index without the owner's images draws
    // nothing.
    b.Menu.Reglages.BarColor = clWhite;
    // QAction ignores setChecked on an item that is not checkable, so this comes first.
    b.Ouvrir->setCheckable(true);
    b.Ouvrir->setChecked(true);
    QImage image = Dessin(b.Menu, b.Fichier->SousMenu(), b.Ouvrir);
    EXPECT_FALSE(EtendueEncre(image, Qt::white, QRect(4, 3, 16, 16)).isEmpty());
    b.Ouvrir->setChecked(false);
    // Index 0 is valid in the red list, but that list is detached at this point, so nothing may be
    // drawn in the left band.
    b.Ouvrir->ImageIndex = 0;
    image = Dessin(b.Menu, b.Fichier->SousMenu(), b.Ouvrir);
    EXPECT_TRUE(EtendueEncre(image, Qt::white, QRect(0, 0, 26, 21)).isEmpty());
    b.Menu.SetImages(&images);
    image = Dessin(b.Menu, b.Fichier->SousMenu(), b.Ouvrir);
    // Centred vertically in the item.
    EXPECT_EQ(image.pixelColor(8, 10), QColor(Qt::red));
    // The list is declared after the menu and so is destroyed before it; detaching it keeps the
    // menu from holding a dead pointer.
    b.Menu.SetImages(nullptr);
}

TEST(MenuPrincipal, AnimationIsPutBackAfterTheLoop)
{
    // Effects belong to the whole application, so the general setting is saved here and put back
    // at the end.
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    // While UI_General is off Qt reports the other effects as disabled, and the checks below would
    // say nothing.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    TQxMainMenu menu;
    // true stands for entering the menu loop, which notes the current setting and turns animation
    // off; false stands for leaving it, which restores what was noted.
    menu.BasculerAnimationMenus(true);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    menu.BasculerAnimationMenus(false);
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    // Off at the start of the loop: left off.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    menu.BasculerAnimationMenus(true);
    menu.BasculerAnimationMenus(false);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    QApplication::setEffectEnabled(Qt::UI_General, general);
}

} // namespace
