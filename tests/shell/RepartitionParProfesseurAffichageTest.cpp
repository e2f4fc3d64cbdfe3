// The allocation-by-teacher display reached from the repartition tab of the example school under the started
// program: its two titles, the services built on entry, its teacher selection read by the menus' state.

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "forecast/ui/FicLstSelection.h"
#include "controls/base/Application.h"
#include "framework/base/Dictionnaire.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicCalRepartition.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "repartition/ui/ListeServicesRepartition.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/ElementDeMenu.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

namespace repartition_par_professeur_affichage {

using namespace vok::test;

using RepartitionParProfesseurAffichage = EcoleExempleDemarree;

TEST_F(RepartitionParProfesseurAffichage, TheRepartitionTabShowsTheDisplayOverServicesBuiltOnEntry)
{
    // Sized before the display opens, so that the widths compared and the rows clicked below
    // belong to a known layout.
    ecran->resize(1280, 1024);
    TraiterEvenementsAffichages();
    GardeValeur<bool> onglet(PreferencesUtilisateur().AfficherOngletRepartition, true);
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(FenetreRepartitionActive());
    // Nothing in the test creates a service: a count above zero after Afficher comes from entering
    // the display or from what the school already holds.
    EXPECT_GT(NombreDeServicesRepartition(), 0u);
    EXPECT_EQ(fiche->TitreCaracteristiqueProf->Caption().toStdString(),
              TraduireCle("FicAffRepartitionParProfesseurCaracteristiqueProf"));
    EXPECT_EQ(fiche->TitreListeProfAAffecter->Caption().toStdString(),
              TraduireCle("FicAffRepartitionParProfesseurProfAAffecter"));
    EXPECT_TRUE(fiche->ListeDesProfesseurs->isVisible());
    // Row 0 is the header, so more than two rows means at least two teachers. The check for
    // unselected lines further down relies on this: with one teacher selected, another has to
    // remain.
    EXPECT_GT(fiche->ListeDesProfesseurs->RowCount(), 2);
    EXPECT_GT(fiche->ListeRegroupement->width(), fiche->ListeDesProfesseurs->width());

    // These functions are what the menus consult, so they are checked next to the form's own
    // selection: the display is shown, one line is selected and others are not.
    EXPECT_TRUE(faits_fenetres::RepartitionProfesseursAffichee());
    fiche->ListeDesProfesseurs->CliquerLigne(1);
    TraiterEvenementsAffichages();
    ASSERT_EQ(fiche->ProfesseursSelectionnes().size(), 1u);
    EXPECT_TRUE(faits_fenetres::LigneSelectionneeRepartitionProfesseurs());
    EXPECT_TRUE(faits_fenetres::LignesNonSelectionneesRepartitionProfesseurs());
    Capturer(*ecran, "repartition-par-professeur");

    // A copy, since the form is left just below and the comparison after coming back must not
    // depend on it.
    const std::vector<uint32_t> choisi = fiche->ProfesseursSelectionnes();
    Afficher("VOK.PROF.LISTE");
    EXPECT_FALSE(FenetreRepartitionActive());
    EXPECT_FALSE(faits_fenetres::RepartitionProfesseursAffichee());
    // Back on the display, the teacher chosen before is still the one selected.
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    // The form is looked up again rather than reused, because the earlier pointer is not known to
    // outlive the change of display.
    fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ProfesseursSelectionnes(), choisi);
    EXPECT_FALSE(fiche->LignesNiveaux().empty()) << "the levels derived with the services";
}

