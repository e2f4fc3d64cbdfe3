/*
 * Checks the check boxes, the radio buttons and their skinned variants as users and forms see
 * them: state, notifications, keyboard, group exclusion, sizes and painted pixels. The controls
 * are driven through their setters or simulated input, with OnClick counting what gets notified.
 * Much of the difficulty lies in when OnClick fires: a change made by code can fire it, while
 * loading a form or losing the selection to another radio button does not. Drawing tests grab the
 * widget and read pixels at positions derived from the font height, so they follow the font in
 * use.
 */
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

namespace {

TEST(CaseACocher, CheckedAndStateFromCode)
{
    // One starting state, one call and its outcome. Only one of etat and coche counts in a row,
    // depending on parEtat.
    struct Cas {
        TCheckBoxState depart;
        bool parEtat;  // set State, else Checked
        TCheckBoxState etat;
        bool coche;
        int clics;
        TCheckBoxState attendu;
    };
    // Checked ignores a value equal to the present one, but grayed equals neither: it reads as not
    // checked, and yet setting Checked to false moves it to cbUnchecked and notifies once.
    const Cas cas[] = {
        {TCheckBoxState::cbUnchecked, false, {}, false, 0, TCheckBoxState::cbUnchecked},
        {TCheckBoxState::cbChecked, false, {}, true, 0, TCheckBoxState::cbChecked},
        {TCheckBoxState::cbUnchecked, false, {}, true, 1, TCheckBoxState::cbChecked},
        {TCheckBoxState::cbGrayed, false, {}, false, 1, TCheckBoxState::cbUnchecked},
        {TCheckBoxState::cbGrayed, false, {}, true, 1, TCheckBoxState::cbChecked},
        // State always applies and notifies; grayed without AllowGrayed.
        {TCheckBoxState::cbChecked, true, TCheckBoxState::cbChecked, false, 1, TCheckBoxState::cbChecked},
        {TCheckBoxState::cbUnchecked, true, TCheckBoxState::cbGrayed, false, 1, TCheckBoxState::cbGrayed},
    };
    for (const Cas& c : cas) {
        TQxCheckBox boite;
        // Puts the box in its starting state before OnClick is attached, so the count holds the
        // tested call alone.
        boite.FixerEtatSansNotification(c.depart);
        int clics = 0;
        boite.OnClick = [&](QObject* s) {
            EXPECT_EQ(s, &boite);
            ++clics;
        };
        if (c.parEtat)
            boite.SetState(c.etat);
        else
            boite.SetChecked(c.coche);
        EXPECT_EQ(clics, c.clics) << int(c.depart) << " " << c.coche;
        EXPECT_EQ(boite.State(), c.attendu);
        // Checked is true for cbChecked only; a grayed box reads as not checked.
        EXPECT_EQ(boite.Checked(), c.attendu == TCheckBoxState::cbChecked);
    }
    // Nothing is notified while a form is loaded, nor without notification.
    TVokPanel panneau;
    // The panel owns the box, and the loading state set on the panel applies to its child.
    auto* boite = new TQxCheckBox(&panneau);
    int clics = 0;
    boite->OnClick = [&](QObject*) { ++clics; };
    panneau.DebutChargement();
    boite->SetChecked(true);
    panneau.FinChargement();
    // The box was checked during loading, so this is a real change, and the count must still stay
    // at 0.
    boite->CocherSansNotification(false);
    EXPECT_FALSE(boite->Checked());
    EXPECT_EQ(clics, 0);
}

TEST(CaseACocher, ClicksKeysAndAccelerators)
{
    // Both cycles start from an unchecked box. Without gray it alternates; with gray it goes to
    // grayed, then checked, then unchecked.
    for (bool grise : {false, true}) {
        QWidget fenetre;
        auto* boite = new TQxCheckBox(&fenetre);
        boite->SetCaption(QStringLiteral("&Imprimer"));
        boite->SetAllowGrayed(grise);
        fenetre.show();
        std::vector<TCheckBoxState> etats;
        // Records the state as read inside the handler, which proves that the new state is in
        // place before the notification.
        boite->OnClick = [&](QObject*) { etats.push_back(boite->State()); };
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 8));
        const std::vector<TCheckBoxState> attendus =
            grise ? std::vector{TCheckBoxState::cbGrayed, TCheckBoxState::cbChecked, TCheckBoxState::cbUnchecked}
                  : std::vector{TCheckBoxState::cbChecked, TCheckBoxState::cbUnchecked, TCheckBoxState::cbChecked};
        EXPECT_EQ(etats, attendus);
    }
    QWidget fenetre;
    auto* boite = new TQxCheckBox(&fenetre);
    auto* radio = new TQxRadioButton(&fenetre);
    boite->SetCaption(QStringLiteral("&Imprimer"));
    fenetre.show();
    // Focus goes to a widget only within the active window, and the key events below depend on it.
    QApplication::setActiveWindow(&fenetre);
    boite->setFocus();
    // Enter and Space toggle on release.
    QTest::keyPress(boite, Qt::Key_Space);
    // The press alone changes nothing; the toggle waits for the release.
    EXPECT_FALSE(boite->Checked());
    QTest::keyRelease(boite, Qt::Key_Space);
    EXPECT_TRUE(boite->Checked());
    QTest::keyClick(boite, Qt::Key_Return);
    EXPECT_FALSE(boite->Checked());
    // Unlike the check box, a radio button is not checked by Space or Enter, nor by receiving the
    // focus from the check box.
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    QTest::keyClick(radio, Qt::Key_Return);
    EXPECT_FALSE(radio->Checked());
    // Alt+I, the caption's accelerator.
    QTest::keyClick(&fenetre, Qt::Key_I, Qt::AltModifier);
    // The focus was on the radio button, so the accelerator both toggles the box, unchecked until
    // now, and brings the focus to it.
    EXPECT_TRUE(boite->Checked());
    EXPECT_TRUE(boite->hasFocus());
    // Disabled: clicks do nothing, code still does.
    boite->setEnabled(false);
    // The box is checked at this point; a click that got through would uncheck it.
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(boite->Checked());
    boite->SetChecked(false);
    EXPECT_FALSE(boite->Checked());
}

