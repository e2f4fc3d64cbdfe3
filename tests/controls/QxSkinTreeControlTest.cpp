#include "controls/lists/QxSkinTreeControl.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

namespace {

// Keys as the owners give them: addresses of constant texts.
const char* const CleGrille = "grille";
const char* const CleLegende = "legende";
const char* const CleCouleur = "couleur";
const char* const CleNoirBlanc = "noirblanc";
const char* const CleTitre = "titre";
const char* const CleSeul = "seul";
const char* const CleSeulEnfant = "seulenfant";
const char* const CleRadioA = "radioA";
const char* const CleRadioB = "radioB";

uintptr_t CleArbre(const char* texte)
{
    return reinterpret_cast<uintptr_t>(texte);
}

// grille (free box) > legende (free box) > couleur, noirblanc (kind 0); titre (free box); seul (free) > seulenfant
// (kind 0); radioA, radioB at the root.
struct ArbreImpression {
    TQxSkinTreeControl arbre;
    QTreeWidgetItem *grille, *legende, *couleur, *noirBlanc, *titre, *seul, *seulEnfant, *radioA, *radioB;
    ArbreImpression()
    {
        arbre.resize(220, 260);
        grille = arbre.AjouterNoeud(nullptr, 1, true, QStringLiteral("Grille"), CleArbre(CleGrille));
        legende = arbre.AjouterNoeud(grille, 1, true, QStringLiteral("Légende"), CleArbre(CleLegende));
        couleur = arbre.AjouterNoeud(legende, 0, true, QStringLiteral("En couleur"), CleArbre(CleCouleur));
        noirBlanc = arbre.AjouterNoeud(legende, 0, false, QStringLiteral("En noir et blanc"), CleArbre(CleNoirBlanc));
        titre = arbre.AjouterNoeud(grille, 1, false, QStringLiteral("Titre"), CleArbre(CleTitre));
        seul = arbre.AjouterNoeud(nullptr, 1, true, QStringLiteral("Seul"), CleArbre(CleSeul));
        seulEnfant = arbre.AjouterNoeud(seul, 0, true, QStringLiteral("Enfant unique"), CleArbre(CleSeulEnfant));
        radioA = arbre.AjouterNoeud(nullptr, 2, true, QStringLiteral("Portrait"), CleArbre(CleRadioA));
        radioB = arbre.AjouterNoeud(nullptr, 2, false, QStringLiteral("Paysage"), CleArbre(CleRadioB));
        arbre.show();
    }
    bool Coche(const char* cle) const { return arbre.EstCoche(CleArbre(cle)); }
    bool Actif(const char* cle) const { return arbre.EstActif(CleArbre(cle)); }
    void Cliquer(QTreeWidgetItem* n)
    {
        QTreeWidget* t = arbre.TreeControlFixe();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(n).center());
    }
};

TEST(ArbreOptions, ImageIndexes)
{
    struct Cas {
        uint8_t genre;
        bool coche, actif;
        int32_t index;
    };
    for (const Cas& c : {Cas{0, false, true, 4}, Cas{1, true, true, 5}, Cas{1, false, false, 6}, Cas{0, true, false, 7},
                         Cas{2, false, true, 0}, Cas{2, true, true, 1}, Cas{2, false, false, 2}, Cas{2, true, false, 3},
                         Cas{5, true, false, 0}}) {
        TQxSkinDataNoeud d;
        d.Genre = c.genre;
        d.Coche = c.coche;
        d.Actif = c.actif;
        EXPECT_EQ(IndexImage(d), c.index) << int(c.genre) << c.coche << c.actif;
    }
}

TEST(ArbreOptions, RulesOfTheKindsByClick)
{
    ArbreImpression a;
    EXPECT_TRUE(a.arbre.TreeControlFixe()->isExpanded(a.arbre.TreeControlFixe()->indexFromItem(a.legende)));
    // Unchecking the only checked kind-0 child moves the check to the first other one.
    a.Cliquer(a.couleur);
    EXPECT_FALSE(a.Coche(CleCouleur));
    EXPECT_TRUE(a.Coche(CleNoirBlanc));
    EXPECT_EQ(a.arbre.TreeControlFixe()->currentItem(), a.couleur);
    // Checking the other one leaves two checked; unchecking one of them then moves nothing.
    a.Cliquer(a.couleur);
    EXPECT_TRUE(a.Coche(CleCouleur));
    a.Cliquer(a.noirBlanc);
    EXPECT_FALSE(a.Coche(CleNoirBlanc));
    EXPECT_TRUE(a.Coche(CleCouleur));
    // The only child of its parent stays checked.
    a.Cliquer(a.seulEnfant);
    EXPECT_TRUE(a.Coche(CleSeulEnfant));
    // A checked radio changes nothing; the other root radio takes the check.
    a.Cliquer(a.radioA);
    EXPECT_TRUE(a.Coche(CleRadioA));
    a.Cliquer(a.radioB);
    EXPECT_TRUE(a.Coche(CleRadioB));
    EXPECT_FALSE(a.Coche(CleRadioA));
    // A free box toggles.
    a.Cliquer(a.titre);
    EXPECT_TRUE(a.Coche(CleTitre));
}

