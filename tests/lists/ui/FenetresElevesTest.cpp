/*
 * Exercises the student list, the selection list placed in class and group tabs, and the window of
 * a student's parts, checking rows, messages and stored relations after each action. The fixture
 * creates classes, parts, students and groups in test tables, and its teardown puts back the
 * selections, filter and sorts, which are kept outside the windows. Windows read the current
 * display genre through an installed hook, so a test sets it before it shows a list. Event
 * handlers are called directly, and code that blocks in a menu, an editor or a modal window is
 * answered by a timer armed beforehand. The parts tests reuse the same fixture and choose their
 * student by selecting a row of the list.
 */
#include "lists/ui/FicLstSelectionEleves.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheAffLstParties.h"
#include "lists/ui/FicheListeEleves.h"

#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "lists/ElevesEtLiens.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/MenusTitresListes.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace fenetres_eleves_test {

using namespace vok::test;
namespace C = ColonneEleve;

// Class 3A with partition "Groupes" (G1, G2), class 3B without parts. Students: MARTIN Zoé (3A, G1 and G2),
// BERNARD Luc (3A, G1), DUPONT (3A, no first name), DURAND Léa (3B), PETIT (no class, no first name).
// Groups: GR1 of part G1, GR3 of class 3B, GR2 without component.
class FenetresElevesTest : public TablesDeTest {
protected:
    FenetresElevesTest() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // The hook captures the fixture and reads the field at each call, so a test can change the
        // genre after SetUp without installing anything again.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        a = ClasseFe("3A");
        b = ClasseFe("3B");
        // The new partition stays the current record of its table, and PartieFe takes its number
        // from there. Both parts must therefore be created before any other partition.
        EXPECT_TRUE(CreerPartition("Groupes", a, 0));
        g1 = PartieFe(a, "G1");
        g2 = PartieFe(a, "G2");
        martin = EleveFe("MARTIN", "Zoé", a, {g1, g2});
        bernard = EleveFe("BERNARD", "Luc", a, {g1});
        dupont = EleveFe("DUPONT", "", a, {});
        durand = EleveFe("DURAND", "Léa", b, {});
        petit = EleveFe("PETIT", "", 0, {});
        // The last argument tells what the component is: 3 for a part of a class, 2 for a whole
        // class, the same values as in the student relations.
        gr1 = GroupeFe("GR1", g1, 3);
        gr2 = GroupeFe("GR2", 0, 0);
        gr3 = GroupeFe("GR3", b, 2);
        ReinitialiserEleveEnCreation();
        hote.resize(900, 500);
    }
    // Order matters: the list is taken out of its tab and the fixture lets go of its windows
    // before the contents and selections they work on are freed. The tables go last, with the base
    // class.
    void TearDown() override
    {
        RetirerElevesDeOnglet();
        liste.reset();
        parties.reset();
        LibererContenuEleves();
        LibererSelectionsParGenre();
        // The current student and the filter are set through free functions and outlive the
        // windows. A test that filtered on 3A would otherwise hand that class number to the next
        // one, whose list opens expecting every student.
        FixerEleveCourantDesListes(0);
        FixerGenreFiltreEleves(1);
        FixerRessourceFiltreEleves(0);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Returns the number of the record that the creation left current. The helpers that return a
    // value use EXPECT, because the ASSERT macros of GoogleTest need a function returning void.
    static uint32_t ClasseFe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // Attaches the part to the partition that is current at the time of the call, which may not be
    // one of the given class. Callers create the partition just before.
    static uint32_t PartieFe(uint32_t classe, const std::string& nom)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // Fills the table's current student record, adds it, then links the new number to its class
    // and parts. A class of 0 means no class, and an empty list no part. PETIT is made with both,
    // so no relation is written for that student.
    static uint32_t EleveFe(const char* nom, const char* prenom, uint32_t classe, std::initializer_list<uint32_t> ps)
    {
        // The current record still holds the previous student at this point, so it is initialised
        // before the new names are written into it.
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(e, offsetof(TEleve, Prenom), 26, prenom);
        e->EstExtrait = 1;
        EXPECT_TRUE(AjouterEleveCourant());
        // The relations below need the student's number, which is read once the record has been
        // added.
        const uint32_t n = XiNumeroCourant(e);
        if (classe != 0)
            EXPECT_TRUE(CreerRelationRessourceEleve(classe, n, 2));
        for (uint32_t p : ps)
            EXPECT_TRUE(CreerRelationRessourceEleve(p, n, 3));
        return n;
    }
    // A component of 0 leaves the group empty, as for GR2, and the component's kind is then not
    // used.
    static uint32_t GroupeFe(const char* nom, uint32_t composante, uint8_t genreComposante)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        if (composante != 0)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, composante, genreComposante));
        return g;
    }
    // Builds a new list window on each call, registers it as the display of genre 4, then places
    // it in the host, sizes its columns and fills it. A reference kept from an earlier call must
    // not be used afterwards, since both pointers set here have moved to the new window.
    TFicheListeEleves& OuvrirListe()
    {
        genre = 4;
        liste = std::make_shared<TFicheListeEleves>();
        InfosGenre(4).Affichage = liste;
        liste->Integrer(&hote, 0);
        TRectangleAffichage rectangle{0, 0, 900, 500};
        liste->DimensionnerColonnes({}, rectangle);
        liste->Actualiser(false);
        hote.show();
        return *liste;
    }
    // Replaces the selection of a genre instead of adding to it. The codes may come in any order
    // and more than once, as the insertion keeps the list sorted and without duplicates.
    static void Selectionner(uint8_t g, std::initializer_list<uint32_t> codes)
    {
        TListeCardinaux& s = InfosGenre(g).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t c : codes)
            AjouterDansListeTrieeSansDoublon(c, s);
    }
    // Sorted by number, so that comparisons bear on which students are listed and not on their
    // display order. A student listed twice still shows, because duplicates are kept. Tests that
    // depend on the order use PositionDeLEleve.
    static std::vector<uint32_t> Lignes()
    {
        std::vector<uint32_t> e = ElevesDesLignes();
        std::sort(e.begin(), e.end());
        return e;
    }
    static std::vector<uint32_t> Tries(std::vector<uint32_t> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    uint8_t genre = 4;
    uint32_t a = 0, b = 0, g1 = 0, g2 = 0, gr1 = 0, gr2 = 0, gr3 = 0;
    uint32_t martin = 0, bernard = 0, dupont = 0, durand = 0, petit = 0;
    // Declared before the windows, hence destroyed after them, since members are destroyed in
    // reverse order.
    QWidget hote;
    std::shared_ptr<TFicheListeEleves> liste;
    std::unique_ptr<TFicheAffLstParties> parties;
    // Answers No unless a test says otherwise, so a deletion goes through only where the test has
    // switched the answer to Yes.
    MessagesEnregistres boite{ResultatMessage::Non};
};

