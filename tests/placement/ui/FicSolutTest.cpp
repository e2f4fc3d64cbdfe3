/*
 * Runs the solver window, its embedded relaxation settings and the per-subject relaxation window
 * on a small school, with the real solver behind them except in the council variant. The fixture
 * creates the standard relaxations and the violation manager, opens a fresh window on request and
 * dismantles everything afterwards. Since the solver works inside the call that starts it,
 * anything to be seen during a search is observed from a hook on the pass display. Options,
 * levels, relaxations and the re-evaluation list are shared through the context, so settings made
 * in a window are checked there. The last part measures the spacing of captions on a captured
 * image.
 */
#include "controls/buttons/QxCheckBox.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Disponibilites.h"
#include "model/records/RelationsClasseMatiere.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "placement/ui/FicAssouplissementParMatiere.h"
#include "placement/ui/FicAssouplissements.h"
#include "placement/ui/FicSolut.h"
#include "controls/forms/FichesFlottantes.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vok::test {
namespace {

using A = TFicheAssouplissements;

// The placement school with its standard relaxations and violation manager, behind the solver window; the
// solver is the real one.
class FicSolutTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        // Gives the school's ten courses the same week choice before the solver context is built
        // on them.
        for (uint32_t cours : {c1, c2, c3, c4, c9, c10, c11, pere, fils1, fils2})
            Modifier(cours, [](TCours& c) { c.ChoixSemaine = 3; });
        CreerAssouplissementsStandard(ContextePlacement(), dimensions);
        ContextePlacement().CreerGestionViolations();
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Resolution.PerteQualiteToleree, 0);
        // The levels remember the last pass of a search. Resetting them here and in TearDown keeps
        // one test's search from offering a resumption to the next.
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
    }
    // The window is removed before the objects it displays. It leaves the list of floating windows
    // before being deleted, so that the list keeps no dangling pointer, and the violation manager
    // and relaxations are released in the reverse order of their creation.
    void TearDown() override
    {
        if (TFicheSolutioneur* f = FicheSolutioneur()) {
            RetirerFicheFlottante(f);
            delete f;
        }
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().LibererGestionViolations();
        ContextePlacement().Reevaluation.Cours.Vider();
        LibererAssouplissementsStandard(ContextePlacement());
        EcoleCalcul::TearDown();
    }
    // Releases any earlier window before showing a new one. A reference obtained before the call
    // must not be used afterwards, which is why tests that reopen assign their pointer again.
    TFicheSolutioneur& Ouvrir()
    {
        LibererFenetreSolveur();
        AfficherSolveur(false);
        QCoreApplication::processEvents();
        TFicheSolutioneur* f = FicheSolutioneur();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // A failed course that no search can place: its teacher of its own can teach nowhere.
    uint32_t EchecImpossible()
    {
        const uint32_t cours = CoursSeul(1);
        EXPECT_TRUE(CreerDisponibilite(0, dernierProf, 2, S::Toutes(), 39, 0));
        // Marked as failed last, once its teacher's availability has been blocked, so the solver
        // meets a course that counts as one failure and stays one.
        Modifier(cours, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
        return cours;
    }
    static std::string Texte(const QLabel* l) { return l->text().toStdString(); }
    // Creates the subject and returns its number, read from the table's current record just after
    // the creation.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Reads the record into the table's buffer, lets the callback change it and writes it back.
    // ASSERT requires a void function and leaves this helper alone: a failed read is reported, but
    // the calling test carries on.
    template <class T, class F>
    static void ModifierArticle(const cadre::Table& table, uint32_t numero, F&& changer)
    {
        T* t = cadre::Article<T>(table);
        ASSERT_TRUE(XiLireArticle(t, numero));
        changer(*t);
        ASSERT_TRUE(XiModifier(t));
    }
    // A click in a cell of a data row of a list.
    static void Cliquer(TQxSkinListe* liste, int32_t ligne, const char* colonne)
    {
        TVokStringList* l = liste->Liste();
        // Two numberings meet here: PositionVisible starts at 1 and the cell rectangle at 0, hence
        // the subtraction. Going through the visible position keeps the click right when columns
        // are hidden or moved.
        const int32_t c = l->PositionVisible(l->IndiceColonne(colonne)) - 1;
        // Data rows count from 0, so the fixed rows are added: with one header, data row 0 is list
        // row 1.
        const QRect r = l->RectangleCellule(c, ligne + l->FixedRows());
        // An empty rectangle means there is no cell on screen to click, and its centre would be
        // meaningless.
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    static TAssouplissement* Relaxation(uint8_t diagnostic, uint8_t genre)
    {
        return ContextePlacement().Assouplissements->Chercher(diagnostic, genre, S::Toutes());
    }

    MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(FicSolutTest, WithoutAFailedCourseBothStartButtonsAreOffAndTheWindowSaysSo)
{
    // States the condition the next check rests on: with a single period the option to move fixed
    // courses has no place in the window.
    ASSERT_EQ(NombrePeriodes(), 1);
    TFicheSolutioneur& f = Ouvrir();
    // Asks whether the box would show if the window did, so the result concerns the box's own
    // hidden state.
    EXPECT_FALSE(f.CheckBoxDeplacerCoursFixe()->isVisibleTo(&f));
    EXPECT_FALSE(f.BtnLancer()->isEnabled());
    EXPECT_FALSE(f.BtnReprendre()->isEnabled());
    EXPECT_TRUE(f.Label1()->isVisible());
    EXPECT_EQ(Texte(f.Label1()), TraduireCle("FicSolutAucunCoursEnEchec"));
    EXPECT_FALSE(f.LabelHelp5()->isVisible());
    EXPECT_FALSE(f.GroupBoxMethode()->isEnabled());
    // While shown, the tolerated loss of the optimisation is 200; hiding puts it back.
    EXPECT_EQ(ContextePlacement().Resolution.PerteQualiteToleree, 200);
    // The fixture set the tolerated loss to 0, and closing has to bring back that value in place
    // of the 200 used while the window is up.
    f.BtnFermerClick();
    EXPECT_EQ(ContextePlacement().Resolution.PerteQualiteToleree, 0);
}

TEST_F(FicSolutTest, TheOptionToMoveFixedCoursesShowsOnlyWithSeveralPeriods)
{
    ContextePlacement().Recherche.DeplacerFixesResoluteur = true;
    // The period is created before the window opens, so that the window finds two of them when it
    // decides on the option.
    ASSERT_TRUE(CreerPeriode("Trimestre 1", TypeDomaineHebdomadaire::DeA(1, 12), 0));
    ASSERT_GT(NombrePeriodes(), 1);
    TFicheSolutioneur& f = Ouvrir();
    EXPECT_TRUE(f.CheckBoxDeplacerCoursFixe()->isVisible());
    EXPECT_TRUE(f.CheckBoxDeplacerCoursFixe()->Checked());
    // The box is bound both ways: it opened ticked from the flag, and unticking writes the flag
    // immediately, without starting a search.
    f.CheckBoxDeplacerCoursFixe()->SetChecked(false);
    EXPECT_FALSE(ContextePlacement().Recherche.DeplacerFixesResoluteur);
}

TEST_F(FicSolutTest, ASearchChangesOnlyTheFourOptionalUnavailabilitiesOfTheIgnoredKinds)
{
    const uint32_t cours = EchecImpossible();
    // Four bits that belong to none of the boxes. They are set on purpose to show that the window
    // rewrites its own bits and leaves the rest of the word alone.
    constexpr uint64_t Autres = (uint64_t(1) << 5) | (uint64_t(1) << 40) | (uint64_t(1) << 28) | (uint64_t(1) << 33);
    InfosBase().OptionsSolveur = Autres | BitIndispClasse | BitIndispCours;
    TFicheSolutioneur& f = Ouvrir();
    // Rooms, courses, teachers, classes.
    EXPECT_FALSE(f.CheckSurIndisp(0)->Checked());
    EXPECT_TRUE(f.CheckSurIndisp(1)->Checked());
    EXPECT_FALSE(f.CheckSurIndisp(2)->Checked());
    EXPECT_TRUE(f.CheckSurIndisp(3)->Checked());
    EXPECT_TRUE(f.BtnLancer()->isEnabled());
    EXPECT_EQ(Texte(f.PanelEchecs()), "1");
    // The course box stays ticked while class is swapped for room, so the expected word differs
    // from the initial one by exactly one bit removed and one added.
    f.CheckSurIndisp(3)->SetChecked(false);
    f.CheckSurIndisp(0)->SetChecked(true);
    // The argument tells a new search (false) from a resumed one (true). The boxes are written to
    // the options at this point.
    f.BtnLancerClick(false);
    EXPECT_EQ(InfosBase().OptionsSolveur, Autres | BitIndispSalle | BitIndispCours);
    // The course stays failed: the result says one failure is left.
    EXPECT_EQ(Lire(cours).Etat, EtatCours::EnEchec);
    EXPECT_EQ(Texte(f.Label1()), TraduireCle("FicSolutRechercheTerminee"));
    EXPECT_EQ(Texte(f.Label2()), TraduireCle("FicSolutReste1EchecNonResolu"));
    EXPECT_EQ(Texte(f.PanelSansSolution()), "1");
    EXPECT_FALSE(f.EnCours());
    EXPECT_TRUE(f.BtnLancer()->isEnabled());
    EXPECT_FALSE(f.BtnInterrompre()->isEnabled());
    // Leaving writes the boxes again, other bits still kept.
    f.CheckSurIndisp(2)->SetChecked(true);
    f.BtnFermerClick();
    EXPECT_EQ(InfosBase().OptionsSolveur, Autres | BitIndispSalle | BitIndispCours | BitIndispProf);
    // Starting from 64 set bits with no box chosen, the function clears the bits of the boxes and
    // returns the others unchanged.
    EXPECT_EQ(IgnoresAvecIndisponibilites(~uint64_t(0), 0), ~BitsIndispSouples);
}

TEST_F(FicSolutTest, ClosingIsRefusedWhileRunningAndTheTimerShowsTheTimeAndAsksASave)
{
    EchecImpossible();
    TFicheSolutioneur* f = &Ouvrir();
    bool visible = false, enCours = false, sauvegarde = false;
    std::string temps;
    // The hook is called in the middle of the search, which makes it the one place where the
    // running state can be tested. Results are copied to locals and checked after the search
    // returns.
    Installer(CrochetsDeLaResolution().AfficherPasse, [&](uint32_t) {
        // Three ways out are tried: the window's close, the dialog's rejection and the Close
        // button. All three must leave it visible and still running.
        f->close();
        f->reject();
        f->BtnFermerClick();
        visible = f->isVisible();
        enCours = f->EnCours();
        // Thirty ticks make a minute, so 900 ticks show as "30mn" and are also enough to make a
        // save due.
        for (int i = 0; i < 900; ++i)
            f->ActualiserSurTimer();
        temps = Texte(f->LabelTemps());
        sauvegarde = ContextePlacement().Recherche.SauvegardeDue;
    });
    f->BtnLancerClick(false);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(enCours);
    EXPECT_EQ(temps, "30mn");
    EXPECT_TRUE(sauvegarde);
    // Idle, the ticks ask no save.
    ContextePlacement().Recherche.SauvegardeDue = false;
    // The same number of ticks without a search running, so the difference comes from the running
    // state and not from the count.
    for (int i = 0; i < 900; ++i)
        f->ActualiserSurTimer();
    EXPECT_FALSE(ContextePlacement().Recherche.SauvegardeDue);

    struct Cas {
        uint32_t Tops;
        const char* Texte;
    };
    // Hours appear from 1800 ticks on, and the minutes then take two digits. For example 1950
    // ticks are 1800 + 150, an hour and five minutes, written "1h05mn", whereas 30 ticks alone
    // give "1mn".
    for (const Cas& c : {Cas{30, "1mn"}, Cas{360, "12mn"}, Cas{1800 + 150, "1h05mn"}, Cas{1800 * 2 + 30 * 10, "2h10mn"}})
        EXPECT_EQ(TexteTempsEcoule(c.Tops), c.Texte) << c.Tops;
}

// A course the solver found without solution keeps its reason while the window is shown, when a placement
// then reaches it through a shared teacher (the next failure's search): later passes do not search it again.
TEST_F(FicSolutTest, AReasonLeftByTheSolverStaysWhileTheWindowIsShown)
{
    Modifier(c3, [](TCours& c) { c.RaisonEchec = RaisonAucuneSolution; });
    TFicheSolutioneur& f = Ouvrir();
    // Adds the courses that share prof2 to the re-evaluation list, as happens after a placement.
    // This reaches c3, whose reason would normally be cleared on the way.
    AjouterCoursVoisins(ContextePlacement().Calcul, ContextePlacement().Reevaluation, GProf, prof2, S::Toutes());
    // The unary plus yields a promoted copy, so gtest compares and prints a number instead of
    // binding to the field itself.
    EXPECT_EQ(+Lire(c3).RaisonEchec, +RaisonAucuneSolution);
    f.hide();
    // Emptied so that the second call starts without the courses listed by the first and goes
    // through c3 again.
    ContextePlacement().Reevaluation.Cours.Vider();
    AjouterCoursVoisins(ContextePlacement().Calcul, ContextePlacement().Reevaluation, GProf, prof2, S::Toutes());
    EXPECT_EQ(+Lire(c3).RaisonEchec, 0u);
}

TEST_F(FicSolutTest, StartBeginsAtPassOneAndResumeRepeatsTheLastPassWithinAWeek)
{
    EchecImpossible();
    std::vector<std::pair<uint32_t, uint32_t>> passes; // pass shown, depth of the level
    // Records the pass number and the level's depth at the moment each pass is announced, so the
    // first entry tells where the search began.
    Installer(CrochetsDeLaResolution().AfficherPasse,
              [&passes](uint32_t passe) { passes.emplace_back(passe, ContextePlacement().Niveaux.get()->Niveau()); });
    TNiveauDeResolutionOptimisation& niveau = *ContextePlacement().Niveaux.get();
    const uint32_t initial = TNiveauDeResolutionOptimisation::Initiaux[3];
    TFicheSolutioneur* f = &Ouvrir();
    EXPECT_FALSE(f->BtnReprendre()->isEnabled());
    f->BtnLancerClick(false);
    // One entry is expected before front is read: the first search makes a single pass.
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes.front(), std::make_pair(1u, initial));

    // An earlier search stopped after its third pass, at depth initial + 2.
    niveau.Commencer(3, false);
    // Commencer starts at pass 1, so two more passes lead to pass 3 at depth initial + 2, the
    // state a search stopped there would leave.
    niveau.PasseSuivante();
    niveau.PasseSuivante();
    niveau.Terminer();
    // Closed and reopened because the caption and state of the Resume button are taken from the
    // levels at opening.
    f->BtnFermerClick();
    f = &Ouvrir();
    ASSERT_TRUE(f->BtnReprendre()->isEnabled());
    EXPECT_EQ(f->BtnReprendre()->Caption().toStdString(), "Reprendre à la passe 3");
    passes.clear();
    // Resuming repeats the stopped pass itself: it begins at 3, not 4, with the depth that pass
    // had.
    f->BtnLancerClick(true);
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.front(), std::make_pair(3u, initial + 2));
    // Start forgets it: the first pass again.
    passes.clear();
    f->BtnLancerClick(false);
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.front(), std::make_pair(1u, initial));

    // Eight days after the last pass the resumption is gone.
    niveau.Commencer(3, false);
    // The state is built up again, since the Start above replaced it. Without this the button
    // could be off for lack of a resumable pass, and the delay would prove nothing.
    niveau.PasseSuivante();
    niveau.PasseSuivante();
    niveau.Terminer();
    f->BtnFermerClick();
    auto horloge = niveau.Maintenant;
    // The clock counts in days, so adding 8 goes past the week within which a search can be
    // resumed.
    const double plusTard = horloge() + 8;
    // Captures the computed time by value, which gives a clock that stands still and does not
    // depend on the local variable.
    niveau.Maintenant = [plusTard] { return plusTard; };
    f = &Ouvrir();
    EXPECT_FALSE(f->BtnReprendre()->isEnabled());
    // The level object outlives this test, so its real clock is put back.
    niveau.Maintenant = horloge;
}

