// The allocation's and the distribution's progress windows on the offscreen platform, driven through the
// hooks the runs call: phases, gauges and totals, the interruption and the cancel, the base's option.

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "repartition/CalculRepartition.h"
#include "repartition/Repartition.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicCalRepartition.h"
#include "repartition/ui/FicRepa2.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include "datafile/BaseCourante.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>

#include <stdexcept>
#include <string>

namespace test_fenetres_progression {

using namespace vok::test;

// A click on a button, as the mouse gives it.
void Clic(QWidget* w)
{
    // The press and release land at the widget's centre and go through its event handling, so a
    // disabled button does not react, unlike a direct call of its click method.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Fixture for both windows: a school whose repartition services are generated and whose base
// counts as unmodified when a test begins.
class FenetresProgression : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ToutDansLaPeriode();
        GenererServicesRepartition();
        // Preparing the school may mark the base as modified. The flag is cleared last, so that a
        // later Modifie() tells what the test itself did.
        EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    }
    void TearDown() override
    {
        // A test that enters the consultation mode does not leave it itself. It is left here,
        // before the school is taken down, which also covers a test stopped early by an ASSERT.
        if (ModeConsultation())
            QuitterModeConsultation();
        EcolePlacement::TearDown();
    }
    static QColor MilieuJauge(TFicheRepartiteur& f, const QString& nom)
    {
        // One pixel at the centre stands for the gauge's colour, so the gauge must be filled
        // beyond its half when this is called. The caller reads it at 100.
        const QImage image = Capturer(*f.JaugeProgression, nom);
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    static double DureeDesPeres()
    {
        double total = 0;
        // The comma adds the duration and then yields false as the callback's answer. Without it
        // the lambda would return the running total instead.
        ParcourirServicesRepartitionPeres([&] { return total += ServiceRepartitionCourant()->DureeService, false; });
        return total;
    }
};

// The window made plainly (no skin: the gauge draws its own colour), shown as the modal run shows it.
TEST_F(FenetresProgression, PhasesSetTheirTextColourAndOptionsWhileTheRunGoes)
{
    TFicheRepartiteur f;
    f.show();
    // The window can be reached through FicheRepartiteur() as long as it exists; the real run's
    // test finds null there once the window is gone.
    ASSERT_EQ(FicheRepartiteur(), &f);
    EXPECT_EQ(f.Phase, PhaseRepartition::Prete);
    EXPECT_TRUE(f.BtnLancer->isEnabled());
    EXPECT_TRUE(f.GroupBoxOptions->isEnabled());
    EXPECT_TRUE(f.LabelTermine->isHidden());

    struct Phase {
        uint8_t Numero;
        const char* Cle;
        QColor Couleur;
    };
    const Phase phases[] = {{PhaseRepartition::Evaluation, "FicCalRepartitionEvaluation", QColor(255, 255, 0)},
                            {PhaseRepartition::Repartition, "FicCalRepartitionRepartition", QColor(0x33, 0xFF, 0x33)},
                            {PhaseRepartition::Optimisation, "FicCalRepartitionOptimisation", QColor(0, 0, 0x80)}};
    // Proves that the body of Calcul ran. If the launch did not call it, the checks inside would
    // be skipped and the test could pass without them.
    bool vu = false;
    // Calcul takes the place of the real computation. BtnLancerClick calls it synchronously, so
    // the body sees the window in its running state and drives it through the hooks.
    f.Calcul = [&] {
        const CrochetsCalculRepartition& k = CrochetsDuCalculRepartition();
        for (const Phase& p : phases) {
            k.ChangerPhase(p.Numero);
            SCOPED_TRACE(p.Cle);
            EXPECT_EQ(f.LabelProgression->text().toStdString(), TraduireCle(p.Cle));
            EXPECT_FALSE(f.GroupBoxOptions->isEnabled());
            EXPECT_FALSE(f.BtnLancer->isEnabled());
            EXPECT_EQ(f.BtnFermer->Caption().toStdString(), TraduireCle("FicCalRepartitionInterrompre"));
            // Without a maximum the gauge stays still.
            k.FixerMaximum(0);
            // From the second phase on, the gauge comes here from the 100 of the phase before.
            // Reading 0 below thus shows both that it was taken back and that a maximum of 0 lets
            // neither call move it.
            k.FixerPosition(5);
            k.Avancer();
            EXPECT_EQ(f.JaugeProgression->Value(), 0);
            k.FixerMaximum(4);
            k.FixerPosition(3);
            // The gauge shows one more than the plain percentage: 3 of 4 is 75, shown as 76. By
            // the same count 4 of 4 would give 101, hence the limit of 100 checked after the next
            // step.
            EXPECT_EQ(f.JaugeProgression->Value(), 76);
            k.Avancer();
            EXPECT_EQ(f.Position, 4u);
            EXPECT_EQ(f.JaugeProgression->Value(), 100) << "la dernière position ne dépasse pas 100";
            EXPECT_EQ(MilieuJauge(f, QStringLiteral("jauge-repartition-%1").arg(p.Numero)), p.Couleur);
            // Closing is refused while the run goes.
            EXPECT_FALSE(f.close());
            EXPECT_TRUE(f.isVisible());
            // The refused close is not an interruption: the stop flag stays down and the run may
            // go on to its next phase.
            EXPECT_FALSE(k.Interrompu());
        }
        k.ChangerPhase(PhaseRepartition::Terminee);
        vu = true;
    };
    f.BtnLancerClick();
    ASSERT_TRUE(vu);
    EXPECT_EQ(f.Phase, PhaseRepartition::Terminee);
    EXPECT_EQ(f.JaugeProgression->Value(), 100);
    EXPECT_TRUE(f.GroupBoxOptions->isEnabled());
    // The options come back at the end but the launch does not, so another computation needs
    // another window.
    EXPECT_FALSE(f.BtnLancer->isEnabled()) << "une fenêtre ne lance le calcul qu'une fois";
    EXPECT_FALSE(f.LabelTermine->isHidden());
    EXPECT_EQ(f.LabelTermine->text().toStdString(), TraduireCle("FicCalRepartitionTermine"));
    EXPECT_EQ(f.BtnFermer->Caption().toStdString(), TraduireCle("FicCalRepartitionFermer"));
    Capturer(f, QStringLiteral("fiche-repartiteur-terminee"));
    // The same close() that was refused during the phases is accepted now that the phase is
    // Terminee.
    EXPECT_TRUE(f.close());
}

TEST_F(FenetresProgression, InterruptionAskedAndTheRunSeesTheStopFlag)
{
    // Questions are answered No and recorded instead of being shown, so the test neither blocks
    // nor loses their texts.
    MessagesEnregistres messages{ResultatMessage::Non};
    TFicheRepartiteur f;
    f.show();
    std::vector<bool> arrets;
    f.Calcul = [&] {
        const CrochetsCalculRepartition& k = CrochetsDuCalculRepartition();
        k.ChangerPhase(PhaseRepartition::Evaluation);
        // No: the run goes on.
        f.BtnFermerClick();
        arrets.push_back(k.Interrompu());
        EXPECT_EQ(f.Phase, PhaseRepartition::Evaluation);
        k.ChangerPhase(PhaseRepartition::Repartition);
        messages.Repondre({ResultatMessage::Oui});
        // On Yes the window goes to Terminee at once, while Calcul is still on the stack. The
        // click does not stop the computation by itself: the run learns of it by asking
        // Interrompu().
        f.BtnFermerClick();
        arrets.push_back(k.Interrompu());
        EXPECT_EQ(f.Phase, PhaseRepartition::Terminee);
        EXPECT_EQ(f.LabelTermine->text().toStdString(), TraduireCle("FicCalRepartitionInterrompu"));
        EXPECT_FALSE(f.LabelTermine->isHidden());
    };
    f.BtnLancerClick();
    // One reading after each answer: No leaves the flag down, Yes raises it.
    EXPECT_EQ(arrets, (std::vector<bool>{false, true}));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicCalRepartitionConfirmerInterrompreRepartition"));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    // Finished: the button closes without a question.
    f.BtnFermerClick();
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_FALSE(f.isVisible());
}

// A run that ends by an error leaves a window the user can close.
TEST_F(FenetresProgression, RunThatThrowsLeavesTheWindowClosable)
{
    TFicheRepartiteur f;
    f.show();
    f.Calcul = [] {
        // The phase is set before the throw so that the error strikes in a running phase, the
        // state in which close() is refused.
        CrochetsDuCalculRepartition().ChangerPhase(PhaseRepartition::Repartition);
        throw std::runtime_error("panne");
    };
    // The window does not swallow the error: it reaches the caller, and the phase is nevertheless
    // Terminee afterwards, which lets the window close.
    EXPECT_THROW(f.BtnLancerClick(), std::runtime_error);
    EXPECT_EQ(f.Phase, PhaseRepartition::Terminee);
    EXPECT_TRUE(f.close());
}

TEST_F(FenetresProgression, TotalsInTheDurationDisplayMode)
{
    const double total = DureeDesPeres();
    // With a total of zero the three labels would show the same text and the comparison would
    // prove nothing.
    ASSERT_GT(total, 0);
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        // The mode is set before the window is made, and the expected texts are formatted under
        // the same mode. Nothing is allocated yet, so the whole total is also the unallocated
        // duration.
        Installer(TOutilDuree::ModeAffichage, mode);
        TFicheRepartiteur f;
        f.show();
        EXPECT_EQ(f.LabelTotaleEnseignement->text().toStdString(), TOutilDuree::DureeEnChaine(TypeDuree{total}));
        EXPECT_EQ(f.LabelDureeNonAttribuee->text().toStdString(), TOutilDuree::DureeEnChaine(TypeDuree{total}));
        EXPECT_EQ(f.LabelDureeAttribuee->text().toStdString(), TOutilDuree::DureeEnChaine(TypeDuree{0.0}));
    }
}

