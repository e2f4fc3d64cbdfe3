#include "printing/ui/VclPrevi.h"

#include "controls/gfx/TexteTraduit.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vcl_previ_test {

// The panel of a print dialog, at its size there, with a week of days across and eight hours down.
class Apercu : public ::testing::Test {
protected:
    Apercu()
    {
        panneau.resize(240, 260);
        panneau.SetItems1({"Lun", "Mar", "Mer", "Jeu", "Ven"});
        panneau.SetItems2({"8h", "9h", "10h", "11h", "12h", "13h", "14h", "15h"});
        panneau.SetCouleurCoursTemoin(PreviCouleurFondMatiere);
    }
    QImage Peindre(const char* nom) { return vok::test::Capturer(panneau, QString::fromLatin1(nom)); }
    long Nombre(const QString& texte) const
    {
        return std::count(panneau.TextesEcrits().begin(), panneau.TextesEcrits().end(), texte);
    }
    static long PixelsDe(const QImage& image, QColor couleur)
    {
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == couleur;
        return n;
    }
    TVisualisation panneau;
};

TEST_F(Apercu, ALandscapePageOfA4SizesIsDrawnWiderThanTallWithItsMarginsDotted)
{
    EXPECT_EQ(panneau.LargeurPage(), 210);
    EXPECT_EQ(panneau.HauteurPage(), 297);
    panneau.SetFormat(TFormat::Paysage);
    panneau.SetMargeGauche(20);
    panneau.SetMargeHaut(30);
    const QImage image = Peindre("apercu-paysage");
    EXPECT_EQ(panneau.LargeurPage(), 297);
    EXPECT_EQ(panneau.HauteurPage(), 210);
    // Width first in landscape: the page takes the panel's width less 3 pixels a side.
    EXPECT_EQ(panneau.PageDroite - panneau.PageGauche, 234);
    EXPECT_EQ(panneau.PageBas - panneau.PageHaut, int(std::nearbyint(210 * 234 / 297.0)));
    EXPECT_EQ(image.pixelColor(panneau.PageGauche + 1, panneau.PageBas - 2), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(panneau.PageGauche - 2, panneau.PageBas - 2), QColor(Qt::white));

    // The left margin: a dotted red line, some pixels red and some not.
    const int x = panneau.PageGauche + int(std::nearbyint(20 * panneau.Rapport));
    int rouges = 0, autres = 0;
    for (int y = panneau.PageBas - 20; y < panneau.PageBas; ++y)
        (image.pixelColor(x, y) == QColor(Qt::red) ? rouges : autres)++;
    EXPECT_GT(rouges, 3);
    EXPECT_GT(autres, 3);

    // Back to portrait, the sizes swap again.
    panneau.SetFormat(TFormat::Portrait);
    Peindre("apercu-portrait");
    EXPECT_EQ(panneau.LargeurPage(), 210);
    EXPECT_EQ(panneau.HauteurPage(), 297);
    EXPECT_EQ(panneau.PageBas - panneau.PageHaut, 254);
}

TEST_F(Apercu, AZeroGridCountIsRefusedAndTheGridsFollowTheCounts)
{
    panneau.SetCommentaireTitre("6A");
    panneau.SetNombreX(3);
    panneau.SetNombreX(0);
    panneau.SetNombreY(0);
    EXPECT_EQ(panneau.NombreX(), 3);
    EXPECT_EQ(panneau.NombreY(), 1);
    panneau.SetNombreY(2);
    Peindre("apercu-3x2");
    EXPECT_EQ(Nombre(TexteTraduit("VclPreviTitre") + " 6A"), 6);
}

TEST_F(Apercu, OnlyTheListTitleGoesWithoutItsPrefix)
{
    panneau.SetCommentaireTitre("6A");
    const QString prefixe = TexteTraduit("VclPreviTitre") + " 6A";
    const struct {
        TTypeDessin Type;
        QString Titre;
    } cas[] = {{TTypeDessin::EmploiDuTemps, prefixe}, {TTypeDessin::ListeVOK, prefixe}, {TTypeDessin::Liste, "6A"}};
    for (const auto& c : cas) {
        panneau.SetTypeDessin(c.Type);
        Peindre("apercu-titre");
        EXPECT_EQ(Nombre(c.Titre), 1) << int(c.Type);
        EXPECT_EQ(Nombre(c.Titre == prefixe ? QString("6A") : prefixe), 0) << int(c.Type);
    }
}

