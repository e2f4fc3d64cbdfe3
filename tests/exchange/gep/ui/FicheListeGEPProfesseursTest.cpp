/*
 * Drives two Qt forms against test tables: one matches teachers with GEP teachers, the other lists
 * the GEP teachers of an establishment. The first group creates records, builds the form inside a
 * host widget, then calls its handlers directly and reads the result back through the button, the
 * grid, the relation lookups or the pixels. The modal selector is replaced by a hook that answers
 * from fixture fields, so a click never waits for a user. Sort state, column table, list content
 * and current GEP establishment are global, so fixtures set what they need after the base SetUp,
 * and the first one also cleans up before the base TearDown. The second group enters the picker
 * form and checks its rows, their order and its widths.
 */
#include "exchange/gep/ui/FicheListeGEPProfesseurs.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "exchange/gep/ui/FicheAffListeProfesseurGEP.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"
#include "framework/time/ListeCardinaux.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

namespace test_fiche_liste_gep_professeurs {

using namespace vok::test;

// Reads the number of the table's current record, so call it before anything moves that table's
// cursor.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// The form works on globals that outlive a test, so sorts and columns are reset on both sides of
// each test.
class ListeGEPProfesseursTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 35;
    ListeGEPProfesseursTest()
        : TablesDeTest(Slot, {&TableProfesseur, &TableInfosProfesseur, &TableProfesseurGEP,
                              &TableRelationProfesseurProfesseurGEP})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        CreerTableColonnes(true);
        e = EtablissementParDefaut();
        FixerEtablissementGEPCourant(e);
        // The display kind is pinned to 2, the same value Liste() hands to Integrer.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(2); });
        // Stands for the modal selector: it answers the GEP teacher the test chose, or a cancel.
        Installer(CrochetsDesSelecteursGEP().ChoisirRessourceGEP, [this](uint8_t, uint32_t, uint32_t& choisi) {
            // The choice is written even when the answer is a cancel, so the calling code has to
            // go by the returned flag. Both fields are read at click time, which lets a test
            // change them between two clicks.
            choisi = reponse;
            return !annule;
        });
        hote.resize(900, 500);
    }
    void TearDown() override
    {
        // The form goes first, while the list content and the tables it works on still exist.
        liste.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        CreerTableColonnes(true);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Gives every teacher the first name Anne; tests tell teachers apart by surname or by the
    // returned record number.
    static uint32_t Professeur(const char* nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "Anne"));
        EXPECT_TRUE(ExtraireProfesseurCourant(true));
        return Numero(TableProfesseur);
    }
    // The establishment is written straight into the current record between the identity and the
    // add, since the identity call does not take it. The caller may pass any establishment number.
    static uint32_t ProfesseurGEP(const char* numero, const char* nom, const char* prenom, uint32_t etablissement)
    {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, nom, prenom);
        cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = etablissement;
        EXPECT_TRUE(AjouterProfesseurGEPCourant());
        return Numero(TableProfesseurGEP);
    }
    // Builds the form at the host's size, 900 by 500. Tests create their teachers before calling
    // it, and call it once: a second call would construct the new form before the assignment
    // destroys the old one.
    TFicheListeGEPProfesseurs& Liste()
    {
        liste = std::make_unique<TFicheListeGEPProfesseurs>();
        liste->Integrer(&hote, 2);
        TRectangleAffichage rectangle{0, 0, 900, 500};
        liste->DimensionnerColonnes({}, rectangle);
        return *liste;
    }
    // Needs Liste() to have run. The text comes back as UTF-8, which the accented literals in the
    // tests must match.
    std::string Bouton() const { return liste->BtnCorrespondance()->Caption().toStdString(); }
    // Writes a one-teacher selection, then calls the display handler by hand, as the button's
    // state and caption are checked right after it. The cardinal list is released explicitly.
    void Selectionner(uint32_t professeur)
    {
        TListeCardinaux s;
        AjouterEnFinDeListe(professeur, s);
        liste->EcrireSelection(s);
        LibererListeCardinaux(s);
        liste->SurAfficherInfos();
    }

    uint32_t e = 0;
    // Record number the selector hook answers; 0 stands for choosing no GEP teacher.
    uint32_t reponse = 0;
    bool annule = false;
    QWidget hote;
    // Declared after the host, so it is destroyed before it even without the reset in TearDown.
    std::unique_ptr<TFicheListeGEPProfesseurs> liste;
};

