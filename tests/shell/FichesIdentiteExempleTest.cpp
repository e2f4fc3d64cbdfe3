// Looking writes nothing on the example school, shown as the program shows it: the teacher identity sheets from
// the workgroup strip after a click on a teacher, and every display of the services, preparation and forecast
// workgroups; the base stays unmodified and no record appears.

#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurIdent.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "datafile/NetBase.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fiches_identite_exemple_test {

class FichesIdentiteExemple : public vok::test::EcoleExempleDemarree {
protected:
    static uint32_t ProfesseurDeNom(const std::string& nom)
    {
        uint32_t trouve = 0;
        ParcourirProfesseurs(0, [&] {
            if (NomProfesseurCourant() == nom)
                trouve = ProfesseurCourant();
            return trouve != 0;
        });
        return trouve;
    }
    // A click on the teacher's row: he alone is selected, and current.
    static void CliquerProfesseur(uint32_t professeur)
    {
        TListeCardinaux& s = InfosGenre(2).Selection;
        ReinitialiserListeCardinaux(s);
        AjouterDansListeTrieeSansDoublon(professeur, s);
        ASSERT_TRUE(RendreProfesseurCourant(professeur));
    }
};

// Both sheets that hold the identity panel: the list's identity display and the services' teacher sheet.
TEST_F(FichesIdentiteExemple, ShowingATeachersIdentityWritesNothing)
{
    ASSERT_EQ(Afficher("VOK.PROF.LISTE"), "VOK.PROF.LISTE");
    const uint32_t andre = ProfesseurDeNom("ANDRÉ");
    ASSERT_NE(andre, 0u);
    ASSERT_FALSE(ChercherInfosProfesseurDeProfesseur(andre)) << "l'exemple n'a pas de fiche pour lui";
    const uint32_t fiches = NombreDInfosProfesseur();
    ASSERT_FALSE(EntreeFichierBase(0).Modifie());
    for (const char* chemin : {"VOK.PROF.FICHE", "SERV.PROF.FICHE"}) {
        ASSERT_EQ(Afficher("VOK.PROF.LISTE"), "VOK.PROF.LISTE");
        CliquerProfesseur(andre);
        ASSERT_EQ(Afficher(chemin), chemin);
        ASSERT_NE(FicheInfosProfesseurIdent(), nullptr) << chemin;
        ASSERT_TRUE(FicheIdentiteProfesseurAffichee()) << chemin;
        EXPECT_EQ(FicheInfosProfesseurIdent()->VokPanelNom->Caption(), QStringLiteral(" ANDRÉ")) << chemin;
        EXPECT_FALSE(EntreeFichierBase(0).Modifie()) << chemin;
        EXPECT_FALSE(ToutesBasesModifiees) << chemin;
        EXPECT_EQ(NombreDInfosProfesseur(), fiches) << chemin;
        EXPECT_EQ(ecran->windowTitle().contains(QStringLiteral("modifiée")), false) << chemin;
    }
}

// No placeholder subject (« Matière non désignée »), nor any other record, comes from visiting the displays of the
// services, preparation and forecast workgroups, one after the other and back.
TEST_F(FichesIdentiteExemple, VisitingTheServicesPreparationAndForecastDisplaysWritesNothing)
{
    std::vector<std::string> chemins;
    TGroupesDeTravailVOK* groupes = ApplicationVok().GroupesDeTravail();
    for (int32_t g = 0; g < groupes->Nombre(); ++g) {
        TGroupeDeTravail* groupe = groupes->Groupe(g);
        const std::string nom = groupe->Identifiant();
        if ((nom != "SERV" && nom != "PREP" && nom != "PREV") || !groupe->Visible || !groupe->Actif)
            continue;
        for (int32_t o = 0; o < groupe->Onglets()->Nombre(); ++o) {
            TOnglet* onglet = groupe->Onglets()->Onglet(o);
            for (int32_t a = 0; a < onglet->Affichages()->Nombre(); ++a)
                if (TAffichage* affichage = onglet->Affichages()->Affichage(a);
                    onglet->Visible && onglet->Actif && affichage->Visible && affichage->Actif)
                    chemins.push_back(affichage->Chemin());
        }
    }
    ASSERT_GE(chemins.size(), 5u);
    std::vector<std::pair<std::string, uint32_t>> avant;
    BaseCourante()->CompterArticles(avant);
    for (int tour = 0; tour < 2; ++tour)
        for (const std::string& chemin : chemins) {
            Afficher(chemin);
            std::vector<std::pair<std::string, uint32_t>> apres;
            BaseCourante()->CompterArticles(apres);
            EXPECT_EQ(apres, avant) << chemin;
            EXPECT_FALSE(EntreeFichierBase(0).Modifie()) << chemin;
        }
}

} // namespace fiches_identite_exemple_test
