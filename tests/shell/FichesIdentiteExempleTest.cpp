// The teacher identity sheets shown on the example school as the program shows them, from the workgroup
// strip after a click on a teacher: looking at a sheet writes nothing, the base stays unmodified.

#include "controls/VclPanel.h"
#include "controls/WinAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurIdent.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "platform/Installation.h"
#include "platform/RegistryStore.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <filesystem>
#include <memory>
#include <string>

namespace fiches_identite_exemple_test {

void TraiterFichesIdentite()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The program as it starts, over a copy of the example school opened as the program opens a base.
class FichesIdentiteExemple : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    void SetUp() override
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        const std::filesystem::path chemin = dossiers.Dossier / "College.vok";
        std::filesystem::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", chemin);
        ApplicationVok().Demarrer();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1400, 900);
        ecran->show();
        TraiterFichesIdentite();
        BaseCouranteGuard base(0);
        ASSERT_TRUE(OuvrirBase(chemin.string(), true)) << ::testing::PrintToString(messages.Textes());
        TraiterFichesIdentite();
    }
    void TearDown() override
    {
        if (TGroupesDeTravailVOK* groupes = ApplicationVok().GroupesDeTravail())
            groupes->ChangerAffichage(nullptr, nullptr);
        {
            BaseCouranteGuard base(0);
            EntreeFichierBase(0).SetModifie(false);
            ToutesBasesModifiees = false;
            FermerBase();
            FixerNomBaseCourante("");
        }
        menus.reset();
        ecran.reset();
        TraiterFichesIdentite();
        ApplicationVok().Terminer();
        vok::test::FermerFenetrePrincipale(menus, ecran);
    }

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
    std::string Afficher(const std::string& chemin)
    {
        ApplicationVok().AfficherAffichageParChemin(chemin, true);
        TraiterFichesIdentite();
        return ApplicationVok().CheminAffichageCourant();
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
