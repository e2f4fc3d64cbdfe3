/*
 * Drives the window that creates and changes a council session, the choices of composition and
 * closing date, and the list of sessions. Where a test builds the window itself, it reads the
 * window's working copy through Copie(). Where it goes through the functions that open a modal
 * window, it answers inside a callback and then reads the stored session, which shows what
 * validating or cancelling wrote. Messages are recorded instead of shown and their answers are
 * queued beforehand, so steps that count them clear the record first. The current session, the
 * preferences and the base settings are shared by the code under test, so the order of the steps
 * matters.
 */
#include "councils/EcoleConseils.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "councils/WinHoraireSession.h"
#include "councils/ui/FicChoixdateClotureConseil.h"
#include "councils/ui/FicCompositionConseil.h"
#include "councils/ui/FicSessi.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "datafile/OuvertureBase.h"
#include "model/records/Classes.h"
#include "support/CalendrierDeTest.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Calendriers.h"
#include "settings/Horaires.h"
#include "shell/ElementDeMenu.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace test_fiche_session_conseil {

using vok::test::MessagesEnregistres;
namespace G = GlissementSession;
constexpr uint8_t D = PositionPlage::Debut, F = PositionPlage::Fin;

// The school of the councils' tests with its hours: place p (30 minutes) from 8:00 + 30 p.
class FicheSessionConseilTest : public vok::test::EcoleConseils {
protected:
    FicheSessionConseilTest() : EcoleConseils(26) {}
    void SetUp() override
    {
        EcoleConseils::SetUp();
        // The hours are allocated before they are filled.
        AllouerHoraires();
        for (int p = 0; p <= InfosBase().NombrePlacesParJour; ++p) {
            // Hours are stored as fractions of a day. Place 4 starts at (480 + 120) / 1440, that
            // is 10:00, and place 15 ends at (510 + 450) / 1440, that is 16:00.
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (480 + 30.0 * p) / 1440);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (510 + 30.0 * p) / 1440);
        }
    }
    static int32_t Minutes(int h, int m) { return h * 60 + m; }
    // Both bounds are included: Semaines(1, 12) holds twelve weeks. The domain is emptied first,
    // so a first week after the last one gives an empty domain.
    static TypeDomaineHebdomadaire Semaines(int premiere, int derniere)
    {
        TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Vide();
        for (int k = premiere; k <= derniere; ++k)
            d.Inclure(k);
        return d;
    }
    // The start times of the places of the session day, in minutes.
    static std::vector<int32_t> Debuts(const TFicheSession& f)
    {
        std::vector<int32_t> d;
        // Rows count from the start of the session day and not from the top of the grid: row 0 is
        // the one at LigneDebut(). A time that is not set comes out as 0.
        for (int32_t r = 0; r < f.Copie().DureeParJour; ++r)
            d.push_back(f.MinutesDe(r, D));
        return d;
    }
    // Confirmations are on so that questions are really asked and reach the recorder below.
    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};
    MessagesEnregistres messages;
};

TEST_F(FicheSessionConseilTest, ANewSessionStartsAfterTheTimetableDayForAWeek)
{
    // Session number 0 asks for a creation.
    TFicheSession f(0, 0);
    EXPECT_TRUE(f.Creation());
    EXPECT_EQ(f.LigneDebut(), 16); // 8 sequences of 2 places
    // The unary plus makes a plain number of the field, so the macro takes a temporary instead of
    // a reference to the member, and a small integer prints as a number.
    EXPECT_EQ(+f.Copie().DureeParJour, 4);
    EXPECT_EQ(+f.Copie().DureeParDefaut, 2);
    EXPECT_EQ(+f.Copie().DateDebut, Date(2024, 11, 14));
    EXPECT_EQ(+f.Copie().DateFin, Date(2024, 11, 21));
    EXPECT_EQ(f.DateEditDebut->Date(), Date(2024, 11, 14));
    EXPECT_FALSE(f.BtnFermer->isEnabled());
    EXPECT_EQ(f.ComboDebutSession->currentIndex(), 8); // the end of the timetable day
    // The list of durations starts at one sequence, so index 1 means two sequences, the 4 places
    // read above.
    EXPECT_EQ(f.ComboDureeSession->currentIndex(), 1);
    EXPECT_EQ(f.PanelNbMaxConseils->Caption(), QStringLiteral("-"));
    // The timetable's hours where it has some: the start of the session day is the end of the last place.
    EXPECT_EQ(f.MinutesDe(0, D), Minutes(16, 0));
    // 0 means no time: this place lies after the timetable day, which gives it a start but no end.
    EXPECT_EQ(f.MinutesDe(0, F), 0);
}

