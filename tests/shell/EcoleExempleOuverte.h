#pragma once

// The example school of the checkout copied into a user folder of the test's own and opened as the program
// opens a base, under the main window and its menus.

#include "datafile/OuvertureBase.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "platform/Installation.h"
#include "platform/RegistryStore.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace vok::test {

class EcoleExempleOuverte : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    MessagesEnregistres messages;
    GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    EcoleExempleOuverte()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    ~EcoleExempleOuverte() override { FermerFenetrePrincipale(menus, ecran); }
    void Ouvrir()
    {
        const std::filesystem::path chemin = dossiers.Dossier / "College.vok";
        std::filesystem::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", chemin);
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1000, 700);
        ecran->show();
        menus->PasseInactivite();
        ASSERT_TRUE(OuvrirBase(chemin.string(), false)) << ::testing::PrintToString(messages.Textes());
        menus->PasseInactivite();
    }
};

// The example school under the started program, whose displays are reached by their paths.
class EcoleExempleDemarree : public EcoleExempleOuverte {
protected:
    void SetUp() override
    {
        ApplicationVok().Demarrer();
        Ouvrir();
        TraiterEvenementsAffichages();
    }
    void TearDown() override
    {
        ArreterProgramme(menus, ecran);
    }
    // The display of `chemin` shown; the path of the display then current.
    std::string Afficher(const std::string& chemin)
    {
        ApplicationVok().AfficherAffichageParChemin(chemin, true);
        TraiterEvenementsAffichages();
        return ApplicationVok().CheminAffichageCourant();
    }
};

} // namespace vok::test
