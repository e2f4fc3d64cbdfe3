/*
 * Exercises the lists of meetings in their displays, the form of the unplaced meetings with its
 * "place all" run, the priority dialog, and the teachers' and parents' lists. AffichageDeTest
 * opens a display, the test selects rows and calls the form's handlers, and the results are read
 * from the shared rows, the shared selection and the records. Sort columns, the folded state of
 * the tab and the current session outlive a display, which several tests rely on and others have
 * to undo. The second fixture adds unplaced meetings and a form of its own, outside a display.
 */
#include "meetings/BaseRencontres.h"

#include "lists/ui/FicheAffEleves.h"
#include "lists/WinAffEleve.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/waits/QxPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/ResoluteurRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/ui/FicSelecPrioriteRencontre.h"
#include "meetings/ui/FicheAffichageListeRencontre.h"
#include "meetings/ui/FicheEleveRencontre.h"
#include "meetings/ui/FicheListeRencontre.h"
#include "meetings/ui/FicheRencontreNonPlaces.h"
#include "meetings/ui/WinAffRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "shell/EtatMenus.h"
#include "support/EleveDeTest.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_liste_rencontre {

namespace GA = GenreAffichageRencontres;

TFicheListeRencontre* ListeDesRencontres()
{
    // Gives null when the genre has no display or when the display is of another type, so callers
    // assert on it first. The genre keeps the ownership, and the pointer is good while the display
    // stays open.
    return dynamic_cast<TFicheListeRencontre*>(InfosGenre(GA::Rencontres).Affichage.get());
}

TFicheEleveRencontre* ListeDesEleves()
{
    return dynamic_cast<TFicheEleveRencontre*>(InfosGenre(GA::Eleves).Affichage.get());
}

// The evening of MARTIN (session current) with BERNARD beside him; the lists' state put back at the end.
class ListeRencontreTest : public vok::test::BaseRencontres {
protected:
    ListeRencontreTest() : BaseRencontres(28) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        bernard = Professeur("BERNARD");
        // DURAND has just a first guardian and PETIT just a second one. The tests can thus tell a
        // list that looks at the first place alone from one that finds the guardian who exists.
        Gardiens(durand, pere, 0);
        Gardiens(petit, 0, mere);
    }
    void TearDown() override
    {
        // The form of the unplaced meetings is closed and its deferred deletions are carried out
        // at once, as no event loop runs between two tests. Widgets still waiting would otherwise
        // outlive the selection and the rows freed below.
        FermerRencontresNonPlacees();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SelectionRencontres().Vider(0);
        // The sort column is kept for the whole run, so a test that sorts on the duration would
        // change the order of the rows in the next ones.
        ColonneTriRencontres() = "ColNomProfesseur";
        LibererContenuListeRencontres();
        LibererSelectionsParGenre();
        InitialiserAffichagesRencontres();
        BaseRencontres::TearDown();
    }
    // The meeting failed with the reason's code.
    static void EnEchec(uint32_t rencontre, uint32_t code)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
        auto* r = AccesRencontre::Courant();
        r->Etat = EtatRencontre::Echec;
        r->CodeEchec = code;
        ASSERT_TRUE(XiModifier(r));
    }
    uint32_t session = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, mere = 0;
};

