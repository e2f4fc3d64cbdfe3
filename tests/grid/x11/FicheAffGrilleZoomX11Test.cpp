#include "controls/base/GraphicPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "lists/WinAffProfesseur.h"
#include "controls/lists/QxSkinListe.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <memory>

// The timetable window on a real X server with its window manager, as a person sees it: two panes side by
// side, the current one with a white title, the other's title in the shadow colour, the class pane's
// day footer under its grid.

namespace vok::test {
namespace {

class FicheAffGrilleZoomX11Test : public EcolePlacement {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, p % std::max(infos.NombrePlacesParHeure, 1) == 0);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, (p + 1) % std::max(infos.NombrePlacesParHeure, 1) == 0);
        }
        infos.PoidsPedagogiques = {0, 0, 10, 0};
    }
    void TearDown() override
    {
        groupesDeTravail.ChangerAffichage(nullptr, &panneau);
        FixerGroupesDeTravailVOK(nullptr);
        IndiceZoom = 0;
        TypesGrillesZoom = {};
        RessourcesGrillesZoom = {};
        RessourceCourante() = {};
        ViderToutesLesSelections();
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            LibererHoraires();
            EcolePlacement::TearDown();
        }
    }
    TGroupesDeTravailVOK groupesDeTravail;
    // The main window's panel that hosts the current display.
    QWidget panneau;
};

TEST_F(FicheAffGrilleZoomX11Test, TwoPanesShowSideBySideWithTheirTitlesAndTheClassFooter)
{
    IndiceZoom = 1;
    TypesGrillesZoom = {0, TypeGrille::Classe, 0, 0};
    RessourcesGrillesZoom = {0, classe1, 0, 0};
    // Every teacher extracted, as the list of an opened base shows them.
    ExtraireProfesseurs(0);

    // The teachers' timetable chosen in the main window's workgroups.
    groupesDeTravail.CreerGroupesDeTravail(true);
    FixerGroupesDeTravailVOK(&groupesDeTravail);
    TGroupeDeTravailVOK* vok = groupesDeTravail.GroupeVOK("VOK");
    ASSERT_NE(vok, nullptr);
    TOnglet* onglet = vok->Onglets()->OngletParNom("PROF");
    ASSERT_NE(onglet, nullptr);
    auto* affichage = dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("VOK"));
    ASSERT_NE(affichage, nullptr);
    panneau.setWindowTitle(QStringLiteral("Grilles"));
    panneau.setGeometry(60, 60, 1000, 600);
    panneau.show();
    groupesDeTravail.ChangerAffichage(affichage, &panneau);
    auto* fiche = qobject_cast<TFicheAffGrilleZoom*>(groupesDeTravail.FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    // The user clicks the teacher's row in the display's list; the grid follows.
    TQxSkinListe* liste = InfosGenre(2).Affichage->Liste();
    ASSERT_NE(liste, nullptr);
    const uint32_t ligne = PositionDuProfesseur(ContenuListeProfesseurs, prof1);
    ASSERT_NE(ligne, 0u);
    liste->CliquerLigne(ligne);
    QCoreApplication::processEvents();
    ASSERT_EQ(RessourceCourante().Numero, prof1);
    fiche->PanelGrilleZoom()->setGeometry(0, 0, 1000, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
    QTest::qWait(300);
    const QImage ecran = CapturerEcran(QStringLiteral("fenetre-grille-x11"));

    TGrilleZoomAvecLabel* v1 = fiche->Grille(1);
    TGrilleZoomAvecLabel* v2 = fiche->Grille(2);
    ASSERT_TRUE(v2->isVisible());
    EXPECT_EQ(v2->x(), v1->width() + 2);
    // The titles: the current pane's white, the other's in the shadow colour (a point left of the text).
    auto pointTitre = [](TGrilleZoomAvecLabel* v) {
        return v->Titre()->mapToGlobal(QPoint(v->Titre()->width() - 30, v->Titre()->height() / 2));
    };
    EXPECT_EQ(ecran.pixelColor(pointTitre(v1)).rgb(), QCouleur(clWhite).rgb());
    EXPECT_EQ(ecran.pixelColor(pointTitre(v2)).rgb(), QCouleur(clBtnShadow).rgb());
    EXPECT_NE(v1->Titre()->Caption().indexOf(QStringLiteral("MARTIN")), -1);
    EXPECT_NE(v2->Titre()->Caption().indexOf(QStringLiteral("6A")), -1);
    // The class pane's footer shows under its grid, with ink (the day sums) in Monday's cell.
    ASSERT_TRUE(v2->Pied()->isVisible());
    EXPECT_FALSE(v1->Pied()->isVisible());
    TGraphicPanel* lundi = v2->CellulePied(0);
    const QRect cellule(lundi->mapToGlobal(QPoint(0, 0)), lundi->size());
    const QColor fond = ecran.pixelColor(cellule.topLeft() + QPoint(1, 1));
    EXPECT_FALSE(EtendueEncre(ecran, fond, cellule.adjusted(2, 2, -2, -2)).isEmpty());
}

} // namespace
} // namespace vok::test
