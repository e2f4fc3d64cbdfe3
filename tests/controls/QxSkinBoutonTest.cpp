/*
 * Checks the skinned button by calling it directly, sending it synthetic mouse, key and enter
 * events, and reading pixels from captured windows. Buttons are created under a parent widget that
 * deletes them, so the tests hold them by plain pointer. The dialog tests share the DialogueSkinne
 * fixture, which shows and activates its window before giving focus to the entry field, because
 * the answers to Enter and Escape depend on where the focus lies. Glyph placement and the dotted
 * frame are checked through free functions, without a button.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/AfficherMessage.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace {

TEST(BoutonSkinne, CharterWidth)
{
    // The four results fit one rule: the first number plus 30 while the second is at most 25, plus
    // 60 from 26 on, and never less than 75. So 40 + 30 = 70 is raised to 75, 40 + 60 gives 100
    // and 50 + 30 gives 80.
    EXPECT_EQ(TQxbsSkinButton::LargeurCharte(40, 25), 75);
    EXPECT_EQ(TQxbsSkinButton::LargeurCharte(40, 26), 100);
    EXPECT_EQ(TQxbsSkinButton::LargeurCharte(50, 10), 80);
    EXPECT_EQ(TQxbsSkinButton::LargeurCharte(0, 0), 75);

    QWidget fiche;
    // Owned by fiche, its parent, so it must not be deleted here although it is held by reference.
    TQxbsSkinButton& bouton = *new TQxbsSkinButton(&fiche);
    EXPECT_EQ(bouton.size(), QSize(75, 26));
    EXPECT_EQ(bouton.pos(), QPoint(0, 0));
    const QString long_ = QStringLiteral("Enregistrer les modifications de la base");
    bouton.SetCaption(long_);
    // This caption has 40 characters, past the limit of 25, hence a margin of 60 and not 30.
    EXPECT_EQ(bouton.width(), QFontMetrics(bouton.font()).horizontalAdvance(long_) + 60);
    // Right-justified by default: the right edge stays.
    EXPECT_EQ(bouton.x() + bouton.width(), 75);
    // With the charter off, a new caption leaves the width alone: the button keeps what the long
    // text gave it.
    bouton.SetCharteGraphique(false);
    bouton.SetCaption(QStringLiteral("OK"));
    EXPECT_GT(bouton.width(), 75);
    // Turning the charter back on recomputes the width at once from the current caption, and "OK"
    // is short enough to land on the floor of 75.
    bouton.SetCharteGraphique(true);
    EXPECT_EQ(bouton.width(), 75);
}

// A button on a bold title band (the complex courses window's « Annuler la répartition ») keeps its own
// regular font: its width is that of the same caption elsewhere, and the caption painted falls wholly inside
// the button, its ends not cut.
TEST(BoutonSkinne, ABoldParentLeavesTheButtonsFontAndCaptionWhole)
{
    // Qt hands a parent's font down to its children, so the button under the plain widget gives
    // the reference width for the one under the bold band.
    QWidget seul, bande;
    QFont grasse = bande.font();
    grasse.setBold(true);
    bande.setFont(grasse);
    bande.resize(400, 26);
    const QString texte = QStringLiteral("Revenir aux précisions par défaut");
    auto* temoin = new TQxbsSkinButton(&seul);
    temoin->SetCaption(texte);
    auto* bouton = new TQxbsSkinButton(&bande);
    bouton->SetCaption(texte);
    EXPECT_FALSE(bouton->font().bold());
    EXPECT_EQ(bouton->width(), temoin->width());
    // SetCaption widened the button to the left of its fixed right edge at 75, which made its x
    // negative. At (0, 0) it lies wholly in the band, and image coordinates are also button
    // coordinates.
    bouton->move(0, 0);
    const QImage image = vok::test::Capturer(bande, QStringLiteral("bouton-bande-grasse"));
    // The caption's ink: its leftmost and rightmost dark columns stand clear of the button's frame, and
    // its width is the whole text's in the button's font.
    int gauche = -1, droite = -1;
    // The two outer columns and three outer rows are skipped so that the frame is not taken for
    // ink. The first dark pixel settles a column: gauche keeps the first such column, droite is
    // overwritten up to the last.
    for (int x = 2; x < bouton->width() - 2; ++x)
        for (int y = 3; y < bouton->height() - 3; ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (gauche < 0)
                    gauche = x;
                droite = x;
                break;
            }
    // Still -1 means that no ink was found, and the comparisons below would have no meaning.
    ASSERT_GE(gauche, 0);
    const int encre = QFontMetrics(bouton->font()).horizontalAdvance(texte);
    // The ink spans droite - gauche + 1 columns, so this accepts up to 4 pixels less than the
    // text's advance, which also counts the blank at both ends of the glyphs.
    EXPECT_GE(droite - gauche + 3, encre - 2) << gauche << " " << droite;
    EXPECT_GT(gauche, 10);
    EXPECT_LT(droite, bouton->width() - 10);
}

// Three buttons of 75 stand side by side at x 100, 175 and 250 in one alignment group, so a change
// of width in the middle one shows on both sides.
TEST(BoutonSkinne, RightAlignedGroupKeepsItsRightEdgeAndPushesTheLeftButtons)
{
    QWidget fiche;
    TQxbsSkinButton* boutons[3];
    for (int i = 0; i < 3; ++i) {
        boutons[i] = new TQxbsSkinButton(&fiche);
        boutons[i]->move(100 + 75 * i, 10);
        boutons[i]->SetGroupeAlignementIndex(1);
    }
    boutons[1]->SetCaption(QStringLiteral("Enregistrer"));
    const int largeur = boutons[1]->width();
    // Wider, but not so much that it passes its left neighbour.
    ASSERT_GT(largeur, 75);
    // At 150 or more the middle button would start at or before x 100, where its left neighbour
    // began.
    ASSERT_LT(largeur, 150);
    EXPECT_EQ(boutons[2]->x(), 250);
    // Its right edge was 175 + 75 = 250 and stays there. With a width of 110, for example, it
    // would start at 140 and the left button would be pushed to 65.
    EXPECT_EQ(boutons[1]->x(), 250 - largeur);
    EXPECT_EQ(boutons[0]->x(), 250 - largeur - 75);

    // Left-aligned, the left edge stays and the right ones move.
    boutons[0]->SetGroupeAlignement(TAlignment::taLeftJustify);
    // The alignment was set on the first button only; reading it from the third shows that it
    // holds for the whole group.
    EXPECT_EQ(boutons[2]->GroupeAlignement(), TAlignment::taLeftJustify);
    const int gauche = boutons[0]->x();
    // The short caption brings the middle button back to 75, so the third one follows it to gauche
    // + 75 + 75.
    boutons[1]->SetCaption(QStringLiteral("Court"));
    EXPECT_EQ(boutons[0]->x(), gauche);
    EXPECT_EQ(boutons[1]->x(), gauche + 75);
    EXPECT_EQ(boutons[2]->x(), gauche + 150);
}

TEST(BoutonSkinne, GroupedDownButtonPressedAgainStaysDown)
{
    QWidget fiche;
    auto* a = new TQxbsSkinButton(&fiche);
    auto* b = new TQxbsSkinButton(&fiche);
    b->move(80, 0);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    // Belonging to a group is enough to take the button out of the focus order.
    EXPECT_FALSE(a->CanFocused());
    int clics = 0;
    a->OnClick = [&](QObject*) { ++clics; };
    // A grouped button goes down and fires its click on the press, before any release.
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(clics, 1);
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->Down());
    // Pressing the button that is already down neither raises it nor fires a second click.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(clics, 1);
    // Another of the group going down releases it.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    // With AllowAllUp, pressing it again raises it.
    b->SetAllowAllUp(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->Down());
}

TEST(BoutonSkinne, ReleasingOutsideAPressedPlainButtonClearsDownWithoutClick)
{
    QWidget fiche;
    auto* bouton = new TQxbsSkinButton(&fiche);
    int clics = 0;
    bouton->OnClick = [&](QObject*) { ++clics; };
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(bouton->Down());
    // x = 200 lies outside the 75 pixel button. The press alone has not clicked, so a plain button
    // clicks on a release inside it.
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_FALSE(bouton->Down());
    EXPECT_EQ(clics, 0);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(bouton->Down());
    EXPECT_EQ(clics, 1);
}

// A dialog with an entry field, a default button of result 1 and a cancel button of result 2.
// Fiche is declared first because the other members are built with it as parent; it deletes them,
// so they are plain pointers.
struct DialogueSkinne {
    std::unique_ptr<QDialog> Fiche = std::make_unique<QDialog>();
    QLineEdit* Saisie = new QLineEdit(Fiche.get());
    TQxbsSkinButton* Ok = new TQxbsSkinButton(Fiche.get());
    TQxbsSkinButton* Annuler = new TQxbsSkinButton(Fiche.get());
    DialogueSkinne()
    {
        Ok->move(0, 40);
        Annuler->move(80, 40);
        Ok->SetCaption(QStringLiteral("OK"));
        Ok->SetDefault(true);
        Ok->SetModalResult(1);
        Annuler->SetCaption(QStringLiteral("Annuler"));
        Annuler->SetCancel(true);
        Annuler->SetModalResult(2);
        Fiche->show();
        Fiche->activateWindow();
        // An EXPECT and not an ASSERT, since gtest's ASSERT macros return from the function and
        // cannot be used in a constructor. The wait matters because a widget has keyboard focus
        // only in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Fiche.get()));
        Saisie->setFocus();
    }
};

// The keys go to the entry field, not to the button: Escape has to find the cancel button through
// the dialog.
TEST(BoutonSkinne, EscapeIgnoresADisabledCancelButton)
{
    DialogueSkinne d;
    int annulations = 0;
    d.Annuler->OnClick = [&](QObject*) { ++annulations; };
    d.Annuler->setEnabled(false);
    QTest::keyClick(d.Saisie, Qt::Key_Escape);
    EXPECT_EQ(annulations, 0);
    d.Annuler->setEnabled(true);
    // Brings the dialog back if the Escape before closed it; on a visible dialog show() changes
    // nothing.
    d.Fiche->show();
    QTest::keyClick(d.Saisie, Qt::Key_Escape);
    EXPECT_EQ(annulations, 1);
    // Shift+Escape is not a cancel.
    d.Fiche->show();
    QTest::keyClick(d.Saisie, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(annulations, 1);
}

TEST(BoutonSkinne, ActiveDefaultFollowsTheFocus)
{
    DialogueSkinne d;
    // Without a modal result a click leaves the dialog open, so several keys can be tried on it in
    // a row.
    d.Ok->SetModalResult(0);
    d.Annuler->SetModalResult(0);
    EXPECT_TRUE(d.Ok->DefautActif());
    EXPECT_FALSE(d.Annuler->DefautActif());
    int ok = 0, annuler = 0;
    d.Ok->OnClick = [&](QObject*) { ++ok; };
    d.Annuler->OnClick = [&](QObject*) { ++annuler; };
    // Focus on another button: that one answers Enter.
    d.Annuler->setFocus();
    EXPECT_FALSE(d.Ok->DefautActif());
    EXPECT_TRUE(d.Annuler->DefautActif());
    QTest::keyClick(d.Annuler, Qt::Key_Return);
    EXPECT_EQ(annuler, 1);
    EXPECT_EQ(ok, 0);
    // Back on the entry field: the default button again.
    d.Saisie->setFocus();
    EXPECT_TRUE(d.Ok->DefautActif());
    EXPECT_FALSE(d.Annuler->DefautActif());
    QTest::keyClick(d.Saisie, Qt::Key_Return);
    EXPECT_EQ(ok, 1);
}

// Pins the order of a click: the result is stored in the dialog, then OnClick runs, then the
// dialog closes if a result is still there.
TEST(BoutonSkinne, ResultReachesTheDialogBeforeTheClick)
{
    DialogueSkinne d;
    int resultatPendant = -1;
    // Reads the dialog's result from inside the handler, the one moment when the order can be
    // seen.
    d.Ok->OnClick = [&](QObject*) { resultatPendant = d.Fiche->result(); };
    d.Ok->Cliquer();
    EXPECT_EQ(resultatPendant, 1);
    EXPECT_FALSE(d.Fiche->isVisible());
    EXPECT_EQ(d.Fiche->result(), 1);
    // A click handler that takes the result back keeps the dialog open.
    d.Fiche->show();
    // Putting the result back to 0 during the click cancels the closing, so the dialog is still
    // visible afterwards.
    d.Annuler->OnClick = [&](QObject*) { d.Fiche->setResult(0); };
    d.Annuler->Cliquer();
    EXPECT_TRUE(d.Fiche->isVisible());
}

TEST(BoutonSkinne, LinkedActionRunsWithoutHandlerAndLendsItsImage)
{
    QWidget fiche;
    auto* bouton = new TQxbsSkinButton(&fiche);
    QPixmap rouge(16, 16);
    rouge.fill(Qt::red);
    // Declared after fiche, the action is destroyed before the button that is linked to it.
    QAction action(QIcon(rouge), QStringLiteral("Ouvrir"));
    int declenchements = 0, clics = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++declenchements; });
    bouton->SetAction(&action);
    // An ASSERT, because the pixel read next needs a picture of that size.
    ASSERT_EQ(bouton->Glyph().size(), QSize(16, 16));
    EXPECT_EQ(bouton->Glyph().pixelColor(8, 8), QColor(Qt::red));
    bouton->Cliquer();
    EXPECT_EQ(declenchements, 1);
    // With a handler, the handler runs.
    bouton->OnClick = [&](QObject*) { ++clics; };
    // The count of triggers stays at 1: an assigned OnClick replaces the action, it does not run
    // in addition to it.
    bouton->Cliquer();
    EXPECT_EQ(declenchements, 1);
    EXPECT_EQ(clics, 1);
}

TEST(BoutonSkinne, GlyphPlacementTable)
{
    const QRect r(0, 0, 100, 40); // centre (50, 20)
    const QSize g(16, 10), t(30, 12);
    struct Cas {
        TVokButtonLayout Disposition;
        int Marge;
        QPoint Glyphe;
        QPoint Texte;
    };
    // A margin of -1 centres glyph, gap and text as one block: 16 + 4 + 30 = 50 wide, so it starts
    // 25 left of the centre, or 10 + 4 + 12 = 26 high, so 13 above it. A margin of 3 sets the
    // glyph 3 from its own edge and the text 4 further in. On the other axis each is centred
    // alone, as in (40 - 10) / 2 = 15 and (40 - 12) / 2 = 14.
    const Cas cas[] = {
        {TVokButtonLayout::blGlyphLeft, -1, {50 - 25, 15}, {50 + 25 - 30, 14}},
        {TVokButtonLayout::blGlyphLeft, 3, {3, 15}, {3 + 16 + 4, 14}},
        {TVokButtonLayout::blGlyphRight, -1, {50 + 25 - 16, 15}, {50 - 25, 14}},
        {TVokButtonLayout::blGlyphRight, 3, {100 - 16 - 3, 15}, {100 - 16 - 3 - 4 - 30, 14}},
        {TVokButtonLayout::blGlyphTop, -1, {42, 20 - 13}, {35, 20 + 13 - 12}},
        {TVokButtonLayout::blGlyphTop, 3, {42, 3}, {35, 3 + 10 + 4}},
        {TVokButtonLayout::blGlyphBottom, -1, {42, 20 + 13 - 10}, {35, 20 - 13}},
        {TVokButtonLayout::blGlyphBottom, 3, {42, 40 - 10 - 3}, {35, 40 - 10 - 3 - 4 - 12}},
    };
    for (const Cas& c : cas) {
        const TDispositionBouton d = CalculerDisposition(r, g, t, c.Marge, 4, c.Disposition);
        EXPECT_EQ(d.Glyphe, c.Glyphe) << static_cast<int>(c.Disposition) << " " << c.Marge;
        EXPECT_EQ(d.Texte, c.Texte) << static_cast<int>(c.Disposition) << " " << c.Marge;
    }
}

// Cells count from 1: normal, disabled, pressed. A state whose cell the picture does not have
// falls back to the first, as the disabled button does with a single glyph.
TEST(BoutonSkinne, GlyphCellByState)
{
    QWidget fiche;
    auto* bouton = new TQxbsSkinButton(&fiche);
    bouton->SetNumGlyphs(4);
    EXPECT_EQ(bouton->IndiceGlyphe(), 1);
    bouton->setEnabled(false);
    EXPECT_EQ(bouton->IndiceGlyphe(), 2);
    bouton->SetNumGlyphs(1);
    EXPECT_EQ(bouton->IndiceGlyphe(), 1);
    bouton->setEnabled(true);
    bouton->SetNumGlyphs(3);
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bouton->IndiceGlyphe(), 3);
    // Ends the press far outside the button, so that it comes up without a click.
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(500, 5));
}

TEST(BoutonSkinne, ColoursWithoutSkin)
{
    QWidget fiche;
    fiche.resize(200, 60);
    auto* bouton = new TQxbsSkinButton(&fiche);
    // The button sits at the window's origin: (0, 0) is its frame and (3, 3) its background.
    QImage image = vok::test::Capturer(fiche, QStringLiteral("bouton-sans-skin"));
    EXPECT_EQ(image.pixel(0, 0), QCouleur(clBtnShadow).rgb());
    EXPECT_EQ(image.pixel(3, 3), QCouleur(clBtnFace).rgb());
    bouton->SetGroupIndex(1);
    bouton->SetDown(true);
    image = vok::test::Capturer(fiche, QStringLiteral("bouton-sans-skin"));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0x80));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0x85, 0x93, 0xB5));
    bouton->SetGroupIndex(0);
    bouton->SetDown(false);
    // Sent by hand, the event puts the button in its hover state without moving the real pointer.
    // The hover frame is that of the down state, the background lighter.
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(bouton, &entree);
    EXPECT_TRUE(bouton->EstSurvole());
    image = vok::test::Capturer(fiche, QStringLiteral("bouton-sans-skin"));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0x80));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0xB6, 0xBD, 0xD2));
}

// A window that holds skin data for the buttons placed on it.
class FicheSkinBouton : public QWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
public:
    FicheSkinBouton() : TSkinnableDelegue(this) { resize(200, 60); }
};

TEST(BoutonSkinne, SkinPictureByState)
{
    // Declared before the window, the skin data outlives the controls that keep its address.
    TQxbsSkinData skin;
    TElementSkin element;
    // Makes a picture of the button's default size, 75 by 26, in one colour apart from the
    // top-left pixel.
    const auto image = [](QColor c) {
        QImage i(75, 26, QImage::Format_RGB32);
        i.fill(c);
        // Fuchsia corners show the parent.
        i.setPixelColor(0, 0, QColor(255, 0, 255));
        return i;
    };
    element.Images["Normal"] = image(QColor(200, 0, 0));
    element.Images["Survol"] = image(QColor(0, 200, 0));
    element.Zones["Texte"] = QRect(5, 5, 65, 16);
    skin.DefinirElement("button", element);
    FicheSkinBouton fiche;
    fiche.SetQxSkinData(&skin);
    auto* bouton = new TQxbsSkinButton(&fiche);
    // From here the button's own pixel (2, 2) is (12, 12) in the captures, and its fuchsia corner
    // is (10, 10).
    bouton->move(10, 10);
    QImage capture = vok::test::Capturer(fiche, QStringLiteral("bouton-skin"));
    EXPECT_EQ(bouton->QxSkinData(), &skin);
    EXPECT_EQ(capture.pixelColor(12, 12), QColor(200, 0, 0));
    EXPECT_EQ(capture.pixelColor(10, 10), fiche.palette().color(QPalette::Window));
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(bouton, &entree);
    capture = vok::test::Capturer(fiche, QStringLiteral("bouton-skin"));
    EXPECT_EQ(capture.pixelColor(12, 12), QColor(0, 200, 0));
    // No pressed picture: the hover one serves.
    bouton->SetGroupIndex(1);
    bouton->SetDown(true);
    capture = vok::test::Capturer(fiche, QStringLiteral("bouton-skin"));
    EXPECT_EQ(capture.pixelColor(12, 12), QColor(0, 200, 0));
}

TEST(BoutonSkinne, DottedFrameSkipsTheFirstPixel)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter peintre(&image);
    DessinerCadrePointille(peintre, QRect(0, 0, 6, 4), Qt::white);
    // The painter is ended before the image it was painting on is read.
    peintre.end();
    // Clockwise from the top-left: top row 0..5, right column rows 1..3, bottom row 4..0, left column rows 2..1.
    const QPoint chemin[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {5, 3},
                             {4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}};
    // The path has 6 + 3 + 5 + 2 = 16 pixels. Odd steps are white, and as the length is even the
    // last one, white, meets the black start without breaking the alternation.
    for (size_t i = 0; i < std::size(chemin); ++i)
        EXPECT_EQ(image.pixelColor(chemin[i]), i % 2 == 1 ? QColor(Qt::white) : QColor(Qt::black)) << i;
}

} // namespace
