/*
 * Checks how the base's subjects are matched with GEP subjects in two windows: the editable list,
 * and the display of an establishment's GEP subjects with their MEF. The fixture fills the record
 * tables through small helpers that return record numbers, replaces the modal selectors and
 * display hooks by lambdas reading its own members, and embeds the list in a plain widget. The
 * tests then call the handlers directly and compare rows, captions, sort keys and painted pixels.
 * The sort column and the current establishment live outside the windows, so SetUp sets them
 * before each test.
 */
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/FicAffListeMatiereGEP.h"
#include "exchange/gep/ui/FicheListeGepMatiere.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "model/courses/TextesCours.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

namespace test_correspondances_matieres_gep {

using namespace vok::test;

// Number of the record the table stands on. The helpers call it soon after an insertion, before
// another read or insertion on the same table moves the current record.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Names of the shown columns from left to right. NomColonneVisible counts from 1, while
// RectangleCellule counts columns from 0, hence the bounds of this loop and the -1 applied to
// column positions further down.
std::vector<std::string> Colonnes(TQxSkinListe& liste)
{
    std::vector<std::string> noms;
    for (int32_t c = 1; c <= liste.Liste()->ColCount(); ++c)
        noms.push_back(liste.Liste()->NomColonneVisible(c));
    return noms;
}

// Holds the list window, its host and the values the hooks answer with. The hooks capture this and
// read those members when they are called, so a test may change genre, codes, annule or reponse
// later without installing them again.
class CorrespondancesMatieresGEPTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    CorrespondancesMatieresGEPTest()
        : TablesDeTest(Slot, {&TableMatiere, &TableMatiereGEP, &TableRelationMatiereMatiereGEP, &TableMEFGEP,
                              &TableRelationMatiereMEFGEP})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Sorts, column table and GEP sort column outlive a window, so a test must not inherit
        // those of the test before. Starting on the code column is what makes the rows come in
        // code order when the list first opens.
        ReinitialiserTris();
        CreerTableColonnes(true);
        ColonneTriMatieresGEP() = "ColMatiereCodeGep";
        // GEP subjects made without an establishment receive e, and the windows show those of the
        // current GEP establishment. Both must be the same number, or the lists would come out
        // empty.
        e = EtablissementParDefaut();
        FixerEtablissementGEPCourant(e);
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        // The user's preference: subjects by their code, unless a test says otherwise.
        Installer(CrochetsDesTextesCours().AvecCodesMatieres, [this] { return codes; });
        // Counts the refresh requests instead of carrying them out. A test that needs another
        // window brought up to date must therefore call its Actualiser itself.
        Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [this](int32_t) { ++actualisations; });
        // Stands for the modal selectors: they answer the GEP subject the test chose, or a cancel.
        Installer(CrochetsDesSelecteursGEP().ChoisirRessourceGEP, [this](uint8_t, uint32_t, uint32_t& choisi) {
            // A cancel gives 0 and false; an accepted "none" gives 0 and true. The chosen number
            // is the same in both cases, so only the result tells the calling code whether to
            // remove a match or leave it.
            choisi = annule ? 0 : reponse;
            return !annule;
        });
        Installer(CrochetsDesSelecteursGEP().ChoisirMatiereGEPSansEquivalent, [this](uint32_t, uint32_t& choisi) {
            choisi = annule ? 0 : reponse;
            return !annule;
        });
        hote.resize(900, 500);
    }
    void TearDown() override
    {
        // The window goes first, while the selections, columns and sorts that it works with still
        // exist. The shared state is put back after that, for the next test.
        liste.reset();
        LibererSelectionsParGenre();
        CreerTableColonnes(true);
        ReinitialiserTris();
        ColonneTriMatieresGEP() = "ColMatiereCodeGep";
        TablesDeTest::TearDown();
    }
    // Returns the new subject's number. With extraite false the subject still counts in the total
    // but gets no row, as the list shows the extracted subjects.
    static uint32_t Matiere(const char* code, const char* libelle, bool extraite = true)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle)) << libelle;
        const uint32_t m = Numero(TableMatiere);
        EXPECT_TRUE(FixerExtractionMatiere(m, extraite));
        return m;
    }
    uint32_t MatiereGEP(const char* code, const char* libelle, const char* libelleLong = "", uint32_t etablissement = 0)
    {
        // Begins with an initialised record so that nothing remains of the previous GEP subject.
        // The establishment is written into the record directly because FixerMatiereGEPCourante
        // takes none; 0 means the fixture's e.
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, libelle, libelleLong);
        cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = etablissement != 0 ? etablissement : e;
        EXPECT_TRUE(AjouterMatiereGEP()) << code;
        return Numero(TableMatiereGEP);
    }
    // A failed ASSERT_TRUE returns from this helper alone: the test is marked as failed but goes
    // on with the subject unmatched, so later checks may fail as a consequence.
    static void Lier(uint32_t matiere, uint32_t gep)
    {
        ASSERT_TRUE(CreerRelationMatiereMatiereGEP(matiere, gep, CodeMatiereGEP(gep), CodeMatiereGEP(gep)));
    }
    static uint32_t MEF(const char* code, const char* code2)
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, code2);
        EXPECT_TRUE(AjouterMEFGEP()) << code;
        return Numero(TableMEFGEP);
    }
    // Builds the list, embeds it in hote and lays it out for 900 by 500. It first puts genre back
    // to 1, so a test that needs another genre must set it after this call.
    TFicheListeGepMatiere& Liste()
    {
        genre = 1;
        liste = std::make_unique<TFicheListeGepMatiere>();
        liste->Integrer(&hote, 2);
        TRectangleAffichage rectangle{0, 0, 900, 500};
        liste->DimensionnerColonnes({}, rectangle);
        return *liste;
    }
    // Selects one subject, or none for 0, then calls the selection handler itself. The test does
    // not go through the mouse, and it is after this handler that the buttons' state and captions
    // are checked.
    void Selectionner(uint32_t matiere)
    {
        TListeCardinaux s;
        if (matiere != 0)
            AjouterEnFinDeListe(matiere, s);
        liste->EcrireSelection(s);
        LibererListeCardinaux(s);
        liste->ListeGEPMatiereSurSelection();
    }
    // The subjects of the rows, in row order.
    static std::vector<uint32_t> Lignes()
    {
        // Rows count from 1 and leave out the title rows: with two fixed rows, row 1 here is row 2
        // of the grid.
        std::vector<uint32_t> m;
        for (uint32_t l = 1; l <= NombreMatieresExtraites(); ++l)
            m.push_back(MatiereALaLigne(l));
        return m;
    }
    std::string Bouton() const { return liste->BtnCorrespondance()->Caption().toStdString(); }
    // Captions end with the name of the management software. It is asked for here instead of
    // written out, so the comparisons hold whatever that name is.
    static std::string Cle(const char* cle) { return TraduireCle(cle) + " " + NomLogicielGestion(0); }

    uint32_t e = 0;
    uint32_t reponse = 0;
    bool annule = false;
    uint8_t genre = 1;
    bool codes = true;
    int32_t actualisations = 0;
    QWidget hote;
    // Declared after hote, so it is destroyed before the widget it is embedded in, even if
    // TearDown did not get to reset it.
    std::unique_ptr<TFicheListeGepMatiere> liste;
};