TEST_F(FenetresProgression, UnavailabilityOptionIsTheBasesOwn)
{
    // Both starting values are tried, so the box is seen to follow the base and then to change it
    // in each direction.
    for (bool depart : {false, true}) {
        InfosBase().RepartiteurIndisponibilites = depart;
        // Cleared after the direct write to the option, so that the Modifie() expected below comes
        // from the change of the box.
        EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
        TFicheRepartiteur f;
        f.show();
        EXPECT_EQ(f.CheckIndisponibilites->Checked(), depart);
        f.CheckIndisponibilites->SetChecked(!depart);
        EXPECT_EQ(InfosBase().RepartiteurIndisponibilites, !depart);
        EXPECT_TRUE(EntreeFichierBase(NumeroBaseCourante).Modifie());
        // The run reads the option from the base.
        TRepartiteur r;
        r.LireDonnees();
        EXPECT_EQ(r.TenirCompteIndisponibilites, !depart);
    }
    // The option and the flag start from false here, so a write made in consultation mode would
    // show in the last two checks.
    InfosBase().RepartiteurIndisponibilites = false;
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    EntrerModeConsultation();
    TFicheRepartiteur f;
    f.show();
    EXPECT_FALSE(f.CheckIndisponibilites->isEnabled());
    EXPECT_FALSE(f.BtnLancer->isEnabled());
    // Calling the handler directly goes round the disabled box: the handler itself must leave the
    // base alone in consultation mode.
    f.CheckIndisponibilitesClick();
    EXPECT_FALSE(InfosBase().RepartiteurIndisponibilites);
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
}

