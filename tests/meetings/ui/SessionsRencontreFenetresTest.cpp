/*
 * Drives the windows that manage meeting sessions: the creation and change dialog, the panel of a
 * session's classes, the session list and the teacher list. The tests call the forms' setters and
 * handlers directly, then read the result from the form and from the tables.
 * SessionRencontreCourante() and the selections held by InfosGenre are shared by these windows, so
 * they are set before a window is opened or a command is run. MessagesEnregistres records the
 * messages and gives the answer chosen, and has to exist before the step that may ask. Times of
 * day are minutes from midnight.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "meetings/ui/FicAffListeClasseSessionRencontre.h"
#include "meetings/ui/FicCreationSessionRencontre.h"
#include "meetings/ui/FicheListeProfesseurRencontre.h"
#include "meetings/ui/FicheListeSessionRencontre.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "model/calendar/JoursFeries.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_sessions_rencontre_fenetres {

using vok::test::MessagesEnregistres;
namespace GA = GenreAffichageRencontres;

// Copies a counted array into a vector, which can be compared and printed in one check. Pointers
// cannot be elements of this vector, so the braces choose the constructor that takes a range; a
// count of 0 gives an empty vector.
std::vector<uint32_t> Elements(const TListeCardinaux& l) { return {l.Elements, l.Elements + l.Nombre}; }

// Two sessions of October 2024, "Réunion" current; the displays' selections put back at the end.
class SessionsRencontreFenetresTest : public vok::test::BaseRencontres {
protected:
    SessionsRencontreFenetresTest() : BaseRencontres(27) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        reunion = Session("Réunion");
        // 1080 is 18h00 and the session lasts 60 minutes. Its name matters as much as its times:
        // it is the one that the other sessions may not take.
        conseil = Session("Conseil", 1080, 60, EncodeDate(2024, 10, 17));
        SessionRencontreCourante() = reunion;
    }
    void TearDown() override
    {
        // This runs even when a test stopped at a failed ASSERT with the panel still open. After a
        // test that closed it, this is a second call with nothing left to close.
        FermerClassesSession();
        LibererSelectionsParGenre();
        BaseRencontres::TearDown();
    }
    // Confirmations are held on for the life of the fixture, since the tests count the questions
    // asked and check their texts.
    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};
    uint32_t reunion = 0, conseil = 0;
};

TEST_F(SessionsRencontreFenetresTest, TheDialogRoundsItsEntriesAndChecksTheNameAndTheDay)
{
    MessagesEnregistres messages;
    // Mode 0 prepares a creation, mode 1 loads the current session. The defaults read below are a
    // start at 17h00 (1020), two hours of session and meetings of 5 minutes.
    TFicheCreationSessionRencontre creation(0);
    // A new session's defaults; nothing to validate without a name.
    EXPECT_EQ(creation.Copie().DebutSession, 1020);
    EXPECT_EQ(creation.Copie().Duree, 120);
    EXPECT_EQ(creation.Copie().DureeRencontre, 5);
    EXPECT_FALSE(creation.BtnValider->isEnabled());
    EXPECT_EQ(creation.BtnValider->Caption(), QString::fromStdString(TraduireCle("FicCreationSessionRencontreCreer")));
    // A creation may not take another session's name, whatever its case.
    creation.EditLibelle->setText(QStringLiteral("  RÉUNION "));
    // The entry is trimmed and keeps its case; it is the comparison with "Réunion" that ignores
    // the case.
    EXPECT_EQ(creation.Copie().Libelle, "RÉUNION");
    // Erreurs() is a set of bits, so the name's bit is tested alone here.
    EXPECT_EQ(creation.Erreurs() & ErreurSessionRencontre::NomPris, ErreurSessionRencontre::NomPris);
    // A name that is taken does not disable the button, only a missing one does: the refusal comes
    // at the click, with a message, and the dialog is not accepted.
    EXPECT_TRUE(creation.BtnValider->isEnabled());
    creation.BtnValiderClick();
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicRessoNomDejaDansListe")});
    EXPECT_EQ(creation.result(), 0);

    // A change: the current session keeps its own name, never another's.
    TFicheCreationSessionRencontre changement(1);
    EXPECT_EQ(changement.Copie().Libelle, "Réunion");
    changement.EditLibelle->setText(QStringLiteral("réunion"));
    EXPECT_EQ(changement.Erreurs(), 0);
    changement.EditLibelle->setText(QStringLiteral("Conseil"));
    EXPECT_EQ(changement.Erreurs(), ErreurSessionRencontre::NomPris);

    // The first word of quoi chooses the setter and the panel to read. The three numbers are the
    // whole state expected after the entry, so a setter that disturbs another value is seen too.
    struct Cas {
        const char* quoi;
        int32_t valeur;
        int32_t debut, duree, dureeRencontre;
        QString texte;
    };
    // The start goes down to a multiple of five and the length goes up: 1023 gives 1020 and 122
    // gives 125, where the nearest multiples would be 1025 and 120. A meeting's length is not
    // rounded: 3 and 30 are the accepted bounds, while 2 and 31 leave the 5 minutes in place.
    const std::vector<Cas> cas = {
        {"début 17h03", 1023, 1020, 120, 5, QStringLiteral("17h00")},
        {"durée 2h02", 122, 1020, 125, 5, QStringLiteral("2h05")},
        {"rencontre 31", 31, 1020, 125, 5, QStringLiteral("5 mn")},
        {"rencontre 2", 2, 1020, 125, 5, QStringLiteral("5 mn")},
        {"rencontre 30", 30, 1020, 125, 30, QStringLiteral("30 mn")},
        {"rencontre 3", 3, 1020, 125, 3, QStringLiteral("3 mn")},
    };
    // One dialog serves all the rows, so each row starts from the state the row before left: the
    // length stays at 125 from the second row on.
    TFicheCreationSessionRencontre fiche(1);
    for (const Cas& c : cas) {
        // Cleared for each row, so that the count below concerns this entry alone.
        messages.Effacer();
        const std::string quoi = c.quoi;
        if (quoi.starts_with("début"))
            fiche.FixerDebut(c.valeur);
        else if (quoi.starts_with("durée"))
            fiche.FixerDuree(c.valeur);
        else
            EXPECT_EQ(fiche.FixerDureeRencontre(c.valeur), c.valeur >= 3 && c.valeur <= 30) << quoi;
        EXPECT_EQ(fiche.Copie().DebutSession, c.debut) << quoi;
        EXPECT_EQ(fiche.Copie().Duree, c.duree) << quoi;
        EXPECT_EQ(fiche.Copie().DureeRencontre, c.dureeRencontre) << quoi;
        const QString affiche = quoi.starts_with("début")   ? fiche.PanelDebutSession->Caption()
                                : quoi.starts_with("durée") ? fiche.PanelDureeSession->Caption()
                                                            : fiche.PanelDureeRencontre->Caption();
        EXPECT_EQ(affiche, c.texte) << quoi;
        // Only a refused meeting length gives a message; the rounding of the start and of the
        // length is silent.
        const bool refusee = quoi.starts_with("rencontre") && (c.valeur < 3 || c.valeur > 30);
        EXPECT_EQ(messages.Nombre(), refusee ? 1u : 0u) << quoi;
        EXPECT_EQ(messages.Contient(TraduireCle("FicListeSessionRencontreinfosDuree")), refusee) << quoi;
    }

    // A session that starts at 23h35 leaves no room for a longer one: its length is not entered.
    ASSERT_TRUE(ModifierDebutSessionN(conseil, 1415) && ModifierDureeSessionN(conseil, 25));
    // The dialog loads the current session, so "Conseil" has to be current before the dialog is
    // built. 1415 and 25 minutes make 1440, which is midnight.
    SessionRencontreCourante() = conseil;
    TFicheCreationSessionRencontre tardive(2);
    EXPECT_FALSE(tardive.PanelDureeSession->isEnabled());
    EXPECT_TRUE(tardive.PanelDebutSession->isEnabled());

    // The day: a Sunday is closed, a public holiday refused, a school day taken.
    ASSERT_TRUE(CreerJourFerie(EncodeDate(2024, 11, 11), EncodeDate(2024, 11, 11)));
    // 11 November 2024 is a Monday, a day otherwise open, so only the holiday just created can
    // refuse it. 13 October is the Sunday and 14 October the Monday after it.
    const std::vector<std::pair<double, uint8_t>> jours = {
        {EncodeDate(2024, 10, 13), ErreurSessionRencontre::JourFerme},
        {EncodeDate(2024, 11, 11), ErreurSessionRencontre::JourFerie},
        {EncodeDate(2024, 10, 14), 0},
    };
    for (const auto& [jour, erreur] : jours) {
        // The handler is called by hand after the date is set, as a click of the user would do.
        // The last day has to clear the error left by the one before.
        tardive.CalendrierSession->SetDate(jour);
        tardive.CalendrierSessionClick();
        EXPECT_EQ(tardive.Erreurs(), erreur) << jour;
    }
}

TEST_F(SessionsRencontreFenetresTest, AChangeAsksOnlyWhenPlacedMeetingsLeaveTheSpanAndAppliesThePeriod)
{
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
    // Placed from 1030 to 1040, inside the session's first span of 1020 to 1140.
    const uint32_t rencontre = Rencontre(reunion, eleve, Professeur("MARTIN"), {}, 1030, 10);
    const uint32_t calendrier = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t trimestre = vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::Toutes(), calendrier);
    {
        // Wider on both sides: no question, the meeting stays where it is; the period chosen is applied.
        MessagesEnregistres messages(ResultatMessage::Non);
        // Starts from the session's present values, so that only the fields changed below differ.
        TValeursSessionRencontre v = ValeursSessionRencontre(reunion);
        // The new span, 990 to 1170, holds the old one, 1020 to 1140. The recorder would answer
        // No, so a question asked here would also make the change fail.
        v.DebutSession = 990;
        v.Duree = 180;
        v.Periode = trimestre;
        EXPECT_TRUE(AppliquerChangementSession(reunion, v));
        EXPECT_EQ(messages.Nombre(), 0u);
        EXPECT_EQ(DebutDeSession(reunion), 990);
        EXPECT_EQ(DureeSession(reunion), 180);
        EXPECT_EQ(PeriodeSession(reunion), trimestre);
        EXPECT_EQ(Lue(rencontre).Place, 1030);
    }
    {
        // Shifted to a span that does not hold the old one: asked, and No changes nothing.
        MessagesEnregistres messages(ResultatMessage::Non);
        TValeursSessionRencontre v = ValeursSessionRencontre(reunion);
        // 1200 to 1260 has nothing in common with 990 to 1170, the span left by the block above.
        v.DebutSession = 1200;
        v.Duree = 60;
        EXPECT_FALSE(AppliquerChangementSession(reunion, v));
        EXPECT_EQ(messages.Textes(),
                  std::vector<std::string>{TraduireCle("FicCreationSessionRencontreRisqueDepositionnement")});
        EXPECT_EQ(DebutDeSession(reunion), 990);
        EXPECT_EQ(Lue(rencontre).Place, 1030);
    }
    {
        MessagesEnregistres messages(ResultatMessage::Oui);
        TValeursSessionRencontre v = ValeursSessionRencontre(reunion);
        // The same values as the ones just refused: the answer alone makes the difference.
        v.DebutSession = 1200;
        v.Duree = 60;
        EXPECT_TRUE(AppliquerChangementSession(reunion, v));
        EXPECT_EQ(DebutDeSession(reunion), 1200);
        EXPECT_EQ(DureeSession(reunion), 60);
        // The meeting moved with the session's start, or left its place: never outside the session.
        const TRencontre r = Lue(rencontre);
        // Both outcomes are accepted. Keeping its distance of 40 minutes from the old start, the
        // meeting would go to 1240 and end at 1250, before the session's end at 1260.
        EXPECT_TRUE(r.Place == PlaceRencontreAucune || (r.Place >= 1200 && r.Place + r.Duree <= 1260)) << r.Place;
    }
}

TEST_F(SessionsRencontreFenetresTest, TheClassesPanelAddsTheChosenClassesAndRemovesTheFirstSelectedOnly)
{
    const uint32_t a = Classe("3A");
    const uint32_t b = Classe("3B");
    Classe("4A");
    // The student is in 3B, the class that is removed last, so that his meeting can be seen to
    // survive the removal of 3A.
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", b);
    QWidget hote;
    hote.resize(400, 300);
    // The panel is shown while the current genre has a session selected.
    TInstallationCrochet<std::function<uint8_t()>> genre{CrochetsDesAffichages().GenreAffichageCourant,
                                                         [] { return GA::SessionsRencontre; }};
    // The panel shows the classes of the selected session, so the selection is made before the
    // panel is opened.
    AjouterDansListeTrieeSansDoublon(reunion, InfosGenre(GA::SessionsRencontre).Selection);
    AfficherClassesSession(&hote);
    TFicheAffListeClasseSessionRencontre* fiche = FicheClassesSession();
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->Classes().empty());
    {
        // Cancelled: nothing changes.
        vok::test::ReponsesSelection reponses({""});
        EXPECT_FALSE(AjouterClassesSession());
        EXPECT_TRUE(fiche->Classes().empty());
    }
    // 3B is added before 3A, yet the panel is expected to give 3A first: its order is not that of
    // the additions.
    for (const char* nom : {"3B", "3A"}) {
        vok::test::ReponsesSelection reponses({nom});
        EXPECT_TRUE(AjouterClassesSession()) << nom;
    }
    EXPECT_EQ(fiche->Classes(), (std::vector<uint32_t>{a, b}));
    EXPECT_TRUE(fiche->PanelFenetreClasseRencontre->isVisible() || !hote.isVisible());
    // The student of 3B meets the session's teachers only through the classes' courses: give him one by hand.
    const uint32_t rencontre = Rencontre(reunion, eleve, Professeur("MARTIN"), {}, 1030, 10);
    ASSERT_TRUE(AccesRencontre::Chercher(rencontre));

    // Both rows selected: the first (3A) goes, 3B and its student's meeting stay.
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Row numbers count the fixed heading rows, so FixedRows() is the number of the first class.
    // With 3A and 3B listed, the next row is 3B's.
    fiche->ListeClasseSession->SelectionnerLigne(uint32_t(fiche->ListeClasseSession->Liste()->FixedRows()));
    fiche->ListeClasseSession->SelectionnerLigne(uint32_t(fiche->ListeClasseSession->Liste()->FixedRows() + 1));
    fiche->ListeClasseSessionSurSuppression();
    // A single question for two selected rows, in line with the single class that is removed.
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicAffListeClasseSessionRencontreConfirmSupClasse")});
    EXPECT_EQ(fiche->Classes(), std::vector<uint32_t>{b});
    EXPECT_TRUE(AccesRencontre::Chercher(rencontre));
    // 3B goes in turn, with its student's meetings of the session.
    fiche->ListeClasseSession->SelectionnerLigne(uint32_t(fiche->ListeClasseSession->Liste()->FixedRows()));
    // The recorder above still answers Yes, so the second removal goes through as well.
    fiche->ListeClasseSessionSurSuppression();
    EXPECT_TRUE(fiche->Classes().empty());
    EXPECT_FALSE(AccesRencontre::Chercher(rencontre));
    // hote is a local and is destroyed before TearDown runs, so the panel it holds is closed here.
    FermerClassesSession();
}

// The list window shown in its display of the meetings workgroup.
template <class Fiche>
Fiche* ListeDuGenre(uint8_t genre)
{
    // Gives null when the genre has no display or one of another class, so callers check the
    // pointer before they use it. The display keeps the ownership.
    return dynamic_cast<Fiche*>(InfosGenre(genre).Affichage.get());
}

TEST_F(SessionsRencontreFenetresTest, TheSessionListCreatesFromItsCreationRowAndKeepsTheWaitingSessionCurrent)
{
    // Opens the display, and has to live as long as the list pointer taken from it below.
    vok::test::AffichageDeTest affichage("RENC", "SESS", "LISTE");
    auto* liste = ListeDuGenre<TFicheListeSessionRencontre>(GA::SessionsRencontre);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Sessions(), (std::vector<uint32_t>{conseil, reunion}));
    // No calendar: no period column.
    TypeTailleAffichage tailles;
    TRectangleAffichage rectangle{0, 0, 600, 400};
    liste->DimensionnerColonnes(tailles, rectangle);
    EXPECT_FALSE(liste->Liste()->ColonneEstAffichee("6"));
    vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    // Filled again so that both calls start from the same rectangle. The period column is decided
    // when the columns are sized, so the new calendar shows only after this second call.
    rectangle = {0, 0, 600, 400};
    liste->DimensionnerColonnes(tailles, rectangle);
    EXPECT_TRUE(liste->Liste()->ColonneEstAffichee("6"));

    // The creation row runs the dialog; the session made is current and selected.
    TVokStringList* grille = liste->Liste()->Liste();
    // The creation row is the last of the fixed rows, just above the first session.
    const int32_t creation = grille->FixedRows() - 1;
    // The dialog is modal and holds up the call that opens it, so the opening and the answer are
    // given as two functions. The result counts the dialogs answered: exactly one is expected.
    const int reponses = vok::test::RepondreAuxModales(
        [&] {
            TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
            bool continuer = false;
            liste->SaisirCellule(grille, 1, 0, creation, fin, continuer);
        },
        [](QWidget& modale) {
            auto* dialogue = qobject_cast<TFicheCreationSessionRencontre*>(&modale);
            ASSERT_NE(dialogue, nullptr);
            dialogue->EditLibelle->setText(QStringLiteral("Troisièmes"));
            dialogue->CalendrierSession->SetDate(EncodeDate(2024, 10, 22));
            dialogue->CalendrierSessionClick();
            dialogue->BtnValiderClick();
        });
    EXPECT_EQ(reponses, 1);
    ASSERT_TRUE(ChercherSessionDeLibelle("Troisièmes"));
    // The search leaves the session it found as the table's current record, and its number is read
    // from there before anything else moves the table.
    const uint32_t nouvelle = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    EXPECT_EQ(SessionRencontreCourante(), nouvelle);
    EXPECT_EQ(JourSession(nouvelle), EncodeDate(2024, 10, 22));
    EXPECT_EQ(Elements(InfosGenre(GA::SessionsRencontre).Selection), std::vector<uint32_t>{nouvelle});
    EXPECT_EQ(liste->Sessions().size(), 3u);

    // No row selected while the session waits to be selected: it stays current.
    liste->Liste()->ViderSelection();
    liste->ListeSessionsSurSelection(false);
    EXPECT_EQ(SessionRencontreCourante(), nouvelle);

    // The day entered: outside the year, a Sunday, a holiday refused with their message, a school day taken.
    ASSERT_TRUE(CreerJourFerie(EncodeDate(2024, 11, 11), EncodeDate(2024, 11, 11)));
    MessagesEnregistres messages;
    // A null key means that the day is accepted without a message. 5 January 2026 is a Monday, so
    // it is the year that refuses it and not the day of the week.
    const std::vector<std::pair<double, const char*>> jours = {
        {EncodeDate(2026, 1, 5), "FicListeSessionRencontreDateHorsAnnee"},
        {EncodeDate(2024, 10, 13), "FicListeSessionRencontreDateNeCorrespondPas"},
        {EncodeDate(2024, 11, 11), "FicListeSessionRencontreDateFerie"},
        {EncodeDate(2024, 10, 24), nullptr},
    };
    for (const auto& [jour, cle] : jours) {
        messages.Effacer();
        EXPECT_EQ(liste->ValiderJour(nouvelle, jour), cle == nullptr) << jour;
        EXPECT_EQ(messages.Nombre(), cle == nullptr ? 0u : 1u) << jour;
        if (cle != nullptr)
            EXPECT_TRUE(messages.Contient(TraduireCle(cle))) << cle;
    }
    // The session was made for 22 October; of the four days tried, only the accepted one was
    // written.
    EXPECT_EQ(JourSession(nouvelle), EncodeDate(2024, 10, 24));
    // Renamed to its own name, to another's refused.
    EXPECT_TRUE(liste->ValiderLibelle(nouvelle, "Troisièmes"));
    messages.Effacer();
    EXPECT_FALSE(liste->ValiderLibelle(nouvelle, "conseil"));
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicRessoNomDejaDansListe")});
    // "conseil" was refused although its case differs from the other session's name, and the
    // refusal left the name as it was.
    EXPECT_EQ(LibelleSession(nouvelle), "Troisièmes");
}

TEST_F(SessionsRencontreFenetresTest, TheTeacherListShowsTheRateAndSetsTheRoomOfTheSelectedTeachers)
{
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t petit = Professeur("PETIT");
    Rencontre(reunion, eleve, martin, {}, 1030, 10);
    // PETIT: 60 minutes of meetings in a session of 120 where only 40 are free.
    Rencontre(reunion, eleve, petit, {}, 1040, 30);
    Rencontre(reunion, eleve, petit, {}, 1080, 30);
    // The minutes given are those taken away from the teacher: 1020 to 1100 removes 80 of the
    // session's 120 and leaves 40. The 60 minutes of meetings over 40 make the 150% read below.
    ASSERT_TRUE(CreerDisponibilite(reunion, GenreElementRencontre::Professeur, petit, Minutes(1020, 1100)));
    // MARTIN: not one free minute.
    ASSERT_TRUE(CreerDisponibilite(reunion, GenreElementRencontre::Professeur, martin, Minutes(1020, 1140)));
    const uint32_t salle = Salle("B12");

    // Opened once the meetings exist, since the list is filled at its opening and then changes
    // only with a refresh.
    vok::test::AffichageDeTest affichage("RENC", "PROF", "INDISPO");
    auto* liste = ListeDuGenre<TFicheListeProfesseurRencontre>(GA::Professeurs);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 2u);
    const uint8_t taux = IndiceColonneProfesseurs("ColProfTOPRencontre");
    // The position is looked up at each call, because the rows may have moved since the last one.
    const auto texte = [&](uint32_t professeur) {
        return TexteCelluleProfesseurALaPosition(ContenuListeProfesseurs,
                                                 PositionDuProfesseur(ContenuListeProfesseurs, professeur), taux);
    };
    // With no free minute there is nothing to divide by, so the cell holds this mark instead of a
    // percentage.
    EXPECT_EQ(texte(martin), "XXX");
    EXPECT_EQ(texte(petit), "150%");
    EXPECT_GT(ModeleLignesProfesseurs().TauxRencontre(petit), 100);

    // A teacher added meanwhile shows after a refresh that keeps the list's own selection only.
    Rencontre(reunion, eleve, Professeur("BERNARD"), {}, 1100, 10);
    {
        // With the mode on, the refresh keeps the rows already there and BERNARD stays out: 2
        // teachers. With it off, the list is built again and counts 3. Each guard covers its own
        // block, so the mode does not reach the next step.
        vok::test::GardeValeur<bool> mode{ModeActualisation, true};
        liste->Actualiser(false);
    }
    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 2u);
    {
        vok::test::GardeValeur<bool> mode{ModeActualisation, false};
        liste->Actualiser(false);
    }
    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 3u);

    // The room chosen goes to every selected teacher.
    TListeCardinaux& selection = InfosGenre(GA::Professeurs).Selection;
    // This is the genre's own list, taken by reference: what is written here is what the command
    // reads.
    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(martin, selection);
    AjouterDansListeTrieeSansDoublon(petit, selection);
    vok::test::ReponsesSelection reponses({"B12"});
    // The room is given for the current session, "Réunion", which is why both checks below ask for
    // that session.
    EXPECT_TRUE(AffecterSalleProfesseursRencontre({}));
    EXPECT_EQ(SalleDuProfesseurDansSession(martin, reunion), salle);
    EXPECT_EQ(SalleDuProfesseurDansSession(petit, reunion), salle);
}

} // namespace test_sessions_rencontre_fenetres