// ---- Keys

TEST_F(CorrespondancesMatieresGEPTest, TheLabelKeyReadsTheFirstFourCharactersOfThe8BitPage)
{
    struct Cas {
        const char* Texte;
        int32_t Cle;
    };
    // The key is c1 * 1000000 + c2 * 10000 + c3 * 100 + c4, a missing character counting 0. ABCD
    // gives 65000000 + 660000 + 6700 + 68 = 65666768, and the E and F of the longer text play no
    // part. The euro sign has code 128 in the 8-bit page. The highest key, four times 255, is
    // 257575755.
    for (const Cas& c : {Cas{"ABCD", 65666768}, Cas{"ABCDEF", 65666768}, Cas{"A", 65000000}, Cas{"", 0},
                         Cas{"€uro", 128 * 1000000 + 117 * 10000 + 114 * 100 + 111}, Cas{"ÿÿÿÿ", 257575755}})
        EXPECT_EQ(CleTriLibelle(c.Texte), c.Cle) << c.Texte;

    // A subject without GEP subject goes last on a GEP column.
    const uint32_t m = Matiere("FRANC", "FRANCAIS");
    ColonneTriMatieresGEP() = "ColMatiereLibelleMatiereGEP";
    // The key is worked out from the shared sort column and the current subject, so both are set
    // before the call. No label key goes above 257575755, so the largest 32-bit value places the
    // unmatched subject after all labels.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), m));
    EXPECT_EQ(CalculerCleTriMatiere(), 2147483647);
}

