/*
 * Checks the owner-drawn menu TQxPopupMenu: the measuring and drawing of its items, its placement
 * on a monitor and the running of its handlers. The drawing tests go through DessinElement, which
 * paints one item into a picture without opening the menu, and then compare pixels with the
 * colours held in Reglages. The popup test opens the menu for real, and a timer armed beforehand
 * closes it. That test also changes the application's effect settings, which are shared by the
 * whole process.
 */
#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {

using vok::test::EtendueEncre;

// Draws one item of the menu alone on a white picture.
QImage DessinElement(TQxPopupMenu& menu, QAction* element, bool selectionne, QSize taille = {200, 21})
{
    // The picture has ten more rows than the item; they stay white unless the drawing runs past
    // the item's bottom.
    QImage image(taille.width(), taille.height() + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    // The item's rectangle starts at (0, 0), so the pixels read by the tests are in the item's own
    // coordinates. The selection is passed by hand, without hovering.
    menu.DessinerElement(&menu, peintre, element, QRect(QPoint(0, 0), taille), selectionne);
    return image;
}

TEST(MenuSurgissant, ItemHeightsWithTheDefaults)
{
    TQxPopupMenu menu;
    QAction* separateurPremier = menu.Ajouter(QStringLiteral("-"));
    QAction* ordinaire = menu.Ajouter(QStringLiteral("Ouvrir"), [] {});
    QAction* separateur = menu.Ajouter(QStringLiteral("-"));
    QAction* titre = menu.Ajouter(QStringLiteral("Titre"));
    // The first item is 4 pixels taller than the others, 25 against 21, even when it is a
    // separator.
    EXPECT_EQ(menu.actionGeometry(separateurPremier).height(), 25);
    EXPECT_EQ(menu.actionGeometry(ordinaire).height(), 21);
    EXPECT_EQ(menu.actionGeometry(separateur).height(), 21);
    EXPECT_EQ(menu.actionGeometry(titre).height(), 21);
    // The items are laid end to end, without margin.
    EXPECT_EQ(menu.actionGeometry(separateurPremier).top(), 0);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: 25 + 63 = 88 rows in
    // all.
    EXPECT_EQ(menu.actionGeometry(titre).bottom() + 1, 25 + 3 * 21);

    TQxPopupMenu autre;
    QAction* premier = autre.Ajouter(QStringLiteral("Premier"), [] {});
    EXPECT_EQ(autre.actionGeometry(premier).height(), 25);
    autre.Reglages.MenuItemHeight = 30;
    // The 4 pixels of the first item are added to the configured height too: 30 + 4 = 34.
    EXPECT_EQ(autre.MesurerElement(&autre, premier).height(), 34);
}

TEST(MenuSurgissant, DisabledItemIsGreyNeverSelectedColoured)
{
    TQxPopupMenu menu;
    // Without the gradient the background is one flat colour, which can be compared exactly.
    menu.Reglages.Degrade = false;
    // An item placed before keeps the tested one from being the first, whose height differs.
    menu.Ajouter(QStringLiteral("Avant"), [] {});
    QAction* element = menu.Ajouter(QStringLiteral("Inactif"), [] {});
    element->setEnabled(false);
    // The selection is asked for on purpose: a disabled item must keep the ordinary green
    // background and not take the selection's red.
    const QImage image = DessinElement(menu, element, true);
    EXPECT_EQ(image.pixelColor(100, 2), QCouleur(clGreen));
    EXPECT_EQ(image.pixelColor(5, 10), QCouleur(clBtnFace));
    // The caption's ink is grey only.
    const QRect encre = EtendueEncre(image, QCouleur(clGreen), QRect(24, 0, 170, 21));
    ASSERT_FALSE(encre.isEmpty());
    // Every pixel is a neutral grey over the green 0x008000, in some measure (the glyphs' edges blend): the grey
    // 0x808080 taken towards white until it reads 4.5 to 1 on the green (luminance 0.154), so at least 0.868 (about
    // 0xF0; the thin strokes of 8 points blend a little).
    int rougeMax = 0;
    for (int y = encre.top(); y <= encre.bottom(); ++y)
        for (int x = encre.left(); x <= encre.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The green background has no red and no blue, and a grey has as much of one as of the
            // other, so any blend of the two keeps them equal. A tinted caption would break this.
            EXPECT_EQ(c.red(), c.blue());
            rougeMax = std::max(rougeMax, c.red());
        }
    EXPECT_GE(rougeMax, 0xE0);

    // Enabled and selected: the selection's fill and frame.
    element->setEnabled(true);
    const QImage choisi = DessinElement(menu, element, true);
    EXPECT_EQ(choisi.pixelColor(100, 2), QCouleur(clRed));
    EXPECT_EQ(choisi.pixelColor(0, 0), QCouleur(clFuchsia));
}

TEST(MenuSurgissant, ItemWithoutHandlerNorSubItemsIsACentredTitle)
{
    TQxPopupMenu menu;
    menu.Reglages.Degrade = false;
    menu.Ajouter(QStringLiteral("Avant"), [] {});
    TQxMenuItem* titre = menu.Ajouter(QStringLiteral("&Classes"));
    TQxMenuItem* parent = menu.Ajouter(QStringLiteral("Sous-menu"));
    parent->Ajouter(QStringLiteral("Fils"), [] {});
    TQxMenuItem* separateur = menu.Ajouter(QStringLiteral("-"));
    // A title has neither handler nor sub-items. The entry with a child is therefore not one, and
    // the separator is left out although it has no handler either.
    EXPECT_TRUE(titre->EstTitre());
    EXPECT_FALSE(parent->EstTitre());
    EXPECT_FALSE(separateur->EstTitre());
    EXPECT_EQ(parent->SousMenu()->actions().size(), 1);
    // Sub-items get the menu's drawing.
    EXPECT_EQ(static_cast<TQxMenuItem*>(parent->SousMenu()->actions()[0])->Dessin, &menu);

    // Selected, it is still drawn as a title: centred, without "&", in the title font.
    const QImage image = DessinElement(menu, titre, true);
    const QRect encre = EtendueEncre(image, QCouleur(clGreen), QRect(20, 0, 180, 21));
    ASSERT_FALSE(encre.isEmpty());
    // The item is 200 wide, so the middle of the ink must fall near 100; a caption aligned on the
    // left would be far from it.
    const int centre = (encre.left() + encre.right() + 1) / 2;
    EXPECT_NEAR(centre, 100, 3);
    QFont police = menu.Reglages.FontMenuTitre;
    // The width is compared with "Classes" without its mark: an "&" drawn as a character would
    // exceed the tolerance of 3 pixels.
    EXPECT_NEAR(encre.width(), QFontMetrics(police).boundingRect(QStringLiteral("Classes")).width(), 3);
}

TEST(MenuSurgissant, CheckedItemShowsTheCheckOrItsBitmapOnTheCheckedColour)
{
    TQxPopupMenu menu;
    menu.Reglages.Degrade = false;
    // Item and image column are both white here, so whatever is not white in the column comes from
    // the check mark or the checked colour.
    menu.Reglages.Color = clWhite;
    menu.Reglages.BarColor = clWhite;
    menu.Reglages.CheckedColor = CouleurRGB(0, 200, 0);
    menu.Ajouter(QStringLiteral("Avant"), [] {});
    TQxMenuItem* coche = menu.Ajouter(QStringLiteral("Coché"), [] {});
    coche->setCheckable(true);
    coche->setChecked(true);
    EXPECT_EQ(ImageCoche(true).size(), QSize(13, 13));
    QImage image = DessinElement(menu, coche, false);
    // The check mark in the image column, 3 below the top.
    EXPECT_EQ(EtendueEncre(image, Qt::white, QRect(0, 0, 20, 21)).intersected(QRect(4, 3, 13, 13)),
              EtendueEncre(image, Qt::white, QRect(0, 0, 20, 21)));
    // An empty extent would also pass the containment check above, so the mark must be shown to
    // exist.
    EXPECT_FALSE(EtendueEncre(image, Qt::white, QRect(0, 0, 20, 21)).isEmpty());

    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    coche->Bitmap = bitmap;
    image = DessinElement(menu, coche, false);
    // With a bitmap the checked colour fills the column around it: green near the top left corner
    // and beyond the bitmap on the right, blue in its middle.
    EXPECT_EQ(image.pixelColor(2, 1), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(4 + 8 + 1, 19), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(8, 10), QColor(Qt::blue));
    // Unchecked, the item keeps its bitmap but loses the green, which belongs to the checked state
    // alone.
    coche->setChecked(false);
    image = DessinElement(menu, coche, false);
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::white));
}

