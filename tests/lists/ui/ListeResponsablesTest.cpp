#include "lists/ui/WinAffResponsable.h"

#include "lists/WinAffResponsable.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicSelec.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Responsables.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace liste_responsables_test {

using namespace vok::test;
namespace C = ColonneResponsable;

void EnsuiteResp(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
void TaperResp(const char* texte) { QTest::keyClicks(ChampTexteOuvert(), QString::fromUtf8(texte)); }
void ToucheResp(Qt::Key k) { QTest::keyClick(ChampTexteOuvert(), k); }

// The smallest guardian list window: the guardian base over a list of four columns.
class FicheResponsables : public TCustomFicheListeResponsables {
public:
    static constexpr uint8_t Colonnes[] = {C::Nom, C::Prenom, C::Email, C::AvecSMS};
    FicheResponsables()
    {
        FListe = new TQxSkinListe(this);
        for (uint8_t c : Colonnes)
            FListe->AjouterColonne(std::string(NomColonneDIndice(GenreListeColonnes::Responsables, c)), 110,
                                   RoutineTitreResponsables(), nullptr, RoutineCelluleResponsable(c),
                                   RoutineSaisieResponsable(c), "");
        FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecModification);
        FListe->SurContinuerEdition = ContinuerEditionResponsables;
        FListe->SurTerminerEdition = TerminerEditionResponsables;
        FListe->setGeometry(0, 0, 480, 220);
    }
    TQxSkinListe* Liste() override { return FListe; }
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}

private:
    TQxSkinListe* FListe;
};