TEST_F(FicheSessionConseilTest, TheStepButtonsFollowTheSequenceAndTheCouncils)
{
    struct Cas {
        const char* nom;
        double dureeHeure;
        int32_t pas;
        bool avecConseil;
        bool b1, b2, b4, b6;
    };
    // The expected buttons fit whole minutes: 55 does not divide by 2, 4 or 6, while 60 does. From
    // a step of 4 the 6 is closed, and from 6 the 4, as neither divides the other. One council in
    // the session closes the four buttons.
    const Cas cas[] = {
        {"séquences de 55 minutes", 55.0 / 1440, 1, false, true, false, false, false},
        {"séquences d'une heure", 1.0 / 24, 2, false, true, true, true, true},
        {"pas de 4", 1.0 / 24, 4, false, true, true, true, false},
        {"pas de 6", 1.0 / 24, 6, false, true, true, false, true},
        {"session avec un conseil", 1.0 / 24, 2, true, false, false, false, false},
    };
    for (const Cas& c : cas) {
        // Set before the session and the window are made, since the choice of steps depends on the
        // length of a sequence.
        InfosBase().DureeHeure = c.dureeHeure;
        const uint32_t s = Session(c.nom, Date(2024, 12, 2), Date(2024, 12, 6), 2 * c.pas);
        // Reading the session makes it the current record. The step is then changed on that record
        // and written back, before the window takes its copy.
        ASSERT_TRUE(LireSessionConseil(s));
        SessionsConseil::Courant()->PlacesParSequence = c.pas;
        ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
        if (c.avecConseil)
            Conseil(s, Classe(std::string("C") + c.nom));
        TFicheSession f(4, s);
        EXPECT_EQ(f.Btn1Place->isEnabled(), c.b1) << c.nom;
        EXPECT_EQ(f.Btn2Places->isEnabled(), c.b2) << c.nom;
        EXPECT_EQ(f.Btn4Places->isEnabled(), c.b4) << c.nom;
        EXPECT_EQ(f.Btn6Places->isEnabled(), c.b6) << c.nom;
        // Called directly, past the disabled button: with a council the step must stay as it was
        // even so.
        f.BtnMinuteClic(1);
        EXPECT_EQ(+f.Copie().PlacesParSequence, c.avecConseil ? c.pas : 1) << c.nom;
    }
}

TEST_F(FicheSessionConseilTest, AStepFromTwoToOneHalvesTheDayAndTakesTheTimetableHours)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6)); // places 4 to 11: rows 4 to 11
    // 10:05 differs from the timetable's 10:00 for that place, so the test can tell which of the
    // two is shown.
    ASSERT_TRUE(FixerHoraireSession(s, 0, D, Minutes(10, 5) / 1440.0));
    TFicheSession f(4, s);
    EXPECT_EQ(f.LigneDebut(), 4);
    EXPECT_EQ(f.MinutesDe(0, D), Minutes(10, 5));
    // Eight rows with a start and an end each.
    EXPECT_EQ(f.Horaires().size(), 16u);
    f.BtnMinuteClic(1);
    // Lines are counted in places, so halving the step halves them: start 4 to 2, length 8 to 4,
    // default duration 2 to 1. LigneFin() is the line after the last one, 2 + 4 = 6.
    EXPECT_EQ(f.LigneDebut(), 2);
    EXPECT_EQ(+f.Copie().DureeParJour, 4);
    EXPECT_EQ(f.LigneFin(), 6);
    EXPECT_EQ(+f.Copie().DureeParDefaut, 1);
    // A place is a sequence now: the timetable's hours of sequences 2 to 5.
    EXPECT_EQ(Debuts(f), (std::vector{Minutes(10, 0), Minutes(11, 0), Minutes(12, 0), Minutes(13, 0)}));
    // Sequence 5 covers the former places 10 and 11, and place 11 ends at 510 + 330 = 840 minutes.
    EXPECT_EQ(f.MinutesDe(3, F), Minutes(14, 0));
    EXPECT_EQ(f.ComboDureeConseil->count(), 4);
}

