/*
 * Drives the teacher identity panel as a user would, with clicks, keystrokes and combo
 * activations, then compares the captions shown with the records stored. The fixture creates one
 * teacher, two grades and a discipline, selects the teacher and provides a host widget; Montrer
 * then shows the panel inside it. Two timer-driven helpers answer the in-place fields and the
 * selection window from inside the event loop, so they must exist before the click or call that
 * opens what they answer. Stored values are read through each table's current record, so a lookup
 * comes before each such read.
 */
#include "lists/ui/FicAffInfosProfesseurIdent.h"

#include "controls/calendar/FicDateTimePicker.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace fiche_professeur_ident_test {

using namespace vok::test;

// The field is length-prefixed: byte 0 holds the count and the characters follow, so the bytes 3,
// 'A', 'B', 'C' give "ABC". The result is a copy, which lets callers pass a field of a temporary
// record such as Prof().Nom.
std::string TexteDe(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// A number field takes precedence over a text field; null means that neither is open.
QWidget* ChampOuvert()
{
    if (ChampNombreOuvert() != nullptr)
        return ChampNombreOuvert();
    return ChampTexteOuvert();
}

// The user at the keyboard: each text typed in turn into the next in-place field that opens, then its key;
// the field each one opened over kept in `Sur`. An entry never expected is cancelled.
class Frappes {
public:
    // The key defaults to Return, so {"750012"} alone types the text and validates it.
    struct Entree {
        std::string Texte;
        Qt::Key Touche = Qt::Key_Return;
    };
    // Polls every 2 ms, so nothing is typed until an event loop runs. Tests read Sur right after
    // Cliquer, relying on the click to return only once the whole chain of fields has been
    // answered.
    explicit Frappes(std::vector<Entree> entrees) : FEntrees(entrees.begin(), entrees.end())
    {
        FVeille.setInterval(2);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            QWidget* c = ChampOuvert();
            // The same field seen on a later tick is skipped. FDernier becomes null when its field
            // is destroyed, so a new field allocated at the same address still counts as new.
            if (c == nullptr || (!FDernier.isNull() && c == FDernier))
                return;
            // Marked as handled before anything is typed, so a tick arriving while this field is
            // still open does not type the next entry into it.
            FDernier = c;
            Sur.push_back(c->parentWidget());
            // The unexpected field is already recorded in Sur, so a test can detect it; Escape
            // closes it so that the click waiting on it can return.
            if (FEntrees.empty()) {
                QTest::keyClick(c, Qt::Key_Escape);
                return;
            }
            // Copied and removed before typing, so a field opened by the closing key finds the
            // next entry at the front of the queue.
            const Entree e = FEntrees.front();
            FEntrees.pop_front();
            if (auto* l = qobject_cast<QLineEdit*>(c))
                l->selectAll();
            for (const QChar ch : QString::fromStdString(e.Texte)) {
                // Each character travels as the text of a key press, which needs no key code and
                // passes through the field's own input handling. Setting the text directly would
                // bypass the length limit that turns "750012" into "75001".
                QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(c, &k);
            }
            QTest::keyClick(c, e.Touche);
        });
        FVeille.start();
    }
    // An entry left in the queue means an expected field never opened. Tests put each Frappes in
    // its own block so that this check runs, and the polling stops, before the next step.
    ~Frappes() { EXPECT_TRUE(FEntrees.empty()) << FEntrees.size() << " saisies jamais ouvertes"; }
    // The timer's lambda holds this, so a copy would leave it acting on the first object.
    Frappes(const Frappes&) = delete;
    Frappes& operator=(const Frappes&) = delete;
    // Parents of the opened fields in order of opening, not owned; tests compare them with the
    // panels of the form.
    std::vector<QWidget*> Sur;

private:
    std::deque<Entree> FEntrees;
    QPointer<QWidget> FDernier;
    // Declared last and therefore destroyed first, so the timer is gone before the queue its
    // lambda uses.
    QTimer FVeille;
};

