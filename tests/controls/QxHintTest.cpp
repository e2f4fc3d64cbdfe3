/*
 * Checks which hint window class THintManager picks for a control, that a tooltip event shows that
 * window, and how the hints are measured, placed and painted. The lookup tests go through Choisir,
 * which hands the manager a filled TInfoBulle and returns the class found in it afterwards. Every
 * test that needs a manager makes its own, so no registration passes from one test to another. The
 * painting test follows the order of real use: measure, activate with that rectangle, then capture
 * and compare the ink.
 */
#include "controls/menus/QxHint.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

using vok::test::EtendueEncre;

// Without Q_OBJECT these two classes share QLabel's meta-object, so the lookup can tell them from
// a plain QLabel only by their C++ type.
class ListeEssai : public QLabel {
public:
    using QLabel::QLabel;
};
class SousListeEssai : public ListeEssai {
public:
    using ListeEssai::ListeEssai;
};

// Picking a class must leave the text and the show flag as they were, hence the two checks after
// the call. The data pointer is written back even when null, so a caller may pass a variable that
// still holds an earlier result.
const TClasseBulle* Choisir(const THintManager& gestionnaire, QWidget* controle, QObject** donnee = nullptr)
{
    QString texte = QStringLiteral("texte");
    bool peutMontrer = true;
    THintManager::TInfoBulle info;
    info.Controle = controle;
    gestionnaire.ChoisirFenetreBulle(texte, peutMontrer, info);
    EXPECT_EQ(texte, QStringLiteral("texte"));
    EXPECT_TRUE(peutMontrer);
    if (donnee != nullptr)
        *donnee = info.Donnee;
    return info.Classe;
}

TEST(Bulles, ClassOfTheObjectThenOfItsExactClassThenTheDefault)
{
    THintManager gestionnaire;
    gestionnaire.ClasseParDefaut = &TQxHintBulle::Classe();
    gestionnaire.EnregistrerClasse<ListeEssai>(TQxHintArrondiBlanc::Classe());
    ListeEssai liste, autreListe;
    SousListeEssai sousListe;
    QLabel etiquette;
    // This list now has two entries that fit, its own and its class's; the first check expects its
    // own to win.
    gestionnaire.EnregistrerObjet(&liste, TQxHintArrondiBlancAvecTitre::Classe());
    EXPECT_EQ(Choisir(gestionnaire, &liste), &TQxHintArrondiBlancAvecTitre::Classe());
    EXPECT_EQ(Choisir(gestionnaire, &autreListe), &TQxHintArrondiBlanc::Classe());
    // No inheritance in the class lookup.
    EXPECT_EQ(Choisir(gestionnaire, &sousListe), &TQxHintBulle::Classe());
    QObject* donnee = nullptr;
    EXPECT_EQ(Choisir(gestionnaire, &etiquette, &donnee), &TQxHintBulle::Classe());
    // The bubble places itself against its control.
    EXPECT_EQ(donnee, &etiquette);
    // donnee still points to etiquette from the call before, so the null expected next can only
    // come from this call.
    Choisir(gestionnaire, &autreListe, &donnee);
    EXPECT_EQ(donnee, nullptr);

    gestionnaire.OublierObjet(&liste);
    // The second call finds nothing left to forget and must change nothing; the list then falls
    // back to the entry of its class.
    gestionnaire.OublierObjet(&liste);
    EXPECT_EQ(Choisir(gestionnaire, &liste), &TQxHintArrondiBlanc::Classe());
}

TEST(Bulles, RegistrationEndsWithItsObject)
{
    // No default class is set here, so a control without registration gets THintWindow.
    THintManager gestionnaire;
    auto* premier = new QLabel;
    gestionnaire.EnregistrerObjet(premier, TQxHintArrondiBlanc::Classe());
    // Deleted without OublierObjet: the manager has to drop the entry by itself. If the next label
    // gets the same address, a stale entry would show up as TQxHintArrondiBlanc.
    delete premier;
    // Whatever comes next at that address starts without registration.
    auto suivant = std::make_unique<QLabel>();
    EXPECT_EQ(Choisir(gestionnaire, suivant.get()), &THintWindow::Classe());
}