class ListeResponsablesTest : public TablesDeTest {
protected:
    ListeResponsablesTest() : TablesDeTest(34, {&TableResponsable, &TableCivilite}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        ASSERT_TRUE(ChercherCiviliteParLibelle("M.") || CreerCivilite("M."));
        m = XiNumeroCourant(cadre::Handle(TableCivilite));
        // Rows in name order: BERNARD Luc, DUPONT Anne, DUPONT Paul (same first address line), MARTIN Zoé.
        for (auto [nom, prenoms] : std::vector<std::pair<const char*, const char*>>{
                 {"DUPONT", "Paul"}, {"MARTIN", "Zoé"}, {"BERNARD", "Luc"}, {"DUPONT", "Anne"}}) {
            ASSERT_TRUE(CreerResponsable(nom, prenoms, "1 rue A", m));
            resp.push_back(XiNumeroCourant(cadre::Handle(TableResponsable)));
        }
        fiche = std::make_unique<FicheResponsables>();
        fiche->show();
        Remplir();
    }
    void TearDown() override
    {
        fiche.reset();
        LibererContenuListeResponsables(ContenuResponsables);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    void Remplir()
    {
        const TEtatTriListes& e = EtatTriListes();
        RemplirContenuListeResponsables(ContenuResponsables, e.TriResponsables1, e.TriResponsables2,
                                        FiltreResponsables::Extraits);
        fiche->Liste()->InitialiserLignes(static_cast<int32_t>(NombreLignesResponsables(ContenuResponsables)), 0, 0);
    }
    TVokStringList* L() { return fiche->Liste()->Liste(); }
    int32_t Ligne(uint32_t position) { return static_cast<int32_t>(position) + L()->FixedRows() - 1; }
    std::vector<uint32_t> Ordre()
    {
        std::vector<uint32_t> o;
        for (uint32_t i = 1; i <= NombreLignesResponsables(ContenuResponsables); ++i)
            o.push_back(ResponsableALaPosition(ContenuResponsables, i));
        return o;
    }
    // The column's editor run on the row at a position, the keys typed once the field is open; the list's
    // end of editing follows, as when the user leaves the cell.
    void Saisir(uint8_t colonne, int32_t grille, uint32_t position, std::function<void()> frappe = {})
    {
        if (frappe)
            EnsuiteResp(std::move(frappe));
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        RoutineSaisieResponsable(colonne)(L(), grille, Ligne(position), finale, continuer);
        TerminerEditionResponsables(L());
    }
    // Green ink in a cell: the tick.
    int VertDansCellule(int32_t grille, uint32_t position)
    {
        const QImage image = Capturer(*L(), "liste-responsables");
        const QRect cellule = L()->RectangleCellule(grille, Ligne(position));
        int verts = 0;
        for (int y = cellule.top(); y <= cellule.bottom(); ++y)
            for (int x = cellule.left(); x <= cellule.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                verts += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            }
        return verts;
    }

    uint32_t m = 0;
    std::vector<uint32_t> resp; // DUPONT Paul, MARTIN Zoé, BERNARD Luc, DUPONT Anne
    std::unique_ptr<FicheResponsables> fiche;
    MessagesEnregistres boite{ResultatMessage::OK};
};

TEST_F(ListeResponsablesTest, SelectionLocationCountsAndElementsGoThroughTheContent)
{
    TQxSkinListe& liste = *fiche->Liste();
    TListeCardinaux selection;
    InitialiserListeCardinaux(selection);
    liste.SelectionnerLigne(1);
    liste.SelectionnerLigne(4);
    fiche->LireSelection(selection);
    EXPECT_EQ(selection.Nombre, 2u);
    liste.Liste()->SetVokOptions(AvecModification);
    liste.SelectionnerLigne(1);
    liste.SelectionnerLigne(4);
    fiche->LireSelection(selection);
    ASSERT_EQ(selection.Nombre, 1u); // a single-selection list gives one guardian
    EXPECT_EQ(selection.Elements[0], resp[2]);

    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(resp[1], selection);
    fiche->EcrireSelection(selection);
    ASSERT_EQ(liste.NombreLignesSelectionnees(), 1);
    EXPECT_EQ(liste.LigneSelectionnee(1), 4u);

    uint32_t premiere = 9, derniere = 9;
    uint8_t g1 = 9, g2 = 9;
    EXPECT_TRUE(fiche->LocaliserElement(resp[3], premiere, g1, derniere, g2));
    EXPECT_EQ(premiere, resp[3]);
    EXPECT_EQ(g1, 0);
    EXPECT_EQ(PrenomsResponsableCourant(), "Anne");
    ASSERT_TRUE(FixerExtractionResponsable(resp[0], false));
    Remplir();
    EXPECT_FALSE(fiche->LocaliserElement(resp[0], premiere, g1, derniere, g2));
    EXPECT_EQ(premiere, 0u);
    EXPECT_EQ(PrenomsResponsableCourant(), "Paul"); // left on the guardian given

    int32_t total = -1, affiches = -1, choisis = -1;
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(affiches, 3);
    std::vector<uint32_t> elements;
    EXPECT_EQ(fiche->ElementsAffiches(elements), 3);
    EXPECT_EQ(fiche->TousLesElements(elements), 4);
    // Every guardian, in identity order, extracted or not.
    EXPECT_EQ(elements, (std::vector<uint32_t>{resp[2], resp[3], resp[0], resp[1]}));
    LibererListeCardinaux(selection);

    // The guardian genre's element is its own guardian; the window's hooks read the genre's two lists.
    uint32_t converti = 0, a = 9, b = 9, c = 9;
    ASSERT_TRUE(InfosGenre(17).ConvertisseurElement(resp[1], converti, a, b, c));
    EXPECT_EQ(converti, resp[1]);
    EXPECT_EQ(a, 0u);
    AjouterDansListeTrieeSansDoublon(resp[3], InfosGenre(17).Selection);
    EXPECT_EQ(TexteFantomeResponsables(), "M. Anne DUPONT");
}

TEST_F(ListeResponsablesTest, FirstNamesOfANamesakeAreRefusedAndTheCellKeepsItsValue)
{
    // DUPONT Paul (row 3) takes the first names of DUPONT Anne, same first line and civility: refused.
    Saisir(C::Prenom, 1, 3, [] {
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        TaperResp("Anne");
        ToucheResp(Qt::Key_Return);
    });
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicRessoNomDejaDansListe"));
    EXPECT_EQ(PrenomsResponsable(resp[0]), "Paul");
    EXPECT_EQ(ValeurColonneLigneResponsable(ContenuResponsables, 3, C::Prenom).Texte, "Paul");
    // Another column refused says nothing; a text column trims what is typed.
    Saisir(C::Email, 2, 3, [] {
        TaperResp("  paul@ecole.fr ");
        ToucheResp(Qt::Key_Return);
    });
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(EMailResponsable(resp[0]), "paul@ecole.fr");
}

TEST_F(ListeResponsablesTest, OnlyAnEditOfASortColumnSortsTheListWhenEditingEnds)
{
    // Sorted by name then first names: BERNARD Luc, DUPONT Anne, DUPONT Paul, MARTIN Zoé.
    ASSERT_EQ(Ordre(), (std::vector<uint32_t>{resp[2], resp[3], resp[0], resp[1]}));
    // The e-mail sorts nothing: no pending sort, the rows stay.
    Saisir(C::Email, 2, 1, [] {
        TaperResp("luc@ecole.fr");
        ToucheResp(Qt::Key_Return);
    });
    EXPECT_FALSE(EtatTriListes().TriResponsablesEnAttente);
    // Anne becomes Zelie: the secondary sort column, so the rows move once editing ends.
    Saisir(C::Prenom, 1, 2, [] {
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        TaperResp("Zelie");
        ToucheResp(Qt::Key_Return);
    });
    EXPECT_EQ(PrenomsResponsable(resp[3]), "Zelie");
    EXPECT_FALSE(EtatTriListes().TriResponsablesEnAttente);
    EXPECT_EQ(Ordre(), (std::vector<uint32_t>{resp[2], resp[0], resp[3], resp[1]}));
    // No cell is ever without value: the edit goes past the last row.
    TListCoord suivant{9, 9};
    ContinuerEditionResponsables(L(), {1, Ligne(2)}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(suivant.X, 0);
    EXPECT_EQ(Ligne(2) + suivant.Y, Ligne(5));
}

// The civility entry chooses among the civilities in the selection window: the row chosen is written, a cancel
// leaves the guardian's.
TEST_F(ListeResponsablesTest, TheCivilityEntryWritesTheCivilityChosen)
{
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme") || CreerCivilite("Mme"));
    const uint32_t mme = XiNumeroCourant(cadre::Handle(TableCivilite));
    const std::vector<uint32_t> civilites = cadre::NumerosDansIndex(TableCivilite, 3);
    const auto rang = std::find(civilites.begin(), civilites.end(), mme) - civilites.begin();
    ASSERT_LT(size_t(rang), civilites.size());
    const auto civilite = [&](uint32_t r) {
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableResponsable), r));
        return cadre::Article<TResponsable>(TableResponsable)->Civilite;
    };
    EnsuiteResp([rang] {
        TFicheSelection& f = *FicheSelection();
        f.ListeSelection->ViderSelection();
        f.ListeSelection->SelectionnerLigne(uint32_t(rang + 1));
        f.Valider();
    });
    Saisir(C::Civilite, 0, 1); // BERNARD Luc
    EXPECT_EQ(civilite(resp[2]), mme);
    EnsuiteResp([] { FicheSelection()->Annuler(); });
    Saisir(C::Civilite, 0, 2); // DUPONT Anne
    EXPECT_EQ(civilite(resp[3]), m);
}

TEST_F(ListeResponsablesTest, TheSMSToggleShowsTheGreenTickAndTakesItAway)
{
    EXPECT_EQ(VertDansCellule(3, 1), 0);
    Saisir(C::AvecSMS, 3, 1);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableResponsable), resp[2]));
    EXPECT_NE(cadre::Article<TResponsable>(TableResponsable)->AvecSMS, 0);
    EXPECT_GT(VertDansCellule(3, 1), 20);
    EXPECT_EQ(VertDansCellule(3, 2), 0);
    Saisir(C::AvecSMS, 3, 1);
    EXPECT_EQ(VertDansCellule(3, 1), 0);
    // Hints: the cell's full text, nothing for the SMS column or another list's column.
    EXPECT_EQ(HintListeResponsables(*fiche->Liste(), 2, 2), "Anne");
    EXPECT_EQ(HintListeResponsables(*fiche->Liste(), 4, 2), "");
}

} // namespace liste_responsables_test
