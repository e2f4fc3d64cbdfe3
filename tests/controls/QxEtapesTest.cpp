/*
 * Checks how a label keeps its text inside its margins, how a list of steps places, selects and
 * ticks its entries, and how a board highlights the label of the current step. The list is driven
 * through its setters and read back through Libelles() and CasesACocher(), where a label and its
 * box share the step's index, counted from 0. Expected positions are worked out from the spacing
 * and the previous label, so they hold for different fonts. Drawn results are read as pixels of a
 * captured image.
 */
#include "controls/base/QxLabel.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/panels/QxSkinEtapes.h"
#include "controls/panels/VclEtape.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Exception.h"
#include "framework/services/QxConstantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>

namespace {

const QStringList EtapesVerif = {QStringLiteral("Vérification des cours"), QStringLiteral("Vérification des salles"),
                                 QStringLiteral("Vérification des professeurs et des classes de la semaine"),
                                 QStringLiteral("Résultat")};

TEST(MargeLabel, TextKeepsItsMargins)
{
    TQxLabel label;
    label.resize(100, 40);
    EXPECT_FALSE(label.AutoSize());
    label.Marges().SetTop(3);
    label.Marges().SetLeft(4);
    label.Marges().SetBottom(5);
    label.Marges().SetRight(6);
    // QRect corners are inclusive, so the 100 × 40 rectangle ends at (99, 39): the right side
    // becomes 99 - 6 = 93 and the bottom 39 - 5 = 34. Four different margins make a swapped side
    // show up.
    EXPECT_EQ(label.RectangleTexte(label.rect()), QRect(QPoint(4, 3), QPoint(93, 34)));
    // A given rectangle already inside keeps its own sides.
    EXPECT_EQ(label.RectangleTexte(QRect(10, 10, 20, 10)), QRect(10, 10, 20, 10));
    label.SetColor(clWhite);
    // A caption too long for the label pushes the ink towards the side margins; a short one could
    // pass without coming near them.
    label.SetCaption(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    const QImage image = vok::test::Capturer(label, QStringLiteral("qxlabel"));
    const QRect encre = vok::test::EtendueEncre(image, Qt::white);
    EXPECT_GE(encre.left(), 4);
    EXPECT_LE(encre.right(), 93);
    EXPECT_GE(encre.top(), 3);
}

TEST(ListeEtapes, StepsFollowOrSpreadNeverAboveThePreviousOne)
{
    TQxSkinEtapes etapes;
    etapes.resize(180, 400);
    etapes.SetCaption(QStringLiteral("Étapes"));
    etapes.SetEtapes(EtapesVerif);
    ASSERT_EQ(etapes.Libelles().size(), 4u);
    // Half the spacing goes above the title and on each side of a label, hence the width of 180 -
    // e. Reading the value here keeps the expected positions right if the default spacing changes.
    const int e = etapes.Espacement();
    EXPECT_EQ(etapes.Titre()->y(), e / 2);
    // QRect::bottom() is the last row inside the rectangle, so the next label starts one row
    // lower, without gap or overlap.
    int bas = etapes.Titre()->geometry().bottom() + 1;
    for (TQxLabel* l : etapes.Libelles()) {
        EXPECT_EQ(l->y(), bas);
        EXPECT_EQ(l->x(), e / 2);
        EXPECT_EQ(l->width(), 180 - e);
        bas = l->geometry().bottom() + 1;
    }
    // The long step wraps: taller than one line plus the spacing.
    const int ligne = QFontMetrics(etapes.font()).height();
    EXPECT_GT(etapes.Libelles()[2]->height(), ligne + e);
    // Spread over the height: at the pitch, or right after the previous step when it is taller.
    etapes.SetProportionnel(true);
    // The divisor counts the title and the four steps. With a spacing of 10 the pitch would be
    // (400 + 5) / 5 = 81, which puts the steps at 81, 162, 243 and 324.
    const int pas = (400 + e / 2) / 5;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(etapes.Libelles()[i]->y(), pas * (i + 1)) << i;
    // At this height the pitch is smaller than a label, 65 / 5 = 13 for a spacing of 10, so the
    // labels must push each other down instead of overlapping. The steps may then run past the
    // bottom of the list.
    etapes.resize(180, 60);
    bas = etapes.Titre()->geometry().bottom() + 1;
    for (TQxLabel* l : etapes.Libelles()) {
        EXPECT_GE(l->y(), bas);
        bas = l->geometry().bottom() + 1;
    }
    // Word wrap off still wraps the steps.
    etapes.resize(180, 400);
    // The property reads back as false for the list itself, while the step labels keep their own
    // wrapping on.
    etapes.SetWordWrap(false);
    EXPECT_FALSE(etapes.WordWrap());
    EXPECT_TRUE(etapes.Libelles()[2]->WordWrap());
    EXPECT_GT(etapes.Libelles()[2]->height(), ligne + e);
    // Fewer steps free the surplus labels.
    etapes.SetEtapes({QStringLiteral("Seule")});
    EXPECT_EQ(etapes.Libelles().size(), 1u);
}

TEST(ListeEtapes, SelectionAndCheckBoxes)
{
    TQxSkinEtapes etapes;
    etapes.resize(180, 300);
    // SelectionSimple() gives the index of a single selected step, -1 when none is selected and -2
    // when several are. Setting the steps selects nothing.
    EXPECT_EQ(etapes.SelectionSimple(), -1);
    etapes.SetEtapes(EtapesVerif);
    EXPECT_EQ(etapes.SelectionSimple(), -1);
    etapes.SetSelectionSimple(1);
    EXPECT_EQ(etapes.SelectionSimple(), 1);
    EXPECT_EQ(etapes.Libelles()[1]->Color(), etapes.CouleurEtapeSelectionnee());
    EXPECT_EQ(etapes.Libelles()[0]->Color(), etapes.Color());
    TQxCustomEtapes::TEnsembleEtapes deux;
    deux.set(0);
    deux.set(2);
    etapes.AffecterEtapesSelectionnees(deux);
    EXPECT_EQ(etapes.SelectionSimple(), -2);
    // A negative value that is no index clears the whole selection: it reads back as -1, not as
    // -3, and step 2 returns to the list's own colour.
    etapes.SetSelectionSimple(-3);
    EXPECT_EQ(etapes.SelectionSimple(), -1);
    EXPECT_EQ(etapes.Libelles()[2]->Color(), etapes.Color());

    // Without boxes every existing step counts as checked, and checking one is refused.
    EXPECT_TRUE(etapes.EtapeCochee(3));
    EXPECT_FALSE(etapes.EtapeCochee(4));
    EXPECT_TRUE(etapes.ToutesEtapesCochees());
    // The exception is caught by hand because its text is compared too; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        etapes.CocherEtape(0, false);
        ADD_FAILURE();
    } catch (const Exception& ex) {
        EXPECT_STREQ(ex.what(), "Checkboxes affectées sans avoir été activées");
    }
    etapes.SetAvecCheckbox(true);
    ASSERT_EQ(etapes.CasesACocher().size(), 4u);
    for (TQxCustomCheckBox* b : etapes.CasesACocher()) {
        EXPECT_NE(dynamic_cast<TQxSkinCheckBox*>(b), nullptr);
        EXPECT_TRUE(b->Checked());
    }
    // The label starts after its box, which is centred on it.
    TQxCustomCheckBox* b1 = etapes.CasesACocher()[1];
    TQxLabel* l1 = etapes.Libelles()[1];
    EXPECT_EQ(l1->x(), b1->x() + b1->width());
    // The two halves are rounded down separately. A label 20 high with a box 15 high gives 10 - 7
    // = 3, where (20 - 15) / 2 would give 2, so the formula can't be shortened freely.
    EXPECT_EQ(b1->y(), l1->y() + l1->height() / 2 - b1->height() / 2);
    etapes.CocherEtape(1, false);
    // There is no step 9: checking or unchecking it is ignored without an exception, and it reads
    // as unchecked.
    etapes.CocherEtape(9, false);
    EXPECT_FALSE(etapes.EtapeCochee(1));
    EXPECT_FALSE(etapes.EtapeCochee(9));
    EXPECT_FALSE(etapes.ToutesEtapesCochees());
    // Switching the boxes off removes them along with their states. Step 1 was unchecked above,
    // yet it comes back checked, since new boxes start checked.
    etapes.SetAvecCheckbox(false);
    EXPECT_TRUE(etapes.CasesACocher().empty());
    etapes.SetAvecCheckbox(true);
    ASSERT_EQ(etapes.CasesACocher().size(), 4u);
    EXPECT_TRUE(etapes.ToutesEtapesCochees());
}

TEST(ListeEtapes, SpacingAndSkin)
{
    TQxSkinEtapes etapes;
    etapes.resize(200, 200);
    etapes.SetEtapes({QStringLiteral("Un"), QStringLiteral("Deux")});
    // The labels already exist here, so the change must reach them: margins of 10 / 2 = 5 and a
    // width of 200 - 10 = 190.
    etapes.SetEspacement(10);
    for (TQxLabel* l : etapes.Libelles()) {
        EXPECT_EQ(l->Marges().Left(), 5);
        EXPECT_EQ(l->Marges().Top(), 5);
        EXPECT_EQ(l->Marges().Bottom(), 5);
        EXPECT_EQ(l->width(), 190);
    }
    EXPECT_EQ(etapes.Titre()->y(), 5);
    TJeuxCouleurs jeu = JeuCouleursViolet();
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(jeu);
    // The size is set before the skin is given to the list, which takes its font from entry 5 and
    // its background from colour 3, then passes the font on to the labels.
    skin.Police(5)->Police.setPointSize(10);
    etapes.SetQxSkinData(&skin);
    EXPECT_EQ(etapes.Color(), jeu.Couleurs[3]);
    EXPECT_EQ(etapes.font().pointSize(), 10);
    EXPECT_EQ(etapes.Libelles()[0]->font().pointSize(), 10);
}

TEST(PanneauEtape, HighlightsTheCurrentLabelWithItsArrowheads)
{
    TVokPanel tableau;
    tableau.resize(200, 120);
    tableau.SetBevelOuter(TBevelCut::bvNone);
    TEtape etape;
    etape.SetCouleurSelection(clWhite);
    etape.SetCouleurFond(CouleurHexa(0x808080));
    // A board with its title only: nothing happens.
    auto* titre = new TQxLabel(&tableau);
    etape.SetTableauGeneral(&tableau);
    etape.SetCouleurFond(CouleurHexa(0x808080));
    etape.SetNiveau(1);
    // The title counts among the board's controls but is no step, so level 1 leaves its colour
    // alone.
    EXPECT_EQ(TEtape::ControlesTableau(&tableau).size(), 1u);
    EXPECT_EQ(titre->Color(), clBtnFace);

    std::vector<TQxLabel*> libelles;
    for (int i = 1; i <= 3; ++i) {
        auto* l = new TQxLabel(&tableau);
        l->setGeometry(10, 10 + i * 25, 100, 20);
        // Tag holds the step number, which starts at 1 like the level, while the vector starts at
        // 0: level 2 is libelles[1].
        l->setProperty("Tag", i);
        l->SetCaption(QStringLiteral("Étape %1").arg(i));
        libelles.push_back(l);
    }
    etape.SetNiveau(2);
    EXPECT_EQ(libelles[1]->Color(), clWhite);
    EXPECT_TRUE(libelles[1]->font().bold());
    EXPECT_EQ(libelles[0]->Color(), CouleurHexa(0x808080));
    EXPECT_FALSE(libelles[0]->font().bold());
    EXPECT_EQ(tableau.Color(), CouleurHexa(0x808080));
    EXPECT_EQ(titre->Color(), clBtnFace);
    tableau.show();
    const QImage image = vok::test::Capturer(tableau, QStringLiteral("etape"));
    // The arrowhead of the current step: white past the label's right end, at its middle.
    EXPECT_EQ(TEtape::Fleche(libelles[1]->geometry()),
              QPolygon({QPoint(109, 59), QPoint(120, 70), QPoint(109, 80)}));
    // Label 2 covers x 10 to 109 and y 60 to 79, so (114, 70) lies inside its arrowhead. (114, 45)
    // is the same place beside step 1, and (150, 70) is past the tip at x = 120; both must keep
    // the background.
    EXPECT_EQ(image.pixelColor(114, 70), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(114, 45), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(150, 70), QColor(0x80, 0x80, 0x80));
    // Without capitals the styles stay.
    etape.SetMajusculeMinuscule(false);
    // The colour still moves to step 3, but step 2 keeps the bold it received at level 2.
    etape.SetNiveau(3);
    EXPECT_TRUE(libelles[1]->font().bold());
    EXPECT_EQ(libelles[2]->Color(), clWhite);
    // A step left out (hidden) is not highlighted and draws no arrowhead, even when its number is the current one.
    etape.SetMajusculeMinuscule(true);
    libelles[0]->hide();
    etape.SetNiveau(1);
    EXPECT_FALSE(libelles[0]->font().bold());
    const QImage sansEtape = vok::test::Capturer(tableau, QStringLiteral("etape-cachee"));
    EXPECT_EQ(sansEtape.pixelColor(114, 45), QColor(0x80, 0x80, 0x80));
}

} // namespace
