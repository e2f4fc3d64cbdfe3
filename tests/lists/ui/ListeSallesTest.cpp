/*
 * Exercises the room list and the windows around it: expanding groups, the unplaced courses panel,
 * deletion, selection, the extraction window and the room problem box. The fixture creates four
 * rooms; Ouvrir then puts a list window in a host widget and registers it as the display of kind
 * 6, so a test must call it before using fiche. The tests mostly call the window's handlers
 * directly, then read back the records, the filled content and the visible rows. Sorts and the
 * expansion state live outside the fixture, so they are reset both before and after each test.
 */
#include "lists/ui/FicListeSalle.h"

#include "lists/WinAffSalle.h"
#include "datafile/ModeProgramme.h"
#include "lists/WinTri.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "grid/FicheAffGrilleZoom.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"
#include "placement/ui/FicCrsNP.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

namespace liste_salles_test {

using namespace vok::test;

// The record changes with each creation or read: after CreerSalle it is the new room, which is how
// SetUp gets the room's number.
TSalle* Sal() { return cadre::Article<TSalle>(TableSalle); }

class ListeSallesTest : public TablesDeTest {
protected:
    ListeSallesTest() : TablesDeTest(28, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Tests name rows by position (1 is A, 2 is B), so a sort left by another test would make
        // them act on the wrong room.
        ReinitialiserTris();
        DeploiementSalles = false;
        for (const char* nom : {"A", "B", "G1", "S1"}) {
            // A failed ASSERT here ends SetUp and the test body is skipped, but TearDown still
            // runs.
            ASSERT_TRUE(CreerSalle(nom));
            salles.push_back(XiNumeroCourant(Sal()));
        }
        // The loop left S1 as the current record, so G1 must be read again before its count is
        // changed, otherwise S1 would become the group of two.
        ASSERT_TRUE(XiLireArticle(Sal(), salles[2]));
        Sal()->NombreDOccurences = 2;
        ASSERT_TRUE(XiModifier(Sal()));
        ASSERT_TRUE(CreerRelationSalles(salles[2], salles[3], 1));
        // Stops before S1: it is not extracted on its own, so the folded list has three rows and
        // S1 appears only when G1 is expanded.
        for (size_t i = 0; i < 3; ++i)
            ASSERT_TRUE(FixerSalleExtraite(salles[i], true));
        hote.resize(600, 400);
    }
    void TearDown() override
    {
        fiche.reset();
        LibererContenuListeSalles(ContenuListeSalles);
        LibererSelectionsParGenre();
        DeploiementSalles = false;
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Ownership is shared between the fixture and the registration for kind 6, so resetting fiche
    // drops only the fixture's reference.
    void Ouvrir(uint16_t drapeaux = 0)
    {
        fiche = std::make_shared<TFicheListeSalles>();
        InfosGenre(6).Affichage = fiche;
        fiche->Integrer(&hote, drapeaux);
    }
    // The list window laid in a display's rectangle.
    void Disposer()
    {
        TRectangleAffichage r{0, 0, 600, 400};
        fiche->DimensionnerColonnes(TypeTailleAffichage{}, r);
    }

    std::vector<uint32_t> salles; // A, B, G1 (2 rooms) holding S1
    QWidget hote;
    std::shared_ptr<TFicheListeSalles> fiche;
    // The prepared answer is Oui, so a confirmation shown by mistake would let the deletion
    // through, and its count would no longer be 0.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(ListeSallesTest, ExpandButtonShowsTheRoomsOfTheGroups)
{
    Ouvrir();
    // RowCount includes the fixed rows; taking them off leaves the data rows A, B and G1.
    EXPECT_EQ(fiche->Liste()->RowCount() - fiche->Liste()->Liste()->FixedRows(), 3);
    for (const char* nom : {"ColSalleNom", "ColSalleSite", "ColSalleEff", "ColSalleNb", "ColSalleOcc", "ColSalleInfos",
                            "ColSallePublicationImp"})
        EXPECT_GT(fiche->Liste()->IndiceColonne(nom), 0) << nom;
    fiche->BasculerDeploiement();
    EXPECT_TRUE(DeploiementSalles);
    EXPECT_EQ(NombreLignesSalles(ContenuListeSalles), 4u);
    // Rows count from 1 and the member follows its group: A, B, G1, then S1 in row 4.
    EXPECT_EQ(SalleALaLigne(ContenuListeSalles, 4), salles[3]);
    fiche->BasculerDeploiement();
    EXPECT_EQ(NombreLignesSalles(ContenuListeSalles), 3u);
    const QImage image = Capturer(*fiche->PanelFenetre(), QStringLiteral("liste-salles"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(ListeSallesTest, UnplacedCoursesPanelUnderTheListOnlyWithOneGridPane)
{
    Installer(IndiceZoom, 0);
    TFicheAffGrilleZoom grille;
    Installer(TFicheListeSalles::CoursNonPlacesDeploye(), true);
    // The room display is the current one, as the shell answers.
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{6}; });
    // Without the display's flag: no panel.
    Ouvrir();
    Disposer();
    EXPECT_TRUE(fiche->PanelCoursNonPlace()->isHidden());
    // The host is used again by the next Ouvrir, so the first window leaves it beforehand.
    fiche->Vider();

    // Same setup as above except for the flag 8, so the panel's appearance can only come from it.
    Ouvrir(8);
    ASSERT_TRUE(CoursNonPlacesAttache());
    Disposer();
    QWidget* panneau = fiche->PanelCoursNonPlace();
    auto* page = panneau->findChild<TQxbsSkinPageControlPopup*>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(panneau->isHidden());
    EXPECT_LE(fiche->Liste()->geometry().bottom(), panneau->geometry().top());
    // No unplaced course: the popup is disabled and folded, the user's kept state untouched.
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(page->Deploye);
    // Folding for lack of courses must not overwrite the kept choice, because the panel uses it to
    // unfold again once a course arrives.
    EXPECT_TRUE(TFicheListeSalles::CoursNonPlacesDeploye());
    EXPECT_EQ(page->tabText(0).toStdString(), "Aucun cours non placé");
    // The form refilled with a course: enabled, expanded as kept, the count in the caption.
    TFicheCrsNonPlaces* crs = FicheCoursNonPlaces();
    ASSERT_NE(crs, nullptr);
    ASSERT_TRUE(crs->ApresRemplissage);
    // Stands in for a real filling: the list is set by hand, then the callback is run, since it is
    // the callback that updates the panel from CoursListes.
    crs->CoursListes = {1};
    crs->ApresRemplissage(*crs);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_TRUE(page->Deploye);
    EXPECT_EQ(page->tabText(0).toStdString(), "Cours non placés 1");
    crs->CoursListes.clear();

    // Several grid panes: hidden, the list takes the whole panel; one pane again: back.
    const int32_t hauteurAvecPanneau = fiche->Liste()->height();
    for (int32_t volets : {1, 2, 3}) {
        IndiceZoom = volets;
        // The new pane count takes effect at the next layout, hence a Disposer after each change.
        Disposer();
        EXPECT_TRUE(panneau->isHidden()) << volets;
        EXPECT_GT(fiche->Liste()->height(), hauteurAvecPanneau) << volets;
    }
    IndiceZoom = 0;
    Disposer();
    EXPECT_FALSE(panneau->isHidden());

    // Leaving the display gives the form back.
    fiche->Vider();
    EXPECT_FALSE(CoursNonPlacesAttache());
    EXPECT_TRUE(panneau->isHidden());
}

TEST_F(ListeSallesTest, ConsultationRefusesEntriesAndDeletion)
{
    Ouvrir();
    EXPECT_TRUE(fiche->ListeSallesSurRequeteEdition());
    fiche->Liste()->SelectionnerLigne(1);
    // Dropped on an open timetable grid: shown there, never deleted.
    fiche->ListeSallesSurSuppression(false, true);
    EXPECT_TRUE(SalleExiste(salles[0]));
    EXPECT_EQ(boite.Nombre(), 0u);
    // The mode changes while the window is already open, so the handlers must read it at each call
    // and not only at opening.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(fiche->ListeSallesSurRequeteEdition());
    // Same arguments as the keyboard deletion that succeeds in the next test; only the mode
    // differs.
    fiche->ListeSallesSurSuppression(true, false);
    EXPECT_TRUE(SalleExiste(salles[0]));
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(ListeSallesTest, KeyboardDeletionDeletesTheSelectedRow)
{
    Ouvrir();
    fiche->Liste()->SelectionnerLigne(2); // B
    fiche->ListeSallesSurSuppression(true, false);
    EXPECT_FALSE(SalleExiste(salles[1]));
    EXPECT_TRUE(SalleExiste(salles[0]));
}

// The Delete key takes the list's own road to the deletion: from the keyboard, the pointer over no grid.
TEST_F(ListeSallesTest, DeleteKeyOnTheListDeletesTheSelectedRow)
{
    Ouvrir();
    fiche->Liste()->SelectionnerLigne(2); // B
    TVokStringList* l = fiche->Liste()->Liste();
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_FALSE(SalleExiste(salles[1]));
    EXPECT_TRUE(SalleExiste(salles[0]));
}

// A room shown by a window (the free room search after a creation) is selected alone in the rooms list, its
// row too, and stays the current resource when the list is filled again for the next display; a room not
// extracted is extracted to be shown.
TEST_F(ListeSallesTest, ARoomShownIsSelectedAloneInTheList)
{
    ASSERT_TRUE(CreerSalle("C"));
    const uint32_t c = XiNumeroCourant(Sal());
    Ouvrir();
    // A is selected first, so that a selection which merely added the shown room would count 2 and
    // fail.
    fiche->Liste()->SelectionnerLigne(1);
    // B is already extracted and C is not, which covers both paths.
    for (const uint32_t salle : {salles[1], c}) {
        SelectionnerRessourceDansListe(GenreRessource::Salle, salle);
        const TListeCardinaux& selection = InfosGenre(6).Selection;
        ASSERT_EQ(selection.Nombre, 1u);
        EXPECT_EQ(selection.Elements[0], salle);
        ASSERT_EQ(fiche->Liste()->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(SalleALaLigne(ContenuListeSalles, fiche->Liste()->LigneSelectionnee(1)), salle);
        fiche->Actualiser(false);
        EXPECT_EQ(RessourceCourante().Numero, salle);
        EXPECT_EQ(RessourceCourante().Genre, GenreRessource::Salle);
    }
}

TEST_F(ListeSallesTest, ExtractedRoomsWindowHasNoCreationNorDeletion)
{
    auto fenetre = std::make_unique<TFormSalleExtraite>();
    TListeSalleExtraite* liste = fenetre->ListeExtraite();
    ASSERT_NE(liste, nullptr);
    // The window registers its own list for kind 6 when built, so this test does not call Ouvrir.
    EXPECT_EQ(InfosGenre(6).Affichage.get(), liste);
    const TVokOptions options = liste->Liste()->Liste()->VokOptions();
    EXPECT_EQ(options & AvecCreation, 0);
    EXPECT_EQ(options & AvecSuppression, 0);
    fenetre->show();
    EXPECT_FALSE(Capturer(*fenetre, QStringLiteral("salles-extraites")).isNull());
    // Every room is shown: nothing more to extract.
    EXPECT_FALSE(fenetre->BtnToutExtraire->isEnabled());
    EXPECT_FALSE(fenetre->BtnExtraireSelec->isEnabled());
    ASSERT_TRUE(FixerSalleExtraite(salles[0], false));
    // The buttons follow the extraction state only after a refresh, as the record was changed
    // behind the window's back.
    fenetre->Rafraichir();
    EXPECT_TRUE(fenetre->BtnToutExtraire->isEnabled());
    fenetre->ExtractionSalle(0);
    EXPECT_TRUE(SalleExtraite(salles[0]));
    EXPECT_FALSE(fenetre->BtnToutExtraire->isEnabled());
    fenetre.reset();
    // The cast gives null for an empty registration as well as for another kind of display; either
    // is accepted once the window is gone.
    EXPECT_EQ(dynamic_cast<TListeSalleExtraite*>(InfosGenre(6).Affichage.get()), nullptr);
}

TEST_F(ListeSallesTest, RoomProblemBoxKeepsOneBoxTicked)
{
    // The options are bits: 1 for Effectif, 2 for NombreProf, so 3 ticks both boxes.
    OptionsProblemesSalles() = 3;
    auto boiteProblemes = CreerConfirmationPBSalle("Message", "Capacité", "Professeurs");
    EXPECT_TRUE(boiteProblemes->CaseCochee(QStringLiteral("Effectif")));
    EXPECT_TRUE(boiteProblemes->CaseCochee(QStringLiteral("NombreProf")));
    boiteProblemes->SetCaseCochee(QStringLiteral("Effectif"), false);
    // SetCaseCochee is followed by the click handler called by hand, which stores the boxes: 3
    // without Effectif gives 2.
    boiteProblemes->SurCBCapaciteSalleClick();
    EXPECT_EQ(OptionsProblemesSalles(), 2);
    // Unticking the last box would leave 0, so the handler ticks the other one again and the
    // options become 1.
    boiteProblemes->SetCaseCochee(QStringLiteral("NombreProf"), false);
    boiteProblemes->SurCBNombreProfsClick();
    EXPECT_TRUE(boiteProblemes->CaseCochee(QStringLiteral("Effectif")));
    EXPECT_EQ(OptionsProblemesSalles(), 1);
    EXPECT_EQ(ConfirmerProblemesSalles("Message", "Capacité", "Professeurs", false), ResultatMessage::Oui);
    // The options outlive the box, so both bits are put back. The checks above are EXPECT, so a
    // failure does not skip this line.
    OptionsProblemesSalles() = 3;
}

} // namespace liste_salles_test
