/*
 * The teacher list base is exercised through a minimal window whose control shows the rows of one
 * global content. The fixture creates and extracts three teachers, fills the content, then builds
 * the window and gives it its row count, in that order. The tests move selections between records
 * and rows, read hints, draw the window to measure its pixels, and call the family menu hook. Sort
 * state, content and hooks are global, so a test changes them in place and reads the effect back.
 */
#include "lists/ui/WinAffProfesseur.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "shell/workgroups/MenusFamilles.h"
#include "lists/WinAffEleve.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cstring>

#include <string>
#include <vector>

namespace liste_professeurs_test {

using namespace vok::test;

// The smallest teacher list window: the teacher base over a list control of three columns.
class FicheProfesseurs : public TCustomFicheListeProfesseurs {
public:
    FicheProfesseurs()
    {
        FListe = new TQxSkinListe(this);
        // The name identifies the column for hints and widths, while the number picks the routine
        // that draws its cells. It is unrelated to the display position, which runs from 1 to 3
        // here.
        const std::vector<std::pair<const char*, uint8_t>> colonnes = {
            {"ColProfNom", 2}, {"ColProfEmail", 33}, {"ColProfCivPrenomNom", 47}};
        for (const auto& [nom, indice] : colonnes)
            FListe->AjouterColonne(nom, 120, RoutineTitreProfesseurs(), nullptr, RoutineCelluleProfesseur(indice),
                                   nullptr, "");
        FListe->setGeometry(0, 0, 420, 200);
    }
    TQxSkinListe* Liste() override { return FListe; }
    // Left empty so that the window does not resize columns itself and the widths chosen by a test
    // hold while it is drawn.
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}

private:
    TQxSkinListe* FListe;
};

// Rows follow the names while profs keeps the order of creation: row 1 is profs[1], row 2 is
// profs[2] and row 3 is profs[0].
class ListeProfesseursTest : public TablesDeTest {
protected:
    ListeProfesseursTest()
        : TablesDeTest(28, {&TableProfesseur, &TableStatut, &TableDiscipline, &TableMatiere, &TableInfosProfesseur})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // The hook reads the member at each call, so a test changes the genre shown just by
        // assigning genre.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        for (const char* nom : {"Martin", "Bernard", "Durand"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            // Both this read and the extraction below work on the current record, which is the
            // teacher just created.
            profs.push_back(XiNumeroCourant(cadre::Article<TProfesseur>(TableProfesseur)));
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        RemplirContenuListeProfesseurs(ContenuListeProfesseurs, 2, 0x10);
        fiche = std::make_unique<FicheProfesseurs>();
        // The control is told its row count by hand. It has to match the content, one row for each
        // of the three teachers.
        fiche->Liste()->InitialiserLignes(3, 0, 0);
    }
    void TearDown() override
    {
        // The window goes first because its list reads the content freed on the next line.
        fiche.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }

    uint8_t genre = 2;
    std::vector<uint32_t> profs; // Martin, Bernard, Durand
    std::unique_ptr<FicheProfesseurs> fiche;
};

