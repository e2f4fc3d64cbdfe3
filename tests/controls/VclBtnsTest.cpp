/*
 * Drives TVokSpeedButton with Qt events and judges it by the corner pixels of its captured image,
 * by the placement of its glyph and caption and by the values its setters keep. One factory gives
 * the buttons the same background in every state, so a corner of another colour comes from the
 * frame. The later tests put two such buttons in a dialog as its default and cancel buttons. Their
 * click handlers record the dialog's result as they run, which shows both which button was clicked
 * and that the result was set first.
 */
#include "controls/buttons/VclBtns.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QDialog>

#include <vector>

namespace {

using vok::test::Capturer;

// Neither white nor black, the two colours of the frame, so a missing frame cannot pass for a
// raised or a sunken one.
constexpr TColor Fond = CouleurRGB(0x99, 0xCC, 0x99);

// A 60 × 30 button painted in one colour in every state, with a 16 × 16 glyph.
TVokSpeedButton* NouveauBouton(QWidget* parent)
{
    auto* b = new TVokSpeedButton(parent);
    b->setGeometry(10, 10, 60, 30);
    b->SetTransparent(false);
    for (TButtonState e : {TButtonState::bsUp, TButtonState::bsDisabled, TButtonState::bsDown, TButtonState::bsExclusive})
        b->SetColorBtn(e, Fond);
    QImage glyphe(16, 16, QImage::Format_RGB32);
    glyphe.fill(Qt::blue);
    b->SetGlyph(glyphe);
    return b;
}

// The colours of the top-left and bottom-right corners.
std::pair<QColor, QColor> Coins(TVokSpeedButton& b, const char* nom)
{
    // White then black reads as raised, black then white as sunken, and twice the background as no
    // frame at all.
    const QImage image = Capturer(b, QString::fromLatin1(nom));
    return {image.pixelColor(0, 0), image.pixelColor(image.width() - 1, image.height() - 1)};
}

TEST(BoutonRapide, FlatFrameOnlyWhenHoveredOrDown)
{
    QWidget fenetre;
    fenetre.resize(100, 60);
    TVokSpeedButton* b = NouveauBouton(&fenetre);
    b->SetFlat(true);
    fenetre.show();
    const QColor fond = QCouleur(Fond);
    EXPECT_EQ(Coins(*b, "plat-repos"), std::make_pair(fond, fond));

    // Sent by hand so that the test does not depend on where the real pointer is; sendEvent
    // returns once the button has handled it.
    QEvent entree(QEvent::Enter);
    QCoreApplication::sendEvent(b, &entree);
    EXPECT_EQ(Coins(*b, "plat-survol"), std::make_pair(QColor(Qt::white), QColor(Qt::black)));

    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(Coins(*b, "plat-enfonce"), std::make_pair(QColor(Qt::black), QColor(Qt::white)));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 15));

    // Disabled, hovered or not, it is never raised.
    b->setEnabled(false);
    QCoreApplication::sendEvent(b, &entree);
    EXPECT_EQ(Coins(*b, "plat-desactive"), std::make_pair(fond, fond));
}

TEST(BoutonRapide, NonFlatIsRaisedUpAndSunkenDown)
{
    QWidget fenetre;
    TVokSpeedButton* b = NouveauBouton(&fenetre);
    fenetre.show();
    EXPECT_EQ(Coins(*b, "releve"), std::make_pair(QColor(Qt::white), QColor(Qt::black)));
    b->setEnabled(false);
    EXPECT_EQ(Coins(*b, "releve-desactive"), std::make_pair(QColor(Qt::white), QColor(Qt::black)));
    b->setEnabled(true);
    // In a group, a button held down by SetDown is in state bsExclusive, not the bsDown that a
    // mouse press gives; both look sunken.
    b->SetGroupIndex(1);
    b->SetDown(true);
    EXPECT_EQ(b->Etat(), TButtonState::bsExclusive);
    EXPECT_EQ(Coins(*b, "exclusif"), std::make_pair(QColor(Qt::black), QColor(Qt::white)));
}

TEST(BoutonRapide, DownContentMovesByBothBevels)
{
    QWidget fenetre;
    TVokSpeedButton* b = NouveauBouton(&fenetre);
    b->SetCaption(QStringLiteral("Oui"));
    b->SetBevelOuterWidth(2);
    b->SetBevelInnerWidth(1);
    fenetre.show();
    const TPlacementBouton repos = b->Placement();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(30, 15));
    ASSERT_EQ(b->Etat(), TButtonState::bsDown);
    const TPlacementBouton enfonce = b->Placement();
    // Outer bevel 2 plus inner bevel 1 moves the content 3 pixels right and 3 down.
    EXPECT_EQ(enfonce.Glyphe - repos.Glyphe, QPoint(3, 3));
    EXPECT_EQ(enfonce.Texte.topLeft() - repos.Texte.topLeft(), QPoint(3, 3));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(b->Placement().Glyphe, repos.Glyphe);
}

