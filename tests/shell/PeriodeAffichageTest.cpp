/*
 * Starts the real main window over a freshly saved base and checks that the displayed period
 * follows a change of the school year's dates. The fixture builds the base in location 5, saves
 * it, then opens the file in location 0 as the program would. Each test shows a display by its
 * path, sets a period, calls AppliquerNouvellesDates() and compares the date strip with the new
 * limits. Since displays are rebuilt on the way, tests look up the current one again after
 * Traiter() and keep only a QPointer to the old one.
 */
#include "absences/WinAbsen.h"
#include "absences/ui/FicheListeAbsences.h"
#include "absences/ui/FicheRecapitulatifRemplacement.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "model/calendar/AnneeScolaire.h"
#include "publication/ui/FicheAffSMSEnvoyes.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

#include <memory>
#include <string>

namespace periode_affichage_test {

// Runs pending events, then deferred deletions, which processEvents() alone does not carry out for
// deleteLater() calls made outside an event loop. Three rounds let events posted by one round be
// handled in the next.
void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The program as it starts, its main window over a base of one establishment.
class PeriodeAffichageTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the windows go before the guards and the user
    // folders they were started with.
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    vok::test::GardeValeur<double> debut{DateDebutPeriode()};
    vok::test::GardeValeur<double> fin{DateFinPeriode()};
    std::unique_ptr<TEcranPrincipal> ecran;
    // Built on the main window, hence declared after it and destroyed before it.
    std::unique_ptr<TFicheMenus> menus;

    void SetUp() override
    {
        // Must precede InitialiserRegistre(), so that the registry is set up on the test's own
        // file.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        const std::string chemin = (dossiers.Dossier / "College.vok").string();
        {
            // The guard lasts for this block only: location 5 is used to create and save the base,
            // and the name is cleared before the program opens the file itself.
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            FixerNomBaseCourante(chemin);
            ASSERT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        ApplicationVok().Demarrer();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->show();
        Traiter();
        BaseCouranteGuard base(0);
        // A fatal assertion leaves SetUp() at once, and the test body is then not run.
        ASSERT_TRUE(OuvrirBase(chemin, true));
        Traiter();
    }
    void TearDown() override
    {
        vok::test::ArreterProgramme(menus, ecran);
    }

    // Returns null when the current display is of another type, so callers check the result. The
    // path is compared with EXPECT because ASSERT macros need a function returning void.
    template <class Fiche>
    Fiche* Afficher(const std::string& chemin)
    {
        ApplicationVok().AfficherAffichageParChemin(chemin, true);
        Traiter();
        EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), chemin);
        return dynamic_cast<Fiche*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    }
};

// The year starting two weeks later: the period shown, which began on the old first day, starts inside the
// new year, in the shared period as in the date strip of the display shown.
template <class Fiche>
void VerifierPeriodeRamenee(Fiche* fiche)
{
    ASSERT_NE(fiche, nullptr);
    BaseCouranteGuard base(0);
    const double premier = InfosBase().DateDebutAnnee, dernier = InfosBase().DateFinAnnee;
    // The strip and the shared period both start exactly on the old first day, so each has to move
    // for the checks below to pass.
    fiche->ChoixDates()->Configurer(premier, dernier, premier, dernier, premier, dernier);
    DateDebutPeriode() = premier;
    DateFinPeriode() = dernier;
    // A QPointer becomes null when its object is deleted, which shows whether the old display is
    // still there after the call.
    const QPointer<Fiche> avant(fiche);
    // Dates count in days, so + 14 is two weeks.
    AppliquerNouvellesDates(premier + 14, dernier);
    // The display shown when the dates changed got its period back before the displays were rebuilt.
    ASSERT_FALSE(avant.isNull());
    EXPECT_GE(avant->ChoixDates()->DateDebut, premier + 14);
    Traiter();
    EXPECT_GE(DateDebutPeriode(), premier + 14);
    EXPECT_LE(DateFinPeriode(), dernier);
    // Looked up again because processing the events may have replaced the display, leaving the
    // parameter dangling.
    auto* courante = dynamic_cast<Fiche*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(courante, nullptr);
    EXPECT_GE(courante->ChoixDates()->DateDebut, premier + 14);
    EXPECT_EQ(courante->ChoixDates()->DateDebut, DateDebutPeriode());
}

TEST_F(PeriodeAffichageTest, TheListOfAbsencesBringsItsPeriodInsideTheNewYear)
{
    VerifierPeriodeRamenee(Afficher<TFicheListeAbsences>("ABS.PROF.LISTE"));
}

TEST_F(PeriodeAffichageTest, TheSubstitutionSummaryBringsItsPeriodInsideTheNewYear)
{
    VerifierPeriodeRamenee(Afficher<TFicheRecapitulatifRemplacement>("ABS.PROF.REMP"));
}

// The sent SMS keep a period of their own: a start past the new year's last day comes back to that day, the
// end too, while the display is shown.
TEST_F(PeriodeAffichageTest, TheSentSmsBringTheirPeriodInsideTheNewYear)
{
    auto* fiche = Afficher<TFicheAffSMSEnvoyes>("COUR.SMS.LISTE");
    ASSERT_NE(fiche, nullptr);
    BaseCouranteGuard base(0);
    // From Tuesday 1 September 2026 to Friday 2 July 2027.
    const double premier = EncodeDate(2026, 9, 1), dernier = EncodeDate(2027, 7, 2);
    // Gives the base a known year first; the display is then fetched again, as this change may
    // rebuild it too.
    AppliquerNouvellesDates(premier, dernier);
    Traiter();
    fiche = dynamic_cast<TFicheAffSMSEnvoyes*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    fiche->ChoixDates()->Configurer(dernier - 3, dernier, premier, dernier, premier, dernier);
    // The display gets the same dates as its strip, 29 June to 2 July 2027, the last days of the
    // year.
    fiche->ChangerPeriode(dernier - 3, dernier);
    const QPointer<TFicheAffSMSEnvoyes> avant(fiche);
    // The year now ends on 25 June 2027, before the period's start of 29 June. Both ends must
    // therefore land on 25 June, giving a period of one day.
    AppliquerNouvellesDates(premier, dernier - 7);
    ASSERT_FALSE(avant.isNull());
    EXPECT_EQ(avant->ChoixDates()->DateDebut, dernier - 7);
    EXPECT_EQ(avant->ChoixDates()->DateFin, dernier - 7);
}

} // namespace periode_affichage_test