TEST_F(ListeRencontreTest, TheMeetingsTabListsTheSessionAndKeepsTheSortColumnChosenForTheRun)
{
    // Without a current session the tab must open empty, with a count of 0 / 0 and the default
    // sort, before the session is put back.
    SessionRencontreCourante() = 0;
    {
        vok::test::AffichageDeTest affichage("RENC", "RENC", "LISTE");
        TFicheListeRencontre* liste = ListeDesRencontres();
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(NombreLignesRencontres(), 0u);
        EXPECT_EQ(liste->Liste()->LibelleExtraction().Caption(), QStringLiteral("0 / 0"));
        EXPECT_EQ(liste->Liste()->ColonneDeTri(1), "ColNomProfesseur");
        EXPECT_FALSE(liste->AvecRencontresNonPlacees());
    }
    SessionRencontreCourante() = session;
    Rencontre(session, durand, martin, {pere}, 1030, 10);
    // Unplaced and 15 minutes long, against 10 for MARTIN's meeting. Sorting on the teacher puts
    // BERNARD first and sorting on the duration puts MARTIN first, so the two orders cannot be
    // confused.
    Rencontre(session, petit, bernard, {mere}, PlaceRencontreAucune, 15);
    {
        vok::test::AffichageDeTest affichage("RENC", "RENC", "LISTE");
        TFicheListeRencontre* liste = ListeDesRencontres();
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->Liste()->LibelleExtraction().Caption(), QStringLiteral("2 / 2"));
        // On the teacher's name: BERNARD's unplaced meeting first.
        EXPECT_EQ(TexteCelluleRencontre(ColonneRencontre::Debut, LigneRencontre(1)),
                  TraduireCle("WinAffRencontreNonPlacee"));
        // Setting the column on the list is not enough: the handler, called here by hand, stores
        // it for the run and sorts the rows again.
        liste->Liste()->AffecterColonneDeTri(1, "ColDureeRencontre");
        liste->ListeRencontresSurTrierColonnes();
        EXPECT_EQ(ColonneTriRencontres(), "ColDureeRencontre");
        // EXPECT_EQ binds its arguments by reference. The unary plus hands it a plain value
        // instead of the field itself.
        EXPECT_EQ(+LigneRencontre(1).Professeur, martin);
    }
    vok::test::AffichageDeTest affichage("RENC", "RENC", "LISTE");
    ASSERT_NE(ListeDesRencontres(), nullptr);
    // A new list, opened after the other was destroyed: the column can come from nowhere but the
    // value kept for the run.
    EXPECT_EQ(ListeDesRencontres()->Liste()->ColonneDeTri(1), "ColDureeRencontre");
    EXPECT_EQ(+LigneRencontre(1).Professeur, martin);
}

TEST_F(ListeRencontreTest, TheHintsNameWhatTheCellsShowAndTheReasonOfAFailure)
{
    const uint32_t echec = Rencontre(session, durand, martin, {pere});
    const uint32_t code = TRaisonEchecRencontreParIndispoCroisee().CodeRaison();
    EnEchec(echec, code);
    // Only the student's second guardian comes.
    Rencontre(session, petit, bernard, {mere}, 1030);
    vok::test::AffichageDeTest affichage("RENC", "RENC", "LISTE");
    TFicheListeRencontre* liste = ListeDesRencontres();
    ASSERT_NE(liste, nullptr);
    // The row is looked up and not assumed. With two rows in all, the other meeting is on the one
    // that is left.
    const uint32_t ligneEchec = LigneDeRencontre(echec);
    const uint32_t lignePetit = ligneEchec == 1 ? 2 : 1;
    EXPECT_EQ(HintCelluleRencontre("ColEtatRencontre", ligneEchec), CreerRaisonEchecRencontre(code)->Libelle());
    // Guards the line above, which two empty strings would satisfy.
    EXPECT_FALSE(HintCelluleRencontre("ColEtatRencontre", ligneEchec).empty());
    // This meeting is placed and has not failed, so its state has no reason to tell.
    EXPECT_EQ(HintCelluleRencontre("ColEtatRencontre", lignePetit), "");
    // PETIT has no first guardian; the hint must still name the mother, who holds the second
    // place.
    EXPECT_EQ(HintCelluleRencontre("ColResponsable", lignePetit), NomCompletResponsable(mere));
    EXPECT_EQ(HintCelluleRencontre("ColNomProfesseur", lignePetit), NomCompletProfesseur(bernard, 7));
    EXPECT_EQ(HintCelluleRencontre("ColVoeuProfesseur", lignePetit), TexteVoeu(LigneRencontre(lignePetit).VoeuProfesseur));
    EXPECT_EQ(HintCelluleRencontre("ColDureeRencontre", lignePetit), "");
}