TEST_F(ListeProfesseursTest, SelectionLocationAndCountsGoThroughTheContent)
{
    TQxSkinListe& liste = *fiche->Liste();
    TListeCardinaux selection;
    InitialiserListeCardinaux(selection);
    // Rows in name order: Bernard, Durand, Martin.
    liste.SelectionnerLigne(1);
    liste.SelectionnerLigne(3);
    fiche->LireSelection(selection);
    EXPECT_EQ(selection.Nombre, 2u);
    // Clears the multiple-selection bit alone and keeps the other options as they were.
    liste.Liste()->SetVokOptions(liste.Liste()->VokOptions() & ~AvecMultiSelec);
    liste.SelectionnerLigne(1);
    liste.SelectionnerLigne(3);
    fiche->LireSelection(selection);
    ASSERT_EQ(selection.Nombre, 1u); // a single-selection list gives one teacher
    // The teacher kept is Bernard in row 1, although row 3 was selected last. The earlier two
    // entries are gone, so reading replaces the list instead of adding to it.
    EXPECT_EQ(selection.Elements[0], profs[1]);

    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(profs[0], selection);
    AjouterDansListeTrieeSansDoublon(ProfesseurSansNom(), selection); // no row: left out
    fiche->EcrireSelection(selection);
    ASSERT_EQ(liste.NombreLignesSelectionnees(), 1);
    // Writing replaces the rows selected before: only Martin remains, in row 3.
    EXPECT_EQ(liste.LigneSelectionnee(1), 3u);

    // The outputs start at 9 so that the 0 expected after a failed search can only have been
    // written by the call.
    uint32_t premiere = 9, derniere = 9;
    uint8_t g1 = 9, g2 = 9;
    EXPECT_TRUE(fiche->LocaliserElement(profs[2], premiere, g1, derniere, g2));
    EXPECT_EQ(premiere, profs[2]);
    // Locating a teacher also makes the record current, which callers can rely on to read its
    // fields.
    EXPECT_EQ(NomProfesseurCourant(), "Durand");
    EXPECT_FALSE(fiche->LocaliserElement(ProfesseurNonDesigne(), premiere, g1, derniere, g2));
    EXPECT_EQ(premiere, 0u);

    // No count can be -1, so finding it again proves that the call left the variable alone.
    int32_t total = -1, affiches = -1, choisis = -1;
    genre = 3; // another genre shown: untouched
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(total, -1);
    genre = 2;
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(affiches, 3);
    // Martin is still selected from the EcrireSelection call above.
    EXPECT_EQ(choisis, 1);

    std::vector<uint32_t> elements;
    // Once Martin is no longer extracted and the content is refilled, two teachers are displayed,
    // while the full list still counts all three.
    ASSERT_TRUE(ExtraireProfesseur(profs[0], false));
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, 2, 0x10);
    EXPECT_EQ(fiche->ElementsAffiches(elements), 2);
    EXPECT_EQ(fiche->TousLesElements(elements), 3);
    LibererListeCardinaux(selection);
}

