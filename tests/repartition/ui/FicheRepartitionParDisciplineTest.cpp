// The allocation-by-discipline display on the offscreen platform: its rows' texts, weights and colours at two
// text sizes, its columns, and the services of the teacher selected.

#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicheRepartitionParDiscipline.h"
#include "support/EcolePlacement.h"
#include "support/ServicesRepartitionDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>

namespace test_fiche_repartition_par_discipline {

// Durations are stored in days, so one hour is 1/24: a service of 12 hours is kept as 12 * Heure =
// 0.5. The fixture and H both multiply by this factor, which keeps the rest of the tests in plain
// hours.
constexpr double Heure = 1.0 / 24;
namespace E = EtatServiceRepartition;

// Expected texts go through the formatter itself, so the tests check which duration a cell shows
// and not how an hour is written. H(18) formats 18 / 24 = 0.75 day.
std::string H(double heures) { return TOutilDuree::DureeEnChaine(TypeDuree{heures * Heure}); }

// MARTIN in maths: 20 h allocated (one service without classes) against 19 - 1 h; 3 h of maths not allocated.
class FicheRepartitionParDiscipline : public vok::test::EcolePlacement {
protected:
    // googletest runs the constructor before SetUp, so the flag already has its value when
    // EcolePlacement::SetUp is called.
    FicheRepartitionParDiscipline() { AvecCoursDeLEcole = false; }

    // The expected figures all come from here: contribution 19 - 1 = 18 h, allocated 12 + 8 = 20
    // h, hence 20 - 18 = 2 h over, and 3 h without a teacher. Changing one service shifts the
    // tables of both the row test and the services test.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = vok::test::DisciplineDeTest("MATHS", "Mathematiques");
        const uint32_t algebre = vok::test::MatiereDeTest("ALG", "Algebre");
        vok::test::ProfesseurDeDiscipline(prof1, maths, 19 * Heure, 1 * Heure);
        avecClasse = Service(algebre, 12, prof1, E::Attribue);
        // Only the 12 h service receives a class. The 8 h one stays without, which gives the
        // services list its "?" row.
        ASSERT_TRUE(AjouterClasseAuServiceRepartition(avecClasse, classe1));
        sansClasse = Service(algebre, 8, prof1, E::Attribue);
        // Teacher number 0 goes with the NonAttribue state. This service produces the
        // not-allocated row, and its number is not kept because no test looks it up.
        Service(algebre, 3, 0, E::NonAttribue);
    }
    void TearDown() override
    {
        // The display is destroyed before the base fixture takes its data down. The pointer may
        // still be null here if SetUp stopped early, and reset accepts that.
        fiche.reset();
        EcolePlacement::TearDown();
    }
    uint32_t Service(uint32_t matiere, double heures, uint32_t professeur, uint8_t etat) const
    {
        return vok::test::ServiceRepartitionDeTest(maths, matiere, heures * Heure, professeur, etat);
    }
    // Starts every test from a fresh display of fixed size, so that widths and captured pixels
    // depend on the two parameters alone. The default width step gives the long texts; the narrow
    // test passes 1.
    void Ouvrir(int32_t taillePolice, uint8_t etapeLargeur = 4)
    {
        // A new display frees the one its instance held.
        fiche.reset();
        // make_unique finishes building the new object before the assignment would drop the old
        // one, which is why the reset has to come first.
        fiche = std::make_unique<TFicheRepartitionParDiscipline>();
        fiche->resize(1200, 500);
        TypeTailleAffichage tailles{};
        tailles.EtapeLargeur = etapeLargeur;
        tailles.TaillePolice = taillePolice;
        tailles.HauteurLigne = taillePolice * 2;
        fiche->Placer(tailles, TRectangleAffichage{0, 0, 1200, 500});
        fiche->Entrer();
        fiche->show();
        // Lets the pending layout and paint events run, so that cell rectangles and visibility can
        // be read straight after the call.
        QApplication::processEvents();
    }
    // The row of the main list (from 0) by kind: total, not allocated, teacher.
    size_t Ligne(bool total, bool nonAffecte) const
    {
        // The indexes returned count data rows without the headings, as TexteCellule expects them;
        // Cellule adds the headings itself.
        const auto& lignes = fiche->Table()->Lignes;
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].EstTotal() == total && (lignes[i].NonAffecte != 0) == nonAffecte)
                return i;
        // A non-fatal failure: the test is marked as failed but goes on with row 0, so later
        // mismatches may just follow from this one.
        ADD_FAILURE() << "pas de ligne de ce genre";
        return 0;
    }
    QRect Cellule(const char* colonne, size_t ligne) const
    {
        TVokStringList* l = fiche->ListeInfosDiscipline->Liste();
        // Two numberings meet here: NomColonneVisible counts columns from 1, RectangleCellule from
        // 0. Rows shift by the two heading rows, so data row 0 is grid row 2.
        for (int32_t i = 0; i < l->ColCount(); ++i)
            if (l->NomColonneVisible(i + 1) == colonne)
                return l->RectangleCellule(i, int32_t(ligne) + 2);
        ADD_FAILURE() << "pas de colonne " << colonne;
        return {};
    }
    void Cliquer(size_t ligne) const
    {
        TVokStringList* l = fiche->ListeInfosDiscipline->Liste();
        // The event goes to the viewport because that is the widget of a Qt scrolling view that
        // receives mouse input, and the cell's rectangle is used in its coordinates. Any column
        // would select the row; "3" merely has to exist.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, Cellule("3", ligne).center());
        QApplication::processEvents();
    }
    QImage CelluleCapturee(const QImage& liste, const char* colonne, size_t ligne) const
    {
        // Trimming one pixel from each side keeps grid lines out of the ink measurements and lets
        // pixel (1, 1) stand for the cell's background.
        return liste.copy(Cellule(colonne, ligne).adjusted(1, 1, -1, -1));
    }

    uint32_t maths = 0, avecClasse = 0, sansClasse = 0;
    std::unique_ptr<TFicheRepartitionParDiscipline> fiche;
};

