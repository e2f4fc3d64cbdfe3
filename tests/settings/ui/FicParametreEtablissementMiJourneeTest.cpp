#include "settings/ui/FicParametreEtablissementMiJournee.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "grid/QxGrille.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GrilleDeJournee.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

using namespace vok::test::journee;
using vok::test::GardeValeur;

QString DebutMiJ(int32_t place)
{
    return QString::fromStdString(TexteHoraire(GenreHoraireDebut, place));
}

class MiJourneePageTest : public ::testing::Test {
protected:
    EnvironnementPage environnement;
    GardeValeur<bool> calendrier{CalendrierModifie, false};
    std::unique_ptr<TFicheParametreEtablissementMiJournee> page;

    // Ten hours of two places from 8:00, the break from 12:00 to 13:00.
    MiJourneePageTest()
    {
        FixerGrille(10, 2);
        FixerMiJournee(8, 10);
    }
    ~MiJourneePageTest() override { page.reset(); }

    TFicheParametreEtablissementMiJournee& Ouvrir()
    {
        page = std::make_unique<TFicheParametreEtablissementMiJournee>();
        page->Initialiser();
        page->show();
        OublierModification();
        return *page;
    }
    QWidget* Zone() const { return page->GrilleFermeture->ZoneDessin(); }
    QPoint CentreCellule(int32_t colonne, int32_t ligne) const
    {
        return page->GrilleFermeture->RectangleCellule({colonne, ligne}).center();
    }
    // The bar pressed, the pointer moved over a row of the grid, released.
    void Glisser(TBarreGlissante* barre, int32_t ligne)
    {
        const QPoint prise(10, 2);
        QTest::mousePress(barre, Qt::LeftButton, {}, prise);
        const QPoint arrivee(10, CentreCellule(0, ligne).y() - barre->y());
        QMouseEvent deplacement(QEvent::MouseMove, QPointF(arrivee), QPointF(barre->mapToGlobal(arrivee)),
                                Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barre, &deplacement);
        if (page->Fantome != nullptr)
            hautFantome = page->Fantome->y();
        QTest::mouseRelease(barre, Qt::LeftButton, {}, arrivee);
    }
    int32_t hautFantome = -1;
};

TEST_F(MiJourneePageTest, FullHoursAreForcedWithOnePlaceAnHour)
{
    FixerGrille(10, 1);
    FixerMiJournee(4, 5);
    InfosBase().HeuresPleines = false;
    Ouvrir();
    EXPECT_FALSE(page->CBHeuresPleines->isEnabled());
    EXPECT_TRUE(page->CBHeuresPleines->Checked());
    EXPECT_FALSE(InfosBase().HeuresPleines);
}

// The morning combo runs from the strip's first place (0 on a short day) to the afternoon's start; the
// afternoon one from the morning's end, refilled when the morning's end moves.
TEST_F(MiJourneePageTest, TheCombosFollowTheBreak)
{
    Ouvrir();
    EXPECT_EQ(PremierePlaceFinMatin, 4);
    EXPECT_EQ(page->ComboBoxDemiJournee->itemText(0), DebutMiJ(4));
    EXPECT_EQ(page->ComboBoxDemiJournee->count(), 10 - 4 + 1);
    EXPECT_EQ(page->ComboBoxDemiJournee->currentText(), DebutMiJ(8));
    EXPECT_EQ(page->ComboBoxDemiJourneeApresMidi->itemText(0), DebutMiJ(8));
    EXPECT_EQ(page->ComboBoxDemiJourneeApresMidi->currentText(), DebutMiJ(10));

    page->ComboBoxDemiJournee->setCurrentIndex(2);
    EXPECT_EQ(InfosBase().MiJournee.DebutMiJournee, 6u);
    EXPECT_EQ(page->ComboBoxDemiJourneeApresMidi->itemText(0), DebutMiJ(6));
    EXPECT_EQ(page->ComboBoxDemiJourneeApresMidi->currentText(), DebutMiJ(10));
    EXPECT_EQ(page->PanelBarreDemiJournee->y(), page->HautLigne(6) - 2);
    EXPECT_TRUE(BaseModifiee());
    EXPECT_TRUE(CalendrierModifie);
    EXPECT_TRUE(page->Modifie);

    page->ComboBoxDemiJourneeApresMidi->setCurrentIndex(page->ComboBoxDemiJourneeApresMidi->count() - 1);
    EXPECT_EQ(InfosBase().MiJournee.DebutApresMidi, uint32_t(4 + 12));
    page.reset();

    FixerGrille(5, 2);
    FixerMiJournee(6, 7);
    Ouvrir();
    EXPECT_EQ(page->ComboBoxDemiJournee->itemText(0), DebutMiJ(0));
}

// A drag outside the limits leaves the ghost where it was and changes nothing; inside, the place is stored.
TEST_F(MiJourneePageTest, DraggedBarsStayWithinTheirLimits)
{
    Ouvrir();
    const int32_t hautBarre = page->PanelBarreDemiJournee->y();
    Glisser(page->PanelBarreDemiJournee, 2); // before the strip's first place, 4
    EXPECT_EQ(hautFantome, page->HautLigne(8) - 2);
    EXPECT_EQ(page->PanelBarreDemiJournee->y(), hautBarre);
    EXPECT_EQ(InfosBase().MiJournee.DebutMiJournee, 8u);
    EXPECT_FALSE(BaseModifiee());
    EXPECT_EQ(page->Fantome, nullptr);

    Glisser(page->PanelFinDP, 7); // before the morning's end
    EXPECT_EQ(InfosBase().MiJournee.DebutApresMidi, 10u);

    Glisser(page->PanelBarreDemiJournee, 5);
    EXPECT_EQ(hautFantome, page->HautLigne(5) - 2);
    EXPECT_EQ(InfosBase().MiJournee.DebutMiJournee, 5u);
    EXPECT_EQ(page->PanelBarreDemiJournee->y(), page->HautLigne(5) - 2);
    EXPECT_EQ(page->ComboBoxDemiJournee->currentText(), DebutMiJ(5));
    EXPECT_TRUE(BaseModifiee());
    EXPECT_TRUE(CalendrierModifie);
}

