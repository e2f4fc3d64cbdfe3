// The teacher identity sheets shown on the example school as the program shows them, from the workgroup
// strip after a click on a teacher: looking at a sheet writes nothing, the base stays unmodified.

#include "controls/VclPanel.h"
#include "controls/WinAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurIdent.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "shell/EcoleExempleOuverte.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace fiches_identite_exemple_test
