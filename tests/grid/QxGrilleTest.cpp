#include "grid/QxGrille.h"

#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"
#include "GrilleDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <memory>
#include <vector>

using vok::test::DimensionnerGrille;

namespace {

TJeuxCouleurs JeuGrille()
{
    TJeuxCouleurs jeu;
    jeu.Couleurs = {CouleurRGB(0xF4, 0xEE, 0xE0), CouleurRGB(0xE0, 0xD8, 0xC0), CouleurRGB(0xD0, 0xC0, 0xA0),
                    CouleurRGB(0xC0, 0xA8, 0x80), CouleurRGB(0xA0, 0x88, 0x60), CouleurRGB(0x70, 0x58, 0x30),
                    CouleurRGB(0x40, 0x30, 0x10)};
    return jeu;
}

struct Deplacement {
    TGrilleCoord Ancien, Nouveau;
};

// A grid that knows in which display it is shown.
int ContextesCrees = 0;
class ContexteTemoin : public TContexteGrille {
public:
    using TContexteGrille::TContexteGrille;
    int32_t TypeContexte() const override { return 3; }
};
class GrilleAvecContexte : public TQxCustomGrille {
public:
    TClasseContexte ClasseContexte() const override
    {
        return [](TQxCustomGrille* g) -> std::unique_ptr<TContexteGrille> {
            ++ContextesCrees;
            return std::make_unique<ContexteTemoin>(g);
        };
    }
};

} // namespace

TEST(GrilleSkinnee, CreationDefaultsAndTheSkinsColours)
{
    TQxCustomGrille g;
    EXPECT_EQ(g.font().pointSize(), 8);
    EXPECT_FALSE(g.font().bold());
    EXPECT_FALSE(g.font().italic());
    EXPECT_EQ(g.GrilleBevelWidth(), 0);
    EXPECT_FALSE(g.Cell3D());
    EXPECT_EQ(g.BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(g.BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(g.LinesColor(), g.Color());
    EXPECT_FALSE(g.ForceLinesColor());
    // Without skin the lines would be black.
    EXPECT_EQ(g.CouleurLignesSkin(), clBlack);

    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuGrille());
    g.SetQxSkinData(&skin);
    EXPECT_EQ(g.FontColor(), JeuGrille().Couleurs[5]);
    EXPECT_EQ(g.Color(), JeuGrille().Couleurs[0]);
    EXPECT_EQ(g.LinesColor(), JeuGrille().Couleurs[0]);
    EXPECT_EQ(g.CadreColonnes()->Color(), JeuGrille().Couleurs[0]);
    EXPECT_EQ(g.CouleurLignesSkin(), JeuGrille().Couleurs[0]);
    g.SetForceLinesColor(true);
    EXPECT_EQ(g.CouleurLignesSkin(), clBlack);
    // The container and its bars take the skin too.
    EXPECT_EQ(g.ConteneurSkin()->QxSkinData(), &skin);
    EXPECT_EQ(g.ConteneurSkin()->BarreVerticale()->QxSkinData(), &skin);
}

TEST(GrilleSkinnee, ShownWithoutSkinItTakesItsParentsOne)
{
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuGrille());
    TQxSkinPanel fenetre;
    fenetre.resize(400, 300);
    fenetre.SetQxSkinData(&skin);
    auto* g = new TQxCustomGrille(&fenetre);
    g->OublierSkinData(false);
    g->setGeometry(0, 0, 300, 200);
    fenetre.show();
    const QImage image = vok::test::Capturer(fenetre, QStringLiteral("grille-skin-parent"));
    EXPECT_EQ(g->QxSkinData(), &skin);
    EXPECT_EQ(g->Color(), JeuGrille().Couleurs[0]);
    // Both title bands are painted in the skin's colour.
    EXPECT_EQ(image.pixelColor(100, 15), QCouleur(JeuGrille().Couleurs[0]));
    EXPECT_EQ(image.pixelColor(15, 100), QCouleur(JeuGrille().Couleurs[0]));
}

