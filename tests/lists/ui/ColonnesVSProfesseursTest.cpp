/*
 * Checks the editing of the teacher columns for grade, support, salary step and dates, from the
 * cell text to the stored record. The usual path is to fill the shared teacher selection, prepare
 * an answer for the window that will open, call the column's editor, then read the teacher's
 * information record back. Editors work on the selection or on the current teacher record, so both
 * must be in place before the call. Message boxes are answered and recorded by the fixture, which
 * lets a test check both the outcome and the question asked.
 */
#include "lists/ui/ColonnesVSProfesseurs.h"

#include "controls/calendar/FicDateTimePicker.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"
#include "forecast/ui/ReponseSaisieNumerique.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace colonnes_vs_professeurs_test {

using namespace vok::test;
namespace C = ColonneVSProfesseur;

// Answers the shared selection window once it shows: the row (from 0 among the choices) validated, or -1
// to cancel.
class ReponseSelection {
public:
    // Must be built before the editor is called: the editor returns after its window has been
    // answered, so the answer has to come from a timer running meanwhile. The timer is a member,
    // so the callback that captures `this` cannot outlive the object.
    explicit ReponseSelection(int32_t ligne)
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this, ligne] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            // Stopped before acting, because validating or cancelling may process events and a
            // further tick would answer a second time.
            FVeille.stop();
            FVue = true;
            if (ligne < 0) {
                f->Annuler();
                return;
            }
            f->ListeSelection->ViderSelection();
            // The list's rows are one further than the choices: choice 2 is row 3.
            f->ListeSelection->SelectionnerLigne(uint32_t(ligne + 1));
            f->ListeSelection->Liste()->setFocus();
            // Return on the list is the user's way to validate. If the window is still open after
            // it, it is validated directly so that the editor can return.
            QTest::keyClick(f->ListeSelection->Liste(), Qt::Key_Return);
            if (f->isVisible())
                f->Valider();
        });
        FVeille.start();
    }
    // Lets a test tell an editor that was answered from one that returned without opening its
    // window.
    bool Vue() const { return FVue; }

private:
    QTimer FVeille;
    bool FVue = false;
};

// Two teachers selected, two grades.
class ColonnesVSTest : public TablesDeTest {
protected:
    ColonnesVSTest() : TablesDeTest(38, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        for (const char* nom : {"DUPONT", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, ""));
            profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        // The tests choose grades by position, relying on these two being choices 1 and 2, after
        // choice 0, which clears the grade.
        for (const char* libelle : {"AAA grade 1", "AAA grade 2"}) {
            ASSERT_TRUE(CreerGrade(libelle));
            grades.push_back(XiNumeroCourant(cadre::Handle(TableGrade)));
        }
        Selectionner(profs);
    }
    void TearDown() override
    {
        // The selections are held per kind outside the fixture and would otherwise carry over into
        // the next test.
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    // Empties the selection of kind 2, the teachers, before filling it, then makes the first
    // teacher current, since some editors act on the current record instead of the selection. The
    // vector must not be empty, as front() is called on it.
    static void Selectionner(const std::vector<uint32_t>& p)
    {
        TListeCardinaux& s = InfosGenre(2).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t n : p)
            AjouterDansListeTrieeSansDoublon(n, s);
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p.front()));
    }
    // Returns a copy, so the result stays valid when a later search moves the table. Callers put +
    // before a field to pass a plain value to EXPECT_EQ, which takes its arguments by reference.
    static TInfosProfesseur Infos(uint32_t professeur)
    {
        EXPECT_TRUE(ChercherInfosProfesseurDeProfesseur(professeur));
        return *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    }
    // Goes through the current teacher and leaves this one current, so tests call Selectionner
    // again afterwards. It also serves for teachers just created, who have no information record
    // yet.
    static void FixerGrade(uint32_t professeur, uint32_t grade)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), professeur));
        ASSERT_TRUE(ChercherInfosProfesseurCourant());
        ASSERT_TRUE(ModifierGradeInfosProfesseur(grade));
    }

    std::vector<uint32_t> profs, grades;
    // Answers Yes unless told otherwise, so confirmations let a change through by default.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(ColonnesVSTest, CellTexts)
{
    // No information record exists yet for this teacher: the cells must be empty, not fail.
    EXPECT_EQ(TexteColonneVSProfesseur(C::CodeGrade, profs[0]), "");
    EXPECT_EQ(TexteColonneVSProfesseur(C::DateGrade, profs[0]), "");
    EXPECT_EQ(TexteColonneVSProfesseur(C::EchelonGrade, profs[0]), "");
    FixerGrade(profs[0], grades[1]);
    EXPECT_EQ(TexteColonneVSProfesseur(C::CodeGrade, profs[0]), "AAA grade 2");
    struct Cas {
        uint8_t Support;
        const char* Texte;
    };
    for (const Cas& k : {Cas{0, "Principal"}, Cas{1, "Secondaire"}, Cas{2, "Gelé"}, Cas{7, "??"}}) {
        ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(profs[0]));
        auto* i = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        i->Support = k.Support;
        ASSERT_TRUE(XiModifier(i));
        EXPECT_EQ(TexteColonneVSProfesseur(C::Support, profs[0]), k.Texte);
    }
    // Columns 34 and 37 share the grade title, 39 belongs to a second group, and 0 means that a
    // column has no group title above it.
    EXPECT_EQ(GroupeColonneVSProfesseur(34), 1);
    EXPECT_EQ(GroupeColonneVSProfesseur(37), 1);
    EXPECT_EQ(GroupeColonneVSProfesseur(39), 2);
    EXPECT_EQ(GroupeColonneVSProfesseur(40), 0);
    EXPECT_EQ(TitreGroupeColonneVSProfesseur(1), TraduireCle("WinAffVSProfesseurGrade"));
}

