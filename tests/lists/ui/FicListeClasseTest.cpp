/*
 * Exercises the class list window embedded in a host widget: its rows, columns, titles, menus and
 * deletion, and the tabs under it. The fixture builds two extracted classes, one of them with two
 * parts. Ouvrir embeds and sizes the window, and Selectionner picks rows by code, then calls the
 * handler that passes the choice to the shell, the menus and the display beside the list. Settings
 * that shape the window are put in place before Ouvrir. The sort and the list contents are
 * program-wide, so the fixture clears them once the window is gone.
 */
#include "lists/ui/FicListeClasse.h"

#include "lists/ElevesEtLiens.h"
#include "datafile/ModeProgramme.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeGroupe.h"
#include "lists/ui/FicheAffLiens.h"
#include "lists/ui/MenusTitresListes.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "placement/ui/FicCrsNP.h"
#include "settings/InfosBase.h"
#include "shell/EtatMenus.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

namespace fic_liste_classe_test {

using namespace vok::test;

// Classes 6A (two parts in one partition) and 6B, extracted.
class FicListeClasseTest : public TablesDeTest {
protected:
    // Slot 31 unless a derived fixture asks for another one; the test that needs the main base
    // passes 0.
    explicit FicListeClasseTest(int32_t emplacement = 31) : TablesDeTest(emplacement, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // The list starts folded and so do the two lower tabs: the row counts and the titles
        // expected in the tests depend on it.
        Installer(DeploiementClasses, false);
        Installer(TFicheListeGroupes::OngletElevesDeploye(), false);
        Installer(TFicheListeGroupes::OngletCoursNonPlacesDeploye(), false);
        // 3 is also the kind under which Ouvrir registers the window, so the hook and the window
        // agree on the current display.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        for (const char* nom : {"6A", "6B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            // The current record of the table is the class just created, so its number has to be
            // read before another creation moves on. classes[0] is 6A and classes[1] is 6B.
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
            ASSERT_TRUE(FixerClasseExtraite(classes.back(), true));
        }
        // Both parts belong to 6A and 6B has none: the folded list has 2 rows, the unfolded one 2
        // + 2 = 4.
        ASSERT_TRUE(CreerPartition("LV", classes[0], 0));
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        for (const char* nom : {"ALL", "ESP"}) {
            ASSERT_TRUE(CreerPartieDeClasse(nom, classes[0], partition, true));
            parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
        }
        hote.resize(700, 500);
    }
    void TearDown() override
    {
        // The window goes before the list contents it displays are freed and before the sort state
        // is reset.
        fiche.reset();
        grille.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Builds and embeds a window. A second call replaces the first one, so a test can open again
    // after rebuilding the columns. With drapeaux at 8 the tests expect the pane of unplaced
    // courses under the list; at 0 they use the list alone.
    void Ouvrir(uint16_t drapeaux = 0)
    {
        fiche = std::make_shared<TFicheListeClasses>();
        InfosGenre(3).Affichage = fiche;
        fiche->Integrer(&hote, drapeaux);
        fiche->PanelFenetre()->setGeometry(0, 0, 700, 500);
        // Called by hand once the size is set. This step settles which lower tabs show, and a test
        // that changes a hook later calls it again for that reason.
        fiche->PanelFenetreClassesPreResize();
        hote.show();
    }
    // The timetable window as the current display.
    void GrilleCourante()
    {
        IndiceZoom = 0;
        grille = std::make_unique<TFicheAffGrilleZoom>();
        grille->setGeometry(900, 0, 700, 500);
        // The function reads the pointer at each call, so it answers null once the teardown has
        // released the window. Tests on the pane of unplaced courses call this helper before
        // Ouvrir.
        Installer(CrochetsDeFenetreGrilleZoom().FicheAffichageCourante,
                  [this]() -> TFormAffichageVOK* { return grille.get(); });
    }
    // The fixed rows at the top hold the title and the creation row, not classes, so they are
    // taken off the count.
    int32_t LignesDeDonnees() const { return fiche->Liste()->RowCount() - fiche->Liste()->Liste()->FixedRows(); }
    // An index of 0 counts as absent, like a negative one.
    bool Colonne(const char* nom) const { return fiche->Liste()->IndiceColonne(nom) > 0; }
    // Replaces the selection. A code joins a class and a part, with 0 for the class itself, and
    // its row is looked up in the list contents. The handler runs once, after the last row, so two
    // rows are announced as a single change.
    void Selectionner(std::initializer_list<uint32_t> codes)
    {
        fiche->Liste()->ViderSelection();
        for (uint32_t code : codes)
            fiche->Liste()->SelectionnerLigne(static_cast<int32_t>(PositionElementClasses(ContenuListeClasses, code)));
        fiche->ListeClassesSurSelection();
    }
    QTabWidget* Page() const { return fiche->PageCoursNonPlaces(); }
    bool OngletVisible(QWidget* onglet) const { return Page()->isTabVisible(Page()->indexOf(onglet)); }
    bool OngletActif(QWidget* onglet) const { return Page()->isTabEnabled(Page()->indexOf(onglet)); }

    std::vector<uint32_t> classes, parties;
    QWidget hote;
    std::shared_ptr<TFicheListeClasses> fiche;
    std::unique_ptr<TFicheAffGrilleZoom> grille;
    // Answers Yes to the messages it receives and counts them, so a deletion is confirmed without
    // anybody at the screen.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(FicListeClasseTest, HeadCountLevelAndSchoolColumnsFollowTheBase)
{
    // The order matters: the setting first, then the column table built from it, then the window
    // that reads the table.
    Installer(InfosBase().GestionEleves, false);
    ConstruireTableColonnes();
    Ouvrir();
    EXPECT_TRUE(Colonne("ColClasseEff"));
    EXPECT_FALSE(Colonne("ColClasseEffSaisi"));
    EXPECT_FALSE(Colonne("ColClasseEffCalcule"));
    // The level column is there only when the base has levels, so the expected value is computed
    // and not fixed.
    EXPECT_EQ(Colonne("ColClasseNiv"), NombreDeNiveaux() > 0);
    EXPECT_FALSE(Colonne("ColClasseEtablissement"));
    EXPECT_TRUE(Colonne("ColClasseFamille"));
    EXPECT_TRUE(Colonne("ColClassePublicationImp"));

    Installer(InfosBase().GestionEleves, true);
    ConstruireTableColonnes();
    Ouvrir();
    EXPECT_FALSE(Colonne("ColClasseEff"));
    EXPECT_TRUE(Colonne("ColClasseEffSaisi"));
    EXPECT_TRUE(Colonne("ColClasseEffCalcule"));
    // The out-of-teaching hint joins its two keys.
    EXPECT_EQ(fiche->Liste()->Liste()->ConseilColonne(fiche->Liste()->PositionColonneNommee("ColClasseHS")),
              TraduireCle("FicListeClasseHintHS") + " " + TraduireCle("FicListeClasseHintHS2"));
}

TEST_F(FicListeClasseTest, AnHourlyGridNeverShowsTheHalfHourGapAndASortOnItFallsBackToTheName)
{
    Installer(InfosBase().NombrePlacesParHeure, int32_t{1});
    const uint8_t trou = IndiceColonneClasses("ColClasseTrouDemiHeure");
    ASSERT_NE(trou, 0);
    // The sort is set on the column before the window opens, so that opening it has to replace the
    // sort by the name.
    EtatTriListes().TriClasses = trou;
    Ouvrir();
    EXPECT_EQ(EtatTriListes().TriClasses, ColonneClasse::Nom);
    EXPECT_FALSE(fiche->Liste()->ColonneEstAffichee("ColClasseTrouDemiHeure"));
    EXPECT_EQ(fiche->Liste()->ColonneDeTri(1), "ColClasseNom");
    ASSERT_TRUE(ChercherDefinitionColonne(ContexteCourantColonnes(), GenreListeColonnes::Classes, "ColClasseTrouDemiHeure"));
    // The search above leaves the column table on the definition it found, and the options are
    // read from there. None of the three bits may remain: the column is neither offered, shown nor
    // sortable.
    EXPECT_EQ(TableColonnes()->Options & (OptionsColonne::Proposee | OptionsColonne::Affichee | OptionsColonne::Triable), 0);
}

TEST_F(FicListeClasseTest, TheExpandButtonShowsThePartsAndSwitchesTheTitleAndTheHooks)
{
    Ouvrir();
    EXPECT_EQ(LignesDeDonnees(), 2);
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeClasseTitre"));
    EXPECT_FALSE(CrochetsDesCoursNonPlaces().PartiesEnLignesDansListeClasses());
    // One click flips the program-wide flag, and both hooks checked below follow it. The second
    // click, at the end, brings back the 2 rows and the first title.
    fiche->ListeClassesBoutonDeploiementClick();
    EXPECT_TRUE(DeploiementClasses);
    EXPECT_EQ(LignesDeDonnees(), 4);
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeClasseTitreDeployee"));
    EXPECT_TRUE(CrochetsDesCoursNonPlaces().PartiesEnLignesDansListeClasses());
    EXPECT_TRUE(CrochetsDesBlocsGrille().PartiesDeClassesDepliees());
    const QImage image = Capturer(*fiche->PanelFenetre(), QStringLiteral("liste-classes-deployee"));
    EXPECT_FALSE(image.isNull());
    {
        // A part's name starts after its mark: no dark text pixel beside the mark.
        TVokStringList* l = fiche->Liste()->Liste();
        // The position found counts from 1 while the grid counts its columns from 0, hence the
        // subtraction.
        const int32_t colonne = fiche->Liste()->PositionColonneNommee(std::to_string(ColonneClasse::Nom)) - 1;
        // The second data row: 6A comes first, then a part of it.
        const int32_t ligne = l->FixedRows() + 1;
        const QRect cellule = l->RectangleZone(colonne, ligne, colonne, ligne);
        const QImage vue = l->viewport()->grab().toImage();
        int32_t sombres = 0;
        // Sixteen pixel columns are read, from 2 to 17 inside the cell, and its edges are left out
        // so that a grid line is not counted. Dark means a grey level under 100.
        for (int32_t x = cellule.left() + 2; x < cellule.left() + 18; ++x)
            for (int32_t y = cellule.top() + 2; y < cellule.bottom() - 1; ++y)
                sombres += qGray(vue.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_EQ(sombres, 0);
    }
    fiche->ListeClassesBoutonDeploiementClick();
    EXPECT_EQ(LignesDeDonnees(), 2);
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeClasseTitre"));
}

// The displays refresh for the main base only: the links display is entered on it.
class FicListeClasseBasePrincipaleTest : public FicListeClasseTest {
protected:
    FicListeClasseBasePrincipaleTest() : FicListeClasseTest(0) {}
};

// The links display beside a folded list unfolds it: the parts are rows at once, as the title says.
TEST_F(FicListeClasseBasePrincipaleTest, TheLinksDisplayShowsThePartsAsSoonAsItIsEntered)
{
    Ouvrir();
    ASSERT_EQ(LignesDeDonnees(), 2);
    TFicheAffLiens liens;
    // Nothing is clicked and the window is not opened again: entering the display sets the flag,
    // takes the list from 2 rows to 4 and changes the title.
    liens.Entrer();
    EXPECT_TRUE(DeploiementClasses);
    EXPECT_EQ(LignesDeDonnees(), 4);
    EXPECT_EQ(fiche->PanelTitre()->Caption().toStdString(), TraduireCle("FicListeClasseTitreDeployee"));
    liens.Sortir();
}

TEST_F(FicListeClasseTest, TheDisplayBesideTheListFollowsItsSelection)
{
    Ouvrir();
    int32_t actualisations = 0;
    // Takes the place of the refresh and counts its calls, so that a change of selection shows as
    // exactly one more.
    Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [&](int32_t) { ++actualisations; });
    Selectionner({CodeClasse(classes[0], 0)});
    EXPECT_EQ(actualisations, 1);
    Selectionner({CodeClasse(classes[1], 0)});
    EXPECT_EQ(actualisations, 2);
}

TEST_F(FicListeClasseTest, TheSelectionGoesToTheShellAndTheMenusStateReadsIt)
{
    // Set before Ouvrir so that the parts have rows: in a folded list there would be no part row
    // to select.
    DeploiementClasses = true;
    Ouvrir();
    const CrochetsEtatDesMenus& menus = CrochetsDeLEtatDesMenus();
    Selectionner({CodeClasse(classes[1], 0)});
    EXPECT_EQ(InfosGenre(3).Selection.Nombre, 1u);
    EXPECT_EQ(RessourceCourante().Numero, classes[1]);
    EXPECT_EQ(RessourceCourante().Genre, GenreRessource::Classe);
    // The second argument tells the sorts of element apart: 2 matches a class row and 3 a part
    // row. 6B has no parts, hence the last false.
    EXPECT_TRUE(menus.ElementSelectionneDeSorte(3, 2));
    EXPECT_FALSE(menus.ElementSelectionneDeSorte(3, 3));
    EXPECT_FALSE(menus.ClasseSelectionneeAvecParties());

    // A part row: the part is the current resource; a class with parts counts as well.
    Selectionner({CodeClasse(classes[0], parties[0])});
    EXPECT_EQ(RessourceCourante().Numero, parties[0]);
    EXPECT_EQ(RessourceCourante().Genre, GenreRessource::Partie);
    EXPECT_TRUE(menus.ElementSelectionneDeSorte(3, 3));
    EXPECT_TRUE(menus.ClasseSelectionneeAvecParties());
    Selectionner({CodeClasse(classes[0], 0)});
    // The selected row is the class itself and not a part: having parts is enough.
    EXPECT_TRUE(menus.ClasseSelectionneeAvecParties());

    // Two parts share no course once linked.
    Selectionner({CodeClasse(classes[0], parties[0]), CodeClasse(classes[0], parties[1])});
    EXPECT_FALSE(menus.RessourcesSelectionneesIncompatibles());
    // The link is made without touching the selection. The answer goes from false to true because
    // the function looks at the links when it is called.
    ASSERT_TRUE(LierPartiesDeClasse(parties[0], parties[1], false));
    EXPECT_TRUE(menus.RessourcesSelectionneesIncompatibles());
    // A part of 6A with the class 6B: no link joins the two, so the pair is not reported.
    Selectionner({CodeClasse(classes[0], parties[0]), CodeClasse(classes[1], 0)});
    EXPECT_FALSE(menus.RessourcesSelectionneesIncompatibles());
}

TEST_F(FicListeClasseTest, ConsultationRefusesCreationChangeMoveAndDeletion)
{
    Ouvrir();
    // Accepted first, on the first data row, so that the refusals below come from the mode and not
    // from the row.
    EXPECT_TRUE(fiche->ListeClassesSurRequeteModification(fiche->Liste()->Liste()->FixedRows()));
    Selectionner({CodeClasse(classes[0], 0)});
    EXPECT_TRUE(fiche->ListeClassesSurRequeteDeplacement(fiche->Liste()->Liste()->FixedRows()));
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(fiche->ListeClassesSurRequeteCreation());
    EXPECT_FALSE(fiche->ListeClassesSurRequeteModification(fiche->Liste()->Liste()->FixedRows()));
    EXPECT_FALSE(fiche->ListeClassesSurRequeteDeplacement(fiche->Liste()->Liste()->FixedRows()));
    // The same arguments as for the Delete key in the next test. In consultation no question is
    // asked and the class stays.
    fiche->ListeClassesSurSuppression(true, false);
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_TRUE(ClasseExiste(classes[0]));
}

TEST_F(FicListeClasseTest, RowsDroppedOnAnOpenGridAreNotDeletedTheDeleteKeyAsksFirst)
{
    Ouvrir();
    Selectionner({CodeClasse(classes[1], 0)});
    // Dropped rows arrive with the two arguments the other way round: no message and no deletion.
    fiche->ListeClassesSurSuppression(false, true);
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_TRUE(ClasseExiste(classes[1]));
    fiche->ListeClassesSurSuppression(true, false);
    EXPECT_GE(boite.Nombre(), 1u);
    EXPECT_FALSE(ClasseExiste(classes[1]));
}

TEST_F(FicListeClasseTest, TheUnplacedTabIsDisabledWithoutCoursesAndTheStudentsTabKeepsThePage)
{
    // The setting of the base, the active state, the current grid and the unfolded tab all come
    // before Ouvrir, which settles the tabs from them.
    Installer(InfosBase().GestionEleves, true);
    FixerGestionElevesActive(true);
    GrilleCourante();
    TFicheListeGroupes::OngletElevesDeploye() = true;
    Ouvrir(8);
    ASSERT_TRUE(fiche->AvecCoursNonPlaces());
    EXPECT_FALSE(Page()->isHidden());
    EXPECT_TRUE(OngletVisible(fiche->TabCoursNonPlaces()));
    EXPECT_TRUE(OngletVisible(fiche->TabEleve()));
    EXPECT_FALSE(OngletActif(fiche->TabCoursNonPlaces()));
    EXPECT_EQ(Page()->tabText(Page()->indexOf(fiche->TabCoursNonPlaces())).toStdString(),
              TraduireCle("FicCrsNPAucunCoursNonPlaces"));
    // No row selected: the students tab is disabled too; one row enables it.
    EXPECT_FALSE(OngletActif(fiche->TabEleve()));
    Selectionner({CodeClasse(classes[0], 0)});
    EXPECT_TRUE(OngletActif(fiche->TabEleve()));
    ASSERT_EQ(Page()->currentWidget(), fiche->TabEleve());
    // Asking for the disabled tab leads nowhere: the page stays on, or comes back to, the
    // students.
    Page()->setCurrentWidget(fiche->TabCoursNonPlaces());
    EXPECT_EQ(Page()->currentWidget(), fiche->TabEleve());

    // The class absences grid: only the students.
    Installer(CrochetsDeFenetreGrilleZoom().FicheAffichageCourante, []() -> TFormAffichageVOK* { return nullptr; });
    Installer(CrochetsDeLaFenetreListeGroupes().GrilleAbsenceClasseAffichee, [] { return true; });
    // The hooks are read again by this call, so the same window can go through both cases: with
    // the absences grid only the students tab is left, and with no grid at all the whole page
    // goes.
    fiche->PanelFenetreClassesPreResize();
    EXPECT_TRUE(OngletVisible(fiche->TabEleve()));
    EXPECT_FALSE(OngletVisible(fiche->TabCoursNonPlaces()));
    // Elsewhere no pane.
    Installer(CrochetsDeLaFenetreListeGroupes().GrilleAbsenceClasseAffichee, [] { return false; });
    fiche->PanelFenetreClassesPreResize();
    EXPECT_TRUE(Page()->isHidden());
    // This state was switched on by a plain call and not through Installer, so it is switched off
    // by hand.
    FixerGestionElevesActive(false);
}

TEST_F(FicListeClasseTest, AFoldedUnplacedPaneShowsNothingOfItsFormUnderTheTabs)
{
    GrilleCourante();
    Ouvrir(8);
    ASSERT_TRUE(fiche->AvecCoursNonPlaces());
    ASSERT_NE(FicheCoursNonPlaces(), nullptr);
    ASSERT_FALSE(fiche->PageCoursNonPlaces()->isHidden());
    // The tabs show but the pane is folded, as the fixture set it, so the form under them has to
    // stay hidden.
    EXPECT_FALSE(fiche->PageCoursNonPlaces()->Deploye);
    // The form is embedded after the pane was folded, and shows its panel again when it refills.
    EXPECT_TRUE(FicheCoursNonPlaces()->PanelPere()->isHidden());
    // Shown by force, so that the refill below has something to hide.
    FicheCoursNonPlaces()->PanelPere()->show();
    FicheCoursNonPlaces()->RemplirListe();
    EXPECT_TRUE(FicheCoursNonPlaces()->PanelPere()->isHidden());
}

TEST_F(FicListeClasseTest, TheUnplacedFormIsToldWhetherSeveralClassesAreSelected)
{
    GrilleCourante();
    Ouvrir(8);
    ASSERT_NE(FicheCoursNonPlaces(), nullptr);
    // Kept by reference and called after each selection. The same function answers false for one
    // class and true for two, so it looks at the selection at the time of the call.
    const auto& plusieurs = FicheCoursNonPlaces()->PlusieursRessources;
    ASSERT_TRUE(plusieurs);
    Selectionner({CodeClasse(classes[0], 0)});
    EXPECT_FALSE(plusieurs());
    Selectionner({CodeClasse(classes[0], 0), CodeClasse(classes[1], 0)});
    EXPECT_TRUE(plusieurs());
}

TEST_F(FicListeClasseTest, OnlyTheFamilyTitleOpensTheFamilyMenu)
{
    Ouvrir();
    // Made wide so that the family column has room on screen, as the search below finds a column
    // by walking over the visible ones.
    fiche->Liste()->setGeometry(0, 0, 2400, 300);
    QApplication::processEvents();
    const auto menuPar = [this](const char* colonne) {
        bool ouvert = false;
        // An open menu can hold the mouse handler until it closes, so the check is posted
        // beforehand. It then runs from the menu's own event loop, where it notes the menu and
        // closes it.
        QTimer::singleShot(0, [&ouvert] {
            if (TQxPopupMenu* menu = MenuTitreListeOuvert()) {
                ouvert = true;
                menu->close();
            }
        });
        // The first point of the title row over that column.
        TQxSkinListe& l = *fiche->Liste();
        // Walks along the title row, 5 pixels down and 4 at a time, until the column under the
        // point bears the name wanted. The cell counts from 0 and the name lookup from 1. Reaching
        // the width means that the column was not found.
        int32_t x = 0;
        while (x < l.width() && l.NomColonneVisible(l.Liste()->CelluleAuPoint(x, 5).X + 1) != colonne)
            x += 4;
        EXPECT_LT(x, l.width()) << colonne;
        fiche->ListeClassesMouseDown(Qt::LeftButton, x + 2, 5);
        // When no menu opens, the posted check runs here. It writes to a local variable, so it has
        // to be over before the function returns.
        QApplication::processEvents();
        return ouvert;
    };
    ASSERT_TRUE(fiche->Liste()->ColonneEstAffichee("ColClasseFamille"));
    EXPECT_TRUE(menuPar("ColClasseFamille"));
    EXPECT_FALSE(menuPar("ColClasseNom"));
}

TEST_F(FicListeClasseTest, TheListClassIsEnteredForTheDisplays)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheListeClasses"));
}

// Classes typed one after the other in the creation row: the rows and the counter follow each one at once.
TEST_F(FicListeClasseTest, ClassesTypedInTheCreationRowAreCountedAndShownAtOnce)
{
    BaseMarqueeChargee chargee(NumeroBaseCourante);
    Ouvrir();
    TVokStringList& l = *fiche->Liste()->Liste();
    ASSERT_EQ(LignesDeDonnees(), 2);
    std::vector<std::string> vus;
    const std::vector<QString> noms = {QStringLiteral("6C"), QStringLiteral("6D")};
    size_t tapes = 0;
    // Declared apart from its assignment so that its own body can capture it and post it again.
    std::function<void()> repondre;
    repondre = [&] {
        // No field yet, or one that is hidden: look again on a later turn of the event loop.
        QWidget* champ = ChampTexteOuvert();
        if (champ == nullptr || !champ->isVisible()) {
            QTimer::singleShot(0, repondre);
            return;
        }
        // Noted when a field opens, before anything is typed: the number of rows, then the caption
        // of the counter.
        vus.push_back(std::to_string(LignesDeDonnees()) + " " + fiche->Liste()->LibelleExtraction().Caption().toStdString());
        // The third field opens once both names are in. Escape ends the creation loop, and no
        // further look is posted.
        if (tapes == noms.size()) {
            QTest::keyClick(champ, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(champ, noms[tapes++]);
        QTest::keyClick(champ, Qt::Key_Return);
        QTimer::singleShot(0, repondre);
    };
    QTimer::singleShot(0, repondre);
    // The creation row is the last of the fixed rows. The click returns when the creation loop has
    // ended, so the typing had to be posted before it.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.RectangleCellule(l.FixedCols(), l.FixedRows() - 1).center());
    // One reading for each field opened: 2 rows before 6C, 3 after it and 4 after 6D, with the
    // counter in step.
    EXPECT_EQ(vus, (std::vector<std::string>{"2 2 / 2", "3 3 / 3", "4 4 / 4"}));
}

} // namespace fic_liste_classe_test
