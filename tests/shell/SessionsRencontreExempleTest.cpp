// The meetings workgroup on the example school: its sessions list makes a session from its creation row through
// the session dialog, and that session becomes the current one; its sessions, teachers and parents tabs show
// their displays; the block of a selected meeting in a teacher's grid offers the main menu's meeting commands.

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/files/VclFichi.h"
#include "meetings/AffichagesRencontres.h"
#include "shell/EtatMenus.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/ui/FicCreationSessionRencontre.h"
#include "meetings/ui/FicheAffIndisponibiliteRencontre.h"
#include "meetings/ui/FicheAffichageOngletResponsable.h"
#include "meetings/ui/FicheCalculRencontres.h"
#include "meetings/ui/FicheEleveRencontre.h"
#include "meetings/ui/FicheListeSessionRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/FicheListeProfesseurRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "framework/base/Dictionnaire.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/JoursOuvres.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Responsables.h"
#include "settings/InfosBase.h"
#include "shell/EcoleExempleOuverte.h"
#include "support/EleveDeTest.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Professeurs.h"
#include "shell/ElementDeMenu.h"
#include "shell/TableDesCommandes.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace sessions_rencontre_exemple {

using namespace vok::test;

// Each test builds its own student, guardian and session on the example school, deletes any
// session it made, and leaves the display it found on screen.
class SessionsRencontreExemple : public EcoleExempleDemarree {
protected:
    void SetUp() override
    {
        // The path can only be read once the base class has started the program.
        EcoleExempleDemarree::SetUp();
        CheminDepart = ApplicationVok().CheminAffichageCourant();
    }
    // The program keeps its last display for the next start: the meetings workgroup left behind would take
    // the calculation command from the tests that follow.
    void TearDown() override
    {
        // Done before the base TearDown, while the program is still there to change display. An
        // empty path means there is nothing to go back to.
        if (!CheminDepart.empty())
            Afficher(CheminDepart);
        EcoleExempleDemarree::TearDown();
    }
    // Path of the display shown when the test began; it stays empty when the start did not get
    // that far.
    std::string CheminDepart;
};

TEST_F(SessionsRencontreExemple, TheCreationRowOfTheSessionsListMakesTheNewSessionCurrent)
{
    // The example school has no students: one with a guardian lets the meetings be managed.
    InfosBase().GestionEleves = true;
    uint32_t classe = 0;
    // The walk stops at the first class other than the nameless one and leaves its number in
    // classe, where the student is then placed.
    ParcourirClasses(3, [&] {
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        return classe != ClasseSansNom();
    });
    AjouterEleveDeTest("DURAND", "Léa", classe);
    ASSERT_TRUE(CreerResponsable("DURAND", "Paul", "", CiviliteSansLibelle()));
    ASSERT_EQ(Afficher("RENC.SESS.LISTE"), "RENC.SESS.LISTE") << ::testing::PrintToString(messages.Textes());
    auto* liste =
        dynamic_cast<TFicheListeSessionRencontre*>(InfosGenre(GenreAffichageRencontres::SessionsRencontre).Affichage.get());
    ASSERT_NE(liste, nullptr);
    // The count is taken before the creation, so the check does not depend on how many sessions
    // the school already holds.
    const size_t avant = liste->Sessions().size();
    // The first open school day of the year.
    double jour = std::floor(PremiereDate());
    while (ValeurJourDeDate(JoursOuvresDeBase(-1), jour) == 0)
        jour += 1;
    TVokStringList* grille = liste->Liste()->Liste();
    const int reponses = RepondreAuxModales(
        [&] {
            // The creation row is the last fixed row, just above the first session: with two fixed
            // rows it is row 1. Editing its cell opens the session dialog and does not return
            // before the dialog is answered.
            TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
            bool continuer = false;
            liste->SaisirCellule(grille, 1, 0, grille->FixedRows() - 1, fin, continuer);
        },
        [&](QWidget& modale) {
            auto* dialogue = qobject_cast<TFicheCreationSessionRencontre*>(&modale);
            ASSERT_NE(dialogue, nullptr);
            // Label and date are filled in before validation, and the calendar's click handler is
            // called after SetDate so that it runs with the chosen day already in place.
            dialogue->EditLibelle->setText(QStringLiteral("Rencontres parents-professeurs"));
            dialogue->CalendrierSession->SetDate(jour);
            dialogue->CalendrierSessionClick();
            Capturer(*dialogue, QStringLiteral("session-rencontre-dialogue"));
            dialogue->BtnValiderClick();
        });
    EXPECT_EQ(reponses, 1);
    // The search leaves the session it finds current in its table, so the number read on the next
    // line is that of the new session.
    ASSERT_TRUE(ChercherSessionDeLibelle("Rencontres parents-professeurs"));
    const uint32_t session = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    // The workgroup's current session is kept apart from the table's current record: this shows
    // that the dialog set it too.
    EXPECT_EQ(SessionRencontreCourante(), session);
    EXPECT_EQ(liste->Sessions().size(), avant + 1);
    TraiterEvenementsAffichages();
    Capturer(*ecran, QStringLiteral("sessions-rencontres"));
    // The base is left as it was opened.
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    // The flags are cleared last, since creating and deleting the session are themselves changes
    // to the base.
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
}

