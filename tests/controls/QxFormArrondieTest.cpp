#include "controls/QxFormArrondie.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Crochets.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A banner of 20 pixels with one button at its right end; it records what the form asks.
class FauxBandeau : public QWidget, public IBandeauTitre {
public:
    explicit FauxBandeau(QWidget* fiche) : QWidget(fiche), Bouton(new QWidget(this))
    {
        resize(100, 20);
        Bouton->setGeometry(0, 2, 16, 16);
    }
    QWidget* Controle() override { return this; }
    QString Caption() const override { return Texte; }
    void SetCaption(const QString& texte) override { Texte = texte; }
    void SetImage(const QImage& image) override { ImageRecue = image; }
    bool BoutonVisible(TBoutonTitre b) const override { return Visibles.at(b); }
    void AfficherBouton(TBoutonTitre b, bool v) override { Visibles[b] = v; }
    void SetClicBouton(TBoutonTitre b, std::function<void()> clic) override { Clics[b] = std::move(clic); }
    void AjouterBoutonNomme(int32_t, const QString& nom) override { Noms.push_back(nom); }
    void SupprimerBoutonNomme(const QString& nom) override { std::erase(Noms, nom); }
    void SetSurHauteurChange(std::function<void(int32_t, int32_t)> e) override { HauteurChange = std::move(e); }
    QWidget* ControleAuPoint(QPoint p) const override
    {
        return QRect(width() - 20, 2, 16, 16).contains(p) ? Bouton : nullptr;
    }
    void Peindre() override { ++Peintures; }

    void ChangerHauteur(int h)
    {
        const int ancienne = height();
        resize(width(), h);
        HauteurChange(ancienne, h);
    }

    QWidget* Bouton;
    QString Texte;
    QImage ImageRecue;
    std::map<TBoutonTitre, bool> Visibles;
    std::map<TBoutonTitre, std::function<void()>> Clics;
    std::vector<QString> Noms;
    std::function<void(int32_t, int32_t)> HauteurChange;
    int Peintures = 0;
};

// Forms made under it get a fake banner.
struct AvecFauxBandeau {
    FauxBandeau* Dernier = nullptr;
    TInstallationCrochet<std::function<IBandeauTitre*(QWidget*, bool)>> Creer{
        CrochetsDeFicheArrondie().CreerTitre, [this](QWidget* fiche, bool) {
            Dernier = new FauxBandeau(fiche);
            return Dernier;
        }};
};

TEST(FormeArrondie, DefaultsWithoutBanner)
{
    // The form without the hook that the title banners fill at start-up.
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
    AvecFauxBandeau faux;
    TQxSkinFormArrondie fiche;
    ASSERT_EQ(fiche.Titre(), faux.Dernier);
    EXPECT_FALSE(faux.Dernier->Visibles[TBoutonTitre::btAide]);
    EXPECT_TRUE(faux.Dernier->Visibles[TBoutonTitre::btFermer]);
    EXPECT_FALSE(faux.Dernier->Visibles[TBoutonTitre::btConfiguration]);
    EXPECT_EQ(faux.Dernier->geometry(), QRect(4, 4, 416, 20));
    EXPECT_EQ(fiche.ZoneClient()->geometry(), QRect(4, 4 + 24, 416, 211 - 8 - 24));
    const int client = fiche.ClientHeight();
    fiche.SetAvecTitre(false);
    EXPECT_EQ(fiche.ClientHeight(), client);
    EXPECT_EQ(fiche.height(), 211 - 24);
    EXPECT_TRUE(faux.Dernier->isHidden());
    EXPECT_EQ(fiche.ZoneClient()->geometry().top(), 4);
    fiche.SetAvecTitre(true);
    EXPECT_EQ(fiche.ClientHeight(), client);
    EXPECT_EQ(fiche.height(), 211);

    // A taller banner makes a taller form with the same client area.
    faux.Dernier->ChangerHauteur(30);
    EXPECT_EQ(fiche.height(), 221);
    EXPECT_EQ(fiche.ClientHeight(), client);

    fiche.SetCaption(QStringLiteral("Classes"));
    EXPECT_EQ(faux.Dernier->Texte, QStringLiteral("Classes"));
    fiche.AjouterBoutonTitre(-1, QStringLiteral("Imprimer"));
    EXPECT_EQ(faux.Dernier->Noms, (std::vector<QString>{QStringLiteral("Imprimer")}));
    fiche.SupprimerBoutonTitre(QStringLiteral("Imprimer"));
    EXPECT_TRUE(faux.Dernier->Noms.empty());
}

TEST(FormeArrondie, BannerRepaintsAreCoalesced)
{
    AvecFauxBandeau faux;
    TQxSkinFormArrondie fiche;
    QCoreApplication::processEvents();
    faux.Dernier->Peintures = 0;
    fiche.SetCaption(QStringLiteral("Un"));
    fiche.SetAide(true);
    fiche.RedessinerTitre();
    EXPECT_EQ(faux.Dernier->Peintures, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(faux.Dernier->Peintures, 1);
    fiche.RedessinerTitre();
    QCoreApplication::processEvents();
    EXPECT_EQ(faux.Dernier->Peintures, 2);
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
    AvecFauxBandeau faux;
    TQxSkinFormArrondie fiche;
    // Client origin (4, 28); the banner's button at its right end.
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(420 - 4 - 10, -14)), TZoneFiche::zfBoutonTitre);
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(100, -14)), TZoneFiche::zfTitre);
    faux.Dernier->Bouton->hide();
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(420 - 4 - 10, -14)), TZoneFiche::zfTitre);
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(0, 100)), TZoneFiche::zfClient);
    fiche.SetResizeable(true);
    EXPECT_EQ(fiche.ZoneAuPointClient(QPoint(0, 100)), TZoneFiche::zfGauche);
}

TEST(FormeArrondie, BannerButtons)
{
    AvecFauxBandeau faux;
    std::vector<std::string> aides;
    TInstallationCrochet aide(CrochetsDeFicheArrondie().EditerTraduction, [&](const std::string& cle) {
        aides.push_back(cle);
        return 0;
    });
    TQxSkinFormArrondie fiche;
    std::vector<std::string> journal;
    fiche.OnBoutonAideTitreClick = [&](QObject* s) {
        EXPECT_EQ(s, &fiche);
        journal.push_back("aide");
    };
    fiche.OnBoutonConfigutationTitreClick = [&](QObject*) { journal.push_back("configuration"); };
    fiche.OnBoutonFermerTitreClick = [&](QObject*) {
        journal.push_back(fiche.isVisible() ? "fermer ouverte" : "fermer fermee");
    };
    // A help topic with the button hidden: the event, not the help.
    fiche.SetIdentifiantAide("AideClasses");
    faux.Dernier->Clics[TBoutonTitre::btAide]();
    fiche.SetAide(true);
    EXPECT_TRUE(faux.Dernier->Visibles[TBoutonTitre::btAide]);
    faux.Dernier->Clics[TBoutonTitre::btAide]();
    EXPECT_EQ(aides, (std::vector<std::string>{"AideClasses"}));
    fiche.SetIdentifiantAide("");
    faux.Dernier->Clics[TBoutonTitre::btAide]();
    faux.Dernier->Clics[TBoutonTitre::btConfiguration]();
    fiche.show();
    faux.Dernier->Clics[TBoutonTitre::btFermer]();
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
    AvecFauxBandeau faux;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    TQxSkinFormArrondie fiche(nullptr, &image, &skin, QStringLiteral("Salles"));
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Salles"));
    EXPECT_EQ(faux.Dernier->ImageRecue, image);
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

} // namespace
