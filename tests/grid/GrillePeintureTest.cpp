#include "grid/Grille.h"

#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"
#include "GrilleDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <string>
#include <vector>

using vok::test::Capturer;
using vok::test::DimensionnerGrille;
using vok::test::EtendueEncre;
using vok::test::TexteCellule;

namespace {

const TColor FondGrille = CouleurHexa(0xD0E0F0);
const TColor CouleurLignes = CouleurHexa(0xFF0000);
const TColor Remplissage = CouleurHexa(0x2040C0);

QColor Qc(TColor c)
{
    return QCouleur(c);
}

// Four columns of 40 and six rows of 20: the drawing area is 162 × 122; row r spans y 1 + 20r .. 20 + 20r.
struct PeintureGrille : ::testing::Test {
    TCustomGrille G;
    PeintureGrille()
    {
        DimensionnerGrille(G, 4, 6, 40, 20);
        G.SetGrilleColor(FondGrille);
        G.SetLinesColor(CouleurLignes);
    }
    QImage Zone(const char* nom) { return Capturer(*G.ZoneDessin(), QString::fromLatin1(nom)); }
};

} // namespace

TEST_F(PeintureGrille, BackgroundCellsBeforeOrAfterTheLinesAndTheBorder)
{
    ASSERT_EQ(G.ZoneDessin()->size(), QSize(162, 122));
    QImage image = Zone("grille-fond");
    EXPECT_EQ(image.pixelColor(21, 11), Qc(FondGrille));

    G.OnDrawCell = [](QObject* sender, QPainter& peintre, int32_t, int32_t, const QRect& rect) {
        EXPECT_NE(dynamic_cast<TGrille*>(sender), nullptr);
        peintre.fillRect(rect, QCouleur(Remplissage));
    };
    // The boundary y = 40 lies in the last pixel row of row 1; the lines come on top of the cells.
    image = Zone("grille-cellules-avant");
    EXPECT_EQ(image.pixelColor(5, 40), Qc(CouleurLignes));
    EXPECT_EQ(image.pixelColor(5, 41), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(21, 30), Qc(Remplissage));
    G.SetCellulesAvantLignes(false);
    image = Zone("grille-cellules-apres");
    EXPECT_EQ(image.pixelColor(5, 40), Qc(Remplissage));
    EXPECT_EQ(image.pixelColor(5, 41), Qc(Remplissage));

    // The border: 3-D with a bevel width, else one pixel of the lines' colour.
    EXPECT_EQ(image.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(161, 50), QCouleur(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(50, 121), QCouleur(clBtnHighlight));
    G.SetGrilleBevelWidth(0);
    image = Zone("grille-bordure-simple");
    for (QPoint p : {QPoint(0, 50), QPoint(50, 0), QPoint(161, 50), QPoint(50, 121)})
        EXPECT_EQ(image.pixelColor(p), Qc(CouleurLignes)) << p.x() << "," << p.y();
}

// Segments of a half line: ColWidth div 2 = 20 pixels from x = 40c + 11; of a quarter: 10 from 40c + 16.
TEST_F(PeintureGrille, SeparatorsByRowsAndColumns)
{
    const QColor fond = Qc(FondGrille), lignes = Qc(CouleurLignes), noir(Qt::black);
    struct Point {
        int x, y;
        QColor couleur;
    };
    struct Cas {
        const char* nom;
        int32_t parLigne, parColonne;
        bool relief;
        std::vector<Point> points;
    };
    const std::vector<Cas> cas = {
        // Rows by two: y = 20 a half line, y = 40 a full one.
        {"par-deux", 2, 1, true,
         {{20, 20, lignes}, {5, 20, fond}, {20, 21, noir}, {5, 21, fond}, {5, 40, lignes}, {5, 41, noir},
          {40, 5, lignes}, {41, 5, noir}}},
        // By four: the boundary after the second row a half line, the others quarter segments in black.
        {"par-quatre", 4, 1, true,
         {{20, 20, fond}, {20, 21, noir}, {10, 21, fond}, {20, 40, lignes}, {5, 40, fond}, {20, 60, fond},
          {20, 61, noir}, {5, 80, lignes}, {5, 81, noir}}},
        // Columns by four: x = 40 quarter segments (y 9..13 of each row), x = 80 a half line (y 6..15).
        {"colonnes-par-quatre", 2, 4, true,
         {{40, 10, fond}, {41, 10, noir}, {41, 5, fond}, {80, 10, lignes}, {81, 10, noir}, {80, 2, fond},
          {120, 10, fond}, {121, 10, noir}}},
        // Without relief a half line has no shadow; a quarter segment is still black.
        {"sans-relief-deux", 2, 1, false, {{20, 20, lignes}, {20, 21, fond}, {5, 41, fond}, {41, 5, fond}}},
        {"sans-relief-quatre", 4, 1, false, {{20, 20, fond}, {20, 21, noir}, {20, 40, lignes}, {20, 41, fond}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        G.SetCellulesParLigne(c.parLigne);
        G.SetCellulesParColonne(c.parColonne);
        G.SetCell3D(c.relief);
        const QImage image = Zone((std::string("grille-") + c.nom).c_str());
        for (const Point& p : c.points)
            EXPECT_EQ(image.pixelColor(p.x, p.y), p.couleur) << p.x << "," << p.y;
    }
}

TEST_F(PeintureGrille, TheOwnerChoosesTheSeparators)
{
    std::vector<std::string> demandes;
    G.SetCellulesParLigne(4);
    G.SurRequeteSeparateurGrille = [&](QObject* sender, TDirectionStyle direction, TCoordonneeGrille c) {
        EXPECT_EQ(sender, &G);
        demandes.push_back(std::to_string(direction) + ":" + TexteCellule(c));
        return TSeparateurGrille::ssPlein;
    };
    const QImage image = Zone("grille-separateurs-proprietaire");
    EXPECT_EQ(image.pixelColor(5, 20), Qc(CouleurLignes));
    EXPECT_EQ(image.pixelColor(5, 60), Qc(CouleurLignes));
    for (const char* d : {"1:0,1", "1:0,5", "2:1,0", "2:3,0"})
        EXPECT_NE(std::find(demandes.begin(), demandes.end(), d), demandes.end()) << d;
}

// A block spanning a line keeps it out of its cell only: the quarter at y = 21, the half line at y = 40 and
// the full one at y = 80 are left out of column 0 and stay in the other columns.
TEST_F(PeintureGrille, APartialSeparatorIsLeftOutOfACoveredCell)
{
    const QColor fond = Qc(FondGrille), lignes = Qc(CouleurLignes), noir(Qt::black);
    G.SetCellulesParLigne(4);
    std::vector<std::string> demandes;
    G.SurSeparateurCouvert = [&](TDirectionStyle direction, int32_t indice, int32_t cellule) {
        demandes.push_back(std::to_string(direction) + ":" + std::to_string(indice) + "," + std::to_string(cellule));
        return direction == ds_Horizontale && (indice == 1 || indice == 2 || indice == 4) && cellule == 0;
    };
    const QImage image = Zone("grille-separateurs-couverts");
    EXPECT_EQ(image.pixelColor(20, 40), fond);
    EXPECT_EQ(image.pixelColor(60, 40), lignes);
    EXPECT_EQ(image.pixelColor(20, 21), fond);
    EXPECT_EQ(image.pixelColor(60, 21), noir);
    EXPECT_EQ(image.pixelColor(20, 80), fond);
    EXPECT_EQ(image.pixelColor(60, 80), lignes);
    EXPECT_EQ(image.pixelColor(1, 80), fond);
    EXPECT_EQ(image.pixelColor(45, 80), lignes) << "la colonne suivante garde sa ligne près de son bord";
    EXPECT_EQ(image.pixelColor(159, 80), lignes) << "jusqu'au bout de la dernière colonne";
    EXPECT_NE(std::find(demandes.begin(), demandes.end(), "1:4,0"), demandes.end());
}

// The owner's pointers walk every row and cell, in order, whatever part is painted.
TEST_F(PeintureGrille, ThePointerWalk)
{
    TCustomGrille g;
    DimensionnerGrille(g, 3, 2, 40, 20);
    std::vector<std::string> journal;
    auto note = [&](const char* quoi) { return [&journal, quoi](QObject*) { journal.push_back(quoi); }; };
    auto noteCellule = [&](const char* quoi) {
        return [&journal, quoi](QObject*, TCoordonneeGrille c) { journal.push_back(quoi + (" " + TexteCellule(c))); };
    };
    g.SurSauverPointeursLigne = note("sauverL");
    g.SurSauverPointeursColonne = note("sauverC");
    g.SurRestaurerPointeursLigne = note("restaurerL");
    g.SurRestaurerPointeursColonne = note("restaurerC");
    g.SurAccederAuPremierLigne = noteCellule("premierL");
    g.SurAccederAuPremierColonne = noteCellule("premierC");
    g.SurAvancerLigne = noteCellule("avancerL");
    g.SurAvancerColonne = noteCellule("avancerC");
    g.OnDrawCell = [&](QObject*, QPainter&, int32_t c, int32_t r, const QRect&) {
        journal.push_back("dessin " + TexteCellule({c, r}));
    };

    const std::vector<std::string> parLignes = {
        "sauverL",     "premierL 0,0", "sauverC",     "premierC 0,0", "avancerC 1,0",
        "avancerC 2,0", "avancerL 0,1", "avancerC 0,1", "avancerC 1,1", "avancerC 2,1",
        "restaurerL",  "restaurerC"};
    // A paint whose area holds no cell (the border's corner) walks all the same and draws nothing.
    g.ZoneDessin()->grab(QRect(0, 0, 1, 1));
    EXPECT_EQ(journal, parLignes);

    // Only the cells that meet the painted area are drawn.
    journal.clear();
    g.ZoneDessin()->grab(QRect(41, 21, 40, 20));
    std::vector<std::string> attendu = parLignes;
    attendu.insert(attendu.begin() + 9, "dessin 1,1");
    EXPECT_EQ(journal, attendu);

    g.SetPrioriteAffichage(TPrioriteAffichage::paColonnes);
    journal.clear();
    g.ZoneDessin()->grab(QRect(0, 0, 1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"sauverC", "premierC 0,0", "sauverL", "premierL 0,0",
                                                 "avancerL 0,1", "avancerC 1,0", "avancerL 1,0", "avancerL 1,1",
                                                 "avancerC 2,0", "avancerL 2,0", "avancerL 2,1", "restaurerC",
                                                 "restaurerL"}));
}

// ---- Title bands

namespace {

// Titles of the column band: label rectangles x from 1 + 40(i − 1) to 40i, y 5 .. 22 for a font of 8 points.
struct PeintureTitres : ::testing::Test {
    TCustomGrille G;
    const TColor Texte = CouleurHexa(0x0000C0);
    PeintureTitres()
    {
        QFont police = G.font();
        police.setPointSize(8);
        G.setFont(police);
        G.SetFontColor(Texte);
        DimensionnerGrille(G, 6, 4, 40, 80);
    }
    QColor Fond() const { return QCouleur(G.CadreColonnes()->Color()); }
    QImage Colonnes(const char* nom) { return Capturer(*G.CadreColonnes()->Shape(), QString::fromLatin1(nom)); }
    QImage Lignes(const char* nom) { return Capturer(*G.CadreLignes()->Shape(), QString::fromLatin1(nom)); }
    int CompterTexte(const QImage& image, const QRect& zone) const
    {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                n += image.pixelColor(x, y) == QCouleur(Texte);
        return n;
    }
};

} // namespace

TEST_F(PeintureTitres, ColumnTitlesByAdjustment)
{
    G.SetTitreColonnes(QStringList{"", "ABC", ""});
    const QRect libelle = RectangleBords(41, 0, 80, 30);
    struct Cas {
        TCadreAdjust ajustement;
        const char* nom;
    };
    for (const Cas& c : {Cas{TCadreAdjust::caLeft, "titres-gauche"}, Cas{TCadreAdjust::caRight, "titres-droite"},
                         Cas{TCadreAdjust::caCenter, "titres-centre"}, Cas{TCadreAdjust::caBarre, "titres-barre"}}) {
        SCOPED_TRACE(c.nom);
        G.SetHorzCadreAdjust(c.ajustement);
        const QImage image = Colonnes(c.nom);
        // With caBarre the shape starts half a column early, so that this title stands over the first line.
        const QRect encre = EtendueEncre(image, Fond(), libelle);
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_GE(encre.top(), 5);
        EXPECT_LE(encre.bottom(), 21);
        const double centre = encre.left() + encre.width() / 2.0;
        switch (c.ajustement) {
        case TCadreAdjust::caLeft:
            EXPECT_LE(encre.left(), 43);
            break;
        case TCadreAdjust::caRight:
            EXPECT_GE(encre.right(), 77);
            break;
        default:
            EXPECT_NEAR(centre, 60.5, 2);
        }
    }
}

TEST_F(PeintureTitres, RowTitlesTurnedOrFlat)
{
    G.SetTitreLignes(QStringList{"Lundi"});
    const QRect premiere = RectangleBords(0, 1, G.CadreLignes()->Shape()->width(), 81);
    QRect encre = EtendueEncre(Lignes("titres-lignes-plats"), Fond(), premiere);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GT(encre.width(), encre.height());
    G.SetVertCadreOrientation(90);
    encre = EtendueEncre(Lignes("titres-lignes-tournes"), Fond(), premiere);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GT(encre.height(), encre.width());
    // Centred along the row.
    EXPECT_NEAR(encre.top() + encre.height() / 2.0, 41, 3);
}

// Hours stand on the lines between rows: the first, on the grid's top line, is drawn whole (its upper half in the
// corner of the column band), as high as the next one, whichever band has the priority.
TEST_F(PeintureTitres, TheFirstHourOnTheTopLineIsDrawnWhole)
{
    G.SetTitreLignes(QStringList{"08h00", "09h00", "10h00", "11h00", "12h00"});
    G.SetVertCadreAdjust(TCadreAdjust::caBarre);
    for (const TCadreStyle priorite : {cs_Colonnes, cs_Lignes}) {
        SCOPED_TRACE(priorite == cs_Colonnes ? "colonnes" : "lignes");
        G.SetCadrePrioritaire(priorite);
        QCoreApplication::processEvents();
        const QImage image =
            Capturer(G, QString::fromLatin1(priorite == cs_Colonnes ? "heures-colonnes" : "heures-lignes"));
        const QRect bande = G.CadreLignes()->geometry();
        const int ligne = G.ZoneDessin()->mapTo(&G, QPoint(0, 0)).y();
        const int hauteur = G.RowHeight();
        const auto libelle = [&](int i) {
            const int y = ligne + i * hauteur;
            return EtendueEncre(image, Fond(), QRect(bande.left() + 3, y - 15, bande.width() - 6, 30));
        };
        const QRect premier = libelle(0), second = libelle(1);
        ASSERT_FALSE(second.isEmpty());
        ASSERT_FALSE(premier.isEmpty());
        EXPECT_LT(premier.top(), ligne) << "la moitié haute de « 08h00 »";
        EXPECT_EQ(premier.height(), second.height());
        EXPECT_EQ(premier.top() - ligne, second.top() - (ligne + hauteur));
    }
}

TEST_F(PeintureTitres, ATransparentTitleOverflowsCentredOverItsNeighbours)
{
    QString long_;
    const QFontMetrics mesure(G.font());
    while (mesure.horizontalAdvance(long_) < 200)
        long_ += QLatin1Char('M');
    G.SetTitreColonnes(QStringList{"", "", long_, "", ""});
    // The third label spans x 81..119, centred on 100.5.
    QRect encre = EtendueEncre(Colonnes("titres-opaques"), Fond());
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.left(), 81);
    EXPECT_LE(encre.right(), 119);
    G.SetTitreColonnesTransparent(true);
    encre = EtendueEncre(Colonnes("titres-transparents"), Fond());
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GT(encre.width(), 180);
    EXPECT_NEAR(encre.left() + encre.width() / 2.0, 100.5, 6);
}

TEST_F(PeintureTitres, SeparatorsFallMidwayBetweenLabelledTitles)
{
    G.SetTitreColonnes(QStringList{"A", "", "", "B", "", ""});
    QImage image = Colonnes("titres-sans-separateur");
    EXPECT_NE(image.pixelColor(80, 12), QColor(Qt::black));
    G.SetSeparateurTitreColonne(true);
    image = Colonnes("titres-separateur");
    // Titles 1 and 4: the boundary ((1 + 4 − 1) div 2) × 40 = 80, across the label rectangle.
    for (int y = 5; y <= 21; ++y)
        EXPECT_EQ(image.pixelColor(80, y), QColor(Qt::black)) << y;
    EXPECT_NE(image.pixelColor(40, 12), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(120, 12), QColor(Qt::black));
}

TEST_F(PeintureTitres, TheSelectedTitleIsUnderlinedAndFramed)
{
    G.SetTitreColonnes(QStringList{"AB", "AB", "AB"});
    G.SetGrilleOption(TGrilleOption::go_ColSelection);
    const QRect dedans = RectangleBords(42, 6, 79, 22);
    const int sansSelection = CompterTexte(Colonnes("titres-non-selectionne"), dedans);
    G.SelectionnerColonne(2);
    const QImage image = Colonnes("titres-selectionne");
    for (QPoint p : {QPoint(41, 14), QPoint(79, 14), QPoint(60, 5), QPoint(60, 22)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    EXPECT_GT(CompterTexte(image, dedans), sansSelection);
    // The neighbours stay as they were.
    EXPECT_NE(image.pixelColor(81, 14), QColor(Qt::black));
}

TEST_F(PeintureTitres, TheOwnerDrawsTitlesAndTheirHitRectanglesAreKept)
{
    G.SetTitreColonnes(QStringList{"a", "b"});
    std::vector<int32_t> vus;
    G.OnDrawLabelTitreColonne = [&](QObject* sender, QPainter&, QRect& rect, int32_t indice, bool, bool& dessine) {
        EXPECT_EQ(sender, G.CadreColonnes()->Shape());
        // Owner-drawn labels are 10 pixels high.
        EXPECT_EQ(rect.height(), 10);
        vus.push_back(indice);
        rect.adjust(2, 0, -2, 0);
        dessine = indice == 2;
    };
    G.SurTitreColonneDblClickOnLibelle = [](QObject*, const QRect&, TCadreLibelles::TInfosLibelle*, bool&) {};
    Colonnes("titres-proprietaire");
    EXPECT_EQ(vus, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(G.CadreColonnes()->RectangleLibelle(0).isEmpty());
    EXPECT_EQ(G.CadreColonnes()->RectangleLibelle(1), RectangleBords(43, 13, 78, 23));
}
