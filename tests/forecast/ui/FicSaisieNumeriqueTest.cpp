/*
 * Drives the numeric entry from three sides: the window object itself, the modal call that returns
 * a result code, and the Edit menu commands that write to the selected records. An answer is
 * prepared before the call that opens the entry, since that call does not return until the entry
 * is over; one test types through a timer instead. The tests that enter durations set the shared
 * minutes preference to true first and put the former value back at the end.
 */
#include "forecast/ui/FicSaisieNumerique.h"

#include "controls/skin/QxSkinPanel.h"
#include "forecast/ui/ReponseSaisieNumerique.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "settings/PreferencesUtilisateur.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_fic_saisie_numerique {

namespace G = GenreValeurNumerique;

// Each kind's entry with a typed text, as a table: the value kept, the panel's text and (part of) the message
// shown.
TEST(FicSaisieNumerique, EachKindKeepsItsBoundsAndRefusesWhatItMust)
{
    // The preference outlives this test, so its value is kept here and restored after the loop.
    // The loop uses EXPECT checks, so a failing row does not skip that restoration.
    const bool minutes = SaisieDureesEnMinutes();
    ModifierSaisieDureesEnMinutes(true);
    struct Cas {
        uint8_t Genre;
        int32_t Valeur;
        const char* Tape;
        int32_t Attendu;
        const char* Panneau;
        // An empty text demands that no message came up; any other text only has to appear
        // somewhere in the first message.
        std::string Message;
    };
    const std::string format = TraduireCle("FicSaisieNumeriqueFormatNonValide");
    // A refused text usually leaves the starting value, but Echelon differs: 12 typed over 0 ends
    // at 1, and a cleared entry ends at -1 with a blank panel. Durations count in minutes, so 8h00
    // gives 480 and is accepted while 9h00 is refused, and 18h30 gives 18 * 60 + 30 = 1110.
    const std::vector<Cas> cas = {
        {G::Effectif, 24, "abc", 24, "24", format},
        {G::Effectif, 24, "28", 28, "28", ""},
        {G::EffectifParClasse, 30, "12a", 30, "30", format},
        {G::Echelon, 0, "12", 1, "1", "Les echelons sont compris entre 1 et 11"},
        {G::Echelon, 5, "", -1, "", ""},
        {G::DureeRencontre, 10, "2", 10, "10", TraduireCle("FicSaisieNumeriqueDureeRencontreHorsValeurs")},
        {G::DureeRencontre, 10, "30", 30, "30", ""},
        // The duration entry refuses what lies outside the kind's bounds and keeps the value.
        {G::Duree, 60, "0h05", 60, "1h00", "comprise entre"},
        {G::Duree, 60, "9h00", 60, "1h00", "comprise entre"},
        {G::Duree, 60, "8h00", 480, "8h00", ""},
        {G::Apport, 0, "18h30", 1110, "18h30", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Tape) + " / " + std::to_string(c.Genre));
        // Recorder and window are new for each row, so a message or a value from one row cannot
        // satisfy the next.
        vok::test::MessagesEnregistres boite;
        TFicheFenetreSaisie fiche;
        fiche.Configurer(c.Genre, c.Valeur);
        vok::test::RepondreSaisieNumerique(QString::fromLatin1(c.Tape), vok::test::FinSaisieNumerique::Entree);
        fiche.PanelApportClick();
        EXPECT_EQ(fiche.Valeur(), c.Attendu);
        EXPECT_EQ(fiche.PanelApport->Caption().trimmed().toStdString(), c.Panneau);
        // Reading the first message of an empty list would be out of bounds, hence the empty
        // string when nothing was shown.
        const std::string message = boite.Recus.empty() ? std::string() : boite.Recus[0].Texte;
        if (c.Message.empty())
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    ModifierSaisieDureesEnMinutes(minutes);
}

// The window opens its entry by itself; cancelling after one accepted entry still hands back that value.
TEST(FicSaisieNumerique, CancellingAfterAnEntryGivesBackTheValueWithTheCancelResult)
{
    // The variable goes in as the offered value and comes out as the typed one, so the caller must
    // look at the result code to tell a cancel from a validation.
    int32_t valeur = 20;
    vok::test::RepondreSaisieNumerique(QStringLiteral("25"), vok::test::FinSaisieNumerique::Annuler);
    EXPECT_EQ(SaisirValeurNumerique(G::Effectif, valeur), ResultatSaisieAnnulee);
    EXPECT_EQ(valeur, 25);
    vok::test::RepondreSaisieNumerique(QStringLiteral("26"));
    EXPECT_EQ(SaisirValeurNumerique(G::Effectif, valeur), ResultatSaisieValidee);
    EXPECT_EQ(valeur, 26);
}