// How far the ink of the upper half of a text leans right of its lower half, in pixels.
double Penchant(const QImage& image, const QColor& fond)
{
    const QRect encre = vok::test::EtendueEncre(image, fond);
    if (encre.isEmpty())
        return 0;
    // Mean abscissa of the pixels that differ from the background in rows de to a - 1. Each such
    // pixel weighs the same, whatever its shade.
    auto moyenne = [&](int32_t de, int32_t a) {
        double somme = 0;
        int32_t n = 0;
        for (int32_t y = de; y < a; ++y)
            for (int32_t x = encre.left(); x <= encre.right(); ++x)
                if (image.pixelColor(x, y) != fond) {
                    somme += x;
                    ++n;
                }
        // A band can be empty: with ink one row high, milieu equals the top and the upper band has
        // no rows. The test avoids dividing by zero.
        return n == 0 ? 0.0 : somme / n;
    };
    // With ink from row 3 and 10 rows high, milieu is 8, giving bands 3 to 7 and 8 to 12.
    // QRect::bottom is the last row included, hence the + 1 below.
    const int32_t milieu = encre.top() + encre.height() / 2;
    return moyenne(encre.top(), milieu) - moyenne(milieu, encre.bottom() + 1);
}

TEST_F(FicheRepartitionParDiscipline, RowsTextsWeightsAndTheRedGapAtTwoTextSizes)
{
    for (const int32_t taille : {8, 12}) {
        SCOPED_TRACE(taille);
        Ouvrir(taille);
        ASSERT_NE(fiche->Table(), nullptr);
        ASSERT_EQ(fiche->Table()->Lignes.size(), 3u);
        // Rows are found by kind first and their order is checked afterwards, so a wrong order
        // does not upset the text checks.
        const size_t total = Ligne(true, false), nonAffecte = Ligne(false, true), prof = Ligne(false, false);
        EXPECT_LT(total, nonAffecte);
        EXPECT_LT(nonAffecte, prof);
        struct Cas {
            const char* colonne;
            size_t ligne;
            std::string texte;
        };
        // A column with nothing to show must be empty, not a zero duration, as in column 6. The
        // gap of 18 - 20 = -2 h is written on the total row alone; the teacher's row leaves column
        // 8 empty although it shows the same 2 h in column 7.
        const Cas cas[] = {
            {"1", total, "MATHS Mathematiques"},
            {"3", total, H(18)},
            {"4", total, H(20)},
            {"5", total, H(3)},
            {"6", total, ""},
            {"7", total, H(2)},
            {"8", total, "- " + H(2)},
            {"1", nonAffecte, ""},
            {"2", nonAffecte, TraduireCle("FicAffRepartitionParDisciplineSansProfesseur")},
            {"3", nonAffecte, ""},
            {"4", nonAffecte, ""},
            {"5", nonAffecte, H(3)},
            {"2", prof, NomCompletProfesseur(prof1, 2)},
            {"3", prof, H(18)},
            {"4", prof, H(20)},
            {"6", prof, ""},
            {"7", prof, H(2)},
            {"8", prof, ""},
        };
        for (const Cas& c : cas)
            EXPECT_EQ(fiche->TexteCellule(c.colonne, c.ligne), c.texte) << c.colonne << " " << c.ligne;
        // The second argument picks one of two summary rows: the 3 h stand in row 0, the label and
        // the gap in row 1.
        EXPECT_EQ(fiche->TexteCumul("2", 1), TraduireCle("FicAffRepartitionPardisciplineTotaux"));
        EXPECT_EQ(fiche->TexteCumul("5", 0), H(3));
        EXPECT_EQ(fiche->TexteCumul("3", 0), "");
        EXPECT_EQ(fiche->TexteCumul("8", 1), "- " + H(2));

        const QImage image = vok::test::Capturer(*fiche->ListeInfosDiscipline->Liste(),
                                                 QStringLiteral("repartition-discipline-%1").arg(taille));
        // The same duration, bold on the total row and plain on the teacher's: the bold ink is wider.
        const QImage apportTotal = CelluleCapturee(image, "3", total), apportProf = CelluleCapturee(image, "3", prof);
        // Each cell is measured against its own corner pixel, since the total row has another
        // background than the teacher's.
        const QRect gras = vok::test::EtendueEncre(apportTotal, apportTotal.pixelColor(1, 1));
        const QRect maigre = vok::test::EtendueEncre(apportProf, apportProf.pixelColor(1, 1));
        // An empty rectangle for the plain text would let the width comparison pass without
        // proving anything, so both must hold ink first.
        ASSERT_FALSE(gras.isEmpty());
        ASSERT_FALSE(maigre.isEmpty());
        EXPECT_GT(gras.width(), maigre.width());
        EXPECT_NE(apportTotal.pixelColor(1, 1), apportProf.pixelColor(1, 1)) << "la ligne de total a sa couleur";
        // The not-allocated text leans: italic, against the same text drawn upright.
        const QImage sansProf = CelluleCapturee(image, "2", nonAffecte);
        QImage droit(sansProf.size(), QImage::Format_ARGB32);
        // A QImage built from a size has undefined pixels; without the fill, stray values would
        // count as ink.
        droit.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&droit);
            QFont f = fiche->ListeInfosDiscipline->Liste()->font();
            f.setPointSize(taille);
            p.setFont(f);
            p.setPen(Qt::black);
            // The 2 pixel offset does not affect the result, because Penchant is a difference
            // between two means and a shift moves both.
            p.drawText(droit.rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(TraduireCle("FicAffRepartitionParDisciplineSansProfesseur")));
        }
        // Upright letters do not lean by exactly 0, as their shapes are uneven, so the reference
        // is the same text in the same font and size. The half pixel absorbs rendering noise.
        EXPECT_GT(Penchant(sansProf, sansProf.pixelColor(1, 1)), Penchant(droit, Qt::white) + 0.5);
        // The gap of a discipline short of hours is red, its duration not.
        auto rouge = [](const QImage& cellule) {
            for (int32_t y = 0; y < cellule.height(); ++y)
                for (int32_t x = 0; x < cellule.width(); ++x) {
                    // One pixel is enough. White fails on green and blue, black on red, so neither
                    // the background nor ordinary text passes, while a shade such as (200, 40, 40)
                    // does.
                    const QColor c = cellule.pixelColor(x, y);
                    if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                        return true;
                }
            return false;
        };
        EXPECT_TRUE(rouge(CelluleCapturee(image, "8", total)));
        EXPECT_FALSE(rouge(CelluleCapturee(image, "7", total)));
        // Leaving the display drops its table, so Ligne and the texts must be read before this
        // call.
        fiche->Sortir();
        EXPECT_EQ(fiche->Table(), nullptr);
    }
}

