/*
 * Checks a skinned memo and a rounded panel by driving real widgets and then reading back their
 * state and the pixels they paint. The memo tests share a fixture that joins a memo to an external
 * scroll bar, then change the text, the bar or the wheel and compare both sides. The drawing tests
 * capture a widget to an image and sample single pixels. In the panel test the first capture must
 * come before the colour checks.
 */
#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <memory>

namespace {

class FenetreAvecSkin : public QWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
public:
    FenetreAvecSkin() : TSkinnableDelegue(this) { resize(300, 200); }
};

QString Lignes(int n)
{
    QStringList lignes;
    for (int i = 1; i <= n; ++i)
        lignes << QStringLiteral("Ligne %1").arg(i);
    // Breaks go between lines only, so Lignes(10) gives ten lines and no empty eleventh.
    return lignes.join(u'\n');
}

struct FicheMemo {
    // Declared first because the two children below take its address as parent; it also deletes
    // them.
    QWidget Fiche;
    TQxSkinMemo* Memo = new TQxSkinMemo(&Fiche);
    TQxbsSkinScrollBar* Barre = new TQxbsSkinScrollBar(Qt::Vertical, &Fiche);
    FicheMemo()
    {
        Fiche.resize(300, 200);
        const int ligne = QFontMetrics(Memo->font()).height();
        // Room for three lines and a bit.
        Memo->setGeometry(0, 0, 200, 3 * ligne + ligne / 2);
        Barre->setGeometry(200, 0, 17, 100);
        // Showing the form shows its children too, so a bar found hidden later was hidden by
        // attaching it to the memo.
        Fiche.show();
        Memo->SetVScrollBar(Barre);
    }
};

TEST(MemoSkinne, ExternalBarFollowsTheText)
{
    FicheMemo f;
    EXPECT_EQ(f.Memo->LignesVisibles(), 3);
    EXPECT_TRUE(f.Barre->isHidden());
    f.Memo->setPlainText(Lignes(10));
    EXPECT_EQ(f.Memo->NombreLignes(), 10);
    EXPECT_FALSE(f.Barre->isHidden());
    EXPECT_EQ(f.Barre->minimum(), 0);
    EXPECT_EQ(f.Barre->maximum(), 10);
    // One more than the three whole lines that fit.
    EXPECT_EQ(f.Barre->pageStep(), 4);

    // Moving the bar scrolls the text.
    f.Barre->setValue(5);
    EXPECT_EQ(f.Memo->PremiereLigneVisible(), 5);

    f.Memo->setPlainText(Lignes(2));
    EXPECT_TRUE(f.Barre->isHidden());
    EXPECT_EQ(f.Barre->maximum(), 0);

    f.Memo->setPlainText(Lignes(10));
    EXPECT_FALSE(f.Barre->isHidden());
    f.Memo->hide();
    EXPECT_TRUE(f.Barre->isHidden());
}

TEST(MemoSkinne, WheelMovesOneLineANotch)
{
    FicheMemo f;
    f.Memo->setPlainText(Lignes(10));
    auto molette = [&](int angle) {
        QWheelEvent e(QPointF(5, 5), f.Memo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.Memo->viewport(), &e);
    };
    molette(-240);
    EXPECT_EQ(f.Memo->PremiereLigneVisible(), 2);
    EXPECT_EQ(f.Barre->value(), 2);
    molette(120);
    EXPECT_EQ(f.Memo->PremiereLigneVisible(), 1);
    // A touchpad's small moves, and a sideways wheel, move nothing until they make a notch.
    molette(-40);
    // The zero event must not clear the running sum: -40, 0, -40 leaves -80, and the next -40
    // completes -120, one notch.
    molette(0);
    molette(-40);
    EXPECT_EQ(f.Memo->PremiereLigneVisible(), 1);
    molette(-40);
    EXPECT_EQ(f.Memo->PremiereLigneVisible(), 2);
}

TEST(MemoSkinne, ThinRoundedOutline)
{
    TQxSkinMemo memo;
    EXPECT_EQ(memo.RayonCourbure(), 2);
    EXPECT_TRUE(memo.Bordure());
    EXPECT_EQ(memo.LargeurBordure(), 1u);
    EXPECT_EQ(memo.CouleurBordure().CouleurActive(), CouleurHexa(0xB3B3B3));
    EXPECT_EQ(memo.CouleurBordure().CouleurInactive(), CouleurHexa(0xB3B3B3));
    EXPECT_FALSE(memo.ParentRayonCourbure());
    memo.resize(100, 60);
    const QImage image = vok::test::Capturer(memo, QStringLiteral("memo"));
    EXPECT_EQ(image.pixelColor(50, 0), QColor(0xB3, 0xB3, 0xB3));
    EXPECT_EQ(image.pixelColor(0, 30), QColor(0xB3, 0xB3, 0xB3));
    // The radius of 2 rounds the corner, so its pixel is not the plain border colour.
    EXPECT_NE(image.pixelColor(0, 0), QColor(0xB3, 0xB3, 0xB3));
}

TEST(PanneauArrondiSkinne, TakesTheSkinsColoursWhenFirstErased)
{
    // Outlives the window, which keeps its address.
    TQxbsSkinData skin;
    TJeuxCouleurs jeu;
    jeu.Couleurs = {CouleurRGB(240, 230, 250), 1, 2, 3, 4, CouleurRGB(90, 20, 120), 6};
    skin.SetSkinJeuxCouleurs(jeu);
    FenetreAvecSkin fenetre;
    fenetre.SetQxSkinData(&skin);
    auto* panneau = new TQxSkinPanelArrondi(&fenetre);
    panneau->setGeometry(10, 10, 100, 60);
    panneau->SetBordure(true);
    panneau->SetLargeurBordure(2);
    EXPECT_FALSE(panneau->EstActif());
    // Painting makes the panel take up the skin: entry 0 becomes its background and entry 5 both
    // border colours.
    vok::test::Capturer(fenetre, QStringLiteral("panneau-arrondi"));
    EXPECT_EQ(panneau->QxSkinData(), &skin);
    EXPECT_EQ(panneau->Color(), CouleurRGB(240, 230, 250));
    EXPECT_EQ(panneau->CouleurBordure().CouleurActive(), CouleurRGB(90, 20, 120));
    EXPECT_EQ(panneau->CouleurBordure().CouleurInactive(), CouleurRGB(90, 20, 120));
    const QImage image = vok::test::Capturer(fenetre, QStringLiteral("panneau-arrondi"));
    // The panel sits at (10, 10), so this is its own (50, 30), well inside; (60, 10) is its top
    // row, within the 2-pixel border.
    EXPECT_EQ(image.pixelColor(60, 40), QColor(240, 230, 250));
    EXPECT_EQ(image.pixelColor(60, 10), QColor(90, 20, 120));
}

} // namespace
