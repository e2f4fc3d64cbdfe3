/*
 * Checks group boxes, radio groups and boxes with a check box as title: how they enable their
 * content, lay it out, react to clicks and take the colours and fonts of a skin. Handlers count
 * their calls, which tells a real change from a repeated value. Several tests build on the state
 * left by their earlier steps, so the order of the calls matters. Frames and captions are checked
 * on captured pixels, in the coordinates of the box.
 */
#include "controls/base/Application.h"
#include "controls/buttons/QxCheckBoxGroupBox.h"
#include "controls/buttons/QxGroupBox.h"
#include "controls/buttons/QxRadioGroup.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Qt sets this attribute on a widget disabled by its own setEnabled(false), not on one that is
// disabled merely through its parent. isEnabled() is false in both cases and couldn't tell them
// apart.
bool DesactiveDansBoite(const QWidget* w)
{
    return w->testAttribute(Qt::WA_ForceDisabled);
}

TEST(GroupBox, RelayDisablesEveryFieldInside)
{
    // With the relay on, the box disables each control itself, down to the field inside the inner
    // panel. With it off, only Qt's inheritance acts: the fields read as disabled but carry no
    // mark of their own.
    for (bool gestion : {true, false}) {
        TVokPanel fenetre;
        auto* boite = new TQxGroupBox(&fenetre);
        boite->SetGestionActivation(gestion);
        auto* champ = new QLineEdit(boite);
        auto* panneau = new TVokPanel(boite);
        auto* profond = new QLineEdit(panneau);
        int activations = 0;
        boite->SetSurActivation([&](QWidget* w) {
            EXPECT_EQ(w, boite);
            ++activations;
        });
        boite->SetEnabled(false);
        EXPECT_EQ(DesactiveDansBoite(champ), gestion);
        EXPECT_EQ(DesactiveDansBoite(panneau), gestion);
        if (gestion) {
            EXPECT_TRUE(DesactiveDansBoite(profond));
        }
        EXPECT_FALSE(profond->isEnabled());
        // With the relay on, the marks must be removed from the children as well, or they would
        // stay disabled inside an enabled box.
        boite->SetEnabled(true);
        EXPECT_TRUE(champ->isEnabled());
        EXPECT_TRUE(profond->isEnabled());
        // One call covers the disabling and the enabling together, and there is none when the
        // relay is off.
        EXPECT_EQ(activations, gestion ? 1 : 0);
    }
}

TEST(GroupBox, BorderWidthAndCaptionBand)
{
    TQxGroupBox boite;
    EXPECT_EQ(boite.BorderWidth(), 10);
    // A width of 0 is raised to the minimum of 3, while 12 is kept as given.
    boite.SetBorderWidth(0);
    EXPECT_EQ(boite.BorderWidth(), 3);
    boite.SetBorderWidth(12);
    EXPECT_EQ(boite.BorderWidth(), 12);
    boite.SetBorderWidth(10);
    // Children go below the caption's band, inside the border.
    const int h = boite.HauteurTitre();
    EXPECT_EQ(boite.ZoneAlignement().top(), h + 10);
    EXPECT_EQ(boite.ZoneAlignement().left(), 10);

    TVokPanel fenetre;
    // White is set on the parent only; the box is given no colour, so white pixels inside it show
    // that it takes its parent's.
    fenetre.SetColor(clWhite);
    fenetre.SetBevelOuter(TBevelCut::bvNone);
    fenetre.resize(220, 120);
    auto* b = new TQxGroupBox(&fenetre);
    b->SetCaption(QStringLiteral("Impression"));
    b->setGeometry(10, 10, 200, 100);
    fenetre.show();
    // The captured image is the box alone, 200 × 100, so its last column is 199 and its last row
    // 99, wherever it stands in the window.
    QImage image = vok::test::Capturer(*b, QStringLiteral("groupbox"));
    const QColor cadre = QCouleur(JeuCouleursParDefaut().Couleurs[3]);
    // The frame's left edge halfway down, the box's colour (its parent's) inside, square top-left corner.
    EXPECT_EQ(image.pixelColor(0, 60), cadre);
    EXPECT_EQ(image.pixelColor(1, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(199, 60), cadre);
    EXPECT_EQ(image.pixelColor(100, 99), cadre);
    EXPECT_EQ(image.pixelColor(199, 99), QColor(Qt::white)); // rounded bottom-right corner
    const QRect encre = vok::test::EtendueEncre(image, Qt::white, QRect(0, 0, 200, h));
    EXPECT_LE(encre.left(), 1);
    EXPECT_GT(encre.width(), 30);
    // The caption's ink is black, greyed when the box is disabled.
    auto plusSombre = [&](const QImage& im) {
        int sombre = 255;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < h; ++y)
                sombre = std::min(sombre, im.pixelColor(x, y).lightness());
        return sombre;
    };
    EXPECT_LT(plusSombre(image), 60);
    b->SetEnabled(false);
    image = vok::test::Capturer(*b, QStringLiteral("groupbox-inactive"));
    EXPECT_GT(plusSombre(image), 120);
}