TEST(CaseACocher, RadioButtonsExcludeTheirGroupUnderTheirParent)
{
    QWidget fenetre;
    auto* panneau = new QWidget(&fenetre);
    auto* a = new TQxRadioButton(panneau);
    auto* b = new TQxRadioButton(panneau);
    auto* autreGroupe = new TQxRadioButton(panneau);
    // Same parent as a and b but another group number, so this button must be left out of their
    // exclusion.
    autreGroupe->SetGroupeIndex(2);
    auto* ailleurs = new TQxRadioButton(&fenetre);
    // Three buttons can be checked together because they differ by group or by parent. The
    // handlers are attached later, so these calls are not counted.
    for (TQxRadioButton* r : {b, autreGroupe, ailleurs})
        r->SetChecked(true);
    fenetre.show();
    int clicsA = 0, clicsB = 0;
    a->OnClick = [&](QObject*) { ++clicsA; };
    b->OnClick = [&](QObject*) { ++clicsB; };
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    // The tab stop follows the checked button, so that Tab enters the group at the chosen one.
    EXPECT_FALSE(b->TabStop());
    EXPECT_TRUE(a->TabStop());
    EXPECT_TRUE(autreGroupe->Checked());
    EXPECT_TRUE(ailleurs->Checked());
    EXPECT_EQ(clicsA, 1);
    // A button unchecked because another took its place is not notified; the one that was clicked
    // is.
    EXPECT_EQ(clicsB, 0);
    // A click on the checked one changes nothing; unchecked by code, nothing fires.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(clicsA, 1);
    // Code may leave a group with no button checked, and this does not count as a click.
    a->SetChecked(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicsA, 1);
}