TEST_F(SessionsRencontreExemple, TheSessionsTeachersAndParentsTabsShowTheirDisplays)
{
    InfosBase().GestionEleves = true;
    uint32_t classe = 0;
    ParcourirClasses(3, [&] {
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        return classe != ClasseSansNom();
    });
    AjouterEleveDeTest("DURAND", "Léa", classe);
    ASSERT_TRUE(CreerResponsable("DURAND", "Paul", "", CiviliteSansLibelle()));
    // Afficher gives back the path actually reached, so a refused display shows up as another
    // path, and the recorded messages are printed to tell why.
    for (const char* chemin : {"RENC.SESS.LISTE", "RENC.PROF.INDISPO", "RENC.PARELE.INDISPO", "RENC.PARELE.VOK",
                               "RENC.PARELE.COURS", "RENC.PARELE.FICHE"}) {
        EXPECT_EQ(Afficher(chemin), chemin) << ::testing::PrintToString(messages.Textes());
        TraiterEvenementsAffichages();
    }
    // Asked for again because the loop ended on another display, and the checks below depend on
    // which one is on screen.
    ASSERT_EQ(Afficher("RENC.PARELE.INDISPO"), "RENC.PARELE.INDISPO");
    EXPECT_NE(FicheAffichageOngletResponsable("TFicheAffichageOngletDisponibiliteResponsable"), nullptr);
    EXPECT_TRUE(EleveRencontreIntegree());
    ASSERT_EQ(Afficher("RENC.SESS.LISTE"), "RENC.SESS.LISTE");
    // Moving from the parents tab to the sessions tab swaps the two states: the unavailability
    // display is now shown and the student part is no longer integrated.
    EXPECT_TRUE(IndisponibiliteRencontreAffichee());
    EXPECT_FALSE(EleveRencontreIntegree());
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
}

// A session of two meetings placed from the menu: « Lancer le calcul » of the calculation window places both,
// « Fermer » frees the window.
TEST_F(SessionsRencontreExemple, TheCalculationCommandOfTheMeetingsWorkgroupPlacesTheSession)
{
    InfosBase().GestionEleves = true;
    uint32_t classe = 0;
    ParcourirClasses(3, [&] {
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        return classe != ClasseSansNom();
    });
    const uint32_t eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
    ASSERT_TRUE(CreerResponsable("DURAND", "Paul", "", CiviliteSansLibelle()));
    // The guardian's number is taken while that record is current. CreerResponsablesEleve then
    // makes the student's link record, and the next call writes the guardian into it as the first
    // one.
    const uint32_t pere = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(CreerResponsablesEleve(eleve));
    ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(pere));
    // Two different teachers give two meetings for the same student. The walk stops as soon as
    // both are found, and the size is asserted because it also ends when the table runs out.
    std::vector<uint32_t> professeurs;
    ParcourirProfesseurs(3, [&] {
        const uint32_t p = XiNumeroCourant(cadre::Handle(TableProfesseur));
        if (p != ProfesseurSansNom())
            professeurs.push_back(p);
        return professeurs.size() == 2;
    });
    ASSERT_EQ(professeurs.size(), 2u);
    double jour = std::floor(PremiereDate());
    while (ValeurJourDeDate(JoursOuvresDeBase(-1), jour) == 0)
        jour += 1;
    ASSERT_TRUE(CreerSessionRencontre("Réunion de test", jour, 1020, 60, 10, 0));
    const uint32_t session = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    // The function returns a reference, so this sets the session on which the list and the
    // calculation will work.
    SessionRencontreCourante() = session;
    std::vector<uint32_t> rencontres;
    for (uint32_t p : professeurs) {
        ASSERT_TRUE(CreerRencontre(session, eleve, p));
        // Each number is read before the next creation makes another meeting current; the list
        // serves to check every meeting after the run.
        rencontres.push_back(XiNumeroCourant(cadre::Handle(TableRencontre)));
    }
    ASSERT_EQ(Afficher("RENC.RENC.LISTE"), "RENC.RENC.LISTE") << ::testing::PrintToString(messages.Textes());
    // The command depends on the workgroup shown, so its availability is checked after the display
    // is reached and before the command is launched.
    ASSERT_TRUE(TableDesCommandes().Disponible("Lanceruncalcul1"));
    LancerElementDeMenu("Lanceruncalcul1");
    // This window is modal but the command returns while it is still open, so it is picked up as
    // the active modal widget instead of being answered through RepondreAuxModales. The QPointer
    // turns null when the window is destroyed, which the end of the test relies on.
    QPointer<TFicheCalculRencontres> fiche = qobject_cast<TFicheCalculRencontres*>(QApplication::activeModalWidget());
    ASSERT_FALSE(fiche.isNull());
    // The click runs the calculation before it returns, so the states can be read straight after.
    QTest::mouseClick(fiche->BoutonLancerCalcul(), Qt::LeftButton);
    for (uint32_t n : rencontres)
        EXPECT_EQ(+LireRencontre(n).Etat, EtatRencontre::Placee) << n;
    Capturer(*fiche, QStringLiteral("calcul-rencontres"));
    QTest::mouseClick(fiche->BoutonAnnuler(), Qt::LeftButton);
    // A widget released with deleteLater is only destroyed when its deferred event is handled.
    // Sending those events here makes it happen now, without going back to an event loop;
    // otherwise the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fiche.isNull());
    EXPECT_TRUE(messages.Textes().empty()) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
}