TEST(RadioGroup, ColumnsAndRows)
{
    TQxRadioGroup groupe;
    groupe.resize(300, 120);
    groupe.SetItems({"a", "b", "c", "d", "e"});
    groupe.SetColumns(2);
    // Five items in two columns need three rows, filled column by column. Item 4 falls in row 4 %
    // 3 = 1 of the second column, at haut + 20 and gauche + 150.
    ASSERT_EQ(groupe.NombreBoutons(), 5);
    const int gauche = groupe.Bouton(0)->x();
    const int haut = groupe.Bouton(0)->y();
    for (int i = 0; i < 5; ++i) {
        const QRect r = groupe.Bouton(i)->geometry();
        EXPECT_EQ(r.top(), haut + (i % 3) * 20) << i;
        EXPECT_EQ(r.left(), i < 3 ? gauche : gauche + 140 + 10) << i;
        EXPECT_EQ(r.size(), QSize(140, 20));
        EXPECT_EQ(groupe.Bouton(i)->Caption(), QString(QChar('a' + i)));
    }
    EXPECT_EQ(haut, groupe.ZoneAlignement().top());
    EXPECT_EQ(gauche, groupe.ZoneAlignement().left());
    // The number of columns is kept between 1 and 16. Back in one column, item 4 stands in row 4,
    // so 4 × 20 = 80 below the first.
    groupe.SetColumns(40);
    EXPECT_EQ(groupe.Columns(), 16);
    groupe.SetColumns(0);
    EXPECT_EQ(groupe.Columns(), 1);
    EXPECT_EQ(groupe.Bouton(4)->y(), haut + 80);
}