TEST(CaseACocher, SizesAndDrawing)
{
    TQxCheckBox vide;
    // An empty check box is the 11 pixel square plus 2. A caption adds its own width and 12 more,
    // while a radio button reserves those 12 even when empty, giving 25.
    EXPECT_EQ(vide.width(), 13);
    const int th = QFontMetrics(vide.font()).boundingRect(QStringLiteral("W")).height();
    // The taller of the square and the text line, plus 4: a text height of 12 gives 14 + 4 = 18,
    // one of 8 gives 11 + 4 = 15.
    EXPECT_EQ(vide.height(), std::max(11, th + 2) + 4);
    TQxCheckBox boite;
    boite.SetCaption(QStringLiteral("Élèves"));
    EXPECT_EQ(boite.width(), QFontMetrics(boite.font()).horizontalAdvance(QStringLiteral("Élèves")) + 11 + 2 + 12);
    TQxRadioButton radio;
    EXPECT_EQ(radio.width(), 11 + 2 + 12);
    // Word wrap keeps the width and grows the height.
    boite.SetWordWrap(true);
    // The width is set after word wrap is on and before the caption, which then has to break
    // within 60 pixels.
    boite.resize(60, boite.height());
    boite.SetCaption(QStringLiteral("une très longue légende qui passe à la ligne"));
    EXPECT_EQ(boite.width(), 60);
    EXPECT_GT(boite.height(), 2 * th);

    QWidget fond;
    fond.resize(200, 40);
    auto* cochee = new TQxCheckBox(&fond);
    cochee->SetColor(clWhite);
    cochee->SetCaption(QStringLiteral("Cochée"));
    cochee->SetChecked(true);
    fond.show();
    const QImage vue = vok::test::Capturer(*cochee, QStringLiteral("case-cochee"));
    // Top of the square, centred in a height of th + 6, which holds when th is at least 9. With th
    // = 12 the control is 18 high and the square starts at 7 / 2 = 3.
    const int y0 = (th + 6 - 11) / 2;
    // The frame's left edge is at x = 1, so the inside runs from 2 to 10. The 7 by 7 mark leaves a
    // white ring one pixel wide, and the pixel at 6 is its centre.
    EXPECT_EQ(vue.pixelColor(1, y0 + 5), QCouleur(cochee->CouleurCadre()));
    EXPECT_EQ(vok::test::EtendueEncre(vue, QColor(Qt::white), QRect(2, y0 + 1, 9, 9)), QRect(3, y0 + 2, 7, 7));
    EXPECT_EQ(vue.pixelColor(6, y0 + 5), QCouleur(CouleurHexa(0x737373)));
    // Grayed: a hatch, not a square.
    cochee->SetState(TCheckBoxState::cbGrayed);
    const QImage grise = vok::test::Capturer(*cochee, QStringLiteral("case-grisee"));
    // Two pixels of the same row, one dark and one white: a full square would have both dark.
    EXPECT_EQ(grise.pixelColor(3, y0 + 2), QCouleur(CouleurHexa(0x737373)));
    EXPECT_EQ(grise.pixelColor(6, y0 + 2), QColor(Qt::white));
    // The caption stands right of the box.
    EXPECT_GE(vok::test::EtendueEncre(vue, QColor(Qt::white), QRect(12, 0, cochee->width() - 12, cochee->height())).left(),
              11 + 6);
}

// Under a right-to-left locale the box stands at the right edge and the caption ends before it.
TEST(CaseACocher, RightToLeftCaptions)
{
    // The direction is global to the application; it is put back right after the capture, before
    // any check, so later tests are laid out left to right.
    const Qt::LayoutDirection avant = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget fond;
    auto* boite = new TQxCheckBox(&fond);
    boite->SetColor(clWhite);
    boite->SetCaption(QStringLiteral("Cours"));
    boite->SetChecked(true);
    fond.show();
    const QImage vue = vok::test::Capturer(*boite, QStringLiteral("case-droite-a-gauche"));
    QGuiApplication::setLayoutDirection(avant);
    const int w = boite->width();
    const QRect encre = vok::test::EtendueEncre(vue, QColor(Qt::white));
    // Mirror of the left-to-right case: the frame's outer column, x = 1 there, becomes w - 2 here.
    EXPECT_EQ(encre.right(), w - 2);
    // The mirrored mark covers w - 10 to w - 4, so w - 6 falls inside it.
    EXPECT_EQ(vue.pixelColor(w - 6, boite->height() / 2), QCouleur(CouleurHexa(0x737373)));
    EXPECT_GE(vok::test::EtendueEncre(vue, QColor(Qt::white), QRect(0, 0, w - 13, boite->height())).left(), 6);
}

