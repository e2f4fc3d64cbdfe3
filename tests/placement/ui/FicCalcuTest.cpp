/*
 * Drives the placement calculation dialog against a small school and checks what it shows, what it
 * writes back and how it ends. The fixture replaces the tick counter and the message boxes, so a
 * test moves time by assigning ticks and chooses the answer to a question before asking it. Most
 * tests set the shared placement context first, open the dialog, act through its buttons or
 * methods, then compare its labels, gauges and state with that same context. Later tests look at
 * what surrounds the dialog: the window waiting behind it, the extraction of complex courses and
 * the course list refreshed after a run. The context and the dialog are reached through global
 * functions, so the order of setting, opening and tearing down matters.
 */
#include "absences/WinAnnulationCours.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/ui/FicheListeCours.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/Disponibilites.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptio.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicPreferencesPlacement.h"
#include "support/EcoleCalcul.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <limits>
#include <string>

namespace vok::test {
namespace {

// The placement school behind the calculation dialog, its run the real one; the clock is the test's.
class FicCalcuTest : public EcoleCalcul {
protected:
    FicCalcuTest() = default;
    // Lets a derived fixture choose the slot of its school; FicCalcuBasePrincipaleTest below
    // passes 0.
    explicit FicCalcuTest(int32_t slot) : EcoleCalcul(slot) {}
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        // The installed counter reads the member at each call, so assigning ticks is enough to
        // move the dialog's clock. The base set-up comes first because the loop below modifies
        // courses of the school.
        Installer(CompteurTicks(), std::function<uint64_t()>([this] { return ticks; }));
        for (uint32_t cours : {c1, c2, c3, c4, c9, c10, c11, pere, fils1, fils2})
            Modifier(cours, [](TCours& c) { c.ChoixSemaine = 3; });
    }
    void TearDown() override
    {
        // A test may end with its dialog open and in a running state. The state goes back to Repos
        // before the delete, and the dialog goes before the school it displays. Tests that closed
        // their own dialog find a null pointer here and skip this.
        if (TFicheCalcul* f = FicheCalcul()) {
            f->FixerEtat(TFicheCalcul::Repos);
            delete f;
        }
        EcoleCalcul::TearDown();
    }
    // Opens the dialog through the program's own entry point, lets the pending events run, then
    // fetches it from FicheCalcul(). The reference is valid only until the dialog is closed or
    // deleted; a test that opens again must take the new result.
    TFicheCalcul& Ouvrir()
    {
        LancerFicheCalcul(false);
        QCoreApplication::processEvents();
        TFicheCalcul* f = FicheCalcul();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Counts the extracted courses still waiting for a place. Son courses are skipped so that a
    // complex course counts once, through its father: a father and two sons, all extracted and
    // unplaced, add 1 and not 3.
    static uint32_t NonPlaces()
    {
        uint32_t n = 0;
        // Course numbers start at 1 and the last one is NombreCours() itself, hence the inclusive
        // bound.
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            const TCours c = Lire(cours);
            n += c.EstExtrait && c.Parente != ParenteCours::Fils && c.Etat == EtatCours::NonPlace;
        }
        return n;
    }
    static std::string Texte(const QLabel* l) { return l->text().toStdString(); }