// Answers the shared selection window once it shows: the row validated, or -1 to cancel.
class ReponseSelection {
public:
    // Polls every 5 ms until the window is visible, because the call that opens it blocks the test
    // until an answer comes.
    explicit ReponseSelection(int32_t ligne)
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this, ligne] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            // Stopped before answering, so the window is answered once even if closing it runs
            // further events.
            FVeille.stop();
            FVue = true;
            if (ligne < 0) {
                f->Annuler();
                return;
            }
            f->ListeSelection->ViderSelection();
            // Rows count from 0 for the caller but the list is given ligne + 1, so row 0 is passed
            // as 1. Negative values have already returned, which keeps the unsigned cast in range.
            f->ListeSelection->SelectionnerLigne(uint32_t(ligne + 1));
            f->ListeSelection->Liste()->setFocus();
            QTest::keyClick(f->ListeSelection->Liste(), Qt::Key_Return);
        });
        FVeille.start();
    }
    // Lets a test prove that the window did open; a cancelled choice that changes nothing would
    // otherwise look the same as no window at all.
    bool Vue() const { return FVue; }

private:
    QTimer FVeille;
    bool FVue = false;
};

// A teacher without information record, selected, and the panel shown with its recruitment part in a host.
class FicheProfesseurIdentTest : public TablesDeTest {
protected:
    FicheProfesseurIdentTest() : TablesDeTest(36, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        // Creation leaves the new record current, so its number must be read before another record
        // of that table is touched. The grades and the discipline follow the same pattern.
        prof = XiNumeroCourant(cadre::Handle(TableProfesseur));
        for (const char* libelle : {"AGREGE", "CERTIFIE"}) {
            ASSERT_TRUE(CreerGrade(libelle));
            grades.push_back(XiNumeroCourant(cadre::Handle(TableGrade)));
        }
        ASSERT_TRUE(CreerDiscipline("L0100"));
        discipline = XiNumeroCourant(cadre::Handle(TableDiscipline));
        // This selection is shared by the whole program, so it is emptied before the teacher
        // becomes its sole element.
        TListeCardinaux& s = InfosGenre(2).Selection;
        ReinitialiserListeCardinaux(s);
        AjouterDansListeTrieeSansDoublon(prof, s);
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
        hote.resize(600, 500);
        hote.show();
    }
    // Hiding the panel first hands it back to its own form, so the host does not delete it as a
    // child. The selections and the base tables go after the form that reads them.
    void TearDown() override
    {
        MasquerFicheIdentiteProfesseur();
        LibererFichesFlottantes();
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    // The reference holds until the panel is hidden and shown again, because that second showing
    // frees the earlier form.
    TFicheAffichageInfosProfesseurIdent& Montrer(bool recrutement = true)
    {
        AfficherFicheIdentiteProfesseur(&hote, recrutement);
        EXPECT_NE(FicheInfosProfesseurIdent(), nullptr);
        return *FicheInfosProfesseurIdent();
    }
    // Makes the teacher's information record current, then returns a copy, so a snapshot is
    // unaffected by later writes. It expects the record to exist already.
    TInfosProfesseur Infos()
    {
        EXPECT_TRUE(ChercherInfosProfesseurDeProfesseur(prof));
        return *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    }
    TProfesseur Prof()
    {
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
        return *cadre::Article<TProfesseur>(TableProfesseur);
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to reach the form's handlers.
    static void Activer(QComboBox* c, int item)
    {
        c->setCurrentIndex(item);
        emit c->activated(item);
    }

    uint32_t prof = 0, discipline = 0;
    std::vector<uint32_t> grades;
    QWidget hote;
    // Records the messages raised during a test; the consultation test relies on its count staying
    // 0.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(FicheProfesseurIdentTest, ATeacherWithoutInformationShowsTheNoneItemsAndNothingIsStored)
{
    ASSERT_FALSE(ChercherInfosProfesseurDeProfesseur(prof));
    // The civility setter below acts on the current teacher, so the record is read again first.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    ModifierCiviliteProfesseurCourant(CiviliteSansLibelle());
    // The unary plus turns the field into a temporary value, so the assertion does not bind a
    // reference to the record's own field; a one-byte field is also printed as a number.
    ASSERT_EQ(+Prof().Civilite, CiviliteSansLibelle());
    ToutesBasesModifiees = false;
    // Both flags are cleared after the fixture's own writes, so a modified base further down can
    // only come from showing the panel.
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie()) << "montrer la fiche n'écrit rien";
    EXPECT_FALSE(ChercherInfosProfesseurDeProfesseur(prof)) << "la fiche est lue sans être créée";
    EXPECT_EQ(f.VokPanelNom->Caption(), QStringLiteral(" DUPONT"));
    EXPECT_EQ(f.VokPanelPrenom->Caption(), QStringLiteral(" Anne"));
    EXPECT_EQ(f.CBGrades->currentIndex(), 0);
    EXPECT_EQ(f.CBGrades->itemText(0), QString::fromStdString(TraduireCle("FicAffInfosProfesseurIdentAucun")));
    // Combo items and the Grades vector run in parallel: item i stands for record Grades[i], and
    // item 0 stands for no grade, number 0.
    EXPECT_EQ(size_t(f.CBGrades->count()), f.Grades.size());
    EXPECT_EQ(f.Grades[0], 0u);
    EXPECT_EQ(f.CBModaliteAffectation->currentIndex(), 0);
    EXPECT_EQ(f.CBDiscipline->currentIndex(), 0);
    // Unlike grades, the first discipline item carries the number of a placeholder record.
    EXPECT_EQ(f.Disciplines[0], DisciplineSansNom());
    EXPECT_EQ(f.CBEchelons->currentIndex(), 0);
    // A blank item 0 plus 11 steps; the item index is itself the value stored.
    EXPECT_EQ(f.CBEchelons->count(), 12);
    EXPECT_EQ(f.CBEchelons->itemText(0), QStringLiteral(" "));
    // The placeholder civility shows no item, and is no item.
    EXPECT_EQ(f.CBCivilite->currentIndex(), -1);
    for (uint32_t c : f.Civilites)
        EXPECT_NE(c, CiviliteSansLibelle());
    // Placed 5 pixels inside its host, the recruitment part shown.
    EXPECT_EQ(f.PanelInfosProfesseurIdent->parentWidget(), &hote);
    // The host is 600 by 500, so a margin of 5 on each side leaves 590 by 490.
    EXPECT_EQ(f.PanelInfosProfesseurIdent->geometry(), QRect(5, 5, 590, 490));
    EXPECT_FALSE(f.PanelInfosRecrutement->isHidden());
    Capturer(*f.PanelInfosProfesseurIdent, QStringLiteral("fiche-professeur-identite"));
}

TEST_F(FicheProfesseurIdentTest, ShownTwiceNothingTheSecondTimeHiddenThenShownAFreshForm)
{
    TFicheAffichageInfosProfesseurIdent* premiere = &Montrer(false);
    EXPECT_TRUE(premiere->PanelInfosRecrutement->isHidden());
    EXPECT_EQ(premiere->VokPanelIdentite->height(), premiere->PanelEtatCivil->height());
    EXPECT_EQ(&Montrer(true), premiere);
    EXPECT_TRUE(premiere->PanelInfosRecrutement->isHidden()) << "le second affichage ne fait rien";
    MasquerFicheIdentiteProfesseur();
    EXPECT_FALSE(FicheIdentiteProfesseurAffichee());
    // Hiding moves the panel out of the host and back under its own form, which stays alive until
    // the next showing.
    EXPECT_EQ(premiere->PanelInfosProfesseurIdent->parentWidget(), premiere);
    // A guarded pointer is needed because the new form could be allocated at the old address, so
    // comparing addresses would prove nothing.
    QPointer<QWidget> ancienne(premiere);
    TFicheAffichageInfosProfesseurIdent& seconde = Montrer(true);
    EXPECT_TRUE(ancienne.isNull()) << "la fiche flottante libérée";
    EXPECT_FALSE(seconde.PanelInfosRecrutement->isHidden());
}

// Every caption whole ("Date de la dernière inspection" is the longest), every value right of them.
TEST_F(FicheProfesseurIdentTest, NoCaptionIsCutAndNoValueCoversOne)
{
    TFicheAffichageInfosProfesseurIdent& f = Montrer(true);
    // Rightmost pixel reached by a caption in either panel. QRect::right() is left + width - 1: a
    // label at 10 with width 100 ends at 109, so a value may start at 110.
    int32_t droite = 0;
    for (QWidget* panel : {f.PanelEtatCivil, f.PanelInfosRecrutement})
        for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
            droite = std::max(droite, l->geometry().right());
        }
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{f.PanelDateInspection, f.VokPanelNom, f.CBGrades})
        EXPECT_GT(w->x(), droite);
}