TEST_F(Apercu, ATooLongFooterIsCutOneCharacterAtATimeAndEndsWithAStop)
{
    const QString long_ = QString("Emploi du temps du collège, année scolaire, édition provisoire ").repeated(3);
    panneau.SetPiedDePage(true);
    panneau.SetLibellePiedDePage(long_);
    Peindre("apercu-pied");
    const auto& textes = panneau.TextesEcrits();
    const auto pied = std::find_if(textes.begin(), textes.end(), [&](const QString& t) {
        return t.endsWith('.') && long_.startsWith(t.chopped(1));
    });
    ASSERT_NE(pied, textes.end());
    const QString coupe = pied->chopped(1);
    ASSERT_LT(coupe.size(), long_.size());

    // The longest start that fits with its stop: one more character would not.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(7);
    p.setFont(f);
    const int largeur = p.fontMetrics().horizontalAdvance(*pied);
    const int plus = p.fontMetrics().horizontalAdvance(long_.left(coupe.size() + 1) + ".");
    const int zone = panneau.PageDroite - panneau.PageGauche - 2;
    EXPECT_LE(largeur, zone);
    EXPECT_GT(plus, zone);
}

TEST(TextesVisualisation, ACutWithNoRoomEndsOnTheSuffixAlone)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    EXPECT_EQ(TTextesVisualisation::TronquerTexte(p, 0, "...", "Lundi"), "...");
    EXPECT_EQ(TTextesVisualisation::TronquerTexte(p, 1000, ".", "Lundi"), "Lundi");
    EXPECT_EQ(TTextesVisualisation::TronquerTexte(p, 0, ".", ""), "");
}

TEST_F(Apercu, ASampleCourseLeftWithoutAColumnIsNotDrawn)
{
    // Courses 0 to 2 take the first column, course 3 the second. The margins leave the red to the courses.
    panneau.SetCouleurMarge(clBlack);
    Peindre("apercu-cours");
    EXPECT_EQ(Nombre("xx"), 4);
    const QImage deux = Peindre("apercu-cours");
    panneau.SetItems1({"Lun"});
    const QImage une = Peindre("apercu-cours-une-colonne");
    EXPECT_EQ(Nombre("xx"), 3);
    // Courses 0 (red) and 2 (green) share a column and a row height; course 3, red too, adds to the red
    // only when it has its column.
    const QColor vert(0, 128, 0);
    EXPECT_GT(PixelsDe(deux, Qt::red), PixelsDe(deux, vert));
    EXPECT_EQ(PixelsDe(une, Qt::red), PixelsDe(une, vert));
    EXPECT_GT(PixelsDe(une, vert), 0);

    // Too few rows: a course with no row is not drawn either.
    panneau.SetItems1({"Lun", "Mar"});
    panneau.SetItems2({"8h", "9h"});
    Peindre("apercu-cours-deux-lignes");
    EXPECT_EQ(Nombre("xx"), 2);
}

TEST_F(Apercu, ThePlanningPageWritesTheFixedFooterText)
{
    panneau.SetTypeDessin(TTypeDessin::Planning);
    panneau.SetPiedDePage(true);
    panneau.SetLibellePiedDePage("Mon pied de page");
    panneau.SetNombreRessources(3);
    Peindre("apercu-planning");
    EXPECT_EQ(Nombre(TexteTraduit("VclPreviPiedDePage")), 1);
    EXPECT_EQ(Nombre("Mon pied de page"), 0);
    EXPECT_EQ(Nombre("Lun"), 1);

    panneau.SetTypeDessin(TTypeDessin::EmploiDuTemps);
    Peindre("apercu-grille-pied");
    EXPECT_EQ(Nombre("Mon pied de page"), 1);
}

} // namespace vcl_previ_test