TEST_F(ColonnesVSTest, RowZeroClearsEverySelectedTeacherAfterTheConfirmation)
{
    FixerGrade(profs[0], grades[0]);
    FixerGrade(profs[1], grades[1]);
    // FixerGrade has left the second teacher current; this makes the first one current again.
    Selectionner(profs);
    {
        // The block ends the answer's life, and its timer, before the checks that follow.
        ReponseSelection reponse(0);
        EXPECT_TRUE(ModifierCodeGradeProfesseurs());
        EXPECT_TRUE(reponse.Vue());
    }
    EXPECT_TRUE(boite.Contient(TraduireCle("WinAffVSProfesseurConfirmerModifCodeGrade")));
    EXPECT_EQ(+Infos(profs[0]).Grade, 0u);
    EXPECT_EQ(+Infos(profs[1]).Grade, 0u);
}

TEST_F(ColonnesVSTest, OneTeacherWithAValueIsAskedAndNoChangesNothing)
{
    FixerGrade(profs[0], grades[0]);
    Selectionner({profs[0]});
    // With one teacher who already has a grade, the question differs from the one asked for
    // several. Refusing it must leave the first grade, although the second was validated in the
    // window.
    boite.Repondre({ResultatMessage::Non});
    {
        ReponseSelection reponse(2); // "AAA grade 2"
        EXPECT_FALSE(ModifierCodeGradeProfesseurs());
    }
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(boite.Contient(TraduireCle("WinAffVSProfesseurChangerCodeGrade")));
    EXPECT_EQ(+Infos(profs[0]).Grade, grades[0]);
    // A teacher without information gets his record, without a question.
    boite.Effacer();
    Selectionner({profs[1]});
    {
        ReponseSelection reponse(2);
        EXPECT_TRUE(ModifierCodeGradeProfesseurs());
    }
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_EQ(+Infos(profs[1]).Grade, grades[1]);
}

TEST_F(ColonnesVSTest, EchelonInPlaceAndFromTheMenu)
{
    Selectionner({profs[0]});
    struct Cas {
        std::string Texte;
        bool Accepte;
        int32_t Apres;
    };
    // The cases build on each other: a refused entry must leave the step of the case before. After
    // "5", both "12" and "abc" leave 5 and raise the range message; "11" is the highest accepted
    // step, and an empty text stores 0, meaning no step.
    for (const Cas& k : {Cas{"5", true, 5}, Cas{"12", false, 5}, Cas{"abc", false, 5}, Cas{"11", true, 11},
                         Cas{"", true, 0}, Cas{"1", true, 1}}) {
        boite.Effacer();
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[0]));
        EXPECT_EQ(SaisirEchelonProfesseurCourant(k.Texte), k.Accepte) << k.Texte;
        EXPECT_EQ(+Infos(profs[0]).EchelonGrade, k.Apres) << k.Texte;
        EXPECT_EQ(boite.Contient(TraduireCle("WinAffVSProfesseurEchelonHorsLimite")), !k.Accepte) << k.Texte;
    }
    // From the menu: 0 and 12 refused, a negative value clears.
    EXPECT_FALSE(AppliquerEchelonProfesseurs(0));
    EXPECT_FALSE(AppliquerEchelonProfesseurs(12));
    EXPECT_EQ(+Infos(profs[0]).EchelonGrade, 1);
    // Clearing from the menu takes a negative value. 0 is refused there, although 0 is what ends
    // up stored.
    EXPECT_TRUE(AppliquerEchelonProfesseurs(-3));
    EXPECT_EQ(+Infos(profs[0]).EchelonGrade, 0);
}