TEST_F(ListeProfesseursTest, HintsGiveTheCellsFullTextAndNothingForAnUnknownColumn)
{
    TQxSkinListe& liste = *fiche->Liste();
    EXPECT_EQ(HintListeProfesseurs(liste, 1, 2), "Durand");
    EXPECT_EQ(HintListeProfesseurs(liste, 3, 1), "Anne Bernard");
    // This becomes column 4, and its name belongs to no teacher column, so the hint must come back
    // empty instead of failing.
    liste.AjouterColonne("Inconnue", 40, nullptr, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(HintListeProfesseurs(liste, 4, 1), "");
}

TEST_F(ListeProfesseursTest, TheTitleShowsTheLongFormWhenItFitsAndTheShortOneElse)
{
    TQxSkinListe& liste = *fiche->Liste();
    // Titles of our own for the column, the table put back at the end.
    struct GardeColonnes {
        // Saving and restoring through an object puts the table back even when an ASSERT leaves
        // the test early.
        GardeColonnes() { SauvegarderTableColonnes(); }
        ~GardeColonnes() { RestaurerTableColonnes(true); }
    } garde;
    ASSERT_TRUE(ChercherDefinitionColonne(ContexteCourantColonnes(), GenreListeColonnes::Professeurs,
                                          "ColProfCivPrenomNom"));
    // This refers to the current record in memory; the new titles reach the table only with
    // XiModifier below.
    TDefinitionColonne& d = *TableColonnes();
    const std::string court = "Nom", longue = "Civilité, prénom et nom du professeur";
    // Titles are stored with their length in the first byte and no terminator: 3, then the letters
    // of Nom.
    d.TitreCourt[0] = 3;
    std::memcpy(d.TitreCourt + 1, court.data(), 3);
    // The record holds one byte per accented letter, where the UTF-8 text above uses two. The
    // stored length is therefore 37, not 39, and TitreLongColonne must convert back to give the
    // UTF-8 form.
    const std::string brut = "Civilit\xE9, pr\xE9nom et nom du professeur";
    d.TitreLong[0] = static_cast<uint8_t>(brut.size());
    std::memcpy(d.TitreLong + 1, brut.data(), brut.size());
    ASSERT_TRUE(XiModifier(&d));
    ASSERT_EQ(TitreLongColonne(d), longue);
    const auto largeurTitre = [&](int32_t largeur) {
        liste.AffecterLargeurColonneNommee("ColProfCivPrenomNom", largeur);
        const QImage image = Capturer(*fiche, "liste-professeurs");
        // The display position counts from 1 and the grid column from 0, hence the subtraction;
        // row 0 holds the titles. The rectangle is then moved from the list's coordinates to those
        // of the captured window.
        const QRect cellule = liste.RectangleCellule(liste.PositionAffichageColonne(3) - 1, 0)
                                  .translated(liste.Liste()->mapTo(fiche.get(), QPoint(0, 0)));
        // A pixel near the bottom left corner gives the background colour, and the extent of
        // whatever differs from it is the width of the title drawn.
        return EtendueEncre(image, image.pixelColor(cellule.left() + 1, cellule.bottom() - 1), cellule).width();
    };
    const int32_t large = largeurTitre(300);
    const int32_t etroit = largeurTitre(60);
    // Going back to 300 shows that the form is chosen again for the current width and does not
    // stay short after the narrow drawing.
    const int32_t relarge = largeurTitre(300);
    EXPECT_GT(large, etroit);
    EXPECT_EQ(large, relarge);
}

TEST_F(ListeProfesseursTest, AMeetingRateNoSlotCanTakeIsShownInRed)
{
    // The meetings are not built yet: the test answers for the rate.
    Installer(CrochetsDeLaListeProfesseurs().TauxRencontre, [](uint32_t) { return 2147483647; });
    TQxSkinListe& liste = *fiche->Liste();
    liste.AjouterColonne("ColProfTOPRencontre", 80, nullptr, nullptr, RoutineCelluleProfesseur(53), nullptr, "");
    // Three columns of 120 and one of 80 need 440 pixels, more than the 420 of the fixture, so the
    // window and list are widened to bring the fourth column into view.
    fiche->resize(600, 200);
    liste.setGeometry(0, 0, 600, 200);
    const QImage image = Capturer(*fiche, "liste-professeurs-taux");
    const QRect cellule = liste.RectangleCellule(liste.PositionAffichageColonne(4) - 1, 1)
                              .translated(liste.Liste()->mapTo(fiche.get(), QPoint(0, 0)));
    int32_t rouges = 0;
    for (int32_t x = cellule.left(); x <= cellule.right(); ++x)
        for (int32_t y = cellule.top(); y <= cellule.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The thresholds accept shades of red, since the smoothed edges of the letters are not
            // pure red.
            rouges += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    EXPECT_GT(rouges, 5);
}

TEST_F(ListeProfesseursTest, AFamilyChosenSortsAgainOnlyTheListsSortedOnTheirFamilyColumn)
{
    const auto& trierSurFamille = CrochetsDesMenusFamilles().TrierSurFamille;
    ASSERT_TRUE(trierSurFamille);
    // Teachers: the content takes the family column only when the list is sorted on it.
    FixerTriContenuListeProfesseurs(ContenuListeProfesseurs, 7);
    // The content starts on column 7. The teachers' list is sorted on 2, which is not its family
    // column, so the call must leave 7 in place.
    EtatTriListes().TriProfesseurs = 2;
    trierSurFamille(2);
    EXPECT_EQ(ContenuListeProfesseurs.Colonne, 7);
    // Column 4 is the teachers' family column, so this time the content takes it.
    EtatTriListes().TriProfesseurs = 4;
    trierSurFamille(2);
    EXPECT_EQ(ContenuListeProfesseurs.Colonne, 4);

    // Students, on either of their two columns: the students' list content, its re-selection after a sort
    // recorded on its way to the list.
    GardeValeur<TContenuEleves*> garde(ContenuListeEleves);
    RemplirContenuEleves(1, 2);
    // Declared after the guard and so destroyed before it: the students' content is freed while
    // the global still points to it, and only then is the earlier pointer put back.
    struct Liberer {
        ~Liberer() { LibererContenuEleves(); }
    } liberer;
    ASSERT_NE(ContenuListeEleves, nullptr);
    std::vector<uint8_t> reselections;
    // The capture copies the hook in place before it is replaced, so the recorder can note the
    // genre and still pass the call on.
    Installer(CrochetsDuTriListes().Reselectionner, [&reselections, reel = CrochetsDuTriListes().Reselectionner](uint8_t g) {
        reselections.push_back(g);
        if (reel)
            reel(g);
    });
    // Neither sort column is the students' family column, so nothing is sorted and no re-selection
    // is recorded.
    EtatTriListes().TriEleves1 = 1;
    EtatTriListes().TriEleves2 = 2;
    trierSurFamille(4);
    EXPECT_TRUE(reselections.empty());
    // With 15 as the second column alone, the list is sorted again and exactly one re-selection
    // follows, for genre 4.
    EtatTriListes().TriEleves2 = 15;
    trierSurFamille(4);
    EXPECT_EQ(reselections, std::vector<uint8_t>{4});
}

} // namespace liste_professeurs_test