TEST_F(ListeRencontreTest, BesideTheGridTheUnplacedTabFoldsWithoutMeetingsAndOneRowHidesTheMultiSelectionTitle)
{
    // Both meetings are placed, so there is nothing to list in the unplaced tab and it must stay
    // folded and disabled.
    Rencontre(session, durand, martin, {pere}, 1030);
    Rencontre(session, petit, martin, {mere}, 1040);
    vok::test::AffichageDeTest affichage("RENC", "RENC", "VOK");
    TFicheListeRencontre* liste = ListeDesRencontres();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->AvecRencontresNonPlacees());
    TFicheRencontreNonPlaces* nonPlacees = FicheRencontresNonPlacees();
    ASSERT_NE(nonPlacees, nullptr);
    // The form's panel is hosted inside a tab of the list, where the user sees it beside the grid.
    EXPECT_EQ(nonPlacees->PanelPere->parentWidget(), liste->TabRencontreNonPlaces());
    TRectangleAffichage rectangle{0, 0, 700, 500};
    liste->DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
    TQxbsSkinPageControlPopup* page = liste->PageRencontreNonPlaces();
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(page->Deploye);
    EXPECT_EQ(page->tabText(0), QString::fromStdString(TraduireCle("FicRencontreNonPlaceAucuneRencontreNonPlace")));

    TQxSkinListe& l = *liste->Liste();
    l.SelectionnerLigne(1);
    // The handler is called by hand after the row is selected. It fills the shared selection and
    // decides whether the title for several meetings shows.
    liste->ListeRencontresSurSelection();
    EXPECT_TRUE(nonPlacees->PanelTitreMultiSelection->isHidden());
    EXPECT_EQ(SelectionRencontres().Rencontres(), std::vector<uint32_t>{RencontreDeLigne(1)});
    // Selecting a second row adds to the first, which is why two meetings are expected below.
    l.SelectionnerLigne(2);
    liste->ListeRencontresSurSelection();
    EXPECT_FALSE(nonPlacees->PanelTitreMultiSelection->isHidden());
    EXPECT_EQ(SelectionRencontres().Rencontres().size(), 2u);
}

TEST_F(ListeRencontreTest, BesideTheGuardiansGridTheStudentsListShowsTheUnplacedTabOfTheGuardianPicked)
{
    // The one unplaced meeting of the evening, DURAND's. The other two are placed and must not
    // reach the tab.
    const uint32_t nonPlacee = Rencontre(session, durand, martin, {pere});
    Rencontre(session, durand, bernard, {pere}, 1030);
    Rencontre(session, petit, martin, {mere}, 1040);
    // Beside the unavailabilities the list has no such tab.
    {
        vok::test::AffichageDeTest affichage("RENC", "PARELE", "INDISPO");
        TFicheEleveRencontre* liste = ListeDesEleves();
        ASSERT_NE(liste, nullptr);
        EXPECT_FALSE(liste->AvecRencontresNonPlacees());
        EXPECT_EQ(FicheRencontresNonPlacees(), nullptr);
    }
    // The students picked in the list of the display; the grid beside it refreshed as the shell does (it leaves
    // alone the forms of a base other than the first, as the test's is).
    auto choisir = [](const vok::test::AffichageDeTest& affichage, TFicheEleveRencontre& liste,
                      const std::vector<uint32_t>& eleves) {
        TRectangleAffichage rectangle{0, 0, 400, 600};
        liste.DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
        liste.Liste()->ViderSelection();
        for (uint32_t e : eleves)
            liste.Liste()->SelectionnerLigne(PositionDeLEleve(e));
        liste.ListeElevesSurSelection();
        affichage.Fiche()->Actualiser(1);
    };
    {
        vok::test::AffichageDeTest affichage("RENC", "PARELE", "VOK");
        TFicheEleveRencontre* liste = ListeDesEleves();
        ASSERT_NE(liste, nullptr);
        ASSERT_TRUE(liste->AvecRencontresNonPlacees());
        TFicheRencontreNonPlaces* nonPlacees = FicheRencontresNonPlacees();
        ASSERT_NE(nonPlacees, nullptr);
        EXPECT_EQ(nonPlacees->PanelPere->parentWidget(), liste->TabRencontreNonPlaces());
        // DURAND: her father's unplaced meeting, the tab unfolded under the list with its count.
        choisir(affichage, *liste, {durand});
        // DURAND's meeting with BERNARD is placed at 1030 and is therefore left out; the count in
        // the tab's text agrees with the single meeting listed.
        EXPECT_EQ(nonPlacees->RencontresNonPlacees(), std::vector<uint32_t>{nonPlacee});
        TQxbsSkinPageControlPopup* page = liste->PageRencontreNonPlaces();
        EXPECT_TRUE(page->isEnabled());
        EXPECT_TRUE(page->Deploye);
        EXPECT_EQ(page->tabText(0).toStdString(), TraduireCle("FicRencontreNonPlaceRencontreNonPlace") + ": 1");
        EXPECT_TRUE(nonPlacees->PanelTitreMultiSelection->isHidden());
        // The bottom of the list and the top of the tab are compared in the window's coordinates,
        // since the two widgets may have different parents.
        EXPECT_LT(liste->Liste()->mapTo(page->window(), QPoint(0, liste->Liste()->height())).y(),
                  page->mapTo(page->window(), QPoint(0, 0)).y());
        // Both students: the multi-selection title. PETIT's mother has nothing unplaced.
        choisir(affichage, *liste, {durand, petit});
        EXPECT_FALSE(nonPlacees->PanelTitreMultiSelection->isHidden());
        choisir(affichage, *liste, {petit});
        EXPECT_TRUE(nonPlacees->RencontresNonPlacees().empty());
        EXPECT_FALSE(page->isEnabled());
        EXPECT_EQ(page->tabText(0).toStdString(), TraduireCle("FicRencontreNonPlaceAucuneRencontreNonPlace"));
        // Folded by the user with a meeting listed.
        choisir(affichage, *liste, {durand});
        page->BasculerDeploiement();
        EXPECT_FALSE(page->Deploye);
    }
    // The form of the closed display waits for its deferred deletion. Once that is carried out,
    // the accessor must give null and not a form that is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FicheRencontresNonPlacees(), nullptr);
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "VOK");
    TFicheEleveRencontre* liste = ListeDesEleves();
    ASSERT_NE(liste, nullptr);
    choisir(affichage, *liste, {durand});
    // A meeting is listed and the tab is enabled, yet it stays folded: the user's choice outlives
    // the display and wins over the automatic unfolding.
    EXPECT_TRUE(liste->PageRencontreNonPlaces()->isEnabled());
    EXPECT_FALSE(liste->PageRencontreNonPlaces()->Deploye);
    // Unfolded again, as the next test expects it.
    liste->PageRencontreNonPlaces()->BasculerDeploiement();
    EXPECT_TRUE(liste->PageRencontreNonPlaces()->Deploye);
}

