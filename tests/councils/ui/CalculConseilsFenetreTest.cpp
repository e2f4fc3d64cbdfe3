/*
 * Drives the window that computes a session's council placement, then the list that shows a
 * participant's unplaced councils and places them. The tests write course states and extraction
 * marks straight to the records, call the button handlers directly, and read back counters,
 * gauges, buttons and records. The second fixture builds on the first and reuses its helpers. Runs
 * are stopped or broken at a chosen moment by replacing the event pump and wait window hooks. The
 * interruption flag lives in the placement context, outside the windows, so it has to be lowered
 * between runs.
 */
#include "councils/ui/SemaineDeSessionChoisie.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinCalCn.h"
#include "councils/WinConvocationConseil.h"
#include "councils/ui/FicCalCn.h"
#include "councils/ui/FicListeConseilNonPlace.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/Noyau.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/PatienceArretee.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace test_calcul_conseils_fenetre {

// Fixture for the calculation window: a session, helpers that force a council's state, recorded
// messages and a clock moved by hand.
class CalculConseilsFenetreTest : public vok::test::SemaineDeSessionChoisie {
protected:
    CalculConseilsFenetreTest() : SemaineDeSessionChoisie(31) {}
    void TearDown() override
    {
        // A test that stops a run raises this flag; it is lowered here so that the stop does not
        // carry over to the next test.
        ContextePlacement().Calcul.CalculInterrompu = false;
        SemaineDeSessionChoisie::TearDown();
    }
    // Forces the state of a council's course without any placement run. The search makes the
    // course current, the fields are changed in that current record, and XiModifier then writes
    // it, so the order matters.
    static void Etat(uint32_t conseil, uint8_t etat, uint8_t raison = 0)
    {
        ASSERT_TRUE(ChercherCours(CoursDeConseil(conseil)));
        TableCoursCourante()->Etat = etat;
        TableCoursCourante()->RaisonEchec = raison;
        // These two states hold no slot, so Place is overwritten too. Other states would leave
        // Place as it was, which is why the tests use Placer for placed councils.
        if (etat == EtatCours::NonPlace || etat == EtatCours::EnEchec)
            TableCoursCourante()->Place = 0xFFFF;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    static void Extraire(uint32_t conseil, bool extrait)
    {
        // Reading makes the council current, and the change below applies to the current council.
        ASSERT_TRUE(LireConseil(conseil));
        ASSERT_TRUE(ChangerEstExtraitConseilCourant(extrait));
    }
    // Also false when the council cannot be read.
    static bool Extrait(uint32_t conseil) { return LireConseil(conseil) && ConseilsDeClasse::Courant()->EstExtrait != 0; }
    // Failures, locks, placed, left; extraction then session.
    static std::vector<int> Comptes(const TFicheCalculConseil& f)
    {
        // Even positions count the extraction, odd ones the whole session: 6 is what is left in
        // the extraction, 7 what is left in the session. Text that is not a number reads as 0.
        std::vector<int> v;
        for (int32_t i = 0; i < 8; ++i)
            v.push_back(f.Compte(i)->text().toInt());
        return v;
    }
    // Questions are answered yes unless a test queues another reply.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
    int64_t maintenant = 0;
    std::unique_ptr<TFicheCalculConseil> Fiche()
    {
        auto f = std::make_unique<TFicheCalculConseil>();
        // The window reads its time from the fixture, so tests can step to an exact millisecond;
        // the window must not outlive the fixture it captures.
        f->Horloge = [this] { return maintenant; };
        return f;
    }
};

TEST_F(CalculConseilsFenetreTest, TheCountersGoByStateAndTheLocksTakeBothLockedStates)
{
    // No council: every count 0 and the gauge from 0 to 0.
    auto vide = Fiche();
    // The argument true counts at once, whatever the clock says.
    vide->ActualiserCompteurs(true);
    EXPECT_EQ(Comptes(*vide), std::vector<int>(8, 0));
    EXPECT_EQ(vide->GaugeCalculateur()->MaxValue(), 0);
    EXPECT_EQ(vide->GaugeCalculateur()->Value(), 0);
    vide.reset();

    const uint32_t impose = Conseil(session, Classe("3A")), toujours = Conseil(session, Classe("3B")),
                   pose = Conseil(session, Classe("3C")), reste = Conseil(session, Classe("3D")),
                   horsExtraction = Conseil(session, Classe("3E"));
    // The states are spread to tell the counters apart: two imposed, one always placed, one
    // placed, one unplaced. One of the imposed councils is kept out of the extraction, so the two
    // locks figures must differ.
    Placer(impose, 0, EtatCours::Impose);
    Placer(toujours, 2, EtatCours::ToujoursPose);
    Placer(pose, 4, EtatCours::Pose);
    Etat(reste, EtatCours::NonPlace);
    Placer(horsExtraction, 6, EtatCours::Impose);
    for (const uint32_t c : {impose, toujours, pose, reste})
        Extraire(c, true);
    Extraire(horsExtraction, false);
    auto f = Fiche();
    f->ActualiserCompteurs(true);
    // Locks are 2 in the extraction (impose, toujours) and 3 in the session, which adds
    // horsExtraction. The other pairs match, as that council is neither failed, simply placed nor
    // left.
    EXPECT_EQ(Comptes(*f), (std::vector<int>{0, 0, 2, 3, 1, 1, 1, 1}));
    // The placement gauge runs over the extraction, at what is not left.
    EXPECT_EQ(f->GaugeCalculateur()->MaxValue(), 4);
    // Four councils are extracted and one is left: 4 - 1 = 3.
    EXPECT_EQ(f->GaugeCalculateur()->Value(), 3);

    // Within 100 ms of the clock the counts stand; after, they are made again.
    Placer(reste, 8, EtatCours::Pose);
    // At 99 ms the old count of 1 must still show although reste has just been placed; one more
    // millisecond reaches 100, and the count drops to 0. The limit itself already renews.
    maintenant += 99;
    f->ActualiserCompteurs();
    EXPECT_EQ(f->Compte(6)->text(), QStringLiteral("1"));
    maintenant += 1;
    f->ActualiserCompteurs();
    EXPECT_EQ(f->Compte(6)->text(), QStringLiteral("0"));
}

TEST_F(CalculConseilsFenetreTest, EachStageSetsTheButtonsAndTheLabels)
{
    // One row per stage: the stage number, then the expected state of the three buttons and of the
    // two labels.
    struct Cas {
        uint8_t etape;
        bool lancer, fermer, arreter, placement, placementRouge, echecs, echecsRouge;
    };
    // Stage 0 is the placement pass and 1 the treatment of failures; a stopped run ends in 2 and a
    // completed one in 3. The last two rows differ only in the launch button, since only a stopped
    // run may be launched again.
    const Cas cas[] = {
        {0, false, false, true, true, true, false, false},
        {1, false, false, true, false, false, true, true},
        {2, true, true, false, true, false, true, false},
        {3, false, true, false, true, false, true, false},
    };
    auto f = Fiche();
    for (const Cas& c : cas) {
        // The cast makes the trace print a number; an 8-bit value would print as a character.
        SCOPED_TRACE(int(c.etape));
        f->ChangerEtape(c.etape, true);
        EXPECT_EQ(f->EtapeCalcul(), c.etape);
        EXPECT_EQ(f->BoutonLancerCalcul()->isEnabled(), c.lancer);
        EXPECT_EQ(f->BoutonAnnuler()->isEnabled(), c.fermer);
        EXPECT_EQ(f->BoutonInterrompre()->isEnabled(), c.arreter);
        EXPECT_EQ(f->LabelPlacement()->isEnabled(), c.placement);
        // Red marks the pass under way, and is looked for as FF0000 in the label's style sheet.
        EXPECT_EQ(f->LabelPlacement()->styleSheet().contains("FF0000"), c.placementRouge);
        EXPECT_EQ(f->LabelEchecs()->isEnabled(), c.echecs);
        EXPECT_EQ(f->LabelEchecs()->styleSheet().contains("FF0000"), c.echecsRouge);
    }
    // Finished without a failure to treat: the failures' gauge full.
    EXPECT_EQ(f->GaugeEchecs()->MaxValue(), 1);
    // No council exists here, yet the maximum is 1 and not 0, and the value equals it.
    EXPECT_EQ(f->GaugeEchecs()->Value(), 1);
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
}

TEST_F(CalculConseilsFenetreTest, TheFailuresGaugeStepsOncePerFailureSolvedOrGivenUp)
{
    const uint32_t a = Conseil(session, Classe("3A")), b = Conseil(session, Classe("3B")),
                   c = Conseil(session, Classe("3C"));
    for (const uint32_t k : {a, b, c}) {
        Extraire(k, true);
        // No reason is given, so these failures still wait for treatment; a reason is what later
        // marks one as given up.
        Etat(k, EtatCours::EnEchec);
    }
    auto f = Fiche();
    f->ChangerEtape(0, true);
    // Entering stage 1 takes the present failures as the gauge's maximum, so they must be set
    // before this call.
    f->ChangerEtape(1);
    EXPECT_EQ(f->GaugeEchecs()->MaxValue(), 3);
    EXPECT_EQ(f->GaugeEchecs()->Value(), 0);
    // The failures still to treat show as left.
    EXPECT_EQ(f->Compte(6)->text(), QStringLiteral("3"));
    Placer(a, 0, EtatCours::Pose);
    f->ActualiserCompteurs(true);
    EXPECT_EQ(f->GaugeEchecs()->Value(), 1);
    // The council is still in failure, but with the reason that no solution exists: it is done
    // with, and the gauge moves as it does for a solved one.
    Etat(b, EtatCours::EnEchec, RaisonEchecConseil::AucuneSolution);
    f->ActualiserCompteurs(true);
    EXPECT_EQ(f->GaugeEchecs()->Value(), 2);
    // One council in each case: b failed for good, a placed, c left. The gauge agrees, 3 failures
    // less 1 left giving 2.
    EXPECT_EQ(Comptes(*f), (std::vector<int>{1, 1, 0, 0, 1, 1, 1, 1}));
}

TEST_F(CalculConseilsFenetreTest, ARunPlacesTheSessionAndAStopEndsItWhileTheWindowStaysOpen)
{
    std::vector<uint32_t> conseils;
    for (const char* classe : {"3A", "3B", "3C", "3D"}) {
        conseils.push_back(Conseil(session, Classe(classe)));
        Extraire(conseils.back(), true);
    }
    auto f = Fiche();
    f->show();
    // The handler returns only when the run is over, so the results can be read on the next line.
    f->BoutonLancerCalculClick();
    EXPECT_EQ(f->EtapeCalcul(), 3);
    for (const uint32_t k : conseils)
        EXPECT_EQ(CoursDe(k).Etat, EtatCours::Pose);
    EXPECT_FALSE(f->BoutonLancerCalcul()->isEnabled()) << "pas de nouveau calcul après un calcul terminé";
    // Extraction and session figures are equal because all four councils were extracted.
    EXPECT_EQ(Comptes(*f), (std::vector<int>{0, 0, 0, 0, 4, 4, 0, 0}));
    // No failure left by the first pass: the failures' gauge full, the placement's at its end.
    EXPECT_EQ(f->GaugeEchecs()->Value(), f->GaugeEchecs()->MaxValue());
    // Without this the equality above would also hold for an empty gauge at 0 of 0.
    EXPECT_GT(f->GaugeEchecs()->MaxValue(), 0);
    EXPECT_EQ(f->GaugeCalculateur()->Value(), 4);

    // Stopped at the first pump of a new run: the question is answered yes, closing is refused meanwhile.
    for (const uint32_t k : conseils)
        Etat(k, EtatCours::NonPlace);
    // A new window is needed, as the first one is in stage 3 with its launch button disabled.
    auto g = Fiche();
    g->show();
    // The events pumped as under the main window.
    Installer(CrochetsDeLaPompeMessages().Pompe, [] { QCoreApplication::processEvents(); });
    // True at the start, so the test fails if the timer below never fires.
    bool fermee = true;
    // A timer of 0 ms waits for the next event pump, which comes from inside the run launched just
    // after. Closing is tried before the stop, while the calculation is still going, and the
    // window must stay visible.
    QTimer::singleShot(0, g.get(), [&] {
        g->close();
        fermee = !g->isVisible();
        g->BoutonInterrompreClick();
    });
    g->BoutonLancerCalculClick();
    EXPECT_FALSE(fermee);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicCalCnVVInterromprePlacementAutomatique")));
    EXPECT_TRUE(ContextePlacement().Calcul.CalculInterrompu);
    EXPECT_EQ(g->EtapeCalcul(), 2);
    EXPECT_TRUE(g->BoutonLancerCalcul()->isEnabled());
    // The stop came before the run could place the four councils.
    EXPECT_LT(NombreConseilsPlacesDeSession(session), 4u);
    g->hide();
    f->hide();
}

TEST_F(CalculConseilsFenetreTest, AStopAnsweredNoGoesOn)
{
    // Replaces the default yes for the question the stop button asks.
    messages.Repondre({ResultatMessage::Non});
    auto f = Fiche();
    f->BoutonInterrompreClick();
    EXPECT_FALSE(ContextePlacement().Calcul.CalculInterrompu);
}

// ---- The unplaced councils of a participant

class ConseilsNonPlacesTest : public CalculConseilsFenetreTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the session and the helpers used below depend on it.
        CalculConseilsFenetreTest::SetUp();
        prof = Professeur("MARTIN");
        autre = Professeur("DURAND");
        // The first professor sits on three councils, one placed, one unplaced and one failed; the
        // fourth council belongs to the other professor alone.
        placeA = Conseil(session, Classe("3A"), {{prof, true}});
        nonPlaceB = Conseil(session, Classe("3B"), {{prof, true}});
        echecC = Conseil(session, Classe("3C"), {{prof, true}});
        sansLui = Conseil(session, Classe("3D"), {{autre, true}});
        Placer(placeA, 0);
        Etat(nonPlaceB, EtatCours::NonPlace);
        Etat(echecC, EtatCours::EnEchec);
        Etat(sansLui, EtatCours::NonPlace);
        // The list is a member built before the session exists, so it receives the session here.
        liste.FixerSession(session);
    }
    uint32_t prof = 0, autre = 0, placeA = 0, nonPlaceB = 0, echecC = 0, sansLui = 0;
    TFicheListeConseilNonPlace liste;
};