    uint64_t ticks = 1000;
    // Oui is the answer unless a test calls Repondre before the action that asks the question.
    MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(FicCalcuTest, ShowingTakesTheOptionsWithoutFiringAndTheRemindersFollowTheEstablishment)
{
    struct Cas {
        int32_t Niveau;
        bool Arret;
        bool DemiPension, Maxima, Recreation;
        uint8_t Sites;
    };
    // The two cases set nearly opposite values, so a control stuck in one state fails in one of
    // them. The settings are written before opening because the dialog reads them as it shows.
    for (const Cas& cas : {Cas{3, true, true, false, false, 1}, Cas{0, false, false, true, true, 0}}) {
        SCOPED_TRACE(cas.Niveau);
        // A level the box never writes tells that showing fired nothing.
        ContextePlacement().Calcul.NiveauResolutionIntegree = cas.Niveau;
        ContextePlacement().Calcul.ArretSurPremierEchec = cas.Arret;
        TypeInfosBase& infos = InfosBase();
        infos.MiJournee.AvecDemiPension = cas.DemiPension;
        infos.MiJournee.AvecMaximaDP = cas.Maxima;
        infos.RecreationApresMidi = cas.Recreation;
        infos.ParametresSites.ModeSites = cas.Sites;
        TFicheCalcul& f = Ouvrir();
        EXPECT_EQ(f.CheckResoudreEchec()->Checked(), cas.Niveau != 0);
        EXPECT_EQ(f.CheckArretPremierEchec()->Checked(), cas.Arret);
        EXPECT_EQ(ContextePlacement().Calcul.NiveauResolutionIntegree, cas.Niveau);
        EXPECT_FALSE(f.EchecsDejaReinitialises());
        EXPECT_EQ(f.LabelDemiPension()->isEnabled(), cas.DemiPension);
        // isVisibleTo asks whether the label would show along with the dialog, whereas the
        // neighbouring labels stay in place and are only greyed.
        EXPECT_EQ(f.LabelMaximaDemiPension()->isVisibleTo(&f), cas.Maxima);
        EXPECT_EQ(f.LabelRecreations()->isEnabled(), cas.Recreation);
        EXPECT_EQ(f.LabelSites()->isEnabled(), cas.Sites != 0);
        EXPECT_EQ(f.Etat(), TFicheCalcul::Repos);
        EXPECT_FALSE(f.JaugeResolution()->isVisible());
        EXPECT_EQ(Texte(f.LabelColonnePeriode()), TraduireCle("FicCalcuTous"));
        // The preferences panel lives in its tab.
        EXPECT_TRUE(f.Pages()->widget(1)->isAncestorOf(f.Preferences()->PanelPreferences()));
        EXPECT_TRUE(f.OngletCriteres()->isAncestorOf(f.Preferences()->PanelCriteres()));
        // The counters of the school: nothing placed by a run yet.
        EXPECT_EQ(Texte(f.Compteur(3, 0)), std::to_string(ContextePlacement().Compteurs.Extraits[4]));
        EXPECT_EQ(f.Jauge()->MaxValue(), int32_t(ContextePlacement().Compteurs.TotalExtraits));
        // Ticking a box writes its setting.
        f.CheckResoudreEchec()->SetChecked(!f.CheckResoudreEchec()->Checked());
        // The first case opens with level 3, so the box is ticked and the toggle writes 0. The
        // second opens with level 0, so the toggle writes 2. The box therefore never gives back
        // the 3 it was shown with.
        EXPECT_EQ(ContextePlacement().Calcul.NiveauResolutionIntegree, cas.Niveau != 0 ? 0 : 2);
        // The dialog is deleted inside the loop so that the next case opens a new one, which reads
        // the new settings.
        f.FixerEtat(TFicheCalcul::Repos);
        delete &f;
    }
}

TEST_F(FicCalcuTest, TheCriteriaTabShowsOnlyWhenTheCriteriaDifferFromStandard)
{
    // The standard weights of this school (the odd-courses weight follows its courses).
    ReglerCritereCoursImpairParDefaut();
    // Only the visible criteria are put at their default; the weights of the others stay as the
    // school has them.
    for (size_t i = 0; i < DescripteursCriteres().size(); ++i)
        if (DescripteursCriteres()[i].Visible)
            InfosBase().CriteresPlacement[i] = DescripteursCriteres()[i].Defaut;
    TFicheCalcul* f = &Ouvrir();
    const int32_t onglet = f->Pages()->indexOf(f->OngletCriteres());
    EXPECT_FALSE(f->Pages()->isTabVisible(onglet));
    // Asking to customise reveals the tab and makes it current, although no weight has changed
    // yet.
    f->PersonnaliserCriteresClick();
    EXPECT_TRUE(f->Pages()->isTabVisible(onglet));
    EXPECT_EQ(f->Pages()->currentIndex(), onglet);
    // One weight away from its default is enough: the next opening shows the tab without the
    // click. The pointer is taken again because the dialog may be another object.
    InfosBase().CriteresPlacement[1] = 45;
    f = &Ouvrir();
    EXPECT_TRUE(f->Pages()->isTabVisible(f->Pages()->indexOf(f->OngletCriteres())));
}

TEST_F(FicCalcuTest, StartAsksAboutTheArrangementsOfThePeriodAndNoEnds)
{
    // The period holds an arrangement: a course cancelled by hand in week 10.
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Vide();
    semaines.Inclure(10);
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Manuelle, semaines));
    // The active period is narrowed to the week that holds the cancellation, so that the start has
    // an arrangement to ask about.
    Installer(SemainesCourantes(), semaines);
    TFicheCalcul& f = Ouvrir();
    const uint32_t avant = NonPlaces();
    // With nothing left to place, the unchanged count checked after the refusal would prove
    // nothing.
    ASSERT_GT(avant, 0u);
    messages.Repondre({ResultatMessage::Non});
    f.LancerCalculClick();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicCalcuConfirmSuppressionAmenagements"));
    EXPECT_NE(messages.Recus[0].Titre.find(TraduireCle("FicCalcuPeriodeActive")), std::string::npos);
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    // Answering Non leaves all as it was: the cancellation keeps its weeks, no course is placed
    // and the start button can be pressed again.
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::Manuelle), semaines);
    EXPECT_EQ(NonPlaces(), avant);
    EXPECT_TRUE(f.BtnLancer()->isEnabled());

    // Over the whole year the title has no period.
    Installer(SemainesCourantes(), TypeDomaineHebdomadaire::Toutes());
    EXPECT_EQ(TitreSuppressionAmenagements().find(TraduireCle("FicCalcuPeriodeActive")), std::string::npos);
}

