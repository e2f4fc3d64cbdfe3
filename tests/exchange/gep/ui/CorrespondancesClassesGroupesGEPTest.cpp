/*
 * Checks the screens that pair the classes and groups of the base with the divisions and groups of
 * GEP. A fixture fills the tables through the model's own creation functions and replaces the
 * modal selectors and the display refresh with hooks that read or count in its members. The tests
 * then build the real lists inside a host widget, click or select in them, and read the result
 * back from the tables, the captions or a captured image. The lists show global contents, sort
 * states and options, so these are reset around each test. Records are mostly created before the
 * list that shows them.
 */
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/FicAffListeClasseGEP.h"
#include "exchange/gep/ui/FicAffListeGroupeGEP.h"
#include "exchange/gep/ui/FicheListeGEPClasses.h"
#include "exchange/gep/ui/FicheListeGEPGroupes.h"
#include "exchange/gep/ui/FicheListeGEPProfesseurs.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_correspondances_classes_groupes_gep {

using namespace vok::test;

// Reads the table's current record, so it must be called right after the insertion or search that
// made the wanted record current, before anything else moves on that table.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Gives the names in displayed order. Columns are numbered from 1 here, whereas the grid
// coordinates used further down start at 0.
std::vector<std::string> Colonnes(TQxSkinListe& liste)
{
    std::vector<std::string> noms;
    for (int32_t c = 1; c <= liste.Liste()->ColCount(); ++c)
        noms.push_back(liste.Liste()->NomColonneVisible(c));
    return noms;
}

