/*
 * Runs the meeting calculation window and the solver window on a small session, then checks their
 * labels, their buttons and the states they write to the meetings. The fixture builds students,
 * guardians and teachers that the tests name by index, and its helpers create meetings in a chosen
 * state. Clicks are made by calling the windows' handlers directly, and a run is over when its
 * handler returns, so a test that must act during a run does so from an overridden notification
 * method. Clocks, saves and answers to messages are therefore put in place before the run starts.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/ui/FicheCalculRencontres.h"
#include "support/BaseDeTest.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test_calcul_rencontres_fenetres {

namespace ER = EtatRencontre;
namespace GE = GenreElementRencontre;

std::string Texte(const QLabel* l) { return l->text().toStdString(); }

class CalculRencontresFenetresTest : public vok::test::BaseRencontres {
protected:
    CalculRencontresFenetresTest() : BaseRencontres(27) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The calculator is reached through a global function, so it is made anew here and again
        // in TearDown; otherwise one test's run could show in the next one's counts.
        RecreerCalculateurRencontres();
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        // With no gap required between two meetings, a person's 10-minute meetings may follow one
        // another directly: three of them take 30 of the session's 120 minutes.
        ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 0));
        ASSERT_TRUE(ModifierDureeInterRencontresResponsablesN(session, 0));
        const uint32_t classe = Classe("3A");
        for (const char* nom : {"MARTIN", "BERNARD", "DUPONT"})
            profs.push_back(Professeur(nom));
        // Student and guardian are pushed in the same turn, so one index names both; Entre relies
        // on this to give a student the right guardian.
        for (const char* nom : {"DURAND", "PETIT", "LEROY"}) {
            const uint32_t eleve = vok::test::AjouterEleveDeTest(nom, "Léa", classe);
            const uint32_t gardien = Responsable(nom);
            Gardiens(eleve, gardien, 0);
            eleves.push_back(eleve);
            gardiens.push_back(gardien);
        }
    }
    void TearDown() override
    {
        RecreerCalculateurRencontres();
        BaseRencontres::TearDown();
    }
    // The state defaults to Placee even when no place is given. The windows go by the place: the
    // first test creates a and b this way and finds them counted as left, not as placed.
    uint32_t Entre(size_t eleve, size_t prof, int32_t place = PlaceRencontreAucune, uint8_t etat = ER::Placee)
    {
        return Rencontre(session, eleves[eleve], profs[prof], {gardiens[eleve]}, place, 10, etat);
    }
    // Changes a stored meeting in place: the search makes it the current record, the callback
    // edits that record, and XiModifier writes it back. A failed ASSERT leaves this helper alone,
    // so the calling test still runs on.
    static void Ecrire(uint32_t n, const std::function<void(TRencontre&)>& changer)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        changer(*AccesRencontre::Courant());
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    }
    // State and place change together, since a failed meeting holds no place. The failure code
    // keeps whatever value it had.
    static void Echouee(uint32_t n)
    {
        Ecrire(n, [](TRencontre& r) {
            r.Etat = ER::Echec;
            r.Place = PlaceRencontreAucune;
        });
    }
    // The teacher unavailable for the whole session.
    void Absent(size_t prof) { ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, profs[prof], Minutes(1020, 1140))); }

    uint32_t session = 0;
    std::vector<uint32_t> profs, eleves, gardiens;
};

// ---- The calculation window ----

// The labels of the counts: failures, locks, placed, left; the extraction's then the session's.
std::vector<std::string> Comptes(const TFicheCalculRencontres& f)
{
    // The indices do not follow one pattern: failures are 0 and 1 and locks 2 and 3, extraction
    // first, but placed meetings are 4 and 6 and those left 5 and 7.
    return {Texte(f.Compte(0)), Texte(f.Compte(2)), Texte(f.Compte(4)), Texte(f.Compte(5)),
            Texte(f.Compte(1)), Texte(f.Compte(3)), Texte(f.Compte(6)), Texte(f.Compte(7))};
}

TEST_F(CalculRencontresFenetresTest, TheCalculationCountsOnlyTheWantedMeetingsAndEndsWithTheFinalCounts)
{
    // Two meetings to place, one outside the extraction and one the student does not want. With
    // the locked one below, the extraction holds three: a, b and the lock.
    const uint32_t a = Entre(0, 0), b = Entre(1, 1), horsExtraction = Entre(0, 1), nonVoulue = Entre(1, 0);
    Entre(2, 2, 1100, ER::Verrouillee);
    Ecrire(horsExtraction, [](TRencontre& r) { r.Extraite = 0; });
    ASSERT_TRUE(ModifierVoeuEleveN(nonVoulue, VoeuRencontre::PasDeRencontre));

    std::function<void()> afficher, resoudre;
    InscrireFicheCalculRencontres(afficher, resoudre);
    ASSERT_TRUE(afficher && resoudre);
    afficher();
    // Showing the window does not block: afficher() has returned and the window is still up, so it
    // is fetched as the active modal widget.
    auto* fiche = qobject_cast<TFicheCalculRencontres*>(QApplication::activeModalWidget());
    ASSERT_NE(fiche, nullptr) << "the window holds the rest of the program while it shows";
    EXPECT_EQ(fiche->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(fiche->NombreExtraites(), 3u);
    // Extraction: 0 failures, 1 lock, 0 placed, 2 left (a and b). Session: the same but 3 left,
    // because horsExtraction joins them; nonVoulue is counted in neither.
    EXPECT_EQ(Comptes(*fiche), (std::vector<std::string>{"0", "1", "0", "2", "0", "1", "0", "3"}));
    EXPECT_EQ(fiche->Jauge()->MaxValue(), 3);
    // The gauge starts at 1 out of 3 because the locked meeting already has its place.
    EXPECT_EQ(fiche->Jauge()->Value(), 1);
    EXPECT_NE(Texte(fiche->LabelTitre()).find("Réunion"), std::string::npos);

    fiche->BoutonLancerCalculClick();
    EXPECT_FALSE(fiche->EnCours());
    // The unary plus gives gtest a promoted copy of the record's field, which it prints as a
    // number if the check fails.
    EXPECT_EQ(+Lue(a).Etat, ER::Placee);
    EXPECT_EQ(+Lue(b).Etat, ER::Placee);
    EXPECT_EQ(+Lue(nonVoulue).Etat, ER::NonPlacee);
    // a and b move from left to placed in both groups; the session keeps one left, horsExtraction,
    // which the run did not touch.
    EXPECT_EQ(Comptes(*fiche), (std::vector<std::string>{"0", "1", "2", "0", "0", "1", "2", "1"}));
    EXPECT_EQ(fiche->Jauge()->Value(), 3);
    EXPECT_TRUE(fiche->BoutonLancerCalcul()->isEnabled());
    EXPECT_EQ(fiche->BoutonAnnuler()->Caption().toStdString(), TraduireCle("FicCalculRencontresFermer"));

    // "Fermer" frees the window.
    QPointer<TFicheCalculRencontres> garde(fiche);
    fiche->BoutonAnnulerClick();
    // A deferred deletion is not carried out until an event loop handles it, and none runs here,
    // so it is delivered by hand; the QPointer turns null once the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull());
}

TEST_F(CalculRencontresFenetresTest, ProgressRefreshesTheCountsAtMostEvery100MsAndTheEndAlways)
{
    Entre(0, 0);
    int64_t maintenant = 1000;
    TFicheCalculRencontres fiche(CalculateurRencontres());
    // The clock is replaced before show(), so the refresh made on showing is dated 1000 and the
    // first interval is measured from there.
    fiche.Horloge = [&maintenant] { return maintenant; };
    fiche.show();
    // Counted from here, so that refreshes made while opening the window do not matter.
    const uint32_t depart = fiche.NombreActualisations();
    struct Cas {
        int64_t Instant;
        uint8_t Evenement;
        bool Actualise;
    };
    // From 1000, instants 1050 and 1099 are too early and 1100 is exactly 100 ms on. The end
    // refreshes at 1160, only 60 ms later, and restarts the interval: 1200 is then 40 ms after it
    // and waits, 1260 is 100 ms after it and refreshes.
    const Cas cas[] = {
        {1050, EvenementCalculRencontres::Etape, false}, {1099, EvenementCalculRencontres::Etape, false},
        {1100, EvenementCalculRencontres::Etape, true},  {1150, EvenementCalculRencontres::Etape, false},
        {1160, EvenementCalculRencontres::Fin, true},    {1200, EvenementCalculRencontres::Etape, false},
        {1260, EvenementCalculRencontres::Etape, true},
    };
    uint32_t attendues = depart;
    for (const Cas& c : cas) {
        maintenant = c.Instant;
        fiche.Etape(c.Evenement, CalculateurRencontres());
        attendues += c.Actualise ? 1 : 0;
        EXPECT_EQ(fiche.NombreActualisations(), attendues) << c.Instant;
    }
}

TEST_F(CalculRencontresFenetresTest, TheReclassificationCountShowsItsFirstNumberThenOnlyMultiplesOf20)
{
    TFicheCalculRencontres fiche(CalculateurRencontres());
    // 7 shows as the first number, 13 leaves it, 40 replaces it, 39 leaves 40, and 20 shows. Zero
    // empties the label and starts over, so 3 shows although it is no multiple of 20.
    const std::vector<std::pair<uint32_t, std::string>> suite = {
        {7, "7"}, {13, "7"}, {40, "40"}, {39, "40"}, {20, "20"}, {0, ""}, {3, "3"}};
    for (const auto& [nombre, texte] : suite) {
        fiche.AfficherAReclasser(nombre);
        EXPECT_EQ(Texte(fiche.LabelAReclasser()), texte) << nombre;
    }
    // The last number given was 3, so the label is still in use and green; zero turns it white
    // again.
    EXPECT_EQ(fiche.LabelAReclasser()->palette().color(QPalette::Window), QColor(0, 255, 0));
    fiche.AfficherAReclasser(0);
    EXPECT_EQ(fiche.LabelAReclasser()->palette().color(QPalette::Window), QColor(Qt::white));
}

// Interrupts when told of the run's steps: the first time it answers No, the second Yes.
class CalculInterrompu : public TFicheCalculRencontres {
public:
    using TFicheCalculRencontres::TFicheCalculRencontres;
    void Etape(uint8_t evenement, TCalculateurRencontres& c) override
    {
        TFicheCalculRencontres::Etape(evenement, c);
        // The increment comes last in the condition, so only step events received during a run are
        // counted, and the click is made at the first two. That matches the two answers the test
        // prepares.
        if (EnCours() && evenement == EvenementCalculRencontres::Etape && ++Etapes <= 2) {
            EXPECT_FALSE(BoutonLancerCalcul()->isEnabled());
            EXPECT_FALSE(close()) << "a running calculation keeps its window";
            BoutonAnnulerClick();
        }
    }
    int32_t Etapes = 0;
};

TEST_F(CalculRencontresFenetresTest, AStopConfirmedDuringTheRunEndsItAtTheNextTurn)
{
    std::vector<uint32_t> rencontres;
    for (size_t e = 0; e < 3; ++e)
        for (size_t p = 0; p < 3; ++p)
            rencontres.push_back(Entre(e, p));
    vok::test::MessagesEnregistres messages;
    // The answers are queued beforehand because the questions are asked inside
    // BoutonLancerCalculClick, from within Etape.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    CalculInterrompu fiche(CalculateurRencontres());
    fiche.show();
    fiche.BoutonLancerCalculClick();
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinCalcuVVInterromprePlacementAutomatique"));
    // The number placed before the stop is not fixed, so it is bounded: at least 1 and fewer than
    // the 9 meetings.
    size_t placees = 0;
    for (uint32_t n : rencontres)
        placees += Lue(n).Etat == ER::Placee ? 1 : 0;
    EXPECT_GE(placees, 1u) << "No lets the run go on";
    EXPECT_LT(placees, rencontres.size()) << "Yes stops it";
    EXPECT_FALSE(fiche.EnCours());
    EXPECT_TRUE(fiche.BoutonLancerCalcul()->isEnabled());
}

// ---- The solver window ----

TEST_F(CalculRencontresFenetresTest, WithoutFailuresTheSolverCannotStartAndOffersItsInterruptButton)
{
    Entre(0, 0, 1020);
    TFicheResoluteurRencontres fiche;
    // A child widget reports itself visible only once its window is shown, so the visibility
    // checks below need this call.
    fiche.show();
    EXPECT_EQ(Texte(fiche.Label1()), TraduireCle("FicResoluteurRencontresAucuneRencontreEnEchec"));
    EXPECT_TRUE(fiche.Label1()->isVisible());
    EXPECT_FALSE(fiche.LabelHelpSauvegarde()->isVisible());
    EXPECT_FALSE(fiche.BtnLancer()->isEnabled());
    EXPECT_TRUE(fiche.BtnInterrompre()->isEnabled());
    EXPECT_EQ(fiche.focusWidget(), fiche.BtnInterrompre());
}

TEST_F(CalculRencontresFenetresTest, TheSolversEndTextTellsTheFailuresLeft)
{
    struct Cas {
        size_t Absents;
        std::string Fin;
    };
    const std::vector<Cas> cas = {
        {0, TraduireCle("FicSolutTousEchecsResolus")},
        {1, TraduireCle("FicSolutReste1EchecNonResolu")},
        {2, TraduireCle("FicSolutIlReste") + " 2 " + TraduireCle("FicSolutEchecsNonResolus")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Absents);
        // A new session for each case keeps the previous case's failures out of the count; the
        // member is changed too because Entre and Absent read it.
        const uint32_t session2 = Session("Soirée " + std::to_string(c.Absents));
        session = session2;
        SessionRencontreCourante() = session;
        Echouee(Entre(0, 0));
        // Starts at 1, so teacher 0 stays available and the first failure can be solved. With
        // c.Absents at 2, teachers 1 and 2 are away and their two meetings remain failed.
        for (size_t p = 1; p <= c.Absents; ++p) {
            Absent(p);
            Echouee(Entre(p, p));
        }
        TFicheResoluteurRencontres fiche;
        fiche.show();
        ASSERT_TRUE(fiche.BtnLancer()->isEnabled());
        fiche.BtnLancerClick();
        EXPECT_EQ(Texte(fiche.Label1()), TraduireCle("FicSolutRechercheTerminee"));
        EXPECT_EQ(Texte(fiche.Label2()), c.Fin);
        EXPECT_TRUE(fiche.BtnFermer()->isEnabled());
        EXPECT_FALSE(fiche.BtnInterrompre()->isEnabled());
    }
}

// A run with a scripted clock: each notification is given the next instant, and what the window does then is
// recorded; a save counted, never made.
class ResolutionMinutee : public TFicheResoluteurRencontres {
public:
    ResolutionMinutee()
    {
        Horloge = [this] { return Maintenant; };
        Enregistrer = [this] {
            ++Sauvegardes;
            return true;
        };
    }
    // The order matters: the clock advances, the time label is refreshed and read, the window does
    // its work, and then the saves are recorded. Entry i of Temps and of SauvegardesVues thus
    // describes the same notification.
    void Notifier(uint8_t resultat) override
    {
        // Once the instants are used up, or if none were given, the clock stands still.
        if (!Instants.empty()) {
            Maintenant = Instants.front();
            Instants.erase(Instants.begin());
        }
        ActualiserTemps();
        Temps.push_back(LabelTemps()->text().toStdString());
        TFicheResoluteurRencontres::Notifier(resultat);
        SauvegardesVues.push_back(Sauvegardes);
        // Counts down with each notification: 0 clicks at the first one and 1 at the second, while
        // the default of -1 moves away from zero and does not click.
        if (AvantInterruption-- == 0)
            BtnInterrompreClick();
    }
    int64_t Maintenant = 0;
    std::vector<int64_t> Instants;
    std::vector<std::string> Temps;
    int32_t Sauvegardes = 0;
    std::vector<int32_t> SauvegardesVues;
    int32_t AvantInterruption = -1;
};

constexpr int64_t Minute = 60'000;

TEST_F(CalculRencontresFenetresTest, ALongSearchSavesAtTheFirstNotificationOfEachHalfHourShowingItsTime)
{
    for (size_t e = 0; e < 3; ++e)
        for (size_t p = 0; p < 2; ++p)
            Echouee(Entre(e, p));
    // The base's file entry as the kernel keeps it, put back at the end.
    vok::test::EntreeFichierGardee garde(NumeroBaseCourante);
    TFichier& base = garde.Entree;
    for (bool enregistree : {true, false}) {
        SCOPED_TRACE(enregistree);
        base.SetRepertoire(enregistree ? "/tmp" : "");
        base.SetNomFichier(enregistree ? "College.vok" : "");
        // Marked modified in both passes, so that the directory and file name alone make the
        // difference.
        base.SetModifie(true);
        RecreerCalculateurRencontres();
        // The first pass may have placed these meetings; the second needs six failures again, one
        // per scripted instant.
        for (uint32_t n : RencontresDeLaSession(session))
            Echouee(n);
        ResolutionMinutee fiche;
        fiche.show();
        ASSERT_EQ(fiche.NombreAResoudre(), 6u);
        // Saves come at 31, 65 and 125 minutes. 45 and 59 lie in the same half hour as 31, and 125
        // saves once although no notification fell between 90 and 120.
        fiche.Instants = {10 * Minute, 31 * Minute, 45 * Minute, 59 * Minute, 65 * Minute, 125 * Minute};
        fiche.BtnLancerClick();
        ASSERT_EQ(fiche.SauvegardesVues.size(), 6u);
        EXPECT_EQ(fiche.Temps, (std::vector<std::string>{"10mn", "31mn", "45mn", "59mn", "1h05mn", "2h05mn"}));
        if (enregistree)
            EXPECT_EQ(fiche.SauvegardesVues, (std::vector<int32_t>{0, 1, 1, 1, 2, 3}));
        else
            EXPECT_EQ(fiche.Sauvegardes, 0) << "a base never saved has no file to save to";
    }
}

TEST_F(CalculRencontresFenetresTest, AnsweringNoLetsTheSearchGoOnAndYesStopsItLeavingTheRestFailed)
{
    std::vector<uint32_t> echecs;
    for (size_t e = 0; e < 3; ++e)
        for (size_t p = 0; p < 2; ++p) {
            echecs.push_back(Entre(e, p));
            Echouee(echecs.back());
        }
    vok::test::MessagesEnregistres messages;
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    ResolutionMinutee fiche;
    fiche.show();
    fiche.AvantInterruption = 0;
    fiche.BtnLancerClick();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicSolutInterrompreRecherche"));
    // One entry is recorded per notification, so the size of this list tells how many failures
    // were treated.
    EXPECT_EQ(fiche.SauvegardesVues.size(), echecs.size()) << "No: every failure is treated";

    // The first run may have solved some of them, so all are made failures again before the
    // second.
    for (uint32_t n : echecs)
        Echouee(n);
    ResolutionMinutee arretee;
    arretee.show();
    arretee.AvantInterruption = 1;
    arretee.BtnLancerClick();
    // The same recorder serves both runs: one question answered No, then one answered Yes.
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_LT(arretee.SauvegardesVues.size(), echecs.size()) << "Yes: the search stops";
    size_t restants = 0;
    for (uint32_t n : echecs)
        if (Lue(n).Etat == ER::Echec) {
            ++restants;
            EXPECT_EQ(+Lue(n).Place, PlaceRencontreAucune);
            EXPECT_EQ(+Lue(n).CodeEchec, 0u) << "the meeting under way goes back to failed without a reason";
        }
    EXPECT_GE(restants, 1u);
    EXPECT_FALSE(arretee.EnCours());
    EXPECT_TRUE(arretee.BtnFermer()->isEnabled());
}

} // namespace test_calcul_rencontres_fenetres