TEST_F(FicSolutTest, TheMethodComboMapsItsItemsToTheLevels)
{
    EchecImpossible();
    TFicheSolutioneur& f = Ouvrir();
    EXPECT_FALSE(f.ComboBoxNiveauMethodeAvancee()->isEnabled());
    f.RadioBtnMethodeClick(true);
    EXPECT_TRUE(ContextePlacement().Choix.MethodeAvancee);
    EXPECT_TRUE(f.ComboBoxNiveauMethodeAvancee()->isEnabled());
    // Items and levels are not in the same order: item 1 stands for level 2 and item 2 for level
    // 1. Using the index as the level would exchange the two.
    for (const auto& [item, niveau] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 0}}) {
        // The index is set before the handler runs, because the handler takes the level from the
        // item shown.
        f.ComboBoxNiveauMethodeAvancee()->setCurrentIndex(item);
        f.ComboBoxNiveauMethodeAvanceeClick();
        EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, niveau) << item;
    }
    // Leaves an item other than the first selected, to show that the standard method brings level
    // 0 whatever the combo displays.
    f.ComboBoxNiveauMethodeAvancee()->setCurrentIndex(1);
    f.RadioBtnMethodeClick(false);
    EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
    EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, 0);
    EXPECT_TRUE(f.RadioBtnMethodeStandard()->Checked());
    EXPECT_FALSE(f.RadioBtnMethodeAvancee()->Checked());
}