// The road of the program: the window made in the skin, modal, over the real allocation run.
TEST_F(FenetresProgression, RealRunEndsFinishedAndLaunchStaysOff)
{
    // The initial values are the opposite of what is expected, so the checks fail if the timer's
    // body does not run.
    bool lancee = false, termine = false, lancerActif = true;
    const int nombre = RepondreAuxModales([] { ExecuterFicheRepartiteur(CalculerRepartition); },
                                          [&](QWidget& modale) {
                                              auto* f = qobject_cast<TFicheRepartiteur*>(&modale);
                                              ASSERT_NE(f, nullptr);
                                              // The clicks are put off to the modal window's event
                                              // loop. The launch click returns when the
                                              // computation is over, so the final state can be
                                              // read on the next lines; the last click closes the
                                              // window and lets the modal call return.
                                              QTimer::singleShot(0, f, [&, f] {
                                                  Clic(f->BtnLancer);
                                                  lancee = true;
                                                  termine = f->Phase == PhaseRepartition::Terminee &&
                                                            !f->LabelTermine->isHidden() &&
                                                            f->LabelTermine->text().toStdString() ==
                                                                TraduireCle("FicCalRepartitionTermine");
                                                  lancerActif = f->BtnLancer->isEnabled();
                                                  Clic(f->BtnFermer);
                                              });
                                          });
    EXPECT_EQ(nombre, 1);
    EXPECT_TRUE(lancee);
    EXPECT_TRUE(termine);
    EXPECT_FALSE(lancerActif);
    EXPECT_EQ(FicheRepartiteur(), nullptr);
    EXPECT_FALSE(CalculRepartitionEnCours());
    // The run went over the school's services: each is allocated or failed.
    uint32_t traites = 0, peres = 0;
    ParcourirServicesRepartitionPeres([&] {
        ++peres;
        // The comparison counts as 0 or 1, so traites equals peres when no father is left
        // NonAttribue.
        traites += ServiceRepartitionCourant()->EtatService != EtatServiceRepartition::NonAttribue;
        return false;
    });
    // Without a father the equality below would hold as 0 = 0.
    EXPECT_GT(peres, 0u);
    EXPECT_EQ(traites, peres);
}

// ---- The distribution's window ----

