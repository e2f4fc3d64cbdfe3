/*
 * Checks the buttons made by CreerBoutonDialogue on a bare QDialog: how each kind ends the dialog
 * and where each button is placed. A table gives, per kind and key, the result expected from the
 * key and from a click, and each row runs twice on a fresh dialog. The key goes to a line edit
 * that holds the focus, so an answer proves that it works from elsewhere in the form. A second
 * test compares the two ways of choosing a button's width.
 */
#include "controls/buttons/BoutonsDialogue.h"

#include "controls/buttons/QxSkinBouton.h"
#include "framework/base/AfficherMessage.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

namespace {

// Each kind answered by its key and by a click: how the dialog ends (0 when it stays open).
TEST(BoutonsDialogue, EachKindAnswersItsKeyAndItsClick)
{
    // Zero means the dialog stays open, so it can't stand for a result. The row {Annuler,
    // Key_Return, 0, Annuler} reads: Enter leaves the dialog open, a click closes it with
    // ResultatMessage::Annuler.
    const struct {
        TBoutonDialogue Genre;
        Qt::Key Touche;
        int ParTouche, ParClic;
    } cas[] = {
        {TBoutonDialogue::OK, Qt::Key_Return, ResultatMessage::OK, ResultatMessage::OK},
        {TBoutonDialogue::Valider, Qt::Key_Return, 0, 0},
        {TBoutonDialogue::Annuler, Qt::Key_Escape, ResultatMessage::Annuler, ResultatMessage::Annuler},
        {TBoutonDialogue::Annuler, Qt::Key_Return, 0, ResultatMessage::Annuler},
        {TBoutonDialogue::Fermer, Qt::Key_Escape, ResultatMessage::Annuler, ResultatMessage::Annuler},
        {TBoutonDialogue::Abandonner, Qt::Key_Escape, 0, 0},
        {TBoutonDialogue::Seul, Qt::Key_Escape, ResultatMessage::Annuler, ResultatMessage::Annuler},
        {TBoutonDialogue::Seul, Qt::Key_Return, ResultatMessage::Annuler, ResultatMessage::Annuler},
    };
    for (const auto& c : cas)
        for (const bool clic : {false, true}) {
            QDialog fiche;
            auto* saisie = new QLineEdit(&fiche);
            int clics = 0;
            TQxbsSkinButton* b = CreerBoutonDialogue(&fiche, c.Genre, QStringLiteral("Bouton"), QRect(100, 40, 92, 25));
            b->OnClick = [&](QObject*) { ++clics; };
            fiche.show();
            fiche.activateWindow();
            // Focus only takes effect in an active window, so the key would not reach the line
            // edit without this wait.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
            saisie->setFocus();
            if (clic)
                b->Cliquer();
            else
                QTest::keyClick(saisie, c.Touche);
            const int attendu = clic ? c.ParClic : c.ParTouche;
            // The kind is turned into a number so that a failure message can print it.
            const int genre = int(c.Genre);
            EXPECT_EQ(fiche.isVisible(), attendu == 0) << genre << clic;
            // The result is read only once the dialog has closed.
            if (attendu != 0)
                EXPECT_EQ(fiche.result(), attendu) << genre << clic;
            // The Valider kind's Enter and the Abandonner kind's Escape reach their handler, which decides.
            if (clic || (c.Genre == TBoutonDialogue::Valider && c.Touche == Qt::Key_Return)
                || (c.Genre == TBoutonDialogue::Abandonner && c.Touche == Qt::Key_Escape))
                EXPECT_EQ(clics, 1) << genre << clic;
        }
}

TEST(BoutonsDialogue, ThePlacesWidthOrTheChartersFromItsRightEdge)
{
    QDialog fiche;
    TQxbsSkinButton* place = CreerBoutonDialogue(&fiche, TBoutonDialogue::Annuler, QStringLiteral("Annuler"),
                                                 QRect(100, 40, 92, 25));
    EXPECT_EQ(place->Caption(), QStringLiteral("Annuler"));
    EXPECT_EQ(place->geometry(), QRect(100, 40, 92, 25));
    TQxbsSkinButton* charte = CreerBoutonDialogue(&fiche, TBoutonDialogue::Annuler, QStringLiteral("Annuler"),
                                                  QRect(100, 40, 92, 25), TLargeurBouton::Charte);
    // The test needs a charter width other than 92, otherwise both ways would give the same
    // rectangle.
    ASSERT_NE(charte->LargeurCharte(), 92);
    EXPECT_EQ(charte->width(), charte->LargeurCharte());
    // The right edge stays where the given rectangle puts it: QRect::right() is x + width - 1, so
    // 100 + 92 - 1 = 191. The left edge moves to absorb the difference in width.
    EXPECT_EQ(charte->geometry().right(), 191);
    EXPECT_EQ(charte->y(), 40);
    EXPECT_EQ(charte->height(), 25);
}

} // namespace