// The builders below return record numbers, which the tests pass on to link records together. They
// report failure with EXPECT, so a refused insertion marks the test as failed but still lets it go
// on with the number found.
class CorrespondancesGEPTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    CorrespondancesGEPTest() : TablesDeTest(Slot, {&TableClasse, &groupes::TableGroupe, &TableDivisionGEP, &TableGroupeGEP}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Sorts and columns are global and some tests change them, so they are rebuilt here and
        // again in TearDown; a test does not then depend on which one ran before it.
        ReinitialiserTris();
        CreerTableColonnes(true);
        // Read once the base class has prepared the tables. This establishment is the default
        // owner of the divisions and GEP groups built below.
        e = EtablissementParDefaut();
        FixerEtablissementGEPCourant(e);
        OptionsDesGroupesGEP() = {};
        // The lambdas capture this and read the member at call time, so a test can change genre
        // after SetUp and the lists see the new value.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [this](int32_t) { ++actualisations; });
        // Stands for the modal selectors: they answer the GEP record the test chose.
        Installer(CrochetsDesSelecteursGEP().ChoisirRessourceGEP, [this](uint8_t, uint32_t, uint32_t& choisi) {
            // Read when the selector is called, so a test sets reponse just before its click.
            // Returning true counts as a choice made.
            choisi = reponse;
            return true;
        });
        Installer(CrochetsDesSelecteursGEP().ChoisirGroupeGEPCompatible, [this](uint32_t, uint32_t, uint32_t& choisi) {
            choisi = reponse;
            return true;
        });
        hote.resize(900, 500);
    }
    void TearDown() override
    {
        // The lists go before the contents they display, which are released just below, and the
        // tables go last, in the reverse order of SetUp.
        classes.reset();
        groupesGEP.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        LibererContenuListeGroupes(ContenuListeGroupes);
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        CreerTableColonnes(true);
        ReinitialiserTris();
        OptionsDesGroupesGEP() = {};
        TablesDeTest::TearDown();
    }
    // The fields are written into the current record between its initialisation and its insertion,
    // so that order must be kept. An etablissement of 0 means the default one.
    uint32_t Division(const char* nom, bool partie = false, int32_t effectif = 0, uint32_t etablissement = 0)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        FixerPartieDivisionGEPCourante(partie);
        cadre::Article<TDivisionGEP>(TableDivisionGEP)->Effectif = effectif;
        cadre::Article<TDivisionGEP>(TableDivisionGEP)->Etablissement = etablissement ? etablissement : e;
        EXPECT_TRUE(AjouterDivisionGEPCourante()) << nom;
        return Numero(TableDivisionGEP);
    }
    // A division of 0 leaves the class unmatched. The division is set on the current record, which
    // relies on CreerClasse having just left the new class there.
    uint32_t Classe(const char* nom, uint32_t division = 0, bool extraite = true)
    {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = Numero(TableClasse);
        if (division != 0)
            EXPECT_TRUE(ModifierDivisionGEPClasseCourante(division));
        EXPECT_TRUE(FixerClasseExtraite(c, extraite));
        return c;
    }
    // The group's number is read before the links are made. The first argument of the link is true
    // for a GEP group and a division; the tests pass false to hang a part under its whole
    // division.
    uint32_t GroupeGEP(const char* nom, std::initializer_list<uint32_t> divisions, uint32_t etablissement = 0)
    {
        EXPECT_TRUE(CreerGroupeGEP(etablissement ? etablissement : e, nom));
        const uint32_t g = Numero(TableGroupeGEP);
        for (uint32_t d : divisions)
            EXPECT_TRUE(CreerRelationGroupeDivisionGEP(true, g, d));
        return g;
    }
    // A group made of whole classes. GroupeDePartie is its counterpart for a group made of one
    // part, which is needed where a student's link to a part is checked.
    static uint32_t Groupe(const char* nom, std::initializer_list<uint32_t> classesDuGroupe)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = Numero(groupes::TableGroupe);
        for (uint32_t c : classesDuGroupe)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, c, GenreRessource::Classe));
        EXPECT_TRUE(FixerGroupeExtrait(g, true));
        return g;
    }
    uint32_t MEF(const char* code)
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "");
        EXPECT_TRUE(AjouterMEFGEP()) << code;
        return Numero(TableMEFGEP);
    }
    // A second establishment (the first given a RNE of its own); the current record is the new one.
    uint32_t SecondEtablissement()
    {
        // Makes the first establishment the current record again, because the next call changes
        // the RNE number of whichever one is current.
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableEtablissement), e));
        EXPECT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
        EXPECT_TRUE(CreerEtablissement(2));
        return EtablissementCourant();
    }
    // Each call creates its own partition, whose number is read as the current record while the
    // part is being created.
    uint32_t Partie(uint32_t classe, const char* nom)
    {
        EXPECT_TRUE(CreerPartition("Langues", classe, 0));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, Numero(TablePartition), false));
        return Numero(TablePartieDeClasse);
    }
    static uint32_t GroupeDePartie(const char* nom, uint32_t partie)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = Numero(groupes::TableGroupe);
        EXPECT_TRUE(CreerRelationGroupeComposante(g, partie, GenreRessource::Partie));
        EXPECT_TRUE(FixerGroupeExtrait(g, true));
        return g;
    }
    // A GEP student of the GEP group, the GEP twin of a student of the class.
    static uint32_t EleveGEP(const char* nom, uint32_t classe, uint32_t groupeGEP)
    {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant(nom, "A", 40000);
        EXPECT_TRUE(AjouterEleveGEPCourant());
        // Kept now because it is needed twice: for the link to the GEP group and, at the end, in
        // the EleveGEP field of the base's student. The function returns the base's student, not
        // this number.
        const uint32_t gep = Numero(TableEleveGEP);
        EXPECT_TRUE(CreerRelationGroupeEleveGEP(gep, groupeGEP));
        const uint32_t x = AjouterEleveDeTest(nom, "A", classe);
        // Makes the student current so that its field can be changed in place; the change reaches
        // the table only with XiModifier.
        EXPECT_TRUE(cadre::Chercher(TableEleve, x));
        cadre::Article<TEleve>(TableEleve)->EleveGEP = gep;
        EXPECT_TRUE(XiModifier(cadre::Handle(TableEleve)));
        return x;
    }
    // The same code fills the first two arguments. An empty libelle with a libelleLong serves to
    // check which label is displayed.
    static uint32_t MatiereGEP(const char* code, const char* libelle, const char* libelleLong = "")
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, libelle, libelleLong);
        EXPECT_TRUE(AjouterMatiereGEP()) << code;
        return Numero(TableMatiereGEP);
    }
    // Sets genre before building, since the hook gives it to the code that asks for the current
    // display. The list belongs to the fixture, so the reference stays valid until TearDown or the
    // next call.
    TFicheListeGEPClasses& ListeClasses()
    {
        genre = 3;
        classes = std::make_unique<TFicheListeGEPClasses>();
        classes->Integrer(&hote, 2);
        TRectangleAffichage rectangle{0, 0, 900, 500};
        classes->DimensionnerColonnes({}, rectangle);
        return *classes;
    }
    TFicheListeGEPGroupes& ListeGroupes()
    {
        genre = 5;
        groupesGEP = std::make_unique<TFicheListeGEPGroupes>();
        groupesGEP->Integrer(&hote, 2);
        TRectangleAffichage rectangle{0, 0, 900, 500};
        groupesGEP->DimensionnerColonnes({}, rectangle);
        return *groupesGEP;
    }
    static std::string Texte(TQxbsSkinButton* b) { return b->Caption().toStdString(); }
    // The expected button caption: the translated key, a space, then the name of the management
    // software.
    static std::string Cle(const char* cle) { return TraduireCle(cle) + " " + NomLogicielGestion(0); }
    // Takes record numbers, not row numbers. They go into a sorted list without duplicates, so the
    // order in which a test writes them does not matter.
    template <class F>
    static void Selectionner(F& fiche, std::initializer_list<uint32_t> codes)
    {
        TListeCardinaux s;
        for (uint32_t c : codes)
            AjouterDansListeTrieeSansDoublon(c, s);
        fiche.EcrireSelection(s);
        LibererListeCardinaux(s);
    }

    uint32_t e = 0;
    uint32_t reponse = 0;
    uint8_t genre = 3;
    int32_t actualisations = 0;
    // Declared before the two lists and so destroyed after them: the widgets integrated into it
    // are gone before their host.
    QWidget hote;
    std::unique_ptr<TFicheListeGEPClasses> classes;
    std::unique_ptr<TFicheListeGEPGroupes> groupesGEP;
};

// ---- Frame