TEST_F(FicCalcuTest, StartRunsThePlacementAndTheDialogShowsItsCounters)
{
    TFicheCalcul& f = Ouvrir();
    // The option starts off so that the click below has to turn it on. The point clicked is at the
    // left end of the box, 6 pixels in and at half its height.
    ContextePlacement().Placement.ReinitialiserFamilleDeplaces = false;
    QTest::mouseClick(f.CheckReinitFamille(), Qt::LeftButton, {}, QPoint(6, f.CheckReinitFamille()->height() / 2));
    ASSERT_TRUE(f.CheckReinitFamille()->Checked());
    ASSERT_GT(NonPlaces(), 0u);
    QTest::mouseClick(f.BtnLancer(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(NonPlaces(), 0u);
    // The run uses the option once and then clears it, so a second start does not reset the family
    // again unless the user ticks the box anew.
    EXPECT_FALSE(f.CheckReinitFamille()->Checked());
    EXPECT_EQ(f.Etat(), TFicheCalcul::Repos);
    EXPECT_TRUE(f.BtnLancer()->isEnabled());
    EXPECT_EQ(f.BtnFermer()->Caption().toStdString(), TraduireCle("FicCalcuBtnFermer"));
    const TCompteursCalcul& n = ContextePlacement().Compteurs;
    EXPECT_EQ(n.ResteExtraits, 0u);
    // Rows and counter indexes do not match one to one. Row 1 adds indexes 1 and 2, so the rows
    // after it are shifted by one: row 2 shows index 3 and row 3 shows index 4.
    EXPECT_EQ(Texte(f.Compteur(2, 0)), std::to_string(n.Extraits[3]));
    EXPECT_EQ(Texte(f.Compteur(2, 1)), std::to_string(n.Tous[3]));
    EXPECT_EQ(Texte(f.Compteur(1, 0)), std::to_string(n.Extraits[1] + n.Extraits[2]));
    EXPECT_EQ(Texte(f.Compteur(3, 0)), "0");
    // With no extracted course left, the gauge stands at its maximum, the total of extracted
    // courses.
    EXPECT_EQ(f.Jauge()->Value(), int32_t(n.TotalExtraits));
    // The final pass coloured the gauge and put it back.
    EXPECT_EQ(f.Jauge()->QxCouleur(), TFicheCalcul::CouleurPlacement);
    Capturer(f, "dialogue-calcul");
}

TEST_F(FicCalcuTest, TheIntegratedSolverShowsItsPassInTheDialog)
{
    // A course of its own teacher, who can teach nowhere: the run hands its failures to the solver at its end.
    const uint32_t cours = CoursSeul(1);
    ASSERT_TRUE(CreerDisponibilite(0, dernierProf, 2, S::Toutes(), 39, 0));
    // Level 2 is the value that ticking the box writes, so this run behaves as if the user had
    // asked for the solver.
    ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
    TFicheCalcul& f = Ouvrir();
    std::vector<uint8_t> etats;
    // The solver calls this hook to show its counters, which makes it a way to look at the dialog
    // in the middle of a pass. It only notes the state and checks the label; etats is captured by
    // reference and must outlive the run.
    Installer(CrochetsDeLaResolution().AfficherCompteurs, [&etats](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
        etats.push_back(FicheCalcul()->Etat());
        EXPECT_TRUE(FicheCalcul()->LabelReclassement()->styleSheet().contains("FF0000"));
    });
    f.LancerCalculClick();
    EXPECT_EQ(Lire(cours).Etat, EtatCours::EnEchec);
    // Without this check an empty list would make front() undefined, and a solver that never ran
    // would go unnoticed.
    ASSERT_FALSE(etats.empty());
    EXPECT_EQ(etats.front(), TFicheCalcul::Resoluteur);
    EXPECT_EQ(f.Etat(), TFicheCalcul::Repos);
    // The highlight and the wait cursor belong to the pass alone. Qt stacks override cursors, so a
    // null one here means that those set during the run were taken off again.
    EXPECT_FALSE(f.LabelReclassement()->styleSheet().contains("FF0000"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Calls the phase methods directly, with no run behind them, so that the time limit can be checked
// tick by tick.
TEST_F(FicCalcuTest, TheSolverPassGaugeRunsFiveMinutesCappedAtTheLargestTick)
{
    TFicheCalcul& f = Ouvrir();
    struct Cas {
        uint64_t Debut;
        uint32_t Fin;
    };
    constexpr uint32_t Max = std::numeric_limits<uint32_t>::max();
    // The limit is the start plus 300000 ticks: 1000 gives 301000. The second start is only 100000
    // below the largest 32-bit value, so the sum would wrap round to a small number and the end
    // would already be past; it is held at the maximum instead.
    for (const Cas& cas : {Cas{1000, 301000}, Cas{Max - 100000, Max}}) {
        ticks = cas.Debut;
        f.PasseResoluteur(true);
        EXPECT_EQ(f.Etat(), TFicheCalcul::Resoluteur);
        EXPECT_EQ(f.DebutResolution(), uint32_t(cas.Debut));
        EXPECT_EQ(f.FinResolution(), cas.Fin);
        EXPECT_EQ(Texte(f.LabelReclassement()), TraduireCle("FicCalcuPasseResoluteur"));
        EXPECT_EQ(Texte(f.CompteurReclassement()), "0");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        // The gauge stays hidden for a short pass: after 1500 ticks it is not there, after 2500 it
        // is. No event is processed in between, so ResolutionEcoulee itself must update the gauge
        // as well as answer.
        ticks = cas.Debut + 1500;
        EXPECT_FALSE(f.ResolutionEcoulee());
        EXPECT_FALSE(f.JaugeResolution()->isVisible());
        ticks = cas.Debut + 2500;
        EXPECT_FALSE(f.ResolutionEcoulee());
        EXPECT_TRUE(f.JaugeResolution()->isVisible());
        EXPECT_EQ(f.JaugeResolution()->Value(), 2500);
        // Reaching the end exactly counts as elapsed.
        ticks = cas.Fin;
        EXPECT_TRUE(f.ResolutionEcoulee());
        // Leaving the pass returns to Placement and not to Repos, because the solver works inside
        // a run that goes on after it.
        f.PasseResoluteur(false);
        EXPECT_EQ(f.Etat(), TFicheCalcul::Placement);
        EXPECT_FALSE(f.JaugeResolution()->isVisible());
        EXPECT_EQ(Texte(f.CompteurReclassement()), "");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    f.PhaseOptimisation(true);
    EXPECT_EQ(f.Etat(), TFicheCalcul::Optimisation);
    EXPECT_EQ(f.Jauge()->QxCouleur(), 0xFF0000u);
    // Optimisation moves the gauge on a scale of one tenth of the extracted courses, rounded down:
    // 25 courses would give 2.
    EXPECT_EQ(f.Jauge()->MaxValue(), int32_t(ContextePlacement().Compteurs.TotalExtraits / 10));
    EXPECT_EQ(Texte(f.LabelPhase()), TraduireCle("FicCalcuOptimisation"));
    f.PhaseOptimisation(false);
    EXPECT_EQ(f.Jauge()->QxCouleur(), 0x80FF00u);
    EXPECT_EQ(Texte(f.LabelPhase()), TraduireCle("FicCalcuPlacementCours"));
}

TEST_F(FicCalcuTest, TheStopButtonFollowsTheStateAndClosingIsRefusedWhileRunning)
{
    TFicheCalcul& f = Ouvrir();
    struct Cas {
        uint8_t Etat;
        int32_t Reponse;
        bool Interrompu, Arret;
        size_t Questions;
    };
    // During placement or optimisation the button asks nothing and requests the stop. During the
    // solver it asks first: Oui interrupts the solver and stops the whole run, Non interrupts the
    // solver only, and Annuler lets both go on.
    for (const Cas& cas : {Cas{TFicheCalcul::Placement, 0, false, true, 0}, Cas{TFicheCalcul::Optimisation, 0, false, true, 0},
                           Cas{TFicheCalcul::Resoluteur, ResultatMessage::Oui, true, true, 1},
                           Cas{TFicheCalcul::Resoluteur, ResultatMessage::Non, true, false, 1},
                           Cas{TFicheCalcul::Resoluteur, ResultatMessage::Annuler, false, false, 1}}) {
        SCOPED_TRACE(int(cas.Etat) * 10 + cas.Reponse);
        // Both flags live in the shared context and would carry over from the previous case, as
        // would the recorded messages.
        ContextePlacement().Calcul.CalculInterrompu = false;
        ContextePlacement().Calcul.DemandeArretCalcul = false;
        messages.Effacer();
        if (cas.Questions)
            messages.Repondre({cas.Reponse});
        // The state is forced by hand; no calculation is running, so the flags show only what the
        // button did.
        f.FixerEtat(cas.Etat);
        f.BtnFermerClick();
        EXPECT_EQ(ContextePlacement().Calcul.CalculInterrompu, cas.Interrompu);
        EXPECT_EQ(ContextePlacement().Calcul.DemandeArretCalcul, cas.Arret);
        ASSERT_EQ(messages.Nombre(), cas.Questions);
        if (cas.Questions) {
            EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler);
        }
        // Running, the dialog stays.
        f.close();
        // QDialog handles the Escape key through reject, a way out separate from close, so both
        // have to be refused.
        f.reject();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Etat(), cas.Etat);
    }
    ContextePlacement().Calcul.DemandeArretCalcul = false;
    f.FixerEtat(TFicheCalcul::Repos);
    // The guarded pointer turns null when the dialog is destroyed, which allows the check below
    // without touching f again.
    QPointer<TFicheCalcul> garde(&f);
    f.BtnFermerClick();
    EXPECT_FALSE(f.isVisible());
    // A deferred delete is not carried out by ordinary event processing at this level, so its
    // events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(FicheCalcul(), nullptr);
}

TEST_F(FicCalcuTest, ClosingTheDialogLeavesTheWorkgroupsTabStripAsItWas)
{
    // The window is built and its strip recorded before the dialog opens, since the opening is
    // what could disturb them.
    FenetreBandeOnglets fenetre;
    const auto avant = fenetre.Relever();
    ASSERT_NE(avant.Courant, nullptr);
    // Three buttons are required so that the later comparisons cannot pass on two empty strips.
    ASSERT_EQ(avant.Boutons.size(), 3u);
    TFicheCalcul& f = Ouvrir();
    // The window waits behind the dialog, its strip unchanged.
    EXPECT_FALSE(fenetre.Fenetre().isEnabled());
    EXPECT_EQ(fenetre.Relever().Courant, avant.Courant);
    EXPECT_EQ(fenetre.Relever().Boutons, avant.Boutons);
    f.BtnFermerClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetre.Fenetre().isEnabled());
    EXPECT_EQ(fenetre.Relever(), avant);
}

// The dialog's captions and the criteria's weights whole inside their tabs; at 125 % too, in a run of this
// test with a font resolution of 120 dots per inch, where the whole window scales.
TEST_F(FicCalcuTest, EveryCaptionAndWeightShowsWholeInsideItsTab)
{
    // Set only in the child process started at the end of this test; it tells the two runs apart
    // and keeps the child from starting another.
    const bool echelle = qEnvironmentVariableIsSet("VOK_TEST_ECHELLE");
    InfosBase().CriteresPlacement[1] = 45; // the criteria tab shows
    TFicheCalcul& f = Ouvrir();
    const qreal dpr = f.devicePixelRatioF();
    // 120 dots per inch against the usual 96 give 1.25, a value that floating point holds exactly,
    // so a strict comparison works.
    EXPECT_EQ(dpr, echelle ? 1.25 : 1.0);
    // The ratio goes into the name, 100 or 125, so that the pictures of the two runs do not
    // overwrite each other.
    const QString nom = QStringLiteral("dialogue-calcul-%1").arg(qRound(dpr * 100));
    // A rectangle of the widget `w` in the pixels of a grab of `depuis`.
    const auto pixels = [dpr](QWidget* w, QWidget* depuis) {
        const QRect r(w->mapTo(depuis, QPoint(0, 0)), w->size());
        return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toRect();
    };

    // The page has to be current before the grab, otherwise its controls are not drawn in the
    // picture.
    f.Pages()->setCurrentIndex(1);
    QWidget* onglet = f.Pages()->currentWidget();
    TFichePreferencesPlacement* p = f.Preferences();
    EXPECT_TRUE(onglet->rect().contains(p->PanelPreferences()->geometry()));
    const QImage preferences = Capturer(f, nom + QStringLiteral("-preferences"));
    QWidget* legendes[] = {p->RadioButtonRegrouperMiJournee(), p->RadioButtonRegrouperDebutJournee(),
                           p->CheckBoxRegrouperCoursQuinzaine(),  p->CheckBoxRepartirCoursQuinzaineMemeMatiere(),
                           p->RadioButtonMaxHMat_Q(),             p->RadioButtonMaxHMat_AB(),
                           p->RadioButtonMaxHRess_Q(),            p->RadioButtonMaxHRess_AB(),
                           p->CheckBoxLaisserTrousDemiHeure(),    p->CheckBoxPourLesClasses(),
                           p->CheckBoxPourLesProfs()};
    for (QWidget* w : legendes) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect zone = pixels(w, &f);
        EXPECT_TRUE(pixels(onglet, &f).contains(zone));
        // Ink that stops short of the control's right edge: the caption is not cut.
        const QRect encre = EtendueEncre(preferences, preferences.pixelColor(zone.topRight()), zone);
        ASSERT_FALSE(encre.isEmpty());
        // With a control ending at pixel 200, the ink must end at 197 or before.
        EXPECT_LT(encre.right(), zone.right() - 2);
    }
    // Labels are checked by their geometry: at least the width their text asks for and the height
    // of one line of their font.
    for (QLabel* l : p->PanelPreferences()->findChildren<QLabel*>()) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_GE(l->width(), l->sizeHint().width());
        EXPECT_GE(l->height(), l->fontMetrics().height());
    }

    f.PersonnaliserCriteresClick();
    ASSERT_TRUE(f.OngletCriteres()->isVisible());
    TQxSkinListe* grille = p->GrilleCriteres();
    EXPECT_TRUE(f.OngletCriteres()->rect().contains(p->PanelCriteres()->geometry()));
    EXPECT_TRUE(pixels(f.OngletCriteres(), &f).contains(pixels(grille, &f)));
    TVokStringList* liste = grille->Liste();
    // Only the viewport of the list is grabbed, so the cell rectangles below are already in the
    // right coordinates and need scaling but no mapping.
    const QImage criteres = Capturer(*liste->viewport(), nom + QStringLiteral("-criteres"));
    const auto cellule = [&](int32_t colonne, int32_t ligne) {
        // Inside the cell's lines.
        const QRect r = liste->RectangleCellule(colonne, ligne).adjusted(1, 1, -2, -2);
        return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toRect();
    };
    int32_t lignes = 0;
    // Criterion rows are numbered from 1 and a negative result marks the end, so lignes finishes
    // as the number of the last row.
    for (int32_t l = 1; p->CritereDeLigne(l) >= 0; ++l, ++lignes) {
        SCOPED_TRACE(l);
        // Converts a criterion row into a list row by passing over the fixed ones: with one fixed
        // row, 1 stays 1; with two, 1 becomes 2.
        const int32_t ligne = l + liste->FixedRows() - 1;
        // A cell outside the viewport would be missing from the grab, and reading its pixels would
        // be meaningless.
        ASSERT_TRUE(liste->viewport()->rect().contains(liste->RectangleCellule(1, ligne)));
        // The label and its range end before the weight's column; the weight is drawn.
        const QRect libelle = cellule(0, ligne), poids = cellule(1, ligne);
        const QRect encre = EtendueEncre(criteres, criteres.pixelColor(libelle.topLeft()), libelle);
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_LT(encre.right(), libelle.right() - 1);
        EXPECT_FALSE(EtendueEncre(criteres, criteres.pixelColor(poids.topLeft()), poids).isEmpty());
    }
    // Guards against a loop that ended at once and so checked nothing.
    EXPECT_GE(lignes, 6);
    // The last weight takes an entry.
    const int32_t index = p->CritereDeLigne(lignes);
    const QRect r = liste->RectangleCellule(1, lignes + liste->FixedRows() - 1);
    bool ouvert = false;
    // The typing is queued before the double click because the results are read straight after it,
    // with no event processing in between: the timer has to fire while the click is being handled.
    // If no text field is open by then, ouvert stays false and the test fails.
    QTimer::singleShot(0, [&ouvert] {
        QLineEdit* champ = ChampTexteOuvert();
        ouvert = champ != nullptr;
        if (champ == nullptr)
            return;
        // Selecting the old weight first makes the 12 replace it instead of being added to its
        // digits.
        champ->selectAll();
        QTest::keyClicks(champ, QStringLiteral("12"));
        QTest::keyClick(champ, Qt::Key_Return);
    });
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(PoidsAffiche(index), 12);

    // Qt takes the font resolution when the application starts, so the larger scale needs a
    // process of its own, running this same test.
    if (!echelle) {
        QProcess enfant;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("120"));
        environnement.insert(QStringLiteral("VOK_TEST_ECHELLE"), QStringLiteral("1"));
        // Repeat and shuffle settings given to the parent would be inherited; the child is to run
        // its one test once.
        environnement.remove(QStringLiteral("GTEST_REPEAT"));
        environnement.remove(QStringLiteral("GTEST_SHUFFLE"));
        enfant.setProcessEnvironment(environnement);
        // Error output is merged with the rest so that a failure in the child is reported whole in
        // the parent's message.
        enfant.setProcessChannelMode(QProcess::MergedChannels);
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=FicCalcuTest.EveryCaptionAndWeightShowsWholeInsideItsTab")});
        ASSERT_TRUE(enfant.waitForFinished(300000));
        EXPECT_EQ(enfant.exitCode(), 0) << enfant.readAll().toStdString();
    }
}

