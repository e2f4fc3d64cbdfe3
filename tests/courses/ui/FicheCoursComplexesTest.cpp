// The complex courses window and the resource precision window offscreen, on the placement school: its
// complex course (a father with a week-A and a week-B session) and complex courses made without sessions.

#include "grid/GrilleDeTest.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/VokStringList.h"
#include "courses/CrochetsCommandesCours.h"
#include "model/calendar/Alternances.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "controls/lists/QxSkinListe.h"
#include "courses/ui/FicVisuCoursComplexe.h"
#include "courses/ui/FichePrecisionRessource.h"
#include "courses/ui/FicheCoursComplexes.h"
#include "grid/CommandesGrille.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// Counts the paints a widget receives while it lives.
struct PeinturesComptees : QObject {
    // The filter is installed on construction, so paints delivered before that are not counted.
    explicit PeinturesComptees(QWidget& w) : FWidget(&w) { w.installEventFilter(this); }
    ~PeinturesComptees() override
    {
        // The widget can be deleted before the counter: FWidget is then null and there is no
        // filter left to remove.
        if (FWidget)
            FWidget->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Nombre;
        // Returning false passes the event on to the widget, so counting a paint does not prevent
        // it.
        return false;
    }
    // A QPointer becomes null when its widget is deleted; a plain pointer would dangle in the
    // destructor.
    QPointer<QWidget> FWidget;
    int32_t Nombre = 0;
};

// Holds one window and one context at a time, on three courses made without sessions or on the
// school's father pere. The window is handed a raw pointer to the context, so the window is
// destroyed first wherever either of them is replaced.
class FicheCoursComplexesTest : public EcoleCalcul {
public:
    // The precision group of a row of the one course shown.
    static int32_t GroupeDeLigne(TFicheCoursComplexes& f, size_t ligne)
    {
        // A row that does not exist makes at() throw, which fails the test instead of reading out
        // of bounds. The group number follows the last "=" of the key: a key ending in "=1" gives
        // 1.
        const std::string& cle = f.LignesPrecisions().at(ligne).Cle;
        return std::stoi(cle.substr(cle.rfind('=') + 1));
    }


protected:
    void SetUp() override
    {
        // The courses made below use the classes and teachers of the base fixture, so its set-up
        // runs first.
        EcoleCalcul::SetUp();
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        // Confirmations are on and the closing question is not yet silenced, because tests below
        // count the questions asked. A preference left over from another test would change those
        // counts.
        Installer(PreferencesUtilisateur().AfficherConfirmations, true);
        Installer(PreferencesUtilisateur().NePlusDemanderModeRepartition, false);
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        // The placement context receives a bare pointer; store is a member so that the diagnostics
        // stay alive for the whole test.
        Installer(ContextePlacement().Diagnostics, store.get());
        // Two teachers on one class, no sessions yet; and one teacher alone.
        simple = Cours(2, {{GClasse, classe2}, {GProf, prof1}, {GProf, prof2}});
        // Same teachers as simple and another class: a window on both courses has rows that agree
        // on the teacher and differ on the class.
        autre = Cours(2, {{GClasse, classe1}, {GProf, prof1}, {GProf, prof2}});
        seul = Cours(2, {{GClasse, classe1}, {GProf, prof1}});
    }
    void TearDown() override
    {
        // The window goes before the context it points to, and both go before the base fixture is
        // torn down.
        fiche.reset();
        if (contexte != nullptr)
            LibererContexteCours(contexte);
        EcoleCalcul::TearDown();
    }
    // Opens the window on the given courses, in place of the one before. The reference returned by
    // an earlier call dangles after the next call, so a test that opens several windows must
    // finish with one before it opens another.
    TFicheCoursComplexes& Ouvrir(std::initializer_list<uint32_t> cours)
    {
        fiche.reset();
        if (contexte != nullptr)
            LibererContexteCours(contexte);
        // The new pointer replaces the one just released, so that TearDown does not release the
        // same context twice.
        contexte = CreerContexteCours();
        InitialiserContexteCours(*contexte);
        // Each call adds one course to the same context; this is how a single window comes to show
        // several courses.
        for (uint32_t c : cours)
            RemplirContexteRessourcesCours(c, false, *contexte, S::Toutes());
        fiche = std::make_unique<TFicheCoursComplexes>();
        fiche->AffecterContexte(contexte);
        fiche->show();
        return *fiche;
    }
    // Writes the boxes of modes 1 to 4 as text: X for checked, G for greyed, a dot for unchecked,
    // with a minus after a disabled box. Four enabled, unchecked boxes give "....", and a disabled
    // second one gives "..-..". An index into the text therefore matches a box only while the
    // boxes before it are enabled.
    static std::string Etats(TFicheCoursComplexes& f)
    {
        std::string s;
        for (uint8_t m = 1; m <= 4; ++m) {
            const TCheckBoxState e = f.CaseMode(m)->State();
            s += e == TCheckBoxState::cbChecked ? 'X' : e == TCheckBoxState::cbGrayed ? 'G' : '.';
            s += f.CaseMode(m)->isEnabled() ? "" : "-";
        }
        return s;
    }