TEST_F(FicheRepartitionParDiscipline, ColumnsAndTheShortTextOfTheNarrowDisplay)
{
    Ouvrir(8, 1);
    EXPECT_EQ(fiche->TexteCellule("2", Ligne(false, true)), TraduireCle("FicAffRepartitionParDisciplineSansProf"));
    struct Cas {
        TQxSkinListe* liste;
        const char* colonne;
        int32_t largeur;
        const char* conseil;
    };
    // Both lists have a column "4", so each case names its list as well. The widths are those of
    // width step 1.
    const Cas cas[] = {
        {fiche->ListeInfosDiscipline, "1", 160, "FicAffRepartitionParDisciplineHintDiscipline"},
        {fiche->ListeInfosDiscipline, "2", 150, "FicAffRepartitionParDisciplineHintPR"},
        {fiche->ListeInfosDiscipline, "3", 60, "FicAffRepartitionParDisciplineHintApport"},
        {fiche->ListeInfosDiscipline, "4", 60, "FicAffRepartitionParDisciplineHintHeuresDiscipline"},
        {fiche->ListeInfosDiscipline, "5", 60, "FicAffRepartitionParDisciplineHintHeuresHorsDiscipline"},
        {fiche->ListeInfosDiscipline, "6", 60, "FicAffRepartitionParDisciplineHintInutilise"},
        {fiche->ListeInfosDiscipline, "7", 60, "FicAffRepartitionParDisciplineHintHS"},
        {fiche->ListeInfosDiscipline, "8", 60, "FicAffRepartitionParDisciplineHintEcartHeures"},
        {fiche->ListeServices, "4", 60, "FicAffRepartitionParDisciplineHintDureeService"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.colonne);
        EXPECT_EQ(c.liste->LargeurColonneNommee(c.colonne), c.largeur);
        EXPECT_EQ(c.liste->Liste()->ConseilColonneNommee(c.colonne), TraduireCle(c.conseil));
    }
    // Columns 4 and 5 under one title.
    TVokStringList* l = fiche->ListeInfosDiscipline->Liste();
    // Cells with the same merge value form one title. The value must also be non-zero, or two
    // unmerged cells would compare equal. In heading row 1 the values differ, so each column keeps
    // its own subtitle.
    EXPECT_NE(l->ValeurFusion("4", 0), 0u);
    EXPECT_EQ(l->ValeurFusion("4", 0), l->ValeurFusion("5", 0));
    EXPECT_NE(l->ValeurFusion("4", 1), l->ValeurFusion("5", 1));
}

