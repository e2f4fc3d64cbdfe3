/*
 * Checks the skinned panels on live widgets: a skin goes in through SetQxSkinData, and the
 * resulting colour, mask or notification is read back. Panels keep a pointer to the skin, so it is
 * declared before them and outlives them. Callbacks record what they see while they run, for the
 * assertions to read afterwards.
 */
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/RegionArrondie.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>
#include <vector>

namespace {

// Seven different colours, every channel falling by 0x10 from one to the next, so a wrong index
// gives a wrong colour.
TJeuxCouleurs JeuPanneau()
{
    TJeuxCouleurs jeu;
    jeu.Couleurs = {CouleurRGB(0xF0, 0xE0, 0xD0), CouleurRGB(0xE0, 0xD0, 0xC0), CouleurRGB(0xD0, 0xC0, 0xB0),
                    CouleurRGB(0xC0, 0xB0, 0xA0), CouleurRGB(0xB0, 0xA0, 0x90), CouleurRGB(0xA0, 0x90, 0x80),
                    CouleurRGB(0x90, 0x80, 0x70)};
    return jeu;
}

TEST(SkinPanel, TakesColourZeroOfTheSkinThenNotifies)
{
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuPanneau());
    TQxSkinPanel panneau;
    TColor vue = clNone;
    TQxbsSkinData* recu = nullptr;
    // Color() is read inside the callback, so the test fails if the notification comes before the
    // panel has taken its colour.
    panneau.OnPostInitSkinData = [&](TQxbsSkinData* s) {
        recu = s;
        vue = panneau.Color();
    };
    panneau.SetQxSkinData(&skin);
    EXPECT_EQ(recu, &skin);
    EXPECT_EQ(vue, JeuPanneau().Couleurs[0]);

    // A panel put into a skinned one finds the skin when it is painted.
    auto* enfant = new TQxSkinPanel(&panneau);
    enfant->OublierSkinData(false);
    enfant->resize(40, 20);
    panneau.resize(60, 30);
    panneau.show();
    const QImage image = vok::test::Capturer(panneau, QStringLiteral("skinpanel"));
    EXPECT_EQ(enfant->QxSkinData(), &skin);
    EXPECT_EQ(image.pixelColor(20, 10), QCouleur(JeuPanneau().Couleurs[0]));
}

TEST(SkinPanel, ActivationOfTheChildren)
{
    for (bool gestion : {false, true}) {
        TQxSkinPanel panneau;
        panneau.SetGestionActivation(gestion);
        auto* enfant = new QWidget(&panneau);
        auto* petitEnfant = new QLabel(enfant);
        int activations = 0;
        panneau.SetSurActivation([&](QObject* s) {
            EXPECT_EQ(s, &panneau);
            ++activations;
        });
        panneau.setEnabled(false);
        // Qt sets WA_ForceDisabled on a widget disabled by its own setEnabled call, not on one
        // that merely inherits the state, so the attribute shows whether the panel disabled its
        // descendants itself.
        EXPECT_EQ(enfant->testAttribute(Qt::WA_ForceDisabled), gestion) << gestion;
        EXPECT_EQ(petitEnfant->testAttribute(Qt::WA_ForceDisabled), gestion) << gestion;
        EXPECT_FALSE(petitEnfant->isEnabled());
        panneau.setEnabled(true);
        EXPECT_TRUE(petitEnfant->isEnabled());
        // The count covers one disabling and one enabling: a single call in total with gestion,
        // none without.
        EXPECT_EQ(activations, gestion ? 1 : 0);
        EXPECT_TRUE(panneau.SurActivation());
        panneau.SetSurActivation({});
        EXPECT_FALSE(panneau.SurActivation());
    }
}

TEST(SkinPanel, NoResizeHookWhileBuilt)
{
    TQxSkinPanel panneau;
    std::vector<std::string> journal;
    panneau.OnPreResize = [&](QObject*) { journal.push_back("avant"); };
    panneau.OnPostResize = [&](QObject*) { journal.push_back("apres"); };
    panneau.DebutChargement();
    panneau.show();
    panneau.resize(100, 50);
    EXPECT_TRUE(journal.empty());
    panneau.FinChargement();
    panneau.resize(120, 50);
    EXPECT_EQ(journal, (std::vector<std::string>{"avant", "apres"}));
}

TEST(SkinPanel, FrameWidthCountsBorderBevelsAndSingleBorder)
{
    TQxSkinPanel panneau;
    panneau.SetBorderWidth(2);
    panneau.SetBevelOuter(TBevelCut::bvRaised);
    panneau.SetBevelInner(TBevelCut::bvRaised);
    panneau.SetBevelWidth(1);
    panneau.SetBorderStyle(TBorderStyle::bsSingle);
    // 2 for the border, 1 for each of the two bevels and 1 for the single border make 5; without
    // the inner bevel and the single border, 3 remain.
    EXPECT_EQ(panneau.LargeurBordureTotale(), 5);
    panneau.SetBevelInner(TBevelCut::bvNone);
    panneau.SetBorderStyle(TBorderStyle::bsNone);
    EXPECT_EQ(panneau.LargeurBordureTotale(), 3);
}

TEST(SkinPanel, PackPanelCutsItsCornersOnceSkinned)
{
    TQxbsSkinData skin;
    TQxbsSkinPanel panneau;
    EXPECT_EQ(panneau.height(), 17);
    panneau.resize(30, 17);
    panneau.show();
    EXPECT_TRUE(panneau.mask().isEmpty());
    panneau.SetQxSkinData(&skin);
    EXPECT_EQ(panneau.QxSkinData(), &skin);
    EXPECT_EQ(panneau.mask(), RegionCoinsCoupes(QSize(30, 17), 0));
    // A widget mask does not follow the size by itself; left at 30 by 17, it would clip the
    // enlarged panel.
    panneau.resize(40, 20);
    EXPECT_EQ(panneau.mask(), RegionCoinsCoupes(QSize(40, 20), 0));

    TQxbsSkinPanelEdit edition;
    edition.resize(50, 17);
    EXPECT_TRUE(edition.font().bold());
    struct Cas {
        int32_t style;
        QRect attendu;
    };
    // A QRect built from two points includes both: (2, 2) to (49, 16) is 48 by 15 and touches the
    // right and bottom edges of the 50 by 17 control.
    for (const Cas& c : {Cas{0, QRect(QPoint(2, 2), QPoint(49, 16))}, Cas{1, QRect(QPoint(2, 1), QPoint(48, 16))},
                         Cas{7, QRect(0, 0, 50, 17)}}) {
        QRect r;
        edition.ZoneEdition(c.style, r);
        EXPECT_EQ(r, c.attendu) << c.style;
    }
}

} // namespace