TEST_F(CorrespondancesGEPTest, ModalitiesShowTheirLettersAndAnEstablishmentChosenRefreshesTheDisplay)
{
    struct Cas {
        uint32_t Modalites;
        const char* Texte;
    };
    // Bits 1 to 5 give S, O, F, N and X in that order, and bits 0, 6 and 7 give nothing. So 0x3E,
    // which is bits 1 to 5, gives the five letters, while bits 1 and 3 give "S, F".
    for (const Cas& c : {Cas{0, ""}, Cas{(1u << 1) | (1u << 3), "S, F"}, Cas{(1u << 2) | (1u << 4), "O, N"},
                         Cas{(1u << 0) | (1u << 6) | (1u << 7), ""}, Cas{0x3E, "S, O, F, N, X"}})
        EXPECT_EQ(TexteModalites(c.Modalites), c.Texte) << c.Modalites;

    // One establishment: no combo.
    TFicheListeGEPClasses& l = ListeClasses();
    // The host is not shown in this test, so isVisible would be false in both cases; isHidden
    // tells whether the panel itself was hidden.
    EXPECT_TRUE(l.PanneauEtablissement().Panel()->isHidden());
    const uint32_t second = SecondEtablissement();
    // The list was built with a single establishment, so it needs this refresh to bring the combo
    // out.
    l.Actualiser(false);
    ASSERT_FALSE(l.PanneauEtablissement().Panel()->isHidden());
    EXPECT_EQ(l.PanneauEtablissement().Combo()->count(), 2);
    l.PanneauEtablissement().Choisir(-1);
    EXPECT_EQ(EtablissementGEPCourant(), e) << "an unchosen line changes nothing";
    EXPECT_EQ(actualisations, 0);
    l.PanneauEtablissement().Choisir(1);
    EXPECT_EQ(EtablissementGEPCourant(), second);
    EXPECT_EQ(actualisations, 1) << "the current display refreshed";
    l.PanneauEtablissement().Choisir(1);
    EXPECT_EQ(actualisations, 1) << "the same one again: nothing";

    // The teacher list shares the frame: its combo, on the current establishment's line.
    genre = 2;
    TFicheListeGEPProfesseurs professeurs;
    professeurs.Integrer(&hote, 2);
    EXPECT_FALSE(professeurs.PanneauEtablissement().Panel()->isHidden());
    EXPECT_EQ(professeurs.PanneauEtablissement().Combo()->currentIndex(), 1);
    // This list is local and TearDown does not know it, so it is emptied here, before it goes out
    // of scope.
    professeurs.Vider();
}

// ---- Class pair

TEST_F(CorrespondancesGEPTest, TheClassListShowsTheClassesOfTheEstablishmentBesideTheirDivision)
{
    // The member is the one the start-up filled, on the workgroup's tab state.
    ASSERT_TRUE(CrochetsDeLaListeClasses().ListeClassesGEPAffichee);
    // The answer depends on the current tab: yes on "CLA", no on "PROF", with the workgroup
    // present and current in both cases.
    FixerGroupeGEPExiste(true);
    FixerGroupeGEPCourant(true);
    FixerOngletGEPCourant("CLA");
    EXPECT_TRUE(CrochetsDeLaListeClasses().ListeClassesGEPAffichee());
    FixerOngletGEPCourant("PROF");
    EXPECT_FALSE(CrochetsDeLaListeClasses().ListeClassesGEPAffichee());
    FixerGroupeGEPExiste(false);
    FixerEtablissementGEPCourant(e);

    const uint32_t d3a = Division("3A");
    Classe("3EME A", d3a);
    Classe("3EME B");
    const uint32_t autre = SecondEtablissement();
    const uint32_t ailleurs = Classe("AILLEURS");
    // The establishment is changed on the current record, so the class is read again first.
    // Setting it explicitly keeps the test independent of the one a new class receives.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), ailleurs));
    ASSERT_TRUE(ModifierEtablissementClasseCourante(autre));

    TFicheListeGEPClasses& l = ListeClasses();
    EXPECT_EQ(Colonnes(*l.Liste()), (std::vector<std::string>{"ColClasseNom", "ColClassesSeparateur", "ColClasseNomDivisionGEP"}));
    EXPECT_EQ(l.Liste()->Liste()->FixedRows(), 2);
    // The first title row: one caption over the base's side, another over the GEP side.
    TVokStringList& grille = *l.Liste()->Liste();
    QRect zone;
    EXPECT_EQ(grille.RectangleFusionne("ColClasseNom", 1, 0, zone), 1u);
    EXPECT_EQ(grille.RectangleFusionne("ColClasseNomDivisionGEP", 3, 0, zone), 2u);
    struct Cas {
        size_t Colonne;
        uint32_t Taille1, Taille10;
    };
    for (const Cas& c : {Cas{0, 77, 334}, Cas{1, 1, 1}, Cas{2, 77, 334}}) {
        // Widths are indexed by display size minus one: index 0 is size 1 and index 9 is size 10.
        // The separator stays one pixel wide at both ends while the two name columns grow from 77
        // to 334.
        EXPECT_EQ(ColonnesListeGEPClasses()[c.Colonne].Largeurs[0], c.Taille1) << c.Colonne;
        EXPECT_EQ(ColonnesListeGEPClasses()[c.Colonne].Largeurs[9], c.Taille10) << c.Colonne;
    }
    // Comparing with the mask itself demands both bits; a plain non-zero test would pass with only
    // one of them.
    EXPECT_EQ(ContenuListeClasses.Options & 0x1008, 0x1008);
    ASSERT_EQ(NombreLignesClasses(ContenuListeClasses), 2u) << "only the classes of the current GEP establishment";
    // Column 3, row 1, both counted from 1 without the title rows: the division of "3EME A". Row 2
    // is "3EME B", which has no division and gives an empty text.
    EXPECT_EQ(HintListeClasses(*l.Liste(), 3, 1), "3A");
    EXPECT_EQ(HintListeClasses(*l.Liste(), 3, 2), "");

    FixerEtablissementGEPCourant(autre);
    ASSERT_EQ(EtablissementGEPCourant(), autre);
    // Even a refresh that keeps the content takes the other establishment's classes.
    GardeValeur<bool> actualisation(ModeActualisation);
    ModeActualisation = true;
    l.Actualiser(false);
    ASSERT_EQ(NombreLignesClasses(ContenuListeClasses), 1u);
    EXPECT_EQ(ElementALaPositionClasses(ContenuListeClasses, 1), ailleurs);
}

