// The example school as a new user first meets it, opened as the program opens a base: the base's own check
// finds nothing, it names no folder of the machine that wrote it, and Placement > « Lancer un calcul… » asks
// nothing and places every course.

#include "controls/QxSkinBouton.h"
#include "courses/ListeCours.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "lists/WinExtra.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "placement/ui/FicCalcu.h"
#include "platform/Installation.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/ElementDeMenu.h"
#include "shell/FicMenus.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ReferencesPendantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class CalculEcoleExemple : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    CalculEcoleExemple()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    ~CalculEcoleExemple() override { vok::test::FermerFenetrePrincipale(menus, ecran); }
    void Ouvrir()
    {
        const fs::path chemin = dossiers.Dossier / "College.vok";
        fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", chemin);
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1000, 700);
        ecran->show();
        menus->PasseInactivite();
        ASSERT_TRUE(OuvrirBase(chemin.string(), false)) << ::testing::PrintToString(messages.Textes());
        menus->PasseInactivite();
    }
};

TEST_F(CalculEcoleExemple, TheExampleIsSoundAndItsCalculationAsksNothingAndPlacesEveryCourse)
{
    Ouvrir();
    const vok::test::ResultatVerification verification = vok::test::VerificationDeLaBase();
    EXPECT_TRUE(verification.Reussie) << ::testing::PrintToString(verification.Signales);
    EXPECT_TRUE(verification.Signales.empty()) << ::testing::PrintToString(verification.Signales);
    EXPECT_TRUE(InfosBase().DossierArchives.empty()) << InfosBase().DossierArchives;
    EXPECT_EQ(DossierArchivesEffectif(), DossierArchivesParDefaut());
    EXPECT_FALSE(ExisteCoursComplexesNonPrecises());
    EXPECT_TRUE(ListeCoursExtraitsNonPrecises().empty());

    uint32_t cours = 0;
    TCours* t = TableCoursCourante();
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        cours += t->StatutCours == StatutCours::Enseignement;
    ASSERT_GT(cours, 400u);

    // The calculation window opens modally: its « Lancer » places, its « Fermer » closes it.
    messages.Effacer();
    bool lance = false;
    const int modales = vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("Lanceruncalcul1"); },
                                                      [&](QWidget& modale) {
                                                          TFicheCalcul* fiche = FicheCalcul();
                                                          ASSERT_EQ(&modale, static_cast<QWidget*>(fiche));
                                                          if (!lance) {
                                                              lance = true;
                                                              QTest::mouseClick(fiche->BtnLancer(), Qt::LeftButton);
                                                              QCoreApplication::processEvents();
                                                              EXPECT_EQ(fiche->Etat(), TFicheCalcul::Repos);
                                                          }
                                                          QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
                                                      });
    EXPECT_GE(modales, 1);
    EXPECT_TRUE(lance);
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
    uint32_t nonPlaces = 0;
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        nonPlaces += t->StatutCours == StatutCours::Enseignement && !CoursEstPlace(*t);
    EXPECT_EQ(nonPlaces, 0u);
}

} // namespace
