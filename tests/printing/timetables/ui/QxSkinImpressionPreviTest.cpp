/*
 * Paints a miniature print preview and checks what the painting leaves behind: the captured image,
 * the sheet's rectangle and scale in the panel's public fields, and the texts in TextesEcrits. The
 * drawing tests set properties on the fixture's panel, call Peindre, then look for texts with
 * Nombre or for lines with LignesPleines. Texts and rectangle describe the latest painting, so a
 * later setter shows in them only after another Peindre. The first test reads default values from
 * a panel of its own, and the last shows the real widget and counts its paintings through OnPaint.
 */
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qx_skin_impression_previ_test {

// The panel at the size the timetable print windows give it, with a week of five days and eight hours.
class Miniature : public ::testing::Test {
protected:
    // googletest builds a new fixture, and so a new panel, for each test: no setter carries over
    // to the next one. Five days and eight hours leave room for all four sample courses, which
    // need at most three days and five hours.
    Miniature()
    {
        panneau.resize(243, 272);
        panneau.SetItems1({"Lu", "Ma", "Me", "Je", "Ve"});
        panneau.SetItems2({"8h", "9h", "10", "11", "12", "13", "14", "15"});
    }
    QImage Peindre(const char* nom) { return vok::test::Capturer(panneau, QString::fromLatin1(nom)); }
    // Compares whole texts, so "1" does not match "10". Both calls must refer to one list: with a
    // copy returned each time, begin and end would belong to different containers.
    long Nombre(const QString& texte) const
    {
        return std::count(panneau.TextesEcrits().begin(), panneau.TextesEcrits().end(), texte);
    }
    // The rows (horizontal) or columns of the sheet that the colour fills over at least 80 % of its extent:
    // the lines drawn across a whole block.
    int LignesPleines(const QImage& image, QColor couleur, bool horizontales) const
    {
        const int debut = horizontales ? panneau.PageHaut : panneau.PageGauche;
        const int fin = horizontales ? panneau.PageBas : panneau.PageDroite;
        const int long_ = horizontales ? panneau.PageDroite - panneau.PageGauche : panneau.PageBas - panneau.PageHaut;
        int lignes = 0;
        for (int i = debut; i < fin; ++i) {
            int n = 0;
            for (int j = 0; j < long_; ++j) {
                const int x = horizontales ? panneau.PageGauche + j : i, y = horizontales ? i : panneau.PageHaut + j;
                n += image.pixelColor(x, y) == couleur;
            }
            // This is n / long_ >= 0.8 in whole numbers: over 210 pixels, 168 matching ones
            // suffice, since 168 × 5 = 840 = 210 × 4. Pixel rows are counted, not strokes, so a
            // line two pixels thick counts twice.
            lignes += n * 5 >= long_ * 4;
        }
        return lignes;
    }
    TQxSkinImpressionPrevi panneau;
};

TEST_F(Miniature, ThePanelStartsWithTheValuesOfTheTimetablePreview)
{
    TQxSkinImpressionPrevi p;
    EXPECT_EQ(p.objectName(), "Visualisation1");
    EXPECT_EQ(p.HauteurPage(), 297);
    EXPECT_EQ(p.LargeurPage(), 210);
    EXPECT_EQ(p.MargeGauche() + p.MargeDroite() + p.MargeBas() + p.MargeHaut(), 0);
    EXPECT_EQ(p.NombreX(), 1);
    EXPECT_EQ(p.NombreY(), 1);
    EXPECT_EQ(p.NombreRessources(), 0);
    EXPECT_FALSE(p.PiedDePage());
    EXPECT_EQ(p.CouleurFond(), clWhite);
    EXPECT_EQ(p.CouleurMarge(), clRed);
    // Blue sits in the high byte of a TColor, so this is a dark blue, the one the line-counting
    // test looks for.
    EXPECT_EQ(p.CouleurFont(), TColor(0x800000));
    EXPECT_EQ(p.CouleurDemiPension(), clLime);
    EXPECT_EQ(p.Format(), TFormat::Portrait);
    EXPECT_EQ(p.Orientation(), TOrientation::Abscisse);
    EXPECT_EQ(p.TypeDessin(), TTypeDessin::EmploiDuTemps);
    EXPECT_TRUE(p.Items1().isEmpty());
    EXPECT_TRUE(p.Items2().isEmpty());
    EXPECT_FALSE(p.OnPaint);
    EXPECT_EQ(p.LibellePiedDePage(), TexteTraduit("VclPreviPiedDePage"));
    EXPECT_FALSE(p.AfficheLaDate() || p.AfficheLeNumeroPage() || p.AfficheNomDeLabase() || p.AfficheNomEtablissement());
    EXPECT_FALSE(p.AfficheQuadrillage() || p.AfficheDemiPension() || p.AfficheContourJours() ||
                 p.AfficheContourHoraires() || p.AfficheRecreationMatin() || p.AfficheRecreationSoir());
    EXPECT_EQ(p.CouleurCoursTemoin(), PreviCouleurSans);
    EXPECT_TRUE(p.CommentaireTitre().isEmpty());
    EXPECT_EQ(p.HorairesAffiches(), PreviHorairesSurGrille);
    EXPECT_FALSE(p.ColorierUneLigneSurDeux());
    EXPECT_EQ(p.CouleurFondUni(), TColor(0x80FFFF));

    // What the windows' forms give it.
    p.PrendreValeursDesFiches();
    EXPECT_EQ(p.Format(), TFormat::Paysage);
    EXPECT_EQ(p.LargeurPage(), 297);
    EXPECT_EQ(p.HauteurPage(), 210);
    EXPECT_EQ(p.MargeGauche(), 15);
    EXPECT_EQ(p.MargeBas(), 15);
    EXPECT_EQ(p.NombreX(), 2);
    EXPECT_EQ(p.NombreY(), 2);
    EXPECT_TRUE(p.PiedDePage() && p.AfficheLaDate() && p.AfficheLeNumeroPage() && p.AfficheNomDeLabase());
    EXPECT_FALSE(p.AfficheNomEtablissement());
    EXPECT_TRUE(p.AfficheQuadrillage());
    EXPECT_EQ(p.Items1().size(), 20);
    EXPECT_EQ(p.Items1().first(), "Lu");
    EXPECT_EQ(p.Items2().size(), 11);
    EXPECT_EQ(p.LibellePiedDePage(), "Pied de page ..........");
    p.resize(243, 272);
    vok::test::Capturer(p, "miniature-fiche");
}

// The sheet keeps 3 pixels clear on each side, 243 - 2 × 3 = 237, and takes the largest size of
// the right proportions that fits. Half the space left, rounded down, gives its position: (272 -
// 168) / 2 = 52, and (400 - 137) / 2 = 131.5, so 131.
TEST_F(Miniature, TheSheetFitsThePanelByWidthInLandscapeAndByHeightInPortrait)
{
    const struct {
        TFormat Format;
        int Largeur, Hauteur;
        int Gauche, Haut, Droite, Bas;
    } cas[] = {
        // 237 wide, 210 × 237 / 297 = 167.6 → 168 high, centred in 272.
        {TFormat::Paysage, 243, 272, 3, 52, 240, 220},
        // 194 high, 210 × 194 / 297 = 137.2 → 137 wide, centred in 400.
        {TFormat::Portrait, 400, 200, 131, 3, 268, 197},
        // Landscape in a low panel: 94 high bounds it, 297 × 94 / 210 = 132.9 → 133 wide.
        {TFormat::Paysage, 400, 100, 133, 3, 266, 97},
    };
    for (const auto& c : cas) {
        panneau.SetFormat(c.Format);
        panneau.resize(c.Largeur, c.Hauteur);
        const QImage image = Peindre("miniature-feuille");
        EXPECT_EQ(panneau.PageGauche, c.Gauche) << c.Largeur;
        EXPECT_EQ(panneau.PageHaut, c.Haut) << c.Largeur;
        EXPECT_EQ(panneau.PageDroite, c.Droite) << c.Largeur;
        EXPECT_EQ(panneau.PageBas, c.Bas) << c.Largeur;
        // The two samples lie on either side of the left edge. Gauche is at least 3 in the table,
        // so Gauche - 2 is still a pixel of the image.
        EXPECT_EQ(image.pixelColor(c.Gauche + 2, c.Haut + 3), QColor(Qt::white)) << c.Largeur;
        EXPECT_NE(image.pixelColor(c.Gauche - 2, c.Haut + 3), QColor(Qt::white)) << c.Largeur;
    }
}

TEST_F(Miniature, TheFourMarginsAreDottedInTheMarginColour)
{
    panneau.SetFormat(TFormat::Paysage);
    // Four different margins, so that two sides mixed up would put a line where it is not looked
    // for.
    panneau.SetMargeGauche(15);
    panneau.SetMargeDroite(20);
    panneau.SetMargeHaut(25);
    panneau.SetMargeBas(30);
    panneau.SetItems1({});
    panneau.SetItems2({});
    const QImage image = Peindre("miniature-marges");
    // Rapport is read after the painting, when it fits the current size. Here it is about 0.8
    // pixel per millimetre, so 15, 20, 25 and 30 mm give 12, 16, 20 and 24 pixels.
    const auto px = [&](int mm) { return int(std::nearbyint(mm * panneau.Rapport)); };
    const QColor rouge(Qt::red);
    // Each line along the sheet: some pixels red, some not.
    const struct {
        int Position;
        bool Verticale;
    } lignes[] = {{panneau.PageGauche + px(15), true},
                  {panneau.PageDroite - px(20), true},
                  {panneau.PageHaut + px(25), false},
                  {panneau.PageBas - px(30), false}};
    for (const auto& l : lignes) {
        int rouges = 0, autres = 0;
        const int debut = l.Verticale ? panneau.PageHaut : panneau.PageGauche;
        const int fin = l.Verticale ? panneau.PageBas : panneau.PageDroite;
        for (int i = debut; i < fin; ++i) {
            const QColor c = l.Verticale ? image.pixelColor(l.Position, i) : image.pixelColor(i, l.Position);
            (c == rouge ? rouges : autres)++;
        }
        // The block's own frame may cover the line along the grid.
        EXPECT_GE(rouges, 8) << l.Position;
        // The two bounds together tell a dotted line from a missing one, which has no red, and
        // from a solid one, which has nothing else. Of the 168 pixels of a vertical line, more
        // than 42 must not be red.
        EXPECT_GT(autres, (fin - debut) / 4) << l.Position;
    }
}

TEST_F(Miniature, TheHeaderWritesAPlaceholderWordForEachItemAsked)
{
    Peindre("miniature-sans-entete");
    // The search also catches a word inside a longer text. A key translated to nothing would fail
    // here too, since an empty string is found in any text.
    for (const char* cle : {"VclPreviEtablissement", "VclPreviDate", "VclPreviPage", "VclPreviBase"})
        for (const QString& t : panneau.TextesEcrits())
            EXPECT_FALSE(t.contains(TexteTraduit(cle))) << t.toStdString();

    panneau.SetAfficheLaDate(true);
    panneau.SetAfficheLeNumeroPage(true);
    panneau.SetAfficheNomDeLabase(true);
    Peindre("miniature-entete");
    // The header is one text with a space after each word, the last included; without that final
    // space the exact comparison would count 0.
    EXPECT_EQ(Nombre(TexteTraduit("VclPreviDate") + " " + TexteTraduit("VclPreviPage") + " " +
                     TexteTraduit("VclPreviBase") + " "),
              1);
    EXPECT_EQ(Nombre(TexteTraduit("VclPreviEtablissement")), 0);
}

TEST_F(Miniature, ATooWideFooterIsCutWithAStopInsideTheRightMargin)
{
    const QString long_ = QString("Emploi du temps provisoire du collège, à afficher dans chaque salle ").repeated(3);
    panneau.SetFormat(TFormat::Paysage);
    panneau.SetMargeDroite(20);
    panneau.SetPiedDePage(true);
    panneau.SetLibellePiedDePage(long_);
    panneau.SetItems1({});
    const QImage image = Peindre("miniature-pied");
    const auto& textes = panneau.TextesEcrits();
    // The cut text is known by its shape: it ends with a stop, and what precedes the stop is the
    // beginning of the label. The label itself ends with a space, so written whole it would not be
    // found.
    const auto pied = std::find_if(textes.begin(), textes.end(),
                                   [&](const QString& t) { return t.endsWith('.') && long_.startsWith(t.chopped(1)); });
    ASSERT_NE(pied, textes.end());
    EXPECT_LT(pied->size(), long_.size());
    // Nothing of it is written beyond the right margin's line.
    const int mR = panneau.PageDroite - int(std::nearbyint(20 * panneau.Rapport));
    // The strip is the last 9 rows of the sheet, right of the margin. With the right edge at 240
    // and a margin of 16 pixels, mR is 224 and the strip covers columns 225 to 239. Starting at mR
    // + 1 leaves out the red dots of the margin line itself.
    const QRect bande(mR + 1, panneau.PageBas - 9, panneau.PageDroite - mR - 1, 9);
    EXPECT_TRUE(vok::test::EtendueEncre(image, Qt::white, bande).isEmpty());
}

TEST_F(Miniature, BlocksFollowTheCountsAndAZeroCountIsIgnored)
{
    panneau.SetCommentaireTitre("6A");
    panneau.SetNombreX(3);
    panneau.SetNombreY(2);
    // Zero comes after real counts, so the checks show that the earlier 3 and 2 are kept.
    panneau.SetNombreX(0);
    panneau.SetNombreY(0);
    EXPECT_EQ(panneau.NombreX(), 3);
    EXPECT_EQ(panneau.NombreY(), 2);
    panneau.resize(600, 400);
    panneau.SetFormat(TFormat::Paysage);
    Peindre("miniature-3x2");
    const QString titre = TexteTraduit("VclPreviTitre") + " 6A";
    // 3 × 2 = 6 blocks, each with its title and its four sample courses, hence 6 × 4 = 24 "xx"
    // below.
    EXPECT_EQ(Nombre(titre), 6);
    EXPECT_EQ(Nombre("xx"), 24);
}

TEST_F(Miniature, NumberedPlacesReplaceTheHourHeadingsOnTheirAxis)
{
    panneau.SetHorairesAffiches(PreviHorairesParSequence);
    panneau.resize(500, 400);
    const struct {
        TOrientation Orientation;
        const char* Absente;
        const char* Presente;
    } cas[] = {{TOrientation::Abscisse, "9h", "Ma"}, {TOrientation::Ordonnee, "9h", "Ma"}};
    for (const auto& c : cas) {
        panneau.SetOrientation(c.Orientation);
        Peindre("miniature-sequences");
        for (const char* n : {"1", "2", "3"})
            EXPECT_EQ(Nombre(n), 1) << int(c.Orientation) << " " << n;
        EXPECT_EQ(Nombre(c.Absente), 0) << int(c.Orientation);
        EXPECT_EQ(Nombre(c.Presente), 1) << int(c.Orientation);
    }
    // The hours in the courses: no heading for the hours at all.
    panneau.SetOrientation(TOrientation::Abscisse);
    panneau.SetHorairesAffiches(PreviHorairesDansCours);
    Peindre("miniature-horaires-dans-cours");
    EXPECT_EQ(Nombre("1") + Nombre("9h"), 0);
}

TEST_F(Miniature, HourLinesNeedTheGridOptionAndDayLinesAreAlwaysDrawn)
{
    panneau.resize(400, 400);
    const QColor bleu = QCouleur(panneau.CouleurFont());
    // With the days across, the hours are rows: full-width rows beyond the heading line and the bottom line
    // come only with the grid; the day columns are there either way. The other way round, the same with the
    // axes swapped.
    for (TOrientation o : {TOrientation::Abscisse, TOrientation::Ordonnee}) {
        panneau.SetOrientation(o);
        const bool abscisse = o == TOrientation::Abscisse;
        panneau.SetAfficheQuadrillage(false);
        const QImage sans = Peindre("miniature-sans-quadrillage");
        panneau.SetAfficheQuadrillage(true);
        const QImage avec = Peindre("miniature-quadrillage");
        // The last argument chooses rows or columns: the hours are rows when the days run across,
        // and the days are always counted in the other direction.
        const int heuresSans = LignesPleines(sans, bleu, abscisse), heuresAvec = LignesPleines(avec, bleu, abscisse);
        const int joursSans = LignesPleines(sans, bleu, !abscisse), joursAvec = LignesPleines(avec, bleu, !abscisse);
        EXPECT_LE(heuresSans, 2 + (abscisse ? 0 : 1)) << int(o);
        EXPECT_GE(heuresAvec, heuresSans + 6) << int(o);
        EXPECT_EQ(joursSans, joursAvec) << int(o);
        EXPECT_GE(joursSans, 5) << int(o);
    }
}

// The counts show where the four courses lie: with one day left three remain, so one needs a later
// day; over two days, going from three hours to two loses another.
TEST_F(Miniature, SampleCoursesWithoutTheirRowOrColumnAreNotDrawn)
{
    const struct {
        QStringList Jours, Heures;
        long Cours;
    } cas[] = {
        {{"Lu", "Ma", "Me"}, {"8h", "9h", "10", "11", "12"}, 4},
        {{"Lu"}, {"8h", "9h", "10", "11", "12"}, 3},
        {{"Lu", "Ma"}, {"8h", "9h"}, 2},
        {{"Lu", "Ma"}, {"8h", "9h", "10"}, 3},
        // No heading at all on an axis: nothing to divide, nothing drawn there.
        {{}, {"8h", "9h", "10", "11"}, 0},
        {{"Lu", "Ma"}, {}, 0},
    };
    for (const auto& c : cas) {
        panneau.SetItems1(c.Jours);
        panneau.SetItems2(c.Heures);
        Peindre("miniature-cours");
        EXPECT_EQ(Nombre("xx"), c.Cours) << c.Jours.size() << "x" << c.Heures.size();
    }
    // The days keep their columns without any hour.
    EXPECT_EQ(Nombre("Lu"), 1);
}

TEST_F(Miniature, OnlyAChangedValueRepaints)
{
    panneau.PrendreValeursDesFiches();
    panneau.show();
    // A widget is painted only once its window is exposed; before that the count would stay at 0
    // whatever the setters do.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
    int peintures = 0;
    panneau.OnPaint = [&](TVisualisation&) { ++peintures; };
    // A repaint request is only queued, so the events must be processed before the count means
    // anything.
    const auto attendre = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    attendre();
    peintures = 0;
    // The same option set copied again: nothing to paint.
    panneau.PrendreValeursDesFiches();
    // An equal list in another object, then a null string against an empty title: what counts is
    // the value, not the object.
    panneau.SetItems1(QStringList(panneau.Items1()));
    panneau.SetCommentaireTitre(QString());
    attendre();
    EXPECT_EQ(peintures, 0);
    panneau.SetMargeGauche(20);
    attendre();
    EXPECT_EQ(peintures, 1);
}

} // namespace qx_skin_impression_previ_test