    std::unique_ptr<TDiagnostics> store;
    std::unique_ptr<TFicheCoursComplexes> fiche;
    // Owned by the fixture and released by hand with LibererContexteCours; null until a window has
    // been opened.
    ContexteCours* contexte = nullptr;
    uint32_t simple = 0, autre = 0, seul = 0;
};

// Courses without sessions show the precision list and its default button, a father shows its
// session list and the view, and a mixture of the two shows the explanation in place of the lists.
// Each case starts from a new context and a new window, so nothing shown by the case before can
// remain.
TEST_F(FicheCoursComplexesTest, TheLayoutFollowsTheStatesOfTheCourses)
{
    struct Cas {
        std::vector<uint32_t> cours;
        bool precisions, seances, explication, vue;
        int32_t lignesMemo;
    };
    const Cas cas[] = {
        {{simple}, true, false, false, false, 4},
        {{simple, autre}, true, false, false, false, 1},
        {{pere}, false, true, false, true, 0},
        {{pere, simple}, false, false, true, false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.cours.size() << " cours, premier " << c.cours.front());
        // These are the steps of Ouvrir, repeated because its initializer_list parameter cannot be
        // made from the vector of a case.
        fiche.reset();
        if (contexte != nullptr)
            LibererContexteCours(contexte);
        contexte = CreerContexteCours();
        InitialiserContexteCours(*contexte);
        for (uint32_t k : c.cours)
            RemplirContexteRessourcesCours(k, false, *contexte, S::Toutes());
        fiche = std::make_unique<TFicheCoursComplexes>();
        fiche->AffecterContexte(contexte);
        fiche->show();
        EXPECT_EQ(fiche->ListePrecisions->isVisible(), c.precisions);
        EXPECT_EQ(fiche->ListeSeances->isVisible(), c.seances);
        EXPECT_EQ(fiche->LabelExplicationPaslistes->isVisible(), c.explication);
        EXPECT_EQ(fiche->Vue() != nullptr, c.vue);
        EXPECT_EQ(fiche->ButtonInitPrecDefaut->isVisible(), c.precisions);
        const QString memo = fiche->MemoGrille->toPlainText();
        // Splitting an empty text still gives one item, so an empty memo is counted apart as 0
        // lines.
        EXPECT_EQ(memo.isEmpty() ? 0 : int32_t(memo.split('\n').size()), c.lignesMemo) << memo.toStdString();
    }
}

TEST_F(FicheCoursComplexesTest, PrecisionRowsPerTeacherAndGroup)
{
    // Two teachers on one class give two groups and so two rows, told apart by their keys. The
    // first row may be group 0 or group 1: the test does not fix their order.
    TFicheCoursComplexes& f = Ouvrir({simple});
    ASSERT_EQ(f.LignesPrecisions().size(), 2u);
    EXPECT_TRUE(f.LignesPrecisions()[0].Cle.ends_with("=0") || f.LignesPrecisions()[0].Cle.ends_with("=1"));
    EXPECT_NE(f.LignesPrecisions()[0].Cle, f.LignesPrecisions()[1].Cle);
    EXPECT_FALSE(f.ColonneNonModifiable(ColonneCoursComplexes::NomGroupe));

    // One teacher: two rows for that teacher, the second group without name, no group name to type.
    TFicheCoursComplexes& s = Ouvrir({seul});
    ASSERT_EQ(s.LignesPrecisions().size(), 2u);
    EXPECT_EQ(s.LignesPrecisions()[0].Cellules[ColonneCoursComplexes::Prof],
              s.LignesPrecisions()[1].Cellules[ColonneCoursComplexes::Prof]);
    EXPECT_TRUE(s.ColonneNonModifiable(ColonneCoursComplexes::NomGroupe));

    // Two courses of different classes: one row per teacher, the classes differ and refuse edits.
    TFicheCoursComplexes& d = Ouvrir({simple, autre});
    ASSERT_EQ(d.LignesPrecisions().size(), 2u);
    for (const TLigneCoursComplexes& l : d.LignesPrecisions()) {
        // "+++" is what a cell reads when the courses shown do not agree on its value, and
        // Differentes carries the same fact as a flag. The subject column, on which they agree,
        // keeps its flag down.
        EXPECT_EQ(l.Cellules[ColonneCoursComplexes::Classe], "+++");
        EXPECT_TRUE(l.Differentes[ColonneCoursComplexes::Classe]);
        EXPECT_FALSE(l.Differentes[ColonneCoursComplexes::Matiere]);
    }
    EXPECT_TRUE(d.ColonneNonModifiable(ColonneCoursComplexes::Classe));
    // The edit itself must refuse too: row 0 exists, so the false comes from the column and not
    // from a missing row.
    EXPECT_FALSE(d.ModifierCellulePrecision(ColonneCoursComplexes::Classe, 0));
}