TEST_F(FicCalcuTest, WithoutAnExtractedCourseToPlaceTheRunIsRefusedWithItsReason)
{
    // Every course leaves the extraction before the dialog opens, so its counters start at 0 and
    // the start has nothing to work on.
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
        Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
    TFicheCalcul& f = Ouvrir();
    f.LancerCalculClick();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinCalcuAucunCoursAPlacer"));
    // The comparison above takes both sides from the dictionary and would accept whatever text the
    // key gives; this one requires a word of the actual reason.
    EXPECT_NE(messages.Recus[0].Texte.find("Extraire"), std::string::npos);
    EXPECT_EQ(messages.Recus[0].Genre, 3);
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_EQ(f.Etat(), TFicheCalcul::Repos);
    EXPECT_TRUE(f.BtnLancer()->isEnabled());
    EXPECT_EQ(Texte(f.Compteur(3, 0)), "0");
}

// They come back afterwards with their son courses, also while the course list does not show son courses.
TEST_F(FicCalcuTest, TheComplexCoursesMarkedToBeSplitLeaveTheExtractionForTheRun)
{
    // Holds the display of son courses off, the setting under which bringing the sons back could
    // go wrong.
    GardeValeur fils(AffichageCoursFils(), false);
    // The lowest family bit marks the father for splitting. Only he is marked; the sons must leave
    // and return because of him.
    Modifier(pere, [](TCours& c) { c.Familles |= 1; });
    PreparerExtractionComplexes();
    EXPECT_FALSE(Lire(pere).EstExtrait);
    EXPECT_FALSE(Lire(fils1).EstExtrait);
    EXPECT_FALSE(Lire(fils2).EstExtrait);
    RestaurerExtractionComplexes();
    EXPECT_TRUE(Lire(pere).EstExtrait);
    EXPECT_TRUE(Lire(fils1).EstExtrait);
    EXPECT_TRUE(Lire(fils2).EstExtrait);
}