// Six or seven open days: every day's box, « Samedi » and « Dimanche » too, is read whole inside its strip.
TEST_F(MiJourneePageTest, EveryDaysBoxIsWholeInsideItsStrip)
{
    for (const bool dimanche : {false, true}) {
        if (dimanche)
            FixerGrille(10, 2, {0, 1, 2, 3, 4, 5, 6});
        else
            FixerGrille(10, 2, {0, 1, 2, 3, 4, 5});
        Ouvrir();
        ASSERT_EQ(page->CasesJours.size(), dimanche ? 7u : 6u);
        int32_t fin = -1;
        for (TQxSkinCheckBox* cas : page->CasesJours) {
            SCOPED_TRACE(cas->Caption().toStdString());
            EXPECT_GT(cas->x(), fin) << "after the box before it";
            EXPECT_LE(cas->geometry().right(), page->PanelCBFermeture->width() - 1);
            EXPECT_GE(cas->width(), cas->sizeHint().width());
            fin = cas->geometry().right();
        }
    }
}

// Half-days close by a click in their rows, stored by grid day; a click in the break does nothing; the break
// follows the morning unless only the afternoon is closed.
TEST_F(MiJourneePageTest, ClosedHalfDaysAreClickedAndDrawnByGridDay)
{
    FixerGrille(10, 2, {0, 1, 3, 4}); // Wednesday not worked
    Ouvrir();
    ASSERT_EQ(page->GrilleFermeture->ColCount(), 4);
    EXPECT_EQ(page->CasesJours[2]->Caption(), QStringLiteral("Jeudi"));
    InfosBase().MatinsFermes = {};
    InfosBase().ApresMidisFermes = {};

    QTest::mouseClick(Zone(), Qt::LeftButton, {}, CentreCellule(2, 9)); // in the break
    EXPECT_EQ(InfosBase().MatinsFermes, (std::array<bool, 8>{}));
    EXPECT_FALSE(BaseModifiee());

    QTest::mouseClick(Zone(), Qt::LeftButton, {}, CentreCellule(2, 1));
    EXPECT_TRUE(InfosBase().MatinsFermes[2]);
    EXPECT_TRUE(PlaceDansDemiJourneeFermee(2 * 20 + 1)); // Thursday's morning for the placement
    EXPECT_TRUE(BaseModifiee());
    EXPECT_TRUE(page->Modifie);

    struct Cas {
        bool Matin, ApresMidi;
        TColor Avant, Pause, Apres;
    };
    const TColor ouverte = page->GrilleFermeture->GrilleColor();
    const TColor rouge = CouleurRouge(), rose = CouleurRGB(252, 173, 228);
    for (const Cas& c : {Cas{true, false, rouge, rose, ouverte}, Cas{false, true, ouverte, rose, rouge},
                         Cas{true, true, rouge, rose, rouge}, Cas{false, false, ouverte, ouverte, ouverte}}) {
        InfosBase().MatinsFermes[0] = c.Matin;
        InfosBase().ApresMidisFermes[0] = c.ApresMidi;
        page->GrilleFermeture->RafraichirGrille();
        const QImage image = Zone()->grab().toImage();
        for (const auto& [ligne, attendue] : {std::pair{2, c.Avant}, std::pair{9, c.Pause}, std::pair{14, c.Apres}}) {
            EXPECT_EQ(page->CouleurCellule(0, ligne), attendue) << c.Matin << c.ApresMidi << " ligne " << ligne;
            EXPECT_EQ(QColor(image.pixel(CentreCellule(0, ligne) + QPoint(3, 0))), QCouleur(attendue))
                << c.Matin << c.ApresMidi << " ligne " << ligne;
        }
    }

    page->CasesJours[3]->Cliquer();
    EXPECT_EQ(InfosBase().JoursSansDemiJourneeLibre, 1u << 3);
}

// While the half-board is on, its page owns the break: lime bars that do not move, combos off, the message.
TEST_F(MiJourneePageTest, TheHalfBoardOwnsTheBreak)
{
    InfosBase().MiJournee.AvecDemiPension = true;
    Ouvrir();
    EXPECT_EQ(page->PanelBarreDemiJournee->Color(), clLime);
    EXPECT_FALSE(page->ComboBoxDemiJournee->isEnabled());
    EXPECT_FALSE(page->ComboBoxDemiJourneeApresMidi->isEnabled());
    EXPECT_FALSE(page->LabelMessageDemiPension->isHidden());
    Glisser(page->PanelBarreDemiJournee, 5);
    EXPECT_EQ(InfosBase().MiJournee.DebutMiJournee, 8u);
    EXPECT_FALSE(page->EnDeplacement);
    page.reset();

    InfosBase().MiJournee.AvecDemiPension = false;
    Ouvrir();
    EXPECT_EQ(page->PanelBarreDemiJournee->Color(), clFuchsia);
    EXPECT_TRUE(page->LabelMessageDemiPension->isHidden());
}

} // namespace