TEST_F(FicheCoursComplexesTest, AModeMakesTheSessionsAndTheCancelTakesThemAway)
{
    // The prepared answer is yes, yet applying a mode to a course without sessions must ask
    // nothing; the count further down checks it.
    MessagesEnregistres messages(ResultatMessage::Oui);
    TFicheCoursComplexes& f = Ouvrir({simple});
    EXPECT_EQ(Etats(f), "....");
    EXPECT_FALSE(f.ButtonReset->isEnabled());
    f.CaseMode(1)->SetChecked(true);
    f.CheckBoxRepartitionClick(f.CaseMode(1));
    // The course has become a father: relation status 1 and two sessions, which the window then
    // shows in its session list with the view.
    EXPECT_EQ(StatutRelationCours(simple), 1);
    EXPECT_EQ(ModeRepartitionReelCours(simple), 1);
    EXPECT_EQ(ListerCoursFils(simple).size(), 2u);
    EXPECT_EQ(Etats(f).substr(0, 1), "X");
    EXPECT_TRUE(f.ListeSeances->isVisible());
    EXPECT_EQ(f.LignesSeances().size(), 2u);
    EXPECT_NE(f.Vue(), nullptr);
    EXPECT_TRUE(f.ButtonReset->isEnabled());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(messages.Nombre(), 0u) << messages.Textes().front();

    // No box stands for the cancel: the sessions are deleted, both the mode and the real mode go
    // back to 0, and the window returns to its precision list.
    f.CheckBoxRepartitionClick(nullptr);
    EXPECT_EQ(StatutRelationCours(simple), 0);
    EXPECT_TRUE(ListerCoursFils(simple).empty());
    EXPECT_EQ(ModeRepartitionCours(simple), 0);
    EXPECT_EQ(ModeRepartitionReelCours(simple), 0);
    EXPECT_EQ(f.Vue(), nullptr);
    EXPECT_TRUE(f.ListePrecisions->isVisible());
}

// The Edit menu's removal of the distribution mode: a simple course loses its mode; a placed father whose
// simple course would overlap stays complex and is reported, and becomes simple once nothing is in its way.
TEST_F(FicheCoursComplexesTest, RemovingTheModeKeepsAFatherThatWouldOverlapAndSaysSo)
{
    // The search makes seul the current course, and the next call sets the mode of whichever
    // course is current. The order of the two lines therefore matters.
    ASSERT_TRUE(ChercherCours(seul));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(1));
    Placer(pere, 10, S::Toutes());
    // The course in the way: it holds prof1 and classe1 at place 12, while the father is placed
    // from 10.
    const uint32_t gene = Cours(1, {{GProf, prof1}, {GClasse, classe1}});
    Placer(gene, 12, S::Toutes());
    ContexteCours& selection = ContexteCoursCourant();
    InitialiserContexteCours(selection);
    // Both courses are selected, so the run has one that can lose its mode and one that cannot.
    for (uint32_t c : {pere, seul})
        RemplirContexteRessourcesCours(c, false, selection, S::Toutes());

    MessagesEnregistres messages;
    DepersonnaliserCoursComplexes(true);
    EXPECT_EQ(ModeRepartitionCours(seul), 0);
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Pere);
    EXPECT_EQ(ListerCoursFils(pere).size(), 2u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinReparChevauchementCertainsCours"))) << "two courses asked";

    // The same search then act on the current course: the obstacle is found, then deleted.
    ASSERT_TRUE(ChercherCours(gene));
    ASSERT_TRUE(SupprimerCoursCourant());
    // Emptied so that the final count of 0 covers the second run alone.
    messages.Effacer();
    InitialiserContexteCours(selection);
    RemplirContexteRessourcesCours(pere, false, selection, S::Toutes());
    DepersonnaliserCoursComplexes(true);
    // With nothing in its way the father turns simple, loses its sessions and stays placed.
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Simple);
    EXPECT_TRUE(ListerCoursFils(pere).empty());
    EXPECT_EQ(EtatCoursDe(pere), EtatCours::Pose);
    EXPECT_EQ(messages.Nombre(), 0u);
    // The current context is shared beyond this fixture, so it is left without courses.
    InitialiserContexteCours(selection);
}