// Every display of the meetings workgroup on a session of two meetings, one teacher and one student selected in
// their lists: each is reached from the tree and shows without a message.
TEST_F(SessionsRencontreExemple, EveryDisplayOfTheMeetingsWorkgroupShowsOnASessionWithMeetings)
{
    InfosBase().GestionEleves = true;
    uint32_t classe = 0;
    ParcourirClasses(3, [&] {
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        return classe != ClasseSansNom();
    });
    const uint32_t eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
    ASSERT_TRUE(CreerResponsable("DURAND", "Paul", "", CiviliteSansLibelle()));
    const uint32_t pere = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(CreerResponsablesEleve(eleve));
    ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(pere));
    std::vector<uint32_t> professeurs;
    ParcourirProfesseurs(3, [&] {
        const uint32_t p = XiNumeroCourant(cadre::Handle(TableProfesseur));
        if (p != ProfesseurSansNom())
            professeurs.push_back(p);
        return professeurs.size() == 2;
    });
    ASSERT_EQ(professeurs.size(), 2u);
    double jour = std::floor(PremiereDate());
    while (ValeurJourDeDate(JoursOuvresDeBase(-1), jour) == 0)
        jour += 1;
    ASSERT_TRUE(CreerSessionRencontre("Réunion de test", jour, 1020, 90, 10, 0));
    const uint32_t session = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    SessionRencontreCourante() = session;
    for (uint32_t p : professeurs)
        ASSERT_TRUE(CreerRencontre(session, eleve, p));
    // Selected through the hooks before any display is opened, so that those built on a teacher or
    // a student have one to show from the start. Taking the front is valid because two teachers
    // were asserted above.
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({professeurs.front()});
    CrochetsDesAffichagesRencontres().SelectionnerEleves({eleve});
    for (const char* chemin :
         {"RENC.SESS.LISTE", "RENC.PROF.INDISPO", "RENC.PROF.DESI", "RENC.PROF.COURS", "RENC.PROF.VOK",
          "RENC.PARELE.INDISPO", "RENC.PARELE.DESI", "RENC.PARELE.COURS", "RENC.PARELE.VOK", "RENC.PARELE.FICHE",
          "RENC.RENC.LISTE", "RENC.RENC.VOK", "RENC.RENC.PLANNING", "RENC.RENC.TAB"}) {
        EXPECT_EQ(Afficher(chemin), chemin) << ::testing::PrintToString(messages.Textes());
        TraiterEvenementsAffichages();
        // The dots are replaced so that the path can serve in the capture's name: RENC.RENC.TAB
        // gives affichage-RENC-RENC-TAB.
        std::string nom = chemin;
        std::replace(nom.begin(), nom.end(), '.', '-');
        Capturer(*ecran, QString::fromStdString("affichage-" + nom));
    }
    // The menu state has to follow the display: the meetings table is reported while it is shown,
    // and no longer once the teachers' wishes have taken its place.
    ASSERT_EQ(Afficher("RENC.RENC.TAB"), "RENC.RENC.TAB");
    EXPECT_TRUE(CrochetsDeLEtatDesMenus().TableRencontresAffichee());
    ASSERT_EQ(Afficher("RENC.PROF.DESI"), "RENC.PROF.DESI");
    EXPECT_TRUE(CrochetsDeLEtatDesMenus().DesideratasRencontresAffiches());
    EXPECT_FALSE(CrochetsDeLEtatDesMenus().TableRencontresAffichee());
    EXPECT_TRUE(messages.Textes().empty()) << ::testing::PrintToString(messages.Textes());
    // The sessions list is shown first, so that no display of the session's meetings is on screen
    // when the session is deleted.
    ASSERT_EQ(Afficher("RENC.SESS.LISTE"), "RENC.SESS.LISTE");
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
}

