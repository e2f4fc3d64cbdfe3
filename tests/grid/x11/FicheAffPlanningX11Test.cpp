#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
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
        // The teachers in their list window, as the user's "extract all" leaves them.
        ASSERT_TRUE(ExtraireToutesLesRessources(GProf, true));
        groupesDeTravail.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupesDeTravail);
        panneau.setWindowTitle(QStringLiteral("Planning"));
        panneau.setGeometry(60, 60, 700, 500);
    }
    void TearDown() override
    {
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            groupesDeTravail.ChangerAffichage(nullptr, &panneau);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            FixerGroupesDeTravailVOK(nullptr);
        }
        fiche = nullptr;
        DetruireRessourcesPlanning();
        RessourceCourante() = {};
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            LibererHoraires();
            EcolePlacement::TearDown();
        }
    }
    // The planning of a tab (PROF, MAT) chosen in the workgroups: it enters with its list window.
    void Entrer(const char* onglet)
    {
        auto* affichage = dynamic_cast<TAffichageVOK*>(
            groupesDeTravail.GroupeVOK("VOK")->Onglets()->OngletParNom(onglet)->Affichages()->AffichageParNom("PLANNING"));
        ASSERT_NE(affichage, nullptr);
        groupesDeTravail.ChangerAffichage(affichage, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fiche = qobject_cast<TFicheAffPlanning*>(groupesDeTravail.FicheAffichageCourante());
        ASSERT_NE(fiche, nullptr);
    }
    TGroupesDeTravailVOK groupesDeTravail;
    QWidget panneau;
    TFicheAffPlanning* fiche = nullptr;
};

TEST_F(FicheAffPlanningX11Test, ListModeShowsATeacherPerColumnAndChosenModeAResourcePerRow)
{
    RessourceCourante() = TRessourceCourante{prof1, GProf};
    panneau.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
    Entrer("PROF");
    QTest::qWait(300);
    QImage ecran = CapturerEcran(QStringLiteral("planning-liste-x11"));
    TGrilleZoom& grille = *fiche->Grille();
    ASSERT_TRUE(grille.isVisible());
    // The teachers of the list window, a column each.
    EXPECT_GE(fiche->ContenuListe().size(), 2u);
    EXPECT_EQ(grille.ColCount(), int32_t(fiche->ContenuListe().size()));
    // Ink in each teacher's column title.
    TCadreLibelles* titres = grille.CadreColonnes();
    const QRect bande(titres->mapToGlobal(QPoint(0, 0)), titres->size());
    const QColor fond = ecran.pixelColor(bande.topLeft() + QPoint(1, 1));
    EXPECT_FALSE(EtendueEncre(ecran, fond, bande.adjusted(2, 2, -2, -2)).isEmpty());

    // The subjects display: the chosen resources, one row each.
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof1));
    ASSERT_TRUE(AjouterRessourcePlanning(GClasse, classe1));
    Entrer("MAT");
    QTest::qWait(300);
    ecran = CapturerEcran(QStringLiteral("planning-choisi-x11"));
    TGrilleZoom& choisie = *fiche->Grille();
    EXPECT_EQ(choisie.RowCount(), 2);
    EXPECT_TRUE(fiche->PanelBoutons->isVisible());
    TCadreLibelles* lignes = choisie.CadreLignes();
    const QRect bandeLignes(lignes->mapToGlobal(QPoint(0, 0)), lignes->size());
    EXPECT_FALSE(EtendueEncre(ecran, ecran.pixelColor(bandeLignes.topLeft() + QPoint(1, 1)),
                              bandeLignes.adjusted(2, 2, -2, -2))
                     .isEmpty());
}

} // namespace
} // namespace vok::test