TEST_F(FicSolutTest, TheCouncilVariantRunsTheCouncilSolver)
{
    // Stands in for the councils, which lie above this folder; tests/councils/ui runs their own solver here.
    int resolutions = 0;
    // Two failed councils give the window something to solve, which is what enables its Start
    // button.
    Installer(CrochetsDeLaFicheSolutioneur().NombreConseilsEnEchec, [] { return 2u; });
    // Counts its calls and reports no failure left, so the window must both call it once and turn
    // the count of 0 into its success message.
    Installer(CrochetsDeLaFicheSolutioneur().ResoudreConseils, [&resolutions] {
        ++resolutions;
        ContextePlacement().Recherche.NombreEchecs = 0;
    });
    // Built directly with the council flag instead of through Ouvrir. It lives on the stack, so it
    // has to leave the list of floating windows before the test ends.
    TFicheSolutioneur f(nullptr, true);
    f.show();
    EXPECT_EQ(f.Caption().toStdString(), TraduireCle("FicSolutTitreFicheConseil"));
    // Councils have no relaxation settings, so the accessor gives null here and must be checked by
    // code that serves both variants.
    EXPECT_EQ(f.Assouplissements(), nullptr);
    EXPECT_FALSE(f.BtnReprendre()->isVisible());
    EXPECT_FALSE(f.CheckInit()->isVisible());
    EXPECT_FALSE(f.CheckSurIndisp(0)->Checked());
    EXPECT_TRUE(f.BtnLancer()->isEnabled());
    f.BtnLancerClick(false);
    EXPECT_EQ(resolutions, 1);
    EXPECT_EQ(Texte(f.Label2()), TraduireCle("FicSolutTousEchecsResolus"));
    f.hide();
    RetirerFicheFlottante(&f);
}