TEST_F(FicheProfesseurIdentTest, TextEntriesTheirMaximaTheNextFieldAndNothingWrittenWhenUnchanged)
{
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    // The keyboard focus checked further down requires the host to be the active window.
    hote.activateWindow();
    {
        // Tab from the name opens the maiden name; Enter there opens the first name; after it comes the
        // civility combo, which takes the focus.
        Frappes frappes({{"MARTIN", Qt::Key_Tab}, {"LEGRAND", Qt::Key_Return}, {"Anne", Qt::Key_Return}});
        Cliquer(f.VokPanelNom);
        // One click ran all three entries. The count is asserted before Sur is indexed, so a
        // broken chain stops the test here.
        ASSERT_EQ(frappes.Sur.size(), 3u);
        EXPECT_EQ(frappes.Sur[0], f.VokPanelNom);
        EXPECT_EQ(frappes.Sur[1], f.VokPanelNomJeuneFille);
        EXPECT_EQ(frappes.Sur[2], f.VokPanelPrenom);
    }
    EXPECT_EQ(TexteDe(Prof().Nom), "MARTIN");
    EXPECT_EQ(f.VokPanelNom->Caption(), QStringLiteral(" MARTIN"));
    EXPECT_EQ(f.VokPanelNomJeuneFille->Caption(), QStringLiteral(" LEGRAND"));
    EXPECT_EQ(QApplication::focusWidget(), f.CBCivilite);
    // A 6-character postal code keeps 5.
    {
        Frappes frappes({{"750012", Qt::Key_Escape}});
        Cliquer(f.VokPanelCP);
    }
    // The postal code accessor reads the current information record, so the lookup must come
    // first.
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(prof));
    EXPECT_EQ(CodePostalInfosProfesseurCourant(), "") << "Échap n'écrit rien";
    {
        // One entry is enough: if validating opens another field, Frappes finds its queue empty
        // and cancels that field.
        Frappes frappes({{"750012"}});
        Cliquer(f.VokPanelCP);
    }
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(prof));
    EXPECT_EQ(CodePostalInfosProfesseurCourant(), "75001");
    EXPECT_EQ(f.VokPanelCP->Caption(), QStringLiteral(" 75001"));
    // The same text again writes nothing: the base is not marked modified.
    ToutesBasesModifiees = false;
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    {
        Frappes frappes({{"75001", Qt::Key_Tab}});
        Cliquer(f.VokPanelCP);
    }
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    {
        Frappes frappes({{"06 11", Qt::Key_Escape}});
        Cliquer(f.VokPanelTel1);
    }
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    {
        Frappes frappes({{"06 11"}});
        Cliquer(f.VokPanelTel1);
    }
    EXPECT_TRUE(EntreeFichierBase(NumeroBaseCourante).Modifie()) << "un vrai changement marque la base";
}