// The menu's entry is the salary step's own window: a step beyond 11 is brought back to 1 there, an emptied entry
// clears the step of every selected teacher.
TEST_F(ColonnesVSTest, TheMenusEntryIsTheSalaryStepsOwn)
{
    struct Cas {
        const char* Tape;
        int32_t Apres;
        bool Message;
    };
    for (const Cas& k : {Cas{"7", 7, false}, Cas{"12", 1, true}, Cas{"", 0, false}}) {
        SCOPED_TRACE(k.Tape);
        boite.Effacer();
        // Prepared before the call, as the editor waits for its entry window. For "12" the editor
        // still returns true: it shows its own message and stores 1, where the in-place entry
        // refuses and keeps the old step.
        RepondreSaisieNumerique(QString::fromLatin1(k.Tape));
        EXPECT_TRUE(ModifierEchelonGradeProfesseurs());
        for (uint32_t p : profs)
            EXPECT_EQ(+Infos(p).EchelonGrade, k.Apres);
        EXPECT_EQ(boite.Contient("Les echelons sont compris entre 1 et 11"), k.Message);
        EXPECT_FALSE(boite.Contient(TraduireCle("WinAffVSProfesseurEchelonHorsLimite")));
    }
}

TEST_F(ColonnesVSTest, NothingChangesInConsultation)
{
    FixerGrade(profs[0], grades[0]);
    EntrerModeConsultation();
    // Leaves consultation mode whichever way the test ends; the mode is not part of the fixture
    // and would block edits in later tests.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    // No window answer is prepared here: each editor has to give up before opening anything.
    for (uint8_t colonne = 34; colonne <= 44; ++colonne)
        EXPECT_FALSE(ModifierColonneVSProfesseurs(colonne)) << int(colonne);
    // 3 is a step accepted in normal mode, so the refusal can come only from consultation mode.
    EXPECT_FALSE(SaisirEchelonProfesseurCourant("3"));
    EXPECT_FALSE(AppliquerEchelonProfesseurs(3));
    EXPECT_EQ(+Infos(profs[0]).Grade, grades[0]);
    EXPECT_EQ(+Infos(profs[0]).EchelonGrade, 0);
    EXPECT_EQ(boite.Nombre(), 0u);
}

// The date editors: the date the calendar opens on, then the date picked there.
class ColonnesVSDatesTest : public ColonnesVSTest {
protected:
    // Gives the date picker a fixed main window rectangle to place itself by, as these tests have
    // no main window.
    TInstallationCrochet<std::function<QRect()>> Principale{GeometrieFenetrePrincipalePicker(),
                                                            [] { return QRect(0, 0, 800, 600); }};
    ~ColonnesVSDatesTest() override { OublierPositionPicker(); }
    // Runs a date editor, picks a date and returns the one the calendar opened on. That date has
    // to be read before SetDate replaces it; -1 is returned if no calendar came up. Exactly one
    // modal window is expected, and the cast to a reference throws if it is not the date picker.
    double Saisir(const std::function<bool()>& editeur, double choisie)
    {
        double ouverte = -1;
        EXPECT_EQ(RepondreAuxModales([&] { EXPECT_TRUE(editeur()); },
                                     [&](QWidget& m) {
                                         auto& f = dynamic_cast<TFicheSaisieDateSurPicker&>(m);
                                         ouverte = f.Calendrier->Date();
                                         f.Calendrier->SetDate(choisie);
                                         QTest::mouseClick(f.BtnOk, Qt::LeftButton);
                                     }),
                  1);
        return ouverte;
    }
};

TEST_F(ColonnesVSDatesTest, TodayWithoutADateTheStoredDateElseTheLastDateWhileTheListContinues)
{
    const double d1 = EncodeDate(2023, 9, 4), d2 = EncodeDate(2024, 1, 8);
    Selectionner({profs[0]});
    // Dates are compared by floor, which drops the time of day held in the fractional part.
    EXPECT_EQ(std::floor(Saisir(ModifierDateGradeProfesseurs, d1)), std::floor(Today())) << "sans date : aujourd'hui";
    EXPECT_EQ(std::floor(Infos(profs[0]).DateGrade), d1);
    EXPECT_EQ(TexteColonneVSProfesseur(C::DateGrade, profs[0]), DateToStr(d1));
    EXPECT_EQ(std::floor(Saisir(ModifierDateGradeProfesseurs, d2)), d1) << "sa date";
    // The list continues from row to row: the next teacher's editor opens on the last date entered.
    {
        // The flag is shared, so the guard puts its former value back at the end of the block. The
        // second teacher has no inspection date, and the calendar opens on d2, the last date
        // entered, although that was a grade date of another teacher.
        GardeValeur<bool> enchainee(EditionContinueVSProfesseurs(), true);
        Selectionner({profs[1]});
        EXPECT_EQ(std::floor(Saisir(ModifierDateInspectionProfesseurs, d1)), d2);
        EXPECT_EQ(std::floor(Infos(profs[1]).DateInspection), d1);
    }
    // Not continuing: today again for a teacher without that date; the echelon's date is the teacher's.
    EXPECT_EQ(std::floor(Saisir(ModifierDateEchelonProfesseurs, d2)), std::floor(Today()));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[1]));
    EXPECT_EQ(std::floor(cadre::Article<TProfesseur>(TableProfesseur)->DateEntreeEchelon), d2);
    EXPECT_EQ(double(Infos(profs[1]).DateGrade), 0.0);
}

