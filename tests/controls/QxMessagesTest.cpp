/*
 * Opens the message boxes modally and checks their captions, banner colours, buttons, answers and
 * drawn look. In the modal tests, one lambda runs Executer and stores its answer while a second
 * receives the open box and presses a key or clicks. The tests then compare the button remembered
 * by the box with the number Executer returned. The last test needs no modal loop: it shows a box,
 * captures it and reads pixels, first without a skin and then with one.
 */
#include "controls/base/Application.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/dialogs/QxMessages.h"
#include "controls/dialogs/QxMrFiche.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

using vok::test::RepondreAuxModales;

// QTest delivers a key straight to the widget it is given, so the key goes to the control holding
// the focus, as a real key press would. When nothing in the box has the focus, the box itself
// receives it.
void ToucheMessage(QWidget& modale, Qt::Key touche)
{
    QWidget* cible = modale.focusWidget() != nullptr ? modale.focusWidget() : &modale;
    QTest::keyClick(cible, touche);
}

TEST(Messages, ConfirmationAsksYesOrNo)
{
    TQxConfirmation boite;
    EXPECT_EQ(boite.Caption(), QStringLiteral("Confirmation - ") + NomApplication());
    EXPECT_EQ(NomApplication(), QStringLiteral("VOK"));
    // ASSERT stops the test here, because the next checks dereference both buttons.
    ASSERT_NE(boite.Bouton(QxBYes), nullptr);
    ASSERT_NE(boite.Bouton(QxBNo), nullptr);
    EXPECT_EQ(boite.Bouton(QxBYes)->Caption(), QStringLiteral("&Oui"));
    EXPECT_EQ(boite.Bouton(QxBNo)->Caption(), QStringLiteral("&Non"));
    EXPECT_FALSE(boite.Bandeau()->BoutonFermer());
    EXPECT_EQ(boite.Bandeau()->Color(), 0x9999CC);
    EXPECT_NE(boite.Bandeau()->ImageAffichee(), nullptr);
    QWidget* focus = nullptr;
    // No box is expected to answer -1, so a run that never stores its result fails the check
    // below.
    int32_t resultat = -1;
    RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget& modale) {
        // The focus is noted while the box is open and before the key is sent, which shows that
        // Yes is the default and that Return presses it.
        focus = modale.focusWidget();
        ToucheMessage(modale, Qt::Key_Return);
    });
    EXPECT_EQ(focus, boite.Bouton(QxBYes));
    EXPECT_EQ(boite.BoutonPresse(), QxBYes);
    // Executer answers with a number of its own beside the button value: 6 for Yes, 7 for No and 0
    // when no button was pressed.
    EXPECT_EQ(resultat, 6);

    // Escape is the only other way out: no answer.
    TQxConfirmation autre;
    RepondreAuxModales([&] { resultat = autre.Executer(); }, [&](QWidget& modale) { ToucheMessage(modale, Qt::Key_Escape); });
    EXPECT_EQ(autre.BoutonPresse(), QxBAucun);
    // The variable still held 6 from the first box, so reading 0 proves that this run stored a new
    // answer.
    EXPECT_EQ(resultat, 0);
    TQxConfirmation non;
    RepondreAuxModales([&] { resultat = non.Executer(); }, [&](QWidget&) {
        // The point is counted from the button's own top left corner, not from the box.
        QTest::mouseClick(non.Bouton(QxBNo), Qt::LeftButton, {}, QPoint(10, 10));
    });
    EXPECT_EQ(resultat, 7);
}

TEST(Messages, InformationClosesByItsButtonOrItsCross)
{
    // Each way of closing gets a new box, so the button remembered by the first run cannot satisfy
    // the second. Both ways must give the same button and the same answer, 1.
    for (bool croix : {false, true}) {
        TQxInformation boite;
        EXPECT_EQ(boite.Caption(), QStringLiteral("Information - VOK"));
        EXPECT_EQ(boite.Boutons(), (TQxBDBoutons{QxBFermer}));
        EXPECT_EQ(boite.Bouton(QxBFermer)->Caption(), QStringLiteral("&Fermer"));
        // The cross must exist before the second pass clicks on the control that carries it.
        ASSERT_TRUE(boite.Bandeau()->BoutonFermer());
        EXPECT_EQ(boite.Bandeau()->Color(), 0x99CC99);
        EXPECT_EQ(boite.Bandeau()->CouleurPolice(), clBlack);
        QWidget* focus = nullptr;
        int32_t resultat = -1;
        RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget& modale) {
            focus = modale.focusWidget();
            if (croix)
                QTest::mouseClick(boite.Bandeau()->BoutonFermerControle(), Qt::LeftButton, {}, QPoint(9, 9));
            else
                ToucheMessage(modale, Qt::Key_Return);
        });
        EXPECT_EQ(focus, boite.Bouton(QxBFermer));
        EXPECT_EQ(boite.BoutonPresse(), QxBFermer);
        EXPECT_EQ(resultat, 1);
    }
}