TEST_F(FenetresProgression, DistributionWindowDisablesTheOthersAndGreysItsLabels)
{
    QWidget autre;
    autre.show();
    bool vu = false;
    ExecuterSousPatienceRepartition([&] {
        TPatienterRepartition* f = PatienterRepartition();
        ASSERT_NE(f, nullptr);
        vu = true;
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(autre.isEnabled());
        const CrochetsProgressionDistribution& k = CrochetsDeProgressionDistribution();
        for (uint8_t phase : {PhaseDistribution::Enseignements, PhaseDistribution::AnalysePartitions,
                              PhaseDistribution::GenerationPartitions, PhaseDistribution::Seances}) {
            QLabel* l = f->LibellePhase(phase);
            ASSERT_NE(l, nullptr);
            // Read before ChangerPhase: a label is grey until its own phase starts, even when the
            // phases before it have begun.
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::gray)) << int(phase);
            k.ChangerPhase(phase);
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black)) << int(phase);
            k.FixerMaximum(phase, 4);
            // A position beyond the maximum is held at it: 9 for a maximum of 4 gives the 4 read
            // on the gauges below.
            k.FixerPosition(phase, 9);
        }
        EXPECT_EQ(f->JaugeAnalysePartitions->Value(), 4);
        EXPECT_EQ(f->JaugeGenerationCours->Value(), 4);
        Capturer(*f, QStringLiteral("patienter-repartition"));
    });
    EXPECT_TRUE(vu);
    EXPECT_TRUE(autre.isEnabled());
    EXPECT_EQ(PatienterRepartition(), nullptr);
    // Also when the procedure throws.
    EXPECT_THROW(ExecuterSousPatienceRepartition([&] {
                     EXPECT_FALSE(autre.isEnabled());
                     throw std::runtime_error("panne");
                 }),
                 std::runtime_error);
    // The other windows are enabled again and the waiting window is gone on the error path too, so
    // a failed distribution does not leave the program locked.
    EXPECT_TRUE(autre.isEnabled());
    EXPECT_EQ(PatienterRepartition(), nullptr);
}

TEST_F(FenetresProgression, DistributionCancelAskedOnceThenSilent)
{
    MessagesEnregistres messages{ResultatMessage::Non};
    ExecuterSousPatienceRepartition([&] {
        TPatienterRepartition& f = *PatienterRepartition();
        const CrochetsProgressionDistribution& k = CrochetsDeProgressionDistribution();
        Clic(f.BoutonAnnuler);
        EXPECT_FALSE(k.Interrompu());
        messages.Repondre({ResultatMessage::Oui});
        Clic(f.BoutonAnnuler);
        EXPECT_TRUE(k.Interrompu());
        // Once the cancel is confirmed a further click asks nothing: three clicks, two messages
        // recorded below.
        Clic(f.BoutonAnnuler);
        EXPECT_TRUE(k.Interrompu());
        // Closing does not take the run's window away.
        EXPECT_FALSE(f.close());
    });
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicRepa2ConfirmezAnnulation"));
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicRepa2ConfirmezAnnulation"));
    // The stop flag goes with the window: the cancel confirmed above does not carry over to a
    // later run.
    EXPECT_FALSE(CrochetsDeProgressionDistribution().Interrompu()) << "sans fenêtre, aucun arrêt";
}

// The menus' distribution with no course to treat: the run sets the flag itself and skips its phases.
TEST_F(FenetresProgression, DistributionWithoutCourseCancelsItselfBeforeItsPhases)
{
    MessagesEnregistres messages{ResultatMessage::Non};
    bool annule = false, grises = false;
    // The real window, looked at when the run is over and before it goes.
    auto executer = CrochetsDeProgressionDistribution().Executer;
    // The hook is replaced by a wrapper around the real one. The copy in executer is taken first;
    // calling the hook by its name inside the wrapper would call the wrapper again.
    Installer(CrochetsDeProgressionDistribution().Executer, [&](const std::function<void()>& traitement) {
        executer([&] {
            // The treatment runs first, then its window is examined while the real Executer still
            // keeps it.
            traitement();
            TPatienterRepartition* f = PatienterRepartition();
            ASSERT_NE(f, nullptr);
            annule = f->Annule;
            // Starts true and is narrowed by each label, so one label that is not grey is enough
            // to make it false.
            grises = true;
            for (uint8_t phase = 0; phase < 4; ++phase)
                grises &= f->LibellePhase(phase)->palette().color(QPalette::WindowText) == QColor(Qt::gray);
        });
    });
    const std::vector<uint32_t> aucun;
    // The pointer is not null but its list is empty: the distribution is given a choice of courses
    // that holds none.
    ExecuterRepartition(OperationRepartition::AvecParties, true, true, &aucun);
    EXPECT_TRUE(annule);
    EXPECT_TRUE(grises) << "aucune phase n'a commencé";
}

} // namespace test_fenetres_progression
