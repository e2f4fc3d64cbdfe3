/*
 * Exercises the student list and the window that places students in families, over three students
 * of one class. The fixture creates the records, opens a small window on TCustomFicheListeEleves,
 * fills the shared student content and sizes the grid from it; typed edits go through
 * RoutineSaisieEleve with their keystrokes queued beforehand. Rows follow name order while
 * `eleves` follows creation order, so the tests have to translate between the two. The family
 * tests reuse this fixture, reading the ticks from the shared MarquesFamilles and the outcome from
 * each student's sub-family.
 */
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/WinAffEleve.h"

#include "lists/WinAffEleve.h"
#include "lists/WinAffFamille.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Familles.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/GenresFamilles.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

namespace liste_eleves_test {

using namespace vok::test;
namespace C = ColonneEleve;

// Delays the typing until the edit routine runs its event loop; before that, no field is open.
void EnsuiteEl(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
// The open field is looked up at each call instead of being kept, since a key such as Return may
// close it.
void TaperEl(const char* texte) { QTest::keyClicks(ChampTexteOuvert(), QString::fromUtf8(texte)); }
void ToucheEl(Qt::Key k) { QTest::keyClick(ChampTexteOuvert(), k); }

// The smallest student list window: the student base over four columns, with its creation row.
class FicheEleves : public TCustomFicheListeEleves {
public:
    // The order here is the order in the grid, counted from 0. Saisir needs both values, for
    // instance C::Sexe with grid column 2, and they must be changed together.
    static constexpr uint8_t Colonnes[] = {C::Nom, C::Prenom, C::Sexe, C::Classe};
    FicheEleves()
    {
        FListe = new TQxSkinListe(this);
        for (uint8_t c : Colonnes)
            FListe->AjouterColonne(std::string(NomColonneDIndice(GenreListeColonnes::Eleves, c)), 110,
                                   RoutineTitreEleves(), RoutineCreationEleve(c), RoutineCelluleEleve(c),
                                   RoutineSaisieEleve(c), "");
        FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecModification | AvecCreation);
        FListe->setGeometry(0, 0, 480, 220);
    }
    // Gives the base access to the grid, which this class holds in a member of its own.
    TQxSkinListe* Liste() override { return FListe; }
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}

private:
    TQxSkinListe* FListe;
};