// A value typed and not yet ended by Enter is the window's as soon as it is typed: « Valider » clicked while the
// entry is still open hands it back.
TEST(FicSaisieNumerique, ValiderTakesTheValueStillBeingTyped)
{
    for (const uint8_t genre : {G::Effectif, G::Echelon, G::Apport}) {
        SCOPED_TRACE(int(genre));
        const bool minutes = SaisieDureesEnMinutes();
        ModifierSaisieDureesEnMinutes(true);
        // The starting values differ from the expected 150 and 7, so an entry that changed nothing
        // cannot pass.
        int32_t valeur = genre == G::Apport ? 60 : 3;
        bool tape = false;
        int32_t attente = 0;
        // SaisirValeurNumerique blocks in its own event loop, and this timer is what acts inside
        // it. It is declared after the variables its callback captures by reference, so it is
        // destroyed before them.
        QTimer minuterie;
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            TFicheFenetreSaisie* fiche = nullptr;
            // The modal call gives no pointer to its window, so the visible one is looked up among
            // the top-level widgets.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TFicheFenetreSaisie*>(w); f != nullptr && f->isVisible())
                    fiche = f;
            QWidget* champ = ChampTexteOuvert();
            if (champ == nullptr)
                champ = ChampDureeOuvert();
            // Still open long after « Valider »: cancelled, for the test to fail rather than wait.
            if (tape && ++attente == 50) {
                // Fifty ticks of 10 ms leave about half a second. Escape ends the open field
                // first, then the window is closed with the cancel result, which fails the check
                // on the result.
                if (champ != nullptr)
                    QTest::keyClick(champ, Qt::Key_Escape);
                if (fiche != nullptr)
                    fiche->done(ResultatSaisieAnnulee);
            }
            if (champ == nullptr || fiche == nullptr || tape)
                return;
            // Set before the events are sent, so that a tick arriving while they are handled does
            // not type a second time.
            tape = true;
            // The field already holds the offered value; selecting and deleting it makes the typed
            // text the whole content.
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, genre == G::Apport ? QStringLiteral("2h30") : QStringLiteral("7"));
            // No Enter is sent before this click, which is the case under test.
            QTest::mouseClick(fiche->BtnValider, Qt::LeftButton, {}, QPoint(5, 5));
        });
        minuterie.start();
        EXPECT_EQ(SaisirValeurNumerique(genre, valeur), ResultatSaisieValidee);
        minuterie.stop();
        EXPECT_TRUE(tape);
        EXPECT_EQ(valeur, genre == G::Apport ? 150 : 7);
        ModifierSaisieDureesEnMinutes(minutes);
    }
}

// The Edit menu's contribution of the selected teachers and students per group of the selected subjects, as the
// unit registers them: the first one's value offered, the typed value given to every selected one.
class SaisieNumeriqueCommandes : public vok::test::TablesDeTest {
protected:
    SaisieNumeriqueCommandes() : TablesDeTest(38, {&TableProfesseur, &TableMatiere}) {}
};

TEST_F(SaisieNumeriqueCommandes, TheEditMenuGivesTheTypedValueToTheWholeSelection)
{
    std::function<bool(int32_t&)> effectif, echelon;
    std::function<void()> apport, elevesParGroupe;
    // The four functions start empty and the registration fills them, so the check below must come
    // before the first call.
    InscrireFicSaisieNumerique({effectif, echelon, apport, elevesParGroupe});
    ASSERT_TRUE(effectif && echelon && apport && elevesParGroupe);
    // Starting from false makes the later check prove that the commands marked the data as
    // modified.
    const vok::test::GardeValeur<bool> modifiee(ToutesBasesModifiees, false);
    std::vector<uint32_t> profs, matieres;
    for (const char* nom : {"DUPONT", "MARTIN"}) {
        ASSERT_TRUE(CreerProfesseur(nom, ""));
        // The number is read right after the creation, while the new record is still the current
        // one.
        profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
    }
    for (const char* code : {"M1", "M2"}) {
        ASSERT_TRUE(CreerMatiere(code, code));
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
    }
    // These are references to the selections the commands work on, so what is added here is what
    // they see.
    TListeCardinaux& selectionProfs = InfosGenre(0).Selection;
    TListeCardinaux& selectionMatieres = InfosGenre(1).Selection;
    for (uint32_t p : profs)
        AjouterDansListeTrieeSansDoublon(p, selectionProfs);
    for (uint32_t m : matieres)
        AjouterDansListeTrieeSansDoublon(m, selectionMatieres);
    const bool minutes = SaisieDureesEnMinutes();
    ModifierSaisieDureesEnMinutes(true);
    // The entry works in minutes but the record holds a fraction of a day: 18h30 is 18.5 hours,
    // stored as 18.5 / 24, about 0.771.
    vok::test::RepondreSaisieNumerique(QStringLiteral("18h30"));
    apport();
    for (uint32_t p : profs)
        EXPECT_NEAR(cadre::SurArticle(TableProfesseur, p, 0.0,
                                      [](void* a) { return static_cast<TProfesseur*>(a)->QuotiteService; }),
                    18.5 / 24, 1e-9);
    vok::test::RepondreSaisieNumerique(QStringLiteral("12"));
    elevesParGroupe();
    for (uint32_t m : matieres)
        EXPECT_EQ(cadre::SurArticle(TableMatiere, m, 0, [](void* a) { return static_cast<TMatiere*>(a)->EffectifParGroupe; }), 12);
    EXPECT_TRUE(ToutesBasesModifiees);
    // Cancelled: nothing changes.
    vok::test::RepondreSaisieNumerique(QStringLiteral("5"), vok::test::FinSaisieNumerique::Annuler);
    // A cancelled entry can still hand back what was typed, so the command has to go by the result
    // code; the 12 given before must remain.
    elevesParGroupe();
    EXPECT_EQ(cadre::SurArticle(TableMatiere, matieres[0], 0, [](void* a) { return static_cast<TMatiere*>(a)->EffectifParGroupe; }), 12);
    ModifierSaisieDureesEnMinutes(minutes);
    // The selections are shared lists, emptied so that the numbers of these records do not reach
    // another test.
    ReinitialiserListeCardinaux(selectionProfs);
    ReinitialiserListeCardinaux(selectionMatieres);
}

} // namespace test_fic_saisie_numerique
