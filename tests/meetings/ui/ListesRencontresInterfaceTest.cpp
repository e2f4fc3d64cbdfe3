/*
 * Checks the state behind the meetings' windows: the values the start-up gives, the selections
 * kept per kind of list, and how a list window finds and counts its meetings. The tests work on
 * program-wide state reached through functions such as AffichagesRencontres() and
 * SessionRencontreCourante(), so what one test writes could outlast it. The fixture therefore
 * clears the list contents and selections and runs the start-up routine again after each test. In
 * the window test, meetings are made and marked first, then the list is filled, then the window is
 * questioned.
 */
#include "meetings/BaseRencontres.h"

#include "controls/lists/WinAffichage.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ui/InterfaceRencontres.h"
#include "meetings/ui/WinAffRencontre.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_listes_rencontres_interface {

namespace GA = GenreAffichageRencontres;

// What the meetings' window units set up at the program's start, and the list-window class over one session.
class ListesRencontresInterfaceTest : public vok::test::BaseRencontres {
protected:
    ListesRencontresInterfaceTest() : BaseRencontres(26) { }
    void TearDown() override
    {
        // These states don't belong to the fixture object, so its destruction wouldn't reset them.
        // The start-up routine runs once more so that the next test finds the first display state,
        // whatever this one changed.
        LibererContenuListeRencontres();
        LibererSelectionsParGenre();
        InscrireWinAffRencontreInterface();
        BaseRencontres::TearDown();
    }
};

TEST_F(ListesRencontresInterfaceTest, TheStartUpGivesTheMeetingDisplaysTheirFirstState)
{
    // Both values differ from the expected ones, so the checks below pass only if the start-up
    // routine really overwrites them.
    AffichagesRencontres().TriListeProfesseur = "ColDureeRencontre";
    AffichagesRencontres().RegrouperTableParSalle = false;
    InscrireWinAffRencontreInterface();
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    EXPECT_EQ(a.TriListeProfesseur, "ColNomEleve");
    EXPECT_EQ(a.TriListeAutres, "ColNomProfesseur");
    EXPECT_EQ(a.TriDesiderataProfesseur, "ColClasseEleve");
    EXPECT_EQ(a.TriDesiderataAutres, "ColNomProfesseur");
    EXPECT_TRUE(a.RegrouperPlanningParSalle);
    EXPECT_TRUE(a.RegrouperTableParSalle);
    EXPECT_FALSE(a.Liste || a.Grille || a.Planning || a.Desiderata || a.Table);
    EXPECT_EQ(ContenuListeRencontres(), nullptr);
    // Sessions and meetings: an element locates itself.
    for (uint8_t genre : {GA::SessionsRencontre, GA::Rencontres}) {
        // x and y start at 9 so that the expected zeros must have been written by the converter;
        // converti and z start at 0 and must both become 42.
        uint32_t converti = 0, x = 9, y = 9, z = 0;
        ASSERT_TRUE(InfosGenre(genre).ConvertisseurElement) << int(genre);
        EXPECT_TRUE(InfosGenre(genre).ConvertisseurElement(42, converti, x, y, z));
        EXPECT_EQ(std::vector<uint32_t>({converti, x, y, z}), std::vector<uint32_t>({42, 0, 0, 42})) << int(genre);
    }
}

TEST_F(ListesRencontresInterfaceTest, TheMeetingsReadTheMainWindowsSelectionsAndTheGridKindsSelectTheirResource)
{
    // Grid kind 2 goes with the teachers here: resource 7 must become their whole selection,
    // replacing what was there.
    SelectionnerRessourceGrilleRencontre(2, 7);
    EXPECT_EQ(TypeGrilleRencontre(), 2);
    const TypeInfosListe& professeurs = InfosGenre(GA::Professeurs);
    EXPECT_EQ(std::vector<uint32_t>(professeurs.Selection.Elements,
                                    professeurs.Selection.Elements + professeurs.Selection.Nombre),
              std::vector<uint32_t>{7});
    EXPECT_EQ(professeurs.ASelectionner.Nombre, 1u);
    const std::vector<uint8_t> indices = {IndiceSelectionTypeGrilleRencontre(1), IndiceSelectionTypeGrilleRencontre(2),
                                          IndiceSelectionTypeGrilleRencontre(3), IndiceSelectionTypeGrilleRencontre(4),
                                          IndiceSelectionTypeGrilleRencontre(5)};
    EXPECT_EQ(indices, (std::vector<uint8_t>{10, 2, 4, 12, 0}));
    // s is a snapshot, which is why the students' check below calls SelectionsAffichage() again
    // instead of reading s.
    const TSelectionsAffichage s = SelectionsAffichage();
    EXPECT_EQ(s.Professeurs, std::vector<uint32_t>{7});
    // The core's choice of students reaches the main window's selection.
    CrochetsDesAffichagesRencontres().SelectionnerEleves({5, 3});
    // The students were given as 5, 3 and are read back in ascending order.
    EXPECT_EQ(SelectionsAffichage().Eleves, (std::vector<uint32_t>{3, 5}));
}

TEST_F(ListesRencontresInterfaceTest, AListWindowLocatesAndCountsTheMeetingsOfItsRows)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
    const uint32_t montree = Rencontre(session, eleve, martin);
    const uint32_t cachee = Rencontre(session, eleve, Professeur("BERNARD"));
    // The meeting stays in the session but leaves the extraction, so it must count in the total
    // without getting a row.
    ASSERT_TRUE(MarquerExtraiteN(cachee, false));
    TCustomFicheListeRencontres fiche;
    RemplirContenuListeRencontres({GA::Rencontres, {}, {}});
    uint32_t premiere = 0, derniere = 0;
    uint8_t g1 = 9, g2 = 9;
    EXPECT_TRUE(fiche.LocaliserElement(montree, premiere, g1, derniere, g2));
    EXPECT_EQ(std::vector<uint32_t>({premiere, derniere, g1, g2}), std::vector<uint32_t>({montree, montree, 0, 0}));
    EXPECT_FALSE(fiche.LocaliserElement(cachee, premiere, g1, derniere, g2));
    // premiere still held montree's number from the call before, so a failed search has to reset
    // it to 0.
    EXPECT_EQ(premiere, 0u);
    EXPECT_EQ(Courant(TableRencontre), cachee); // the meetings table left on the meeting asked
    int32_t total = 0, affiches = 0, selectionnes = 0;
    fiche.Compteurs(total, affiches, selectionnes);
    // Two meetings in the session, one displayed, none selected.
    EXPECT_EQ(std::vector<int32_t>({total, affiches, selectionnes}), std::vector<int32_t>({2, 1, 0}));
    EXPECT_EQ(GenreFicheRencontres().ElementDeLigne(1), montree);
    // Rows are numbered from 1, which leaves 0 free to mean that the meeting has no row.
    EXPECT_EQ(GenreFicheRencontres().LigneDElement(cachee), 0u);
}

} // namespace test_listes_rencontres_interface