TEST_F(FicheSessionConseilTest, BeyondTheDayIsOneSequenceAfterItAndShowsAgainWhenReopened)
{
    int reponses = vok::test::RepondreAuxModales(CreerSessionAvecFiche, [](QWidget& modale) {
        auto* f = qobject_cast<TFicheSession*>(&modale);
        ASSERT_NE(f, nullptr);
        // The spaces around the name are there to be dropped: the session is looked up below
        // without them.
        f->EditLibelleSessionConseil->setText(QStringLiteral("  Trimestre 1 "));
        f->ComboDebutSession->setCurrentIndex(9);
        f->ComboDebutSessionChange();
        EXPECT_EQ(f->LigneDebut(), 18);
        EXPECT_EQ(f->ComboDebutSession->currentIndex(), 9);
        // Checking this box turns the carry-over off, so each of the eight times below stays as
        // entered.
        f->CheckRepercuter->SetChecked(true);
        for (int32_t r = 0; r < 4; ++r)
            for (const uint8_t g : {D, F})
                f->ValiderHoraire(r, g, 1080 + 30 * r + 30 * g);
        f->BtnFermerClick();
    });
    // The count proves that the window opened. Without it, the checks in the callback could be
    // skipped unnoticed.
    EXPECT_EQ(reponses, 1);
    ASSERT_TRUE(ChercherSessionConseilDeLibelle("Trimestre 1"));
    // The search has just made the session the current record, which is where its number is read.
    const uint32_t s = XiNumeroCourant(SessionsConseil::Courant());
    const TSessionConseil v = ValeursSessionConseil(s);
    EXPECT_EQ(+v.PlaceRelativeAVok, 18);
    EXPECT_EQ(+v.DureeParJour, 4);
    EXPECT_EQ(+v.DureeParDefaut, 2);
    // Saturday 16 and Sunday 17 are not counted. Six days of 4 places give the 24 places checked
    // next.
    EXPECT_EQ(+v.JoursDansSession, 6); // Thursday 14 to Thursday 21 November
    EXPECT_EQ(+v.PlacesDansSession, 24);
    EXPECT_EQ(SessionConseilCourante(), s);
    EXPECT_EQ(NombreHorairesSession(), 8u);
    ASSERT_TRUE(LireSessionConseil(s));
    // Row 3 ends at 1080 + 90 + 30 = 1200 minutes, the end adding 30 to the start.
    EXPECT_EQ(TexteHoraireDeSessionCourante(3, F), "20:00");
    TFicheSession f(1, s);
    EXPECT_EQ(f.ComboDebutSession->currentIndex(), 9);
    EXPECT_EQ(f.MinutesDe(2, D), Minutes(19, 0));

    // Cancel writes nothing.
    reponses = vok::test::RepondreAuxModales([s] { EXPECT_FALSE(ModifierSessionAvecFiche(3, s)); }, [](QWidget& modale) {
        auto* f = qobject_cast<TFicheSession*>(&modale);
        ASSERT_NE(f, nullptr);
        // The cap is changed in the window's copy before cancelling, so a write would show as 4
        // instead of 0 below.
        f->FixerNbMaxConseils("4");
        f->BtnAnnuler->Cliquer();
    });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(+ValeursSessionConseil(s).NbMaxConseils, 0);
}

TEST_F(FicheSessionConseilTest, MovingTheDayKeepsTheHoursOfTheRowsStillInside)
{
    const uint32_t s = Session("T1", Date(2024, 12, 2), Date(2024, 12, 6), 8);
    ASSERT_TRUE(LireSessionConseil(s));
    SessionsConseil::Courant()->PlaceRelativeAVok = 8; // rows 8 to 15
    ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
    // Starts one minute apart mark each row: 604 can only come from the former row 4.
    for (int32_t r = 0; r < 8; ++r)
        ASSERT_TRUE(FixerHoraireSession(s, r, D, (600 + r) / 1440.0));
    TFicheSession f(4, s);
    ASSERT_EQ(f.LigneDebut(), 8);
    // Down two sequences: rows 12 to 15 keep their times, the rows entering take the timetable's or none.
    f.CommencerGlissement(G::Journee, 10);
    f.PoursuivreGlissement(14);
    EXPECT_TRUE(f.TerminerGlissement(14));
    EXPECT_EQ(f.LigneDebut(), 12);
    EXPECT_EQ(f.LigneFin(), 20);
    EXPECT_EQ(Debuts(f), (std::vector{604, 605, 606, 607, Minutes(16, 0), 0, 0, 0}));
    EXPECT_EQ(+f.Copie().PlaceRelativeAVok, 12);

    // The end handle released where it was taken only repaints; dragged, it stays within 24 sequences.
    const int32_t repeints = f.Repeints();
    f.CommencerGlissement(G::Fin, 20);
    EXPECT_FALSE(f.TerminerGlissement(20));
    // The repaint counter tells a release without movement, which redraws once, from a change,
    // which returns true.
    EXPECT_EQ(f.Repeints(), repeints + 1);
    EXPECT_EQ(f.LigneFin(), 20);
    f.CommencerGlissement(G::Fin, 20);
    EXPECT_TRUE(f.TerminerGlissement(500));
    // 24 sequences of 2 places are 48 lines, so a drop at 500 is brought back to 12 + 48 = 60.
    EXPECT_EQ(f.LigneFin(), 12 + 48);
    EXPECT_EQ(+f.Copie().DureeParJour, 48);
    // The start never passes the end less a sequence, nor a sequence after the timetable day.
    f.CommencerGlissement(G::Debut, 12);
    // Two limits apply: the end less a sequence, 60 - 2 = 58, and a sequence after the timetable
    // day, 16 + 2 = 18. The smaller one wins, which leaves 60 - 18 = 42 places.
    EXPECT_TRUE(f.TerminerGlissement(59));
    EXPECT_EQ(f.LigneDebut(), 18);
    EXPECT_EQ(+f.Copie().DureeParJour, 42);
    // 42 places are 21 sequences, and the list starts at one, hence 20.
    EXPECT_EQ(f.ComboDureeSession->currentIndex(), 20);
}