TEST_F(ConseilsNonPlacesTest, OnlyTheParticipantsUnplacedCouncilsAreListed)
{
    liste.FixerFiltreParticipant(GenreParticipantConseil::Professeur, prof);
    // Unplaced and failed councils both count as not placed; placeA is left out for being placed,
    // sansLui for not being this professor's.
    EXPECT_EQ(liste.Conseils(), (std::vector<uint32_t>{nonPlaceB, echecC}));
    EXPECT_TRUE(liste.Page()->isEnabled());
    EXPECT_TRUE(liste.BtnCalculer()->isEnabled());
    EXPECT_EQ(liste.Page()->tabText(0).toStdString(), Format(TraduireCle("FicListeConseilNonPlaceTitre"), {2}));

    // A participant whose councils are all placed, and one of a genre out of range.
    Placer(sansLui, 4);
    // The other professor's one council has just been placed, so nothing is left for him; genre 5
    // matches no kind of participant. Both must give the same empty, folded and disabled page.
    for (const uint8_t genre : {GenreParticipantConseil::Professeur, uint8_t(5)}) {
        SCOPED_TRACE(int(genre));
        liste.FixerFiltreParticipant(genre, autre);
        EXPECT_TRUE(liste.Conseils().empty());
        EXPECT_EQ(liste.Page()->tabText(0).toStdString(), TraduireCle("FicListeConseilNonPlaceAucun"));
        EXPECT_FALSE(liste.Page()->isEnabled());
        EXPECT_FALSE(liste.Page()->Deploye);
        EXPECT_FALSE(liste.BtnCalculer()->isEnabled());
    }
}