// Covers both uses of the division column: the button, whose caption tells a first match from an
// update, and the editing of cells, which jumps to the next class still to be matched.
TEST_F(CorrespondancesGEPTest, TheClassButtonFollowsTheSelectionAndAMatchGoesOnAtTheNextClassWithoutDivision)
{
    const uint32_t d3a = Division("3A"), d3b = Division("3B");
    // In name order: A (matched), B, C (matched), D.
    const uint32_t a = Classe("A", d3a), b = Classe("B");
    Classe("C", d3b);
    const uint32_t d = Classe("D");
    // Sorted by name before the list is built, because "the next class" only has a meaning in a
    // known row order.
    EtatTriListes().TriClasses = IndiceColonneClasses("ColClasseNom");
    TFicheListeGEPClasses& l = ListeClasses();
    const std::string initial = Texte(l.BtnCorrespondance());
    EXPECT_EQ(initial, Cle("FicGEPMettreCorrespondanceAvecClasse"));
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled());

    Selectionner(l, {a});
    l.SurAfficherInfos();
    EXPECT_TRUE(l.BtnCorrespondance()->isEnabled());
    EXPECT_EQ(Texte(l.BtnCorrespondance()), Cle("FicListeGEPClasseMettreAJourCorrespondance"));
    Selectionner(l, {b});
    l.SurAfficherInfos();
    EXPECT_EQ(Texte(l.BtnCorrespondance()), initial);
    Selectionner(l, {});
    l.SurAfficherInfos();
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled());
    EXPECT_EQ(Texte(l.BtnCorrespondance()), initial) << "disabled, it keeps its last text";

    // The button matches the selected class with the division the selector gives.
    const uint32_t d3c = Division("3C");
    // The selector hook will answer this new division. Class B starts without one, so the click is
    // a first match and the caption must then turn into the update text without the test asking
    // for a refresh.
    reponse = d3c;
    Selectionner(l, {b});
    l.BtnCorrespondanceClick();
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), b));
    EXPECT_EQ(DivisionGEPClasseCourante(), d3c);
    EXPECT_EQ(Texte(l.BtnCorrespondance()), Cle("FicListeGEPClasseMettreAJourCorrespondance"));

    // From the GEP cell of A, editing goes on at D, the next class without division.
    TVokStringList& grille = *l.Liste()->Liste();
    // PositionColonneNommee counts from 1 and grid coordinates from 0, hence the subtraction.
    const int32_t colonne = l.Liste()->PositionColonneNommee("ColClasseNomDivisionGEP") - 1;
    // Starts at zero, which the last check would read as position 1, class A; a handler that
    // leaves it untouched therefore fails the test.
    TListCoord suivant{};
    ASSERT_TRUE(l.Liste()->SurContinuerEdition);
    // The starting row includes the title rows, but the answer does not. B has just received 3C
    // and C already has 3B, so both are skipped: D is at position 4, suivant.Y is 3, and 1 + 3
    // finds it.
    l.Liste()->SurContinuerEdition(&grille, TListCoord{colonne, grille.FixedRows()}, TypeToucheDeValidation{}, suivant);
    EXPECT_EQ(ElementALaPositionClasses(ContenuListeClasses, uint32_t(1 + suivant.Y)), d);
}