TEST_F(FicheCoursComplexesTest, MixedModesShowGreyedBoxesAndACustomisedCourseItsLabel)
{
    // Real modes 1 and 3 grey boxes 1 and 2 and leave box 3 clear: a real mode number is not
    // simply the number of a box.
    ASSERT_TRUE(FixerModeRepartitionReelCours(simple, 1));
    ASSERT_TRUE(FixerModeRepartitionReelCours(autre, 3));
    TFicheCoursComplexes& f = Ouvrir({simple, autre});
    EXPECT_EQ(Etats(f).substr(0, 2), "GG");
    EXPECT_EQ(Etats(f)[2], '.');
    // Edits wait for the boxes to be unchecked.
    EXPECT_FALSE(f.ModifierCellulePrecision(ColonneCoursComplexes::Matiere, 0));

    // Real mode 5 is the customised distribution: the label takes the place of the panel of boxes.
    ASSERT_TRUE(FixerModeRepartitionReelCours(pere, 5));
    TFicheCoursComplexes& p = Ouvrir({pere});
    EXPECT_TRUE(p.LabelPersonnalisees->isVisible());
    EXPECT_FALSE(p.PanelCheck->isVisible());
}

TEST_F(FicheCoursComplexesTest, APlacedCourseWithSubstitutionsAsksBeforeItsModeChanges)
{
    Placer(pere, 10, S::Toutes());
    ASSERT_TRUE(FixerModeRepartitionReelCours(pere, 1));
    // The hook reports the father, and no other course, as having substitutions, whatever weeks
    // are asked about. This avoids creating real ones.
    Installer(CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines,
              [this](uint32_t c, const TypeDomaineHebdomadaire&) { return c == pere; });
    MessagesEnregistres messages(ResultatMessage::Non);
    TFicheCoursComplexes& f = Ouvrir({pere});
    ASSERT_EQ(Etats(f)[0], 'X');
    // The box is changed without notification, leaving the explicit call below to run the handler.
    // A question asked twice would fail the count of one.
    f.CaseMode(1)->FixerEtatSansNotification(TCheckBoxState::cbUnchecked);
    f.CheckBoxRepartitionClick(f.CaseMode(1));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicCoursComplexeConfirmSuppressionAmenagements")));
    // No: the boxes as they were, the sessions kept.
    EXPECT_EQ(Etats(f)[0], 'X');
    EXPECT_EQ(StatutRelationCours(pere), 1);
    EXPECT_EQ(ListerCoursFils(pere).size(), 2u);
}

TEST_F(FicheCoursComplexesTest, AChangeFromTheViewCustomisesTheFather)
{
    ASSERT_TRUE(FixerModeRepartitionReelCours(pere, 1));
    TFicheCoursComplexes& f = Ouvrir({pere});
    ASSERT_NE(f.Vue(), nullptr);
    // Passing the view as sender plays an edit made there. It moves the father from real mode 1 to
    // 5 and brings up the label of customised courses.
    f.NotifierModification(f.Vue(), false);
    EXPECT_EQ(ModeRepartitionReelCours(pere), 5);
    EXPECT_TRUE(f.LabelPersonnalisees->isVisible());
}

TEST_F(FicheCoursComplexesTest, TwoCoursesOneFailingGiveTheSummary)
{
    // The fortnight mode needs a course of weeks A and B: the weekly one cannot take it.
    const uint32_t ab = Cours(2, {{GClasse, classe2}, {GProf, prof1}, {GProf, prof2}}, PeriodeCours::SemaineAB);
    const uint32_t q = Cours(2, {{GClasse, classe1}, {GProf, prof1}, {GProf, prof2}}, PeriodeCours::SemaineQ);
    MessagesEnregistres messages(ResultatMessage::Oui);
    TFicheCoursComplexes& f = Ouvrir({ab, q});
    // The box is offered although q cannot take the mode; the failure shows only when the mode is
    // applied.
    EXPECT_TRUE(f.CaseMode(2)->isEnabled());
    f.AppliquerModeRepartition(2);
    EXPECT_EQ(StatutRelationCours(ab), 1);
    EXPECT_EQ(StatutRelationCours(q), 0);
    // One message sums up the whole selection: ab has its sessions, q is unchanged, and the text
    // counts one course out of two.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("1 cours sur 2")) << messages.Textes().front();
}

TEST_F(FicheCoursComplexesTest, ClosingAfterPrecisionsAsksForAMode)
{
    TFicheCoursComplexes& f = Ouvrir({simple});
    // Precisions stated: the classes of the first teacher named in its group.
    f.SaisirNomGroupe = [](const std::string&, std::string& saisi) {
        // Stands for the user typing: the name goes out through the reference, and true means that
        // the entry was accepted.
        saisi = "G1";
        return true;
    };
    ASSERT_TRUE(f.ModifierCellulePrecision(ColonneCoursComplexes::NomGroupe, 0));
    ASSERT_TRUE(TUtilPrecisions::APrecisionsSaisies(simple, S::Toutes()));
    std::vector<std::string> questions;
    int32_t reponse = ResultatMessage::Oui;
    bool cocher = false;
    // The hook captures reponse and cocher by reference, so changing these variables changes the
    // next answer without installing the hook again.
    Installer(CrochetsDesCommandesCours().ConfirmerAvecCase,
              [&](const std::string& texte, const std::string&, bool& coche) {
                  questions.push_back(texte);
                  coche = cocher;
                  return reponse;
              });
    // The answer is yes: the question is asked once and the window stays open so that a mode can
    // be chosen.
    f.ButtonFermerClick();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(f.isVisible());
    // Now no, with the box ticked: the window closes and the preference remembers not to ask
    // again.
    reponse = ResultatMessage::Non;
    cocher = true;
    f.ButtonFermerClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(PreferencesUtilisateur().NePlusDemanderModeRepartition);
    // The course still has precisions and no mode, but the preference silences the question: the
    // count stays at 2.
    TFicheCoursComplexes& g = Ouvrir({simple});
    g.ButtonFermerClick();
    EXPECT_EQ(questions.size(), 2u);
}

