#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "grid/BlocsTextes.h"
#include "grid/FicheChoixAffichagePlanning.h"
#include "grid/FicheConfigurerPlanning.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "model/records/RessourcesPlanning.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

using R = std::vector<uint8_t>;
namespace RB = RubriqueBloc;

// The window on the placement school, the display choices at their defaults; with `sites` the base uses
// two sites.
class FicheChoixAffichagePlanningTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ChoixAffichageParDefaut();
        EffacerChoixCouleurs();
    }
    void TearDown() override
    {
        fiche.reset();
        ChoixAffichageParDefaut();
        EffacerChoixCouleurs();
        OptionsSallesPlanning = options;
        EcolePlacement::TearDown();
    }
    void AvecSites()
    {
        InfosBase().ParametresSites.ModeSites = 1;
        ASSERT_TRUE(CreerSite("Nord"));
        ASSERT_TRUE(CreerSite("Sud"));
        ASSERT_TRUE(BaseAvecPlusieursSites());
    }
    void Ouvrir(uint8_t permission = 1)
    {
        fiche = std::make_unique<TFicheChoixAffichagePlanning>(nullptr, permission);
        fiche->show();
        QCoreApplication::processEvents();
    }
    void Genre(int index)
    {
        fiche->ComboChoixRessource->setCurrentIndex(index);
        fiche->ComboChoixRessourceChange();
    }
    static int32_t Rang(uint8_t genre, uint8_t rubrique)
    {
        return ChercherChoixParRubrique(genre, rubrique) ? TableChoixAffichage()->Rang : 0;
    }
    // A left click in the check column of a row.
    void CliquerCoche(int32_t ligne)
    {
        TVokStringList* l = fiche->ListGenres->Liste();
        const QRect r = l->RectangleCellule(0, ligne + l->FixedRows());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }

    uint8_t options = OptionsSallesPlanning;
    std::unique_ptr<TFicheChoixAffichagePlanning> fiche;
};

TEST_F(FicheChoixAffichagePlanningTest, TheKindsAndTheirRowsInRankOrderWithOrWithoutSites)
{
    Ouvrir();
    ASSERT_EQ(fiche->ComboChoixRessource->count(), 4);
    EXPECT_EQ(fiche->ComboChoixRessource->itemText(2).toStdString(), "Classes et parties de classe");
    EXPECT_EQ(fiche->ComboChoixRessource->itemText(3).toStdString(), "Salles");
    // Without the current resource, teachers; the site rubric is never listed, the title row is counted.
    EXPECT_EQ(fiche->GenreChoisi(), GenrePlanning::Professeurs);
    EXPECT_EQ(fiche->Lignes(), (R{RB::Matiere, RB::Classe, RB::Salle, RB::Ponderation, RB::Alternance, RB::LibelleCours}));
    const int32_t sansSites[] = {7, 7, 8, 7};
    for (int i = 0; i < 4; ++i) {
        Genre(i);
        EXPECT_EQ(fiche->ListGenres->RowCount(), sansSites[i]) << i;
    }
    EXPECT_EQ(fiche->GenreChoisi(), GenrePlanning::Salles);
    EXPECT_EQ(fiche->Lignes().front(), RB::Matiere);

    fiche.reset();
    AvecSites();
    Ouvrir();
    const int32_t avecSites[] = {8, 8, 9, 8};
    for (int i = 0; i < 4; ++i) {
        Genre(i);
        EXPECT_EQ(fiche->ListGenres->RowCount(), avecSites[i]) << i;
    }
    Genre(0);
    EXPECT_EQ(fiche->Lignes()[3], RB::Site);
}

TEST_F(FicheChoixAffichagePlanningTest, MovingARubricStepsOverTheHiddenSiteRubricWhichKeepsItsRank)
{
    Ouvrir();
    // Teachers: subject, class, room, (site), weighting...: the room goes down past the hidden site.
    EXPECT_FALSE(fiche->BtnUp->isEnabled());
    EXPECT_FALSE(fiche->BtnDown->isEnabled());
    fiche->SelectionnerLigne(2);
    EXPECT_TRUE(fiche->BtnUp->isEnabled());
    EXPECT_TRUE(fiche->BtnDown->isEnabled());
    fiche->BtnDownClick();
    EXPECT_EQ(fiche->Lignes(), (R{RB::Matiere, RB::Classe, RB::Ponderation, RB::Salle, RB::Alternance, RB::LibelleCours}));
    EXPECT_EQ(fiche->LigneSelectionnee(), 3);
    EXPECT_EQ(Rang(GenrePlanning::Professeurs, RB::Site), 4);
    EXPECT_EQ(Rang(GenrePlanning::Professeurs, RB::Salle), 5);
    EXPECT_EQ(Rang(GenrePlanning::Professeurs, RB::Ponderation), 3);
    // Back up, then the first row can go no higher and the last no lower.
    fiche->BtnUpClick();
    EXPECT_EQ(fiche->LigneSelectionnee(), 2);
    EXPECT_EQ(Rang(GenrePlanning::Professeurs, RB::Salle), 3);
    fiche->SelectionnerLigne(0);
    fiche->BtnUpClick();
    EXPECT_EQ(fiche->Lignes().front(), RB::Matiere);
    fiche->SelectionnerLigne(5);
    EXPECT_FALSE(fiche->BtnDown->isEnabled());
    fiche->BtnDownClick();
    EXPECT_EQ(fiche->Lignes().back(), RB::LibelleCours);
    // Every rank stays unique and the table whole.
    std::vector<int32_t> rangs;
    for (uint8_t r : {RB::Matiere, RB::Classe, RB::Salle, RB::Site, RB::Ponderation, RB::Alternance, RB::LibelleCours})
        rangs.push_back(Rang(GenrePlanning::Professeurs, r));
    std::sort(rangs.begin(), rangs.end());
    EXPECT_EQ(rangs, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(FicheChoixAffichagePlanningTest, AClickInTheCheckColumnChangesWhatTheBlocksWriteAtOnce)
{
    Ouvrir();
    Genre(2);
    ASSERT_EQ(fiche->Lignes()[1], RB::Professeur);
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::ClassesParties, RB::Professeur));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 1);
    CliquerCoche(1);
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::ClassesParties, RB::Professeur));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 0);
    // The blocks' texts read the table itself: nothing else to apply.
    EXPECT_EQ(fiche->Lignes()[1], RB::Professeur);
    CliquerCoche(1);
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::ClassesParties, RB::Professeur));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 1);
    // A click in the names' column only selects.
    TVokStringList* l = fiche->ListGenres->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, 1 + l->FixedRows()).center());
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::ClassesParties, RB::Professeur));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 1);
    const QImage image = Capturer(*fiche, "choix-affichage-planning");
    EXPECT_FALSE(image.isNull());
}