TEST_F(FicheProfesseurIdentTest, ARefusedSetterShowsTheStoredValueAgain)
{
    // A second teacher of the same name and first name: the teacher record refuses the twin.
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
    // Creating the twin made it the current teacher, so the fixture's teacher is read back before
    // the panel is shown.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    {
        Frappes frappes({{"MARTIN", Qt::Key_Escape}});
        Cliquer(f.VokPanelNom);
    }
    EXPECT_EQ(f.VokPanelNom->Caption(), QStringLiteral(" DUPONT")) << "Échap";
    {
        // Validated this time, the name would make a second MARTIN Anne; the setter refuses, and
        // both record and caption must stay at DUPONT.
        Frappes frappes({{"MARTIN"}});
        Cliquer(f.VokPanelNom);
    }
    EXPECT_EQ(TexteDe(Prof().Nom), "DUPONT");
    EXPECT_EQ(f.VokPanelNom->Caption(), QStringLiteral(" DUPONT"));
}

TEST_F(FicheProfesseurIdentTest, CombosWriteAtOnce)
{
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    // Item index of a record number; an absent number gives the vector's size, one past the last
    // item.
    const auto rang = [](const std::vector<uint32_t>& v, uint32_t n) {
        return int32_t(std::find(v.begin(), v.end(), n) - v.begin());
    };
    ASSERT_LT(rang(f.Grades, grades[0]), rang(f.Grades, grades[1])) << "label order";
    Activer(f.CBGrades, rang(f.Grades, grades[1]));
    EXPECT_EQ(+Infos().Grade, grades[1]);
    Activer(f.CBGrades, 0);
    EXPECT_EQ(+Infos().Grade, 0u) << "item 0 clears";
    const int32_t item = int32_t(std::find(f.Disciplines.begin(), f.Disciplines.end(), discipline) -
                                 f.Disciplines.begin());
    // Fails when the discipline is missing from the combo, since the search then returns the size
    // itself.
    ASSERT_LT(size_t(item), f.Disciplines.size());
    Activer(f.CBDiscipline, item);
    EXPECT_EQ(+Infos().Discipline, discipline);
    Activer(f.CBDiscipline, 0);
    EXPECT_EQ(+Infos().Discipline, DisciplineSansNom()) << "item 0: the placeholder";
    Activer(f.CBEchelons, 7);
    EXPECT_EQ(+Infos().EchelonGrade, 7);
    Activer(f.CBEchelons, 0);
    EXPECT_EQ(+Infos().EchelonGrade, 0);
    ASSERT_FALSE(f.Civilites.empty());
    Activer(f.CBCivilite, 0);
    EXPECT_EQ(+Prof().Civilite, f.Civilites[0]);
    f.CheckBoxSMS->click();
    // This line checks that record and box agree, the next that the click really ticked the box;
    // either alone could pass after a click without effect.
    EXPECT_EQ(+Prof().AccepteSMS, f.CheckBoxSMS->isChecked() ? 1 : 0);
    EXPECT_TRUE(f.CheckBoxSMS->isChecked());
}