// ---- Subject list

TEST_F(CorrespondancesMatieresGEPTest, ColumnsWidthsTitlesAndTheExtractionCount)
{
    // 12 subjects besides the placeholder, 7 extracted.
    std::vector<uint32_t> matieres;
    // M0 to M6 are extracted and M7 to M11 are not. The grid must then have 2 + 7 rows and the
    // count must read 7 / 12, the placeholder being in neither number.
    for (int i = 0; i < 12; ++i) {
        const std::string code = "M" + std::to_string(i);
        matieres.push_back(Matiere(code.c_str(), ("MATIERE " + code).c_str(), i < 7));
    }
    TFicheListeGepMatiere& l = Liste();
    EXPECT_EQ(Colonnes(*l.Liste()), (std::vector<std::string>{"ColMatiereCodeGep", "ColMatiereLibelleGep",
                                                               "ColMatiereSeparateur", "ColMatiereCodeMatiereGEP",
                                                               "ColMatiereLibelleMatiereGEP"}));
    EXPECT_EQ(l.Liste()->Liste()->FixedRows(), 2);
    EXPECT_EQ(l.Liste()->Liste()->RowCount(), 2 + 7);
    EXPECT_FALSE(l.Liste()->Liste()->ViderAvantEdition()) << "the match cell stays shown while it is edited";
    EXPECT_EQ(l.Liste()->LibelleExtraction().Caption().toStdString(), "7 / 12");
    struct Largeur {
        size_t Colonne;
        uint32_t Taille1, Taille10;
    };
    for (const Largeur& c : {Largeur{0, 50, 75}, Largeur{1, 65, 341}, Largeur{2, 1, 1}, Largeur{3, 50, 75},
                             Largeur{4, 65, 341}}) {
        // Sizes count from 1 and the table from 0: index 0 is the width for size 1, index 9 the
        // width for size 10.
        EXPECT_EQ(ColonnesListeGepMatiere()[c.Colonne].Largeurs[0], c.Taille1) << c.Colonne;
        EXPECT_EQ(ColonnesListeGepMatiere()[c.Colonne].Largeurs[9], c.Taille10) << c.Colonne;
    }
    // The first title row: the base's code and label under one caption, the two GEP columns under another.
    TVokStringList& grille = *l.Liste()->Liste();
    QRect zone;
    // The result is the number of the caption that a title cell belongs to, or 0 when it belongs
    // to none. The column is given from 1, the title row from 0. Two neighbours share one caption
    // when they give the same number.
    EXPECT_EQ(grille.RectangleFusionne("ColMatiereCodeGep", 1, 0, zone), 1u);
    EXPECT_EQ(grille.RectangleFusionne("ColMatiereLibelleGep", 2, 0, zone), 1u);
    EXPECT_EQ(grille.RectangleFusionne("ColMatiereSeparateur", 3, 0, zone), 0u);
    EXPECT_EQ(grille.RectangleFusionne("ColMatiereCodeMatiereGEP", 4, 0, zone), 2u);
    EXPECT_EQ(grille.RectangleFusionne("ColMatiereLibelleMatiereGEP", 5, 0, zone), 2u);
    EXPECT_EQ(l.Liste()->ColonneDeTri(1), "ColMatiereCodeGep");

    // Subjects shown without their code: four columns, the base's caption over the label alone.
    codes = false;
    // Changing codes only changes what the hook will answer; the columns follow once the list is
    // filled again.
    l.Remplir();
    EXPECT_EQ(Colonnes(*l.Liste()), (std::vector<std::string>{"ColMatiereLibelleGep", "ColMatiereSeparateur",
                                                               "ColMatiereCodeMatiereGEP",
                                                               "ColMatiereLibelleMatiereGEP"}));
    hote.show();
    // The rectangle starts as the label's own cell. With a single column left under the caption,
    // the call must give it back unchanged, where a caption over two columns would widen it.
    QRect libelle = grille.RectangleCellule(0, 0);
    EXPECT_EQ(grille.RectangleFusionne("ColMatiereLibelleGep", 1, 0, libelle), 1u);
    EXPECT_EQ(libelle, grille.RectangleCellule(0, 0)) << "over the label alone";
    EXPECT_EQ(l.Liste()->ColonneDeTri(1), "ColMatiereLibelleGep") << "the hidden code's sort shows as the label";
}

