/*
 * These tests open the groups list window over a small set of tables, call its handlers directly
 * and read back row counts, titles, tab states, hints and stored column widths. The fixture
 * creates the records, and Ouvrir builds the window, so a test sets whatever must shape the first
 * fill before calling it. The window, its row content and the show-components flag are shared
 * through globals and class-wide accessors, which is why SetUp and TearDown both reset state. Many
 * checks then compare what the window shows with what the tables hold.
 */
#include "lists/ui/FicListeGroupe.h"

#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "datafile/ModeProgramme.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>

namespace liste_groupes_test {

using namespace vok::test;
using namespace groupes;

// Classes A and B; groups G1 (A), G2 (B) and G3 without component, extracted; the default group of the base.
class ListeGroupesTest : public TablesDeTest {
protected:
    ListeGroupesTest() : TablesDeTest(29, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // This global outlives a test. Left true, it would make the next first opening show five
        // rows instead of three.
        AfficherComposantesGroupes = false;
        for (const char* nom : {"A", "B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            // Creation leaves the new record current, so its number is read at once, before
            // another table operation can move the current record.
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        }
        for (const char* nom : {"G1", "G2", "G3"}) {
            ASSERT_TRUE(CreerGroupe(nom));
            const uint32_t g = XiNumeroCourant(cadre::Handle(TableGroupe));
            ASSERT_TRUE(FixerGroupeExtrait(g, true));
            groupesCrees.push_back(g);
        }
        // G1 gets A and G2 gets B, while G3 stays bare, so the expanded list has 3 + 2 = 5 rows.
        // The final 2 is passed again to CoderCodeGroupe when a test looks for one of these
        // component rows.
        ASSERT_TRUE(CreerRelationGroupeComposante(groupesCrees[0], classes[0], 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupesCrees[1], classes[1], 2));
        hote.resize(600, 400);
    }
    void TearDown() override
    {
        // The fixture lets go of the window before the row content its list reads is freed on the
        // next line.
        fiche.reset();
        LibererContenuListeGroupes(ContenuListeGroupes);
        LibererSelectionsParGenre();
        AfficherComposantesGroupes = false;
        // The accessor is static and returns a reference, so this assignment resets a state that
        // would otherwise carry over to the next window opened.
        TFicheListeGroupes::OngletElevesDeploye() = false;
        TFicheListeGroupes::OngletCoursNonPlacesDeploye() = false;
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Registers the window as the display of genre 5, embeds it in the host and sizes it before
    // running the pre-resize handler by hand, so that the layout is computed for 600 by 400.
    void Ouvrir(uint16_t drapeaux = 0)
    {
        fiche = std::make_shared<TFicheListeGroupes>();
        InfosGenre(5).Affichage = fiche;
        fiche->Integrer(&hote, drapeaux);
        fiche->PanelFenetre()->setGeometry(0, 0, 600, 400);
        fiche->PanelFenetreGroupesPreResize();
    }
    // RowCount includes the fixed title rows, which are taken off to leave only groups and
    // components.
    int32_t LignesDeDonnees() const { return fiche->Liste()->RowCount() - fiche->Liste()->Liste()->FixedRows(); }
    // The list row of a data row.
    int32_t Ligne(uint32_t donnees) const
    {
        // Data rows count from 1 and grid rows from 0: with one fixed row, data row 1 is grid row
        // 1 + 1 - 1 = 1. The request handlers take this grid row, whereas SelectionnerLigne takes
        // the data row itself.
        return static_cast<int32_t>(donnees) + fiche->Liste()->Liste()->FixedRows() - 1;
    }

    std::vector<uint32_t> classes, groupesCrees;
    // Declared before fiche so that it is destroyed after it: the window is embedded in this
    // widget.
    QWidget hote;
    std::shared_ptr<TFicheListeGroupes> fiche;
    // Answers yes to a question and counts what was asked, so a test can tell a deletion that was
    // refused outright from one that was confirmed.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(ListeGroupesTest, ExpandButtonShowsTheComponentsAndTheExpandedTitle)
{
    Ouvrir();
    EXPECT_EQ(LignesDeDonnees(), 3);
    for (const char* nom : {"ColGroupeNom", "ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeNiv", "ColGroupeOcc",
                            "ColGroupeCalendrier", "ColGroupePublicationImp"})
        EXPECT_GT(fiche->Liste()->IndiceColonne(nom), 0) << nom;
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeGroupeTitre"));
    fiche->ListeGroupesBoutonDeploiementClick();
    EXPECT_TRUE(AfficherComposantesGroupes);
    // Three groups, plus A under G1 and B under G2; G3 has nothing to unfold.
    EXPECT_EQ(LignesDeDonnees(), 5);
    EXPECT_EQ(NombreLignesGroupes(ContenuListeGroupes), 5u);
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeGroupeTitreDeployee"));
    // The counts leave out the components and the default group.
    int32_t total = 0, affiches = 0, choisis = 0;
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(affiches, 3);
    EXPECT_EQ(total, int32_t(NombreDeGroupes()) - 1);
    const QImage image = Capturer(*fiche->PanelFenetre(), QStringLiteral("liste-groupes"));
    EXPECT_FALSE(image.isNull());
    fiche->ListeGroupesBoutonDeploiementClick();
    EXPECT_EQ(LignesDeDonnees(), 3);
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeGroupeTitre"));
}

TEST_F(ListeGroupesTest, TheExpandButtonRefillsEvenWhenTheDisplaysRefreshInPlace)
{
    Ouvrir();
    // The shell's refreshes update the list in place, which only drops rows: the button must refill.
    Installer(ModeActualisation, true);
    fiche->ListeGroupesBoutonDeploiementClick();
    EXPECT_EQ(LignesDeDonnees(), 5);
    // An ordinary refresh after the click must keep the two component rows that the refill brought
    // in.
    fiche->Actualiser(false);
    EXPECT_EQ(LignesDeDonnees(), 5);
    fiche->ListeGroupesBoutonDeploiementClick();
    EXPECT_EQ(LignesDeDonnees(), 3);
    // However the button gets its full refill, the in-place mode must still be on once the handler
    // returns.
    EXPECT_TRUE(ModeActualisation);
}

TEST_F(ListeGroupesTest, ComponentRowsAreSelectableButNeverEditableAndConsultationRefusesAll)
{
    // Set before opening, so the first fill already holds the component rows and no click is
    // needed.
    AfficherComposantesGroupes = true;
    Ouvrir();
    uint32_t code = 0;
    // A component row is found by a code built from its group and its class. The position returned
    // is a data row, with 0 meaning not found, hence the check before it is used.
    ASSERT_TRUE(CoderCodeGroupe(groupesCrees[0], 1, classes[0], 2, code));
    const uint32_t composante = PositionDuCodeGroupes(ContenuListeGroupes, code, false);
    ASSERT_NE(composante, 0u);
    EXPECT_TRUE(fiche->ListeGroupesSurRequeteSelection(Ligne(composante)));
    EXPECT_FALSE(fiche->ListeGroupesSurRequeteModification(Ligne(composante)));
    // Row 1 is G1 itself. Accepting it shows that the refusal above comes from the kind of row and
    // not from the whole list.
    EXPECT_TRUE(fiche->ListeGroupesSurRequeteModification(Ligne(1)));
    EXPECT_TRUE(fiche->ListeGroupesSurRequeteCreation());

    // The component row selected and deleted: nothing goes, nothing asked.
    fiche->Liste()->SelectionnerLigne(static_cast<int32_t>(composante));
    fiche->ListeGroupesSurSuppression(true, false);
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_EQ(NombreComposantesDuGroupe(groupesCrees[0]), 1u);

    // The mode changes while the window is open, so the handlers have to consult it at each call
    // rather than keep the value found at opening.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(fiche->ListeGroupesSurRequeteCreation());
    EXPECT_FALSE(fiche->ListeGroupesSurRequeteModification(Ligne(1)));
    fiche->Liste()->ViderSelection();
    fiche->Liste()->SelectionnerLigne(3);
    fiche->ListeGroupesSurSuppression(true, false);
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_TRUE(GroupeExiste(groupesCrees[2]));
}

TEST_F(ListeGroupesTest, KeyboardDeletionDeletesTheRowShownSelectedAfterTheQuestion)
{
    Ouvrir();
    // The secondary selection names another group: the row shown selected is the one deleted.
    AjouterDansListeTrieeSansDoublon(groupesCrees[1], InfosGenre(5).ASelectionner);
    fiche->Liste()->SelectionnerLigne(3); // G3
    fiche->ListeGroupesSurSuppression(true, false);
    // One question was asked and answered yes, so G3 goes. G2 was only in the secondary selection
    // and must survive.
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_FALSE(GroupeExiste(groupesCrees[2]));
    EXPECT_TRUE(GroupeExiste(groupesCrees[1]));
    // Dropped on an open timetable grid: shown there, never deleted.
    fiche->Liste()->SelectionnerLigne(1);
    // The recorder would say yes here too, so G1 surviving means that this path does not delete,
    // not that a question was declined.
    fiche->ListeGroupesSurSuppression(false, true);
    EXPECT_TRUE(GroupeExiste(groupesCrees[0]));
}

TEST_F(ListeGroupesTest, StudentsTabOnlyOnTheClassAbsenceGridWithManagementOn)
{
    FixerGestionElevesActive(false);
    Ouvrir(8);
    EXPECT_FALSE(TFicheListeGroupes::ElevesAffichables());
    // isHidden reports whether the widget itself was hidden. isVisible would also depend on its
    // parents being shown and could be false for another reason.
    EXPECT_TRUE(fiche->PageCoursNonPlaces()->isHidden());
    EXPECT_TRUE(fiche->PanelCoursNonPlace()->isHidden());
    // The class absence grid becomes the current display.
    AffichageDeTest grille("VOK", "CLA", "VOKACTUALISE");
    // Both checks stop the test if the grid did not open or is not the active one, since the tab
    // checks below would then prove nothing.
    ASSERT_NE(qobject_cast<TFicheGrilleAbsenceClasse*>(grille.Fiche()), nullptr);
    ASSERT_TRUE(GrilleAbsenceClasseActive());
    // The handler works out again which tabs are shown and enabled, so it is called after each
    // change of grid, setting or selection, before the result is read.
    fiche->PanelFenetreGroupesPreResize();
    EXPECT_TRUE(fiche->PageCoursNonPlaces()->isHidden());
    FixerGestionElevesActive(true);
    // Both conditions are now met. The grid alone, with management off, left the page hidden just
    // above.
    EXPECT_TRUE(TFicheListeGroupes::ElevesAffichables());
    fiche->PanelFenetreGroupesPreResize();
    EXPECT_FALSE(fiche->PageCoursNonPlaces()->isHidden());
    QTabWidget* page = fiche->PageCoursNonPlaces();
    EXPECT_TRUE(page->isTabVisible(page->indexOf(fiche->TabEleve())));
    // The unplaced courses are never offered on the absence grid.
    EXPECT_FALSE(page->isTabVisible(page->indexOf(fiche->TabCoursNonPlaces())));
    // No row selected: the students tab is disabled.
    EXPECT_FALSE(page->isTabEnabled(page->indexOf(fiche->TabEleve())));
    fiche->Liste()->SelectionnerLigne(1);
    fiche->PanelFenetreGroupesPreResize();
    EXPECT_TRUE(page->isTabEnabled(page->indexOf(fiche->TabEleve())));
    // The list leaves room for the pane under it.
    EXPECT_LT(fiche->PanelListe()->geometry().bottom(), fiche->PanelCoursNonPlace()->geometry().top());
    FixerGestionElevesActive(false);
}

TEST_F(ListeGroupesTest, AWidthChangeIsStoredForTheWindowsContextOnly)
{
    Ouvrir();
    // This points to the current column record. Each successful search loads another definition
    // behind the same pointer, so a width must be read right after the search it belongs to.
    TDefinitionColonne* table = TableColonnes();
    ASSERT_NE(table, nullptr);
    const uint8_t contexte = fiche->ContexteColonnes();
    // Picks a context that differs from the window's own: 2 when the window uses 1, otherwise 1.
    const uint8_t autre = contexte == 1 ? 2 : 1;
    const size_t l = IndiceLargeurCourante();
    ASSERT_TRUE(ChercherDefinitionColonne(autre, GenreListeColonnes::Groupes, "ColGroupeNom"));
    const uint32_t avantAutre = table->Largeurs[l];
    fiche->Liste()->AffecterLargeurColonneNommee("ColGroupeNom", 137);
    fiche->MemoriserColonnes();
    // The last search loaded the other context's record, so the window's own must be looked up
    // again before its width is compared.
    ASSERT_TRUE(ChercherDefinitionColonne(contexte, GenreListeColonnes::Groupes, "ColGroupeNom"));
    EXPECT_EQ(table->Largeurs[l], 137u);
    ASSERT_TRUE(ChercherDefinitionColonne(autre, GenreListeColonnes::Groupes, "ColGroupeNom"));
    EXPECT_EQ(table->Largeurs[l], avantAutre);
}

// The hint of a cell is its text from the row model: a component's name without its indent, the group's name
// as it is; a name column asks no hint while the name fits.
TEST_F(ListeGroupesTest, TheHintIsTheCellsTextWithoutTheComponentsIndent)
{
    AfficherComposantesGroupes = true;
    Ouvrir();
    ASSERT_EQ(LignesDeDonnees(), 5);
    // The name is the first shown column.
    ASSERT_EQ(fiche->Liste()->NomColonneVisible(1), "ColGroupeNom");
    TypeNomColonne nom;
    int32_t indice = 0;
    // Column 1, row 1 is G1, and row 2 is its component A, placed directly under it.
    EXPECT_EQ(fiche->Liste()->SurAccederHint(nullptr, 1, 1, nom, indice), "G1");
    EXPECT_EQ(fiche->Liste()->SurAccederHint(nullptr, 1, 2, nom, indice), "A");
    EXPECT_FALSE(fiche->Liste()->SurAutoriserHint(nullptr, 1, "ColGroupeNom"));
}

} // namespace liste_groupes_test