TEST(CaseACocher, TitleRuleAndSkin)
{
    TQxbsSkinData skin;
    // The skin is a local object passed by address, and it is declared before the widgets so that
    // it outlives them.
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[5]);
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    QWidget fond;
    auto* titre = new TQxSkinCheckBoxTitre(&fond);
    titre->SetCaption(QStringLiteral("Options"));
    titre->resize(200, 30);
    titre->SetQxSkinData(&skin);
    EXPECT_EQ(titre->CouleurTrait(), jeu.Couleurs[3]);
    EXPECT_EQ(titre->Color(), jeu.Couleurs[0]);
    fond.show();
    const QImage vue = vok::test::Capturer(*titre, QStringLiteral("case-titre"));
    const int th = QFontMetrics(titre->font()).boundingRect(QStringLiteral("W")).height();
    // The height of 30 requested above is not kept: the control returns to the height its text
    // needs.
    EXPECT_EQ(titre->height(), std::max(11, th + 2) + 4);
    // Row of the rule, read at x = 195, close to the right end of the 200 pixel width and far from
    // the caption. With th = 12 and a height of 18 it is 30 / 2 - 4 = 11.
    const int y = (th + titre->height()) / 2 - 4;
    EXPECT_EQ(vue.pixelColor(195, y), QCouleur(jeu.Couleurs[3]));

    auto* cb = new TQxSkinCheckBox(&fond);
    auto* rb = new TQxSkinRadioButton(&fond);
    // The skin's font is changed before the skin is assigned. The check box then takes its 10
    // points, while the radio button takes the skin's colours but stays at 8 points.
    skin.Police(1)->Police.setPointSize(10);
    cb->SetQxSkinData(&skin);
    rb->SetQxSkinData(&skin);
    EXPECT_EQ(cb->CouleurCoche(), jeu.Couleurs[5]);
    EXPECT_EQ(cb->CouleurClick(), jeu.Couleurs[3]);
    EXPECT_EQ(cb->font().pointSize(), 10);
    EXPECT_EQ(rb->font().pointSize(), 8);
    EXPECT_EQ(rb->CouleurCoche(), jeu.Couleurs[5]);
    // The parent's colour shows until one is set.
    EXPECT_TRUE(cb->ParentColor());
}

// Focus handed from one radio button to another checks the new one; from another control it does not.
TEST(CaseACocher, RadioFocusedFromAnotherRadioChecksItself)
{
    QWidget fenetre;
    auto* a = new TQxRadioButton(&fenetre);
    auto* b = new TQxRadioButton(&fenetre);
    auto* c = new TQxRadioButton(&fenetre);
    auto* autre = new TQxCheckBox(&fenetre);
    for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, autre})
        w->setFocusPolicy(Qt::StrongFocus);
    a->SetChecked(true);
    fenetre.show();
    fenetre.activateWindow();
    // Focus events reach the widgets only once the window is active, and the whole rule rests on
    // those events.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    int clicsB = 0;
    b->OnClick = [&](QObject*) { ++clicsB; };
    a->setFocus(Qt::TabFocusReason);
    // The focus comes from a, a radio button, so b checks itself, unchecks a and notifies once, as
    // a click would.
    b->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicsB, 1);
    // Passing through the check box breaks the chain: when c receives the focus, the control
    // losing it is not a radio button, so the choice stays on b.
    autre->setFocus(Qt::TabFocusReason);
    c->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(c->Checked());
    EXPECT_TRUE(b->Checked());
}

} // namespace
