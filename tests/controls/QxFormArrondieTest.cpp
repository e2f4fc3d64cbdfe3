#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Crochets.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace {

// The banner the start-up gives a form.
TQxCustomPanelTitre* Bandeau(const TQxCustomFormArrondie& fiche)
{
    return dynamic_cast<TQxCustomPanelTitre*>(fiche.Titre());
}

// Counts the paint events a widget receives.
class CompteurPeintures : public QObject {
public:
    explicit CompteurPeintures(QWidget* w) { w->installEventFilter(this); }
    int Peintures = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Peintures;
        return false;
    }
};

TEST(FormeArrondie, DefaultsWithoutBanner)
{
    // The form without the hook that the title banners fill at start-up (a form left without a banner).
    TInstallationCrochet<std::function<IBandeauTitre*(QWidget*, bool)>> sansBandeau(CrochetsDeFicheArrondie().CreerTitre,
                                                                                    nullptr);
    TQxSkinFormArrondie fiche;
    EXPECT_TRUE(fiche.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fiche.Titre(), nullptr);
    EXPECT_EQ(fiche.size(), QSize(424, 211));
    EXPECT_EQ(fiche.RayonCourbure(), 8);
    EXPECT_TRUE(fiche.Bordure());
    EXPECT_EQ(fiche.LargeurBordure(), 2u);
    EXPECT_EQ(fiche.CouleurBordure().CouleurActive(), JeuCouleursParDefaut().Couleurs[5]);
    EXPECT_EQ(fiche.Color(), JeuCouleursParDefaut().Couleurs[0]);
    EXPECT_EQ(fiche.BorderWidth(), 4);
    EXPECT_EQ(fiche.ClientHeight(), 211 - 8);
    fiche.SetBorderWidth(0);
    EXPECT_EQ(fiche.BorderWidth(), 4);
    fiche.SetBorderWidth(6);
    EXPECT_EQ(fiche.BorderWidth(), 6);
    EXPECT_EQ(fiche.ZoneClient()->geometry(), QRect(6, 6, 424 - 12, 211 - 12));
    fiche.SetCaption(QStringLiteral("Élèves"));
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Élèves"));
}

TEST(FormeArrondie, BannerAtTheTopAndItsSwitch)
{
    TQxSkinFormArrondie fiche;
    TQxCustomPanelTitre* titre = Bandeau(fiche);
    ASSERT_NE(titre, nullptr);
    EXPECT_FALSE(titre->BoutonVisible(TBoutonTitre::btAide));
    EXPECT_TRUE(titre->BoutonVisible(TBoutonTitre::btFermer));
    EXPECT_FALSE(titre->BoutonVisible(TBoutonTitre::btConfiguration));
    const int h = titre->height();
    const int hauteur = fiche.height();
    EXPECT_EQ(titre->geometry(), QRect(4, 4, 416, h));
    EXPECT_EQ(fiche.ZoneClient()->geometry(), QRect(4, 4 + h + 4, 416, hauteur - 8 - h - 4));
    const int client = fiche.ClientHeight();
    fiche.SetAvecTitre(false);
    EXPECT_EQ(fiche.ClientHeight(), client);
    EXPECT_EQ(fiche.height(), hauteur - h - 4);
    EXPECT_TRUE(titre->isHidden());
    EXPECT_EQ(fiche.ZoneClient()->geometry().top(), 4);
    fiche.SetAvecTitre(true);
    EXPECT_EQ(fiche.ClientHeight(), client);
    EXPECT_EQ(fiche.height(), hauteur);

    // A title that wraps makes a taller banner, and a taller form with the same client area.
    const QString longTitre = QString(QStringLiteral("mot ")).repeated(60);
    fiche.SetCaption(longTitre);
    EXPECT_EQ(titre->Caption(), longTitre);
    ASSERT_GT(titre->height(), h);
    EXPECT_EQ(fiche.height(), hauteur + titre->height() - h);
    EXPECT_EQ(fiche.ClientHeight(), client);
    EXPECT_EQ(fiche.ZoneClient()->geometry().top(), 4 + titre->height() + 4);

    fiche.AjouterBoutonTitre(-1, QStringLiteral("Imprimer"));
    EXPECT_NE(titre->BoutonParNom(QStringLiteral("Imprimer")), nullptr);
    fiche.SupprimerBoutonTitre(QStringLiteral("Imprimer"));
    EXPECT_EQ(titre->BoutonParNom(QStringLiteral("Imprimer")), nullptr);
}