TEST_F(ListeGEPProfesseursTest, TheTeacherListsReadTheMatchOfTheCurrentGEPEstablishment)
{
    // The member is the one the start-up filled, not a stand-in.
    ASSERT_TRUE(CrochetsDeLaListeProfesseurs().NomProfesseurGEP);
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t gep = ProfesseurGEP("N1", "MARTIN", "ANNE", e);
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(martin, gep, "N1"));
    const auto& nom = CrochetsDeLaListeProfesseurs().NomProfesseurGEP;
    XiLireArticle(cadre::Handle(TableProfesseurGEP), gep);
    // Taken before the lookups and compared after them: reading a name must not leave the table on
    // another current record. The hook's flag picks the first name when true, the surname when
    // false.
    const uint32_t avant = Numero(TableProfesseurGEP);
    EXPECT_EQ(nom(martin, false), "MARTIN");
    EXPECT_EQ(nom(martin, true), "ANNE");
    EXPECT_EQ(Numero(TableProfesseurGEP), avant) << "the GEP teacher table keeps its record";
    EXPECT_EQ(nom(durand, false), "") << "no match";
    // Teacher number 0 gives an empty name, just like a teacher without a match.
    EXPECT_EQ(nom(0, false), "");

    // An establishment that does not exist is not taken; without a record, the default stands in.
    FixerEtablissementGEPCourant(e + 1000);
    EXPECT_EQ(EtablissementGEPCourant(), e);
}

TEST_F(ListeGEPProfesseursTest, FourColumnsWithTheirWidthsAndTheButtonFollowsTheSelection)
{
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t gep = ProfesseurGEP("N1", "MARTIN", "ANNE", e);
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(martin, gep, "N1"));
    TFicheListeGEPProfesseurs& l = Liste();
    TVokStringList& grille = *l.Liste()->Liste();
    std::vector<std::string> noms;
    // Visible columns are counted from 1, whereas the column table below is indexed from 0.
    for (int32_t c = 1; c <= grille.ColCount(); ++c)
        noms.push_back(grille.NomColonneVisible(c));
    EXPECT_EQ(noms, (std::vector<std::string>{"ColProfNomEtPrenom", "ColProfSeparateur", "ColProfNomProfesseurGEP",
                                              "ColProfPrenomProfesseurGEP"}));
    const auto& colonnes = ColonnesListeGEPProfesseurs();
    struct Cas {
        size_t colonne;
        uint32_t taille1, taille10;
    };
    // Widths are indexed by size minus one, so Largeurs[0] is size 1 and Largeurs[9] is size 10.
    // The name column grows from 110 to 331, while the separator stays at 1 throughout the two
    // sizes checked.
    for (const Cas& c : {Cas{0, 110, 331}, Cas{1, 1, 1}, Cas{2, 70, 256}, Cas{3, 70, 256}}) {
        EXPECT_EQ(colonnes[c.colonne].Largeurs[0], c.taille1) << colonnes[c.colonne].Nom;
        EXPECT_EQ(colonnes[c.colonne].Largeurs[9], c.taille10) << colonnes[c.colonne].Nom;
    }
    // With two title rows, the first teacher sits on grid row 2; the later tests rely on this.
    EXPECT_EQ(l.Liste()->Liste()->FixedRows(), 2);
    EXPECT_FALSE(l.Liste()->Liste()->ViderAvantEdition()) << "the match cell stays shown while it is edited";

    const std::string initial = Bouton();
    EXPECT_EQ(initial, "Mettre en correspondance avec un professeur de GEP");
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled());
    // Measured under the first caption, to be compared once a different text has been set.
    const int32_t largeur = l.BtnCorrespondance()->width();
    Selectionner(martin);
    EXPECT_TRUE(l.BtnCorrespondance()->isEnabled());
    EXPECT_EQ(Bouton(), "Mettre à jour la correspondance avec GEP");
    EXPECT_EQ(l.BtnCorrespondance()->width(), largeur) << "a new caption keeps the button across the window";
    Selectionner(durand);
    EXPECT_EQ(Bouton(), initial);
    // The matched teacher is selected again so that the caption differs from the initial one;
    // otherwise a kept text could not be told from a reset one.
    Selectionner(martin);
    liste->EcrireSelection(TListeCardinaux{});
    liste->SurAfficherInfos();
    EXPECT_FALSE(l.BtnCorrespondance()->isEnabled());
    EXPECT_EQ(Bouton(), "Mettre à jour la correspondance avec GEP") << "disabled, it keeps its last text";
}