// The unplaced meetings of MARTIN: two to be held, one his wish refuses; BERNARD's unplaced one extracted, and a
// placed one of MARTIN's not extracted.
class RencontresNonPlaceesTest : public ListeRencontreTest {
protected:
    void SetUp() override
    {
        ListeRencontreTest::SetUp();
        // These two, without a place and without a refusing wish, are the ones a run for MARTIN
        // has to place.
        premiere = Rencontre(session, durand, martin, {pere});
        seconde = Rencontre(session, petit, martin, {mere});
        refusee = Rencontre(session, vok::test::AjouterEleveDeTest("VIDAL", "Zoé", Classe("4B")), martin);
        // The wish for no meeting keeps this one out of the list, although it is unplaced and
        // MARTIN's.
        EXPECT_TRUE(ModifierVoeuProfesseurN(refusee, VoeuRencontre::PasDeRencontre));
        autre = Rencontre(session, durand, bernard, {pere});
        placee = Rencontre(session, petit, bernard, {mere}, 1100);
        // The flag is set on BERNARD's unplaced meeting alone. It is the state from before the
        // run, which the tests compare with the one found afterwards.
        for (uint32_t n : {premiere, seconde, refusee, autre, placee})
            EXPECT_TRUE(MarquerExtraiteN(n, n == autre));
        // The form is built on its own, without a display, and both the widget and its inner panel
        // get a size so that its buttons can be clicked.
        fiche = std::make_unique<TFicheRencontreNonPlaces>();
        fiche->resize(600, 300);
        fiche->PanelPere->resize(600, 300);
    }
    void TearDown() override
    {
        // The form is destroyed before the parent's TearDown empties the selection and the rows.
        fiche.reset();
        ListeRencontreTest::TearDown();
    }
    std::unique_ptr<TFicheRencontreNonPlaces> fiche;
    uint32_t premiere = 0, seconde = 0, refusee = 0, autre = 0, placee = 0;
};