TEST_F(FicheSessionConseilTest, AnEnteredHourIsCarriedOverToTheFollowingOnes)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    ASSERT_TRUE(LireSessionConseil(s));
    // Row 2 gets neither start nor end, to follow an unset place through the changes below.
    for (int32_t r = 0; r < 8; ++r) {
        ASSERT_TRUE(FixerHoraireSession(s, r, D, r == 2 ? 0 : (480 + 30 * r) / 1440.0));
        ASSERT_TRUE(FixerHoraireSession(s, r, F, r == 2 ? 0 : (510 + 30 * r) / 1440.0));
    }
    TFicheSession f(4, s);
    // 08:30 over 08:00: every set time after it moves by 30 minutes, the unset ones stay so.
    f.ValiderHoraire(0, D, Minutes(8, 30));
    EXPECT_EQ(Debuts(f), (std::vector{510, 540, 0, 600, 630, 660, 690, 720}));
    EXPECT_EQ(f.MinutesDe(7, F), 750);
    // Without carry-over only that time changes; a cleared time moves nothing.
    f.CheckRepercuter->SetChecked(true);
    // An hour earlier than the 10:00 it replaces: with carry-over off, rows 4 to 7 must not
    // follow.
    f.ValiderHoraire(3, D, Minutes(9, 0));
    EXPECT_EQ(Debuts(f), (std::vector{510, 540, 0, 540, 630, 660, 690, 720}));
    f.CheckRepercuter->SetChecked(false);
    // Carry-over is on again here, so the later rows staying put is due to the time being cleared.
    f.ValiderHoraire(4, D, 0);
    EXPECT_EQ(Debuts(f), (std::vector{510, 540, 0, 540, 0, 660, 690, 720}));
    // The start of the fourth place filled the unset end of the third; a set neighbour is left alone.
    EXPECT_EQ(f.MinutesDe(2, F), 540);
    f.ValiderHoraire(2, D, Minutes(9, 40));
    // The end of row 1 was 540 and moved to 570 with the first entry. Being set, it does not take
    // the 580 entered as the start of row 2.
    EXPECT_EQ(f.MinutesDe(1, F), 570);
    f.CheckRepercuter->SetChecked(true);
    f.ValiderHoraire(2, F, Minutes(10, 0));
    // The same rule the other way: the start of row 3 keeps 540 although the end before it is now
    // 600.
    EXPECT_EQ(f.MinutesDe(3, D), 540);
    EXPECT_EQ(f.PanelHoraire(2, F)->Caption(), QStringLiteral("10:00"));
}