TEST_F(ListeGEPProfesseursTest, TheButtonMatchesUndoesAndACancelChangesNothing)
{
    const uint32_t durand = Professeur("DURAND");
    const uint32_t gep = ProfesseurGEP("N2", "DURAND", "PAUL", e);
    TFicheListeGEPProfesseurs& l = Liste();
    Selectionner(durand);

    reponse = gep;
    // The hook will supply a valid GEP teacher and still return false, so the relation must stay
    // absent.
    annule = true;
    l.BtnCorrespondanceClick();
    EXPECT_EQ(ProfesseurGEPDuProfesseur(durand, e), 0u) << "cancelled";

    annule = false;
    // Same answer, now accepted: the match is stored and the caption changes without a new
    // selection.
    l.BtnCorrespondanceClick();
    EXPECT_EQ(ProfesseurGEPDuProfesseur(durand, e), gep);
    EXPECT_EQ(NomProfesseurGEPDuProfesseur(durand, true), "PAUL");
    EXPECT_EQ(Bouton(), "Mettre à jour la correspondance avec GEP");

    reponse = 0; // the "none" row
    // An accepted answer of 0 removes the match, where a cancel would have left it in place.
    l.BtnCorrespondanceClick();
    EXPECT_EQ(ProfesseurGEPDuProfesseur(durand, e), 0u);
}

TEST_F(ListeGEPProfesseursTest, SortingOnTheSeparatorKeepsTheSortAndATeacherDeletedElsewhereGoes)
{
    Professeur("MARTIN");
    const uint32_t durand = Professeur("DURAND");
    TFicheListeGEPProfesseurs& l = Liste();
    // The sort is set in the global state first; AppliquerColonnes then carries it to the list,
    // where ColonneDeTri(1) shows it.
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs("ColProfPrenomProfesseurGEP");
    l.AppliquerColonnes();
    EXPECT_EQ(l.Liste()->ColonneDeTri(1), "ColProfPrenomProfesseurGEP");
    const uint8_t avant = EtatTriListes().TriProfesseurs;
    // Plays a sort request on the separator: the list already names that column when the handler
    // runs, so the handler has to restore both the list's column and leave the global index alone.
    l.Liste()->AffecterColonneDeTri(1, "ColProfSeparateur");
    l.SurTrierColonnes();
    EXPECT_EQ(EtatTriListes().TriProfesseurs, avant);
    EXPECT_EQ(l.Liste()->ColonneDeTri(1), "ColProfPrenomProfesseurGEP") << "the previous sort column is back";

    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 2u);
    // The deletion acts on the current record, so the table must first be moved to DURAND.
    XiLireArticle(cadre::Handle(TableProfesseur), durand);
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    GardeValeur<bool> actualisation(ModeActualisation);
    ModeActualisation = true;
    // Kept for its address alone. The same address with a count falling from 2 to 1 shows that the
    // row was removed in place.
    const TypeLigneListeProfesseurs* lignes = ContenuListeProfesseurs.Lignes;
    l.Actualiser(false);
    EXPECT_EQ(ContenuListeProfesseurs.Lignes, lignes) << "the content is not rebuilt";
    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 1u);
}