TEST(MenuSurgissant, FlatWindowIsRoundedButItsTopLeftCorner)
{
    const QRegion region = RegionMenuPlate(QSize(100, 60), 8);
    EXPECT_TRUE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(99, 0)));
    EXPECT_FALSE(region.contains(QPoint(0, 59)));
    EXPECT_FALSE(region.contains(QPoint(99, 59)));
    // The middles of the top and right edges stay inside: only the corners are cut.
    EXPECT_TRUE(region.contains(QPoint(50, 0)));
    EXPECT_TRUE(region.contains(QPoint(99, 30)));
}

TEST(MenuSurgissant, DropDownStaysOnItsMonitor)
{
    const QRect moniteur(0, 0, 800, 600);
    // 750 + 120 = 870 passes the right edge at 800, so the menu moves back to 800 - 120 = 680. The
    // next case ends at 720 and fits, and no value means that nothing has to move.
    EXPECT_EQ(PlacementSurMoniteur({750, 40}, {120, 80}, moniteur, TPopupAlignment::paLeft), QPoint(680, 40));
    EXPECT_EQ(PlacementSurMoniteur({600, 40}, {120, 80}, moniteur, TPopupAlignment::paLeft), std::nullopt);
    // Aligned on the right, the menu extends to the left of the point: 50 - 120 = -70 is brought
    // back to 0, while 150 - 120 = 30 fits.
    EXPECT_EQ(PlacementSurMoniteur({50, 40}, {120, 80}, moniteur, TPopupAlignment::paRight), QPoint(0, 40));
    EXPECT_EQ(PlacementSurMoniteur({150, 40}, {120, 80}, moniteur, TPopupAlignment::paRight), std::nullopt);
    // The monitor's own origin counts: its right edge is 1000 + 800 = 1800, and 1800 - 120 = 1680.
    EXPECT_EQ(PlacementSurMoniteur({1750, 40}, {120, 80}, QRect(1000, 0, 800, 600), TPopupAlignment::paLeft),
              QPoint(1680, 40));
}