// ---- The relaxation settings inside the window ----

TEST_F(FicSolutTest, ABaseWithoutRelaxableConstraintsHasNoRowAndNoRelaxation)
{
    TFicheSolutioneur& f = Ouvrir();
    // The settings are a separate object hosted by the solver window; its controls are descendants
    // of that window.
    A* a = f.Assouplissements();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(f.isAncestorOf(a->GroupBoxViolContrainte()));
    EXPECT_TRUE(a->Lignes().empty());
    EXPECT_FALSE(a->RadioButtonAvecAssoup()->isEnabled());
    EXPECT_TRUE(a->RadioButtonSansAssoup()->Checked());
    // The memo takes the place of the settings while relaxations are inactive.
    EXPECT_TRUE(a->MemoSiAssoupsInactifs()->isVisible());
    EXPECT_FALSE(a->ComboMaxContraintes()->isEnabled());
}

TEST_F(FicSolutTest, TheRowsFollowTheConstraintsTheBaseUses)
{
    // Teachers' and classes' maxima and a class weight limit: three rows.
    ModifierArticle<TProfesseur>(TableProfesseur, prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 6; });
    ModifierArticle<TClasse>(TableClasse, classe1, [](TClasse& c) { c.MaxHeuresParJour = 6; });
    // A non-zero weight limit is what brings in the row {33, GClasse}; setting it back to 0
    // further down removes it.
    InfosBase().PoidsPedagogiques[2] = 40;
    // Larger than the three rows on purpose: the combo still offers five items, so the stored 5
    // can be shown.
    ContextePlacement().Assouplissements->MaxContraintes = 5;
    TFicheSolutioneur& f = Ouvrir();
    A* a = f.Assouplissements();
    ASSERT_EQ(a->Lignes(), (std::vector<A::TLigne>{{4, GProf}, {4, GClasse}, {33, GClasse}}));
    EXPECT_TRUE(a->RadioButtonAvecAssoup()->isEnabled());
    EXPECT_EQ(a->ComboMaxContraintes()->count(), 5);
    EXPECT_TRUE(a->ComboMaxContraintes()->isEnabled());
    EXPECT_EQ(a->ComboMaxContraintes()->currentText().toStdString(), "5");
    // Items count from 0 and values from 1, so index 1 stores 2.
    a->ComboMaxContraintes()->setCurrentIndex(1);
    EXPECT_EQ(ContextePlacement().Assouplissements->MaxContraintes, 2u);

    // A weights tolerance of 1 at two places per hour shows as the first item and is kept as 2.
    auto* poids = dynamic_cast<TAssouplissementSeuilSimple*>(Relaxation(33, GClasse));
    ASSERT_NE(poids, nullptr);
    poids->FixerParametre(0, 1);
    // -1 means that no row is selected, which shows the neutral panel. Displaying also normalises
    // the parameters, so the tolerance of 1 set above becomes 2, the value of the first item.
    a->AfficherParametres(-1);
    EXPECT_EQ(a->Choix(A::PoidsPedag)->currentIndex(), 0);
    EXPECT_EQ(poids->Tolerance(), 2);
    EXPECT_EQ(a->PanneauAffiche(), a->Panneau(A::SansSelection));
    // The teachers' maximum chooser: the durations of 1 to 6 places.
    EXPECT_EQ(a->Choix(A::MaxHProf)->count(), 6);
    EXPECT_EQ(a->Choix(A::MaxHProf)->itemText(0).toStdString(), "0h30");
    // At two places per hour a place lasts half an hour: the first item is 0h30 and the sixth, 6 *
    // 30 minutes, is 3h00.
    EXPECT_EQ(a->Choix(A::MaxHProf)->itemText(5).toStdString(), "3h00");

    // One row and a stored maximum of 1: nothing to choose.
    ModifierArticle<TClasse>(TableClasse, classe1, [](TClasse& c) { c.MaxHeuresParJour = 0; });
    InfosBase().PoidsPedagogiques[2] = 0;
    ContextePlacement().Assouplissements->MaxContraintes = 1;
    // The records changed behind an open window, so the rows have to be rebuilt before they are
    // counted.
    a->ConstruireLignes();
    ASSERT_EQ(a->Lignes().size(), 1u);
    EXPECT_FALSE(a->ComboMaxContraintes()->isEnabled());
}