TEST_F(FicheCoursComplexesTest, AGroupNameAlreadyUsedIsRefused)
{
    TFicheCoursComplexes& f = Ouvrir({simple});
    // nom keeps its value, so "A" is typed for both rows. The second entry must fail and leave
    // that row's cell as it was.
    std::string nom = "A";
    f.SaisirNomGroupe = [&](const std::string&, std::string& saisi) {
        saisi = nom;
        return true;
    };
    ASSERT_TRUE(f.ModifierCellulePrecision(ColonneCoursComplexes::NomGroupe, 0));
    const std::string avant = f.LignesPrecisions()[1].Cellules[ColonneCoursComplexes::NomGroupe];
    EXPECT_FALSE(f.ModifierCellulePrecision(ColonneCoursComplexes::NomGroupe, 1));
    EXPECT_EQ(f.LignesPrecisions()[1].Cellules[ColonneCoursComplexes::NomGroupe], avant);
}

TEST_F(FicheCoursComplexesTest, TheAlternationCellTakesTheChosenAlternationForTheRowsTeacher)
{
    // Made only when the base has no default alternation yet.
    if (IdentAlternanceParDefaut() == 0)
        CreerAlternancesParDefaut();
    ASSERT_TRUE(CreerAlternance("QZ", 1, 0, S::Toutes()));
    // The alternation just created is the current one; its number is read here, before other calls
    // can make another one current.
    const uint32_t qz = AlternanceCourante();
    // The user picks QZ in the alternation chooser.
    vok::test::ReponsesSelection utilisateur({"QZ"});
    TFicheCoursComplexes& f = Ouvrir({simple});
    // A cell without alternation holds one space, not an empty string.
    ASSERT_EQ(f.LignesPrecisions()[0].Cellules[ColonneCoursComplexes::Alt], " ");
    // Clears the marks of changed resources, so that the mark found at the end comes from this
    // edit.
    InitialiserMAJRessources();
    ASSERT_TRUE(f.ModifierCellulePrecision(ColonneCoursComplexes::Alt, 0));
    EXPECT_EQ(f.LignesPrecisions()[0].Cellules[ColonneCoursComplexes::Alt], "QZ");
    EXPECT_EQ(f.LignesPrecisions()[1].Cellules[ColonneCoursComplexes::Alt], " ");
    // The row's group is taken from its key, because the row order need not be the group order.
    const uint32_t relation = f.Precisions()[0]->GroupeIndice(GroupeDeLigne(f, 0)).RelationProfesseur;
    EXPECT_EQ(AlternanceDeRelation(relation), qz);
    EXPECT_TRUE(RessourceMarquee(GenreRessource::Professeur, RessourceDeRelation(relation)));
}

TEST_F(FicheCoursComplexesTest, TheSubjectAlternationAndWeightingChoosersOpenOverTheWindowMovedDown)
{
    if (IdentAlternanceParDefaut() == 0)
        CreerAlternancesParDefaut();
    ASSERT_TRUE(CreerAlternance("QZ", 1, 0, S::Toutes()));
    // A screen far larger than the window keeps the screen's edges from shifting the chooser,
    // whose exact position is compared below.
    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 4000, 3000); }};
    TFicheCoursComplexes& f = Ouvrir({simple});
    f.move(40, 30);
    QCoreApplication::processEvents();
    // The shared selection window, cancelled where it opens: beside the rectangle, 12 pixels above its top.
    std::vector<QPoint> places;
    // The edit does not return while the chooser is open. This timer keeps firing meanwhile, notes
    // where the chooser stands and cancels it; without it the test would wait for a user.
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFicheSelection* s = FicheSelection();
        // The chooser is shared and may exist while hidden: such a tick records nothing.
        if (s == nullptr || !s->isVisible())
            return;
        places.push_back(s->pos());
        s->Annuler();
    });
    veille.start();
    // The window moves between the two, so that neither chooser passes by staying where it was.
    EXPECT_FALSE(f.ModifierCellulePrecision(ColonneCoursComplexes::Alt, 0));
    // Read after the edit and before the next move: with the window at x 40 and y 30 the chooser
    // is expected at x 40 plus the window's width, y 30.
    const QPoint apresAlternance(f.x() + f.width(), f.y());
    f.move(70, 90);
    EXPECT_FALSE(f.ModifierCellulePrecision(ColonneCoursComplexes::Matiere, 0));
    const QPoint apresMatiere(f.x() + f.width(), f.y());
    f.move(50, 60);
    EXPECT_FALSE(f.ModifierCellulePrecision(ColonneCoursComplexes::Pond, 0));
    veille.stop();
    // Comparing the whole list also checks that each edit opened one chooser, in this order.
    EXPECT_EQ(places, (std::vector<QPoint>{apresAlternance, apresMatiere, QPoint(f.x() + f.width(), f.y())}));
}

