#include "controls/QxSkinPanel.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/RessourcesPlanning.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "controls/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <memory>

// The occupation planning on a real X server, as a person sees it: in list mode one column per teacher with
// the teacher's name above it and the hours down the side; in chosen-resources mode one row per resource
// over the week.

namespace vok::test {
namespace {

class FicheAffPlanningX11Test : public EcolePlacement {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.JoursOuvres = {};
        for (size_t j = 0; j < 5; ++j)
            infos.JoursOuvres[j] = true;
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, p % std::max(infos.NombrePlacesParHeure, 1) == 0);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, (p + 1) % std::max(infos.NombrePlacesParHeure, 1) == 0);
        }
        InitialiserJoursPlanning();
    }
    void TearDown() override
    {
        fiche.reset();
        DetruireRessourcesPlanning();
        RessourceCourante() = {};
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            LibererHoraires();
            EcolePlacement::TearDown();
        }
    }
    uint8_t genre = 2;
    std::unique_ptr<TFicheAffPlanning> fiche;
};

TEST_F(FicheAffPlanningX11Test, ListModeShowsATeacherPerColumnAndChosenModeAResourcePerRow)
{
    CrochetsFenetreGrilleZoom& c = CrochetsDeFenetreGrilleZoom();
    TInstallationCrochet g(c.GenreAffichage, std::function<uint8_t()>([this] { return genre; }));
    TInstallationCrochet courante(c.FicheAffichageCourante,
                                  std::function<TFormAffichageVOK*()>([this] { return fiche.get(); }));
    // Stands for the teachers' list window, not built yet.
    TInstallationCrochet contenu(CrochetsDuPlanning().ContenuListe,
                                 std::function<void(uint8_t, uint32_t, std::vector<TLigneListePlanning>&)>(
                                     [this](uint8_t, uint32_t, std::vector<TLigneListePlanning>& l) {
                                         l = {{prof1, GProf}, {prof2, GProf}};
                                     }));
    RessourceCourante() = TRessourceCourante{prof1, GProf};
    fiche = std::make_unique<TFicheAffPlanning>();
    fiche->setWindowTitle(QStringLiteral("Planning"));
    fiche->setGeometry(60, 60, 700, 500);
    fiche->PanelPlanning->setGeometry(0, 0, 700, 500);
    fiche->Entrer();
    fiche->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche.get()));
    QTest::qWait(300);
    QImage ecran = CapturerEcran(QStringLiteral("planning-liste-x11"));
    TGrilleZoom& grille = *fiche->Grille();
    ASSERT_TRUE(grille.isVisible());
    // Ink in each teacher's column title.
    TCadreLibelles* titres = grille.CadreColonnes();
    const QRect bande(titres->mapToGlobal(QPoint(0, 0)), titres->size());
    const QColor fond = ecran.pixelColor(bande.topLeft() + QPoint(1, 1));
    EXPECT_FALSE(EtendueEncre(ecran, fond, bande.adjusted(2, 2, -2, -2)).isEmpty());

    // The subjects display: the chosen resources, one row each.
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof1));
    ASSERT_TRUE(AjouterRessourcePlanning(GClasse, classe1));
    genre = 1;
    fiche->Entrer();
    QTest::qWait(300);
    ecran = CapturerEcran(QStringLiteral("planning-choisi-x11"));
    EXPECT_EQ(grille.RowCount(), 2);
    EXPECT_TRUE(fiche->PanelBoutons->isVisible());
    TCadreLibelles* lignes = grille.CadreLignes();
    const QRect bandeLignes(lignes->mapToGlobal(QPoint(0, 0)), lignes->size());
    EXPECT_FALSE(EtendueEncre(ecran, ecran.pixelColor(bandeLignes.topLeft() + QPoint(1, 1)),
                              bandeLignes.adjusted(2, 2, -2, -2))
                     .isEmpty());
}

} // namespace
} // namespace vok::test
