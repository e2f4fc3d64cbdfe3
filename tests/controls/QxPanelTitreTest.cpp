/*
 * Checks the title banner of forms: where its picture, label and buttons stand, how its height
 * follows the title, and how it handles hovering, clicks, help and skins. Fixed buttons are laid
 * out from the right edge, named ones follow to their left, and the label takes the width that
 * remains. Most tests work on a bare banner 300 pixels wide, so positions can be compared as plain
 * numbers. The last two place banners in rounded forms, to check that the skin reaches them and
 * that their cross closes the form.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Crochets.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <string>
#include <utility>
#include <vector>

namespace {

// A banner of 300 pixels with close and help buttons.
struct Bandeau300 {
    // The positions expected in the tests rest on this width and on a right margin of 8, buttons
    // of 18 and gaps of 8. Close stands at 300 - 8 - 18 = 274 and help 26 further left, at 248.
    TQxPanelTitre titre;
    Bandeau300()
    {
        titre.resize(300, 22);
        titre.SetBoutonFermer(true);
        titre.SetBoutonAide(true);
    }
};

// Colour-blind mode with a declared variant that no file holds: the picture of that name cannot be read.
struct ImageIllisible {
    // The variant is declared before the mode is turned on, so the mode never runs without it.
    // Pictures asked for while the object lives are looked up in colour-blind mode.
    explicit ImageIllisible(const char* nom)
    {
        DeclarerVarianteDaltonien(TClasseGraphique::Png, nom);
        FixerModeDaltonien(1);
    }
    // The mode and the declared variants outlive a banner, so they are put back here, even when an
    // ASSERT leaves the test early. Otherwise the following tests would meet the unreadable
    // picture.
    ~ImageIllisible()
    {
        FixerModeDaltonien(0);
        OublierVariantesDaltonien();
    }
};

TEST(PanelTitre, DefaultsAndButtonLayout)
{
    TQxPanelTitre nu;
    EXPECT_EQ(nu.Color(), CouleurHexa(0x737373));
    EXPECT_EQ(nu.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(nu.font().pointSize(), 8);
    EXPECT_TRUE(nu.font().bold());
    EXPECT_EQ(nu.CouleurPolice(), clWhite);
    EXPECT_EQ(nu.ImageTransparentColor(), clFuchsia);
    EXPECT_FALSE(nu.BoutonFermer());
    EXPECT_EQ(nu.ImageAffichee(), nullptr);

    Bandeau300 b;
    ASSERT_NE(b.titre.BoutonFermerControle(), nullptr);
    ASSERT_NE(b.titre.BoutonAideControle(), nullptr);
    EXPECT_EQ(b.titre.BoutonFermerControle()->geometry(), QRect(274, 2, 18, 18));
    EXPECT_EQ(b.titre.BoutonAideControle()->x(), 248);
    EXPECT_EQ(b.titre.Libelle()->x(), 8);
    // The label starts at 8 and stops where the help button begins: 248 - 8 = 240.
    EXPECT_EQ(b.titre.Libelle()->width(), 240);
    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::red);
    b.titre.SetImage(image);
    ASSERT_NE(b.titre.ImageAffichee(), nullptr);
    // The picture takes the left margin of 8 and is centred in height, (22 - 18) / 2 = 2. The
    // label moves by 18 + 8 to 34 and shrinks to 248 - 34 = 214.
    EXPECT_EQ(b.titre.ImageAffichee()->geometry(), QRect(8, 2, 18, 18));
    EXPECT_EQ(b.titre.Libelle()->x(), 34);
    EXPECT_EQ(b.titre.Libelle()->width(), 214);
    // A null image removes the picture control and gives its room back to the label.
    b.titre.SetImage(QImage());
    EXPECT_EQ(b.titre.ImageAffichee(), nullptr);
    EXPECT_EQ(b.titre.Libelle()->x(), 8);
    // The configuration button stands between close and help.
    b.titre.SetBoutonConfiguration(true);
    EXPECT_EQ(b.titre.BoutonConfigurationControle()->x(), 248);
    // Help is pushed one step of 26 to the left, from 248 to 222.
    EXPECT_EQ(b.titre.BoutonAideControle()->x(), 222);
    b.titre.SetBoutonConfigurationEnabled(false);
    EXPECT_FALSE(b.titre.BoutonConfigurationEnabled());
    b.titre.SetCaption(QStringLiteral("Élèves"));
    // The title width counts the label's left margin of 8 and 4 more pixels on top of the text
    // itself.
    EXPECT_EQ(b.titre.LargeurTitre(),
              QFontMetrics(b.titre.Libelle()->font()).horizontalAdvance(QStringLiteral("Élèves")) + 8 + 4);
}

TEST(PanelTitre, HeightFollowsTheTitleAndTellsEachChange)
{
    Bandeau300 b;
    QFont police = b.titre.font();
    police.setPointSize(9);
    b.titre.setFont(police);
    std::vector<std::pair<int, int>> changements;
    // The handler gets the old height, then the new one.
    b.titre.SurHauteurChange = [&](QObject* s, int32_t a, int32_t n) {
        EXPECT_EQ(s, &b.titre);
        changements.emplace_back(a, n);
    };
    b.titre.SetCaption(QStringLiteral("Emploi du temps"));
    const int ligne = b.titre.Libelle()->height();
    // The banner keeps 4 pixels above and below the label but is never lower than 22: a label of
    // 14 gives 22 and one of 16 gives 24.
    EXPECT_EQ(b.titre.height(), std::max(22, ligne + 8));
    const int uneLigne = b.titre.height();
    // Setting the first title may already have changed the height, so the record is emptied before
    // the counted changes.
    changements.clear();
    // A title that wraps on three lines.
    b.titre.SetCaption(QString(QStringLiteral("mot ")).repeated(60));
    // More than twice the height of one line means at least three lines, whatever the font of the
    // machine.
    ASSERT_GT(b.titre.Libelle()->height(), 2 * ligne);
    EXPECT_EQ(b.titre.height(), b.titre.Libelle()->height() + 8);
    ASSERT_EQ(changements.size(), 1u);
    EXPECT_EQ(changements[0], std::make_pair(uneLigne, b.titre.height()));
    // The same again changes nothing; back to one line shrinks it once.
    b.titre.SetCaption(QString(QStringLiteral("mot ")).repeated(60));
    EXPECT_EQ(changements.size(), 1u);
    b.titre.SetCaption(QStringLiteral("Court"));
    // A shrinking title is told like a growing one, and the banner returns to its exact one-line
    // height.
    EXPECT_EQ(changements.size(), 2u);
    EXPECT_EQ(b.titre.height(), uneLigne);
    // Without VertAutoSize the height is the owner's.
    b.titre.SetVertAutoSize(false);
    b.titre.SetCaption(QString(QStringLiteral("mot ")).repeated(60));
    EXPECT_EQ(b.titre.height(), uneLigne);
}

TEST(PanelTitre, VerticalAlignments)
{
    struct Cas {
        TVerticalAlignment alignement;
        int hauteur;
        // A value of -2 also stands for a computed place: the label ends 4 pixels above the bottom
        // and never starts above 0. A label of 15 in a height of 40 starts at 21.
        int hautLibelle;  // -1: (H - label height) / 2
        int hautBoutons;
    };
    // Buttons are 18 high. In 40 pixels they stand at (40 - 18) / 2 = 11 when centred, at 2 on top
    // and at 40 - 18 - 2 = 20 at the bottom. In a banner of 3 pixels, the label's top is 3 instead
    // of the usual 4.
    const Cas cas[] = {
        {TVerticalAlignment::taVerticalCenter, 40, -1, 11},
        {TVerticalAlignment::taAlignTop, 40, 4, 2},
        {TVerticalAlignment::taAlignBottom, 40, -2, 20},
        {TVerticalAlignment::taAlignTop, 3, 3, 2},
    };
    for (const Cas& c : cas) {
        Bandeau300 b;
        // Automatic height is turned off before resizing, since it would fit the banner to its
        // title and undo the height of the case.
        b.titre.SetVertAutoSize(false);
        b.titre.resize(300, c.hauteur);
        b.titre.SetVerticalAlignment(c.alignement);
        // The label's height depends on the fonts installed, so it is measured and the expected
        // place worked out from it.
        const int hl = b.titre.Libelle()->height();
        const int attendu = c.hautLibelle == -1   ? (c.hauteur - hl) / 2
                            : c.hautLibelle == -2 ? std::max(0, c.hauteur - hl - 4)
                                                  : c.hautLibelle;
        EXPECT_EQ(b.titre.Libelle()->y(), attendu) << int(c.alignement) << " " << c.hauteur;
        EXPECT_EQ(b.titre.BoutonFermerControle()->y(), c.hautBoutons) << int(c.alignement) << " " << c.hauteur;
        EXPECT_EQ(b.titre.BoutonAideControle()->y(), c.hautBoutons);
    }
}

TEST(PanelTitre, NamedButtonsInOrderWhateverTheCase)
{
    Bandeau300 b;
    // The first argument is the position wanted. Here -1 and positions past the end, 5 with one
    // button and 99 with two, add the button last, while 0 puts it first.
    TQxFlatBoutonImage* un = b.titre.AjouterBouton(-1, QStringLiteral("Un"));
    TQxFlatBoutonImage* deux = b.titre.AjouterBouton(5, QStringLiteral("Deux"));
    TQxFlatBoutonImage* fin = b.titre.AjouterBouton(99, QStringLiteral("Fin"));
    TQxFlatBoutonImage* premier = b.titre.AjouterBouton(0, QStringLiteral("Premier"));
    ASSERT_EQ(b.titre.NombreBoutons(), 4);
    EXPECT_EQ(b.titre.Bouton(0), premier);
    EXPECT_EQ(b.titre.Bouton(1), un);
    EXPECT_EQ(b.titre.Bouton(2), deux);
    EXPECT_EQ(b.titre.Bouton(3), fin);
    // The first stands nearest the fixed buttons.
    EXPECT_EQ(premier->x(), 222);
    // Named buttons go on leftwards in steps of 26 after help at 248: 222, 196, 170 and 144. The
    // label then ends at 144.
    EXPECT_EQ(un->x(), 196);
    EXPECT_EQ(fin->x(), 144);
    EXPECT_EQ(b.titre.Libelle()->width(), 144 - 8);
    // A hidden one keeps no room.
    un->hide();
    // The button is hidden through Qt's own call, so the banner is asked to lay its controls out
    // again. Deux moves from 170 to the freed 196.
    b.titre.Disposer();
    EXPECT_EQ(deux->x(), 196);
    EXPECT_EQ(b.titre.BoutonParNom(QStringLiteral("DEUX")), deux);
    EXPECT_EQ(b.titre.BoutonParNom(QStringLiteral("trois")), nullptr);
    b.titre.SupprimerBouton(QStringLiteral("premier"));
    // The hidden button still counts among the three, though it takes no place.
    EXPECT_EQ(b.titre.NombreBoutons(), 3);
    EXPECT_EQ(b.titre.BoutonParNom(QStringLiteral("Premier")), nullptr);
    // Removing a button closes the gap at once, without a call to Disposer.
    EXPECT_EQ(deux->x(), 222);
    // An unknown name is ignored and leaves the buttons as they were.
    b.titre.SupprimerBouton(QStringLiteral("absent"));
    EXPECT_EQ(b.titre.NombreBoutons(), 3);
}

TEST(PanelTitre, PictureIsDrawnOnItsTransparentColour)
{
    TQxPanelTitre titre;
    titre.resize(200, 22);
    titre.SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
    // A PNG picture: a blue square in a transparent field.
    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 4; y < 14; ++y)
        for (int x = 4; x < 14; ++x)
            image.setPixelColor(x, y, QColor(0, 0, 255));
    titre.SetImage(image);
    titre.show();
    const QImage vue = vok::test::Capturer(titre, QStringLiteral("bandeau-image"));
    const QColor fond = QCouleur(titre.Color());
    // The search area is limited to where the picture stands. The square starts at 4, 4 in a
    // picture placed at 8, 2, so the ink is expected from 12, 6 over 10 by 10 pixels.
    EXPECT_EQ(vok::test::EtendueEncre(vue, fond, QRect(8, 0, 22, 22)), QRect(8 + 4, 2 + 4, 10, 10));
    EXPECT_EQ(vue.pixelColor(8 + 8, 2 + 8), QColor(0, 0, 255));
    // A bitmap without transparency: its fuchsia is left out.
    QImage fuchsia(18, 18, QImage::Format_RGB32);
    fuchsia.fill(QColor(255, 0, 255));
    fuchsia.setPixelColor(0, 0, QColor(0, 255, 0));
    titre.SetImage(fuchsia);
    const QImage vue2 = vok::test::Capturer(titre, QStringLiteral("bandeau-image-bitmap"));
    // The single green pixel at the picture's corner remains, one pixel at 8, 2.
    EXPECT_EQ(vok::test::EtendueEncre(vue2, fond, QRect(8, 0, 22, 22)), QRect(8, 2, 1, 1));
}

TEST(PanelTitre, HoverIsFollowedAndAFreedButtonForgotten)
{
    Bandeau300 b;
    TQxFlatBoutonImage* fermer = b.titre.BoutonFermerControle();
    TQxFlatBoutonImage* nomme = b.titre.AjouterBouton(-1, QStringLiteral("Nomme"));
    int entrees = 0, sorties = 0;
    fermer->OnMouseEnter = [&](QObject*) { ++entrees; };
    fermer->OnMouseLeave = [&](QObject*) { ++sorties; };
    // The close button covers x from 274 to 291, so 280 falls inside it. A height of 100 lies
    // below the 22 pixels of the banner and finds nothing.
    EXPECT_EQ(b.titre.ControleA(QPoint(280, 10)), fermer);
    EXPECT_EQ(b.titre.ControleA(QPoint(10, 100)), nullptr);
    // The label is a control of the banner, not a button to the form.
    EXPECT_EQ(b.titre.ControleA(QPoint(10, 8)), b.titre.Libelle());
    // ControleA finds the label too, while ControleAuPoint answers null for it and gives the
    // button at the other point.
    EXPECT_EQ(b.titre.ControleAuPoint(QPoint(10, 8)), nullptr);
    EXPECT_EQ(b.titre.ControleAuPoint(QPoint(280, 10)), fermer);
    fermer->setEnabled(false);
    // A disabled button is no longer found, so it has to be enabled again before the hover checks.
    EXPECT_EQ(b.titre.ControleA(QPoint(280, 10)), nullptr);
    fermer->setEnabled(true);

    // The answer tells whether the hovered control changed: true on entering the button, false on
    // moving from 280 to 281 inside it.
    EXPECT_TRUE(b.titre.SuivreSouris(QPoint(280, 10)));
    EXPECT_TRUE(fermer->EstSurvole());
    EXPECT_FALSE(b.titre.SuivreSouris(QPoint(281, 11)));
    EXPECT_EQ(entrees, 1);
    EXPECT_TRUE(b.titre.SuivreSouris(QPoint(nomme->x() + 5, 10)));
    EXPECT_FALSE(fermer->EstSurvole());
    EXPECT_TRUE(nomme->EstSurvole());
    // Going straight from one button to the other ends the first hover before any point outside is
    // seen.
    EXPECT_EQ(sorties, 1);
    b.titre.SupprimerBouton(QStringLiteral("Nomme"));
    // The removed button was the hovered one, so the banner must drop its pointer to it before the
    // next move, or that move would use a freed control.
    EXPECT_EQ(b.titre.ControleSurvole(), nullptr);
    // Nothing was hovered and nothing is now, so there is no change to report.
    EXPECT_FALSE(b.titre.SuivreSouris(QPoint(150, 100)));
    EXPECT_TRUE(b.titre.SuivreSouris(QPoint(280, 10)));
    EXPECT_EQ(entrees, 2);
}

TEST(PanelTitre, AButtonWhosePictureCannotBeReadStaysAbsent)
{
    {
        // The inner block ends this object before the next one is built, so one unreadable picture
        // is declared at a time.
        ImageIllisible illisible("CroixPourFermetureFenetre");
        TQxPanelTitre titre;
        titre.SetBoutonFermer(true);
        // Asking for the button does not force it: the property stays false when the picture
        // fails, and help can still be added.
        EXPECT_FALSE(titre.BoutonFermer());
        titre.SetBoutonAide(true);
        EXPECT_TRUE(titre.BoutonAide());
    }
    ImageIllisible illisible("AfficherCoursTous");
    TQxPanelTitre titre;
    titre.SetBasculeCours(true);
    EXPECT_FALSE(titre.BasculeCours());
    EXPECT_EQ(titre.BoutonCoursSelection(), nullptr);
    EXPECT_EQ(titre.BoutonCoursTous(), nullptr);
    // One picture is unreadable, yet both buttons of the toggle are missing. Looking through the
    // children shows that no half-built button is left behind the null getters.
    EXPECT_EQ(titre.findChildren<TQxFlatBoutonImage*>().size(), 0);
}

TEST(PanelTitre, CourseToggle)
{
    TQxPanelTitre titre;
    titre.resize(300, 22);
    titre.show();
    int clics = 0;
    titre.OnBasculeCoursClick = [&](QObject*) { ++clics; };
    // The state is chosen before the toggle exists, so the buttons must take it into account when
    // they are created.
    titre.SetAfficherCoursSelection(false);
    titre.SetBasculeCours(true);
    ASSERT_TRUE(titre.BasculeCours());
    EXPECT_FALSE(titre.BoutonCoursSelection()->isVisible());
    ASSERT_TRUE(titre.BoutonCoursTous()->isVisible());
    // This banner has no close button, so the toggle takes the rightmost place, 300 - 8 - 18 =
    // 274.
    EXPECT_EQ(titre.BoutonCoursTous()->x(), 274);
    titre.FixerConseilBascule(QStringLiteral("Tous les cours"));
    EXPECT_EQ(titre.BoutonCoursTous()->toolTip(), QStringLiteral("Tous les cours"));
    QTest::mouseClick(titre.BoutonCoursTous(), Qt::LeftButton, {}, QPoint(9, 9));
    // A click reverses the state, swaps the visible button and raises the event once.
    EXPECT_TRUE(titre.AfficherCoursSelection());
    EXPECT_TRUE(titre.BoutonCoursSelection()->isVisible());
    EXPECT_FALSE(titre.BoutonCoursTous()->isVisible());
    EXPECT_EQ(clics, 1);
    titre.SetBasculeCours(false);
    EXPECT_EQ(titre.BoutonCoursSelection(), nullptr);
}

TEST(PanelTitre, HelpGoesToTheHelpTextsWhenAKeyIsSet)
{
    // Declared before the hook object that refers to it, so it is still alive when that object is
    // destroyed.
    std::vector<std::string> aides;
    // Records the keys that reach the help routine; the boxes it shows are tested with the translation editor.
    TInstallationCrochet aide(CrochetsDeFicheArrondie().EditerTraduction, [&](const std::string& cle) {
        aides.push_back(cle);
        return 1;
    });
    Bandeau300 b;
    b.titre.show();
    std::vector<std::string> journal;
    b.titre.OnAideClick = [&](QObject*) { journal.push_back("aide"); };
    b.titre.OnFermerClick = [&](QObject*) { journal.push_back("fermer"); };
    b.titre.SetBoutonConfiguration(true);
    b.titre.OnConfigurationClick = [&](QObject*) { journal.push_back("configuration"); };
    TQxFlatBoutonImage* bouton = b.titre.BoutonAideControle();
    // No help key is set yet, so this click goes to OnAideClick and writes the one "aide" in the
    // journal.
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(9, 9));
    b.titre.SetIdentifiantAide("AideEleves");
    // Pressed, the button shows its pressed picture; released, the help opens.
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(9, 9));
    // The press and the release are sent apart because the pressed picture, index 2, can be seen
    // only between the two.
    EXPECT_EQ(bouton->IndiceImage(), 2);
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_NE(bouton->IndiceImage(), 2);
    QTest::mouseClick(b.titre.BoutonConfigurationControle(), Qt::LeftButton, {}, QPoint(9, 9));
    QTest::mouseClick(b.titre.BoutonFermerControle(), Qt::LeftButton, {}, QPoint(9, 9));
    // The second use of the button went to the help routine with the key and did not raise
    // OnAideClick, otherwise "aide" would stand twice in the journal.
    EXPECT_EQ(aides, (std::vector<std::string>{"AideEleves"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"aide", "configuration", "fermer"}));
}

TEST(SkinPanelTitre, ColourAndFontOfItsKind)
{
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[5]);
    // A reference into the skin, not a copy; the skin is declared first and outlives the banners
    // built below.
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    // A size of 10 differs from the banner's usual 8, which makes it visible which kind of title
    // uses this font.
    skin.Police(3)->Police.setPointSize(10);

    TQxSkinPanelTitre titre;
    titre.SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    // Without skin data the kind waits for it.
    EXPECT_EQ(titre.Color(), CouleurHexa(0x737373));
    titre.SetQxSkinData(&skin);
    EXPECT_EQ(titre.Color(), jeu.Couleurs[3]);
    EXPECT_EQ(titre.CouleurPolice(), clBlack);
    EXPECT_TRUE(titre.font().bold());
    EXPECT_EQ(titre.font().pointSize(), 8);
    // Changing the kind while a skin is present applies at once: colour 5 with white text and the
    // 10-point font, instead of colour 3 with black text and 8 points.
    titre.SetTypeTitre(EnumTypeTitre::TT_Principal);
    EXPECT_EQ(titre.Color(), jeu.Couleurs[5]);
    EXPECT_EQ(titre.CouleurPolice(), clWhite);
    EXPECT_EQ(titre.font().pointSize(), 10);

    // A banner inside a skinned form takes the form's skin when it paints.
    TQxSkinFormArrondie fiche;
    auto* dedans = new TQxSkinPanelTitre(fiche.ZoneClient());
    fiche.SetQxSkinData(&skin);
    // The banner was already in the form when the skin was given, so it has it without being
    // shown. The one added afterwards has none until it is painted.
    EXPECT_EQ(dedans->QxSkinData(), &skin);
    auto* tard = new TQxSkinPanelTitre(fiche.ZoneClient());
    EXPECT_EQ(tard->QxSkinData(), nullptr);
    fiche.show();
    tard->show();
    // The capture is taken for its effect: it makes the form paint, and the late banner picks up
    // the skin at that moment.
    vok::test::Capturer(fiche, QStringLiteral("bandeau-skin"));
    EXPECT_EQ(tard->QxSkinData(), &skin);
    // No kind was set on this banner, and it shows the colour of the principal kind.
    EXPECT_EQ(tard->Color(), jeu.Couleurs[5]);
}

// The start-up gives the rounded forms their banner: plain or skinned, with the form's buttons.
TEST(SkinPanelTitre, RoundedFormsGetTheirBannerAtStartUp)
{
    TQxSkinFormArrondie fiche;
    // The cast gives null for a plain banner, so it tells which of the two kinds the form
    // received.
    auto* titre = dynamic_cast<TQxSkinPanelTitre*>(fiche.Titre());
    ASSERT_NE(titre, nullptr);
    EXPECT_TRUE(titre->BoutonFermer());
    EXPECT_FALSE(titre->BoutonAide());
    EXPECT_FALSE(titre->ParentRayonCourbure());
    // Turning help on in the form adds the button to a banner that already exists.
    fiche.SetAide(true);
    EXPECT_TRUE(titre->BoutonAide());
    fiche.SetCaption(QStringLiteral("Salles"));
    EXPECT_EQ(titre->Caption(), QStringLiteral("Salles"));
    // Its cross closes the form; a press on its title is not a button's.
    fiche.show();
    const QPoint croix = titre->BoutonFermerControle()->geometry().center();
    // The point goes from the banner to the form, then the position of the client zone is taken
    // off, because ZoneAuPointClient counts from that zone.
    EXPECT_EQ(fiche.ZoneAuPointClient(titre->mapTo(&fiche, croix) - fiche.ZoneClient()->pos()),
              TZoneFiche::zfBoutonTitre);
    EXPECT_EQ(fiche.ZoneAuPointClient(titre->mapTo(&fiche, QPoint(20, 8)) - fiche.ZoneClient()->pos()),
              TZoneFiche::zfTitre);
    QTest::mouseClick(titre->BoutonFermerControle(), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_FALSE(fiche.isVisible());

    TQxCustomFormArrondie simple;
    auto* plain = dynamic_cast<TQxPanelTitre*>(simple.Titre());
    ASSERT_NE(plain, nullptr);
    // A skinned banner is also a TQxPanelTitre, so the first cast would accept it; this one shows
    // that the form's banner is the plain kind.
    EXPECT_EQ(dynamic_cast<TQxSkinPanelTitre*>(simple.Titre()), nullptr);
    // The form's banner has 9 points and colour 5 of the default set, where a bare banner starts
    // with 8 points.
    EXPECT_EQ(plain->font().pointSize(), 9);
    EXPECT_EQ(plain->Color(), JeuCouleursParDefaut().Couleurs[5]);
}

} // namespace
