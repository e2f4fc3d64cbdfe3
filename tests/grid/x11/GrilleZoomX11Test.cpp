#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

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
    }
    void TearDown() override
    {
        grille.reset();
        LibererHoraires();
        if (QGuiApplication::platformName() == QStringLiteral("xcb"))
            EcolePlacement::TearDown();
    }
    std::unique_ptr<TGrilleZoom> grille;
};

TEST_F(GrilleZoomX11Test, TheGridShowsOccupancyAndWhereTheSelectedCourseMayGo)
{
    CrochetsPlacementGrille& p = CrochetsDePlacementGrille();
    // Stands for the placement, not built yet: Monday's place 1 occupied in week A, Tuesday's place 1 only
    // hindering for the selected course, its place 2 blocked.
    TInstallationCrochet occupation(
        p.OccupationAnnuelle,
        decltype(p.OccupationAnnuelle)([](uint8_t, uint32_t, const TypeDomaineHebdomadaire&, std::vector<uint32_t>& a,
                                          std::vector<uint32_t>& b) {
            a.assign(static_cast<size_t>(InfosBase().NombrePlacesParSemaine), 0);
            b = a;
            a[1] = Flag30 | 1;
            b[1] = Flag28 | 1;
        }));
    TInstallationCrochet diagnostics(
        p.DiagnosticsALaPlace, decltype(p.DiagnosticsALaPlace)([](uint32_t place, const TypeDomaineHebdomadaire&) {
            return place == 9 ? TypeDiagnostics{TypeDiagnostic(5)}
                              : place == 10 ? TypeDiagnostics{TypeDiagnostic(37)} : TypeDiagnostics{};
        }));
    // Stands for the timetable window, not built yet, being the current display.
    TInstallationCrochet affichage(CrochetsDesBlocsGrille().AffichageCourant,
                                   std::function<uint8_t()>([] { return AffichageGrille::GrilleEmploiDuTemps; }));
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
    // Monday's place 1: week A on the left, week B on the right; the course may go neither way (both
    // halves keep their colours, the first one held by another course).
    EXPECT_EQ(PixelEcran(ecran, centre(0, 1, 1)), 0x2E31A7u);
    // Tuesday: place 1 hindering (light), place 2 blocked (grey), place 3 free (white).
    EXPECT_EQ(PixelEcran(ecran, centre(1, 1, 1)), CouleurPlaceGenante);
    EXPECT_EQ(PixelEcran(ecran, centre(1, 2, 1)), grille->GrilleColor());
    EXPECT_EQ(PixelEcran(ecran, centre(1, 3, 1)), clWhite);
}

} // namespace
} // namespace vok::test