// The school as the program's main base: only there does a run's end refresh the displays.
class FicCalcuBasePrincipaleTest : public FicCalcuTest {
protected:
    FicCalcuBasePrincipaleTest() : FicCalcuTest(0) {}
};

// The program's course list, its refreshes noted (whether each keeps the selection).
class ListeCoursObservee : public TFicheListeCours {
public:
    void Actualiser(bool changementSelection) override
    {
        // Noted before the base class runs, so that the value recorded is the one the refresh was
        // asked with.
        modes.push_back(ModeActualisation);
        TFicheListeCours::Actualiser(changementSelection);
    }
    std::vector<bool> modes;
};

// After a run, the course list shown as the current display is refreshed too (its states and places), once,
// keeping the courses selected before the run.
TEST_F(FicCalcuBasePrincipaleTest, ARunRefreshesTheCourseListShownKeepingItsSelection)
{
    auto liste = std::make_unique<ListeCoursObservee>();
    // The registry receives a shared pointer whose deleter does nothing: the list stays owned by
    // the unique pointer above and must not be freed twice.
    Installer(InfosGenre(7).Affichage, std::shared_ptr<IAffichageListe>(liste.get(), [](IAffichageListe*) {}));
    // The main window is not built here: its current display is the course list.
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(7); });
    liste->Remplir();
    TRectangleAffichage rectangle{0, 0, 900, 500};
    liste->DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
    liste->Actualiser(false);
    TListeCardinaux choisis{};
    InitialiserListeCardinaux(choisis);
    AjouterDansListeTrieeSansDoublon(c2, choisis);
    liste->EcrireSelection(choisis);
    TFicheCalcul& f = Ouvrir();
    ASSERT_GT(NonPlaces(), 0u);
    // Forgets the refreshes made while preparing the list; only those caused by the run are to be
    // counted.
    liste->modes.clear();
    QTest::mouseClick(f.BtnLancer(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(NonPlaces(), 0u);
    EXPECT_EQ(liste->modes, std::vector<bool>{true}) << "refreshed once, its selection kept";
    TListeCardinaux apres{};
    InitialiserListeCardinaux(apres);
    liste->LireSelection(apres);
    // The selection is read back from the list itself, and its size is checked before its first
    // element is used.
    ASSERT_EQ(apres.Nombre, 1u);
    EXPECT_EQ(apres.Elements[0], c2);
    LibererListeCardinaux(apres);
    LibererListeCardinaux(choisis);
    // The selection of this kind is shared by the whole program, so it is emptied for the tests
    // that follow.
    InitialiserListeCardinaux(InfosGenre(7).Selection);
}

} // namespace
} // namespace vok::test
