/*
 * Checks the skinned page control and its folding variant by their painted pixels, geometry and
 * state. Skin data supplies a set of colours and an entry named "tab" for the font; the control
 * turns these into tab sizes, outlines and fills, which are read back from captures. A subclass
 * records each tab drawn, which shows order and repetition that a picture hides. The folding
 * variant is set up first, then told that loading is over, and is then worked through clicks on
 * its tabs and its button.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <utility>
#include <vector>

namespace {

// Seven different colours, so that a wrong index shows up as a wrong pixel. The tests here look
// for three of them: 0 for the background and the strip, 3 for the current tab and the outline, 5
// for the other tabs.
TJeuxCouleurs JeuOnglets()
{
    TJeuxCouleurs jeu;
    jeu.Couleurs = {CouleurHexa(0xF4E8DC), CouleurHexa(0xE0D0C0), CouleurHexa(0xD0C0B0), CouleurHexa(0x9C7A58),
                    CouleurHexa(0xB0A090), CouleurHexa(0x604830), CouleurHexa(0x302010)};
    return jeu;
}

// Records which tabs are drawn, and how.
class PagesObservees : public TQxbsSkinPageControl {
public:
    using TQxbsSkinPageControl::TQxbsSkinPageControl;
    // The index of each tab drawn and whether it was drawn as selected, in painting order.
    std::vector<std::pair<int, bool>> Dessins;
    void DessinerOnglet(QPainter& peintre, int32_t i, const QRect& rect, bool chaud, bool selectionne) override
    {
        Dessins.emplace_back(i, selectionne);
        // The real drawing still takes place, so the capture looks as it would without the
        // recording.
        TQxbsSkinPageControl::DessinerOnglet(peintre, i, rect, chaud, selectionne);
    }
};

TEST(PageControl, CurrentTabDrawnOnceMoreAndNoneAtMinusOne)
{
    PagesObservees pages;
    pages.resize(300, 150);
    for (const char* t : {"Général", "Cours", "Salles"})
        pages.AjouterPage(new TQxbsSkinTabSheet(), QString::fromUtf8(t));
    pages.show();
    pages.SetTabIndex(1);
    // Forgets what was painted when the control was shown and the tab changed, so that only the
    // capture counts.
    pages.Dessins.clear();
    vok::test::Capturer(*pages.tabBar(), QStringLiteral("onglets"));
    // All tabs are drawn in order, then the current one again, so that it lies over its
    // neighbours.
    EXPECT_EQ(pages.Dessins,
              (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {1, true}}));
    pages.SetTabIndex(-1);
    EXPECT_EQ(pages.TabIndex(), -1);
    pages.Dessins.clear();
    vok::test::Capturer(*pages.tabBar(), QStringLiteral("onglets-aucun"));
    // With no current tab there is no extra pass, and none is drawn as selected.
    EXPECT_EQ(pages.Dessins, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
    // A control without size paints nothing.
    pages.resize(0, 150);
    pages.Dessins.clear();
    // repaint paints at once, unlike update, so an unwanted drawing would already be in the list
    // at the check.
    pages.repaint();
    pages.tabBar()->repaint();
    EXPECT_TRUE(pages.Dessins.empty());
}

TEST(PageControl, TabShapeRoundsOnlyTheTopRightCorner)
{
    // With a radius of 7 the top edge runs from x = 0 to 40 − 7 − 1 = 32 and the curve starts at
    // 33. Below the top 7 pixels the tab has its full width.
    const QRegion forme = TQxbsSkinPageControl::FormeOnglet(40, 20, 7);
    EXPECT_TRUE(forme.contains(QPoint(0, 0)));
    EXPECT_TRUE(forme.contains(QPoint(0, 19)));
    EXPECT_TRUE(forme.contains(QPoint(39, 19)));
    EXPECT_TRUE(forme.contains(QPoint(39, 10)));
    EXPECT_FALSE(forme.contains(QPoint(39, 0)));
    EXPECT_TRUE(forme.contains(QPoint(32, 0)));
    // A radius as tall as the tab leaves the top rectangle and the ellipse only.
    const QRegion haute = TQxbsSkinPageControl::FormeOnglet(40, 20, 25);
    EXPECT_TRUE(haute.contains(QPoint(14, 19)));
    EXPECT_FALSE(haute.contains(QPoint(39, 10)));
    // The rectangle is 40 − 25 = 15 wide. The circle has a diameter of 50 and ends at x = 40, so
    // it starts at 40 − 50 = -10. Nothing is left below it, since 20 is less than 25.
    EXPECT_EQ(haute, QRegion(0, 0, 15, 20) + QRegion(-10, 0, 50, 50, QRegion::Ellipse));
}

TEST(PageControl, SkinColoursOutlineAndPlainTabs)
{
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuOnglets());
    // An entry without settings: it makes the skin know the element while this test looks at the
    // colours alone.
    skin.DefinirElement("tab", TElementSkin{});
    TQxbsSkinPageControl pages;
    pages.resize(300, 150);
    pages.AjouterPage(new TQxbsSkinTabSheet(), QStringLiteral("Un"));
    pages.AjouterPage(new TQxbsSkinTabSheet(), QStringLiteral("Deux"));
    pages.SetQxSkinData(&skin);
    // The outline has taken its colour from the skin before anything is painted.
    EXPECT_EQ(pages.Arrondi().CouleurBordure().CouleurActive(), JeuOnglets().Couleurs[3]);
    pages.show();
    QImage image = vok::test::Capturer(pages, QStringLiteral("pagecontrol"));
    const QRect zone = pages.ZoneAffichage();
    // These rectangles are in the coordinates of the tab bar but are used on a picture of the
    // whole control, which holds as long as the bar sits at its top left corner.
    const QRect onglet0 = pages.tabBar()->tabRect(0);
    const QRect onglet1 = pages.tabBar()->tabRect(1);
    EXPECT_EQ(image.pixelColor(onglet0.left() + 2, onglet0.bottom() - 1), QCouleur(JeuOnglets().Couleurs[3]));
    EXPECT_EQ(image.pixelColor(onglet1.left() + 2, onglet1.bottom() - 1), QCouleur(JeuOnglets().Couleurs[5]));
    // Rounded top-right corner: the strip's colour shows there.
    EXPECT_EQ(image.pixelColor(onglet1.right(), onglet1.top()), QCouleur(JeuOnglets().Couleurs[0]));
    // Pixels 0 and 2 are both outline, so the line is more than one pixel thick.
    EXPECT_EQ(image.pixelColor(0, zone.top() + 40), QCouleur(JeuOnglets().Couleurs[3]));
    EXPECT_EQ(image.pixelColor(2, zone.top() + 40), QCouleur(JeuOnglets().Couleurs[3]));
    // Each page fills inside its border with the background colour.
    EXPECT_EQ(image.pixelColor(zone.center()), QCouleur(JeuOnglets().Couleurs[0]));

    // The pack's own tabs: the pages keep their fill and outline.
    pages.SetQxMode(false);
    image = vok::test::Capturer(pages, QStringLiteral("pagecontrol-pack"));
    EXPECT_EQ(image.pixelColor(0, zone.top() + 40), QCouleur(JeuOnglets().Couleurs[3]));
    // Tabs in this mode no longer take their fill from the colour set, though the outline checked
    // just above still does.
    EXPECT_NE(image.pixelColor(onglet1.left() + 2, onglet1.bottom() - 1), QCouleur(JeuOnglets().Couleurs[5]));
}

// The tabs take the skin's font (two pixels smaller for the control) and height, and are measured in the font
// they are drawn in (the skin's full height, bold when hot or selected): the caption fits before the rounded
// corner.
TEST(PageControl, TabFontHeightAndWidthFromTheSkinsEntry)
{
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuOnglets());
    TElementSkin entree;
    entree.NomPolice = QStringLiteral("Arial");
    // A negative height gives the size of the characters in pixels: 13 for the captions, and 13 −
    // 2 = 11 for the font of the control.
    entree.HauteurPolice = -13;
    entree.StylePolice = 1;
    skin.DefinirElement("tab", entree);
    TQxbsSkinPageControl pages;
    pages.resize(600, 150);
    pages.AjouterPage(new TQxbsSkinTabSheet(), QStringLiteral("Un"));
    pages.AjouterPage(new TQxbsSkinTabSheet(), QStringLiteral("Rencontres parents-professeurs"));
    // Read before the skin is set: without an entry the tabs keep the default height.
    EXPECT_EQ(pages.HauteurOnglets(), TQxbsSkinPageControl::DefaultItemHeight);
    pages.SetQxSkinData(&skin);
    EXPECT_EQ(pages.TabHeight(), 19);
    EXPECT_EQ(pages.font().pixelSize(), 11);
    EXPECT_TRUE(pages.font().bold());
    pages.show();
    EXPECT_EQ(pages.tabBar()->tabRect(0).height(), 19);
    QFont gras = pages.PoliceOnglets();
    EXPECT_EQ(gras.pixelSize(), 13);
    // Bold is the widest form a caption takes, so room for it means that no tab has to grow when
    // it becomes hot or current.
    gras.setBold(true);
    for (int i = 0; i < 2; ++i)
        EXPECT_LE(QFontMetrics(gras).horizontalAdvance(pages.tabText(i)),
                  pages.tabBar()->tabRect(i).width() - pages.QxRayonCourbure())
            << pages.tabText(i).toStdString();
}

TEST(PageControl, SheetBorderWidthNeverBelowTheOutline)
{
    TQxbsSkinPageControl pages;
    auto* page = new TQxbsSkinTabSheet();
    pages.AjouterPage(page, QStringLiteral("Un"));
    // Adding the page to a control is what raises its border to 5; a smaller request is brought
    // back to that, a larger one is taken as it is.
    EXPECT_EQ(page->BorderWidth(), 5);
    page->SetBorderWidth(2);
    EXPECT_EQ(page->BorderWidth(), 5);
    page->SetBorderWidth(9);
    EXPECT_EQ(page->BorderWidth(), 9);
    EXPECT_EQ(page->contentsRect().topLeft(), QPoint(9, 9));
    // A sheet outside a page control has no outline to clear, so the minimum does not apply and 2
    // is kept.
    TQxbsSkinTabSheet seule;
    seule.SetBorderWidth(2);
    EXPECT_EQ(seule.BorderWidth(), 2);
    EXPECT_EQ(pages.PageVisible(0), page);
    // An index past the last page gives null rather than an error.
    EXPECT_EQ(pages.PageVisible(1), nullptr);
}

TEST(PageControlPopup, StartsFoldedAndAnyTabUnfolds)
{
    TQxbsSkinPageControlPopup pages;
    pages.resize(300, 200);
    auto* page0 = new TQxbsSkinTabSheet();
    auto* champ = new QLineEdit(page0);
    pages.AjouterPage(page0, QStringLiteral("Cours non placés"));
    pages.AjouterPage(new TQxbsSkinTabSheet(), QStringLiteral("Autres"));
    // The height once unfolded is set before ApresChargement, which leaves the control folded.
    pages.HauteurDeployee = 200;
    int deploiements = 0;
    pages.SurDeploiement = [&](QObject*) { ++deploiements; };
    pages.ApresChargement();
    pages.show();
    EXPECT_FALSE(pages.Deploye);
    // isHidden tells whether the field itself was hidden; isVisible would also be false just
    // because a parent is not shown.
    EXPECT_TRUE(champ->isHidden());
    EXPECT_EQ(pages.HauteurNecessaire(), 20 + 14 + 5);
    // 15 pixels square, one pixel from the top and right edges: x = 300 − 15 − 1 = 284.
    EXPECT_EQ(pages.BoutonDeploiement->geometry(), QRect(300 - 15 - 1, 1, 15, 15));
    // A click on the current tab unfolds.
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(0).center());
    EXPECT_TRUE(pages.Deploye);
    EXPECT_FALSE(champ->isHidden());
    // The button follows the state even when a tab did the unfolding, so its next click folds.
    EXPECT_TRUE(pages.BoutonDeploiement->EstEnfonce());
    EXPECT_EQ(deploiements, 1);
    EXPECT_EQ(pages.HauteurNecessaire(), 200);
    // Once unfolded, a click on the current tab changes nothing; the button folds.
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(0).center());
    EXPECT_TRUE(pages.Deploye);
    QTest::mouseClick(pages.BoutonDeploiement, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_FALSE(pages.Deploye);
    // The event is raised on folding as well as unfolding, so the count is 2 here.
    EXPECT_EQ(deploiements, 2);
    // Another tab unfolds, once.
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(1).center());
    EXPECT_TRUE(pages.Deploye);
    EXPECT_EQ(pages.currentIndex(), 1);
    // The click both changes the page and unfolds the control, yet the event comes once.
    EXPECT_EQ(deploiements, 3);
    // The button follows the current page's state.
    pages.widget(1)->setEnabled(false);
    // Called after the page is disabled, to bring the button into line with the page now current.
    pages.ActualiserBoutonDeploiement();
    EXPECT_FALSE(pages.BoutonDeploiement->isEnabled());
}

} // namespace