TEST_F(RencontresNonPlaceesTest, OnlyTheResourcesMeetingsToBeHeldAreListedAndPlaceAllIsOffWithoutThem)
{
    // With no resource the list is empty and the run cannot be started.
    fiche->AfficherRessource(0, 0);
    EXPECT_TRUE(fiche->RencontresNonPlacees().empty());
    EXPECT_FALSE(fiche->BtnCalculer->isEnabled());
    // The first argument tells the kind of resource, as the calls here show: 2 goes with a teacher
    // and 3 with a guardian.
    fiche->AfficherRessource(2, martin);
    EXPECT_EQ(fiche->RencontresNonPlacees(), (std::vector<uint32_t>{premiere, seconde}));
    EXPECT_TRUE(fiche->BtnCalculer->isEnabled());
    // The stop button has no use outside a run.
    EXPECT_FALSE(fiche->BtnArreter->isEnabled());
    EXPECT_EQ(fiche->PanelTitre->Caption(), QString::fromStdString(NomCompletProfesseur(martin, 6)));
    // A guardian's: his student's meetings with both teachers.
    fiche->AfficherRessource(3, pere);
    EXPECT_EQ(fiche->RencontresNonPlacees(), (std::vector<uint32_t>{premiere, autre}));
    // A row chosen is the only selected meeting.
    fiche->ListeRctNP->SelectionnerLigne(2);
    fiche->ListeRctNPSurSelection();
    EXPECT_EQ(SelectionRencontres().Rencontres(), std::vector<uint32_t>{autre});
}

TEST_F(RencontresNonPlaceesTest, PlaceAllPlacesOnlyTheListedMeetingsAndGivesTheFlagsBack)
{
    fiche->AfficherRessource(2, martin);
    // Keeps the number of meetings still listed at each notice from the form, to follow how the
    // list shrinks during the run.
    std::vector<size_t> etapes;
    fiche->SurListeModifiee = [&](TFicheRencontreNonPlaces& f) { etapes.push_back(f.RencontresNonPlacees().size()); };
    // The depth of the backup pause is noted before the run. A run that paused the backups without
    // resuming them would leave it higher.
    const int32_t pause = ProfondeurPauseSauvegarde();
    QTest::mouseClick(fiche->BtnCalculer, Qt::LeftButton, {}, fiche->BtnCalculer->rect().center());
    EXPECT_TRUE(EtatPlace(EtatDeRencontre(premiere)));
    EXPECT_TRUE(EtatPlace(EtatDeRencontre(seconde)));
    // BERNARD's meeting was extracted but not listed: left unplaced by the run, and extracted again.
    EXPECT_EQ(EtatDeRencontre(autre), EtatRencontre::NonPlacee);
    EXPECT_NE(Lue(autre).Extraite, 0);
    EXPECT_EQ(Lue(placee).Extraite, 0);
    EXPECT_EQ(Lue(refusee).Extraite, 0);
    // The meetings just placed were not extracted before the run and are afterwards: the earlier
    // flags come back with the listed meetings added to them.
    EXPECT_NE(Lue(premiere).Extraite, 0);
    EXPECT_NE(Lue(seconde).Extraite, 0);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause);
    // Each step drops what got placed; at the end nothing is left, nothing selected.
    ASSERT_FALSE(etapes.empty());
    // Read from the end, the sizes must rise or stay level, which means that from the start they
    // never grow. Sizes such as 2, 1, 0 would pass.
    EXPECT_TRUE(std::is_sorted(etapes.rbegin(), etapes.rend()));
    EXPECT_EQ(etapes.back(), 0u);
    EXPECT_TRUE(fiche->RencontresNonPlacees().empty());
    EXPECT_FALSE(fiche->BtnCalculer->isEnabled());
    EXPECT_TRUE(SelectionRencontres().Rencontres().empty());
}

