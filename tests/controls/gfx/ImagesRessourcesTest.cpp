#include "controls/gfx/Curseurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/RegionArrondie.h"
#include "framework/base/ModuleDeLangue.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtGui/QPainter>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A data folder of the test's own, with a language module folder beside it; both hold pictures.
class Images : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* d = std::getenv("VOK_DATA_DIR"))
            FAncien = d;
        ::setenv("VOK_DATA_DIR", FDossier.Chemin().c_str(), 1);
        fs::create_directories(FDossier / "images");
        fs::create_directories(FDossier / "module" / "images");
    }
    void TearDown() override
    {
        ReinitialiserModulesDeLangue();
        FixerModeDaltonien(0);
        OublierVariantesDaltonien();
        if (FAncien.empty())
            ::unsetenv("VOK_DATA_DIR");
        else
            ::setenv("VOK_DATA_DIR", FAncien.c_str(), 1);
    }
    void Image(const fs::path& dossier, const std::string& fichier, QColor couleur)
    {
        QImage image(3, 4, QImage::Format_ARGB32);
        image.fill(couleur);
        ASSERT_TRUE(image.save(QString::fromStdString((dossier / "images" / fichier).string())));
    }
    static QColor Couleur(const QImage& image) { return image.pixelColor(0, 0); }

    vok::test::DossierTemporaire FDossier{"vok-images"};
    std::string FAncien;
};

TEST_F(Images, ReadFromTheLanguageModuleThenTheData)
{
    Image(FDossier.Chemin(), "Essai.png", Qt::red);
    Image(FDossier.Chemin(), "Seule.png", Qt::blue);
    Image(FDossier / "module", "Essai.png", Qt::green);
    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Essai")), QColor(Qt::red));

    TModuleDeRessources module(FDossier / "module", {});
    module.Installer();
    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Essai")), QColor(Qt::green));
    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Seule")), QColor(Qt::blue));
    EXPECT_EQ(ChargerImageRessource(TClasseGraphique::Png, "Seule").size(), QSize(3, 4));
}

TEST_F(Images, FoundWhateverTheCaseOfTheirName)
{
    Image(FDossier.Chemin(), "CocheVerte.png", Qt::green);
    QImage image;
    EXPECT_TRUE(LireImageRessource(TClasseGraphique::Png, "COCHEVERTE", image));
    EXPECT_EQ(Couleur(image), QColor(Qt::green));
    // A picture added after a first search is found too.
    EXPECT_FALSE(LireImageRessource(TClasseGraphique::Png, "cocherouge", image));
    Image(FDossier.Chemin(), "CocheRouge.png", Qt::red);
    EXPECT_TRUE(LireImageRessource(TClasseGraphique::Png, "cocherouge", image));
    EXPECT_EQ(Couleur(image), QColor(Qt::red));
}

TEST_F(Images, MissingPicturesAreBlankTwoByTwo)
{
    Image(FDossier.Chemin(), "Essai.png", Qt::red);
    struct Cas {
        TClasseGraphique classe;
        std::string nom;
        bool transparente;
    };
    for (const Cas& c : {Cas{TClasseGraphique::Png, "Absente", true}, Cas{TClasseGraphique::Bitmap, "Essai", false},
                         Cas{TClasseGraphique::Jpeg, "Essai", false}, Cas{TClasseGraphique::Png, "../images/Essai", true},
                         Cas{TClasseGraphique::Icone, "", false}}) {
        const QImage image = ChargerImageRessource(c.classe, c.nom);
        EXPECT_EQ(image.size(), QSize(2, 2)) << c.nom;
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), c.transparente ? 0 : 255) << c.nom;
    }
    // A file that is no picture reads as none.
    vok::test::EcrireFichier(FDossier / "images" / "Abime.png", "pas une image");
    QImage image;
    EXPECT_FALSE(LireImageRessource(TClasseGraphique::Png, "Abime", image));
}

TEST_F(Images, ColourBlindVariantsByClassAndNameWhateverTheCase)
{
    Image(FDossier.Chemin(), "Coche.png", Qt::red);
    Image(FDossier.Chemin(), "DaltonienCoche.png", Qt::blue);
    Image(FDossier.Chemin(), "Autre.png", Qt::red);
    DeclarerVarianteDaltonien(TClasseGraphique::Png, "COCHE");
    EXPECT_TRUE(EstVarianteDeclaree("tqxpngobject-#coche"));
    EXPECT_FALSE(AVarianteDaltonien(TClasseGraphique::Bitmap, "Coche"));

    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Coche")), QColor(Qt::red));
    FixerModeDaltonien(1);
    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Coche")), QColor(Qt::blue));
    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Autre")), QColor(Qt::red));
    FixerModeDaltonien(2);
    EXPECT_EQ(Couleur(ChargerImageRessource(TClasseGraphique::Png, "Coche")), QColor(Qt::red));
}

