// The allocation-by-teacher display reached from the repartition tab of the example school under the started
// program: its two titles, the services built on entry, its teacher selection read by the menus' state.

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanelTitre.h"
#include "framework/translation/Dictionnaire.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/EtatMenus.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

namespace repartition_par_professeur_affichage {

using namespace vok::test;

using RepartitionParProfesseurAffichage = EcoleExempleDemarree;

TEST_F(RepartitionParProfesseurAffichage, TheRepartitionTabShowsTheDisplayOverServicesBuiltOnEntry)
{
    ecran->resize(1280, 1024);
    TraiterEvenementsAffichages();
    GardeValeur<bool> onglet(PreferencesUtilisateur().AfficherOngletRepartition, true);
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(FenetreRepartitionActive());
    EXPECT_GT(NombreDeServicesRepartition(), 0u);
    EXPECT_EQ(fiche->TitreCaracteristiqueProf->Caption().toStdString(),
              TraduireCle("FicAffRepartitionParProfesseurCaracteristiqueProf"));
    EXPECT_EQ(fiche->TitreListeProfAAffecter->Caption().toStdString(),
              TraduireCle("FicAffRepartitionParProfesseurProfAAffecter"));
    EXPECT_TRUE(fiche->ListeDesProfesseurs->isVisible());
    EXPECT_GT(fiche->ListeDesProfesseurs->RowCount(), 2);
    EXPECT_GT(fiche->ListeRegroupement->width(), fiche->ListeDesProfesseurs->width());

    const CrochetsEtatDesMenus& menus = CrochetsDeLEtatDesMenus();
    ASSERT_TRUE(menus.RepartitionProfesseursAffichee && menus.LigneSelectionneeRepartitionProfesseurs &&
                menus.LignesNonSelectionneesRepartitionProfesseurs);
    EXPECT_TRUE(menus.RepartitionProfesseursAffichee());
    fiche->ListeDesProfesseurs->CliquerLigne(1);
    TraiterEvenementsAffichages();
    ASSERT_EQ(fiche->ProfesseursSelectionnes().size(), 1u);
    EXPECT_TRUE(menus.LigneSelectionneeRepartitionProfesseurs());
    EXPECT_TRUE(menus.LignesNonSelectionneesRepartitionProfesseurs());
    Capturer(*ecran, "repartition-par-professeur");

    const std::vector<uint32_t> choisi = fiche->ProfesseursSelectionnes();
    Afficher("VOK.PROF.LISTE");
    EXPECT_FALSE(FenetreRepartitionActive());
    EXPECT_FALSE(menus.RepartitionProfesseursAffichee());
    // Back on the display, the teacher chosen before is still the one selected.
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ProfesseursSelectionnes(), choisi);
    EXPECT_FALSE(fiche->LignesNiveaux().empty()) << "the levels derived with the services";
}

} // namespace repartition_par_professeur_affichage