TEST_F(FicheSessionConseilTest, DatesAreKeptWithinAMonthAndOnOpenDays)
{
    ASSERT_TRUE(CreerJourFerie(Date(2024, 11, 11), Date(2024, 11, 11)));
    const uint32_t autre = Session("Trimestre 2", Date(2025, 3, 3), Date(2025, 3, 7));
    TFicheSession f(0, 0);
    f.DateEditDebut->SetDate(Date(2024, 12, 2));
    // More than a month after 2 December, so the end is cut to 2 January, in the copy and in the
    // date field alike.
    f.DateEditFin->SetDate(Date(2025, 1, 11));
    EXPECT_EQ(messages.Textes(), std::vector{TraduireCle("FicListeSessionEtConseilDureeDeUnMois")});
    EXPECT_EQ(+f.Copie().DateFin, Date(2025, 1, 2));
    EXPECT_EQ(f.DateEditFin->Date(), Date(2025, 1, 2));
    f.DateEditDebut->SetDate(Date(2025, 1, 6));
    // A start after the end takes the end with it, and below an end before the start takes the
    // start. Neither gives a message: the count stays at one.
    EXPECT_EQ(+f.Copie().DateFin, Date(2025, 1, 6));
    f.DateEditFin->SetDate(Date(2024, 12, 20));
    EXPECT_EQ(+f.Copie().DateDebut, Date(2024, 12, 20));
    EXPECT_EQ(messages.Nombre(), 1u);

    struct Cas {
        const char* nom;
        double debut, fin;
        const char* cle;
    };
    // 16 November 2024 is a Saturday and the 11th is the holiday made above. The last case has
    // that same Saturday but expects just the name's message, so a name already taken is reported
    // before the dates. It is written in lower case, since case does not make a name different.
    const Cas cas[] = {
        {"T1", Date(2024, 11, 16), Date(2024, 11, 22), "FicSessiDateDebutNeCorrespondPas"},
        {"T1", Date(2024, 11, 11), Date(2024, 11, 15), "FicSessiDateDebutJourFerie"},
        {"T1", Date(2024, 11, 4), Date(2024, 11, 11), "FicSessiDateFinJourFerie"},
        {"trimestre 2", Date(2024, 11, 16), Date(2024, 11, 22), "FicRessoNomDejaDansListe"},
    };
    for (const Cas& c : cas) {
        // The window is reused from case to case, so the messages of the previous one are cleared
        // first.
        messages.Effacer();
        f.EditLibelleSessionConseil->setText(QString::fromUtf8(c.nom));
        f.DateEditDebut->SetDate(c.debut);
        f.DateEditFin->SetDate(c.fin);
        f.BtnFermerClick();
        EXPECT_EQ(messages.Textes(), std::vector{TraduireCle(c.cle)}) << c.cle;
        // The result stays at 0: validation was refused and the window not accepted.
        EXPECT_EQ(f.result(), 0) << c.cle;
    }
    // Its own name is no duplicate for the session changed.
    TFicheSession modification(4, autre);
    modification.EditLibelleSessionConseil->setText(QStringLiteral("TRIMESTRE 2"));
    // Masked to the name's bit, as other errors are of no interest here.
    EXPECT_EQ(modification.Erreurs() & ErreurSessionConseil::NomPris, 0);
    // No cap: "-", stored as 0.
    modification.FixerNbMaxConseils("3");
    EXPECT_EQ(modification.PanelNbMaxConseils->Caption(), QStringLiteral("3"));
    // A blank entry removes the cap of 3 set just before.
    modification.FixerNbMaxConseils(" ");
    EXPECT_EQ(modification.PanelNbMaxConseils->Caption(), QStringLiteral("-"));
    EXPECT_EQ(+modification.Copie().NbMaxConseils, 0);
}

TEST_F(FicheSessionConseilTest, AChangeRefusedByTheCouncilsChangesNothing)
{
    // Monday to Friday, the day from timetable place 4; a council placed on Friday, one locked at the start.
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t vendredi = Conseil(s, Classe("3A")), verrouille = Conseil(s, Classe("3B"));
    // The day has 8 places, so 33 = 4 x 8 + 1 is the second place of the fifth day, Friday, which
    // the shorter session drops.
    Placer(vendredi, 33);
    Placer(verrouille, 0, EtatCours::Impose);
    // Fewer days and a day starting a sequence later: the hours refuse, the dates are not applied.
    EXPECT_FALSE(ChangerDatesEtHorairesSessionAvecConseils(s, Date(2024, 12, 2), Date(2024, 12, 5), 6, 12, 2));
    EXPECT_EQ(messages.Textes(), std::vector{TraduireCle("WinAffSessionConseilModifImpossible") + "\r\n" +
                                             TraduireCle("WinAffSessionConseilHeuresSupp")});
    // The dates alone could have been changed, so finding the old end shows that the refusal of
    // the hours stopped the whole change.
    EXPECT_EQ(+ValeursSessionConseil(s).DateFin, Date(2024, 12, 6));
    EXPECT_EQ(CoursDe(vendredi).Place, 33u);
    // Unlocked: one question for both; No changes nothing, Yes both.
    Placer(verrouille, 0);
    messages.Effacer();
    // The answers are used in order: No for the first call below, Yes for the second. One message
    // after the first and two after the second show a single question for each.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    EXPECT_FALSE(ChangerDatesEtHorairesSessionAvecConseils(s, Date(2024, 12, 2), Date(2024, 12, 5), 6, 12, 2));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(CoursDe(vendredi).Etat, EtatCours::Pose);
    EXPECT_EQ(CoursDe(verrouille).Etat, EtatCours::Pose);
    EXPECT_TRUE(ChangerDatesEtHorairesSessionAvecConseils(s, Date(2024, 12, 2), Date(2024, 12, 5), 6, 12, 2));
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(+ValeursSessionConseil(s).DateFin, Date(2024, 12, 5));
    // Both councils lose their place: Friday is gone, and the other stood at the start of the day.
    EXPECT_EQ(CoursDe(vendredi).Etat, EtatCours::NonPlace);
    EXPECT_EQ(CoursDe(verrouille).Etat, EtatCours::NonPlace);

    // Through the window: the refusal keeps it open with nothing written.
    Placer(verrouille, 0, EtatCours::Impose);
    messages.Effacer();
    const int reponses = vok::test::RepondreAuxModales([s] { EXPECT_FALSE(ModifierSessionAvecFiche(1, s)); },
                                                       [](QWidget& modale) {
        auto* f = qobject_cast<TFicheSession*>(&modale);
        ASSERT_NE(f, nullptr);
        f->ComboDebutSession->setCurrentIndex(3);
        f->ComboDebutSessionChange();
        f->BtnFermerClick();
        // A refusal leaves the window open, so the callback has to cancel it for the modal call to
        // return.
        EXPECT_TRUE(f->isVisible());
        f->BtnAnnuler->Cliquer();
    });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(+ValeursSessionConseil(s).PlaceRelativeAVok, 4);
    EXPECT_EQ(CoursDe(verrouille).Place, 0u);
}