TEST_F(ListeGEPProfesseursTest, TheGEPCellsAreWhiteUnderOneCaptionBesideTheSeparator)
{
    const uint32_t martin = Professeur("MARTIN");
    Professeur("DURAND");
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(martin, ProfesseurGEP("N1", "MARTIN", "ANNE", e), "N1"));
    TFicheListeGEPProfesseurs& l = Liste();
    hote.show();
    TVokStringList& grille = *l.Liste()->Liste();
    // PositionColonneNommee counts from 1 and RectangleCellule from 0, hence the subtraction.
    const auto colonne = [&](const char* nom) { return l.Liste()->PositionColonneNommee(nom) - 1; };
    const QImage image = Capturer(*grille.viewport(), QStringLiteral("liste-gep-professeurs"));
    ASSERT_FALSE(image.isNull());
    // Both GEP columns share the first title row; the separator is filled; a GEP cell is white, an empty one too.
    QRect nom = grille.RectangleCellule(colonne("ColProfNomProfesseurGEP"), 0);
    QRect prenom = grille.RectangleCellule(colonne("ColProfPrenomProfesseurGEP"), 0);
    // This call takes the 1-based position, so 1 is added back. The rectangle starts as the
    // column's own title cell and is widened in place; starting from either column must end in the
    // same area.
    EXPECT_EQ(grille.RectangleFusionne("ColProfNomProfesseurGEP", colonne("ColProfNomProfesseurGEP") + 1, 0, nom), 2u);
    EXPECT_EQ(grille.RectangleFusionne("ColProfPrenomProfesseurGEP", colonne("ColProfPrenomProfesseurGEP") + 1, 0, prenom), 2u);
    EXPECT_EQ(nom, prenom) << "one caption over the two GEP columns";
    EXPECT_EQ(image.pixelColor(grille.RectangleCellule(colonne("ColProfSeparateur"), 2).center()), QColor(Qt::gray));
    // Rows 2 and 3 are the two teachers, one matched and one not.
    for (int32_t ligne : {2, 3}) {
        const QRect cellule = grille.RectangleCellule(colonne("ColProfPrenomProfesseurGEP"), ligne);
        // Sampled two pixels in from the right edge, to keep clear of the border and of a short
        // first name.
        EXPECT_EQ(image.pixelColor(cellule.right() - 2, cellule.center().y()), QColor(Qt::white)) << ligne;
    }
}

TEST_F(ListeGEPProfesseursTest, EditingGoesOnAtTheNextTeacherWithoutGEPTeacher)
{
    // Sorted by name: ALBERT, BLANC (matched), CARON, DUMAS (matched).
    const uint32_t albert = Professeur("ALBERT"), blanc = Professeur("BLANC");
    Professeur("CARON");
    const uint32_t dumas = Professeur("DUMAS");
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(blanc, ProfesseurGEP("N1", "BLANC", "A", e), "N1"));
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(dumas, ProfesseurGEP("N2", "DUMAS", "B", e), "N2"));
    // Set before the form is built, so that the rows the trace below counts on are in name order.
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs("ColProfNomEtPrenom");
    TFicheListeGEPProfesseurs& l = Liste();
    TVokStringList& grille = *l.Liste()->Liste();
    ASSERT_EQ(ProfesseurALaPosition(ContenuListeProfesseurs, 1), albert);
    const int32_t colonne = l.Liste()->PositionColonneNommee("ColProfNomProfesseurGEP") - 1;
    const int32_t fixes = grille.FixedRows();
    // Receives a move relative to the current cell, not an absolute position.
    TListCoord suivant{};
    // From ALBERT (row 1) BLANC is passed over: CARON, two rows down.
    l.Liste()->SurContinuerEdition(&grille, {colonne, fixes}, TypeToucheDeValidation::tvRetour, suivant);
    // ALBERT is on grid row 2 and CARON on row 4, so the move is 2.
    EXPECT_EQ(suivant.Y, 2);
    // From CARON only DUMAS follows, matched: past the last row, the editing ends.
    l.Liste()->SurContinuerEdition(&grille, {colonne, fixes + 2}, TypeToucheDeValidation::tvRetour, suivant);
    // CARON is on grid row 4 and DUMAS, the last, on row 5. The target must exceed 5, so the move
    // has to be at least 2.
    EXPECT_GT(fixes + 2 + suivant.Y, fixes + 3);
}

} // namespace test_fiche_liste_gep_professeurs