TEST_F(FicheRepartitionParDiscipline, SelectingATeacherListsHisServicesAnotherRowHidesThem)
{
    Ouvrir(8);
    EXPECT_FALSE(fiche->ListeServices->isVisible());
    // A real click is sent, so the test covers the path from the mouse event through the selection
    // to the filling of the second list.
    Cliquer(Ligne(false, false));
    ASSERT_TRUE(fiche->ListeServices->isVisible());
    EXPECT_TRUE(fiche->PanelTitreService->isVisible());
    EXPECT_EQ(fiche->PanelTitreService->Caption().toStdString(),
              NomProfesseur(prof1) + " - " + TraduireCle("FicAffRepartitionParDisciplineServicesDe"));
    // The total, the subtotal of maths algebra, then its services longest first.
    ASSERT_EQ(fiche->Services().size(), 4u);
    // This list has a single heading row, unlike the main one with two.
    EXPECT_EQ(fiche->ListeServices->Liste()->RowCount(), 1 + 4);
    struct Cas {
        size_t ligne;
        const char* colonne;
        std::string texte;
    };
    // Row 0 is the total, 12 + 8 = 20. Discipline and subject stand on the subtotal row and the
    // discipline is not repeated on row 3; the subtotal in turn has no class.
    const Cas cas[] = {
        {0, "1", ""},      {0, "4", H(20)},         {1, "1", "MATHS"}, {1, "2", "Algebre"},
        {1, "3", ""},      {2, "3", NomClasse(classe1)}, {2, "4", H(12)},   {3, "3", "?"},
        {3, "1", ""},      {3, "4", H(8)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(fiche->TexteService(c.colonne, c.ligne), c.texte) << c.ligne << " " << c.colonne;
    EXPECT_EQ(fiche->Services()[3].Service, sansClasse);
    vok::test::Capturer(*fiche, QStringLiteral("repartition-discipline-services"));
    Cliquer(Ligne(true, false));
    EXPECT_FALSE(fiche->ListeServices->isVisible());
    EXPECT_FALSE(fiche->PanelTitreService->isVisible());
    // The entries are discarded as well as hidden, so nothing of the former teacher remains to be
    // read.
    EXPECT_TRUE(fiche->Services().empty());
}

} // namespace test_fiche_repartition_par_discipline