TEST_F(FicheSessionConseilTest, TheMenuOpensTheEditorOnTheCurrentSessionOutsideConsultation)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    // The menu command works on the current session, so one is chosen first.
    FixerSessionConseilCourante(s);
    const int reponses = vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("CmdModifierNbMaxConseils"); },
                                                       [](QWidget& modale) {
        auto* f = qobject_cast<TFicheSession*>(&modale);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle().isEmpty(), false);
        // The focused count may have opened its entry already: it is left as the user would, by Escape.
        TerminerSaisieEnCours(true);
        f->FixerNbMaxConseils("5");
        f->BtnFermerClick();
    });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(+ValeursSessionConseil(s).NbMaxConseils, 5);
    // 8 places with a start and an end: validating stored the hours too, although the cap was the
    // one value entered.
    EXPECT_EQ(NombreHorairesSession(), 16u);
    {
        // Consultation mode is shared state. The local object leaves it in its destructor,
        // whichever way the block is left, so later tests are not run in it.
        EntrerModeConsultation();
        struct Sortie {
            ~Sortie() { QuitterModeConsultation(); }
        } sortie;
        // Opening a window would count as an answer, so 0 shows that none appeared.
        EXPECT_EQ(vok::test::RepondreAuxModales([] { OuvrirFicheSessionCourante(3); }, [](QWidget&) {}), 0);
        EXPECT_FALSE(CreerSessionAvecFiche());
    }
    // This fixture has no TearDown of its own, so the current session is put back to none here.
    FixerSessionConseilCourante(0);
}

TEST_F(FicheSessionConseilTest, TheCompositionOffersWhatTheClassesShare)
{
    const uint32_t trimestres = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t semestres = vok::test::AjouterCalendrierDeRang("Semestres", 2);
    for (int i = 0; i < 3; ++i)
        vok::test::AjouterPeriodeDeTest("T" + std::to_string(i + 1), Semaines(12 * i + 1, 12 * i + 12), trimestres);
    for (int i = 0; i < 2; ++i)
        vok::test::AjouterPeriodeDeTest("S" + std::to_string(i + 1), Semaines(18 * i + 1, 18 * i + 18), semestres);
    const uint32_t a = Classe("3A"), b = Classe("3B"), c = Classe("3C");
    for (const auto& [classe, calendrier] : {std::pair{a, trimestres}, {b, trimestres}, {c, semestres}}) {
        // The search makes the class the current record, the one the next call changes.
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    }
    // No council of these classes anywhere: no dialog, the whole team.
    TParamCreationConseil sans;
    sans.Classes = {a, b};
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { EXPECT_TRUE(ChoisirCompositionDeClasses(sans)); }, [](QWidget&) {}), 0);
    EXPECT_TRUE(sans.EquipeComplete);

    const uint32_t s = Session("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    Conseil(s, a);
    Conseil(s, b);
    Conseil(s, c);
    TParamCreationConseil differents;
    // 3A follows the trimesters and 3C the semesters, so no calendar is common to both and there
    // are no periods to offer. The period button then stands for the whole team.
    differents.Classes = {a, c};
    TFicheCompositionConseil melange(differents);
    EXPECT_EQ(melange.CalendrierCommun(), 0u);
    // The session is a candidate as it already holds councils of these classes.
    EXPECT_EQ(melange.Candidates(), std::vector{s});
    EXPECT_TRUE(melange.RdBtnPeriode->Checked());
    EXPECT_EQ(melange.RdBtnPeriode->Caption(), QString::fromStdString(TraduireCle("FicCompositionConseilTouteEquipe")));
    EXPECT_FALSE(melange.CBPresenceSession->isEnabled());
    melange.AppliquerComposition();
    EXPECT_TRUE(differents.EquipeComplete);

    TParamCreationConseil memes;
    memes.Classes = {a, b};
    TFicheCompositionConseil fiche(memes);
    ASSERT_EQ(fiche.CalendrierCommun(), trimestres);
    ASSERT_EQ(fiche.PeriodesChoix().size(), 4u); // the year, then three trimesters
    EXPECT_TRUE(fiche.RdBtnSession->Checked());
    // Unchecking the year unchecks all, nothing checked cannot validate; every period checks the year again.
    EXPECT_FALSE(fiche.BasculerPeriode(0));
    for (const auto& p : fiche.PeriodesChoix())
        EXPECT_FALSE(p.Coche);
    EXPECT_TRUE(fiche.BasculerPeriode(1));
    EXPECT_FALSE(fiche.PeriodesChoix()[0].Coche);
    // With the first trimester already checked, these two complete the set and the year follows.
    // Unchecking the second again leaves 1 and 3, the periods expected at the end.
    fiche.BasculerPeriode(2);
    fiche.BasculerPeriode(3);
    EXPECT_TRUE(fiche.PeriodesChoix()[0].Coche);
    fiche.BasculerPeriode(2);
    // The chooser cancelled: back to session mode; validated: its checks kept.
    vok::test::GardeValeur<std::function<bool(TFicheCompositionConseil&)>> choix{
        TFicheCompositionConseil::ChoixPeriodes, [](TFicheCompositionConseil&) { return false; }};
    // The click calls the replaced chooser, whose false stands for a cancelled choice.
    fiche.RdBtnPeriodeClick();
    EXPECT_TRUE(fiche.RdBtnSession->Checked());
    EXPECT_TRUE(fiche.CBPresenceSession->isEnabled());
    TFicheCompositionConseil::ChoixPeriodes = [](TFicheCompositionConseil&) { return true; };
    fiche.RdBtnPeriodeClick();
    fiche.AppliquerComposition();
    // Just the two checked trimesters are passed on; the year is an entry of the window and not a
    // period of its own.
    EXPECT_EQ(memes.Periodes, (std::vector{fiche.PeriodesChoix()[1].Periode, fiche.PeriodesChoix()[3].Periode}));
    // No source session, since the composition is taken from periods.
    EXPECT_EQ(memes.SessionSource, 0u);
}