// The services list with the display shown: the Edit menu reads its selection and buttons, its commands launch the
// allocation in its progress window and validate the proposed teachers into the courses.
TEST_F(RepartitionParProfesseurAffichage, ServicesListLaunchesAndValidatesTheAllocation)
{
    ecran->resize(1280, 1024);
    TraiterEvenementsAffichages();
    GardeValeur<bool> onglet(PreferencesUtilisateur().AfficherOngletRepartition, true);
    // With the option off, validating asks for confirmation; the single confirmation counted at
    // the end depends on it.
    GardeValeur<bool> option(PreferencesUtilisateur().NePlusDemanderValidationRepartition, false);
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    TListeServicesRepartition* liste = ListeServicesRepartition();
    // The list reached through the global function must be the very object the form owns, since
    // the menu commands and the clicks below are expected to act on the same selection.
    ASSERT_EQ(liste, fiche->Services.get());
    ASSERT_GT(liste->Table().NombreVisibles(), 1u);

    // The selection is emptied from code, so the handler is called by hand to bring the menu state
    // in line before it is read.
    fiche->ListeRegroupement->ViderSelection();
    liste->SurSelection();
    EXPECT_FALSE(faits_fenetres::LigneSelectionneeRegroupement());
    // The first row is a cumulative line: it is not selected.
    fiche->ListeRegroupement->CliquerLigne(1);
    TraiterEvenementsAffichages();
    EXPECT_FALSE(faits_fenetres::LigneSelectionneeRegroupement());
    // Row 1 was the cumulative line, so row 2 is the first that can hold a service.
    fiche->ListeRegroupement->CliquerLigne(2);
    TraiterEvenementsAffichages();
    EXPECT_TRUE(faits_fenetres::LigneSelectionneeRegroupement());
    EXPECT_TRUE(faits_fenetres::BoutonRepartitionActif("BtnLancerAffectation"));
    EXPECT_TRUE(faits_fenetres::BoutonRepartitionActif("BtnValiderAffectation"));
    // Launching and validating are open to a single selected service, but removal from a group is
    // not.
    EXPECT_FALSE(faits_fenetres::BoutonRepartitionActif("BtnEnleverduregroupement"));

    bool terminee = false;
    // The menu command does not return until its window is closed, so the whole run takes place
    // inside the second function.
    EXPECT_EQ(RepondreAuxModales([] { LancerElementDeMenu("CmdLancerSimulationRepartition"); },
                                 [&](QWidget& modale) {
                                     auto* f = qobject_cast<TFicheRepartiteur*>(&modale);
                                     ASSERT_NE(f, nullptr);
                                     // The clicks are put off to the window's own event loop. The
                                     // pointer is captured by value because the enclosing function
                                     // has returned by the time the timer fires, while the other
                                     // captures are locals of the test, still alive then. Passing
                                     // f as context drops the call if the window has gone.
                                     QTimer::singleShot(0, f, [&, f] {
                                         QTest::mouseClick(f->BtnLancer, Qt::LeftButton);
                                         // The click is delivered synchronously, so the phase is
                                         // read once the button's handler has returned: the run is
                                         // expected to be complete by then.
                                         terminee = f->Phase == PhaseRepartition::Terminee;
                                         Capturer(*ecran, "repartition-calcul");
                                         QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
                                     });
                                 }),
              1);
    EXPECT_TRUE(terminee);
    size_t proposes = 0;
    // Cumulative lines are passed over so that only services are counted; a proposed teacher of 0
    // means none.
    for (size_t r = 0; r < liste->Table().NombreVisibles(); ++r)
        if (!liste->Table().Ligne(r).Cumul() && liste->Table().Ligne(r).ProfPropose != 0)
            ++proposes;
    EXPECT_GT(proposes, 0u) << "the list shows the teachers the run proposed";
    Capturer(*ecran, "repartition-services");

    // Cleared because the run itself may have marked the base; the check at the end then speaks
    // for the validation alone.
    EntreeFichierBase(0).SetModifie(false);
    int confirmations = 0;
    RepondreAuxModales([] { LancerElementDeMenu("CmdAffecterProfsProposesAuxCours"); }, [&](QWidget& modale) {
        // Other windows may come up during validation, so only a dialog that has a Yes button is
        // answered and counted. This is why confirmations is tested and the value returned by
        // RepondreAuxModales is not.
        if (auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale); boite && boite->Bouton(QxBYes)) {
            ++confirmations;
            QTest::mouseClick(boite->Bouton(QxBYes), Qt::LeftButton, {}, QPoint(5, 5));
        }
    });
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(EntreeFichierBase(0).Modifie());
}

