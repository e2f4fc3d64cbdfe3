#include "settings/ui/Curseur.h"
#include "settings/ui/Peigne.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>

namespace {

constexpr QRgb FondDessinDP = 0xFFFF00FF; // a colour neither control draws with

QImage DessinerControleDP(QWidget& controle, const std::function<void(QPainter&)>& peindre)
{
    QImage image(controle.size(), QImage::Format_ARGB32);
    image.fill(FondDessinDP);
    QPainter peintre(&image);
    peindre(peintre);
    return image;
}

// The runs of drawn pixels along a row of the picture.
int TraitsDeLaLigne(const QImage& image, int y)
{
    int n = 0;
    bool dedans = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool encre = image.pixel(x, y) != FondDessinDP;
        n += encre && !dedans ? 1 : 0;
        dedans = encre;
    }
    return n;
}

// The flag stands right of the post for trDroit and is mirrored for trGauche; the post reaches the bottom.
TEST(CurseurDP, TheFlagPointsTheWayOfItsDirection)
{
    TCurseurDP curseur;
    ASSERT_EQ(curseur.size(), QSize(25, 20));
    curseur.resize(31, 40);
    struct Cas {
        TSens Sens;
        QPoint Drapeau, Vide, Poteau;
    };
    for (const Cas& c : {Cas{TSens::trDroit, {22, 12}, {2, 12}, {4, 30}}, Cas{TSens::trGauche, {8, 12}, {28, 12}, {26, 30}}}) {
        curseur.SetSens(c.Sens);
        const QImage image = DessinerControleDP(curseur, [&](QPainter& p) { curseur.Peindre(p); });
        EXPECT_NE(image.pixel(c.Drapeau), FondDessinDP) << int(c.Sens);
        EXPECT_EQ(image.pixel(c.Vide), FondDessinDP) << int(c.Sens);
        EXPECT_NE(image.pixel(c.Poteau), FondDessinDP) << int(c.Sens);
    }
    // The outline's seven points, mirrored on the control's width.
    const QPolygon droit = TCurseurDP::Contour(TSens::trDroit, 5, 31, 40);
    const QPolygon gauche = TCurseurDP::Contour(TSens::trGauche, 5, 31, 40);
    ASSERT_EQ(droit.size(), 7);
    EXPECT_EQ(droit[2], QPoint(30, 0));
    EXPECT_EQ(droit[6], QPoint(5, 39));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(gauche[i], QPoint(30 - droit[i].x(), droit[i].y()));
}

// Raised edges are light on top and dark underneath; sunken ones the other way round; none without relief.
TEST(CurseurDP, TheReliefSwapsTheLightAndDarkEdges)
{
    TCurseurDP curseur;
    curseur.resize(31, 40);
    curseur.SetColor(clBlack);
    const auto haut = [&](TRelief relief) {
        curseur.SetRelief(relief);
        const QImage image = DessinerControleDP(curseur, [&](QPainter& p) { curseur.Peindre(p); });
        // The top edge of the post's shoulder, from (0, 15) to (15, 15).
        return QColor(image.pixel(7, 15));
    };
    const QColor eleve = haut(TRelief::rfHaut), enfonce = haut(TRelief::rfBas), sans = haut(TRelief::rfSans);
    EXPECT_GT(eleve.lightness(), enfonce.lightness());
    EXPECT_EQ(sans, QColor(Qt::black));
}

// One long tooth an hour, whatever the places per hour; short ticks only with 4 or 6 places an hour.
TEST(Peigne, TheRulerShowsOneLongToothAnHour)
{
    TPeigne peigne;
    EXPECT_EQ(peigne.size(), QSize(190, 150));
    peigne.resize(400, 18);
    peigne.SetEpaisseur(2);
    peigne.SetHauteurGraduation(8);
    struct Cas {
        int Heures, Places, Largeur, TraitsBas;
    };
    // Near the bottom (above the base): every tooth, half mark and tick.
    for (const Cas& c : {Cas{5, 2, 40, 10}, Cas{6, 2, 33, 12}, Cas{5, 4, 20, 20}, Cas{4, 6, 16, 24}, Cas{5, 1, 80, 10}}) {
        peigne.SetNbHeures(c.Heures);
        peigne.SetNbPlacesParheure(c.Places);
        const QImage image = DessinerControleDP(peigne, [&](QPainter& p) { peigne.Peindre(p); });
        EXPECT_EQ(TraitsDeLaLigne(image, 1), c.Heures) << c.Heures << "x" << c.Places;
        EXPECT_EQ(TraitsDeLaLigne(image, 13), c.TraitsBas) << c.Heures << "x" << c.Places;
        EXPECT_EQ(peigne.LargeurPlace(), c.Largeur);
    }
    peigne.SetNbHeures(0);
    const QImage vide = DessinerControleDP(peigne, [&](QPainter& p) { peigne.Peindre(p); });
    EXPECT_EQ(TraitsDeLaLigne(vide, 17), 0);
}

} // namespace