// Ten columns of 40 and twenty rows of 20, five of each shown, both skinned bars.
TEST(GrilleSkinnee, TheSkinnedContainersLayout)
{
    TQxCustomGrille g;
    DimensionnerGrille(g, 10, 20, 40, 20, 5, 5);
    TQxGrilleScrollBox* c = g.ConteneurSkin();
    const int32_t lv = c->LargeurBarre(), hh = c->HauteurBarre();
    ASSERT_GT(lv, 0);
    ASSERT_GT(hh, 0);
    EXPECT_EQ(g.ColWidth(), 40);
    EXPECT_EQ(g.RowHeight(), 20);
    EXPECT_EQ(c->size(), QSize(202 + lv, 102 + hh));
    EXPECT_EQ(c->Boite()->geometry(), QRect(0, 0, 202, 102));
    EXPECT_EQ(c->BarreVerticale()->geometry(), QRect(202, 0, lv, 102));
    EXPECT_EQ(c->BarreHorizontale()->geometry(), QRect(0, 102, 202, hh));
    EXPECT_EQ(g.ZoneDessin()->parentWidget(), c->Boite()->viewport());
    EXPECT_EQ(c->BarreHorizontale()->maximum(), 402 - 202);
    EXPECT_EQ(c->BarreVerticale()->maximum(), 402 - 102);
    EXPECT_EQ(c->BarreVerticale()->singleStep(), 20);
    EXPECT_EQ(c->BarreVerticale()->pageStep(), 4 * 20);
    EXPECT_EQ(c->BarreHorizontale()->pageStep(), 4 * 40);

    // Without the horizontal bar the box takes the height.
    g.SetVisibleCol(10);
    EXPECT_TRUE(c->BarreHorizontale()->isHidden());
    EXPECT_EQ(c->Boite()->height(), c->height());
}

TEST(GrilleSkinnee, ScrollingByWholeCells)
{
    TQxCustomGrille g;
    DimensionnerGrille(g, 10, 20, 40, 20, 5, 5);
    std::vector<Deplacement> deplacements;
    int changements = 0;
    g.OnTopLeftMoved = [&](QObject*, TGrilleCoord a, TGrilleCoord n) { deplacements.push_back({a, n}); };
    g.OnTopLeftChanged = [&](QObject*) { ++changements; };
    QScrollBar* barre = g.ConteneurSkin()->BarreVerticale();

    // A thumb drag of less than one row moves nothing.
    barre->setSliderDown(true);
    barre->setSliderPosition(15);
    EXPECT_EQ(barre->value(), 0);
    EXPECT_TRUE(deplacements.empty());
    // Further, it goes to the start of the row reached.
    barre->setSliderPosition(47);
    EXPECT_EQ(barre->value(), 40);
    EXPECT_EQ(g.ZoneDessin()->y(), -40);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0].Ancien, (TGrilleCoord{0, 0}));
    EXPECT_EQ(deplacements[0].Nouveau, (TGrilleCoord{0, 2}));
    EXPECT_EQ(changements, 1);
    // Within row 2 again: refused.
    barre->setSliderPosition(59);
    EXPECT_EQ(barre->value(), 40);
    // The thumb let go: the grid hears once more, from where it stands.
    barre->setSliderDown(false);
    ASSERT_EQ(deplacements.size(), 2u);
    EXPECT_EQ(deplacements[1].Ancien, (TGrilleCoord{0, 2}));
    EXPECT_EQ(changements, 1);

    // A page is the rows shown less one.
    barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(barre->value(), 120);
    EXPECT_EQ(deplacements.back().Nouveau, (TGrilleCoord{0, 6}));

    // The wheel over the cells goes by whole rows too.
    QWheelEvent roue(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(g.ConteneurSkin()->Boite()->viewport(), &roue);
    EXPECT_GT(barre->value(), 120);
    EXPECT_EQ(barre->value() % 20, 0);

    // The top-left cell drops the remainder; the grid goes to cells by the bars.
    g.FixerPositionDefilement(0, 59);
    EXPECT_EQ(g.CoinHautGauche(), (TGrilleCoord{0, 2}));
    g.AllerA(2, 3);
    EXPECT_EQ(g.ConteneurSkin()->BarreHorizontale()->value(), 80);
    EXPECT_EQ(barre->value(), 60);
    EXPECT_EQ(g.ZoneDessin()->pos(), QPoint(-80, -60));

    // A cell size of 0 refuses every move rather than dividing by it.
    barre->setSingleStep(0);
    barre->setSliderPosition(100);
    EXPECT_EQ(barre->value(), 60);
}

TEST(GrilleSkinnee, TheContextIsMadeOnceFromItsClass)
{
    TQxCustomGrille sans;
    EXPECT_EQ(sans.Contexte(), nullptr);
    EXPECT_EQ(sans.TypeContexte(), -1);
    EXPECT_EQ(sans.EvaluerCours(), 0);

    ContextesCrees = 0;
    GrilleAvecContexte g;
    EXPECT_EQ(ContextesCrees, 0);
    TContexteGrille* contexte = g.Contexte();
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(contexte->Grille(), &g);
    EXPECT_EQ(g.Contexte(), contexte);
    EXPECT_EQ(g.TypeContexte(), 3);
    EXPECT_EQ(ContextesCrees, 1);
}
