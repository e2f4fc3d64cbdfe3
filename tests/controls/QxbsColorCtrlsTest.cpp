/*
 * Checks the colour dialog at three depths: the plain conversions between a colour and its field
 * values, the whole dialog run modally through Executer, and the form built directly so that its
 * picker can be driven and read. Mouse input goes through one helper that sends events straight to
 * a widget, in that widget's coordinates. A pick travels from the picker or grid to the preview
 * and the number fields, and it reaches the dialog object when the form is validated, not when it
 * is cancelled.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace {

// The hues shown fit a circle of 359 rather than 360: blue is 2/3 × 359 = 239.3, shown as 239, and
// magenta 5/6 × 359 = 299.2, shown as 299. The way back fits 360, since 120 and 300 must give pure
// green and pure magenta, so a hue read from a colour need not rebuild it exactly.
TEST(DialogueCouleur, ColoursBecomeFieldsAndBack)
{
    struct Cas {
        TColor Couleur;
        TChampsCouleur Champs;
    };
    const Cas cas[] = {
        {CouleurRGB(255, 0, 0), {255, 0, 0, 0, 100, 100}},
        {CouleurRGB(255, 255, 255), {255, 255, 255, 0, 0, 100}},
        {CouleurRGB(0, 0, 0), {0, 0, 0, 0, 0, 0}},
        // A grey has no hue: 0 is shown.
        {CouleurRGB(128, 128, 128), {128, 128, 128, 0, 0, 50}},
        {CouleurRGB(0, 255, 0), {0, 255, 0, 120, 100, 100}},
        {CouleurRGB(0, 0, 255), {0, 0, 255, 239, 100, 100}},
        // Red and blue tie: red counts first.
        {CouleurRGB(255, 0, 255), {255, 0, 255, 299, 100, 100}},
        // S is 0.5 exactly: the even neighbour 0, so no hue either.
        {CouleurRGB(200, 199, 199), {200, 199, 199, 0, 0, 78}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChampsDeCouleur(c.Couleur), c.Champs) << std::hex << c.Couleur;

    EXPECT_EQ(CouleurDeChamps(0, 100, 100), CouleurRGB(255, 0, 0));
    EXPECT_EQ(CouleurDeChamps(120, 100, 100), CouleurRGB(0, 255, 0));
    EXPECT_EQ(CouleurDeChamps(300, 100, 100), CouleurRGB(255, 0, 255));
    // v = 127.5 goes to the even 128.
    EXPECT_EQ(CouleurDeChamps(200, 0, 50), CouleurRGB(128, 128, 128));
    // Halfway between red and yellow at half saturation: green is 255 × (1 − 0.5 × 0.5) = 191.25,
    // so 191, and blue is 127.5, which goes to the even 128.
    EXPECT_EQ(CouleurDeChamps(30, 50, 100), CouleurRGB(255, 191, 128));
}

// The point is local to the widget. The last argument is the set of buttons still held after the
// event: left for a press or a drag, none for a release. sendEvent returns once the widget has
// handled the event, so its state can be checked on the next line.
void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons boutons)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TFicheCouleur& FicheCouleur(QWidget& modale)
{
    auto* f = qobject_cast<TFicheCouleur*>(&modale);
    EXPECT_NE(f, nullptr);
    return *f;
}

TEST(DialogueCouleur, CancelKeepsTheColourAndTheCustomColours)
{
    TQxbsSkinColorDialog dialogue;
    dialogue.Color = CouleurRGB(10, 20, 30);
    // Starts at the opposite of the expected answer, so that false can only come from Executer.
    bool resultat = true;
    vok::test::RepondreAuxModales([&] { resultat = dialogue.Executer(nullptr); }, [](QWidget& modale) {
        TFicheCouleur& f = FicheCouleur(modale);
        EXPECT_EQ(f.ChampR->value(), 10);
        EXPECT_EQ(f.ChampB->value(), 30);
        EXPECT_EQ(f.ClientWidth(), 378);
        vok::test::Capturer(f, QStringLiteral("dialogue-couleur"));
        // This point lies inside the square of the picker, so the pick changes the colour while
        // the hue stays.
        Souris(f.Selecteur, QEvent::MouseButtonPress, QPoint(120, 100), Qt::LeftButton);
        Souris(f.Selecteur, QEvent::MouseButtonRelease, QPoint(120, 100), Qt::NoButton);
        QTest::mouseClick(f.BoutonAjouter, Qt::LeftButton);
        // Proves that the pick took effect in the form; without it, a picker that ignored the
        // mouse would pass the checks after Cancel.
        EXPECT_NE(f.CouleurApercu(), CouleurRGB(10, 20, 30));
        QTest::mouseClick(f.BoutonAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(resultat);
    EXPECT_EQ(dialogue.Color, CouleurRGB(10, 20, 30));
    // The form had added a colour before the cancel, so white everywhere shows that it worked on
    // its own list.
    for (TColor c : dialogue.CouleursPersonnalisees)
        EXPECT_EQ(c, clWhite);
    EXPECT_EQ(dialogue.NombreCouleursAjoutees, 0);
}

TEST(DialogueCouleur, AThirteenthCustomColourTakesThePlaceOfTheFirst)
{
    TQxbsSkinColorDialog dialogue;
    bool resultat = false;
    vok::test::RepondreAuxModales([&] { resultat = dialogue.Executer(nullptr); }, [](QWidget& modale) {
        TFicheCouleur& f = FicheCouleur(modale);
        // There are twelve places. Colours 1 to 12 fill places 0 to 11, then the thirteenth goes
        // back to place 0, and the count stays at 12.
        for (int i = 1; i <= 13; ++i) {
            f.ChampR->setValue(i);
            QTest::mouseClick(f.BoutonAjouter, Qt::LeftButton);
        }
        QTest::mouseClick(f.BoutonValider, Qt::LeftButton);
    });
    ASSERT_TRUE(resultat);
    EXPECT_EQ(dialogue.Color, CouleurRGB(13, 0, 0));
    EXPECT_EQ(dialogue.NombreCouleursAjoutees, 12);
    EXPECT_EQ(dialogue.CouleursPersonnalisees[0], CouleurRGB(13, 0, 0));
    EXPECT_EQ(dialogue.CouleursPersonnalisees[1], CouleurRGB(2, 0, 0));
    EXPECT_EQ(dialogue.CouleursPersonnalisees[11], CouleurRGB(12, 0, 0));
}

TEST(DialogueCouleur, ThePickerActsOnTheRingAndTheSquareOnly)
{
    // Built without custom colours and never run modally: the picker answers events without the
    // form being shown.
    TFicheCouleur f(nullptr, QStringLiteral("Couleur"), CouleurRGB(0, 0, 255), {}, 0);
    const TColor avant = f.CouleurApercu();
    // The hole between ring and square, and a corner outside the ring.
    for (QPoint p : {QPoint(97, 30), QPoint(2, 2)}) {
        Souris(f.Selecteur, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Souris(f.Selecteur, QEvent::MouseButtonRelease, p, Qt::NoButton);
        EXPECT_EQ(f.CouleurApercu(), avant);
        EXPECT_EQ(f.ChampB->value(), 255);
    }

    // A basic colour chosen in its grid goes to the fields and the preview.
    QTest::mouseClick(f.GrilleBase, Qt::LeftButton, {}, f.GrilleBase->Cellule(8).center());
    EXPECT_EQ(f.CouleurApercu(), f.GrilleBase->Couleurs[8]);
    // The hue field must agree with the hue recomputed from the preview, so both were updated from
    // the same choice.
    EXPECT_EQ(ChampsDeCouleur(f.CouleurApercu()).H, f.ChampH->value());
    EXPECT_EQ(f.ChampR->value(), 255); // the system's pure red
    EXPECT_EQ(f.ChampG->value(), 0);

    // A drag from the square beyond its corner keeps the marker on the edge: full saturation and lightness.
    Souris(f.Selecteur, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    // Zone tells where the press began, 2 for the square and 1 for the ring. It holds during the
    // drag, which is why a move far outside still acts on the square.
    EXPECT_EQ(f.Selecteur->Zone(), 2);
    Souris(f.Selecteur, QEvent::MouseMove, QPoint(300, 260), Qt::LeftButton);
    EXPECT_EQ(f.Selecteur->MarqueurCarre(), QPoint(150, 150));
    Souris(f.Selecteur, QEvent::MouseButtonRelease, QPoint(300, 260), Qt::NoButton);
    // The release at the same far point must not move the marker again.
    EXPECT_EQ(f.Selecteur->MarqueurCarre(), QPoint(150, 150));
    EXPECT_EQ(f.CouleurApercu(), CouleurRGB(255, 255, 255));
    EXPECT_EQ(f.ChampL->value(), 100);

    // On the ring: the top is a whole turn of hue (red), the left a quarter of a turn short of it.
    Souris(f.Selecteur, QEvent::MouseButtonPress, QPoint(120, 100), Qt::LeftButton);
    Souris(f.Selecteur, QEvent::MouseButtonRelease, QPoint(120, 100), Qt::NoButton);
    // The click just before brought the marker back inside the square. At the white corner each
    // hue gives the same white, and a click on the ring would not show in the fields.
    Souris(f.Selecteur, QEvent::MouseButtonPress, QPoint(97, 8), Qt::LeftButton);
    Souris(f.Selecteur, QEvent::MouseButtonRelease, QPoint(97, 8), Qt::NoButton);
    // Teinte counts a turn in 255 steps. The top gives 255 and not 0, though both mean red.
    EXPECT_EQ(f.Selecteur->Teinte(), 255);
    EXPECT_GT(f.ChampR->value(), f.ChampG->value() + 50);
    EXPECT_NEAR(f.ChampG->value(), f.ChampB->value(), 1);
    Souris(f.Selecteur, QEvent::MouseButtonPress, QPoint(8, 97), Qt::LeftButton);
    EXPECT_EQ(f.Selecteur->Zone(), 1);
    Souris(f.Selecteur, QEvent::MouseButtonRelease, QPoint(8, 97), Qt::NoButton);
    EXPECT_EQ(f.Selecteur->Teinte(), 63); // (359 − 270) / 359 of a turn
    // The marker is placed from the stored hue, not from the click. At a radius of about 87 pixels
    // one step of hue is some 2 pixels of arc, hence the wider margin on y.
    const QPoint marqueur = f.Selecteur->MarqueurAnneau();
    EXPECT_NEAR(marqueur.x(), 10, 1);
    EXPECT_NEAR(marqueur.y(), 97, 2);

    // The picture: the ring's top is red, the square's top left black, its bottom right white.
    const QImage& image = f.Selecteur->Image();
    const QColor haut = image.pixelColor(98, 5);
    // Thresholds rather than an exact red, because the hue varies along the ring; the corners of
    // the square are exact.
    EXPECT_GT(haut.red(), 200);
    EXPECT_LT(haut.green(), 20);
    EXPECT_EQ(image.pixelColor(44, 44), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::white));
}

} // namespace