TEST_F(FicSolutTest, TheWorkedHalfDaysRowShowsBothExtras)
{
    // A limit on mornings worked for one teacher is enough to bring in the half-days row.
    ModifierArticle<TProfesseur>(TableProfesseur, prof1, [](TProfesseur& p) { p.MaxMatinsTravailles = 3; });
    TFicheSolutioneur& f = Ouvrir();
    A* a = f.Assouplissements();
    ASSERT_EQ(a->Lignes(), (std::vector<A::TLigne>{{13, GProf}}));
    auto* djt = dynamic_cast<TAssouplissementDJT*>(a->Assouplissement(0));
    ASSERT_NE(djt, nullptr);
    const std::string titre = TraduireCle("FicAssouplissementsDemiJourneeTrav");
    EXPECT_EQ(a->TexteLigne(0).toStdString(), titre);
    // The relaxation is changed directly, not through the controls, so the display has to be
    // refreshed before the row's text is read.
    djt->FixerActif(true);
    djt->FixerParametre(0, 1);
    djt->FixerParametre(1, 2);
    a->AfficherParametres(0);
    // The suffix gives parameter 0 and then parameter 1. It belongs to an active relaxation and
    // disappears once the lock is closed again.
    EXPECT_EQ(a->TexteLigne(0).toStdString(), titre + " (1,2)");
    EXPECT_EQ(a->PanneauAffiche(), a->Panneau(A::DJT));
    EXPECT_TRUE(a->PanneauAffiche()->isEnabled());
    // A click on the lock takes it back.
    Cliquer(a->ListeContraintes(), 0, "1");
    EXPECT_FALSE(djt->Actif());
    EXPECT_EQ(a->TexteLigne(0).toStdString(), titre);
}