TEST_F(ConseilsNonPlacesTest, PlaceAllPlacesTheListedCouncilsAloneAndGivesTheExtractionBack)
{
    // placeA extracted, echecC not, sansLui extracted though it is not listed.
    Extraire(placeA, true);
    Extraire(nonPlaceB, true);
    Extraire(echecC, false);
    Extraire(sansLui, true);
    liste.FixerFiltreParticipant(GenreParticipantConseil::Professeur, prof);
    // The calculation works on the extraction, so the handler has to narrow it to the listed
    // councils for the run and put the former one back afterwards.
    liste.BtnCalculerClick();
    EXPECT_TRUE(CoursEstPlace(CoursDe(nonPlaceB)));
    EXPECT_TRUE(CoursEstPlace(CoursDe(echecC)));
    EXPECT_EQ(CoursDe(sansLui).Etat, EtatCours::NonPlace) << "un conseil hors de la liste reste où il est";
    EXPECT_TRUE(Extrait(placeA));
    EXPECT_TRUE(Extrait(nonPlaceB));
    // The extraction at the end is the former one plus the listed councils: echecC began outside
    // it and ends inside.
    EXPECT_TRUE(Extrait(echecC)) << "un conseil de la liste reste extrait";
    EXPECT_TRUE(Extrait(sansLui));
    EXPECT_EQ(liste.Patience(), nullptr);
    EXPECT_FALSE(liste.BtnArreter()->isEnabled()) << "rien ne tourne plus : l'arrêt ne s'offre plus";
    // The list is made again after the run; with both councils placed it is empty and the button
    // goes off.
    EXPECT_TRUE(liste.Conseils().empty());
    EXPECT_FALSE(liste.BtnCalculer()->isEnabled());
}