TEST_F(FicheSessionConseilTest, TheClosingDateMayBeNone)
{
    // The date goes in as the proposal and comes out as the choice.
    double date = Date(2024, 12, 3);
    const int reponses = vok::test::RepondreAuxModales(
        [&] { EXPECT_TRUE(ChoisirDateClotureConseil({}, date, true, 0, 0)); },
        [](QWidget& modale) {
            auto* f = qobject_cast<TFicheChoixDateClotureConseil*>(&modale);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Calendrier->Date(), Date(2024, 12, 3));
            f->BtnAucuneDate->Cliquer();
        });
    EXPECT_EQ(reponses, 1);
    // 0 means no date. The function still returns true, which tells this choice from a cancelled
    // one.
    EXPECT_EQ(date, 0);
}

} // namespace test_fiche_session_conseil

namespace test_liste_sessions_conseils {

using vok::test::MessagesEnregistres;

// Checks the list that shows sessions and edits them in place. Each test starts with one session,
// filled into the list and selected, so actions on the current session apply to it.
class ListeSessionsConseilsTest : public vok::test::EcoleConseils {
protected:
    ListeSessionsConseilsTest() : EcoleConseils(27) {}
    void SetUp() override
    {
        EcoleConseils::SetUp();
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        liste = std::make_unique<TFicheListeSessionsEtConseils>();
        // The session exists before the list is filled, and the list is filled before a row is
        // selected in it.
        liste->Remplir();
        liste->SelectionnerSession(session);
    }
    void TearDown() override
    {
        // The list goes first, while the session and the school it shows still exist. The current
        // session and the selections are shared, so they are emptied for the next test.
        liste.reset();
        FixerSessionConseilCourante(0);
        ReinitialiserListeCardinaux(InfosGenre(10).Selection);
        ReinitialiserListeCardinaux(InfosGenre(10).ASelectionner);
        ReinitialiserListeCardinaux(InfosGenre(13).Selection);
        EcoleConseils::TearDown();
    }
    uint32_t session = 0;
    std::unique_ptr<TFicheListeSessionsEtConseils> liste;
    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};
    MessagesEnregistres messages;
};

TEST_F(ListeSessionsConseilsTest, TheStepIsEditableUntilTheFirstCouncil)
{
    EXPECT_EQ(SessionConseilCourante(), session);
    // Asked with the session's number and no list object: the answer depends on the stored
    // councils.
    EXPECT_TRUE(TFicheListeSessionsEtConseils::PasSaisissable(session));
    Conseil(session, Classe("3A"));
    EXPECT_FALSE(TFicheListeSessionsEtConseils::PasSaisissable(session));
}