TEST_F(FicSolutTest, ASuccessionRowUnlocksOnlyWithASubjectTicked)
{
    const uint32_t maths = Matiere("MATHS", "Mathématiques"), francais = Matiere("FRA", "Français");
    // Each subject came with its once-a-day records; the test sets its own.
    ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    // The first class is taught mathematics but not French, although the constraint names both.
    // This is what leaves a single subject to tick later.
    ASSERT_TRUE(CreerRelationClasseMatiere(classe1, maths, 0));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0,
                                                TypeContrainteMatiere::SuccessionInterdite));
    TFicheSolutioneur& f = Ouvrir();
    A* a = f.Assouplissements();
    // The forbidden succession gives the class one row, of diagnostic 14.
    ASSERT_EQ(a->Lignes(), (std::vector<A::TLigne>{{14, GClasse}}));
    TAssouplissement* succession = a->Assouplissement(0);
    ASSERT_FALSE(succession->Actif());
    // Closed with nothing ticked: still locked.
    EXPECT_EQ(RepondreAuxModales([&] { a->CliquerVerrou(0); },
                                 [](QWidget& modale) {
                                     // The lock opens a modal window and does not return until it
                                     // is closed, so the window is handled from this callback. The
                                     // cast checks that it is the expected one.
                                     auto* fiche = dynamic_cast<TFicheAssouplissementParMatiere*>(&modale);
                                     ASSERT_NE(fiche, nullptr);
                                     EXPECT_EQ(fiche->TitreMatieres().toStdString(),
                                               TraduireCle("FicAssouplissementParMatiereSuccAssouplies"));
                                     fiche->done(1);
                                 }),
              1);
    EXPECT_FALSE(succession->Actif());
    // With the subject ticked for the class: unlocked.
    RepondreAuxModales([&] { a->CliquerVerrou(0); },
                       [](QWidget& modale) {
                           auto* fiche = dynamic_cast<TFicheAssouplissementParMatiere*>(&modale);
                           ASSERT_NE(fiche, nullptr);
                           // A class has to be selected before any subject is listed. Class rows
                           // count from 1, while the tick below counts subjects from 0.
                           fiche->ListeClasses()->CliquerLignes({1});
                           // French is not taught in the class: only mathematics.
                           ASSERT_EQ(fiche->MatieresAffichees().size(), 1u);
                           fiche->CliquerCoche(0);
                           fiche->done(1);
                       });
    EXPECT_TRUE(succession->Actif());
    // The tick is stored as a relation in the base, and the lock can stay open because such a
    // relation exists for the diagnostic.
    EXPECT_TRUE(ExisteRelationAssouplissementPourDiagnostic(14));
}

TEST_F(FicSolutTest, TheRelaxationSwitchReachesTheViolationManagerAtStartAndOnHiding)
{
    ModifierArticle<TProfesseur>(TableProfesseur, prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 6; });
    // Without a failed course the Start button is off and the search below would have nothing to
    // do.
    EchecImpossible();
    TFicheSolutioneur* f = &Ouvrir();
    A* a = f->Assouplissements();
    ASSERT_FALSE(ContextePlacement().GestionViolations->Actif());
    // The switch changes the relaxations' own flag at once. The violation manager keeps its
    // previous state until a search starts or the window is hidden.
    a->RadioButtonAvecAssoup()->SetChecked(true);
    EXPECT_TRUE(ContextePlacement().Assouplissements->Actif);
    EXPECT_FALSE(a->MemoSiAssoupsInactifs()->isVisible());
    EXPECT_TRUE(a->BtnValeursStandards()->isVisible());
    f->BtnLancerClick(false);
    EXPECT_TRUE(ContextePlacement().GestionViolations->Actif());
    a->RadioButtonSansAssoup()->SetChecked(true);
    EXPECT_FALSE(ContextePlacement().Assouplissements->Actif);
    // Hiding passes the last choice on to the manager, even though no search followed it, and also
    // lets go of the embedded settings.
    f->BtnFermerClick();
    EXPECT_FALSE(ContextePlacement().GestionViolations->Actif());
    EXPECT_EQ(f->Assouplissements(), nullptr);
}