TEST_F(FicheProfesseurIdentTest, ACancelledDisciplineChoiceChangesNothingButRefillsTheCombo)
{
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    // Created after the panel was shown, so the combo does not hold it yet and only a refill can
    // raise the count.
    ASSERT_TRUE(CreerDiscipline("Z9900"));
    const int avant = f.CBDiscipline->count();
    {
        // Must exist before the button handler is called, because that call does not return until
        // the window is answered.
        ReponseSelection reponse(-1);
        f.BoutonDiscipline();
        EXPECT_TRUE(reponse.Vue());
    }
    EXPECT_FALSE(ChercherInfosProfesseurDeProfesseur(prof)) << "nothing stored";
    EXPECT_EQ(f.CBDiscipline->count(), avant + 1) << "the combo filled again";
    EXPECT_EQ(f.CBDiscipline->currentIndex(), 0);
}

TEST_F(FicheProfesseurIdentTest, TheServiceDatePanelRunsTheDateEditorOnTodayWithoutDate)
{
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    TInstallationCrochet<std::function<QRect()>> principale{GeometrieFenetrePrincipalePicker(),
                                                            [] { return QRect(0, 0, 800, 600); }};
    // Stays at -1 if the editor never opens, which the comparison with today then reveals.
    double ouverte = -1;
    const double choisie = EncodeDate(2024, 9, 2);
    EXPECT_EQ(RepondreAuxModales([&] { Cliquer(f.PanelDateGrade); },
                                 [&](QWidget& m) {
                                     // The cast to a reference throws if any other window shows up
                                     // in place of the date editor.
                                     auto& picker = dynamic_cast<TFicheSaisieDateSurPicker&>(m);
                                     ouverte = picker.Calendrier->Date();
                                     picker.Calendrier->SetDate(choisie);
                                     QTest::mouseClick(picker.BtnOk, Qt::LeftButton);
                                 }),
              1);
    // The whole part of the value is the day and the fraction the time, so floor lets two moments
    // of the same day compare equal.
    EXPECT_EQ(std::floor(ouverte), std::floor(Today()));
    EXPECT_EQ(std::floor(Infos().DateGrade), choisie);
    EXPECT_EQ(f.PanelDateGrade->Caption(), QString::fromStdString(" " + DateToStr(choisie)));
}