// Right-clicked, the block of a selected meeting in a teacher's grid offers the main menu's meeting commands;
// an unselected one offers nothing. Its lock locks the meeting, and the grid, built again, draws the lock on the
// block's colour.
TEST_F(SessionsRencontreExemple, TheBlockOfASelectedMeetingOffersTheMeetingCommandsOfTheMainMenu)
{
    InfosBase().GestionEleves = true;
    uint32_t classe = 0;
    ParcourirClasses(3, [&] {
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        return classe != ClasseSansNom();
    });
    const uint32_t eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
    ASSERT_TRUE(CreerResponsable("DURAND", "Paul", "", CiviliteSansLibelle()));
    const uint32_t pere = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(CreerResponsablesEleve(eleve));
    ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(pere));
    uint32_t professeur = 0;
    // One teacher is enough here: the walk stops at the first one other than the nameless one.
    ParcourirProfesseurs(3, [&] {
        professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        return professeur != ProfesseurSansNom();
    });
    double jour = std::floor(PremiereDate());
    while (ValeurJourDeDate(JoursOuvresDeBase(-1), jour) == 0)
        jour += 1;
    ASSERT_TRUE(CreerSessionRencontre("Réunion de test", jour, 1020, 60, 10, 0));
    const uint32_t session = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    SessionRencontreCourante() = session;
    ASSERT_TRUE(CreerRencontre(session, eleve, professeur));
    const uint32_t rencontre = XiNumeroCourant(cadre::Handle(TableRencontre));
    // The search makes the meeting current, as PlacerRencontreCourante takes no number. It has to
    // be placed before the display opens, because the test looks for its block in the grid.
    ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
    ASSERT_TRUE(PlacerRencontreCourante(EtatRencontre::Placee, 1030, true));
    ASSERT_EQ(Afficher("RENC.PROF.VOK"), "RENC.PROF.VOK") << ::testing::PrintToString(messages.Textes());
    // The teacher chosen in the tab's list, as a click there does.
    auto* liste = dynamic_cast<TFicheListeProfesseurRencontre*>(
        InfosGenre(GenreAffichageRencontres::Professeurs).Affichage.get());
    ASSERT_NE(liste, nullptr);
    // The selection is passed as a sorted list without duplicates. Writing it from code is
    // followed by the list's handler, called by hand, so that the grid is built for this teacher.
    TListeCardinauxTemporaire choisi;
    AjouterDansListeTrieeSansDoublon(professeur, choisi.L);
    liste->EcrireSelection(choisi.L);
    liste->ListeProfesseursSurSelection();
    TraiterEvenementsAffichages();
    // The grid of the display as it stands (a refresh builds another).
    const auto grille = []() -> TGrilleRencontre* {
        // Fetched at each call and never kept, because a refresh destroys the grid; null when the
        // display has no form.
        TFicheGrilleRencontre* fiche = FicheGrilleRencontre();
        return fiche != nullptr ? fiche->Grille() : nullptr;
    };
    ASSERT_NE(grille(), nullptr);
    // Goes from the current grid to its first day and then to the meeting's block. A null at any
    // step gives null, so a lost block fails an assertion instead of crashing the test.
    const auto bloc = [&]() -> TBlocShapeRencontre* {
        TBlocRencontre* b = grille() != nullptr ? grille()->Journee(0)->BlocDe(rencontre) : nullptr;
        return b != nullptr ? b->Forme() : nullptr;
    };
    ASSERT_NE(bloc(), nullptr);
    // The menu belongs to the grid and changes with it, so it too is asked for again each time.
    const auto menu = [&]() -> QMenu* { return grille() != nullptr ? grille()->MenuRencontres.data() : nullptr; };
    ASSERT_NE(menu(), nullptr);
    const auto clicDroit = [&] {
        // The event carries the same point twice, within the block and on the screen, since a
        // pop-up is placed by screen coordinates. sendEvent delivers it at once, so the menu can
        // be checked on return.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), bloc()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(bloc(), &e);
    };
    // The meeting is not selected yet, so the right click must leave the menu closed.
    clicDroit();
    EXPECT_FALSE(menu()->isVisible());

    QTest::mouseClick(bloc(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(SelectionRencontres().Contient(rencontre));
    // The menus' idle pass brings their state up to date with the new selection before the pop-up
    // is asked for. The block is checked again afterwards, as it may have been replaced.
    menus->PasseInactivite();
    ASSERT_NE(bloc(), nullptr);
    // Kept as the picture of the selected block before it is locked; its corner is compared at the
    // end.
    const QImage ouvert = Capturer(*bloc(), QStringLiteral("bloc-rencontre-selectionne"));
    // What the pop-up offers as it opens.
    clicDroit();
    ASSERT_NE(menu(), nullptr);
    ASSERT_TRUE(menu()->isVisible());
    // Disabled commands are put in brackets and separators become a dash, so a single comparison
    // checks the texts, their order and that each command is enabled. The lock command is kept on
    // the way, to be triggered later.
    std::vector<std::string> items;
    QAction* verrouiller = nullptr;
    for (QAction* a : menu()->actions()) {
        const std::string texte = a->isSeparator() ? "-" : a->text().toStdString();
        items.push_back(a->isEnabled() || texte == "-" ? texte : "(" + texte + ")");
        if (texte == TraduireCle("WinMenuContextuelVerrouiller"))
            verrouiller = a;
    }
    const auto T = [](const char* cle) { return TraduireCle(cle); };
    EXPECT_EQ(items, (std::vector<std::string>{T("WinMenuContextuelDepositionner"), "-", T("WinMenuContextuelVerrouiller"),
                                               T("WinMenuContextuelDeverrouiller"), "-", T("WinMenuContextuelModifier"),
                                               "-", T("WinMenuContextuelSupprimer")}));
    ASSERT_NE(verrouiller, nullptr);
    // The answer is prepared before the trigger, because locking asks for confirmation while the
    // command runs.
    messages.Repondre({ResultatMessage::Oui});
    // Follows the grid as it stands now and turns null if that grid is destroyed, which later
    // proves that the display was rebuilt and not merely repainted.
    const QPointer<TGrilleRencontre> avant = grille();
    verrouiller->trigger();
    // Triggering the action from code does not close the pop-up, so it is hidden before the events
    // that rebuild the grid are processed.
    menu()->hide();
    TraiterEvenementsAffichages();
    EXPECT_EQ(+LireRencontre(rencontre).Etat, EtatRencontre::Verrouillee);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffRencontreConfimerVerrouillage")))
        << ::testing::PrintToString(messages.Textes());
    // The display refreshed with the list: a grid of its own, whose block draws the lock without its fuchsia.
    EXPECT_TRUE(avant.isNull());
    ASSERT_NE(bloc(), nullptr);
    const QImage image = Capturer(*bloc(), QStringLiteral("bloc-rencontre-verrouille"));
    // Counts the pixels that are exactly (255, 0, 255); a single one would mean that the picture's
    // background colour had been drawn along with the lock.
    int32_t fuchsia = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            fuchsia += image.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
    EXPECT_EQ(fuchsia, 0);
    // Equal sizes make the two corners comparable pixel by pixel.
    ASSERT_EQ(image.size(), ouvert.size());
    // The top right corner, at most 24 by 24: a block 100 wide and 18 high gives columns 76 to 99
    // and rows 0 to 17. It must differ from the earlier picture, which is how the drawn lock is
    // detected.
    const QRect coin(image.width() - 24, 0, 24, std::min(image.height(), 24));
    EXPECT_NE(image.copy(coin), ouvert.copy(coin));
    ASSERT_EQ(Afficher("RENC.SESS.LISTE"), "RENC.SESS.LISTE");
    // The selection still holds this meeting's number, so it is emptied before the session is
    // deleted.
    SelectionRencontres().Vider(0);
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
}

} // namespace sessions_rencontre_exemple