TEST(Messages, AssistantCarriesItsFigure)
{
    TQxMrFiche boite;
    // Built without a title the box has an empty caption; a title given to the constructor is used
    // as it stands, without a prefix.
    EXPECT_TRUE(boite.Caption().isEmpty());
    EXPECT_EQ(boite.Bandeau()->Color(), 0x77E4FC);
    EXPECT_TRUE(boite.Bandeau()->BoutonFermer());
    const QImage figure = FigureAssistant();
    ASSERT_EQ(figure.size(), QSize(18, 18));
    // The fourth picture of the strip: not all fuchsia.
    EXPECT_NE(vok::test::EtendueEncre(figure, QColor(255, 0, 255)), QRect());
    EXPECT_EQ(boite.Bandeau()->Image(), figure);
    ASSERT_NE(boite.Bandeau()->ImageAffichee(), nullptr);
    // The label makes room for the picture: a left margin of 8, the 18 pixels of the figure and 8
    // more give 34.
    EXPECT_EQ(boite.Bandeau()->Libelle()->x(), 34);
    TQxMrFiche titre(nullptr, QStringLiteral("Conseil"));
    EXPECT_EQ(titre.Caption(), QStringLiteral("Conseil"));
    int32_t resultat = -1;
    // Space closes this box with the same answer, 1, that Return gives on the information box.
    RepondreAuxModales([&] { resultat = titre.Executer(); }, [&](QWidget& modale) { ToucheMessage(modale, Qt::Key_Space); });
    EXPECT_EQ(resultat, 1);
}

TEST(Messages, LookWithoutSkinThenWithIt)
{
    TQxInformation boite;
    EXPECT_EQ(boite.Couleur(), CouleurHexa(0xF2F2F2));
    EXPECT_EQ(boite.PanneauClient()->Color(), clWhite);
    EXPECT_EQ(boite.PanneauClient()->BorderWidth(), 6);
    EXPECT_EQ(boite.LargeurBordure(), 3u);
    EXPECT_EQ(boite.CouleurBordure().CouleurActive(), CouleurHexa(0x737373));
    // The white panel is framed inside the client size.
    EXPECT_EQ(boite.ClientWidth(), 300);
    EXPECT_EQ(boite.ClientHeight(), 100);
    // The panel is wider than the client size by its border of 6 on both sides, 312 pixels for a
    // client width of 300.
    EXPECT_EQ(boite.PanneauClient()->width(), 300 + 12);
    boite.show();
    QImage vue = vok::test::Capturer(boite, QStringLiteral("message-information"));
    const QPoint milieuPanneau = boite.PanneauClient()->geometry().center();
    EXPECT_EQ(vue.pixelColor(milieuPanneau), QColor(Qt::white));
    // The border is 3 pixels thick and takes rows 0 to 2, so rows 1 and 2 show its colour while
    // row 4 already shows the body. Half the width keeps the samples away from the corners.
    EXPECT_EQ(vue.pixelColor(boite.width() / 2, 1), QCouleur(CouleurHexa(0x737373)));
    EXPECT_EQ(vue.pixelColor(boite.width() / 2, 2), QCouleur(CouleurHexa(0x737373)));
    EXPECT_EQ(vue.pixelColor(boite.width() / 2, 4), QCouleur(CouleurHexa(0xF2F2F2)));

    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[4]);
    boite.SetQxSkinData(&skin);
    EXPECT_EQ(boite.Couleur(), skin.SkinJeuxCouleurs().Couleurs[0]);
    // A skin given after construction recolours the body alone: border, banner and white panel
    // keep their colours. The box built with the skin below takes its border from the set as well.
    EXPECT_EQ(boite.CouleurBordure().CouleurActive(), CouleurHexa(0x737373));
    EXPECT_EQ(boite.Bandeau()->Color(), 0x99CC99);
    vue = vok::test::Capturer(boite, QStringLiteral("message-information-skin"));
    EXPECT_EQ(vue.pixelColor(boite.width() / 2, 4), QCouleur(skin.SkinJeuxCouleurs().Couleurs[0]));
    EXPECT_EQ(vue.pixelColor(milieuPanneau), QColor(Qt::white));

    // Built with skin: the border of the skin's set, the body its colour 0.
    TQxConfirmation avec(nullptr, {QxBYes, QxBNo, QxBCancel}, nullptr, &skin);
    EXPECT_EQ(avec.Couleur(), skin.SkinJeuxCouleurs().Couleurs[0]);
    EXPECT_EQ(avec.CouleurBordure().CouleurActive(), skin.SkinJeuxCouleurs().Couleurs[5]);
    EXPECT_EQ(avec.Bandeau()->Color(), 0x9999CC);
    EXPECT_NE(avec.Bouton(QxBCancel), nullptr);
}

} // namespace
