#pragma once

// The program as it starts over a base the test saved: `Remplir` fills the tables of another slot, the base is
// saved under the test's folder, then the main window opens it as the user would; at the end the program stops
// as it does for the user.

#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <memory>
#include <string>

namespace vok::test {

class ProgrammeSurBase : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    MessagesEnregistres messages;
    GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    // The base's records, in the current slot, before it is saved.
    virtual void Remplir() = 0;

    static void TraiterEvenements()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void SetUp() override
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        const std::string chemin = (dossiers.Dossier / "Base.vok").string();
        {
            GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            Remplir();
            if (HasFatalFailure())
                return;
            FixerNomBaseCourante(chemin);
            ASSERT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        ApplicationVok().Demarrer();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1400, 900);
        ecran->show();
        TraiterEvenements();
        BaseCouranteGuard base(0);
        ASSERT_TRUE(OuvrirBase(chemin, true));
        TraiterEvenements();
    }
    void TearDown() override
    {
        if (ecran)
            ArreterProgramme(menus, ecran);
    }
};

} // namespace vok::test
