/*
 * Compares the text measurer with Qt's own font metrics, with the cutting done on a painter, and
 * with the naming of a resource that has to fit a width. The measurer is built from the list font
 * and exposes it as Police, so the reference painter and metrics are made from that same font and
 * a difference can only come from the measuring. One rule runs through the fitting tests: a text
 * fits only when it is strictly narrower than the width given.
 */
#include "printing/MesureTexteQt.h"

#include "controls/gfx/OutilsDessin.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinAffRessource.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

TEST(MesureTexteQt, ListFontIsBoldArialWithItsMetrics)
{
    for (bool petites : {false, true}) {
        const QFont police = TMesureTexteQt::PoliceDesListes(petites);
        // QFontInfo describes the font that Qt really resolved, whereas QFont only holds the
        // request, so bold and size are checked on what will be drawn.
        const QFontInfo info(police);
        EXPECT_TRUE(info.bold());
        EXPECT_EQ(info.pointSize(), petites ? 7 : 8);
        // The metric twin of Arial stands in for it.
        EXPECT_TRUE(info.family() == QStringLiteral("Arial") || info.family() == QStringLiteral("Liberation Sans"))
            << info.family().toStdString();
    }
}

TEST(MesureTexteQt, WidthsFollowTheFontAndTheText)
{
    const TMesureTexteQt grande(TMesureTexteQt::PoliceDesListes(false));
    const TMesureTexteQt petite(TMesureTexteQt::PoliceDesListes(true));
    // A copy of the large font with the weight alone changed, so that a wider result can only be
    // due to the bold.
    QFont normale = grande.Police;
    normale.setBold(false);
    const TMesureTexteQt maigre(normale);

    EXPECT_EQ(grande.LargeurTexte(""), 0);
    EXPECT_GT(grande.LargeurTexte("MM"), grande.LargeurTexte("M"));
    EXPECT_GT(grande.LargeurTexte("MMMM"), grande.LargeurTexte("iiii"));
    EXPECT_GT(grande.LargeurTexte("Professeur Élève"), petite.LargeurTexte("Professeur Élève"));
    EXPECT_GT(grande.LargeurTexte("Professeur Élève"), maigre.LargeurTexte("Professeur Élève"));
    // The letter takes two bytes in UTF-8; equality with the advance of the single character shows
    // that the text is decoded before it is measured.
    EXPECT_EQ(grande.LargeurTexte("é"), QFontMetrics(grande.Police).horizontalAdvance(QStringLiteral("é")));
}

// The core's fitting gives what the list controls' own cutting gives on a canvas with the same font.
TEST(MesureTexteQt, FittingMatchesTheCanvasCutting)
{
    const TMesureTexteQt mesure(TMesureTexteQt::PoliceDesListes(false));
    // Nothing is drawn here; the image is only the device a painter needs before it can hold a
    // font.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter peintre(&image);
    peintre.setFont(mesure.Police);
    const std::string texte = "Mathématiques approfondies - groupe de soutien";
    const int32_t entier = mesure.LargeurTexte(texte);
    // entier is already too narrow for the whole text, and entier + 1 is the first width that
    // leaves it uncut.
    for (int32_t largeur : {entier + 1, entier, entier / 2, 40, 1, 0}) {
        QString attendu = QString::fromStdString(texte);
        TQxEcrireTexte::TronquerTexte(attendu, &peintre, QStringLiteral("..."), largeur);
        const std::string ajuste = mesure.AjusterTexte(texte, largeur);
        EXPECT_EQ(ajuste, attendu.toStdString()) << largeur;
        // At 40 and below only the agreement with the canvas is required, since the dots
        // themselves may not fit.
        if (largeur > 40 && largeur <= entier) {
            EXPECT_TRUE(ajuste.ends_with("...")) << ajuste;
            EXPECT_LT(mesure.LargeurTexte(ajuste), largeur);
        }
    }
}

class NomsMesuresTest : public vok::test::TablesDeTest {
protected:
    NomsMesuresTest() : TablesDeTest(30, {}) {}
};

// A class part named in the list font: too wide, the shorter forms, then the cut.
TEST_F(NomsMesuresTest, AClassPartFallsBackToShorterFormsThenIsCut)
{
    TInstallationCrochet etat(EtatAffRessource(), EtatAffichageRessources{});
    ASSERT_TRUE(CreerClasse("3A"));
    // Read straight after the creation, while the class is still the current record; the partition
    // and the part both need this number as their parent.
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("Groupe1", classe, XiNumeroCourant(cadre::Handle(TablePartition)), true));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    EtatAffRessource().GenreListeDessinee = GenreRessource::Professeur;
    EtatAffRessource().ModeNommageParties = 1;

    const TMesureTexteQt mesure(TMesureTexteQt::PoliceDesListes(false));
    const int32_t longue = mesure.LargeurTexte("<3A> <Langues> Groupe1");
    const int32_t moyenne = mesure.LargeurTexte("<3A> Groupe1");
    const int32_t courte = mesure.LargeurTexte("Groupe1");
    // The widths tried below tell the forms apart only if the short form is really narrower than
    // the middle one.
    ASSERT_LT(courte, moyenne);
    std::string texte;
    // One unit more than the full form lets it through; a width equal to a form's own refuses that
    // form and moves on to the next shorter one.
    NomRessourceAffichable(GenreRessource::Partie, partie, &mesure, texte, "", false, 0, longue + 1);
    EXPECT_EQ(texte, "<3A> <Langues> Groupe1");
    NomRessourceAffichable(GenreRessource::Partie, partie, &mesure, texte, "", false, 0, longue);
    EXPECT_EQ(texte, "<3A> Groupe1");
    NomRessourceAffichable(GenreRessource::Partie, partie, &mesure, texte, "", false, 0, moyenne);
    EXPECT_EQ(texte, "Groupe1");
    // No shorter form is left at this width, so the part's bare name is cut and ends with dots.
    NomRessourceAffichable(GenreRessource::Partie, partie, &mesure, texte, "", false, 0, courte);
    EXPECT_TRUE(texte.ends_with("...")) << texte;
    EXPECT_LT(mesure.LargeurTexte(texte), courte);
}

} // namespace
