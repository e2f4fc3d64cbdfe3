// The example school as a new user first meets it, opened as the program opens a base: the base's own check
// finds nothing, it names no folder of the machine that wrote it, and Placement > « Lancer un calcul… » asks
// nothing and places every course.

#include "shell/EcoleExempleOuverte.h"
#include "controls/QxSkinBouton.h"
#include "courses/ListeCours.h"
#include "datafile/Xi.h"
#include "lists/WinExtra.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "placement/ui/FicCalcu.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "shell/ElementDeMenu.h"
#include "support/ReferencesPendantes.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

namespace {

using CalculEcoleExemple = vok::test::EcoleExempleOuverte;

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