TEST_F(FicheCoursComplexesTest, HintsGiveTheCellsTextAndTheClassItemsAsTheyRead)
{
    TFicheCoursComplexes& f = Ouvrir({simple});
    TVokStringList* l = f.ListePrecisions->Liste();
    // Asks for a hint as the list does: the callback takes the visible position of the column,
    // which can differ from its index, and row 1, the first under the titles. It returns the text
    // and fills in the column's name.
    auto conseil = [&](const char* colonne, std::string& nom) {
        int32_t largeur = 0;
        return f.ListePrecisions->SurAccederHint(f.ListePrecisions,
                                                 uint32_t(l->PositionVisible(l->IndiceColonne(colonne))), 1, nom,
                                                 largeur);
    };
    std::string nom;
    // Halved between the two teachers: the generated part's code, then the class.
    EXPECT_EQ(conseil("Classe", nom),
              "<" + TraduireCle("FicCoursComplexeCodageDedoublement") + "> <" + NomClasse(classe2) + ">");
    EXPECT_EQ(nom, "Classe");
    EXPECT_EQ(conseil("Prof", nom), f.LignesPrecisions()[0].Cellules[ColonneCoursComplexes::Prof]);
    EXPECT_EQ(nom, "Prof");

    // Opening this window destroys the first one: f, l and conseil must not be used from here on.
    TFicheCoursComplexes& p = Ouvrir({pere});
    ASSERT_FALSE(p.LignesSeances().empty());
    EXPECT_EQ(p.ConseilCellule(false, ColonneCoursComplexes::Partie, 0),
              p.LignesSeances()[0].Cellules[ColonneCoursComplexes::Partie]);
    // Without this, two empty texts would satisfy the comparison above.
    EXPECT_FALSE(p.LignesSeances()[0].Cellules[ColonneCoursComplexes::Partie].empty());
}

TEST_F(FicheCoursComplexesTest, OnlyThePencilOfTheSubjectTitleGivesThePreferredSubjects)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    TFicheCoursComplexes& f = Ouvrir({simple});
    f.resize(900, 700);
    // The capture draws the list before the pencil's rectangle is read; the rectangle must then
    // not be empty, or the clicks below would aim at nothing.
    Capturer(*f.ListePrecisions->Liste()->viewport(), QStringLiteral("precisions-crayon"));
    const QRect crayon = f.RectangleCrayon();
    ASSERT_FALSE(crayon.isEmpty());
    QWidget* zone = f.ListePrecisions->Liste()->viewport();
    // The title beside it does nothing; the pencil asks first.
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(crayon.left() - 20, crayon.center().y()));
    EXPECT_EQ(messages.Nombre(), 0u);
    // The prepared answer is no, so the click stops at the question.
    QTest::mouseClick(zone, Qt::LeftButton, {}, crayon.center());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicPreciConfirmerPrecisionMatierePref")));
}

TEST_F(FicheCoursComplexesTest, TheSessionListSelectsTheViewsSessionAndTellsItItsOwn)
{
    TFicheCoursComplexes& f = Ouvrir({pere});
    ASSERT_NE(f.Vue(), nullptr);
    ASSERT_EQ(f.LignesSeances().size(), 2u);
    // Returns the session of the one selected row, or 0 when none or several are selected. The
    // list numbers its rows from 1 and LignesSeances from 0, hence the minus 1.
    auto selectionnee = [&f]() -> uint32_t {
        if (f.ListeSeances->NombreLignesSelectionnees() != 1)
            return 0;
        return f.LignesSeances()[f.ListeSeances->LigneSelectionnee(1) - 1].Seance;
    };
    // Both sessions are sent in turn, so at least one of the calls has to move the selection,
    // whichever row was selected at the start.
    for (uint32_t seance : {fils2, fils1}) {
        f.Vue()->NotifierSelectionSeance(nullptr, seance);
        EXPECT_EQ(selectionnee(), seance);
    }
    // Session 0 means none and clears the list's selection.
    f.NotifierSelectionSeance(f.Vue(), 0);
    EXPECT_EQ(f.ListeSeances->NombreLignesSelectionnees(), 0);
    // A row picked in the list: the view shows its session.
    for (size_t i = 0; i < f.LignesSeances().size(); ++i)
        if (f.LignesSeances()[i].Seance == fils2)
            f.ListeSeances->SelectionnerLigne(uint32_t(i + 1));
    // The list's selection handler is called directly, as after a user's pick, and passes the
    // session of the row to the view.
    f.ListeSeances->SurSelection(f.ListeSeances);
    EXPECT_EQ(f.Vue()->SeanceSelectionnee(), fils2);
    EXPECT_EQ(selectionnee(), fils2);
}