TEST_F(Images, TextOnPicturesCentringAndTransparentBackground)
{
    Image(FDossier.Chemin(), "Fond.png", Qt::transparent);
    TTraitementImageEcriture ecriture(TClasseGraphique::Png, "Fond", QStringLiteral("A"), QStringLiteral("DejaVu Sans"),
                                      2, clBlack, fsGras);
    const QImage image = ecriture.Executer();
    EXPECT_EQ(image.size(), QSize(3, 4));
    EXPECT_TRUE(image.hasAlphaChannel());

    QImage grande(20, 20, QImage::Format_RGB32);
    grande.fill(Qt::white);
    EcrireTexteSurImage(grande, QStringLiteral("I"), QStringLiteral("DejaVu Sans"), 0, clBlack, 10);
    int gauche = 20, droite = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (grande.pixelColor(x, y).lightness() < 128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    ASSERT_GE(droite, gauche);
    EXPECT_NEAR((gauche + droite) / 2.0, 9.5, 2.5);

    // Centred when smaller, from the edge when larger.
    QImage toile(30, 30, QImage::Format_RGB32);
    toile.fill(Qt::white);
    QImage petite(4, 40, QImage::Format_RGB32);
    petite.fill(Qt::black);
    {
        QPainter p(&toile);
        DessinerGraphiqueCentre(petite, p, QRect(0, 5, 30, 20));
    }
    EXPECT_EQ(toile.pixelColor(13, 5), QColor(Qt::black));
    EXPECT_EQ(toile.pixelColor(12, 5), QColor(Qt::white));
    EXPECT_EQ(toile.pixelColor(13, 4), QColor(Qt::white));

    QImage bitmap;
    DessinerDansBitmap(ChargerImageRessource(TClasseGraphique::Png, "Fond"), bitmap, clFuchsia);
    EXPECT_EQ(bitmap.size(), QSize(3, 4));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(255, 0, 255));
}

TEST(Curseurs, CountedAndLoadedOnce)
{
    const int32_t avant = UtilisateursCurseurs();
    ChargerCurseurs();
    const QCursor* premier = CurseurProgramme(1);
    ChargerCurseurs();
    EXPECT_EQ(UtilisateursCurseurs(), avant + 2);
    EXPECT_EQ(CurseurProgramme(1), premier);
    LibererCurseurs();
    EXPECT_EQ(UtilisateursCurseurs(), avant + 1);
    for (int32_t i = 1; i <= NombreCurseursProgramme; ++i)
        EXPECT_NE(CurseurProgramme(i), nullptr) << i;
    EXPECT_EQ(CurseurProgramme(0), nullptr);
    EXPECT_EQ(CurseurProgramme(29), nullptr);
    EXPECT_STREQ(NomCurseur(28), "CurseurClic");
    EXPECT_STREQ(NomCurseur(14), "CurseurEclusion");
    // The shipped pictures give their own cursors; the rest a Qt shape.
    EXPECT_EQ(CurseurProgramme(16)->shape(), Qt::BitmapCursor);
    EXPECT_EQ(CurseurProgramme(25)->shape(), Qt::OpenHandCursor);
    LibererCurseurs();
    EXPECT_EQ(UtilisateursCurseurs(), avant);
}

TEST(RegionArrondie, RadiusCornersAndFrame)
{
    const QRect rect(0, 0, 100, 20);
    // Radius 15 on a height of 20 becomes 20: a squared corner is then 20 × 20.
    const QRegion hautGauche = CreerRegion(rect, 15, CoinsArrondisParDefaut);
    EXPECT_TRUE(hautGauche.contains(QPoint(0, 0)));
    EXPECT_TRUE(hautGauche.contains(QPoint(19, 19)));
    EXPECT_TRUE(hautGauche.contains(QPoint(0, 19)));
    EXPECT_FALSE(hautGauche.contains(QPoint(99, 0)));
    EXPECT_FALSE(hautGauche.contains(QPoint(99, 19)));
    EXPECT_TRUE(hautGauche.contains(QPoint(50, 0)));
    EXPECT_TRUE(hautGauche.contains(QPoint(5, 10)));
    EXPECT_FALSE(hautGauche.contains(QPoint(100, 10)));

    EXPECT_EQ(CreerRegion(rect, 15, TCoinsArrondis{}), QRegion(rect));
    const QRegion quatre = CreerRegion(QRect(10, 10, 60, 40), 8,
                                       {TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                        TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
    for (QPoint coin : {QPoint(10, 10), QPoint(69, 10), QPoint(10, 49), QPoint(69, 49)})
        EXPECT_FALSE(quatre.contains(coin)) << coin.x() << "," << coin.y();
    EXPECT_TRUE(quatre.contains(QPoint(40, 10)));
    EXPECT_TRUE(quatre.contains(QPoint(10, 30)));
    EXPECT_EQ(quatre.boundingRect(), QRect(10, 10, 60, 40));
    EXPECT_EQ(TCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                              TCoinsArrondisKind::akBasDroit}),
              CoinsArrondisParDefaut);

    const QRegion cadre = CadreRegion(QRegion(0, 0, 10, 10), 2);
    EXPECT_TRUE(cadre.contains(QPoint(1, 5)));
    EXPECT_FALSE(cadre.contains(QPoint(2, 5)));
    EXPECT_TRUE(cadre.contains(QPoint(8, 8)));
    EXPECT_TRUE(CadreRegion(QRegion(0, 0, 10, 10), 0).isEmpty());
}

} // namespace