TEST_F(RencontresNonPlaceesTest, AStopOrAFailureDuringTheRunLeavesTheFlagsAndTheBackupsAsTheyWere)
{
    fiche->AfficherRessource(2, martin);
    const int32_t pause = ProfondeurPauseSauvegarde();
    // The stop asked at the first step: the run ends with a meeting left.
    fiche->SurListeModifiee = [&](TFicheRencontreNonPlaces& f) { f.BtnArreterClick(); };
    fiche->BtnCalculerClick();
    // One of the two may have been placed before the stop took effect, so the check is just that
    // they are not both placed.
    EXPECT_FALSE(EtatPlace(EtatDeRencontre(premiere)) && EtatPlace(EtatDeRencontre(seconde)));
    EXPECT_NE(Lue(autre).Extraite, 0);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause);

    // A failure once the run has changed the flags: the wait window's hook is replaced to inject it.
    fiche->SurListeModifiee = nullptr;
    fiche->AfficherRessource(2, martin);
    // The failure needs a run that really starts, thus at least one meeting left by the stopped
    // one.
    ASSERT_FALSE(fiche->RencontresNonPlacees().empty());
    std::vector<uint8_t> pendant;
    {
        TInstallationCrochet<TCreationPatience> panne{CrochetsDeLaPatience().CreerPatience,
                                                      [&](const std::string&, TQxPatienceOptions) {
                                                          // Notes the flags at the moment the wait window is
                                                          // asked for. They show that the run had already
                                                          // changed them, without which their later return
                                                          // would prove nothing.
                                                          pendant = {Lue(autre).Extraite, Lue(premiere).Extraite};
                                                          throw std::runtime_error("panne");
                                                          // Never reached, but it gives the lambda its return
                                                          // type: with the throw alone it would return void
                                                          // and would not fit the hook.
                                                          return std::shared_ptr<IPatience>();
                                                      }};
        EXPECT_THROW(fiche->BtnCalculerClick(), std::runtime_error);
    }
    // During the run BERNARD's meeting is out of the extraction and MARTIN's first one is in it,
    // the reverse of what SetUp had set.
    EXPECT_EQ(pendant, (std::vector<uint8_t>{0, 1}));
    // The exception has passed through the run, which must still have put back the flags and the
    // depth of the pause on its way out.
    EXPECT_NE(Lue(autre).Extraite, 0);
    EXPECT_EQ(Lue(placee).Extraite, 0);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause);
    fiche->AfficherRessource(2, martin);
    // The form must remain usable after the failure: shown again, it still has a meeting to place
    // and offers the run.
    EXPECT_TRUE(fiche->BtnCalculer->isEnabled());
}

TEST_F(RencontresNonPlaceesTest, TheRunsWaitWindowTakesTheStopAndGoesAtTheEnd)
{
    // During the run only the modal wait window takes input: its own interrupt button stops at the next step.
    fiche->AfficherRessource(2, martin);
    bool vue = false;
    fiche->SurListeModifiee = [&](TFicheRencontreNonPlaces&) {
        // The wait window is not handed to the callback, so it is looked for among the visible
        // top-level windows. The vue flag keeps the click to the first notice that finds it.
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (auto* patience = qobject_cast<TQxCustomPatience*>(fenetre);
                patience != nullptr && patience->isVisible() && !vue) {
                vue = true;
                EXPECT_TRUE(patience->BoutonInterrompre->isVisible());
                QTest::mouseClick(patience->BoutonInterrompre, Qt::LeftButton, {},
                                  patience->BoutonInterrompre->rect().center());
            }
    };
    QTest::mouseClick(fiche->BtnCalculer, Qt::LeftButton, {}, fiche->BtnCalculer->rect().center());
    // Without this check, a window that was never found would leave the callback without effect.
    EXPECT_TRUE(vue);
    EXPECT_FALSE(EtatPlace(EtatDeRencontre(premiere)) && EtatPlace(EtatDeRencontre(seconde)));
    EXPECT_NE(Lue(autre).Extraite, 0);
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TQxCustomPatience*>(fenetre) != nullptr && fenetre->isVisible());
    EXPECT_TRUE(fiche->BtnCalculer->isEnabled());
}