TEST_F(FicheCoursComplexesTest, ASessionWhoseRoomsAreTooSmallShowsTheChevron)
{
    // Each session gets a room in its own week: fils1 the one reduced to 5 seats, fils2 the one
    // raised to 40. With parts of 12 students, 5 is too few, while 40 would hold even both parts
    // (24).
    ASSERT_TRUE(AjouterRessourceAuCours(fils1, salle1, GSalle, SemainesA()));
    ASSERT_TRUE(AjouterRessourceAuCours(fils2, salle2, GSalle, SemainesB()));
    // The record is read first because the modification applies to the current room.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salle1));
    ASSERT_TRUE(ModifierCapaciteSalleCourante(5));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salle2));
    ASSERT_TRUE(ModifierCapaciteSalleCourante(40));
    for (uint32_t partie : {partie1, partie2}) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartieDeClasse), partie));
        ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(12));
    }
    TFicheCoursComplexes& f = Ouvrir({pere});
    ASSERT_EQ(f.LignesSeances().size(), 2u);
    for (const TLigneCoursComplexes& l : f.LignesSeances())
        EXPECT_EQ(l.SallesInsuffisantes, l.Seance == fils1) << l.Cle;
}

// ---- The resource precision window

TEST_F(FicheCoursComplexesTest, ClassTicksMoveBetweenColumns)
{
    // The precisions are used here without the main window; they must be loaded before the
    // resource window reads them.
    TPrecisionsCoursComplexe p(simple, nullptr, S::Toutes());
    p.Charger();
    TFichePrecisionRessource f(GenreRessource::Classe, {&p}, {0});
    ASSERT_EQ(f.Lignes().size(), 1u);
    namespace K = CochePrecisionRessource;
    EXPECT_EQ(f.Coches(), (std::vector<int32_t>{K::Partagee, K::Dedoublee, K::Entiere}));
    // A state of 2 means wholly ticked and 0 not at all. Ticking another column empties the former
    // one, since a class is in one column at a time.
    ASSERT_TRUE(f.CliquerCoche(0, K::Partagee));
    EXPECT_EQ(f.EtatCoche(0, K::Partagee), 2);
    ASSERT_TRUE(f.CliquerCoche(0, K::Entiere));
    EXPECT_EQ(f.EtatCoche(0, K::Entiere), 2);
    EXPECT_EQ(f.EtatCoche(0, K::Partagee), 0);
    // Wholly in a column: clicking that column again unticks it.
    ASSERT_TRUE(f.CliquerCoche(0, K::Entiere));
    EXPECT_EQ(f.EtatCoche(0, K::Entiere), 0);
    ASSERT_TRUE(f.CliquerCoche(0, K::Dedoublee));
    EXPECT_EQ(f.ChoixDedoublement(), 0);
    // The halving choice starts at 0; with choice 1 the validated class is found among the group's
    // split classes and its mark reads -2. Element counts from 1.
    f.FixerChoixDedoublement(1);
    MessagesEnregistres messages(ResultatMessage::Oui);
    ASSERT_TRUE(f.Valider());
    EXPECT_EQ(p.GroupeIndice(0).ClassesScindees->NombreElements, 1);
    EXPECT_EQ(p.MarqueScission(p.GroupeIndice(0).ClassesScindees->Element(1), false), -2);
}

TEST_F(FicheCoursComplexesTest, AClassCellEditGoesThroughTheResourcePrecisionWindow)
{
    TFicheCoursComplexes& f = Ouvrir({simple});
    const std::string avant = f.LignesPrecisions()[0].Cellules[ColonneCoursComplexes::Classe];
    int32_t vues = 0;
    bool valider = false;
    // Runs while the precision window is displayed and plays the user: it ticks the whole-class
    // column, then closes with 1 for validated or 2 for cancelled.
    Installer(TFichePrecisionRessource::PendantAffichage, [&](TFichePrecisionRessource& r) {
        ++vues;
        ASSERT_EQ(r.Lignes().size(), 1u);
        r.CliquerCoche(0, CochePrecisionRessource::Entiere);
        // When valider is false the && skips Valider altogether, so the first pass closes without
        // writing.
        if (valider && r.Valider())
            r.done(1);
        else
            r.done(2);
    });
    // Cancelled: nothing written.
    EXPECT_FALSE(f.ModifierCellulePrecision(ColonneCoursComplexes::Classe, 0));
    EXPECT_EQ(f.LignesPrecisions()[0].Cellules[ColonneCoursComplexes::Classe], avant);
    valider = true;
    EXPECT_TRUE(f.ModifierCellulePrecision(ColonneCoursComplexes::Classe, 0));
    EXPECT_EQ(vues, 2);
    ASSERT_EQ(f.LignesPrecisions()[0].ItemsClasse.size(), 1u);
    // The letter before an item tells how the class is taken: 'e' whole, 'd' halved.
    EXPECT_EQ(f.LignesPrecisions()[0].ItemsClasse[0].first, 'e');
    EXPECT_TRUE(TUtilPrecisions::APrecisionsSaisies(simple, S::Toutes()));
}