TEST(MenuSurgissant, PopupPlacesLikeABarMenuAndPutsTheAnimationBack)
{
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    // Qt reports the menu animation as disabled while the general effects are off, so these must
    // be turned on first.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    TQxPopupMenu menu;
    menu.PositionnementLikeBarMenu = true;
    // A fixed monitor of 400 by 300 makes the expected position independent of the real screen.
    menu.GeometrieMoniteur = [](const QPoint&) { return QRect(0, 0, 400, 300); };
    menu.Ajouter(QStringLiteral("Une commande assez longue"), [] {});
    menu.Ajouter(QStringLiteral("Deux"), [] {});
    int avant = 0, fermetures = 0;
    // Starts at the opposite of the expected result, so the check also fails if the timer's lambda
    // never runs.
    bool animationPendant = true;
    QPoint position;
    QSize taille;
    menu.OnInitBeforePopup = [&](QObject*) { ++avant; };
    menu.OnPopupClosed = [&](QObject*) { ++fermetures; };
    // Popup returns only once the menu is closed, so the timer must be armed before the call. It
    // fires while the menu is open, notes its state and closes it.
    QTimer::singleShot(0, &menu, [&] {
        animationPendant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        position = menu.pos();
        taille = menu.size();
        menu.close();
    });
    menu.Popup(350, 20);
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(animationPendant);
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    // From x = 350 the long caption does not fit in the 50 pixels left, so the menu ends flush
    // with the monitor's right edge at 400.
    EXPECT_EQ(position, QPoint(400 - taille.width(), 20));

    // Off before, off after.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QTimer::singleShot(0, &menu, [&] { menu.close(); });
    menu.Popup(10, 10);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    QApplication::setEffectEnabled(Qt::UI_General, general);
}

TEST(MenuSurgissant, AnimationStaysNoneAndOwnerDrawStaysOn)
{
    TQxPopupMenu menu;
    menu.SetMenuAnimation(maLeftToRight);
    EXPECT_EQ(menu.MenuAnimation(), maNone);
    // Combining maNone with a real direction does not get round the rule either: the stored value
    // remains maNone.
    menu.SetMenuAnimation(maNone | maTopToBottom);
    EXPECT_EQ(menu.MenuAnimation(), maNone);
    menu.SetOwnerDraw(false);
    EXPECT_TRUE(menu.OwnerDraw());
}

TEST(MenuSurgissant, UtilitiesFindTheVisibleEndsAndFillGradients)
{
    TQxPopupMenu menu;
    // An empty menu gives 0, which is also a valid index, so the result alone does not tell that
    // an item exists.
    EXPECT_EQ(TMenuUtilitaires::DernierVisible(&menu), 0);
    QAction* a = menu.Ajouter(QStringLiteral("A"), [] {});
    menu.Ajouter(QStringLiteral("B"), [] {});
    QAction* c = menu.Ajouter(QStringLiteral("C"), [] {});
    a->setVisible(false);
    c->setVisible(false);
    // With positions 0 and 2 hidden, only the one at 1 remains and is both ends at once.
    EXPECT_EQ(TMenuUtilitaires::PremierVisible(&menu), 1);
    EXPECT_EQ(TMenuUtilitaires::DernierVisible(&menu), 1);

    // An odd width of 101 puts a true middle column at 50, where the white stop must peak, with
    // black at columns 0 and 100.
    QImage image(101, 3, QImage::Format_RGB32);
    QPainter peintre(&image);
    TMenuUtilitaires::RemplirDegrade(peintre, image.rect(), {clBlack, clWhite, clBlack}, true);
    peintre.end();
    EXPECT_LT(image.pixelColor(0, 1).red(), 10);
    EXPECT_GT(image.pixelColor(50, 1).red(), 245);
    EXPECT_LT(image.pixelColor(100, 1).red(), 10);
}

TEST(MenuSurgissant, ChoosingAnItemRunsItsHandler)
{
    TQxPopupMenu menu;
    int clics = 0;
    TQxMenuItem* element = menu.Ajouter(QStringLiteral("Un"), [&] { ++clics; });
    element->trigger();
    EXPECT_EQ(clics, 1);
    // A menu filled from outside gives its items its drawing too.
    auto* exterieur = new TQxMenuItem(QStringLiteral("Deux"), &menu);
    // This item did not go through Ajouter; it gets its drawing when the menu receives it through
    // addAction.
    menu.addAction(exterieur);
    EXPECT_EQ(exterieur->Dessin, &menu);
}

} // namespace