TEST_F(ListeRencontreTest, ThePriorityFrameTicksGreyWhereTheWishesDifferAndItsAnswerReachesTheMeetings)
{
    const uint32_t a = Rencontre(session, durand, martin, {pere});
    const uint32_t b = Rencontre(session, petit, martin, {mere});
    // The teacher's wishes differ between the two meetings and the students' are the same. One
    // half of the frame must then be undetermined and the other not.
    ASSERT_TRUE(ModifierVoeuProfesseurN(a, VoeuRencontre::Facultative));
    ASSERT_TRUE(ModifierVoeuProfesseurN(b, VoeuRencontre::Souhaitee));
    ASSERT_TRUE(ModifierVoeuEleveN(a, VoeuRencontre::Souhaitee));
    ASSERT_TRUE(ModifierVoeuEleveN(b, VoeuRencontre::Souhaitee));
    // The command called below receives no meetings: it works on the shared selection, which has
    // to be filled first.
    SelectionnerRencontres({a, b}, &SelectionRencontres());

    std::vector<std::string> legendes;
    // The dialog blocks its caller, so the answer is given from this callback while the dialog is
    // open. An ASSERT that fails inside leaves the callback alone, not the test.
    const int reponses = vok::test::RepondreAuxModales(ModifierPrioriteRencontresCourantes, [&](QWidget& modale) {
        auto* cadre = modale.findChild<TFramePrioriteRencontre*>();
        ASSERT_NE(cadre, nullptr);
        EXPECT_TRUE(cadre->VoeuProfesseurIndetermine());
        EXPECT_FALSE(cadre->VoeuResponsablesIndetermine());
        // The title is read before and after the click, to show that it follows the choice without
        // waiting for the dialog to be accepted.
        legendes.push_back(modale.windowTitle().toStdString());
        // The teacher's "Prioritaire" clicked.
        TVokStringList* grille = cadre->ListePriorite->Liste();
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, Qt::NoModifier, grille->RectangleCellule(0, 3).center());
        legendes.push_back(modale.windowTitle().toStdString());
        auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
        ASSERT_NE(boite, nullptr);
        boite->Bouton(QxBOK)->Cliquer();
    });
    EXPECT_EQ(reponses, 1);
    const std::string debut = TraduireCle("FicSelecPrioriteRencontrePriorite");
    // Fatal, since both titles are read by index just below.
    ASSERT_EQ(legendes.size(), 2u);
    EXPECT_EQ(legendes[0], debut + TraduireCle("FicSelecPrioriteRencontreIndeterminee"));
    EXPECT_EQ(legendes[1], debut + TextePriorite(PrioriteVoeux(VoeuRencontre::Indispensable, VoeuRencontre::Souhaitee)));
    // The teacher's single answer replaces two different wishes, while the student's wish, which
    // was not touched in the dialog, stays as it was.
    EXPECT_EQ(VoeuProfesseurRencontre(a), VoeuRencontre::Indispensable);
    EXPECT_EQ(VoeuProfesseurRencontre(b), VoeuRencontre::Indispensable);
    EXPECT_EQ(VoeuEleveRencontre(a), VoeuRencontre::Souhaitee);
}