// A class halved between the two teachers, then given whole to one of them: the other loses its half, so
// that the window built again from the stored precisions shows what was validated (whichever teacher).
TEST_F(FicheCoursComplexesTest, AHalvedClassGivenWholeToOneTeacherStaysSoOnceStored)
{
    for (const std::string groupe : {"=0", "=1"}) {
        SCOPED_TRACE(groupe);
        TFicheCoursComplexes& f = Ouvrir({simple});
        // Back to the default halves: the pass before has stored the class as whole for the other
        // group.
        f.ButtonInitPrecDefautClick();
        // Finds a row by the end of its key and gives -1 when there is none. It reads the window
        // again at each call, since an edit can rebuild the rows.
        auto ligne = [&f](const std::string& fin) {
            for (size_t i = 0; i < f.LignesPrecisions().size(); ++i)
                if (f.LignesPrecisions()[i].Cle.ends_with(fin))
                    return int32_t(i);
            return -1;
        };
        const std::string autre = groupe == "=0" ? "=1" : "=0";
        ASSERT_GE(ligne(groupe), 0);
        for (const std::string& g : {groupe, autre}) {
            const auto& items = f.LignesPrecisions()[size_t(ligne(g))].ItemsClasse;
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].first, 'd');
        }
        Installer(TFichePrecisionRessource::PendantAffichage, [](TFichePrecisionRessource& r) {
            ASSERT_EQ(r.Lignes().size(), 1u);
            r.CliquerCoche(0, CochePrecisionRessource::Entiere);
            r.done(r.Valider() ? 1 : 2);
        });
        QWidget* zone = f.ListePrecisions->Liste()->viewport();
        // Pending paints are delivered before the counter is installed, so that those counted come
        // from the edit.
        QCoreApplication::processEvents();
        // This widget is destroyed when the loop below opens a new window, before the counter
        // itself goes out of scope. The counter's QPointer allows for that.
        PeinturesComptees peintures(*zone);
        ASSERT_TRUE(f.ModifierCellulePrecision(ColonneCoursComplexes::Classe, ligne(groupe)));
        // What is shown is painted again (the list kept its old rows on screen).
        QCoreApplication::processEvents();
        EXPECT_GT(peintures.Nombre, 0);
        // The window is built again from the stored records, and so is a new one.
        for (const bool nouvelle : {false, true}) {
            // The same window is read first and the new one second: opening the new one destroys
            // f.
            const auto& lignes = (nouvelle ? Ouvrir({simple}) : f).LignesPrecisions();
            std::vector<std::pair<char, std::string>> pris, laisse;
            for (const TLigneCoursComplexes& l : lignes)
                (l.Cle.ends_with(groupe) ? pris : laisse) = l.ItemsClasse;
            ASSERT_EQ(pris.size(), 1u);
            EXPECT_EQ(pris[0].first, 'e');
            EXPECT_TRUE(laisse.empty());
        }
    }
}

TEST_F(FicheCoursComplexesTest, AClassHeldThroughAGroupCannotChange)
{
    // classe1 is in the course twice, by itself and as a component of the group; this second tie
    // is what forbids the change.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe1, GClasse));
    const uint32_t viaGroupe = Cours(2, {{GGroupe, groupe}, {GClasse, classe1}, {GProf, prof1}, {GProf, prof2}});
    TPrecisionsCoursComplexe p(viaGroupe, nullptr, S::Toutes());
    p.Charger();
    TFichePrecisionRessource f(GenreRessource::Classe, {&p}, {TousLesGroupesPrecision});
    MessagesEnregistres messages;
    bool trouvee = false;
    for (size_t i = 0; i < f.Lignes().size(); ++i)
        if (!f.Lignes()[i].GroupesContenant.empty()) {
            trouvee = true;
            EXPECT_FALSE(f.CliquerCoche(i, CochePrecisionRessource::Entiere));
            // Exactly one message in all: a second row held through a group would add another and
            // fail here.
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_TRUE(messages.Contient("(" + f.Lignes()[i].GroupesContenant + ")"));
        }
    // Without such a row the loop would check nothing and the test would pass for no reason.
    EXPECT_TRUE(trouvee);
}

} // namespace
} // namespace vok::test