TEST_F(ListeSessionsConseilsTest, TheDatesFollowEachOther)
{
    struct Cas {
        const char* nom;
        bool debut;
        double date;
        double attenduDebut, attenduFin;
        const char* message;
    };
    // The cases run on the same session and each starts from the dates left by the one before, so
    // their order counts. The end of 20 January is cut to a month after 10 December. The Saturday
    // start is refused with a message, and both dates stay at 3 December.
    const Cas cas[] = {
        {"début après la fin", true, Date(2024, 12, 10), Date(2024, 12, 10), Date(2024, 12, 10), nullptr},
        {"fin 40 jours après", false, Date(2025, 1, 20), Date(2024, 12, 10), Date(2025, 1, 10),
         "FicListeSessionEtConseilDureeDeUnMois"},
        {"fin avant le début", false, Date(2024, 12, 3), Date(2024, 12, 3), Date(2024, 12, 3), nullptr},
        {"début un samedi", true, Date(2024, 11, 30), Date(2024, 12, 3), Date(2024, 12, 3),
         "FicListeSessionEtConseilDateNeCorrespondPas"},
    };
    for (const Cas& c : cas) {
        messages.Effacer();
        c.debut ? liste->ValiderDebut(session, c.date) : liste->ValiderFin(session, c.date);
        EXPECT_EQ(+ValeursSessionConseil(session).DateDebut, c.attenduDebut) << c.nom;
        EXPECT_EQ(+ValeursSessionConseil(session).DateFin, c.attenduFin) << c.nom;
        // A null key means that no message at all is expected.
        EXPECT_EQ(messages.Textes(), c.message ? std::vector{TraduireCle(c.message)} : std::vector<std::string>{})
            << c.nom;
    }
}

TEST_F(ListeSessionsConseilsTest, TheCreationRowOpensTheEditorAndOnlyFromTheName)
{
    TVokStringList* l = liste->Liste()->Liste();
    // The creation row is the last of the fixed rows, above the sessions.
    const int32_t creation = l->FixedRows() - 1;
    TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    // Any other column of that row opens nothing, hence the count of 0.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { liste->SaisirCellule(l, 2, 1, creation, fin, continuer); },
                                            [](QWidget&) {}),
              0);
    const int reponses = vok::test::RepondreAuxModales(
        [&] { liste->SaisirCellule(l, 1, 0, creation, fin, continuer); },
        [](QWidget& modale) {
            auto* f = qobject_cast<TFicheSession*>(&modale);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Creation());
            f->EditLibelleSessionConseil->setText(QStringLiteral("T2"));
            f->BtnFermerClick();
        });
    EXPECT_EQ(reponses, 1);
    ASSERT_TRUE(ChercherSessionConseilDeLibelle("T2"));
    // The search above made T2 the current record, and the list must have made it the current
    // session as well, in place of T1.
    EXPECT_EQ(SessionConseilCourante(), XiNumeroCourant(SessionsConseil::Courant()));
    EXPECT_EQ(NombreSessionsConseil(), 2u);
}

TEST_F(ListeSessionsConseilsTest, ASessionWithPlacedCouncilsIsNotDeleted)
{
    const uint32_t un = Conseil(session, Classe("3A"));
    // One placed council is enough to refuse, and has its own wording. With the two placed next
    // there are three, and the message starts with their number.
    Placer(un, 0);
    liste->SupprimerSessionCourante();
    EXPECT_TRUE(messages.Contient(TraduireCle("FicListeSessionEtConseilUnConseilPlace")));
    for (const char* nom : {"3B", "3C"})
        Placer(Conseil(session, Classe(nom)), 2);
    messages.Effacer();
    liste->SupprimerSessionCourante();
    EXPECT_TRUE(messages.Contient("3" + TraduireCle("FicListeSessionEtConseilConseilsPlaces")));
    EXPECT_TRUE(ExisteSessionConseil(session));
    // Without placed councils: asked, whatever the confirmation preference.
    const uint32_t autre = Session("T2", Date(2025, 1, 6), Date(2025, 1, 10));
    liste->SelectionnerSession(autre);
    // With confirmations off the question must still come, as a deletion is asked for in any case.
    PreferencesUtilisateur().AfficherConfirmations = false;
    messages.Effacer();
    // No keeps the session, then Yes deletes it: two questions for two calls.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    liste->SupprimerSessionCourante();
    EXPECT_TRUE(ExisteSessionConseil(autre));
    liste->SupprimerSessionCourante();
    EXPECT_FALSE(ExisteSessionConseil(autre));
    EXPECT_EQ(messages.Nombre(), 2u);
    // The deleted session was the current one, so none is left current, although T1 still exists.
    EXPECT_EQ(SessionConseilCourante(), 0u);
}

} // namespace test_liste_sessions_conseils