TEST_F(CorrespondancesMatieresGEPTest, SortingByTheGEPLabelPutsTheUnmatchedLastAndKeepsEqualPrefixesInOrder)
{
    // By code: A1..A4. GEP labels: A1 "MATHS B", A2 none, A3 "MATHEMATIQUES", A4 "ALLEMAND".
    const uint32_t a1 = Matiere("A1", "UN"), a2 = Matiere("A2", "DEUX"), a3 = Matiere("A3", "TROIS"),
                   a4 = Matiere("A4", "QUATRE");
    // Keys on the GEP label: A1 and A3 both begin with MATH and get 77658472, A4 gets 65767669
    // from ALLE, and A2 gets 2147483647. G3 has an empty label, so its long label supplies the
    // key.
    Lier(a1, MatiereGEP("G1", "MATHS B"));
    Lier(a3, MatiereGEP("G3", "", "MATHEMATIQUES"));
    Lier(a4, MatiereGEP("G4", "ALLEMAND"));
    TFicheListeGepMatiere& l = Liste();
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a1, a2, a3, a4})) << "by code from the start";

    Selectionner(a3);
    l.Liste()->AffecterColonneDeTri(1, "ColMatiereLibelleMatiereGEP");
    EXPECT_EQ(ColonneTriMatieresGEP(), "ColMatiereLibelleMatiereGEP");
    // "MATH" for both A1 and A3: their earlier (code) order stays; A2 without GEP subject comes last.
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a4, a1, a3, a2}));
    ASSERT_EQ(l.Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(MatiereALaLigne(l.Liste()->LigneSelectionnee(1)), a3) << "the selected subject stays selected";

    // The separator shows the label as sort column and sorts nothing.
    l.Liste()->AffecterColonneDeTri(1, "ColMatiereSeparateur");
    EXPECT_EQ(l.Liste()->ColonneDeTri(1), "ColMatiereLibelleGep");
    EXPECT_EQ(ColonneTriMatieresGEP(), "ColMatiereLibelleMatiereGEP");
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a4, a1, a3, a2}));

    // The hints: the base's label, the GEP label (the long one when the label is empty), none without match.
    EXPECT_EQ(l.ListeGEPMatiereSurAccederHint("ColMatiereLibelleGep", 1), "QUATRE");
    // Rows are counted in the order now shown, A4, A1, A3, A2. Row 3 is therefore A3, matched with
    // a GEP subject that has only a long label, and row 4 is the unmatched A2.
    EXPECT_EQ(l.ListeGEPMatiereSurAccederHint("ColMatiereLibelleMatiereGEP", 3), "MATHEMATIQUES");
    EXPECT_EQ(l.ListeGEPMatiereSurAccederHint("ColMatiereLibelleMatiereGEP", 4), "");
    EXPECT_EQ(l.ListeGEPMatiereSurAccederHint("ColMatiereCodeMatiereGEP", 1), "");

    // Leaving puts back the keys of the other subject lists (by label here).
    l.Vider();
    // Label order is DEUX, QUATRE, TROIS, UN. The sort key is stored in the subject record itself,
    // so keys left behind by this list would change the order wherever the subjects are read by
    // key.
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a2, a4, a3, a1}));
}