// The wished and proposed teachers: the Edit menu's commands and a click on their cells open the teacher
// selection list on the selected service; the teacher chosen and confirmed shows in the rebuilt list.
TEST_F(RepartitionParProfesseurAffichage, EditMenuAndCellsGiveTheWishedAndProposedTeacher)
{
    namespace C = ColonneServices;
    ecran->resize(1280, 1024);
    TraiterEvenementsAffichages();
    GardeValeur<bool> onglet(PreferencesUtilisateur().AfficherOngletRepartition, true);
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    TListeServicesRepartition* liste = ListeServicesRepartition();
    ASSERT_NE(liste, nullptr);
    // Rows are found by service number because the list is rebuilt after each change and a service
    // may move. When nothing matches, the result is the number of visible lines, one past the last
    // valid rank, which the callers reject with ASSERT_LT before indexing.
    const auto rangDe = [liste](uint32_t service) {
        for (size_t r = 0; r < liste->Table().NombreVisibles(); ++r)
            if (!liste->Table().Ligne(r).Cumul() && liste->Table().Ligne(r).Service == service)
                return r;
        return liste->Table().NombreVisibles();
    };
    // Takes the first service line flagged EstPere and stops there; 0 remains when there is none,
    // and the test ends at the assertion.
    uint32_t service = 0;
    for (size_t r = 0; r < liste->Table().NombreVisibles() && service == 0; ++r)
        if (!liste->Table().Ligne(r).Cumul() && liste->Table().Ligne(r).EstPere)
            service = liste->Table().Ligne(r).Service;
    ASSERT_NE(service, 0u);
    // Read back at once, because the commands below take no service argument and work on this
    // selection.
    liste->SelectionnerServices({service});
    ASSERT_EQ(liste->ServicesSelectionnes(), std::vector<uint32_t>{service});

    // The first teacher the list offers for the service.
    const std::vector<TLigneListeSelection> lignes =
        ConstruireLignesProfesseurs(RassemblerServicesChoixProfesseur({service}, true), FiltresListeSelection());
    // Index of the first line with a name. The bound is tested before the element is read, and an
    // index equal to the size means that no line has one.
    size_t choisi = 0;
    while (choisi < lignes.size() && lignes[choisi].Nom.empty())
        ++choisi;
    ASSERT_LT(choisi, lignes.size());
    const uint32_t professeur = lignes[choisi].Article;
    // Answers each selection window of this test in the same way. The lines built above are taken
    // to be in the window's order, its row 0 being the header: index 0 is row 1. Selecting from
    // code is followed by a direct call of the handler, so that the choice is registered before
    // the validation button is clicked.
    const auto choisir = [&](QWidget& modale) {
        auto* f = qobject_cast<TFicheListeSelection*>(&modale);
        ASSERT_NE(f, nullptr);
        f->ListeSelection->SelectionnerLigne(uint32_t(choisi) + 1);
        f->ListeSelection->SurSelection(f->ListeSelection);
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    };
    // Questions asked on the way are answered with Yes, which keeps the selection window the only
    // one that choisir has to handle.
    vok::test::MessagesEnregistres confirmation(ResultatMessage::Oui);
    // The selection list runs its own loop, which ends at once once the application is told to end: an
    // earlier test of this program may have told it.
    ASSERT_NE(Application(), nullptr);
    // The member initialiser runs before the constructor's body, so termine keeps the state found
    // before Reprendre changes it. The destructor puts that state back on each way out, including
    // a failed assertion. Application() is dereferenced here, hence the null check before.
    struct Reprise {
        bool termine = Application()->Terminated();
        Reprise() { Application()->Reprendre(); }
        ~Reprise()
        {
            if (termine)
                Application()->Terminate();
        }
    } reprise;

    // Cleared so that the flag checked below can only come from giving the proposed teacher.
    EntreeFichierBase(0).SetModifie(false);
    EXPECT_EQ(RepondreAuxModales([] { LancerElementDeMenu("CmdModifierProfesseurPropose"); }, choisir), 1);
    size_t rang = rangDe(service);
    ASSERT_LT(rang, liste->Table().NombreVisibles());
    // A teacher proposed by hand also moves the service to VerrouilleRepart; the wished teacher
    // given later undoes both.
    EXPECT_EQ(liste->Table().Ligne(rang).ProfPropose, professeur);
    EXPECT_EQ(liste->Table().Ligne(rang).EtatService, EtatServiceRepartition::VerrouilleRepart);
    EXPECT_TRUE(EntreeFichierBase(0).Modifie());
    Capturer(*ecran, "repartition-professeur-propose");

    // A click on the wished-teacher cell of the service's row, then the Edit menu's wished command.
    for (const bool parMenu : {false, true}) {
        SCOPED_TRACE(parMenu ? "menu" : "cell");
        // Ranks found before the previous window may no longer hold, so the rank is looked up and
        // the service selected again on each pass.
        rang = rangDe(service);
        ASSERT_LT(rang, liste->Table().NombreVisibles());
        liste->SelectionnerServices({service});
        EXPECT_EQ(RepondreAuxModales(
                      [&] {
                          if (parMenu) {
                              LancerElementDeMenu("CmdModifierProfesseurSouhaite");
                              return;
                          }
                          // The in-place commands of the list answer a double click.
                          TVokStringList* v = fiche->ListeRegroupement->Liste();
                          // Table ranks start at 0 below the fixed rows: with one fixed row, rank
                          // 3 is grid row 4.
                          const int32_t ligne = int32_t(rang) + v->FixedRows();
                          // The row is scrolled to the top first, since a cell outside the view
                          // has no rectangle to click; the events are processed so that the scroll
                          // has taken effect.
                          v->DeplacerCoin(v->LeftCol(), ligne);
                          TraiterEvenementsAffichages();
                          // The column is found by name and then by its place among the visible
                          // ones, so hidden or moved columns do not mislead the click. The
                          // position is lowered by one to give the column index that
                          // RectangleCellule takes.
                          const QRect cellule =
                              v->RectangleCellule(v->PositionVisible(v->IndiceColonne(C::Nom(C::ProfSouhaite))) - 1, ligne);
                          // A failure here leaves only this inner function: no window opens, and
                          // the expected count of 1 then fails as well.
                          ASSERT_FALSE(cellule.isEmpty());
                          QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, cellule.center());
                      },
                      choisir),
                  1);
        rang = rangDe(service);
        ASSERT_LT(rang, liste->Table().NombreVisibles());
        // The wished teacher replaces the proposal: ProfPropose goes back to 0 and the state from
        // VerrouilleRepart to NonAttribue. The second pass must leave the service the same way.
        EXPECT_EQ(liste->Table().Ligne(rang).ProfSouhaite, professeur);
        EXPECT_EQ(liste->Table().Ligne(rang).ProfPropose, 0u);
        EXPECT_EQ(liste->Table().Ligne(rang).EtatService, EtatServiceRepartition::NonAttribue);
    }
}

} // namespace repartition_par_professeur_affichage