TEST_F(CorrespondancesGEPTest, TheDivisionDisplayListsWholeDivisionsWithTheirMEFAndTheSubjectsOfTheSelectedOne)
{
    const uint32_t d3a = Division("3A"), d3b = Division("3B");
    Division("3A_GR1", true);
    // An establishment number other than the current one is enough to keep this division out of
    // the list; the whole divisions 3A and 3B are the ones expected.
    Division("AUTRE", false, 0, e + 50) ;
    const uint32_t gen = MEF("3GEN"), bil = MEF("3BIL");
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(d3a, gen));
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(d3a, bil));
    const uint32_t francais = MatiereGEP("FRANC", "FRANCAIS"), espagnol = MatiereGEP("ESP", "", "ESPAGNOL LV2");
    // The last argument is a modality number, and modality n shows as bit n. FRANC gets 1 through
    // one MEF and 3 through the other, so its merged mask is 0x0A, read as "S, F"; ESP gets 2,
    // read as "O".
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(francais, gen, 1));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(francais, bil, 3));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(espagnol, bil, 2));

    genre = 3;
    TFicheAffListeClasseGEP f;
    f.Entrer();
    // The lists are reached by object name, and findChild gives null for an unknown name, so both
    // pointers are asserted before use.
    auto* divisions = f.findChild<TQxSkinListe*>(QStringLiteral("ListeClasseGEP"));
    auto* matieres = f.findChild<TQxSkinListe*>(QStringLiteral("ListeClasseMEFS"));
    ASSERT_NE(divisions, nullptr);
    ASSERT_NE(matieres, nullptr);
    f.Placer({}, TRectangleAffichage{0, 0, 800, 400});
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{d3a, d3b})) << "neither the part nor another establishment's";
    EXPECT_EQ(CodesMEFDivisionGEP(d3a), "3GEN, 3BIL");
    EXPECT_EQ(CodesMEFDivisionGEP(d3b), "");
    uint32_t colonne2 = uint32_t(divisions->PositionColonneNommee("2"));
    TypeNomColonne nom;
    int32_t n = 0;
    EXPECT_EQ(divisions->SurAccederHint(nullptr, colonne2, 1, nom, n), "3GEN, 3BIL");
    EXPECT_EQ(f.DonneesExportees()->text().toStdString(), TexteDonneesGEPExportees());

    // Nothing selected: no subject, the title keeps its text.
    const QString detail = f.TitreListeMEF()->Caption();
    EXPECT_TRUE(f.Detail().empty());
    EXPECT_EQ(detail.toStdString(), TraduireCle("FicAffListeClasseGepDetail"));

    divisions->SelectionnerLigne(1);
    // The handler is called directly after the row is selected, so the detail is computed from row
    // 1, division 3A.
    divisions->SurSelection(divisions);
    // Three subject links lead to 3A's two MEF, but FRANC appears in both and is merged. The rows
    // follow the codes, ESP then FRANC, although FRANC was created first.
    ASSERT_EQ(f.Detail().size(), 2u) << "one row per GEP subject";
    EXPECT_EQ(f.Detail()[0].Code, "ESP");
    EXPECT_EQ(TexteModalites(f.Detail()[0].Modalites), "O");
    EXPECT_EQ(f.Detail()[1].Code, "FRANC");
    EXPECT_EQ(TexteModalites(f.Detail()[1].Modalites), "S, F") << "modalities joined over the MEF";
    EXPECT_EQ(f.TitreListeMEF()->Caption().toStdString(), "3A - " + TraduireCle("FicAffListeClasseGepDetail"));
    EXPECT_EQ(matieres->SurAccederHint(nullptr, uint32_t(matieres->PositionColonneNommee("2")), 1, nom, n),
              "ESPAGNOL LV2") << "the long label when the label is empty";

    // SelectionnerLigne adds to the selection, so without this both divisions would be selected.
    divisions->ViderSelection();
    divisions->SelectionnerLigne(2);
    divisions->SurSelection(divisions);
    EXPECT_TRUE(f.Detail().empty()) << "a division without MEF";
    f.Sortir();
    // The needed width depends on the display size: 340 at size 1 and 756 at size 7, while size 8
    // gives 0.
    EXPECT_EQ(LargeurNecessaireClassesGEP(1), 340);
    EXPECT_EQ(LargeurNecessaireClassesGEP(7), 756);
    EXPECT_EQ(LargeurNecessaireClassesGEP(8), 0);
}

// ---- Group pair

TEST_F(CorrespondancesGEPTest, WithoutGEPStudentsTheAssignmentControlsAreHiddenAndTheMatchButtonFollowsTheRows)
{
    // No GEP student is created here, and that alone is what hides the assignment box and button.
    const uint32_t d3a = Division("3A"), d3b = Division("3B");
    const uint32_t c3a = Classe("3A", d3a), c3b = Classe("3B", d3b);
    const uint32_t lv2 = GroupeGEP("LV2", {d3a});
    const uint32_t espagnol = Groupe("ESPAGNOL", {c3a}), latin = Groupe("LATIN", {c3b});
    MettreEnCorrespondanceGroupe(espagnol, lv2);
    // Each group row is then followed by its components: two groups of one class each make the
    // four rows expected below.
    AfficherComposantesGroupes = true;
    TFicheListeGEPGroupes& l = ListeGroupes();
    EXPECT_EQ(Colonnes(*l.Liste()), (std::vector<std::string>{"ColGroupeNom", "ColGroupesSeparateur", "ColGroupeNomGroupeGEP"}));
    EXPECT_EQ(ContenuListeGroupes.Options & 0x418, 0x418);
    EXPECT_TRUE(l.CheckOptionAffecterEleves()->isHidden());
    EXPECT_TRUE(l.BtnAffecterEleves()->isHidden());
    // Three controls remain, the naming box and the two matching buttons, each as high as the
    // match button.
    EXPECT_EQ(l.PanelBoutons()->height(), 3 * l.BtnCorrespondance()->height()) << "the hidden controls take no height";
    // The answer depends on more than the option: the next test starts from the same default
    // options with a GEP student present, and finds the box ticked.
    EXPECT_FALSE(AffectationAutomatiqueActive());

    // Rows: ESPAGNOL, its class, LATIN, its class.
    ASSERT_EQ(NombreLignesGroupes(ContenuListeGroupes), 4u);
    // Selects by row number, counted from 1, and clears the selection first because selections add
    // up. The infos are refreshed by hand so that the button follows.
    const auto choisir = [&](std::initializer_list<uint32_t> lignes) {
        l.Liste()->ViderSelection();
        for (uint32_t ligne : lignes)
            l.Liste()->SelectionnerLigne(ligne);
        l.SurAfficherInfos();
    };
    choisir({1});
    EXPECT_TRUE(l.BtnCorrespondance()->isEnabled());
    EXPECT_EQ(Texte(l.BtnCorrespondance()), Cle("FicListeGEPGroupeMettreAJourCorrespondance"));
    choisir({3});
    EXPECT_EQ(Texte(l.BtnCorrespondance()), Cle("FicGEPMettreCorrespondanceAvecGroupe"));
    // Two groups cannot be matched in one go: the button is disabled but keeps the caption that
    // row 3 gave it.
    choisir({1, 3});
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled());
    EXPECT_EQ(Texte(l.BtnCorrespondance()), Cle("FicGEPMettreCorrespondanceAvecGroupe")) << "the last single selection's";
    choisir({2});
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled()) << "a component row";
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(latin), 0u);

    // The naming box sets the option the export reads.
    QTest::mouseClick(l.CheckOptionNommerGroupesVok(), Qt::LeftButton);
    EXPECT_TRUE(OptionsDesGroupesGEP().RenommerGroupesCommeGEP);
    QTest::mouseClick(l.CheckOptionNommerGroupesVok(), Qt::LeftButton);
    EXPECT_FALSE(OptionsDesGroupesGEP().RenommerGroupesCommeGEP);
    AfficherComposantesGroupes = false;
}