TEST(Bulles, TooltipEventShowsTheChosenWindow)
{
    THintManager gestionnaire;
    // A default other than the class registered below, so the window shown tells which of the two
    // was used.
    gestionnaire.ClasseParDefaut = &TQxHintArrondi::Classe();
    gestionnaire.Installer();
    // Declared after the manager, so the window and its label are destroyed while the manager
    // still exists.
    QWidget fenetre;
    auto* controle = new QLabel(QStringLiteral("x"), &fenetre);
    controle->setToolTip(QStringLiteral("Une aide"));
    fenetre.show();
    gestionnaire.EnregistrerObjet(controle, TQxHintArrondiBlanc::Classe());
    // Sent directly, the event spares the test the hover delay; it carries the same point in the
    // label's and in screen coordinates.
    QHelpEvent aide(QEvent::ToolTip, QPoint(2, 2), controle->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(controle, &aide);
    ASSERT_NE(gestionnaire.FenetreCourante(), nullptr);
    EXPECT_NE(dynamic_cast<TQxHintArrondiBlanc*>(gestionnaire.FenetreCourante()), nullptr);
    EXPECT_TRUE(gestionnaire.FenetreCourante()->isVisible());
    EXPECT_EQ(gestionnaire.FenetreCourante()->Caption(), QStringLiteral("Une aide"));
    // Leaving the control takes the hint away.
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(controle, &sortie);
    // The pointer is still used after the hint has gone: the current window is hidden, not
    // dropped.
    EXPECT_FALSE(gestionnaire.FenetreCourante()->isVisible());
    gestionnaire.Desinstaller();
}

TEST(Bulles, BubbleSizeAndPlacementAgainstTheControl)
{
    TQxHintBulle bulle;
    const QString texte = QStringLiteral("Un texte d'aide assez long pour passer sur plusieurs lignes à la largeur "
                                         "de deux cents pixels au plus");
    // The reference is a plain hint measured at 200 pixels. The bubble is asked for 1000 and must
    // still wrap like the reference, so it limits the width itself.
    const QRect base = THintWindow().CalcHintRect(200, texte, nullptr);
    const QRect r = bulle.CalcHintRect(1000, texte, nullptr);
    EXPECT_LE(base.width(), 206);
    EXPECT_EQ(bulle.Rayon(), 8);
    // The 16 is the radius of 8 on both sides; 10 more are added in each direction.
    EXPECT_EQ(r.width(), base.width() + 16 + 10);
    EXPECT_EQ(r.height(), base.height() + 10);

    const QRect controle(100, 100, 100, 50); // middle (150, 125)
    const QRect bureau(0, 0, 1000, 800);
    // Overlapping the control from its right and below its top: it stays, pointing from its top-left corner.
    TPlacementBulle p = PlacerBulle(QRect(120, 120, 100, 40), controle, bureau);
    EXPECT_EQ(p.Rect, QRect(120, 120, 100, 40));
    // Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right: odd means
    // right, 2 and above means bottom.
    EXPECT_EQ(p.Coin, 0);
    // From above the control's top to below its bottom: its bottom goes to the control's middle.
    p = PlacerBulle(QRect(120, 80, 100, 90), controle, bureau);
    // The bubble spans 80 to 170 and the control 100 to 150. Its bottom moves to 125, so its top
    // becomes 35 while its left edge stays at 120.
    EXPECT_EQ(p.Rect, QRect(120, 125 - 90, 100, 90));
    EXPECT_EQ(p.Coin, 2);
    // Wider than the control on both sides: its right edge goes to the middle, pointing from the right.
    p = PlacerBulle(QRect(80, 120, 200, 40), controle, bureau);
    // The left edge lands at 150 - 200 = -50, left of the desktop: here the pointer's place at the
    // control's middle counts more than the edge.
    EXPECT_EQ(p.Rect, QRect(150 - 200, 120, 200, 40));
    EXPECT_EQ(p.Coin, 1);
    // Far below: brought up to the control's bottom.
    p = PlacerBulle(QRect(120, 400, 100, 40), controle, bureau);
    // 150 is the control's top plus its height, the first row below it.
    EXPECT_EQ(p.Rect.top(), 150);
    // Kept on the desktop.
    p = PlacerBulle(QRect(950, 140, 100, 40), QRect(920, 100, 80, 50), bureau);
    // From 950, a width of 100 would end at 1050, so the bubble has to end at 1000 instead. The +
    // 1 is there because QRect::right() is the last column inside.
    EXPECT_EQ(p.Rect.right() + 1, 1000);
    EXPECT_EQ(p.Coin, 1);
}

TEST(Bulles, BubbleShapeHasItsPointerAtTheCorner)
{
    const QSize taille(100, 50);
    for (int coin = 0; coin < 4; ++coin) {
        const QRegion forme = RegionBulle(taille, 8, coin);
        // A point just inside the tip: (2, 3) for corner 0, (97, 3) for 1, (2, 47) for 2 and (97,
        // 47) for 3.
        const QPoint pointe(coin % 2 == 0 ? 2 : 97, coin < 2 ? 3 : 47);
        EXPECT_TRUE(forme.contains(pointe)) << coin;
        // The other corners are rounded off.
        const QPoint oppose(coin % 2 == 0 ? 99 : 0, coin < 2 ? 49 : 0);
        // The point tested is the extreme pixel diagonally across from the pointer, such as (99,
        // 49) for corner 0.
        EXPECT_FALSE(forme.contains(oppose)) << coin;
        EXPECT_TRUE(forme.contains(QPoint(50, 25))) << coin;
    }
}

TEST(Bulles, RoundedWhiteAndTitledHints)
{
    TQxHintArrondiBlancAvecTitre titre;
    QString t, reste;
    bool saut = false;
    TQxHintArrondiBlancAvecTitre::Decouper(QStringLiteral("Titre\r\nCorps du texte"), t, reste, saut);
    // The line break belongs to neither part; saut reports that there was one.
    EXPECT_EQ(t, QStringLiteral("Titre"));
    EXPECT_EQ(reste, QStringLiteral("Corps du texte"));
    EXPECT_TRUE(saut);
    EXPECT_EQ(titre.Color(), clWhite);

    // The same word on both lines, so that a difference in ink can only come from the weight of
    // the font.
    const QString texte = QStringLiteral("TEXTE\r\nTEXTE");
    const QRect r = titre.CalcHintRect(300, texte, nullptr);
    titre.ActivateHintData(r.translated(10, 10), texte, nullptr);
    const QImage image = vok::test::Capturer(titre, QStringLiteral("bulle-titre"));
    // White inside its rounded outline, framed in black.
    EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() / 2), QColor(Qt::white));
    // The title is drawn bold above the regular body: its strokes are thicker.
    const QRect zone = titre.ZoneTexte();
    const QFontMetrics fm(titre.font());
    const QRect haut = EtendueEncre(image, Qt::white, QRect(zone.left(), zone.top(), zone.width(), fm.height()));
    const QRect bas = EtendueEncre(image, Qt::white, QRect(zone.left(), zone.top() + fm.height(), zone.width(), fm.height() - 3));
    // An empty rectangle would make the comparisons below meaningless, so the test stops here.
    ASSERT_FALSE(haut.isEmpty());
    ASSERT_FALSE(bas.isEmpty());
    EXPECT_LT(haut.bottom(), bas.top());
    // Counts the dark pixels of a zone. The bounds are inclusive because bottom() and right() of a
    // QRect are its last row and column.
    const auto encre = [&](const QRect& z) {
        int n = 0;
        for (int y = z.top(); y <= z.bottom(); ++y)
            for (int x = z.left(); x <= z.right(); ++x)
                n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    QFont gras = titre.font();
    gras.setBold(true);
    // The same word: more ink in bold.
    EXPECT_GT(encre(haut), encre(bas));
    // The title is compared with the bold metrics and the body with the regular ones; 3 pixels
    // allow for the smoothing of the glyph edges.
    EXPECT_NEAR(haut.width(), QFontMetrics(gras).boundingRect(QStringLiteral("TEXTE")).width(), 3);
    EXPECT_NEAR(bas.width(), fm.boundingRect(QStringLiteral("TEXTE")).width(), 3);
    // The corners are rounded.
    EXPECT_FALSE(RegionBulle(QSize(10, 10), 2, 0).isEmpty());
    TQxHintArrondi arrondi;
    const int largeurArrondie = arrondi.CalcHintRect(300, QStringLiteral("Aide"), nullptr).width();
    // One radius is added on each side, without the 10 extra pixels of the bubble.
    EXPECT_EQ(largeurArrondie,
              THintWindow().CalcHintRect(300, QStringLiteral("Aide"), nullptr).width() + 2 * arrondi.Rayon());
}

} // namespace
