/*
 * Checks the skinned scroll bar, gauge, list view and labelled gauge, first without skin data and
 * then with it. A control placed on a window that holds a skin finds it when first drawn, so these
 * tests capture the window before they look at the skin, colours or heights taken from it. A gauge
 * on its own gets the skin directly, and works on a recoloured copy of the bar picture. Elements
 * are built in the tests from small plain images, so that single pixels tell which picture was
 * used.
 */
#include "controls/skin/QxSkinControles.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>

namespace {

// A window holding skin data for its controls.
class FenetreSkinnee : public QWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
public:
    FenetreSkinnee() : TSkinnableDelegue(this) { resize(300, 100); }
};

// Gives a gauge element whose bar has 39 pixels of the main colour and one of the other, enough to
// tell the dominant colour from the rest. The white background is 21 high, a height that a gauge
// under the skin takes.
TElementSkin ElementJauge(const QColor& dominante, const QColor& autre)
{
    QImage barre(10, 4, QImage::Format_RGB32);
    barre.fill(dominante);
    barre.setPixelColor(0, 0, autre);
    TElementSkin element;
    element.Images["Barre"] = barre;
    QImage fond(10, 21, QImage::Format_RGB32);
    fond.fill(Qt::white);
    element.Images["Fond"] = fond;
    return element;
}

TEST(ControlesSkinnes, TakeTheirSkinFromTheirParentsWhenFirstDrawn)
{
    // The skin data comes before the window, so it is destroyed after the controls that point to
    // it.
    TQxbsSkinData skin;
    FenetreSkinnee fenetre;
    fenetre.SetQxSkinData(&skin);
    // Created after the window got its skin: each looks for it when it is first drawn.
    auto* barre = new TQxbsSkinScrollBar(Qt::Horizontal, &fenetre);
    auto* jauge = new TQxbsSkinGauge(&fenetre);
    auto* vue = new TQxbsSkinListView(&fenetre);
    auto* jaugeLibelles = new TQxbsSkinGaugeLabels(&fenetre);
    EXPECT_EQ(jauge->height(), 17);
    EXPECT_EQ(vue->height(), 17);
    // Creating a control under a skinned window does not look the skin up; it stays inactive until
    // the capture below draws it.
    for (ISkinnable* c : std::initializer_list<ISkinnable*>{barre, jauge, vue, jaugeLibelles})
        EXPECT_FALSE(c->EstActif());
    vok::test::Capturer(fenetre, QStringLiteral("controles-skinnes"));
    // Printed with a failure to tell which of the four controls missed its skin.
    int i = 0;
    for (ISkinnable* c : std::initializer_list<ISkinnable*>{barre, jauge, vue, jaugeLibelles})
        EXPECT_EQ(c->QxSkinData(), &skin) << i++;
}

TEST(ControlesSkinnes, DisabledScrollBarDrawsTheSkinsDisabledTrack)
{
    TQxbsSkinData skin;
    TElementSkin element;
    QImage piste(4, 4, QImage::Format_RGB32);
    piste.fill(QColor(0, 0, 200));
    element.Images["Piste"] = piste;
    skin.DefinirElement("hscrollbar", element);
    FenetreSkinnee fenetre;
    fenetre.SetQxSkinData(&skin);
    auto* barre = new TQxbsSkinScrollBar(Qt::Horizontal, &fenetre);
    barre->setGeometry(0, 0, 120, 17);
    barre->setEnabled(false);
    // No disabled track in the skin: the normal one, stretched.
    QImage image = vok::test::Capturer(fenetre, QStringLiteral("barre-inactive"));
    EXPECT_EQ(image.pixelColor(60, 8), QColor(0, 0, 200));
    // Drawn from its element, the bar has its corners cut.
    EXPECT_FALSE(barre->mask().contains(QPoint(0, 0)));
    // Only the corners are cut: the middle of the top row is still part of the bar.
    EXPECT_TRUE(barre->mask().contains(QPoint(60, 0)));
    // The skin has no element for vertical bars, so this one finds the skin but draws without an
    // element and gets no mask.
    auto* sansElement = new TQxbsSkinScrollBar(Qt::Vertical, &fenetre);
    sansElement->resize(17, 100);
    vok::test::Capturer(fenetre, QStringLiteral("barre-inactive"));
    EXPECT_EQ(sansElement->QxSkinData(), &skin);
    EXPECT_TRUE(sansElement->mask().isEmpty());
    // QImage shares its pixels until one copy is written to, so this fill leaves the normal track
    // in the element blue.
    piste.fill(QColor(200, 0, 0));
    element.Images["PisteInactive"] = piste;
    // Defining the name again replaces the element, and the next drawing prefers the disabled
    // track now that there is one.
    skin.DefinirElement("hscrollbar", element);
    image = vok::test::Capturer(fenetre, QStringLiteral("barre-inactive"));
    EXPECT_EQ(image.pixelColor(100, 3), QColor(200, 0, 0));
}