// The student is in the class and in the matched GEP group but not yet in the part, so a link
// between student and part can only come from the assignment.
TEST_F(CorrespondancesGEPTest, TheAssignmentOffersTheSetsOfMatchedGroupsAndAssignsOnlyOnYes)
{
    const uint32_t d3a = Division("3A");
    const uint32_t c3a = Classe("3A", d3a);
    const uint32_t lv2 = GroupeGEP("LV2", {d3a});
    const uint32_t esp = Partie(c3a, "Esp");
    const uint32_t espagnol = GroupeDePartie("ESPAGNOL", esp);
    const uint32_t martin = EleveGEP("MARTIN", c3a, lv2);

    TFicheListeGEPGroupes& l = ListeGroupes();
    EXPECT_FALSE(l.BtnAffecterEleves()->isHidden());
    EXPECT_TRUE(l.CheckOptionAffecterEleves()->Checked());

    // No group matched: the message and no box.
    {
        MessagesEnregistres messages;
        // The return value counts the modal boxes met: 0 here, since without a matched group only
        // a message is issued, while the later calls expect 1.
        EXPECT_EQ(RepondreAuxModales([&] { l.AffecterElevesGEP(); }, [](QWidget&) {}), 0);
        EXPECT_TRUE(messages.Contient(Format(TraduireCle("WinAffGepgroupeAucunGroupeEnCorrespondnace"), {NomLogicielGestion(0)})));
    }
    // With automatic assignment on, the match itself could assign the student and the checks below
    // would prove nothing.
    OptionsDesGroupesGEP().AffectationAutomatiqueActive = false;
    MettreEnCorrespondanceGroupe(espagnol, lv2);
    ASSERT_FALSE(ChercherRelationRessourceEleve(GenreRessource::Partie, esp, martin));
    struct Etat {
        bool Active[3];
        bool Cochee[3];
    } etat{};
    // Builds the handler that answers the box. The button and the number are captured by value
    // because the handler outlives this call; etat is captured by reference so that the test can
    // read what the box showed. A decocher of -1 leaves the boxes as they were.
    const auto repondre = [&](TQxBDBouton bouton, int32_t decocher) {
        return [&, bouton, decocher](QWidget& modale) {
            auto* boite = dynamic_cast<TQxConfirmationNCheckBox*>(&modale);
            ASSERT_NE(boite, nullptr);
            // Read before anything is unticked, so etat holds the state in which the box opened.
            for (int32_t i = 0; i < 3; ++i) {
                etat.Active[i] = boite->CaseActive(QString::number(i));
                etat.Cochee[i] = boite->CaseCochee(QString::number(i));
            }
            if (decocher >= 0)
                boite->SetCaseCochee(QString::number(decocher), false);
            QTest::mouseClick(boite->Bouton(bouton), Qt::LeftButton, {}, QPoint(10, 10));
        };
    };
    // Only the extracted and all sets; answered No, or Yes with no box ticked: nothing.
    Selectionner(l, {});
    EXPECT_EQ(RepondreAuxModales([&] { l.AffecterElevesGEP(); }, repondre(QxBNo, -1)), 1);
    // Box 0 is the selected groups, disabled because nothing is selected; box 1 is the extracted
    // ones and box 2 all of them.
    EXPECT_FALSE(etat.Active[0]);
    EXPECT_TRUE(etat.Active[1]);
    EXPECT_TRUE(etat.Active[2]);
    EXPECT_TRUE(etat.Cochee[1]) << "the first enabled box is ticked";
    EXPECT_FALSE(etat.Cochee[2]);
    EXPECT_FALSE(ChercherRelationRessourceEleve(GenreRessource::Partie, esp, martin));
    // Box 1 is the only one ticked at opening, so unticking it leaves none and Yes has nothing to
    // assign.
    EXPECT_EQ(RepondreAuxModales([&] { l.AffecterElevesGEP(); }, repondre(QxBYes, 1)), 1);
    EXPECT_FALSE(ChercherRelationRessourceEleve(GenreRessource::Partie, esp, martin)) << "yes with no box ticked";

    // Yes with "all": the GEP students of the matched group's GEP group.
    const auto tous = [&](QWidget& modale) {
        auto* boite = dynamic_cast<TQxConfirmationNCheckBox*>(&modale);
        ASSERT_NE(boite, nullptr);
        boite->SetCaseCochee(QStringLiteral("1"), false);
        boite->SetCaseCochee(QStringLiteral("2"), true);
        QTest::mouseClick(boite->Bouton(QxBYes), Qt::LeftButton, {}, QPoint(10, 10));
    };
    EXPECT_EQ(RepondreAuxModales([&] { l.AffecterElevesGEP(); }, tous), 1);
    EXPECT_TRUE(ChercherRelationRessourceEleve(GenreRessource::Partie, esp, martin));
    EXPECT_EQ(NombreDePartiesDeEleve(martin), 1u);
}