// The list's edit routine: read-only does nothing; the entry goes on only from an empty field validated.
TEST_F(ColonnesVSTest, TheListHandlerContinuesOnlyFromAnEmptyFieldAndNeverForTheSupport)
{
    TQxSkinListe liste;
    liste.AjouterColonne("ColProfCodeGrade", 60, nullptr, nullptr, nullptr, nullptr, "");
    liste.SetRowCount(3);
    TVokStringList* l = liste.Liste();
    TypeToucheDeValidation finale{};
    bool continuer = true;
    Selectionner({profs[0]});
    // Read-only: no window, nothing written.
    l->SetVokOptions(0);
    // No answer is prepared: a read-only list must return before any window. `continuer` enters as
    // true and has to come back false.
    SaisirColonneVSProfesseurs(C::CodeGrade, l, 0, 1, finale, continuer);
    EXPECT_FALSE(continuer);
    EXPECT_FALSE(ChercherInfosProfesseurDeProfesseur(profs[0])) << "rien d'écrit";
    l->SetVokOptions(AvecModification);
    struct Cas {
        uint8_t Colonne;
        int32_t Ligne;
        bool Continue;
    };
    // Empty grade chosen → goes on; a grade there already (asked, Yes) → stops; the support never goes on.
    for (const Cas& k : {Cas{C::CodeGrade, 1, true}, Cas{C::CodeGrade, 2, false}, Cas{C::Support, 1, false}}) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[0]));
        // The window of the previous choice gone first, so that the answer goes to the next one.
        for (int n = 0; n < 200 && FicheSelection() != nullptr && FicheSelection()->isVisible(); ++n)
            QTest::qWait(5);
        ReponseSelection reponse(k.Ligne);
        // Starts from the opposite of the expected result, so that a handler that forgot to set
        // the flag would fail.
        continuer = !k.Continue;
        SaisirColonneVSProfesseurs(k.Colonne, l, 0, 1, finale, continuer);
        EXPECT_TRUE(reponse.Vue());
        EXPECT_EQ(continuer, k.Continue) << int(k.Colonne) << " " << k.Ligne;
    }
    EXPECT_EQ(+Infos(profs[0]).Grade, grades[1]);
    EXPECT_EQ(TexteColonneVSProfesseur(C::Support, profs[0]), "Secondaire");
}

// The two-row header: the group's title across its columns in row 0, each column's own in row 1.
TEST_F(ColonnesVSTest, TheHeaderDrawsTheGroupOverItsColumns)
{
    TQxSkinListe liste;
    // Adapts the header routine to the column's drawing callback, dropping the draw state, which
    // it does not take.
    const auto entete = [](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerEnteteColonneVS(l, colonne, ligne, rect);
    };
    for (const char* nom : {"ColProfCodeGrade", "ColProfDateGrade", "ColProfModService"})
        liste.AjouterColonne(nom, 90, entete, nullptr, nullptr, nullptr, "");
    liste.SetRowCount(4);
    liste.Liste()->SetFixedRows(2);
    // Joins the first two columns in row 0 under the same merge number; the third is left out and
    // keeps its own cell.
    for (const char* nom : {"ColProfCodeGrade", "ColProfDateGrade"})
        liste.Liste()->AffecterFusion(nom, 0, 1);
    liste.resize(320, 160);
    liste.show();
    const QImage image = Capturer(*liste.Liste()->viewport(), QStringLiteral("colonnes-vs-entete"));
    ASSERT_FALSE(image.isNull());
    const int32_t h = liste.Liste()->DefaultRowHeight();
    // Row 0: ink across the border of the two grouped columns (one centred title), none past them.
    const QRect groupe = EtendueEncre(image, image.pixelColor(2, 2), QRect(0, 0, 180, h));
    EXPECT_FALSE(groupe.isEmpty());
    EXPECT_LT(groupe.left(), 90);
    EXPECT_GT(groupe.right(), 90);
}

} // namespace colonnes_vs_professeurs_test