TEST(ArbreOptions, UncheckedParentGreysItsBranch)
{
    ArbreImpression a;
    a.Cliquer(a.noirBlanc);  // couleur and noirBlanc both checked
    a.Cliquer(a.grille);
    EXPECT_FALSE(a.Coche(CleGrille));
    for (const char* cle : {CleLegende, CleCouleur, CleNoirBlanc, CleTitre})
        EXPECT_FALSE(a.Actif(cle)) << cle;
    // A click on a disabled node changes nothing and clears the selection; Cocher still changes it.
    a.Cliquer(a.titre);
    EXPECT_FALSE(a.Coche(CleTitre));
    EXPECT_TRUE(a.arbre.TreeControlFixe()->selectedItems().isEmpty());
    a.arbre.Cocher(CleArbre(CleTitre), true);
    EXPECT_TRUE(a.Coche(CleTitre));
    // Checked again, the children come back with their own states.
    a.Cliquer(a.grille);
    for (const char* cle : {CleLegende, CleCouleur, CleNoirBlanc, CleTitre}) {
        EXPECT_TRUE(a.Actif(cle)) << cle;
        EXPECT_TRUE(a.Coche(cle)) << cle;
    }
    // The picture follows the state.
    const QImage& inactive = a.arbre.TreeControlFixe()->Images()[7];
    a.arbre.Cocher(CleArbre(CleLegende), false);
    EXPECT_EQ(a.couleur->icon(0).pixmap(11, 11).toImage().convertToFormat(QImage::Format_ARGB32),
              inactive.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(a.couleur->foreground(0).color(), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(a.grille->font(0).bold());
    EXPECT_FALSE(a.legende->font(0).bold());
}

TEST(ArbreOptions, ByKeyUnknownKeysAndActivation)
{
    ArbreImpression a;
    static const char* const Inconnue = "inconnue";
    EXPECT_FALSE(a.arbre.EstCoche(CleArbre(Inconnue)));
    EXPECT_FALSE(a.arbre.EstActif(CleArbre(Inconnue)));
    a.arbre.Cocher(CleArbre(Inconnue), true);
    // Radios: Cocher false does nothing, true unchecks the root group's other radio.
    a.arbre.Cocher(CleArbre(CleRadioA), false);
    EXPECT_TRUE(a.Coche(CleRadioA));
    a.arbre.Cocher(CleArbre(CleRadioB), true);
    EXPECT_FALSE(a.Coche(CleRadioA));
    // Kind 0 by key: the same rule as a click.
    a.arbre.Cocher(CleArbre(CleCouleur), false);
    EXPECT_TRUE(a.Coche(CleNoirBlanc));
    // Disabling a root greys its branch; a click on it is ignored.
    a.arbre.Activer(CleArbre(CleGrille), false);
    EXPECT_FALSE(a.Actif(CleGrille));
    EXPECT_FALSE(a.Actif(CleCouleur));
    a.Cliquer(a.grille);
    EXPECT_TRUE(a.Coche(CleGrille));
    a.arbre.Activer(CleArbre(CleGrille), true);
    EXPECT_TRUE(a.Actif(CleCouleur));
    int relachements = 0;
    a.arbre.OnMouseUp = [&](QMouseEvent*) { ++relachements; };
    a.Cliquer(a.titre);
    EXPECT_EQ(relachements, 1);
    EXPECT_EQ(a.arbre.NoeudEn(a.arbre.TreeControlFixe()->visualItemRect(a.titre).center().x(),
                              a.arbre.TreeControlFixe()->visualItemRect(a.titre).center().y()),
              a.titre);
    a.arbre.Vider();
    EXPECT_FALSE(a.Coche(CleGrille));
    EXPECT_EQ(a.arbre.TreeControlFixe()->topLevelItemCount(), 0);
}

TEST(ArbreOptions, KeyboardMovesWithoutChangingAndNothingFolds)
{
    ArbreImpression a;
    QTreeWidget* t = a.arbre.TreeControlFixe();
    t->setFocus();
    a.arbre.SelectionnerNoeud(a.grille);
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(t->currentItem(), a.legende);
    QTest::keyClick(t, Qt::Key_Space);
    EXPECT_TRUE(a.Coche(CleLegende));
    QTest::keyClick(t, Qt::Key_Left);
    QTest::keyClick(t, Qt::Key_Minus);
    EXPECT_TRUE(t->isExpanded(t->indexFromItem(a.legende)));
    EXPECT_TRUE(t->isExpanded(t->indexFromItem(a.grille)));
    // A double click toggles once per click and folds nothing.
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(a.grille).center());
    EXPECT_TRUE(t->isExpanded(t->indexFromItem(a.grille)));
}

TEST(ArbreOptions, PanelLayoutAndSkin)
{
    ArbreImpression a;
    EXPECT_EQ(a.arbre.PanelTreeControl()->geometry(), QRect(1, 1, 218, 258));
    EXPECT_EQ(a.arbre.TreeControlFixe()->geometry(), QRect(1, 0, 217, 258));
    EXPECT_EQ(a.arbre.TreeControlFixe()->indentation(), 15);
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursViolet());
    a.arbre.SetQxSkinData(&skin);
    EXPECT_EQ(a.arbre.Color(), JeuCouleursViolet().Couleurs[3]);
    const QImage image = vok::test::Capturer(a.arbre, QStringLiteral("arbreoptions"));
    EXPECT_EQ(image.pixelColor(0, 100), QCouleur(JeuCouleursViolet().Couleurs[3]));
    EXPECT_EQ(image.pixelColor(200, 250), QColor(Qt::white));
    EXPECT_EQ(a.arbre.TreeControlFixe()->QxSkinData(), &skin);
}

} // namespace
