#include "controls/base/QxArrondi.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vok::test::Capturer;

constexpr TColor BlancArr = CouleurRGB(0xFF, 0xFF, 0xFF);
constexpr TColor BleuArr = CouleurRGB(0x20, 0x40, 0xC0);
constexpr TColor RougeArr = CouleurRGB(0xE0, 0x10, 0x10);
constexpr TColor VertArr = CouleurRGB(0x10, 0xC0, 0x10);

QColor QArr(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A white form holding a rounded blue panel of 100 × 40 at (10, 10), framed 2 pixels wide.
struct FicheArrondie {
    std::unique_ptr<TVokPanel> Fond = std::make_unique<TVokPanel>();
    TQxPanelArrondi* Panneau;

    FicheArrondie()
    {
        Fond->resize(120, 60);
        Fond->SetBevelOuter(TBevelCut::bvNone);
        Fond->SetColor(BlancArr);
        Panneau = new TQxPanelArrondi(Fond.get());
        Panneau->setGeometry(10, 10, 100, 40);
        Panneau->SetColor(BleuArr);
        Panneau->SetCoinsArrondis({TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                   TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
        Panneau->SetRayonCourbure(10);
        Panneau->SetBordure(true);
        Panneau->SetLargeurBordure(2);
        Panneau->CouleurBordure().SetCouleurActive(RougeArr);
        Panneau->CouleurBordure().SetCouleurInactive(VertArr);
    }
    QImage Capture(const QString& nom)
    {
        // The first painting gives the panel its shape; the second shows it.
        Capturer(*Fond, nom);
        return Capturer(*Fond, nom);
    }
};

TEST(Arrondi, MaskAndBorderOnTheGrab)
{
    FicheArrondie f;
    QImage image = f.Capture(QStringLiteral("arrondi-actif"));
    EXPECT_FALSE(f.Panneau->mask().isEmpty());
    EXPECT_FALSE(f.Panneau->AReconstruire());
    // Corners show the form through; the middle of an edge is the border; inside is the panel.
    EXPECT_EQ(image.pixelColor(10, 10), QArr(BlancArr));
    EXPECT_EQ(image.pixelColor(109, 49), QArr(BlancArr));
    EXPECT_EQ(image.pixelColor(60, 10), QArr(RougeArr));
    EXPECT_EQ(image.pixelColor(60, 11), QArr(RougeArr));
    EXPECT_EQ(image.pixelColor(60, 12), QArr(BleuArr));
    EXPECT_EQ(image.pixelColor(10, 30), QArr(RougeArr));
    EXPECT_EQ(image.pixelColor(60, 30), QArr(BleuArr));

    // Disabled: the inactive colour.
    f.Panneau->setEnabled(false);
    image = f.Capture(QStringLiteral("arrondi-inactif"));
    EXPECT_EQ(image.pixelColor(60, 10), QArr(VertArr));

    // A resize rebuilds the shape.
    f.Panneau->resize(60, 40);
    image = f.Capture(QStringLiteral("arrondi-retaille"));
    EXPECT_EQ(f.Panneau->mask().boundingRect(), QRect(0, 0, 60, 40));
    EXPECT_EQ(image.pixelColor(69, 49), QArr(BlancArr));
}

// A panel its children cover is never painted: its shape follows a resize at once, so that it does not go on
// clipping them to its former size.
TEST(Arrondi, AGrownPanelTakesItsNewShapeWithoutBeingPainted)
{
    FicheArrondie f;
    f.Fond->show();
    f.Capture(QStringLiteral("arrondi-avant"));
    ASSERT_EQ(f.Panneau->mask().boundingRect(), QRect(0, 0, 100, 40));
    f.Panneau->resize(110, 50);
    EXPECT_EQ(f.Panneau->mask().boundingRect(), QRect(0, 0, 110, 50));
    EXPECT_FALSE(f.Panneau->AReconstruire());
}

TEST(Arrondi, RadiusAndCornersFromAndToParents)
{
    TQxPanelArrondi parent;
    parent.SetRayonCourbure(12);
    EXPECT_FALSE(parent.ParentRayonCourbure());
    auto* intermediaire = new QWidget(&parent);
    auto* enfant = new TQxPanelArrondi(intermediaire);
    // Created under it: takes the parent's radius and corners.
    EXPECT_EQ(enfant->RayonCourbure(), 12);
    EXPECT_TRUE(enfant->ParentRayonCourbure());

    // Passed down through a widget without the interface, and again later.
    parent.SetRayonCourbure(5);
    EXPECT_EQ(enfant->RayonCourbure(), 5);
    parent.SetRayonCourbure(6);
    EXPECT_EQ(enfant->RayonCourbure(), 6);

    // Its own radius cuts the tie; the flag back takes the parent's again.
    enfant->SetRayonCourbure(3);
    EXPECT_FALSE(enfant->ParentRayonCourbure());
    parent.SetRayonCourbure(7);
    EXPECT_EQ(enfant->RayonCourbure(), 3);
    enfant->SetParentRayonCourbure(true);
    EXPECT_EQ(enfant->RayonCourbure(), 7);

    // Corners: the parent's own value keeps the tie, another cuts it.
    const TCoinsArrondis tous{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                              TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit};
    parent.SetCoinsArrondis(tous);
    EXPECT_EQ(enfant->CoinsArrondis(), tous);
    EXPECT_TRUE(enfant->ParentCoinsArrondis());
    enfant->DebutChargement();
    enfant->SetCoinsArrondis(TCoinsArrondis{});
    enfant->FinChargement();
    EXPECT_TRUE(enfant->ParentCoinsArrondis());
    enfant->SetCoinsArrondis(tous);
    EXPECT_TRUE(enfant->ParentCoinsArrondis());
    enfant->SetCoinsArrondis(TCoinsArrondis{});
    EXPECT_FALSE(enfant->ParentCoinsArrondis());
    parent.SetCoinsArrondis(CoinsArrondisParDefaut);
    EXPECT_EQ(enfant->CoinsArrondis(), TCoinsArrondis{});
    enfant->SetParentCoinsArrondis(true);
    EXPECT_EQ(enfant->CoinsArrondis(), CoinsArrondisParDefaut);

    // While the panel loads, its radius keeps the stored flag.
    auto* charge = new TQxPanelArrondi(&parent);
    charge->DebutChargement();
    charge->SetRayonCourbure(20);
    EXPECT_TRUE(charge->ParentRayonCourbure());
    charge->FinChargement();
}

TEST(Arrondi, PanelDefaultsAndActiveColours)
{
    TQxPanelArrondi p;
    EXPECT_EQ(p.RayonCourbure(), 8);
    EXPECT_EQ(p.CoinsArrondis(), CoinsArrondisParDefaut);
    EXPECT_FALSE(p.Bordure());
    EXPECT_EQ(p.LargeurBordure(), 1u);
    EXPECT_EQ(p.CouleurBordure().CouleurActive(), CouleurBordureParDefaut);
    EXPECT_EQ(p.CouleurBordure().CouleurInactive(), CouleurBordureParDefaut);
    EXPECT_EQ(p.BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(p.font().family(), QStringLiteral("Arial"));

    TQxCouleurActive c(nullptr);
    EXPECT_EQ(c.CouleurActive(), 0);
    EXPECT_EQ(c.CouleurInactive(), CouleurBordureParDefaut);
    c.FixerCouleur(false, RougeArr);
    c.FixerCouleur(true, VertArr);
    EXPECT_EQ(c.Couleur(true), VertArr);
    EXPECT_EQ(c.Couleur(false), RougeArr);
}

} // namespace