// ---- The student list

TEST_F(FenetresElevesTest, StudentListDeclaresItsColumnsAndItsFilterCountsTheClassOverTheBase)
{
    TFicheListeEleves& f = OuvrirListe();
    EXPECT_EQ(f.Liste()->NombreColonnes(), 16);
    // The count above would not notice one column replaced by another, so each of the sixteen is
    // also looked up by name. An index above 0 means found, and the column's number is printed on
    // failure.
    for (uint8_t c : {C::Nom, C::Prenom, C::Naissance, C::Sexe, C::Famille, C::Classe, C::Majeur, C::NoNation,
                      C::Formation, C::Groupes, C::Options, C::Delegue, C::Regime, C::RegimeSortie,
                      C::DateSortieEtab, C::PublicationImp})
        EXPECT_GT(f.Liste()->IndiceColonne(std::string(NomColonneDIndice(GenreListeColonnes::Eleves, c))), 0) << int(c);
    EXPECT_EQ(Lignes(), Tries({martin, bernard, dupont, durand, petit}));
    // The classes' genre, the line of 3A (the fourth: after all, with a class, without).
    f.ComboGenre()->setCurrentIndex(0);
    // The tests call the change handler themselves after setting the index, here and for the
    // resource combo, so the rows checked next come from a known call.
    f.ComboBoxGenreRessourceChange();
    const std::vector<uint32_t> ressources = LignesRessourcesFiltreEleves().Ressources;
    const auto rang = std::find(ressources.begin(), ressources.end(), a) - ressources.begin();
    // The rank counts from 0 among the resources alone, and three fixed entries come before them:
    // if 3A is the first resource, its rank 0 gives index 3.
    f.ComboRessources()->setCurrentIndex(int(rang) + 3);
    f.ComboBoxRessourcesChange();
    EXPECT_EQ(Lignes(), Tries({martin, bernard, dupont}));
    // Extracted students over all those of the base, not over those of the class: with the
    // fixture's five students the label reads "3 / 5".
    EXPECT_EQ(f.Liste()->LibelleExtraction().Caption().toStdString(),
              "3 / " + std::to_string(NombreDEleves()));
    // Another genre: the resource combo back on all the students, every student extracted again.
    f.ComboGenre()->setCurrentIndex(1);
    f.ComboBoxGenreRessourceChange();
    EXPECT_EQ(f.ComboRessources()->currentIndex(), 0);
    EXPECT_EQ(RessourceFiltreEleves(), 0);
    EXPECT_EQ(Lignes(), Tries({martin, bernard, dupont, durand, petit}));
    // Only the success of the capture is checked; the pixels are not compared with a reference
    // image.
    const QImage image = Capturer(*f.PanelFenetre(), QStringLiteral("liste-eleves"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(FenetresElevesTest, StudentListIsEditableInTheTimetableDataOnly)
{
    // The same list is opened in two contexts, and only context 3 may create or modify. Each turn
    // builds a new window after the hook is installed, so its options come from the context under
    // test.
    for (const uint8_t contexte : {uint8_t{1}, uint8_t{3}}) {
        // Captured by value, because the hook stays installed after the loop variable has gone.
        Installer(CrochetsDesColonnes().ContexteCourant, [contexte] { return contexte; });
        TFicheListeEleves& f = OuvrirListe();
        TVokStringList& l = *f.Liste()->Liste();
        EXPECT_EQ(l.Editable, contexte == 3) << int(contexte);
        EXPECT_EQ((l.VokOptions() & AvecCreation) != 0, contexte == 3) << int(contexte);
        EXPECT_EQ((l.VokOptions() & AvecModification) != 0, contexte == 3) << int(contexte);
    }
}

TEST_F(FenetresElevesTest, EnterAfterAFirstNameGoesToTheNextStudentWithoutOne)
{
    TFicheListeEleves& f = OuvrirListe();
    TVokStringList& l = *f.Liste()->Liste();
    const std::string prenom(NomColonneDIndice(GenreListeColonnes::Eleves, C::Prenom));
    // The column is made visible first, because the search below looks among the visible columns
    // only.
    f.Liste()->AfficherColonne(prenom, true);
    // Grid columns count from 0 while NomColonneVisible counts from 1, hence the c + 1. If the
    // column is not found, -1 remains and the assertion below stops the test.
    int32_t colonne = -1;
    for (int32_t c = 0; c < l.ColCount(); ++c)
        if (l.NomColonneVisible(c + 1) == prenom)
            colonne = c;
    ASSERT_GE(colonne, 0);
    // Name order: BERNARD, DUPONT (no first name), DURAND, MARTIN, PETIT (no first name).
    const int32_t fixes = l.FixedRows();
    // Turns a position in the list, counted from 1, into a grid row, counted from 0 with the fixed
    // rows first. With two fixed rows, BERNARD at position 1 is on row 2 and PETIT at position 5
    // on row 6.
    const auto ligne = [&](uint32_t eleve) { return int32_t(PositionDeLEleve(eleve)) + fixes - 1; };
    // The jumps expected below hold only for this order, so both ends of the list are checked
    // before going further.
    ASSERT_EQ(PositionDeLEleve(bernard), 1u);
    ASSERT_EQ(PositionDeLEleve(petit), 5u);
    // Receives an offset from the edited cell, not a cell, which is why the checks add it to the
    // starting row. From DURAND at position 3 to PETIT at position 5 the offset is 2, passing over
    // MARTIN, who has a first name.
    TListCoord suivant{0, 0};
    f.Liste()->SurContinuerEdition(&l, {colonne, ligne(bernard)}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(ligne(bernard) + suivant.Y, ligne(dupont));
    f.Liste()->SurContinuerEdition(&l, {colonne, ligne(durand)}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(ligne(durand) + suivant.Y, ligne(petit));
    // From the last such row: past the last row, the entry ends.
    f.Liste()->SurContinuerEdition(&l, {colonne, ligne(petit)}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(ligne(petit) + suivant.Y, l.RowCount());
    // On the creation row the entry goes on to the next cell, as in every list.
    f.Liste()->SurContinuerEdition(&l, {colonne, fixes - 1}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(suivant, DecalageParDefaut(TypeToucheDeValidation::tvRetour, true));
    // The equality above would also hold if both offsets were zero; this makes sure that the entry
    // really moves.
    EXPECT_NE(suivant, (TListCoord{0, 0}));
    // The first-name entry of a row validated with Enter asks to go on (the list says where).
    QTimer::singleShot(0, [] {
        // The call below does not return until the entry ends, so the keys are sent by a timer
        // queued before it. Ctrl+A makes the typed text replace whatever the field holds.
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ChampTexteOuvert(), QStringLiteral("Paul"));
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_Return);
    });
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    // Starts at false so that the true checked below can only come from the entry routine.
    bool continuer = false;
    RoutineSaisieEleve(C::Prenom)(&l, colonne, ligne(dupont), finale, continuer);
    EXPECT_TRUE(continuer);
    EXPECT_EQ(PrenomEleve(dupont), "Paul");
}

TEST_F(FenetresElevesTest, DeletingRowsAsksFirstAndConsultationDeletesNothing)
{
    TFicheListeEleves& f = OuvrirListe();
    // The row is selected, then the selection handler is run, and only then the deletion. This
    // first attempt gets the default No, so the question is asked and the student stays.
    f.Liste()->SelectionnerLigne(PositionDeLEleve(petit));
    f.ListeElevesSurSelection();
    f.ListeElevesSurSuppression();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinEleveVoulezVousSupprimerSelec"));
    EXPECT_TRUE(EleveExiste(petit));
    // The refusal left the row selected, so the second attempt needs no new selection. It asks
    // again, which brings the messages to two.
    boite.ReponseParDefaut = ResultatMessage::Oui;
    f.ListeElevesSurSuppression();
    EXPECT_FALSE(EleveExiste(petit));
    EXPECT_EQ(Lignes(), Tries({martin, bernard, dupont, durand}));
    // The box still answers Yes from here on. If consultation let the question through, DURAND
    // would be deleted and the count would rise to three, so both checks below would fail.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    f.Liste()->SelectionnerLigne(PositionDeLEleve(durand));
    f.ListeElevesSurSelection();
    f.ListeElevesSurSuppression();
    EXPECT_TRUE(EleveExiste(durand));
    EXPECT_EQ(boite.Nombre(), 2u);
}

TEST_F(FenetresElevesTest, OnlyTheFamilyTitleOpensAMenu)
{
    TFicheListeEleves& f = OuvrirListe();
    TQxSkinListe& l = *f.Liste();
    // Clicks on the title of a column and returns the texts of the menu that opens, or an empty
    // list when none does.
    const auto menuPar = [&](uint8_t colonne) {
        const std::string nom(NomColonneDIndice(GenreListeColonnes::Eleves, colonne));
        l.AfficherColonne(nom, true);
        // PositionColonneNommee counts from 1 and the cells from 0, hence the - 1; row 0 is the
        // title row.
        const QRect r = l.RectangleCellule(l.PositionColonneNommee(nom) - 1, 0);
        std::vector<std::string> items;
        // Queued before the click, so that it can run while the menu is open, read its entries and
        // close it.
        QTimer::singleShot(0, [&items] {
            if (TQxPopupMenu* menu = MenuTitreListeOuvert()) {
                for (QAction* action : menu->actions())
                    items.push_back(action->text().toStdString());
                menu->close();
            }
        });
        f.ListeElevesMouseDown(Qt::LeftButton, r.center().x(), r.center().y());
        // When no menu opens, the timer may still be pending after the click. It holds a reference
        // to the local items, so it has to run before the lambda returns.
        QApplication::processEvents();
        return items;
    };
    const std::vector<std::string> famille = menuPar(C::Famille);
    ASSERT_FALSE(famille.empty());
    EXPECT_EQ(famille[0], TraduireCle("FicPerCnsNouveau"));
    EXPECT_TRUE(menuPar(C::Classe).empty());
}

// ---- The selection list of the class and group tabs

TEST_F(FenetresElevesTest, AClassAndOneOfItsPartsListEachStudentOnceAndTheBannerFlagHidesTheBanner)
{
    genre = 3;
    // Selects the whole of 3A together with its part G1. MARTIN and BERNARD are reached through
    // both codes, yet three rows are expected and not five.
    Selectionner(3, {CodeClasse(a, 0), CodeClasse(a, g1)});
    QWidget onglet;
    onglet.resize(600, 300);
    onglet.show();
    // The second argument asks for the list without its banner when it is 1 and with it when it is
    // 0.
    MontrerElevesDansOnglet(&onglet, 1);
    TFicheListeElevesSelection* f = ListeElevesSelection();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ListeElevesSelectionAffichee());
    EXPECT_EQ(InfosGenre(4).Affichage.get(), static_cast<IAffichageListe*>(f));
    EXPECT_EQ(f->Liste()->NombreColonnes(), 10);
    EXPECT_EQ(Lignes(), Tries({martin, bernard, dupont}));
    EXPECT_TRUE(f->PanelTitre()->isHidden());
    // With the banner hidden, the students' panel takes up the whole tab.
    EXPECT_EQ(f->PanelEleves()->geometry(), onglet.rect());
    // Shown again: nothing changes.
    MontrerElevesDansOnglet(&onglet, 0);
    EXPECT_EQ(ListeElevesSelection(), f);
    EXPECT_TRUE(f->PanelTitre()->isHidden());
    RetirerElevesDeOnglet();
    EXPECT_FALSE(ListeElevesSelectionAffichee());
    EXPECT_EQ(InfosGenre(4).Affichage, TAffichageListeParDefaut::Instance());
    // Taking the list out when none is shown must be harmless, since TearDown does it after every
    // test.
    RetirerElevesDeOnglet();
    // With the banner.
    MontrerElevesDansOnglet(&onglet, 0);
    EXPECT_FALSE(ListeElevesSelection()->PanelTitre()->isHidden());
    const QImage image = Capturer(onglet, QStringLiteral("selection-eleves"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(FenetresElevesTest, AGroupListsTheStudentsOfItsComponentsAndOneWithoutComponentsNone)
{
    genre = 5;
    QWidget onglet;
    struct Cas {
        std::vector<uint32_t> Groupes;
        std::vector<uint32_t> Eleves;
    };
    // GR1 gives the students of G1, GR2 has no component and gives none, and GR1 with GR3 adds
    // DURAND, who comes in through the whole class 3B.
    for (const Cas& c : {Cas{{gr1}, {martin, bernard}}, Cas{{gr2}, {}}, Cas{{gr1, gr3}, {martin, bernard, durand}}}) {
        ReinitialiserListeCardinaux(InfosGenre(5).Selection);
        for (uint32_t g : c.Groupes)
            AjouterDansListeTrieeSansDoublon(CodeGroupe(g, 0), InfosGenre(5).Selection);
        MontrerElevesDansOnglet(&onglet, 1);
        EXPECT_EQ(Lignes(), Tries(c.Eleves)) << c.Groupes.size();
        // Needed between two cases: showing the list again in the same tab changes nothing, so the
        // next selection would not be tested from a new display.
        RetirerElevesDeOnglet();
    }
}

TEST_F(FenetresElevesTest, ASelectedStudentIsWhatTheGridsShowAndNoneOnceDeselected)
{
    genre = 3;
    // The class absences grid is the current display, its class chosen: it shows the student selected.
    AffichageDeTest affichage("VOK", "CLA", "VOKACTUALISE");
    auto* absences = qobject_cast<TFicheGrilleAbsenceClasse*>(affichage.Fiche());
    ASSERT_NE(absences, nullptr);
    Selectionner(3, {CodeClasse(a, 0)});
    QWidget onglet;
    MontrerElevesDansOnglet(&onglet, 1);
    TFicheListeElevesSelection* f = ListeElevesSelection();
    ASSERT_NE(f, nullptr);
    // The grids learn the chosen student through these hooks and not from the list itself. Both
    // the hooks and the absences grid are checked, as each could be out of step with the other.
    const CrochetsFenetreGrilleZoom& grille = CrochetsDeFenetreGrilleZoom();
    f->Liste()->SelectionnerLigne(PositionDeLEleve(bernard));
    f->ListeElevesSelectionSurSelection();
    EXPECT_TRUE(grille.ListeElevesAffichee());
    EXPECT_EQ(grille.ElevesSelectionnes(), 1);
    EXPECT_EQ(grille.EleveCourant(), bernard);
    EXPECT_EQ(grille.NomClasseEleveCourant(), "3A");
    EXPECT_TRUE(absences->ModeEleve());
    EXPECT_EQ(absences->Ressource(), bernard);
    // Emptying the rows is followed by the selection handler, which must bring the hooks back to a
    // count of 0 and student 0, and empty the selection of genre 4 as well.
    f->Liste()->ViderSelection();
    f->ListeElevesSelectionSurSelection();
    EXPECT_EQ(grille.ElevesSelectionnes(), 0);
    EXPECT_EQ(grille.EleveCourant(), 0u);
    EXPECT_EQ(InfosGenre(4).Selection.Nombre, 0u);
    // Taken out: the absences grid back on its class.
    RetirerElevesDeOnglet();
    EXPECT_FALSE(grille.ListeElevesAffichee());
    EXPECT_FALSE(absences->ModeEleve());
}

TEST_F(FenetresElevesTest, TheSelectionListIsBuiltAgainOnlyWhenTheClassSelectionChanges)
{
    genre = 3;
    Selectionner(3, {CodeClasse(a, 0)});
    QWidget onglet;
    MontrerElevesDansOnglet(&onglet, 1);
    TFicheListeElevesSelection* f = ListeElevesSelection();
    // Rows alone would not reveal a needless rebuild, as they would be identical. The counter
    // does.
    const uint32_t avant = f->Reconstructions();
    CrochetsDeFenetreGrilleZoom().ActualiserListeEleves(false);
    // Two ways of asking for a refresh, through the grid's hook and directly, and neither may
    // rebuild while 3A is still the class selected.
    f->ActualiserSiSelectionChangee();
    EXPECT_EQ(f->Reconstructions(), avant);
    Selectionner(3, {CodeClasse(b, 0)});
    CrochetsDeFenetreGrilleZoom().ActualiserListeEleves(false);
    EXPECT_EQ(f->Reconstructions(), avant + 1);
    EXPECT_EQ(Lignes(), std::vector<uint32_t>{durand});
}

TEST_F(FenetresElevesTest, ConsultationLeavesTheSelectionListWithoutCreationOrEntry)
{
    genre = 3;
    // Installed before the list is shown, so that the options read below were set in consultation
    // mode.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    Selectionner(3, {CodeClasse(a, 0)});
    QWidget onglet;
    MontrerElevesDansOnglet(&onglet, 1);
    const TVokStringList& l = *ListeElevesSelection()->Liste()->Liste();
    EXPECT_EQ(l.VokOptions() & (AvecCreation | AvecModification | AvecSuppression), 0);
}

// ---- The parts of a student

class PartiesEleveTest : public FenetresElevesTest {
protected:
    // Selects the student in a new list and has the parts window load it. A student of 0 means
    // that no row is selected. The parts window is kept from one call to the next within a test,
    // so whatever an earlier student left in it would show in the following checks.
    TFicheAffLstParties& Afficher(uint32_t eleve)
    {
        OuvrirListe();
        liste->Liste()->ViderSelection();
        if (eleve != 0)
            liste->Liste()->SelectionnerLigne(PositionDeLEleve(eleve));
        liste->ListeElevesSurSelection();
        if (!parties) {
            parties = std::make_unique<TFicheAffLstParties>();
            parties->resize(260, 460);
            parties->show();
        }
        parties->Entrer();
        return *parties;
    }
    // A hidden label counts as an empty text, so the tables of cases write both as "". isHidden is
    // used because isVisible is also false when only a parent is not shown.
    static std::string Texte(QLabel* label) { return label->isHidden() ? std::string() : label->text().toStdString(); }
};

TEST_F(PartiesEleveTest, TheCommentsAndRowsFollowTheStudentsClassPartsAndGroups)
{
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        std::string Commentaire, CommentaireParties, CommentaireGroupes;
        std::vector<std::pair<uint8_t, uint32_t>> Lignes; // (kind, reference)
        std::vector<uint32_t> Groupes;
    };
    const uint32_t groupesA = PartitionDePartie(g1);
    // DURAND has no part but belongs to GR3 through class 3B, and MARTIN to GR1 through G1.
    // DUPONT's class has parts and the student is in none of them, so the list of parts stays
    // visible and empty, without a comment on parts.
    const std::vector<Cas> cas = {
        {"aucune classe", petit, TraduireCle("FicAffLstPartiesEleveDansAucuneClasse"), "", "", {}, {}},
        {"classe sans parties", durand, "", TraduireCle("FicAffLstPartiesPasDeParties"), "", {}, {gr3}},
        {"deux parties", martin, "", "", "", {{1, groupesA}, {0, g1}, {0, g2}}, {gr1}},
        {"sans groupe", dupont, "", "", TraduireCle("FicAffLstPartiesPasDeGroupe"), {}, {}},
    };
    for (const Cas& c : cas) {
        TFicheAffLstParties& f = Afficher(c.Eleve);
        EXPECT_EQ(Texte(f.LabelCommentaire()), c.Commentaire) << c.Nom;
        EXPECT_EQ(Texte(f.LabelCommentairePartie()), c.CommentaireParties) << c.Nom;
        EXPECT_EQ(Texte(f.LabelCommentaireGroupe()), c.CommentaireGroupes) << c.Nom;
        std::vector<std::pair<uint8_t, uint32_t>> lignes;
        for (const TLignePartieEleve& l : f.LignesParties())
            lignes.emplace_back(l.Genre, l.Reference);
        EXPECT_EQ(lignes, c.Lignes) << c.Nom;
        EXPECT_EQ(f.GroupesEleve(), c.Groupes) << c.Nom;
        // Either comment hides the list of parts, but only the lack of a class hides the whole
        // panel. For DURAND the panel stays, so that its comment can be read.
        EXPECT_EQ(f.ListePartie()->isHidden(), c.Commentaire.size() + c.CommentaireParties.size() > 0) << c.Nom;
        EXPECT_EQ(f.PanelListePartie()->isHidden(), !c.Commentaire.empty()) << c.Nom;
        EXPECT_EQ(f.ListeGroupe()->isHidden(), c.Groupes.empty()) << c.Nom;
    }
    // No row selected: the banner asks for a student.
    TFicheAffLstParties& f = Afficher(0);
    EXPECT_EQ(f.PanelNomEleve()->Caption().toStdString(), TraduireCle("FicAffLstPartiesSelectionnerEleve"));
    EXPECT_TRUE(f.PanelListePartie()->isHidden());
    Afficher(martin);
    const QImage image = Capturer(*parties, QStringLiteral("parties-eleve"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(PartiesEleveTest, PartitionsComeInTheOrderOfTheTextOfTheirPosition)
{
    // Eleven partitions of one part each: the headings' keys in text order, 10 between 1 and 2.
    const uint32_t c = ClasseFe("4A");
    std::vector<uint32_t> ps;
    // The names run from P101 to P111, all of one length, so by name they would keep the order of
    // creation. The order by the text of the position differs: 1, 10, 11, 2.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_TRUE(CreerPartition("P" + std::to_string(100 + i), c, 0));
        ps.push_back(PartieFe(c, "X" + std::to_string(i)));
    }
    InitialiserArticleEleve();
    const uint32_t e = EleveFe("ONZE", "Eve", c, {});
    // EleveFe takes its parts as an initializer list, which cannot be made from a vector, so the
    // eleven relations are added here.
    for (uint32_t p : ps)
        ASSERT_TRUE(CreerRelationRessourceEleve(p, e, 3));
    std::vector<std::string> cles;
    for (const TLignePartieEleve& l : Afficher(e).LignesParties())
        if (l.Genre == 1)
            cles.push_back(l.Cle1);
    ASSERT_EQ(cles.size(), 11u);
    EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
    const auto rang = [&](const std::string& k) { return std::find(cles.begin(), cles.end(), k) - cles.begin(); };
    // For a missing key, rang returns the number of keys, which would make the comparison
    // meaningless, so both keys are looked for first.
    if (std::find(cles.begin(), cles.end(), "10") != cles.end() && std::find(cles.begin(), cles.end(), "2") != cles.end())
        EXPECT_LT(rang("10"), rang("2"));
}

TEST_F(PartiesEleveTest, AHeadingForbidsDeletionAPartAllowsItAndTheRemovalAsksFirst)
{
    TFicheAffLstParties& f = Afficher(martin);
    TQxSkinListe& l = *f.ListePartie();
    // MARTIN's rows count from 1: the heading "Groupes", then G1, then G2. The heading gives part
    // 0 and takes the deletion option away; row 3 gives G2 and brings it back.
    l.SelectionnerLigne(1);
    f.ListePartieSurSelection();
    EXPECT_EQ(f.PartieSelectionnee(), 0u);
    EXPECT_EQ(l.Liste()->VokOptions() & AvecSuppression, 0);
    l.ViderSelection();
    l.SelectionnerLigne(3);
    f.ListePartieSurSelection();
    EXPECT_EQ(f.PartieSelectionnee(), g2);
    EXPECT_NE(l.Liste()->VokOptions() & AvecSuppression, 0);
    // Answered no: the student stays; yes: it leaves G2 and keeps its class and G1.
    f.ListePartieSurSuppression();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinEleveSupprimerEleveDeLaPartie"));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, g2, martin));
    boite.ReponseParDefaut = ResultatMessage::Oui;
    f.ListePartieSurSuppression();
    EXPECT_FALSE(ChercherRelationRessourceEleve(3, g2, martin));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, g1, martin));
    EXPECT_TRUE(ChercherRelationRessourceEleve(2, a, martin));
    // The heading and G1 are left.
    EXPECT_EQ(f.LignesParties().size(), 2u);
}

TEST_F(PartiesEleveTest, ThePartsChooserMovesTheStudentFromOnePartToAnother)
{
    TFicheAffLstParties& f = Afficher(bernard);
    bool montree = false;
    QTimer veille;
    // ChangerPartiesEleve blocks until the chooser closes, and the moment it appears is not known,
    // so a repeating timer looks for it every 5 ms.
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFicheSelection* s = FicheSelection();
        if (s == nullptr || !s->isVisible())
            return;
        // Stopped before anything else, so that another tick cannot toggle the marks a second
        // time.
        veille.stop();
        montree = true;
        // Both marks are toggled: BERNARD starts in G1 only, so G1 is cleared and G2 set. The
        // search goes first because the toggle takes no argument and acts on the current line.
        for (uint32_t p : {g1, g2})
            if (ChercherLigneSelection(3, p))
                BasculerMarquePartieCourante();
        s->Valider();
    });
    veille.start();
    f.ChangerPartiesEleve();
    // Shows that the chooser really opened and that the change did not come about without it.
    EXPECT_TRUE(montree);
    EXPECT_FALSE(ChercherRelationRessourceEleve(3, g1, bernard));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, g2, bernard));
    std::vector<uint32_t> lignes;
    for (const TLignePartieEleve& l : f.LignesParties())
        if (l.Genre == 0)
            lignes.push_back(l.Reference);
    EXPECT_EQ(lignes, std::vector<uint32_t>{g2});
}

TEST_F(PartiesEleveTest, ConsultationGivesThePartsListNoCreationRowNorDeletion)
{
    Installer(ModeProgramme, ModesProgramme::Consultation);
    TFicheAffLstParties& f = Afficher(martin);
    const TVokStringList& l = *f.ListePartie()->Liste();
    EXPECT_EQ(l.VokOptions() & (AvecCreation | AvecSuppression), 0);
    // The title row alone; a creation row would add a second fixed row.
    EXPECT_EQ(l.FixedRows(), 1);
    // Row 2 is G1, a part that could be removed outside consultation. The handler must return
    // without even asking, so the message count stays at 0.
    f.ListePartie()->SelectionnerLigne(2);
    f.ListePartieSurSelection();
    f.ListePartieSurSuppression();
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, g1, martin));
}

} // namespace fenetres_eleves_test