TEST_F(CorrespondancesMatieresGEPTest, TheButtonsFollowTheSelectionAndACancelChangesNothing)
{
    const uint32_t a = Matiere("A", "ANGLAIS"), b = Matiere("B", "BIOLOGIE");
    const uint32_t ga = MatiereGEP("GA", "ANGLAIS LV1"), gb = MatiereGEP("GB", "BIOLOGIE");
    Lier(a, ga);
    TFicheListeGepMatiere& l = Liste();
    EXPECT_EQ(Bouton(), Cle("FicGEPMettreCorrespondanceAvecMatiere"));
    EXPECT_EQ(l.BtnAjouter()->Caption().toStdString(), Cle("FicGEPAjouterUneMatiere"));
    EXPECT_EQ(l.BtnRemplacer()->Caption().toStdString(), Cle("FicGEPRemplacerParUneMatiere"));
    Selectionner(0);
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled());
    EXPECT_FALSE(l.BtnRemplacer()->isEnabled());
    // Width noted while the button offers to make a match, and compared once it offers to update
    // one: the two captions differ in length but must not resize the button.
    const int32_t largeur = l.BtnCorrespondance()->width();
    Selectionner(a);
    EXPECT_TRUE(l.BtnCorrespondance()->isEnabled());
    EXPECT_TRUE(l.BtnRemplacer()->isEnabled());
    EXPECT_EQ(Bouton(), Cle("FicListeGEPMatiereMettreAJourCorrespondance"));
    EXPECT_EQ(l.BtnCorrespondance()->width(), largeur) << "a new caption keeps the button across the window";
    Selectionner(b);
    EXPECT_EQ(Bouton(), Cle("FicGEPMettreCorrespondanceAvecMatiere"));

    // Sorted by GEP code; the selector cancelled: no match, no key rewritten.
    l.Liste()->AffecterColonneDeTri(1, "ColMatiereCodeMatiereGEP");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), b));
    // Sorted by GEP code, the unmatched B holds the maximum key. That value serves as a witness: a
    // cancel must leave it in place and a match must replace it.
    const int32_t cleB = cadre::Article<TMatiere>(TableMatiere)->ValeurTriMatiere;
    EXPECT_EQ(cleB, 2147483647);
    annule = true;
    // A real GEP subject is waiting as the answer, but while annule is set the hook hands out 0
    // and false, so gb must not be linked yet.
    reponse = gb;
    l.BtnCorrespondanceClick();
    EXPECT_EQ(MatiereGEPAssociee(b, e), 0u);
    // The record is read again before its key is looked at, since the click may have moved the
    // table to another record or rewritten this one.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), b));
    EXPECT_EQ(cadre::Article<TMatiere>(TableMatiere)->ValeurTriMatiere, cleB);

    // Chosen: matched, its key rewritten, the button tells so.
    annule = false;
    l.BtnCorrespondanceClick();
    EXPECT_EQ(MatiereGEPAssociee(b, e), gb);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), b));
    EXPECT_NE(cadre::Article<TMatiere>(TableMatiere)->ValeurTriMatiere, 2147483647);
    EXPECT_EQ(Bouton(), Cle("FicListeGEPMatiereMettreAJourCorrespondance"));
    // A new key can move B to another row, so the selection is checked by the subject it stands on
    // and not by a row number.
    EXPECT_EQ(MatiereALaLigne(l.Liste()->LigneSelectionnee(1)), b);

    // The "none" row undoes it.
    reponse = 0;
    // Here annule is false, so the 0 is an accepted choice: the link to gb is removed, where the
    // cancel above with the same 0 left everything alone.
    l.BtnCorrespondanceClick();
    EXPECT_EQ(MatiereGEPAssociee(b, e), 0u);
}