// ---- The subjects' window ----

class FicAssouplissementParMatiereTest : public FicSolutTest {
protected:
    // Extends the school with four subjects. Both classes are taught mathematics and French, with
    // a forbidden succession between them, so that their relaxations can agree or differ.
    void SetUp() override
    {
        FicSolutTest::SetUp();
        maths = Matiere("MATHS", "Mathématiques");
        francais = Matiere("FRA", "Français");
        allemand = Matiere("ALL", "Allemand");
        histoire = Matiere("HG", "Histoire");
        namespace T = TypeContrainteMatiere;
        for (uint32_t classe : {classe1, classe2}) {
            ASSERT_TRUE(CreerRelationClasseMatiere(classe, maths, 0));
            ASSERT_TRUE(CreerRelationClasseMatiere(classe, francais, 0));
            ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, maths, francais, false, true, 0, T::SuccessionInterdite));
        }
        // Subjects the first class does not teach: never listed.
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, allemand, histoire, false, true, 0, T::SuccessionInterdite));
    }
    // The caller owns the window, which has no parent. The mask selects the family of constraints:
    // 8 stands for successions and 7 for incompatibilities.
    std::unique_ptr<TFicheAssouplissementParMatiere> Ouvrir(uint8_t masque)
    {
        auto fiche = std::make_unique<TFicheAssouplissementParMatiere>(nullptr, masque);
        fiche->show();
        QCoreApplication::processEvents();
        return fiche;
    }
    // Gives a subject's position in the list as displayed, or -1 when it is not there. Tests look
    // it up again after a click instead of trusting an earlier position.
    static int32_t Rang(const TFicheAssouplissementParMatiere& f, uint32_t matiere)
    {
        const auto liste = f.MatieresAffichees();
        for (size_t i = 0; i < liste.size(); ++i)
            if (liste[i].Matiere == matiere)
                return int32_t(i);
        return -1;
    }
    uint32_t maths = 0, francais = 0, allemand = 0, histoire = 0;
};

TEST_F(FicAssouplissementParMatiereTest, TwoClassesThatDifferShowGreyAndOneClickSetsOrClearsBoth)
{
    // One class is relaxed and the other is not, which is the mixed state the test needs.
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe1, maths));
    auto f = Ouvrir(8);
    EXPECT_EQ(f->Classes().size(), 2u);
    for (const auto& m : f->Matieres())
        EXPECT_TRUE(m.Matiere == maths || m.Matiere == francais) << m.Code;
    // No class selected: nothing listed, nothing counted.
    EXPECT_TRUE(f->MatieresAffichees().empty());
    EXPECT_EQ(f->Compteur(), 0);
    f->ListeClasses()->CliquerLignes({1, 2});
    ASSERT_EQ(f->MatieresAffichees().size(), 2u);
    const int32_t rang = Rang(*f, maths);
    ASSERT_GE(rang, 0);
    // The state combines one bit per case met among the selected classes, so two classes that
    // differ set both bits.
    EXPECT_EQ(f->MatieresAffichees()[size_t(rang)].Etat,
              TFicheAssouplissementParMatiere::Assoupli | TFicheAssouplissementParMatiere::NonAssoupli);
    EXPECT_EQ(f->Compteur(), 1);
    // From the mixed state a click relaxes the subject for both classes; it does not invert each
    // of them separately.
    Cliquer(f->ListeMatieres(), rang, "coche");
    EXPECT_EQ(f->MatieresAffichees()[size_t(Rang(*f, maths))].Etat, TFicheAssouplissementParMatiere::Assoupli);
    for (uint32_t classe : {classe1, classe2})
        EXPECT_TRUE(ExisteRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe, maths));
    // Still 1 with both classes relaxed: the counter counts subjects, not pairs of class and
    // subject.
    EXPECT_EQ(f->Compteur(), 1);
    // From the uniform relaxed state the next click removes both relations.
    f->CliquerCoche(Rang(*f, maths));
    EXPECT_EQ(f->MatieresAffichees()[size_t(Rang(*f, maths))].Etat, TFicheAssouplissementParMatiere::NonAssoupli);
    for (uint32_t classe : {classe1, classe2})
        EXPECT_FALSE(ExisteRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe, maths));
    EXPECT_EQ(f->Compteur(), 0);
    Capturer(*f, "assouplissement-par-matiere");
}