// Requests to repaint the banner wait for the event loop, which repaints it.
TEST(FormeArrondie, BannerRepaintsWaitForTheEventLoop)
{
    TQxSkinFormArrondie fiche;
    TQxCustomPanelTitre* titre = Bandeau(fiche);
    ASSERT_NE(titre, nullptr);
    fiche.show();
    QCoreApplication::processEvents();
    CompteurPeintures compteur(titre);
    fiche.SetCaption(QStringLiteral("Un"));
    fiche.SetAide(true);
    fiche.RedessinerTitre();
    EXPECT_EQ(compteur.Peintures, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return compteur.Peintures >= 1; }, 2000));
    const int avant = compteur.Peintures;
    fiche.RedessinerTitre();
    EXPECT_TRUE(QTest::qWaitFor([&] { return compteur.Peintures > avant; }, 2000));
}

TEST(FormeArrondie, HitRule)
{
    // A window of 200 × 100, border 4, banner of 20 at (4, 4): the client origin is at (4, 28).
    TGeometrieFiche g;
    g.Largeur = 200;
    g.Hauteur = 100;
    g.BorderWidth = 4;
    g.Titre = true;
    g.HauteurTitre = 20;
    g.RectTitre = QRect(0, -24, 192, 20);
    g.Grip = QRect(200 - 17, 76 - 17, 17, 17);
    struct Cas {
        bool resizeable;
        QPoint point;
        bool bouton;
        TZoneFiche attendue;
    };
    const Cas cas[] = {
        {false, {50, -10}, true, TZoneFiche::zfBoutonTitre},
        {false, {50, -10}, false, TZoneFiche::zfTitre},
        {false, {50, 30}, false, TZoneFiche::zfClient},
        {false, {190, 70}, false, TZoneFiche::zfClient},
        {false, {0, 30}, false, TZoneFiche::zfClient},
        {true, {190, 70}, false, TZoneFiche::zfGrip},
        // Bottom before right in their overlap, right before top.
        {true, {100, 72}, false, TZoneFiche::zfBas},
        {true, {195, 50}, false, TZoneFiche::zfDroite},
        {true, {195, 73}, false, TZoneFiche::zfGrip},
        {true, {100, -27}, false, TZoneFiche::zfHaut},
        {true, {3, 40}, false, TZoneFiche::zfGauche},
        {true, {3, -10}, true, TZoneFiche::zfGauche},
        {true, {100, 40}, false, TZoneFiche::zfClient},
        {true, {100, -10}, true, TZoneFiche::zfBoutonTitre},
    };
    for (const Cas& c : cas) {
        g.Resizeable = c.resizeable;
        EXPECT_EQ(ZoneAuPoint(g, c.point, c.bouton), c.attendue)
            << c.resizeable << " " << c.point.x() << "," << c.point.y();
    }
    // Away from the grip, the bottom edge wins over the right one.
    g.Resizeable = true;
    g.Grip = QRect();
    EXPECT_EQ(ZoneAuPoint(g, {195, 73}, false), TZoneFiche::zfBas);
    // Without banner the top edge is 8 pixels around the client origin.
    g.Titre = false;
    EXPECT_EQ(ZoneAuPoint(g, {100, 3}, false), TZoneFiche::zfHaut);
    EXPECT_EQ(ZoneAuPoint(g, {100, -7}, false), TZoneFiche::zfHaut);
    EXPECT_EQ(ZoneAuPoint(g, {100, 8}, false), TZoneFiche::zfClient);
}

TEST(FormeArrondie, FormPointsThroughItsBanner)
{
    TQxSkinFormArrondie fiche;
    TQxCustomPanelTitre* titre = Bandeau(fiche);
    ASSERT_NE(titre, nullptr);
    fiche.show();
    // A point of the banner in the form's client coordinates.
    const auto client = [&](QPoint dansTitre) { return titre->mapTo(&fiche, dansTitre) - fiche.ZoneClient()->pos(); };
    ASSERT_NE(titre->BoutonFermerControle(), nullptr);
    const QPoint croix = client(titre->BoutonFermerControle()->geometry().center());
    EXPECT_EQ(fiche.ZoneAuPointClient(croix), TZoneFiche::zfBoutonTitre);
    EXPECT_EQ(fiche.ZoneAuPointClient(client(QPoint(100, 8))), TZoneFiche::zfTitre);
    // Without its close button, the same place moves the form.
    fiche.SetFermer(false);
    EXPECT_EQ(fiche.ZoneAuPointClient(croix), TZoneFiche::zfTitre);
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(0, 100)), TZoneFiche::zfClient);
    fiche.SetResizeable(true);
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(0, 100)), TZoneFiche::zfGauche);
}