// Runs the automatic match twice on the same student, with the option off then on, so the option
// is what makes the difference. The base's groups bear the names of the GEP groups and come from
// the matching classes.
TEST_F(CorrespondancesGEPTest, AutomaticMatchingAssignsTheStudentsOnlyWithTheOptionOn)
{
    const uint32_t d3a = Division("3A"), d3b = Division("3B");
    const uint32_t c3a = Classe("3A", d3a), c3b = Classe("3B", d3b);
    const uint32_t lv2 = GroupeGEP("LV2", {d3a}), lv3 = GroupeGEP("LV3", {d3b});
    const uint32_t esp = Partie(c3a, "Esp");
    const uint32_t g2 = GroupeDePartie("LV2", esp), g3 = Groupe("LV3", {c3b});
    const uint32_t martin = EleveGEP("MARTIN", c3a, lv2);
    TFicheListeGEPGroupes& l = ListeGroupes();
    // The option off: matched, no student.
    QTest::mouseClick(l.CheckOptionAffecterEleves(), Qt::LeftButton);
    ASSERT_FALSE(OptionsDesGroupesGEP().AffectationAutomatiqueActive);
    // Sorted on the very column that matching fills in: new matches change the sort key, so the
    // list has to be sorted again.
    EtatTriListes().TriGroupes = IndiceColonneGroupes("ColGroupeNomGroupeGEP");
    l.AppliquerColonnes();
    {
        // Answers yes to the questions the matching may ask, so that it goes through without a
        // modal box.
        MessagesEnregistres messages(ResultatMessage::Oui);
        l.BtnCorrespondanceAutoClick();
    }
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(g2), lv2);
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(g3), lv3);
    EXPECT_FALSE(ChercherRelationRessourceEleve(GenreRessource::Partie, esp, martin));
    EXPECT_FALSE(EtatTriListes().TriGroupesEnAttente) << "the list re-sorted";

    // The option on: a new match assigns.
    SupprimerCorrespondanceGroupe(g2, false);
    // Only g2 was unmatched, so this second run has one pair to restore, and the student must
    // follow it into the part.
    QTest::mouseClick(l.CheckOptionAffecterEleves(), Qt::LeftButton);
    ASSERT_TRUE(AffectationAutomatiqueActive());
    {
        MessagesEnregistres messages(ResultatMessage::Oui);
        l.BtnCorrespondanceAutoClick();
    }
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(g2), lv2);
    EXPECT_TRUE(ChercherRelationRessourceEleve(GenreRessource::Partie, esp, martin));
}

// Divisions are created and linked in the order 3B, 3A, so that a list merely following the links
// can be told from one that follows the index.
TEST_F(CorrespondancesGEPTest, TheGEPGroupDisplayListsEachGroupFollowedByItsDivisionsOnce)
{
    const uint32_t d3b = Division("3B"), d3a = Division("3A", false, 25);
    const uint32_t part = Division("3A_GR1", true, 12);
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, d3a, part));
    const uint32_t zero = Division("3A_GR2", true, 0);
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, d3a, zero));
    const uint32_t lv2 = GroupeGEP("LV2", {d3b, d3a});
    const uint32_t atelier = GroupeGEP("ATELIER", {part, zero});
    const uint32_t seul = GroupeGEP("CHORALE", {});
    GroupeGEP("AILLEURS", {d3a}, SecondEtablissement());

    const std::vector<TLigneGroupeGEP> lignes = LignesGroupesGEP(e);
    // The groups and the divisions under each in the order of their tables' index (which puts the shorter
    // group name first), whatever the order of the links.
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDivisionGEP, 1);
    // The expected order is taken from the index itself rather than assumed from the names.
    const bool aAvantB = std::find(ordre.begin(), ordre.end(), d3a) < std::find(ordre.begin(), ordre.end(), d3b);
    // A Division of 0 marks the row of the group itself. Three groups and four linked divisions
    // make seven rows; the group of the second establishment is absent.
    const std::vector<TLigneGroupeGEP> attendues = {{lv2, 0},        {lv2, aAvantB ? d3a : d3b}, {lv2, aAvantB ? d3b : d3a},
                                                    {atelier, 0},    {atelier, part},            {atelier, zero},
                                                    {seul, 0}};
    ASSERT_EQ(lignes.size(), attendues.size());
    for (size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].GroupeGEP, attendues[i].GroupeGEP) << i;
        EXPECT_EQ(lignes[i].Division, attendues[i].Division) << i;
    }
    // A whole division shows only its name, even with a headcount of 25. A part adds its headcount
    // and the division it belongs to, and a headcount of 0 is left out.
    EXPECT_EQ(TexteDivisionGroupeGEP(d3a), "3A");
    EXPECT_EQ(TexteDivisionGroupeGEP(part), "3A_GR1      12 " + TraduireCle("FicGepelevesDe") + "3A");
    EXPECT_EQ(TexteDivisionGroupeGEP(zero), "3A_GR2      " + TraduireCle("FicGepelevesDe") + "3A");

    genre = 5;
    TFicheAffListeGroupeGEP f;
    TypeTailleAffichage tailles{};
    tailles.EtapeLargeur = 4;
    tailles.EtapeHauteur = 4;
    f.Entrer();
    f.Placer(tailles, TRectangleAffichage{0, 0, 600, 400});
    auto* groupesGEP = f.findChild<TQxSkinListe*>(QStringLiteral("ListeGroupeGEP"));
    ASSERT_NE(groupesGEP, nullptr);
    EXPECT_EQ(groupesGEP->LibelleExtraction().Caption().toStdString(), "3") << "group rows only";
    // One title row plus the seven rows gives 8.
    EXPECT_EQ(groupesGEP->Liste()->RowCount(), int32_t(1 + lignes.size())) << "no zeroed first row";
    EXPECT_EQ(f.DonneesExportees()->text().toStdString(), TexteDonneesGEPExportees());
    EXPECT_EQ(LargeurNecessaireGroupesGEP(4), 450);
    f.Sortir();
}

} // namespace test_correspondances_classes_groupes_gep