TEST(ControlesSkinnes, GaugeColourSetBeforeTheSkinRecoloursTheBarWhenItComes)
{
    const QColor bleu(20, 40, 200), rouge(220, 30, 30), vert(30, 160, 40);
    TQxbsSkinData skin;
    skin.DefinirElement("gauge", ElementJauge(bleu, QColor(200, 200, 20)));
    TQxbsSkinGauge jauge;
    // The colour is kept although there is no bar picture to apply it to yet.
    jauge.SetQxCouleur(CouleurRGB(220, 30, 30));
    EXPECT_EQ(jauge.Barre(), nullptr);

    jauge.SetQxSkinData(&skin);
    ASSERT_NE(jauge.Barre(), nullptr);
    // The reference is the dominant colour of the skin's bar, the one that gets replaced; the
    // single yellow pixel is left as it is.
    EXPECT_EQ(jauge.CouleurReference(), CouleurRGB(20, 40, 200));
    EXPECT_EQ(jauge.Barre()->pixelColor(5, 2), rouge);
    EXPECT_EQ(jauge.Barre()->pixelColor(0, 0), QColor(200, 200, 20));
    // The skin's own picture is left as it was.
    EXPECT_EQ(skin.Element("gauge")->Image("Barre").pixelColor(5, 2), bleu);

    // Under the skin, from the old colour to the new.
    jauge.SetQxCouleur(CouleurRGB(30, 160, 40));
    EXPECT_EQ(jauge.Barre()->pixelColor(5, 2), vert);
    jauge.resize(100, 21);
    jauge.SetValue(50);
    const QImage image = vok::test::Capturer(jauge, QStringLiteral("jauge"));
    // At 50 the bar covers half of the 100 pixels, so x = 20 is inside it and x = 80 shows the
    // background.
    EXPECT_EQ(image.pixelColor(20, 10), vert);
    EXPECT_EQ(image.pixelColor(80, 10), QColor(Qt::white));
}

TEST(ControlesSkinnes, GaugeWithLabelsLaysItselfOutAndShowsItsBounds)
{
    TQxbsSkinGaugeLabels jauge;
    jauge.resize(200, 17);
    auto* gauge = jauge.Gauge();
    EXPECT_EQ(jauge.LibelleMin().Caption(), QStringLiteral("0"));
    EXPECT_EQ(jauge.LibelleMax().Caption(), QStringLiteral("100"));
    // Each label takes 20 of the 200 pixels, which leaves 160 for the gauge between them.
    EXPECT_EQ(gauge->geometry(), QRect(20, 0, 160, 17));
    EXPECT_EQ(jauge.LibelleMax().Libelle()->geometry(), QRect(180, 0, 20, 17));

    jauge.SetMinValue(5);
    jauge.SetMaxValue(40);
    jauge.SetValue(12);
    EXPECT_EQ(jauge.LibelleMin().Caption(), QStringLiteral("5"));
    EXPECT_EQ(jauge.LibelleMax().Caption(), QStringLiteral("40"));
    // The text is the value itself, not a percentage of the range.
    EXPECT_EQ(gauge->ProgressText(), QStringLiteral("12"));
    EXPECT_EQ(jauge.Value(), 12);

    // A label not automatic keeps its caption; a hidden one gives its room to the gauge.
    jauge.LibelleMax().Automatique = false;
    jauge.SetMaxValue(80);
    EXPECT_EQ(jauge.LibelleMax().Caption(), QStringLiteral("40"));
    jauge.LibelleMin().SetVisible(false);
    EXPECT_EQ(gauge->geometry(), QRect(0, 0, 180, 17));
    jauge.LibelleMax().SetWidth(30);
    // The minimum is hidden and gives up its 20 pixels; with 30 for the maximum the gauge gets 200
    // - 30 = 170.
    EXPECT_EQ(gauge->geometry(), QRect(0, 0, 170, 17));
    jauge.LibelleMax().SetAutosize(true);
    const int texte = QFontMetrics(jauge.LibelleMax().Font()).horizontalAdvance(QStringLiteral("40"));
    EXPECT_EQ(jauge.LibelleMax().Width(), texte);
    // An autosized label ignores a width set by hand.
    jauge.LibelleMax().SetWidth(50);
    EXPECT_EQ(jauge.LibelleMax().Width(), texte);
    jauge.LibelleMax().SetCaption(QStringLiteral("400"));
    // A new caption on an autosized label adds 10 pixels to the text, whereas turning autosize on
    // fitted the text exactly.
    EXPECT_EQ(jauge.LibelleMax().Width(),
              QFontMetrics(jauge.LibelleMax().Font()).horizontalAdvance(QStringLiteral("400")) + 10);

    // The inner gauge can be deleted by itself. The getters then answer -1, and the setter and the
    // resize at the end must simply do nothing with it.
    delete gauge;
    EXPECT_EQ(jauge.MinValue(), -1);
    EXPECT_EQ(jauge.MaxValue(), -1);
    EXPECT_EQ(jauge.Value(), -1);
    jauge.SetValue(3);
    jauge.resize(150, 17);
}

TEST(ControlesSkinnes, GaugeWithLabelsTakesTheSkinsColourAndHeight)
{
    TQxbsSkinData skin;
    TJeuxCouleurs jeu;
    // The first of the seven colours is the one the labelled gauge takes; the others are there to
    // fill the set.
    jeu.Couleurs = {CouleurRGB(250, 240, 230), 1, 2, 3, 4, 5, 6};
    skin.SetSkinJeuxCouleurs(jeu);
    skin.DefinirElement("gauge", ElementJauge(QColor(20, 40, 200), QColor(20, 40, 200)));
    FenetreSkinnee fenetre;
    fenetre.SetQxSkinData(&skin);
    auto* jauge = new TQxbsSkinGaugeLabels(&fenetre);
    vok::test::Capturer(fenetre, QStringLiteral("jauge-libelles"));
    EXPECT_EQ(jauge->Color(), CouleurRGB(250, 240, 230));
    // 17 at creation, now 21, the height of the background picture, for the inner gauge as well.
    EXPECT_EQ(jauge->height(), 21);
    EXPECT_EQ(jauge->Gauge()->height(), 21);
}

} // namespace
