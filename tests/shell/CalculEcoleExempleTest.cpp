// The example school as a new user first meets it, opened as the program opens a base: the base's own check
// finds nothing, it names no folder of the machine that wrote it, and Placement > « Lancer un calcul… » asks
// nothing and places every course.

#include "shell/EcoleExempleOuverte.h"
#include "controls/buttons/QxSkinBouton.h"
#include "courses/ui/FicheCoursComplexes.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "model/courses/WinRubri.h"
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

#include <string>
#include <vector>

namespace {

using CalculEcoleExemple = vok::test::EcoleExempleOuverte;

// Drives the opened example base through its course table and its modal windows. The first test
// reads the base's check and settings, runs the calculation from its menu item and counts the
// teaching courses left without a place. The second photographs the tables' bytes with
// TablesDeLaBase, then opens and closes the complex-course window on the co-taught courses one at
// a time, comparing a new photograph after each. Both call Ouvrir first, because the table
// pointer, the settings and the selection context are read from the open base.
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
    // The pointer is both the handle given to the walk and the record it reads into, so
    // t->StatutCours changes at each step.
    TCours* t = TableCoursCourante();
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        cours += t->StatutCours == StatutCours::Enseignement;
    // Without this floor, a base with no teaching course would pass the final count of zero
    // unplaced courses with nothing calculated.
    ASSERT_GT(cours, 400u);

    // The calculation window opens modally: its « Lancer » places, its « Fermer » closes it.
    messages.Effacer();
    // The handler may run for more than one modal window. This flag keeps the launch to the first
    // call, later calls only close, and it proves afterwards that the launch was reached.
    bool lance = false;
    const int modales = vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("Lanceruncalcul1"); },
                                                      [&](QWidget& modale) {
                                                          TFicheCalcul* fiche = FicheCalcul();
                                                          // A failed ASSERT here leaves only the lambda, not
                                                          // the test, which is why the flag and the window
                                                          // count are checked again after the loop.
                                                          ASSERT_EQ(&modale, static_cast<QWidget*>(fiche));
                                                          if (!lance) {
                                                              lance = true;
                                                              QTest::mouseClick(fiche->BtnLancer(), Qt::LeftButton);
                                                              // Events still queued by the click are handled
                                                              // before the state is read, and the window must be
                                                              // at rest before it is closed.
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

// Every record of every table of the base, by table and record number.
std::vector<std::string> TablesDeLaBase()
{
    std::vector<std::string> tables;
    TNetBase* base = BaseCourante();
    // Tables are numbered from 1. A null base gives an empty list, and a table without a handle
    // still gives its name and a colon, so positions in two photographs match.
    for (int32_t i = 1; base != nullptr && i <= base->NombreTables(); ++i) {
        void* h = base->Table(i)->Handle();
        std::string octets = base->Table(i)->Nom + ":";
        if (h != nullptr) {
            // The walk below moves the table's current record, hence a guard on its position taken
            // before the first step.
            XiPositionGuard garde(h);
            // The record is copied as raw bytes and may hold zeros, so its length comes from the
            // layout and not from a terminator.
            const uint32_t taille = XiLireLayout(h).TailleArticle;
            for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
                octets += std::to_string(XiNumeroCourant(h)) + "=" +
                          std::string(static_cast<const char*>(h), taille) + ";";
        }
        tables.push_back(std::move(octets));
    }
    return tables;
}

// Opening the complex-course window on a co-taught course and closing it at once leaves the base as it was:
// no record changed, the base not marked modified, and the calculation still finds every course precised.
TEST_F(CalculEcoleExemple, OpeningAndClosingTheComplexCourseWindowChangesNothing)
{
    Ouvrir();
    // The numbers are gathered before any window opens, since the photographs walk this same table
    // and would disturb a walk still under way.
    std::vector<uint32_t> coEnseignes;
    TCours* t = TableCoursCourante();
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        if (t->StatutCours == StatutCours::Enseignement &&
            (t->Parente == ParenteCours::Pere || (t->Parente == ParenteCours::Simple && t->CoEnseignement != 0)))
            coEnseignes.push_back(XiNumeroCourant(t));
    ASSERT_GE(coEnseignes.size(), 17u);
    // Cleared before the first photograph, so that a modified mark seen in the loop can only come
    // from what the loop does.
    EntreeFichierBase(0).SetModifie(false);
    const std::vector<std::string> avant = TablesDeLaBase();
    messages.Effacer();
    for (uint32_t cours : coEnseignes) {
        SCOPED_TRACE(cours);
        ContexteCours& selection = ContexteCoursCourant();
        InitialiserContexteCours(selection);
        RemplirContexteRessourcesCours(cours, false, selection, TypeDomaineHebdomadaire::Toutes());
        // Counts the windows of the expected type. The check for exactly 1 stops a course whose
        // window never opened from passing as unchanged.
        int ouvertes = 0;
        vok::test::RepondreAuxModales([] { PreciserCoursComplexesSelection(); },
                                      [&](QWidget& modale) {
                                          auto* fiche = qobject_cast<TFicheCoursComplexes*>(&modale);
                                          ASSERT_NE(fiche, nullptr);
                                          ++ouvertes;
                                          QTest::mouseClick(fiche->ButtonFermer, Qt::LeftButton);
                                      });
        InitialiserContexteCours(selection);
        EXPECT_EQ(ouvertes, 1);
        const std::vector<std::string> apres = TablesDeLaBase();
        // The loop below indexes both lists by the size of the first, so a difference in size must
        // stop the test here.
        ASSERT_EQ(apres.size(), avant.size());
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure's text. Only the part
        // before the first colon is printed, so "X:3=...;" shows as "X".
        for (size_t i = 0; i < avant.size(); ++i)
            EXPECT_TRUE(apres[i] == avant[i]) << apres[i].substr(0, apres[i].find(':'));
        EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    }
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
    EXPECT_FALSE(ExisteCoursComplexesNonPrecises());
    EXPECT_TRUE(ListeCoursExtraitsNonPrecises().empty());
}

} // namespace