// In consultation the values are read-only and no handler writes: the records stay byte for byte.
TEST_F(FicheProfesseurIdentTest, InConsultationEveryControlIsReadOnlyAndNothingIsWritten)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    // The fixture's teacher starts without an information record, so this call has to leave one in
    // place for the snapshots. It runs before consultation mode is set.
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    const TProfesseur p0 = Prof();
    const TInfosProfesseur i0 = Infos();
    GardeValeur<uint8_t> consultation(ModeProgramme, ModesProgramme::Consultation);
    TFicheAffichageInfosProfesseurIdent& f = Montrer();
    for (QWidget* w : std::initializer_list<QWidget*>{f.CBCivilite, f.ComboBoxVille, f.ComboBoxPays, f.CBGrades,
                                                      f.CBEchelons, f.CBModaliteAffectation, f.CBModaliteService,
                                                      f.CBDiscipline, f.CheckBoxSMS})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    for (QWidget* b : std::initializer_list<QWidget*>{f.BtnVille, f.BtnPays, f.BtnGrade, f.BtnModaliteAffectation,
                                                      f.BtnModaliteService, f.BtnDiscipline})
        EXPECT_TRUE(b->isHidden());
    int modales = 0;
    // Any entry or window that would open is a fault: entries are answered, windows counted.
    Frappes frappes({});
    modales += RepondreAuxModales(
        [&] {
            // Handlers are called directly, past the disabled controls, so each one must itself
            // refuse to write.
            for (TVokPanel* panel : f.findChildren<TVokPanel*>())
                f.Saisir(panel);
            for (QComboBox* c : f.findChildren<QComboBox*>())
                for (int item : {0, 1, 2})
                    if (item < c->count())
                        emit c->activated(item);
            // A click on a disabled check box does nothing in Qt, so the box is enabled again to
            // make its handler run.
            f.CheckBoxSMS->setEnabled(true);
            f.CheckBoxSMS->click();
            f.BoutonGrade();
            f.BoutonModaliteAffectation();
            f.BoutonModaliteService();
            f.BoutonDiscipline();
            f.BoutonVille();
            f.BoutonPays();
        },
        [](QWidget& m) { m.close(); });
    EXPECT_EQ(modales, 0);
    EXPECT_TRUE(frappes.Sur.empty());
    const TProfesseur p1 = Prof();
    const TInfosProfesseur i1 = Infos();
    // Comparing raw bytes catches a change in any field, including those no other test looks at.
    EXPECT_EQ(std::memcmp(&p0, &p1, sizeof p0), 0);
    EXPECT_EQ(std::memcmp(&i0, &i1, sizeof i0), 0);
    EXPECT_EQ(boite.Nombre(), 0u);
}

} // namespace fiche_professeur_ident_test