TEST_F(ConseilsNonPlacesTest, AStoppedOrBrokenRunGivesTheExtractionBackToo)
{
    // Extracted but not listed, so it has to leave the extraction during the run; finding it back
    // afterwards is the proof of the restoration.
    Extraire(sansLui, true);
    liste.FixerFiltreParticipant(GenreParticipantConseil::Professeur, prof);
    // The wait window's stop at the first pump.
    auto patience = std::make_shared<vok::test::PatienceArretee>();
    // The hook hands out this one object, and the test keeps its own pointer to see whether the
    // window was closed.
    Installer(CrochetsDeLaPatience().CreerPatience,
              [patience](const std::string&, TQxPatienceOptions) -> std::shared_ptr<IPatience> { return patience; });
    liste.BtnCalculerClick();
    EXPECT_TRUE(Extrait(sansLui));
    EXPECT_FALSE(patience->Visible);

    // An error out of the run (the event pump fails).
    Installer(CrochetsDeLaPompeMessages().Pompe, [] { throw std::runtime_error("pompe"); });
    Installer(CrochetsDeLaPatience().CreerPatience,
              [](const std::string&, TQxPatienceOptions) -> std::shared_ptr<IPatience> {
                  return std::make_shared<vok::test::PatienceArretee>();
              });
    // The first run may have left the flag raised; it is lowered so that the second starts as a
    // fresh calculation and not as one already stopped.
    ContextePlacement().Calcul.CalculInterrompu = false;
    EXPECT_THROW(liste.BtnCalculerClick(), std::runtime_error);
    EXPECT_TRUE(Extrait(sansLui));
    EXPECT_EQ(liste.Patience(), nullptr);
    // The current session must come through the failure unchanged as well.
    EXPECT_EQ(SessionConseilCourante(), session);
}

TEST_F(ConseilsNonPlacesTest, WithoutSessionPlaceAllOnlyOpensAndClosesTheWaitWindow)
{
    auto patience = std::make_shared<vok::test::PatienceArretee>();
    int creees = 0;
    // The hook captures locals by reference and counts the windows asked for, so it must not be
    // called once this test has ended.
    Installer(CrochetsDeLaPatience().CreerPatience,
              [&](const std::string&, TQxPatienceOptions) -> std::shared_ptr<IPatience> {
                  ++creees;
                  return patience;
              });
    // A separate list that never receives a session, unlike the fixture's own; the participant
    // alone does not give it councils to place.
    TFicheListeConseilNonPlace sans;
    sans.FixerFiltreParticipant(GenreParticipantConseil::Professeur, prof);
    sans.BtnCalculerClick();
    EXPECT_EQ(creees, 1);
    EXPECT_FALSE(patience->Visible);
    // This council is the same professor's and unplaced, so it would have been placed had the run
    // found a session.
    EXPECT_EQ(CoursDe(nonPlaceB).Etat, EtatCours::NonPlace);
}

} // namespace test_calcul_conseils_fenetre