TEST(RadioGroup, ItemIndexClampsAndClicks)
{
    TQxRadioGroup groupe;
    groupe.resize(200, 100);
    groupe.SetItems({"un", "deux", "trois"});
    int clics = 0;
    groupe.OnClick = [&](QObject* s) {
        EXPECT_EQ(s, &groupe);
        ++clics;
    };
    struct Cas {
        int valeur, attendu, clics;
    };
    // The cases run in order on the same group, and the last number is the running total of
    // clicks. 10 is brought down to the last index, 2, and counts one click; asking for 2 again
    // changes nothing and adds none. -5 becomes -1, which unchecks every button.
    for (const Cas& c : {Cas{10, 2, 1}, Cas{2, 2, 1}, Cas{0, 0, 2}, Cas{-5, -1, 3}, Cas{-1, -1, 3}}) {
        groupe.SetItemIndex(c.valeur);
        EXPECT_EQ(groupe.ItemIndex(), c.attendu) << c.valeur;
        EXPECT_EQ(clics, c.clics) << c.valeur;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(groupe.Bouton(i)->Checked(), i == c.attendu) << c.valeur;
    }
    // Removing the selected last item selects the new last one, silently.
    groupe.SetItemIndex(2);
    // Selecting from code raises OnClick, so the count restarts here to show that SetItems() stays
    // silent.
    clics = 0;
    groupe.SetItems({"un", "deux"});
    EXPECT_EQ(groupe.ItemIndex(), 1);
    EXPECT_TRUE(groupe.Bouton(1)->Checked());
    EXPECT_EQ(clics, 0);
    // A click on a button selects it.
    groupe.show();
    QTest::mouseClick(groupe.Bouton(0), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(groupe.ItemIndex(), 0);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(groupe.Bouton(1)->Checked());
    // Read from a form, the index waits for the items.
    TQxRadioGroup lu;
    // Outside a reading, index 1 could not be held by a group without items. Between these two
    // calls it is kept aside, then applied by FinLecture() without raising OnClick.
    lu.DebutLecture();
    lu.SetItemIndex(1);
    lu.SetItems({"x", "y"});
    lu.OnClick = [&](QObject*) { ADD_FAILURE(); };
    lu.FinLecture();
    EXPECT_EQ(lu.ItemIndex(), 1);
    EXPECT_TRUE(lu.Bouton(1)->Checked());
}

class GroupeFige : public TQxRadioGroup {
public:
    using TQxRadioGroup::TQxRadioGroup;
    // Refuses changes made by the user: a click on a button leaves the index at -1 and the button
    // unchecked.
    bool PeutModifier() const override { return false; }
};

TEST(RadioGroup, HandlerExceptionsAndFrozenGroup)
{
    TQxRadioGroup groupe;
    groupe.resize(200, 100);
    groupe.SetItems({"un", "deux"});
    groupe.OnClick = [](QObject*) { throw std::runtime_error("panne"); };
    std::string vu;
    {
        // Receives what a handler throws during a mouse event, as Qt does not support exceptions
        // passing through its event loop. The pointer may be null, hence the test before what().
        // The block limits the guard to this click.
        GardeGestionnaireException garde([&](const std::exception* e) { vu = e != nullptr ? e->what() : "?"; });
        groupe.show();
        QTest::mouseClick(groupe.Bouton(1), Qt::LeftButton, {}, QPoint(5, 8));
    }
    EXPECT_EQ(vu, "panne");
    // The selection was made although the handler threw, so a failing OnClick does not undo it.
    EXPECT_EQ(groupe.ItemIndex(), 1);

    GroupeFige fige;
    fige.resize(200, 100);
    fige.SetItems({"un", "deux"});
    fige.show();
    QTest::mouseClick(fige.Bouton(1), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(fige.ItemIndex(), -1);
    EXPECT_FALSE(fige.Bouton(1)->Checked());
    // Disabling the group disables its buttons.
    fige.SetEnabled(false);
    EXPECT_FALSE(fige.Bouton(0)->isEnabled());
}

TEST(CheckBoxGroupBox, TitleBoxClicksAndDoubleClicks)
{
    TVokPanel fenetre;
    fenetre.resize(240, 120);
    auto* boite = new TQxCheckBoxGroupBox(&fenetre);
    boite->setGeometry(10, 10, 200, 100);
    boite->SetCaption(QStringLiteral("Avec les salles"));
    int clics = 0;
    boite->SetOnCBClick([&](QObject*) { ++clics; });
    // Setting the state from code raises the click handler as a mouse click does, but only when
    // the state changes: the second call adds nothing.
    boite->SetCBChecked(true);
    EXPECT_EQ(clics, 1);
    boite->SetCBChecked(true);
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(boite->CBChecked());
    EXPECT_EQ(boite->CaseTitre()->pos(), QPoint(0, 0));
    EXPECT_GE(boite->ZoneAlignement().top(), boite->CaseTitre()->HauteurCase());
    fenetre.show();
    TQxCustomCheckBox* titre = boite->CaseTitre();
    QTest::mouseClick(titre, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(boite->CBChecked());
    EXPECT_EQ(clics, 2);
    // A double click: press, release, double click, release: one toggle.
    QTest::mousePress(titre, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(titre, Qt::LeftButton, {}, QPoint(5, 5));
    // Qt replaces the second press of a double click by this event, so it is built by hand between
    // the two releases. The box was unchecked with 2 clicks counted; one toggle gives checked and
    // 3, while two would give unchecked and 4.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), titre->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(titre, &dbl);
    QTest::mouseRelease(titre, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boite->CBChecked());
    EXPECT_EQ(clics, 3);
    // The content stays as it was: owners enable it.
    auto* champ = new QLineEdit(boite);
    boite->SetCBChecked(false);
    EXPECT_TRUE(champ->isEnabled());
    // Allows the third state before it is set on the next line.
    boite->SetCBAllowGrayed(true);
    boite->SetCBState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(boite->CBState(), TCheckBoxState::cbGrayed);
}

TEST(SkinGroupBoxes, ColoursAndFontsOfTheSkin)
{
    TJeuxCouleurs jeu;
    // The seven colours all differ, so a control that takes the wrong entry fails its check.
    jeu.Couleurs = {CouleurHexa(0xF0E0D0), CouleurHexa(0xE0D0C0), CouleurHexa(0xD0C0B0), CouleurHexa(0xC0B0A0),
                    CouleurHexa(0xB0A090), CouleurHexa(0xA09080), CouleurHexa(0x908070)};
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(jeu);
    // Each font gets a different trait, which shows who uses it: size 9 for the radio group, bold
    // for the check box group, italic for the plain group box.
    skin.Police(0)->Police.setPointSize(9);
    skin.Police(1)->Police.setBold(true);
    skin.Police(4)->Police.setItalic(true);

    TQxSkinGroupBox simple;
    simple.SetQxSkinData(&skin);
    EXPECT_EQ(simple.Arrondi().CouleurBordure().CouleurActive(), jeu.Couleurs[3]);
    EXPECT_TRUE(simple.font().italic());

    TQxSkinCheckBoxGroupBox aCase;
    aCase.SetQxSkinData(&skin);
    EXPECT_EQ(aCase.Color(), jeu.Couleurs[0]);
    EXPECT_EQ(aCase.CaseTitre()->CouleurCoche(), jeu.Couleurs[5]);
    EXPECT_EQ(aCase.CaseTitre()->CouleurClick(), jeu.Couleurs[3]);
    EXPECT_TRUE(aCase.font().bold());
    EXPECT_TRUE(aCase.CaseTitre()->font().bold());

    TQxSkinRadioGroup radio;
    radio.SetItems({"a", "b"});
    radio.SetQxSkinData(&skin);
    EXPECT_EQ(radio.Color(), jeu.Couleurs[0]);
    EXPECT_EQ(radio.Bouton(1)->CouleurCoche(), jeu.Couleurs[5]);
    EXPECT_EQ(radio.Bouton(1)->CouleurClick(), jeu.Couleurs[3]);
    EXPECT_EQ(radio.font().pointSize(), 9);
    // Buttons keep their own Arial 8.
    EXPECT_EQ(radio.Bouton(1)->font().pointSize(), 8);

    // A skinned box put into a skinned one finds the skin when it is painted.
    auto* enfant = new TQxSkinGroupBox(&aCase);
    enfant->resize(60, 40);
    aCase.resize(120, 80);
    aCase.show();
    vok::test::Capturer(aCase, QStringLiteral("skin-checkboxgroupbox"));
    EXPECT_EQ(enfant->QxSkinData(), &skin);
}

} // namespace