TEST_F(CorrespondancesMatieresGEPTest, EditingGoesOnAtTheNextSubjectWithoutGEPSubject)
{
    // By code: A, B (matched), C (matched), D.
    Matiere("A", "A");
    const uint32_t b = Matiere("B", "B"), c = Matiere("C", "C"), d = Matiere("D", "D");
    Lier(b, MatiereGEP("GB", "B"));
    Lier(c, MatiereGEP("GC", "C"));
    TFicheListeGepMatiere& l = Liste();
    TVokStringList& grille = *l.Liste()->Liste();
    // The grid counts rows from 0, so the first subject row has the index FixedRows. The column
    // position counts from 1 and loses 1 for the same reason.
    const int32_t fixes = grille.FixedRows();
    const int32_t colonne = l.Liste()->PositionColonneNommee("ColMatiereLibelleMatiereGEP") - 1;
    TListCoord suivant{};
    // The edit ends with Return on A. Y counts from the first subject row: A is 0, B 1, C 2 and D
    // 3. FixedRows has to be added to get the row in the grid.
    l.ListeGEPMatiereSurContinuerEdition(&grille, {colonne, fixes}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(suivant.X, 0);
    EXPECT_EQ(suivant.Y, 3) << "rows 2 and 3 matched: on at row 4";
    Lier(d, MatiereGEP("GD", "D"));
    l.ListeGEPMatiereSurContinuerEdition(&grille, {colonne, fixes}, TypeToucheDeValidation::tvRetour, suivant);
    // With D matched too, nothing is left to edit after A. The grid has 2 + 4 rows, the last at
    // index 5, so Y must be at least 4 to point beyond it.
    EXPECT_GT(fixes + suivant.Y, grille.RowCount() - 1) << "none unmatched after: past the last row";
}

TEST_F(CorrespondancesMatieresGEPTest, AddingASubjectFromGEPIsForTheSubjectsDisplayAndCountsIt)
{
    Matiere("A", "ANGLAIS");
    const uint32_t sans = MatiereGEP("GX", "", "EDUCATION MUSICALE");
    genre = 2;
    TFicheListeGepMatiere& l = Liste();
    // Liste() has just put genre back to 1, so it is set again here. The buttons follow the genre
    // at the next layout, not at the moment it changes.
    genre = 2;
    TRectangleAffichage rectangle{0, 0, 400, 500};
    l.DimensionnerColonnes({}, rectangle);
    EXPECT_TRUE(l.BtnAjouter()->isHidden()) << "beside another genre's display";
    EXPECT_TRUE(l.BtnRemplacer()->isHidden());
    genre = 1;
    l.DimensionnerColonnes({}, rectangle);
    EXPECT_FALSE(l.BtnAjouter()->isHidden());
    EXPECT_EQ(l.Liste()->LibelleExtraction().Caption().toStdString(), "1 / 1");

    reponse = sans;
    // The argument true makes the shared click an addition. The new subject takes the code GX and,
    // the label being empty, the long label; it is then linked, extracted and selected, which
    // moves the count from 1 / 1 to 2 / 2.
    l.BtnAjouterouRemplacerClick(true);
    EXPECT_EQ(l.Liste()->LibelleExtraction().Caption().toStdString(), "2 / 2");
    ASSERT_TRUE(ChercherMatiereParLibelleEtCode("EDUCATION MUSICALE", "GX"));
    const uint32_t nouvelle = Numero(TableMatiere);
    EXPECT_EQ(MatiereGEPAssociee(nouvelle, e), sans);
    EXPECT_EQ(l.Liste()->Liste()->RowCount(), 2 + 2);
    EXPECT_EQ(MatiereALaLigne(l.Liste()->LigneSelectionnee(1)), nouvelle);
}

TEST_F(CorrespondancesMatieresGEPTest, AnotherEstablishmentChosenShowsItsSubjectsInBothWindows)
{
    const uint32_t a = Matiere("A", "ANGLAIS");
    Lier(a, MatiereGEP("GA", "ANGLAIS"));
    TFicheListeGepMatiere& l = Liste();
    EXPECT_TRUE(l.PanneauEtablissement().Panel()->isHidden()) << "one establishment: no combo";

    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableEtablissement), e));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    ASSERT_TRUE(CreerEtablissement(2));
    // The establishment just made is the current one, so its number is taken at once, before other
    // calls can move to another record.
    const uint32_t second = EtablissementCourant();
    const uint32_t gs = MatiereGEP("GS", "SECONDE", "", second);
    // ANGLAIS now has two links, one for each establishment. The second does not replace the
    // first: the current GEP establishment decides which of them is shown.
    Lier(a, gs);
    // Whether the combo shows is settled again on a refresh, so the second establishment has no
    // effect on the panel before this call.
    l.Actualiser(false);
    ASSERT_FALSE(l.PanneauEtablissement().Panel()->isHidden());
    auto forme = std::make_unique<TFicheAffListeMatiereGEP>();
    forme->Entrer();
    ASSERT_EQ(forme->Lignes().size(), 1u);
    EXPECT_EQ(CodeMatiereGEP(forme->Lignes()[0]), "GA");

    l.PanneauEtablissement().Choisir(-1);
    EXPECT_EQ(EtablissementGEPCourant(), e) << "an unchosen line changes nothing";
    l.PanneauEtablissement().Choisir(1);
    EXPECT_EQ(EtablissementGEPCourant(), second);
    EXPECT_EQ(actualisations, 1);
    // The hook only counted the request, so the display is refreshed by hand before its rows are
    // compared.
    forme->Actualiser(1);
    ASSERT_EQ(forme->Lignes().size(), 1u);
    EXPECT_EQ(CodeMatiereGEP(forme->Lignes()[0]), "GS");
    EXPECT_EQ(l.ListeGEPMatiereSurAccederHint("ColMatiereLibelleMatiereGEP", 1), "SECONDE");
    forme->Sortir();
}

