#include "grid/GrilleZoom.h"
#include "placement/solver/ContextePlacement.h"
#include "grid/JourneeRessource.h"
#include "model/courses/TableCours.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"
#include "settings/PreferencesUtilisateur.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <memory>

// The weekly timetable grid on a real X server, as a person sees it: the occupancy colours, a closed
// half-day and the places where a selected course may go, read back from the screen.

namespace vok::test {
namespace {

TColor PixelEcran(const QImage& ecran, QPoint p)
{
    const QColor c = ecran.pixelColor(p);
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

class GrilleZoomX11Test : public EcolePlacement {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 5;
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, p % std::max(infos.NombrePlacesParHeure, 1) == 0);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, (p + 1) % std::max(infos.NombrePlacesParHeure, 1) == 0);
        }
        // A base that evaluates, as an open main base does: the normal constraint set, the current
        // per-place values, the diagnostics store, every course extracted and in the period.
        infos.CriteresPlacement = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
        Installer(SemainesCourantes(), S::Toutes());
        Installer(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, false);
        Installer(ContextePlacement().Placement, TEtatPlacementCours{});
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
        ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        ToutDansLaPeriode();
    }
    void TearDown() override
    {
        grille.reset();
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return;
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        LibererHoraires();
        EcolePlacement::TearDown();
    }
    std::unique_ptr<TGrilleZoom> grille;
    std::unique_ptr<TDiagnostics> store;
};

TEST_F(GrilleZoomX11Test, TheGridShowsOccupancyAndWhereTheSelectedCourseMayGo)
{
    // What the placement finds in the school for the selected course (the second teacher's, with the first
    // class and the group, 2 places long): the teacher never there at Monday's place 1 in weeks A; the
    // class softly unavailable at Tuesday's place 1 and never there at its place 2.
    ASSERT_TRUE(CreerDisponibilite(0, prof2, GD_IndisponibiliteDure, SemainesA(), 1, 1));
    ASSERT_TRUE(CreerDisponibilite(1, classe1, GD_IndisponibiliteSouple, S::Toutes(), 9, 9));
    ASSERT_TRUE(CreerDisponibilite(1, classe1, GD_IndisponibiliteDure, S::Toutes(), 10, 10));
    // The placement evaluates the selected course over the year, as the grid has it do when the course
    // is chosen a second time: its diagnostics fill the store the grid reads.
    ASSERT_TRUE(
        EvaluerPlacesCours(ContextePlacement(), c3, ModeEvaluationCours::Normal, true, S::Toutes(), TypeDiagnostics{}));
    // The teachers' timetable is the current display.
    AffichageDeTest affichage("VOK", "PROF", "VOK");
    InfosBase().MatinsFermes[3] = true;

    grille = std::make_unique<TGrilleZoom>();
    grille->setWindowTitle(QStringLiteral("Emploi du temps"));
    grille->setGeometry(100, 100, 5 * 90 + 60, 8 * 30 + 60);
    grille->FixerTypeGrille(TypeGrille::Professeur);
    grille->FixerRessourceGrille(prof2);
    grille->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grille.get()));
    TBloc* bloc = grille->BlocSelection();
    bloc->FixerJournee(grille->Journee(4));
    bloc->AjouterCours(c3);
    bloc->Montrer(true);
    grille->FixerCoursSelectionnes({c3});
    QTest::qWait(300);
    const QImage ecran = CapturerEcran(QStringLiteral("grille-zoom-x11"));

    QWidget* zone = grille->ZoneDessin();
    const int32_t l = grille->ColWidth(), h = grille->RowHeight();
    auto centre = [&](int32_t colonne, int32_t ligne, int32_t quart) {
        return zone->mapToGlobal(QPoint(1 + colonne * l + quart * l / 4, 1 + ligne * h + h / 2));
    };
    // Monday's place 1: week A on the left, week B on the right. In weeks A every start covering it is
    // barred by the teacher's unavailability, so the half keeps its own colour: the grid's grey, not the
    // dark red of an unavailability, since a column takes the flags of a place only with a course there
    // and the teacher has none. In weeks B the course may start at place 0, so the right half is white.
    EXPECT_EQ(PixelEcran(ecran, centre(0, 1, 1)), grille->GrilleColor());
    EXPECT_EQ(PixelEcran(ecran, centre(0, 1, 3)), clWhite);
    // Monday's place 2: every start of the 2-place course covering it meets the class's course at places 2
    // and 3, so it is blocked and keeps the grid's colour.
    EXPECT_EQ(PixelEcran(ecran, centre(0, 2, 1)), grille->GrilleColor());
    // Tuesday, from the class's rows: place 1 hindering (light: every start covering it meets the soft
    // unavailability), place 2 blocked (grey), place 3 free (white: the start at place 3 is clear).
    EXPECT_EQ(PixelEcran(ecran, centre(1, 1, 1)), CouleurPlaceGenante);
    EXPECT_EQ(PixelEcran(ecran, centre(1, 2, 1)), grille->GrilleColor());
    EXPECT_EQ(PixelEcran(ecran, centre(1, 3, 1)), clWhite);
}

} // namespace
} // namespace vok::test