class ListeElevesTest : public TablesDeTest {
protected:
    ListeElevesTest() : TablesDeTest(36, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        ASSERT_TRUE(CreerClasse("3A"));
        a = XiNumeroCourant(cadre::Handle(TableClasse));
        // Rows in name order: BERNARD Luc, DUPONT Anne, MARTIN Zoé.
        for (auto [nom, prenom] : std::vector<std::pair<const char*, const char*>>{
                 {"MARTIN", "Zoé"}, {"BERNARD", "Luc"}, {"DUPONT", "Anne"}}) {
            // The same record buffer serves for each student, so it is initialised before the
            // fields are written, and the number is read only once the record has been added.
            InitialiserArticleEleve();
            auto* e = cadre::Article<TEleve>(TableEleve);
            cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
            cadre::PoserTexte(e, offsetof(TEleve, Prenom), 26, prenom);
            // Only extracted students are shown; the select-all test clears this mark on one of
            // them to get a filtered list.
            e->EstExtrait = 1;
            ASSERT_TRUE(AjouterEleveCourant());
            eleves.push_back(XiNumeroCourant(e));
            ASSERT_TRUE(CreerRelationRessourceEleve(a, eleves.back(), 2));
        }
        // The student being typed in the creation row is kept outside the window, so one left over
        // from another test must be dropped.
        ReinitialiserEleveEnCreation();
        fiche = std::make_unique<FicheEleves>();
        fiche->show();
        Remplir();
    }
    // The window is destroyed before the content it displays, and the tables come last.
    void TearDown() override
    {
        fiche.reset();
        LibererContenuEleves();
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Sorts by name, then by first name. The content comes first because the grid's row count is
    // taken from it; a change in the records shows only after another call.
    void Remplir()
    {
        RemplirContenuEleves(C::Nom, C::Prenom);
        fiche->Liste()->InitialiserLignes(static_cast<int32_t>(NombreLignesEleves()), 0, 0);
    }
    TVokStringList* L() { return fiche->Liste()->Liste(); }
    // Positions count from 1 below the fixed rows; the creation row is the last fixed one,
    // FixedRows() - 1.
    int32_t Ligne(uint32_t position) { return static_cast<int32_t>(position) + L()->FixedRows() - 1; }
    void Saisir(uint8_t colonne, int32_t grille, int32_t ligne, std::function<void()> frappe)
    {
        EnsuiteEl(std::move(frappe));
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        RoutineSaisieEleve(colonne)(L(), grille, ligne, finale, continuer);
    }

    uint32_t a = 0;
    std::vector<uint32_t> eleves; // MARTIN Zoé, BERNARD Luc, DUPONT Anne
    std::unique_ptr<FicheEleves> fiche;
    MessagesEnregistres boite{ResultatMessage::OK};
};

TEST_F(ListeElevesTest, ANameTypedOnARowRenamesThatRowsStudentWhenSeveralAreSelected)
{
    // Rows 1 and 3 selected (BERNARD first); the name is typed on row 3.
    fiche->Liste()->SelectionnerLigne(1);
    fiche->Liste()->SelectionnerLigne(3);
    // The selection is also copied to the shared entry of kind 4, so that an edit aimed at the
    // first selected student would rename BERNARD and be caught below.
    fiche->LireSelection(InfosGenre(4).Selection);
    ASSERT_EQ(InfosGenre(4).Selection.Nombre, 2u);
    Saisir(C::Nom, 0, Ligne(3), [] {
        // Selects the old name, so that the typing replaces it instead of being added to it.
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        TaperEl("MARTINEZ");
        ToucheEl(Qt::Key_Return);
    });
    // MARTIN was created first but is on row 3, so `eleves[0]` is the one renamed.
    EXPECT_EQ(NomFamilleEleve(eleves[0]), "MARTINEZ");
    EXPECT_EQ(NomFamilleEleve(eleves[1]), "BERNARD");
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(ListeElevesTest, TheCreationRowRefusesASexOtherThanMOrF)
{
    // Student 0 stands for the creation row: the name is held there until the other values
    // complete the student. The count is taken afterwards, as the reference for both attempts.
    EXPECT_EQ(SaisirNomEleve(0, "NOUVEAU"), ResultatSaisieEleve::Fait);
    const uint32_t avant = NombreEleves();
    Saisir(C::Sexe, 2, L()->FixedRows() - 1, [] {
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        TaperEl("X");
        ToucheEl(Qt::Key_Return);
    });
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, "X " + TraduireCle("WinAffEleveNEstPasValide"));
    EXPECT_EQ(NombreEleves(), avant);
    // "F" creates the student, shown once the rows are filled again.
    Saisir(C::Sexe, 2, L()->FixedRows() - 1, [] {
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        TaperEl("F");
        ToucheEl(Qt::Key_Return);
    });
    // The sex alone was typed this time, so the name entered at the start has survived the
    // refusal.
    EXPECT_EQ(NombreEleves(), avant + 1);
    Remplir();
    EXPECT_NE(PositionDeLEleve(DernierEleveCree()), 0u);
}

TEST_F(ListeElevesTest, SelectionCountsAndSelectAllGoThroughTheRows)
{
    TListeCardinaux selection;
    InitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(eleves[2], selection);
    // Turns record numbers into selected rows: DUPONT, third in `eleves`, is on row 2 in name
    // order.
    fiche->EcrireSelection(selection);
    ASSERT_EQ(fiche->Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(fiche->Liste()->LigneSelectionnee(1), 2u);
    int32_t total = 0, affiches = 0, choisis = 0;
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(affiches, 3);
    EXPECT_EQ(choisis, 1);
    // Select-all under a filter: exactly the rows shown.
    ModifierExtractionEleve(eleves[1], false);
    // BERNARD leaves the rows only with this refill, which brings them down to two.
    Remplir();
    // Select-all reaches the window through this pointer. The empty deleter leaves ownership with
    // the fixture, and the reset below keeps the entry from outliving the window.
    InfosGenre(4).Affichage = std::shared_ptr<IAffichageListe>(fiche.get(), [](IAffichageListe*) {});
    SelectionnerTousLesEleves();
    EXPECT_EQ(InfosGenre(4).Selection.Nombre, 2u);
    InfosGenre(4).Affichage.reset();
    LibererListeCardinaux(selection);
}

// ---- The family choice window

class ChoixFamilleTest : public ListeElevesTest {
protected:
    // The family's number is read before the sub-families are created, as each of them is attached
    // to it. They are created in the order given, which the rows and marks below follow.
    uint32_t Famille(const std::string& nom, std::initializer_list<const char*> sous)
    {
        EXPECT_TRUE(CreerFamille(nom, GenreFamille::Eleve));
        const uint32_t f = FamilleCourante();
        for (const char* s : sous)
            EXPECT_TRUE(CreerSousFamille(s, f));
        return f;
    }
};

TEST_F(ChoixFamilleTest, AKindWithoutFamiliesIsRefusedWithItsMessage)
{
    // No family exists yet. Nothing here closes a window, so the refusal has to come before one
    // opens.
    EXPECT_FALSE(ChoisirFamilleSelection(GenreFamille::Eleve, {eleves[0]}));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte,
              TraduireCle("FicChoixFamilleVousDevezCreer") + " " + TraduireCle("FicChoixFamilleEleveP"));
}

TEST_F(ChoixFamilleTest, TheGridTicksAndUnticksAndFiveFamiliesShowFour)
{
    const uint32_t f = Famille("Atelier", {"Chant", "Danse"});
    for (const char* n : {"B", "C", "D", "E"})
        Famille(n, {"x"});
    ASSERT_TRUE(ChercherSousFamilleDeNom(f, "Chant"));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(SousFamilleCourante(), eleves[0]));
    // Built after the placement above, so that its marks start from what the two students already
    // have.
    TFicheChoixFamille fenetre(GenreFamille::Eleve, {eleves[0], eleves[1]}, "Familles");
    fenetre.show();
    EXPECT_EQ(fenetre.ColonnesVisibles(), 4);
    TMarquesFamilles& m = MarquesFamilles();
    // The marks cover all five families, although only four columns are visible.
    ASSERT_EQ(m.NombreFamilles(), 5u);
    const uint32_t rang = m.RangDeFamille(f);
    // One of the two in Chant: grey. The grid shows it in the family's column.
    EXPECT_EQ(m.Marque(rang, 0), MarqueFamille::Grise);
    const QImage image = Capturer(*fenetre.ListeFamille, "choix-famille");
    EXPECT_FALSE(image.isNull());
    // A click on Danse: green, Chant unticked; a click below the last row does nothing.
    int32_t grille = -1;
    // NomColonneVisible counts from 1 and the columns are named after the rank plus one: for rank
    // 0 the loop looks for the name "1". The grid column itself counts from 0, and -1 remains when
    // nothing matches.
    for (int32_t c = 0; c < fenetre.ListeFamille->Liste()->ColCount(); ++c)
        if (fenetre.ListeFamille->Liste()->NomColonneVisible(c + 1) == std::to_string(rang + 1))
            grille = c;
    ASSERT_GE(grille, 0);
    // Row 1 is the first sub-family, whose mark has index 0; row 2 is therefore Danse, index 1.
    // Ticking it clears Chant, since a student has one sub-family per family.
    fenetre.ListeFamilleMouseUp(grille, 2);
    EXPECT_EQ(m.Marque(rang, 1), MarqueFamille::Verte);
    EXPECT_EQ(m.Marque(rang, 0), MarqueFamille::Aucune);
    // Atelier has two sub-families, so row 5 is below its last one.
    fenetre.ListeFamilleMouseUp(grille, 5);
    EXPECT_EQ(m.Marque(rang, 1), MarqueFamille::Verte);
    // Two elements: the question; answered yes, both go to Danse.
    boite.ReponseParDefaut = ResultatMessage::Oui;
    // The question is asked inside this call, so the reply had to be set before it; the fixture's
    // default is OK, not yes.
    EXPECT_TRUE(fenetre.BtnValiderClick());
    ASSERT_TRUE(ChercherSousFamilleDeNom(f, "Danse"));
    const uint32_t danse = SousFamilleCourante();
    // The first student has moved out of Chant, and the second, who had no sub-family, has joined
    // Danse.
    EXPECT_EQ(SousFamilleDeRessource(f, eleves[0]), danse);
    EXPECT_EQ(SousFamilleDeRessource(f, eleves[1]), danse);
    fenetre.close();
}

TEST_F(ChoixFamilleTest, ValidationRefusedAtTheQuestionChangesNothing)
{
    const uint32_t f = Famille("Atelier", {"Chant"});
    TFicheChoixFamille fenetre(GenreFamille::Eleve, {eleves[0], eleves[1]}, "Familles");
    fenetre.show();
    // Atelier is the only family here, so it is grid column 0, and row 1 is Chant.
    fenetre.ListeFamilleMouseUp(0, 1);
    boite.ReponseParDefaut = ResultatMessage::Non;
    EXPECT_FALSE(fenetre.BtnValiderClick());
    // 0 means no sub-family in this family: the tick lived only in the marks and was never
    // written.
    EXPECT_EQ(SousFamilleDeRessource(f, eleves[0]), 0u);
    fenetre.close();
}

} // namespace liste_eleves_test
