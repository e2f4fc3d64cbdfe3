/*
 * Puts flat image buttons on a white form and reads the pixels back to tell which image of the
 * strip a button shows. Each image has its own colour, so one pixel is enough to identify the
 * state: 0 at rest, 1 disabled, 2 pressed, 3 held down in a group. Real mouse events drive the
 * presses and clicks, while AffecterEnfonce() sets the down state from code.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>

namespace {

using vok::test::Capturer;

// A strip of five 20 × 20 images, each in its own colour, fuchsia in the top-left pixel of each.
const QColor CouleursBande[5] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), QColor(200, 200, 0),
                            QColor(0, 200, 200)};

// RGB32 carries no alpha, so transparency can come only from the fuchsia pixel that marks each
// image.
QImage BandeEssai()
{
    QImage bande(100, 20, QImage::Format_RGB32);
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                bande.setPixelColor(i * 20 + x, y, CouleursBande[i]);
    // This pass must follow the fill, which would otherwise cover the marks at x = 0, 20, 40, 60
    // and 80.
    for (int i = 0; i < 5; ++i)
        bande.setPixelColor(i * 20, 0, QColor(255, 0, 255));
    return bande;
}

struct FicheBoutons {
    // Initialised before the constructor body runs, which already uses it. As their parent it also
    // owns the buttons, so the pointers from Bouton() are valid only while this object lives.
    std::unique_ptr<QWidget> Fond = std::make_unique<QWidget>();
    FicheBoutons()
    {
        Fond->resize(200, 40);
        Fond->setAutoFillBackground(true);
        QPalette p = Fond->palette();
        p.setColor(QPalette::Window, Qt::white);
        Fond->setPalette(p);
    }
    TQxFlatBoutonImage* Bouton(int x, int groupe = 0)
    {
        auto* b = new TQxFlatBoutonImage(Fond.get());
        const QImage bande = BandeEssai();
        b->AffecterImage(&bande, false);
        b->move(x, 0);
        b->SetGroupIndex(groupe);
        return b;
    }
    // Captures the form rather than the button, so that a transparent pixel gives the form's
    // white; b->pos() turns the button's point into a form point. The default (10, 10) is the
    // middle of a 20 × 20 image, clear of the corner mark.
    QColor Couleur(TQxFlatBoutonImage* b, QPoint p = {10, 10})
    {
        return Capturer(*Fond, QStringLiteral("bouton-plat")).pixelColor(b->pos() + p);
    }
};

TEST(BoutonPlat, StripSlicesByState)
{
    FicheBoutons f;
    TQxFlatBoutonImage* b = f.Bouton(0);
    // The button takes the size of one image, 100 / 5 = 20 wide, not that of the strip.
    EXPECT_EQ(b->size(), QSize(20, 20));
    EXPECT_EQ(f.Couleur(b), CouleursBande[0]);
    // The transparent colour shows the form.
    EXPECT_EQ(f.Couleur(b, {0, 0}), QColor(Qt::white));
    b->setEnabled(false);
    EXPECT_EQ(b->IndiceImage(), 1);
    EXPECT_EQ(f.Couleur(b), CouleursBande[1]);
    b->setEnabled(true);

    // Left press shows the pressed image; a right press does not.
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->EstPresse());
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->EstPresse());
    EXPECT_EQ(f.Couleur(b), CouleursBande[2]);
    int clics = 0;
    // Set between press and release, which shows that the click is raised on release.
    b->OnClick = [&](QObject*) { ++clics; };
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->EstPresse());
    EXPECT_EQ(clics, 1);
    // Group 0 never stays down.
    EXPECT_FALSE(b->EstEnfonce());
    b->AffecterEnfonce(true);
    EXPECT_FALSE(b->EstEnfonce());

    // A caption is drawn over the image.
    b->SetCaption(QStringLiteral("%"));
    EXPECT_NE(Capturer(*f.Fond, QStringLiteral("bouton-legende")).pixelColor(10, 10).rgb() & 0xFFFFFF, 0u);

    // No picture: nothing drawn.
    b->AffecterImage(nullptr);
    EXPECT_EQ(b->Bande(), nullptr);
    EXPECT_EQ(f.Couleur(b), QColor(Qt::white));
}

TEST(BoutonPlat, GroupsBehaveAsRadioButtons)
{
    FicheBoutons f;
    TQxFlatBoutonImage* a = f.Bouton(0, 1);
    TQxFlatBoutonImage* b = f.Bouton(30, 1);
    TQxFlatBoutonImage* autre = f.Bouton(60, 2);
    // One click is enough to hold a button of a non-zero group down, and image 3 appears after the
    // release.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->EstEnfonce());
    EXPECT_EQ(f.Couleur(a), CouleursBande[3]);
    // Group 2 is down before b is clicked, so the check below proves that a click raises only the
    // buttons of its own group.
    autre->AffecterEnfonce(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->EstEnfonce());
    EXPECT_FALSE(a->EstEnfonce());
    EXPECT_TRUE(autre->EstEnfonce());
    // A down button stays down without AllowAllUp; with it, a click puts it up, and the group shares it.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->EstEnfonce());
    b->SetAllowAllUp(true);
    EXPECT_TRUE(a->AllowAllUp());
    EXPECT_FALSE(autre->AllowAllUp());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->EstEnfonce());
    // From code too, setting b down raises a. Both can then be up, as the group still allows it
    // from the call on b above.
    a->AffecterEnfonce(true);
    b->AffecterEnfonce(true);
    EXPECT_FALSE(a->EstEnfonce());
    b->AffecterEnfonce(false);
    EXPECT_FALSE(b->EstEnfonce());
}

// A window moved by a press on its body never sees the presses of its buttons.
TEST(BoutonPlat, APressStaysWithTheButton)
{
    // Qt passes a mouse press that a child ignores on to its parent, so a count of 0 proves that
    // the button accepted it.
    struct Fenetre : QWidget {
        int Pressions = 0;
        void mousePressEvent(QMouseEvent*) override { ++Pressions; }
    } fenetre;
    fenetre.resize(100, 40);
    auto* b = new TQxFlatBoutonImage(&fenetre);
    const QImage bande = BandeEssai();
    b->AffecterImage(&bande, false);
    int clics = 0;
    b->OnClick = [&clics](QObject*) { ++clics; };
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(fenetre.Pressions, 0);
    // The point (80, 30) lies outside the 20 × 20 button, so the window gets this press itself.
    QTest::mousePress(&fenetre, Qt::LeftButton, {}, QPoint(80, 30));
    EXPECT_EQ(fenetre.Pressions, 1) << "the body still moves the window";
}

TEST(BoutonPlat, ReappliedAfterRecolouring)
{
    FicheBoutons f;
    TQxFlatBoutonImage* b = f.Bouton(0);
    TQxbsSkinData skin;
    // Changes the strip's pixels in place. The button goes on showing the old red until
    // Reappliquer() builds its images again, so both calls are needed after a change of colour.
    ASSERT_TRUE(skin.RecolorerAvecCouleur({b->Bande()}, CouleurRGB(200, 0, 0), true, CouleurRGB(10, 20, 30)));
    EXPECT_EQ(f.Couleur(b), CouleursBande[0]);
    b->Reappliquer();
    EXPECT_EQ(b->size(), QSize(20, 20));
    EXPECT_EQ(f.Couleur(b), QColor(10, 20, 30));
    EXPECT_EQ(f.Couleur(b, {0, 0}), QColor(Qt::white));
}

} // namespace