namespace test_fiche_aff_liste_professeur_gep {

using namespace vok::test;

class AffListeProfesseurGEPTest : public TablesDeTest {
protected:
    AffListeProfesseurGEPTest() : TablesDeTest(35, {&TableProfesseurGEP}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        e = EtablissementParDefaut();
        FixerEtablissementGEPCourant(e);
    }
    static void ProfesseurGEP(const char* numero, const char* nom, const char* prenom, uint32_t etablissement)
    {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, nom, prenom);
        cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = etablissement;
        EXPECT_TRUE(AjouterProfesseurGEPCourant());
    }
    // Turns the form's record numbers into names in row order, so one comparison checks both
    // content and sorting.
    static std::vector<std::string> Noms(const TFicheAffListeProfesseurGEP& f)
    {
        std::vector<std::string> n;
        for (uint32_t p : f.Lignes())
            n.push_back(NomProfesseurGEP(p) + " " + PrenomProfesseurGEP(p));
        return n;
    }
    uint32_t e = 0;
};

TEST_F(AffListeProfesseurGEPTest, TheEstablishmentsGEPTeachersInNameOrderWidenedToTheForm)
{
    // One form at a time: each is freed before the next is made.
    auto vide = std::make_unique<TFicheAffListeProfesseurGEP>();
    vide->Entrer();
    EXPECT_TRUE(vide->Lignes().empty()) << "no GEP teacher, no row";
    EXPECT_FALSE(vide->DonneesExportees()->text().isEmpty()) << "the exported-data line still shown";
    vide->Sortir();
    vide.reset();

    ProfesseurGEP("N1", "MARTIN", "PAUL", e);
    ProfesseurGEP("N2", "DURAND", "ZOE", e);
    ProfesseurGEP("N3", "DURAND", "ANNE", e);
    // Belongs to another establishment number, so it must not appear among the rows.
    ProfesseurGEP("N4", "AILLEURS", "LEA", e + 1000);
    auto forme = std::make_unique<TFicheAffListeProfesseurGEP>();
    TFicheAffListeProfesseurGEP& f = *forme;
    f.Entrer();
    // DURAND ANNE comes before DURAND ZOE although she was added later: equal surnames are ordered
    // by first name.
    EXPECT_EQ(Noms(f), (std::vector<std::string>{"DURAND ANNE", "DURAND ZOE", "MARTIN PAUL"}));
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = 4;
    f.Placer(tailles, {0, 0, 700, 400});
    // Found by its Qt object name, so renaming the list widget breaks this lookup.
    auto* professeursGEP = f.findChild<TQxSkinListe*>(QStringLiteral("ListeProfesseurGEP"));
    ASSERT_NE(professeursGEP, nullptr);
    const int32_t nom = professeursGEP->LargeurColonneNommee("1");
    EXPECT_EQ(nom, professeursGEP->LargeurColonneNommee("2"));
    EXPECT_GT(nom, 150) << "wider than at size 4, to fill the form";
    // The large starting width cannot be mistaken for the expected 335, which must come from the
    // call.
    int32_t largeur = 10000, hauteur = 0;
    f.GetTailleNecessaire(tailles, largeur, hauteur);
    EXPECT_EQ(largeur, 335);
    EXPECT_EQ(LargeurNecessaireProfesseursGEP(1), 175);
    EXPECT_EQ(LargeurNecessaireProfesseursGEP(7), 530);
    // Step 7 still has a width, 530, but step 8 yields 0.
    EXPECT_EQ(LargeurNecessaireProfesseursGEP(8), 0);
    f.Sortir();
}

} // namespace test_fiche_aff_liste_professeur_gep