namespace test_correspondances_classes_groupes_gep {

TEST_F(CorrespondancesGEPTest, PictureOfTheGroupPairAtSizeFour)
{
    const uint32_t d3a = Division("3A", false, 25);
    const uint32_t part = Division("3A_GR1", true, 12);
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, d3a, part));
    GroupeGEP("LV2", {d3a, part});
    const uint32_t espagnol = Groupe("ESPAGNOL", {Classe("3A", d3a)});
    // Reads LV2 as the current GEP group: the lines in between create a class and a group of the
    // base and leave that table alone.
    MettreEnCorrespondanceGroupe(espagnol, Numero(TableGroupeGEP));

    TypeTailleAffichage tailles{};
    tailles.EtapeLargeur = 4;
    tailles.EtapeHauteur = 4;
    TFicheListeGEPGroupes& l = ListeGroupes();
    // The two displays stand side by side in the 900-pixel host, the first ending at 320 and the
    // second starting at 330, as the user sees the pair.
    TRectangleAffichage gauche{0, 0, 320, 500};
    l.DimensionnerColonnes(tailles, gauche);
    TFicheAffListeGroupeGEP f(&hote);
    f.Entrer();
    f.Placer(tailles, TRectangleAffichage{330, 0, 900, 500});
    auto* groupesGEP = f.findChild<TQxSkinListe*>(QStringLiteral("ListeGroupeGEP"));
    ASSERT_NE(groupesGEP, nullptr);
    hote.show();
    const QImage liste = Capturer(*l.PanelFenetre(), QStringLiteral("liste-gep-groupes"));
    const QImage image = Capturer(*groupesGEP->Liste()->viewport(), QStringLiteral("affichage-gep-groupes"));
    ASSERT_FALSE(image.isNull());
    ASSERT_FALSE(liste.isNull());

    // The GEP cells are white, on a group row and on a component row.
    TVokStringList& gauche2 = *l.Liste()->Liste();
    const int32_t gep = l.Liste()->PositionColonneNommee("ColGroupeNomGroupeGEP") - 1;
    for (int32_t ligne : {2, 3}) {
        const QRect cellule = gauche2.RectangleCellule(gep, ligne);
        // The cell is in viewport coordinates and the image covers the whole panel, hence the
        // mapping. The point lies 3 pixels from the right edge, to sample the background rather
        // than the letters.
        const QPoint point = gauche2.viewport()->mapTo(l.PanelFenetre(), QPoint(cellule.right() - 3, cellule.center().y()));
        EXPECT_EQ(liste.pixelColor(point), QColor(Qt::white)) << ligne;
    }
    // The buttons stand one under the other, none hidden behind another.
    EXPECT_LE(l.BtnCorrespondance()->geometry().bottom(), l.BtnCorrespondanceAuto()->geometry().top());
    EXPECT_LE(l.CheckOptionNommerGroupesVok()->geometry().bottom(), l.BtnCorrespondance()->geometry().top());

    // Row 1 the group in bold from the left, row 2 its division 10 pixels in.
    TVokStringList& grille = *groupesGEP->Liste();
    // The background is sampled near the right edge of the group row; a pixel that differs from it
    // then counts as ink.
    const QColor fond = image.pixelColor(grille.RectangleCellule(0, 1).right() - 1, grille.RectangleCellule(0, 1).center().y());
    // The cell shrinks by one pixel on each side so that grid lines are not taken for text.
    const QRect groupe = EtendueEncre(image, fond, grille.RectangleCellule(0, 1).adjusted(1, 1, -1, -1));
    const QRect division = EtendueEncre(image, fond, grille.RectangleCellule(0, 2).adjusted(1, 1, -1, -1));
    ASSERT_TRUE(groupe.isValid());
    ASSERT_TRUE(division.isValid());
    EXPECT_LT(groupe.left() - grille.RectangleCellule(0, 1).left(), 10);
    EXPECT_GE(division.left() - grille.RectangleCellule(0, 2).left(), 10) << "the division row stands in";
    // Bold: more ink than the same name in the list's plain font.
    const auto encre = [](const QImage& im, const QRect& zone, const QColor& papier) {
        int32_t n = 0;
        // QRect's bottom and right are inclusive, hence the <= bounds.
        for (int32_t y = zone.top(); y <= zone.bottom(); ++y)
            for (int32_t x = zone.left(); x <= zone.right(); ++x)
                n += im.pixelColor(x, y) != papier;
        return n;
    };
    // Filled with the same background and given a margin around the measured ink, so the plain
    // text is not cut off, which would lower its count and make the comparison too easy.
    QImage reference(groupe.size() + QSize(20, 10), QImage::Format_ARGB32);
    reference.fill(fond);
    {
        QPainter p(&reference);
        p.setFont(grille.font());
        // Takes black or white according to whether the text in the capture is darker than its
        // background, so the reference keeps a comparable contrast.
        p.setPen(image.pixelColor(groupe.center()).lightness() < fond.lightness() ? Qt::black : Qt::white);
        p.drawText(QRect(QPoint(0, 0), reference.size()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LV2"));
    }
    EXPECT_GT(encre(image, groupe, fond), encre(reference, reference.rect(), fond)) << "the group row in bold";
    f.Sortir();
}

} // namespace test_correspondances_classes_groupes_gep