TEST_F(FicAssouplissementParMatiereTest, TheSubjectsSortByLabelCodeOrState)
{
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe1, francais));
    auto f = Ouvrir(8);
    f->ListeClasses()->CliquerLignes({1});
    // Reads the displayed list again on each call, so the same lambda serves after every sort.
    auto codes = [&f] {
        std::vector<std::string> c;
        for (const auto& m : f->MatieresAffichees())
            c.push_back(m.Code);
        return c;
    };
    EXPECT_EQ(codes(), (std::vector<std::string>{"FRA", "MATHS"})); // Français, Mathématiques
    // French is the relaxed subject, so sorting by state must reverse the order by label. Without
    // that relation both subjects would tie.
    f->ListeMatieresSurTrierColonnes("coche");
    // Not relaxed (1) before relaxed (2).
    EXPECT_EQ(codes(), (std::vector<std::string>{"MATHS", "FRA"}));
    f->ListeMatieresSurTrierColonnes("code");
    EXPECT_EQ(codes(), (std::vector<std::string>{"FRA", "MATHS"}));
    // The other masks: no maximum in this school; the title of the incompatibilities.
    EXPECT_TRUE(Ouvrir(48)->Classes().empty());
    // Each call opens its own window, destroyed at the end of the statement.
    EXPECT_EQ(Ouvrir(7)->TitreMatieres().toStdString(),
              TraduireCle("FicAssouplissementParMatiereIncompatibilitesAssouplies"));
}

// The blank columns between a caption's last letter and its colon, on one row of the image.
int EcartAvantDeuxPoints(const QImage& image, const QRect& ligne)
{
    // The top left pixel is taken as the background, so the rectangle must start on a blank spot.
    // The mask drops the alpha byte, leaving colours to be compared.
    const QRgb fond = image.pixel(ligne.topLeft()) & 0xFFFFFF;
    // One flag per column, true when some pixel in it differs from the background. The text is
    // thereby reduced to a row of inked and blank columns.
    std::vector<bool> encre;
    for (int x = ligne.left(); x <= ligne.right(); ++x) {
        bool vu = false;
        for (int y = ligne.top(); y <= ligne.bottom() && !vu; ++y)
            vu = (image.pixel(x, y) & 0xFFFFFF) != fond;
        encre.push_back(vu);
    }
    // Walks from right to left over the trailing blanks, the colon and then the gap. With columns
    // 1 1 0 0 0 1 0 it skips the last 0 and the colon, counts three blanks and stops at the
    // letter, giving 3.
    int x = int(encre.size()) - 1;
    while (x >= 0 && !encre[size_t(x)])
        --x; // after the colon
    while (x >= 0 && encre[size_t(x)])
        --x; // the colon
    int ecart = 0;
    for (; x >= 0 && !encre[size_t(x)]; --x)
        ++ecart;
    // Reaching the left edge means no letter stands before the colon, so there is no gap to
    // measure and -1 is returned.
    return x >= 0 ? ecart : -1;
}

TEST_F(FicSolutTest, TheCoursesDoneCaptionSpacesItsColonAsTheOtherCaptions)
{
    TFicheSolutioneur& f = Ouvrir();
    QWidget* panneau = f.LabelSolution()->parentWidget();
    // Both captions need the same parent, because their rectangles are expressed in its
    // coordinates and looked up in a single image.
    ASSERT_EQ(f.LabelCoursTraites()->parentWidget(), panneau);
    // Spans from the left of the first label to the right of the second, at the height of the
    // first. Passing the same label twice gives that label's own rectangle.
    const auto rangee = [](QLabel* debut, QLabel* fin) {
        return QRect(debut->x(), debut->y(), fin->x() + fin->width() - debut->x(), debut->height());
    };
    const QImage avant = Capturer(*panneau, QStringLiteral("solveur-cours-traites"));
    const int attendu = EcartAvantDeuxPoints(avant, rangee(f.LabelSolution(), f.LabelSolution()));
    // Also rules out the -1 of a failed measure, which would make the comparisons below
    // meaningless.
    ASSERT_GT(attendu, 0);
    // The caption and the pass are two labels: the second starts on a whole pixel.
    EXPECT_NEAR(EcartAvantDeuxPoints(avant, rangee(f.LabelCoursTraites(), f.LabelPasse())), attendu, 1);
    // And with the pass shown.
    f.AfficherPasse(2);
    // Grabbed again because the first image predates the pass. The RGB32 format gives the pixel
    // comparison a fixed layout.
    const QImage passe = panneau->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NEAR(EcartAvantDeuxPoints(passe, rangee(f.LabelCoursTraites(), f.LabelPasse())), attendu, 1);
    // The space before the colon is a non-breaking one, so an ordinary space in the label would
    // fail this comparison.
    EXPECT_EQ(f.LabelPasse()->text(), QStringLiteral(" (2") + QString::fromStdString(TraduireCle("FicSolutEmePasse")) +
                                          QStringLiteral(")\u00A0:"));
}

} // namespace
} // namespace vok::test