TEST(BoutonRapide, GlyphCountAndMarginsAreBounded)
{
    TVokSpeedButton b;
    b.SetNumGlyphs(7);
    EXPECT_EQ(b.NumGlyphs(), 4);
    b.SetNumGlyphs(0);
    EXPECT_EQ(b.NumGlyphs(), 1);
    b.SetCaptionHorizMargin(3);
    // -5 is ignored and leaves 3, whereas -1 is accepted as a value of its own.
    b.SetCaptionHorizMargin(-5);
    EXPECT_EQ(b.CaptionHorizMargin(), 3);
    b.SetCaptionHorizMargin(-1);
    EXPECT_EQ(b.CaptionHorizMargin(), -1);
    // A strip of glyphs as wide as three squares holds three; one of six squares holds one.
    b.SetGlyph(QImage(48, 16, QImage::Format_RGB32));
    EXPECT_EQ(b.NumGlyphs(), 3);
    // 96 / 16 is 6, above the limit of 4: the count falls back to 1 and is not cut to 4 as
    // SetNumGlyphs(7) is.
    b.SetGlyph(QImage(96, 16, QImage::Format_RGB32));
    EXPECT_EQ(b.NumGlyphs(), 1);
}

TEST(BoutonRapide, DefaultDrawsTheDottedFocusRectangle)
{
    QWidget fenetre;
    TVokSpeedButton* b = NouveauBouton(&fenetre);
    b->SetGlyph(QImage());
    b->SetCaption(QStringLiteral("Fermer"));
    fenetre.show();
    const QImage sans = Capturer(*b, QStringLiteral("sans-defaut"));
    b->SetDefault(true);
    const QImage avec = Capturer(*b, QStringLiteral("defaut"));
    // Along the top of the caption's rectangle, one pixel in two is inverted, and nothing elsewhere above it.
    const QRect texte = b->Placement().Texte.adjusted(1, 0, -1, 0);
    int inverses = 0;
    for (int x = texte.left(); x <= texte.right(); ++x)
        if (avec.pixel(x, texte.top()) != sans.pixel(x, texte.top()))
            ++inverses;
    // A row of alternate dots may hold one more or one less depending on where it starts: for 41
    // pixels 21 are expected, and 20 to 22 pass.
    EXPECT_NEAR(inverses, (texte.width() + 1) / 2, 1);
    // The count alone would not tell which of the two alternate sets of pixels is inverted; this
    // one must stay as it was.
    EXPECT_EQ(avec.pixel(texte.left() + 1, texte.top()), sans.pixel(texte.left() + 1, texte.top()));
    EXPECT_EQ(avec.copy(0, 0, 60, texte.top()), sans.copy(0, 0, 60, texte.top()));
}

// The handlers capture this, so a Dialogue must stay where it was built; its QDialog member cannot
// be copied, which ensures that. The buttons are children of the window and are deleted with it.
struct Dialogue {
    QDialog fenetre;
    TVokSpeedButton* valider;
    TVokSpeedButton* annuler;
    std::vector<int> clics;  // the dialog's result seen by each click handler

    Dialogue()
    {
        valider = NouveauBouton(&fenetre);
        valider->SetDefault(true);
        valider->SetModalResult(1);
        valider->OnClick = [this] { clics.push_back(fenetre.result()); };
        annuler = NouveauBouton(&fenetre);
        annuler->move(80, 10);
        annuler->SetCancel(true);
        annuler->SetModalResult(2);
        annuler->OnClick = [this] { clics.push_back(fenetre.result()); };
        fenetre.show();
    }
};

TEST(BoutonRapide, EnterAndEscapeClickOnlyEnabledDefaultOrCancel)
{
    struct Cas {
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
        bool validerActif, annulerActif;
        std::vector<int> clics;
    };
    // The expected list holds 1 for a click on valider, 2 for one on annuler, and is empty when
    // the key does nothing. The keypad modifier does not stop Enter, but Shift stops Return.
    for (const Cas& c : {Cas{Qt::Key_Return, {}, true, true, {1}}, Cas{Qt::Key_Enter, Qt::KeypadModifier, true, true, {1}},
                         Cas{Qt::Key_Escape, {}, true, true, {2}}, Cas{Qt::Key_Escape, {}, true, false, {}},
                         Cas{Qt::Key_Return, {}, false, true, {}}, Cas{Qt::Key_Return, Qt::ShiftModifier, true, true, {}}}) {
        Dialogue d;
        d.valider->setEnabled(c.validerActif);
        d.annuler->setEnabled(c.annulerActif);
        QTest::keyClick(&d.fenetre, c.touche, c.mods);
        // Each click handler already sees the dialog's result.
        EXPECT_EQ(d.clics, c.clics) << c.touche;
    }
}

TEST(BoutonRapide, MouseClickGivesTheResultBeforeOnClick)
{
    Dialogue d;
    QTest::mouseClick(d.annuler, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(d.clics, std::vector<int>{2});
    EXPECT_EQ(d.fenetre.result(), 2);
    // Released outside: no click.
    Dialogue e;
    QTest::mousePress(e.valider, Qt::LeftButton, {}, QPoint(5, 5));
    // x 200 is past the button's width of 60, so the press was on the button and the release is
    // not.
    QTest::mouseRelease(e.valider, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_TRUE(e.clics.empty());
}

} // namespace