TEST(FormeArrondie, BannerButtons)
{
    std::vector<std::string> aides;
    // Records the keys that reach the help routine; the boxes it shows are tested with the translation editor.
    TInstallationCrochet aide(CrochetsDeFicheArrondie().EditerTraduction, [&](const std::string& cle) {
        aides.push_back(cle);
        return 0;
    });
    TQxSkinFormArrondie fiche;
    TQxCustomPanelTitre* titre = Bandeau(fiche);
    ASSERT_NE(titre, nullptr);
    std::vector<std::string> journal;
    fiche.OnBoutonAideTitreClick = [&](QObject* s) {
        EXPECT_EQ(s, &fiche);
        journal.push_back("aide");
    };
    fiche.OnBoutonConfigutationTitreClick = [&](QObject*) { journal.push_back("configuration"); };
    fiche.OnBoutonFermerTitreClick = [&](QObject*) {
        journal.push_back(fiche.isVisible() ? "fermer ouverte" : "fermer fermee");
    };
    fiche.show();
    const auto cliquer = [](QWidget* bouton) {
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(9, 9));
    };
    // A help topic with the button hidden: the event, not the help.
    fiche.SetIdentifiantAide("AideClasses");
    ASSERT_TRUE(titre->OnAideClick);
    titre->OnAideClick(titre);
    fiche.SetAide(true);
    EXPECT_TRUE(titre->BoutonVisible(TBoutonTitre::btAide));
    cliquer(titre->BoutonAideControle());
    EXPECT_EQ(aides, (std::vector<std::string>{"AideClasses"}));
    fiche.SetIdentifiantAide("");
    cliquer(titre->BoutonAideControle());
    fiche.SetConfiguration(true);
    cliquer(titre->BoutonConfigurationControle());
    cliquer(titre->BoutonFermerControle());
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_EQ(journal, (std::vector<std::string>{"aide", "aide", "configuration", "fermer ouverte"}));
}

TEST(FormeArrondie, EscapeClosesEvenFromAnEdit)
{
    TQxSkinFormArrondie fiche;
    auto* saisie = new QLineEdit(fiche.ZoneClient());
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    saisie->setFocus();
    ASSERT_TRUE(fiche.isVisible());
    QTest::keyClick(saisie, Qt::Key_Escape);
    EXPECT_FALSE(fiche.isVisible());
}

TEST(FormeArrondie, SkinAndCodeConstructor)
{
    TJeuxCouleurs jeu = JeuxCouleursPredefinis()[2];
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(jeu);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    TQxSkinFormArrondie fiche(nullptr, &image, &skin, QStringLiteral("Salles"));
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Salles"));
    ASSERT_NE(Bandeau(fiche), nullptr);
    EXPECT_EQ(Bandeau(fiche)->Caption(), QStringLiteral("Salles"));
    EXPECT_EQ(Bandeau(fiche)->Image(), image);
    EXPECT_EQ(fiche.QxSkinData(), &skin);
    EXPECT_EQ(fiche.Color(), jeu.Couleurs[0]);
    EXPECT_EQ(fiche.CouleurBordure().CouleurActive(), jeu.Couleurs[5]);

    TQxSkinFormArrondie autre;
    TQxbsSkinData* recu = nullptr;
    autre.OnPostInitSkinData = [&](TQxbsSkinData* s) { recu = s; };
    autre.SetQxSkinData(&skin);
    EXPECT_EQ(recu, &skin);
    // The outline is the window's shape and its border is drawn in colour 5.
    autre.show();
    const QImage vue = vok::test::Capturer(autre, QStringLiteral("forme-arrondie"));
    // The top-left corner stays square.
    EXPECT_TRUE(autre.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(autre.mask().contains(QPoint(423, 0)));
    EXPECT_FALSE(autre.mask().contains(QPoint(0, 210)));
    EXPECT_TRUE(autre.mask().contains(QPoint(200, 0)));
    EXPECT_EQ(vue.pixelColor(200, 0), QCouleur(jeu.Couleurs[5]));
    EXPECT_EQ(vue.pixelColor(200, 100), QCouleur(jeu.Couleurs[0]));
}

// Two boxes without parent shown in turn, each while the other is in front: the second showing must not attach
// the first back to it, or the next modal box would walk their attachments forever.
TEST(FormeArrondie, BoxesShownInTurnNeverAttachInALoop)
{
    TQxSkinFormArrondie a;
    TQxSkinFormArrondie b;
    a.show();
    QApplication::setActiveWindow(&a);
    b.show();
    ASSERT_NE(b.windowHandle(), nullptr);
    EXPECT_EQ(b.windowHandle()->transientParent(), a.windowHandle());
    a.hide();
    QApplication::setActiveWindow(&b);
    a.show();
    EXPECT_EQ(b.windowHandle()->transientParent(), a.windowHandle());
    EXPECT_EQ(a.windowHandle()->transientParent(), nullptr);
    // A modal box shown now ends.
    QDialog modale;
    QTimer::singleShot(0, &modale, &QDialog::accept);
    EXPECT_EQ(modale.exec(), QDialog::Accepted);
}

} // namespace
