/*
 * Builds message panels with radio buttons, check boxes or push buttons and checks their layout to
 * the pixel, their tags and their click handlers. The layout runs from top to bottom: title, text,
 * then options, with the container's height held between a minimum and a maximum. Text heights
 * depend on the font, so the expected places are worked out from the measured heights of the
 * widgets. Options are numbered from 1 by their tags, which serve both to find a widget and to
 * tell the handler which one was clicked.
 */
#include "controls/dialogs/FicPanelVOKMessage.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <vector>

namespace {

// The options of the forecast's question: which services to delete.
TFichePanelVOKMessage::TOptionsCases OptionsServices(std::vector<int>& tags)
{
    // The handlers keep a reference to `tags`, so the vector must still exist whenever an option
    // is clicked. The last value of each option says whether it starts checked.
    TFichePanelVOKMessage::TOptionsCases options;
    const auto clic = [&tags](QObject* sender) { tags.push_back(TFichePanelVOKMessage::Tag(sender)); };
    options[0] = {QStringLiteral("Supprimer les services de la MEF seulement"), clic, true};
    options[1] = {QStringLiteral("Supprimer aussi les services des élèves"), clic, false};
    return options;
}

TEST(PanelVOKMessage, TheForecastQuestionWithTwoRadioOptions)
{
    TFichePanelVOKMessage fiche;
    std::vector<int> tags;
    TVokPanel* panneau = fiche.CreerPanelVOKMessageAvecCheckBox(
        QStringLiteral("Suppression"), QStringLiteral("Quels services supprimer ?"), 418, 118, 418, false, true, 2,
        OptionsServices(tags));
    // The panel returned is the form's own container, and building it does not show the form.
    ASSERT_EQ(panneau, fiche.ConteneurPanel());
    EXPECT_FALSE(fiche.isVisible());
    QLabel* titre = fiche.Titre();
    EXPECT_EQ(titre->pos(), QPoint(15, 4));
    // A margin of 15 on each side: 418 - 30 = 388.
    EXPECT_EQ(titre->width(), 418 - 30);
    EXPECT_TRUE(titre->font().bold());
    EXPECT_EQ(fiche.TexteMessage()->pos(), QPoint(15, 4 + titre->height() + 15));
    // The text part ends 3 pixels below the message. The message itself starts 15 below the title,
    // whose top is at 4.
    const int hauteurTexte = fiche.TexteMessage()->y() + fiche.TexteMessage()->height() + 3;
    EXPECT_EQ(fiche.PanelTexte()->geometry(), QRect(0, 0, 418, hauteurTexte));
    TVokPanel* options = fiche.PanelCheckBoxEtRadioBouton();
    EXPECT_EQ(options->x(), 30);
    EXPECT_EQ(options->y(), hauteurTexte);
    EXPECT_EQ(options->width(), 418 - 30);
    // Options: the box at left 4, its label at 24; tags 1 and 2, labels 0.
    QWidget* premiere = TFichePanelVOKMessage::RetournerCheckBox(titre, 0);
    // The search covers the siblings of the widget given, itself included. The title has tag 0, so
    // asking for 0 from it gives it back.
    EXPECT_EQ(premiere, titre);
    // Any label among the options will do as a starting point, since only its parent matters to
    // the search.
    QWidget* voisin = options->findChild<QLabel*>();
    auto* radio1 = qobject_cast<TQxRadioButton*>(TFichePanelVOKMessage::RetournerCheckBox(voisin, 1));
    auto* radio2 = qobject_cast<TQxRadioButton*>(TFichePanelVOKMessage::RetournerCheckBox(voisin, 2));
    ASSERT_NE(radio1, nullptr);
    ASSERT_NE(radio2, nullptr);
    EXPECT_EQ(radio1->geometry(), QRect(4, 4, 16, 16));
    EXPECT_TRUE(radio1->Checked());
    EXPECT_FALSE(radio2->Checked());
    // CheckBox finds check boxes only: with radio buttons it answers null, even for a number in
    // use.
    EXPECT_EQ(fiche.CheckBox(1), nullptr);
    EXPECT_EQ(TFichePanelVOKMessage::RetournerCheckBox(radio1, 3), nullptr);
    // Follows the stacking of the labels: the first at 4, each next one 4 below the end of the one
    // before. With two labels 16 high, they would stand at 4 and 24, the sum would reach 44 and
    // the options panel would be 48 high.
    int hauteurOptions = 4;
    int libelles = 0;
    for (QObject* o : options->children())
        if (auto* libelle = qobject_cast<QLabel*>(o)) {
            EXPECT_EQ(libelle->x(), 24);
            EXPECT_EQ(libelle->y(), hauteurOptions);
            hauteurOptions += libelle->height() + 4;
            ++libelles;
        }
    EXPECT_EQ(libelles, 2);
    // The second button lines up with the second label, so a first label that wraps on several
    // lines pushes both down.
    EXPECT_EQ(radio2->y(), 4 + options->findChildren<QLabel*>().value(0)->height() + 4);
    EXPECT_EQ(options->height(), hauteurOptions + 4);
    // The container adds 24 to the heights of its two parts, and the minimum of 118 applies when
    // the sum is smaller.
    const int h = options->height() + hauteurTexte + 24;
    EXPECT_EQ(panneau->height(), std::max(h, 118));
    EXPECT_EQ(panneau->width(), 418);
    EXPECT_FALSE(fiche.ScrollBarPanel()->isVisibleTo(&fiche));

    // The click handler tells the options apart by their tags.
    QTest::mouseClick(radio2, Qt::LeftButton, {}, QPoint(5, 8));
    // Radio buttons exclude each other: checking the second clears the first, and only the option
    // clicked reports its tag.
    EXPECT_TRUE(radio2->Checked());
    EXPECT_FALSE(radio1->Checked());
    EXPECT_EQ(tags, std::vector<int>{2});
}

TEST(PanelVOKMessage, HeightsBottomPlacementAndScrollBar)
{
    std::vector<int> tags;
    // Check boxes at the bottom of a container held to its minimum height.
    {
        TFichePanelVOKMessage fiche;
        TVokPanel* panneau = fiche.CreerPanelVOKMessageAvecCheckBox(QString(), QStringLiteral("Court."), 300, 200,
                                                                    400, true, false, 2, OptionsServices(tags));
        // The content is shorter than the minimum, so the minimum of 200 is the height.
        EXPECT_EQ(panneau->height(), 200);
        TVokPanel* options = fiche.PanelCheckBoxEtRadioBouton();
        // Here the options start at 5 and keep the full width of 300, where the radio options
        // above started at 30 and lost 30 in width.
        EXPECT_EQ(options->x(), 5);
        EXPECT_EQ(options->width(), 300);
        // The options rest on the container's lower edge, leaving the spare height between them
        // and the text.
        EXPECT_EQ(options->y(), 200 - options->height());
        // No title: it takes no height.
        EXPECT_EQ(fiche.Titre()->height(), 0);
        // An empty title leaves its top margin and the gap below it in place: 4 + 15 = 19.
        EXPECT_EQ(fiche.TexteMessage()->y(), 4 + 15);
        ASSERT_NE(fiche.CheckBox(1), nullptr);
        ASSERT_NE(fiche.CheckBox(2), nullptr);
        // Two options were asked for, so number 3 gives null.
        EXPECT_EQ(fiche.CheckBox(3), nullptr);
        EXPECT_TRUE(fiche.CheckBox(1)->Checked());
        EXPECT_EQ(TFichePanelVOKMessage::Tag(fiche.CheckBox(2)), 2);
        // An option that starts checked does not call its handler; only a click does.
        EXPECT_EQ(tags, std::vector<int>{});
        // No text at all: the text part is empty.
        fiche.CreerPanelVOKMessageAvecCheckBox(QString(), QString(), 300, 50, 400, false, false, 0, {});
        EXPECT_EQ(fiche.PanelTexte()->height(), 0);
        // The form was used a second time, with no option: the check boxes of the first call can
        // no longer be found.
        EXPECT_EQ(fiche.CheckBox(1), nullptr);
        EXPECT_EQ(fiche.ConteneurPanel()->height(), 50);
    }
    // Past the maximum: the scroll bar moves the text, the container widens by its width.
    {
        TFichePanelVOKMessage fiche;
        // Forty sentences make the text taller than the maximum of 418 whatever the font.
        QString long_;
        for (int i = 0; i < 40; ++i)
            long_ += QStringLiteral("Un texte trop long pour la hauteur permise du panneau. ");
        TVokPanel* panneau =
            fiche.CreerPanelVOKMessageAvecCheckBox(QStringLiteral("Titre"), long_, 418, 118, 418, false, true, 2,
                                                   OptionsServices(tags));
        QScrollBar* barre = fiche.ScrollBarPanel();
        ASSERT_TRUE(barre->isVisibleTo(&fiche));
        // The height the content would need without a limit, by the same sum as above.
        const int h = fiche.PanelCheckBoxEtRadioBouton()->height() + fiche.PanelTexte()->height() + 24;
        // The bar's range is exactly what goes past the maximum. If the content needed 600, it
        // would go up to 600 - 418 = 182.
        EXPECT_EQ(barre->maximum(), h - 418);
        EXPECT_EQ(panneau->size(), QSize(418 + 15, 418));
        // The visible part of the text alone gives up the excess; the options keep their full
        // height below it. With 600 needed, the text's window would lose 182 pixels.
        EXPECT_EQ(fiche.PanelTexteEtScrollBar()->height(), fiche.PanelTexte()->height() - (h - 418));
        EXPECT_EQ(barre->x(), 418);
        EXPECT_EQ(fiche.PanelCheckBoxEtRadioBouton()->y(), fiche.PanelTexteEtScrollBar()->height());
        barre->setValue(30);
        // Scrolling slides the whole text panel upwards inside its window, so a value of 30 gives
        // a y of -30.
        EXPECT_EQ(fiche.PanelTexte()->y(), -30);
    }
    // Push buttons side by side under the text.
    {
        TFichePanelVOKMessage fiche;
        TFichePanelVOKMessage::TOptionsBoutons boutons;
        boutons[0] = {QStringLiteral("Oui"), [&tags](QObject* s) { tags.push_back(TFichePanelVOKMessage::Tag(s)); }};
        boutons[1] = {QStringLiteral("Plus tard"), [&tags](QObject* s) { tags.push_back(TFichePanelVOKMessage::Tag(s)); }};
        TVokPanel* panneau = fiche.CreerPanelVOKMessageAvecBouton(QString(), QStringLiteral("Enregistrer ?"), 418,
                                                                  20, 418, 2, boutons);
        TVokPanel* options = fiche.PanelCheckBoxEtRadioBouton();
        // One row of buttons: a margin of 4 and a height of 25.
        EXPECT_EQ(options->height(), 29);
        EXPECT_EQ(options->y(), fiche.PanelTexte()->height());
        // Push buttons add 4 to the two heights, not the 24 of check boxes and radio buttons.
        EXPECT_EQ(panneau->height(), 29 + fiche.PanelTexte()->height() + 4);
        QWidget* b1 = TFichePanelVOKMessage::RetournerCheckBox(options->findChild<QWidget*>(), 1);
        QWidget* b2 = TFichePanelVOKMessage::RetournerCheckBox(b1, 2);
        ASSERT_NE(b2, nullptr);
        // The width goes with the caption: 30 for "Oui", 90 for "Plus tard", with 4 pixels between
        // them.
        EXPECT_EQ(b1->geometry(), QRect(4, 4, 30, 25));
        EXPECT_EQ(b2->geometry(), QRect(4 + 30 + 4, 4, 90, 25));
        // The vector is shared by the blocks of this test, so it is emptied before the click that
        // is checked.
        tags.clear();
        QTest::mouseClick(b2, Qt::LeftButton);
        EXPECT_EQ(tags, std::vector<int>{2});
    }
}

} // namespace