TEST_F(CorrespondancesMatieresGEPTest, TheGEPCellsAreWhiteUnderOneCaptionBesideTheSeparator)
{
    const uint32_t a = Matiere("A", "ANGLAIS");
    Matiere("B", "BIOLOGIE");
    Lier(a, MatiereGEP("GA", "ANGLAIS LV1"));
    TFicheListeGepMatiere& l = Liste();
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = 4;
    tailles.IndiceLargeur = 3;
    TRectangleAffichage rectangle{0, 0, 900, 500};
    l.DimensionnerColonnes(tailles, rectangle);
    EXPECT_EQ(l.Liste()->LargeurColonneNommee("ColMatiereCodeMatiereGEP"), 60) << "the widths of size 4";
    EXPECT_EQ(l.Liste()->LargeurColonneNommee("ColMatiereLibelleMatiereGEP"), 170);
    hote.show();
    TVokStringList& grille = *l.Liste()->Liste();
    const auto colonne = [&](const char* nom) { return l.Liste()->PositionColonneNommee(nom) - 1; };
    const QImage image = Capturer(*grille.viewport(), QStringLiteral("liste-gep-matieres"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(grille.RectangleCellule(colonne("ColMatiereSeparateur"), 2).center()), QColor(Qt::gray));
    // One caption over each side's two columns.
    QRect code = grille.RectangleCellule(colonne("ColMatiereCodeGep"), 0);
    QRect libelle = grille.RectangleCellule(colonne("ColMatiereLibelleGep"), 0);
    QRect codeGEP = grille.RectangleCellule(colonne("ColMatiereCodeMatiereGEP"), 0);
    QRect libelleGEP = grille.RectangleCellule(colonne("ColMatiereLibelleMatiereGEP"), 0);
    grille.RectangleFusionne("ColMatiereCodeGep", colonne("ColMatiereCodeGep") + 1, 0, code);
    grille.RectangleFusionne("ColMatiereLibelleGep", colonne("ColMatiereLibelleGep") + 1, 0, libelle);
    grille.RectangleFusionne("ColMatiereCodeMatiereGEP", colonne("ColMatiereCodeMatiereGEP") + 1, 0, codeGEP);
    grille.RectangleFusionne("ColMatiereLibelleMatiereGEP", colonne("ColMatiereLibelleMatiereGEP") + 1, 0, libelleGEP);
    EXPECT_EQ(code, libelle);
    EXPECT_EQ(codeGEP, libelleGEP);
    EXPECT_LT(libelle.right(), codeGEP.left());
    // Matched (row 2) or not (row 3, left empty), a GEP cell is white.
    for (int32_t ligne : {2, 3}) {
        // The pixel is taken two pixels inside the right edge, at mid-height, away from the border
        // and from the middle of the cell, where the label of the matched row could be drawn.
        const QRect cellule = grille.RectangleCellule(colonne("ColMatiereLibelleMatiereGEP"), ligne);
        EXPECT_EQ(image.pixelColor(cellule.right() - 2, cellule.center().y()), QColor(Qt::white)) << ligne;
    }
}

// ---- Subject display

TEST_F(CorrespondancesMatieresGEPTest, TheDisplayShowsTheGEPSubjectsInCodeOrderAndTheMEFOfTheSelectedOne)
{
    const uint32_t maths = MatiereGEP("MATH", "MATHEMATIQUES");
    const uint32_t anglais = MatiereGEP("ANG", "", "ANGLAIS LANGUE VIVANTE");
    // Belongs to an establishment number other than e, so it must not appear among the rows
    // although it is in the same table.
    MatiereGEP("ZZZ", "AILLEURS", "", e + 1000);
    const uint32_t m3 = MEF("100112", "3EME"), m4 = MEF("100111", "4EME");
    // One row per MEF with the union of its links' modalities.
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(maths, m3, 2));
    // A second link between the same subject and MEF. Modalities 2 and 4 must merge into one
    // detail row reading "O, N", not give two rows.
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(maths, m3, 4));
    for (uint8_t modalite : {0, 6, 7})
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(maths, m4, modalite));

    auto forme = std::make_unique<TFicheAffListeMatiereGEP>();
    TFicheAffListeMatiereGEP& f = *forme;
    // The window holds two lists of the same type, so they are told apart by object name. Renaming
    // either of them makes the checks just below stop the test.
    auto* matieresGEP = f.findChild<TQxSkinListe*>(QStringLiteral("ListeMatiereGEP"));
    auto* mefs = f.findChild<TQxSkinListe*>(QStringLiteral("ListeMatiereMEFS"));
    ASSERT_NE(matieresGEP, nullptr);
    ASSERT_NE(mefs, nullptr);
    f.Entrer();
    ASSERT_EQ(f.Lignes(), (std::vector<uint32_t>{anglais, maths})) << "the establishment's, in code order";
    EXPECT_TRUE(f.Detail().empty()) << "none selected";
    EXPECT_FALSE(f.DonneesExportees()->text().isEmpty());
    TypeNomColonne nom;
    int32_t largeurSup = 0;
    EXPECT_EQ(matieresGEP->SurAccederHint(matieresGEP, 2, 1, nom, largeurSup), "ANGLAIS LANGUE VIVANTE")
        << "the long label when the label is empty";

    ASSERT_TRUE(matieresGEP->SelectionnerLigne(2));
    // The row is selected by code and the handler is then called by hand to fill the detail. Row 2
    // is MATH; its MEF come in code order, 100111 before 100112, although 100112 was made first.
    matieresGEP->SurSelection(matieresGEP);
    ASSERT_EQ(f.Detail().size(), 2u);
    EXPECT_EQ(f.Detail()[0].Code, "100111");
    EXPECT_EQ(TexteModalites(f.Detail()[0].Modalites), "") << "modalities 0, 6 and 7 show no letter";
    EXPECT_EQ(f.Detail()[1].Code2, "3EME");
    EXPECT_EQ(TexteModalites(f.Detail()[1].Modalites), "O, N");
    EXPECT_EQ(TexteMatiereGEP(), "MATH MATHEMATIQUES") << "the selected GEP subject is the current one";

    // Sizes 1 and 7 have a needed width, and 8, past the last one, gives 0.
    EXPECT_EQ(LargeurNecessaireMatieresGEP(1), 255);
    EXPECT_EQ(LargeurNecessaireMatieresGEP(7), 555);
    EXPECT_EQ(LargeurNecessaireMatieresGEP(8), 0);
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = 4;
    f.Placer(tailles, {0, 0, 900, 400});
    // The width starts far above the expected one, so 390 can only have been written by the call.
    int32_t largeur = 10000, hauteur = 0;
    f.GetTailleNecessaire(tailles, largeur, hauteur);
    EXPECT_EQ(largeur, 390);
    // Room left over goes to the MEF's code.
    EXPECT_GT(mefs->LargeurColonneNommee("1"), 100);
    const QImage image = Capturer(*mefs, QStringLiteral("affichage-matieres-gep"));
    EXPECT_FALSE(image.isNull());
    f.Sortir();
    EXPECT_TRUE(f.Lignes().empty());
    EXPECT_TRUE(f.Detail().empty()) << "the MEF of the subject left are forgotten with the rows";
}

} // namespace test_correspondances_matieres_gep