TEST_F(FicheChoixAffichagePlanningTest, TheColourChoiceFollowsSitesKindAndPermission)
{
    // Without several sites the radios are off.
    Ouvrir();
    EXPECT_FALSE(fiche->RadioButtonSites->isEnabled());
    fiche.reset();

    AvecSites();
    FixerChoixCouleurSites(GenrePlanning::Groupes, true);
    Ouvrir();
    EXPECT_TRUE(fiche->RadioButtonSites->isEnabled());
    EXPECT_TRUE(fiche->RadioButtonMatieres->Checked());
    Genre(1);
    EXPECT_TRUE(fiche->RadioButtonSites->Checked());
    EXPECT_FALSE(fiche->RadioButtonMatieres->Checked());
    // Choosing subjects for the groups stores it at once.
    fiche->RadioButtonMatieres->Cliquer();
    EXPECT_FALSE(ChoixCouleurSites(GenrePlanning::Groupes));
    Genre(0);
    fiche->RadioButtonSites->Cliquer();
    EXPECT_TRUE(ChoixCouleurSites(GenrePlanning::Professeurs));
    // Rooms: disabled, on subjects.
    Genre(3);
    EXPECT_FALSE(fiche->RadioButtonSites->isEnabled());
    EXPECT_FALSE(fiche->LabelCouleurs->isEnabled());
    EXPECT_TRUE(fiche->RadioButtonMatieres->Checked());
    fiche.reset();

    // From the class absences grid the radios stay disabled whatever the kind.
    Ouvrir(0);
    for (int i = 0; i < 4; ++i) {
        Genre(i);
        EXPECT_FALSE(fiche->RadioButtonSites->isEnabled()) << i;
        EXPECT_FALSE(fiche->RadioButtonMatieres->isEnabled()) << i;
    }
}

TEST_F(FicheChoixAffichagePlanningTest, TheDisciplineOptionIsWrittenForTeachersOnly)
{
    InfosBase().AfficherDiscipline = false;
    Ouvrir();
    EXPECT_TRUE(fiche->PanelTitre->isVisible());
    EXPECT_FALSE(fiche->PanelSalles->isVisible());
    fiche->CheckBoxDiscipline->Cliquer();
    EXPECT_TRUE(InfosBase().AfficherDiscipline);
    Genre(1);
    EXPECT_FALSE(fiche->PanelTitre->isVisible());
    Genre(0);
    EXPECT_TRUE(fiche->PanelTitre->isVisible());
    EXPECT_TRUE(fiche->CheckBoxDiscipline->Checked());
    InfosBase().AfficherDiscipline = false;
}

TEST_F(FicheChoixAffichagePlanningTest, TheGridWindowsRunItModallyAndThePlanningConfigurationBorrowsItsPanel)
{
    // The hook the timetable and planning windows call runs the window until it is closed.
    const auto& choisir = CrochetsDeFenetreGrilleZoom().ChoisirAffichagePlanning;
    ASSERT_TRUE(choisir);
    bool vue = false;
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<TFicheChoixAffichagePlanning*>(QApplication::activeModalWidget())) {
            vue = true;
            f->BtnFermer->OnClick(f->BtnFermer);
        }
    });
    // Without the timetable window there is no pane to lay out again.
    EXPECT_FALSE(choisir());
    EXPECT_TRUE(vue);

    // The configuration window holds the choices' panel while it is shown, and gives it back.
    TFicheConfigurerPlanning configuration;
    QTimer::singleShot(0, [&] {
        auto* combo = configuration.PanelGenrePriorite->findChild<TQxbsSkinComboBox*>();
        vue = combo != nullptr && combo->count() == 4;
        EXPECT_GT(configuration.PanelGenrePriorite->height(), 100);
        configuration.reject();
    });
    vue = false;
    configuration.AfficherModal();
    EXPECT_TRUE(vue);
    EXPECT_EQ(configuration.PanelGenrePriorite->findChild<TQxbsSkinComboBox*>(), nullptr);
}

} // namespace
} // namespace vok::test