TEST_F(ListeRencontreTest, TheTeachersDisplayShowsTheNoSessionTextOrTheSelectedTeachersMeetings)
{
    Rencontre(session, durand, martin, {pere}, 1030);
    Rencontre(session, petit, bernard, {mere}, 1040);
    // The meetings exist but no session is current: the text must replace the list, and nothing
    // may be added.
    SessionRencontreCourante() = 0;
    {
        vok::test::AffichageDeTest affichage("RENC", "PROF", "COURS");
        auto* fiche = dynamic_cast<TFicheAffichageListeRencontre*>(affichage.Fiche());
        ASSERT_NE(fiche, nullptr);
        EXPECT_TRUE(AffichagesRencontres().Liste);
        EXPECT_EQ(fiche->LabelMessage->text(), QString::fromStdString(TexteAucuneSessionRencontre()));
        EXPECT_TRUE(fiche->BtnAjouterRencontre->isHidden());
        EXPECT_TRUE(fiche->ListeRencontres->isHidden());
    }
    // The flag follows the life of the display: set while the first one was open, cleared once it
    // has closed.
    EXPECT_FALSE(AffichagesRencontres().Liste);
    SessionRencontreCourante() = session;
    vok::test::AffichageDeTest affichage("RENC", "PROF", "COURS");
    auto* fiche = dynamic_cast<TFicheAffichageListeRencontre*>(affichage.Fiche());
    ASSERT_NE(fiche, nullptr);
    // The selection is changed behind the form's back, so the form is refreshed by hand to take
    // MARTIN's meeting alone.
    SelectionnerElementsDuGenre(GA::Professeurs, {martin});
    fiche->Actualiser(0);
    EXPECT_TRUE(fiche->LabelMessage->isHidden());
    EXPECT_EQ(NombreLignesRencontres(), 1u);
    EXPECT_EQ(+LigneRencontre(1).Professeur, martin);
    EXPECT_GE(fiche->ListeRencontres->IndiceColonne("ColMatiereRencontre"), 1);
    // Sorting here leaves the parents tab's column.
    fiche->ListeRencontres->AffecterColonneDeTri(1, "ColDureeRencontre");
    fiche->ListeRencontresSurTrierColonnes();
    // The teachers' list and the other lists keep their sort columns in two separate settings, so
    // sorting one must not move the other.
    EXPECT_EQ(AffichagesRencontres().TriListeProfesseur, "ColDureeRencontre");
    EXPECT_EQ(AffichagesRencontres().TriListeAutres, "ColNomProfesseur");
    // The menus see the display and its selected row.
    fiche->ListeRencontres->SelectionnerLigne(1);
    EXPECT_TRUE(CrochetsDeLEtatDesMenus().ListeRencontresAffichee());
    EXPECT_TRUE(CrochetsDeLEtatDesMenus().LigneSelectionneeListeRencontres());
    // The widths the display asks for, as data.
    const std::vector<int32_t> professeurs = {LargeurNecessaireListeRencontre(4, true), LargeurNecessaireListeRencontre(5, false),
                                              LargeurNecessaireListeRencontre(4, false)};
    EXPECT_EQ(professeurs, (std::vector<int32_t>{820, 720, 740}));
    // The text's size follows the size setting, a step larger with the large fonts.
    const bool grandes = PolicesAgrandies();
    // Steps 1, 4 and 7 give 6, 7 and 8 points, and two points more when the large fonts are on.
    for (auto [etape, taille] : {std::pair{1, grandes ? 8 : 6}, std::pair{4, grandes ? 9 : 7}, std::pair{7, grandes ? 10 : 8}}) {
        TypeTailleAffichage tailles;
        tailles.EtapeLargeur = uint8_t(etape);
        fiche->Placer(tailles, {0, 0, 900, 600});
        EXPECT_EQ(fiche->ListeRencontres->Liste()->font().pointSize(), taille) << etape;
    }
}

TEST_F(ListeRencontreTest, TheParentsDisplayNamesTheGuardianOfTheTabAndHasNoSubjectColumn)
{
    Rencontre(session, petit, martin, {mere}, 1030);
    // The parents tab of the meetings workgroup makes the students the current genre.
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "INDISPO");
    ASSERT_EQ(GenreCourant(), GA::Eleves);
    SelectionnerElementsDuGenre(GA::Eleves, {petit});
    // Built beside the open display and not by it, so Entrer and Sortir are called by hand around
    // its use.
    TFicheAffichageListeRencontre fiche;
    fiche.Entrer();
    EXPECT_TRUE(fiche.LabelMessage->isHidden());
    // PETIT's mother is in the second guardian's place, with the first empty, and the title must
    // still name her.
    EXPECT_EQ(fiche.PanelTitre->Caption().toStdString(), CiviliteEtNomResponsable(mere));
    // The value -1 means that the column is absent. The room column is checked by its position, to
    // show that the numbering holds without the subject.
    EXPECT_EQ(fiche.ListeRencontres->IndiceColonne("ColMatiereRencontre"), -1);
    EXPECT_EQ(fiche.ListeRencontres->NomColonne(10), "ColSalleRencontre");
    fiche.ListeRencontres->AffecterColonneDeTri(1, "ColDureeRencontre");
    fiche.ListeRencontresSurTrierColonnes();
    EXPECT_EQ(AffichagesRencontres().TriListeAutres, "ColDureeRencontre");
    // The reverse of the teachers' display: here the setting of the other lists changes and the
    // teachers' one keeps its column.
    EXPECT_EQ(AffichagesRencontres().TriListeProfesseur, "ColNomEleve");
    fiche.Sortir();
}

} // namespace test_liste_rencontre
