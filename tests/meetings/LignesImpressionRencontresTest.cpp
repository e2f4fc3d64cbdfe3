/*
 * Prints of the meeting lists and of the teachers' rooms are reduced to one short code per row and
 * compared with a whole expected layout, so a shifted blank row or page break shows at once. The
 * fixture creates meetings for one teacher and fills the shared display list with them;
 * TLignesImpRencontres lays out what that list holds when AjouterListe is called. The order is
 * therefore: create the meetings, fill the list, add it to the print. The family titles and the
 * order of teachers by room are compared as text, and the room print works on hand-made data
 * without the fixture.
 */
#include "meetings/BaseRencontres.h"

#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesImpressionRencontres.h"
#include "meetings/LignesRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace test_lignes_impression_rencontres {

using vok::test::AjouterEleveDeTest;
using G = GenreLigneImpRencontre;
using GS = GenreLigneImpSalle;

// Each printed row as a short code, pages split by "|".
std::string Codes(const std::vector<TLigneImpRencontre>& lignes, uint32_t parPage)
{
    // The separator goes in front of a row, so a page mark comes before each row whose index is a
    // multiple of parPage: with 10 rows per page, row 10 opens the second page, while row 0 gets
    // no mark.
    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i != 0)
            texte += i % parPage == 0 ? " | " : " ";
        const TLigneImpRencontre& l = lignes[i];
        switch (l.Genre) {
        case G::Blanche: texte += "."; break;
        // A title's text sits in the Heure field. One that holds the dictionary's continuation
        // text becomes "Ts", which tells a title repeated on a later page from the first one.
        case G::Titre: texte += l.Heure.find(TraduireCle("FicImpListeRencontreSuite")) != std::string::npos ? "Ts" : "T"; break;
        case G::Titres1: texte += "1"; break;
        case G::Titres2: texte += "2"; break;
        case G::Rencontre: texte += "R"; break;
        case G::Legende: texte += "L"; break;
        }
    }
    return texte;
}

std::string Codes(const std::vector<TLigneImpSalleRencontre>& lignes, uint32_t parPage)
{
    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i != 0)
            texte += i % parPage == 0 ? " | " : " ";
        const TLigneImpSalleRencontre& l = lignes[i];
        // Headings go in brackets and teachers print as their bare name, so the two cannot be
        // confused in the expected strings.
        texte += l.Genre == GS::Blanche ? "." : l.Genre == GS::Entete ? "[" + l.Nom + "]" : l.Nom;
    }
    return texte;
}

// MARTIN of the current session 17:00-19:00 with n meetings of DURAND (her father and mother).
class LignesImpressionRencontresTest : public vok::test::BaseRencontres {
protected:
    LignesImpressionRencontresTest() : BaseRencontres(39) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        classe = Classe("3A");
        durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        Gardiens(durand, pere, mere);
        // The display state is shared between tests, so it starts from its defaults with just the
        // list display turned on.
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        AffichagesRencontres().Liste = true;
    }
    void TearDown() override
    {
        // The list and the display state outlive the fixture, so both are reset here, before the
        // base class's own TearDown runs.
        LibererContenuListeRencontres();
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        BaseRencontres::TearDown();
    }
    void Remplir(uint32_t rencontres)
    {
        // The meetings follow each other without overlap from minute 1020 (17:00): the sixth, i =
        // 5, starts at 1070, or 17:50. They are added to those the session already has.
        for (uint32_t i = 0; i < rencontres; ++i)
            Rencontre(session, durand, martin, {pere, mere}, 1020 + 10 * int32_t(i), 10);
        TSelectionsAffichage s;
        s.Genre = GenreAffichageRencontres::Professeurs;
        s.Professeurs = {martin};
        RemplirContenuListeRencontres(s);
        // The list must hold as many rows as the session has meetings, including those made before
        // this call, or the layouts expected later would not apply. A failed assertion leaves this
        // helper only, not the calling test.
        ASSERT_EQ(NombreLignesRencontres(), RencontresDeLaSession(session).size());
    }
    std::string Liste(uint32_t parPage, const std::string& titre)
    {
        TLignesImpRencontres lignes(parPage, 7);
        lignes.AjouterListe(titre);
        return Codes(lignes.Lignes(), parPage);
    }

    uint32_t session = 0, martin = 0, classe = 0, durand = 0, pere = 0, mere = 0;
};

TEST_F(LignesImpressionRencontresTest, ListsKeepThreeFreeRowsBlankAndStartEachPageWithTheirTitles)
{
    struct Cas {
        uint32_t rencontres, parPage;
        bool titre;
        const char* attendu;
    };
    // Six meetings on 10 rows without a title: two rows of column titles and five meetings leave
    // three rows, so the sixth meeting opens the next page. With a title the top takes four rows
    // and three meetings fit. The legend may use the three kept rows: after 3 meetings on 8 rows
    // it stands in the seventh, below a blank one. On 4 rows it finds no room after the second
    // meeting and opens a page without column titles.
    const Cas cas[] = {
        // A teacher without meeting: title, column titles, a blank row and the legend.
        {0, 8, true, "T . 1 2 . L . ."},
        // Three rows left at the bottom stay blank; the next page starts with the titles.
        {6, 10, false, "1 2 R R R R R . . . | 1 2 R . L . . . . ."},
        {6, 10, true, "T . 1 2 R R R . . . | Ts . 1 2 R R R . L ."},
        {3, 8, false, "1 2 R R R . L ."},
        // A legend on the page's last row: no blank page after it.
        {0, 6, true, "T . 1 2 . L"},
        // The smallest page: the column titles and one meeting.
        {2, 4, false, "1 2 . . | 1 2 R . | 1 2 R . | L . . ."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        LibererContenuListeRencontres();
        // Remplir only adds meetings, so without this deletion the third case would list twelve
        // instead of six.
        for (uint32_t n : RencontresDeLaSession(session))
            ASSERT_TRUE(SupprimerRencontreN(n));
        Remplir(c.rencontres);
        // An empty title leaves out both the title row and the blank row below it.
        EXPECT_EQ(Liste(c.parPage, c.titre ? "Rencontres de M. MARTIN" : ""), c.attendu);
    }
}

TEST_F(LignesImpressionRencontresTest, EachListEndsItsPageAndTheNextStartsOnTheFollowingOne)
{
    // A list of one meeting, then one of none; a legend on the last row leaves no empty page.
    for (const auto& [rencontres, parPage, attendu] :
         {std::tuple<uint32_t, uint32_t, std::string>{0, 6, "T . 1 2 . L | T . 1 2 . L"},
          {1, 8, "T . 1 2 R . L . | T . 1 2 . L . ."}}) {
        SCOPED_TRACE(attendu);
        LibererContenuListeRencontres();
        // The first case adds no meeting, so the second one needs no deletion before it.
        Remplir(rencontres);
        TLignesImpRencontres lignes(parPage, 7);
        lignes.AjouterListe("Rencontres de M. MARTIN");
        // This replaces the shared content with an empty list, so the second part has no meeting
        // row. The rows of the first part must already stand on their own in lignes.
        CreerContenuListeRencontres();
        lignes.AjouterListe("Rencontres de M. MARTIN");
        EXPECT_EQ(Codes(lignes.Lignes(), parPage), attendu);
    }
}

TEST_F(LignesImpressionRencontresTest, AMeetingRowTellsItsStartDurationNamesAndWishes)
{
    // Made before Remplir, so that the list filled there holds this unplaced meeting as well as
    // the one at 17:00.
    Rencontre(session, durand, martin, {pere, mere}, PlaceRencontreAucune, 15);
    Remplir(1);
    // Twenty rows keep everything on one page, and the empty title makes the column titles rows 0
    // and 1. The 7 is also what NomCompletProfesseur gets below, so that the names agree.
    TLignesImpRencontres lignes(20, 7);
    lignes.AjouterListe("");
    const TLigneImpRencontre& titres = lignes.Lignes()[0];
    EXPECT_EQ(titres.Heure, TraduireCle("FicImpListerencontreHeure"));
    EXPECT_EQ(lignes.Lignes()[1].Professeur, TraduireCle("WinConstNom"));
    std::vector<TLigneImpRencontre> rencontres;
    for (const TLigneImpRencontre& l : lignes.Lignes())
        if (l.Genre == G::Rencontre)
            rencontres.push_back(l);
    ASSERT_EQ(rencontres.size(), 2u);
    // The display's order: the unplaced one where the list put it.
    bool nonPlacee = false, placee = false;
    // The two flags prove that each branch ran; without them, two rows of the same kind would
    // pass.
    for (const TLigneImpRencontre& r : rencontres) {
        EXPECT_EQ(r.Professeur, NomCompletProfesseur(martin, 7));
        EXPECT_EQ(r.Eleve, "DURAND Léa");
        EXPECT_NE(r.Responsables.find("DURAND"), std::string::npos);
        EXPECT_NE(r.Responsables.find("LEROY"), std::string::npos);
        if (r.Heure == TraduireCle("FicImpListerencontreNonPlace")) {
            nonPlacee = true;
            EXPECT_EQ(r.Duree, "15 " + TraduireCle("WinConstAbreviationMinute"));
            EXPECT_EQ(r.Etat, EtatRencontre::NonPlacee);
        } else {
            placee = true;
            EXPECT_EQ(r.Heure, "17h00");
            EXPECT_EQ(r.Duree, "10 " + TraduireCle("WinConstAbreviationMinute"));
        }
    }
    EXPECT_TRUE(nonPlacee && placee);
}

TEST_F(LignesImpressionRencontresTest, AFamilysTitleNamesTheGuardiansItConcernsAndTheStudent)
{
    const std::string eleve = "   -   " + TraduireCle("WinConstEleve") + " : DURAND Léa";
    const std::string de = TraduireCle("FicImpListeRencontreRencontreDe") + " ";
    EXPECT_EQ(TitreListeRencontresFamille(pere, mere, durand),
              de + "DURAND " + TraduireCle("FicImpListeRencontreEtDe") + " LEROY" + eleve);
    // A guardian number of 0 drops out together with the joining words, leaving LEROY alone.
    EXPECT_EQ(TitreListeRencontresFamille(0, mere, durand), de + "LEROY" + eleve);
    // The limit is in bytes, so an accented letter may count for more than one.
    EXPECT_LE(TitreListeRencontresFamille(pere, mere, durand).size(), 100u);
}

TEST_F(LignesImpressionRencontresTest, TheTeachersWithoutRoomComeFirstThenByRoomName)
{
    const uint32_t bernard = Professeur("BERNARD");
    const uint32_t alain = Professeur("ALAIN");
    const uint32_t zoe = Professeur("ZOE");
    const uint32_t b12 = Salle("B12");
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, b12));
    ASSERT_TRUE(AffecterSalleProfesseurSession(alain, session, Salle("C3")));
    ASSERT_TRUE(AffecterSalleProfesseurSession(zoe, session, b12));
    // The input is in name order. Ordering by room puts the empty room name first and keeps MARTIN
    // before ZOE inside B12.
    const std::vector<uint32_t> parNom = {alain, bernard, martin, zoe};
    std::vector<std::string> ordre;
    for (const TProfesseurSalleImp& p : ProfesseursSallesSession(parNom, session, true, 7))
        ordre.push_back(p.NomSalle + ":" + NomCompletProfesseur(p.Professeur, 0));
    EXPECT_EQ(ordre, (std::vector<std::string>{":BERNARD", "B12:MARTIN", "B12:ZOE", "C3:ALAIN"}));
    // Without the room order ALAIN, last above because of C3, comes first as in the input.
    EXPECT_EQ(ProfesseursSallesSession(parNom, session, false, 7)[0].Professeur, alain);
}

TEST(LignesImpressionSallesTest, TheRoomsPrintAsATableOrOneListPerRoom)
{
    const std::string sans = TraduireCle("FicAffPlanningRencontreSansSalle");
    const std::string salle = TraduireCle("WinConstSalle") + " ";
    // Each entry gives the teacher's number, the room's number, the teacher's name and the room's
    // name. Room 0 with an empty name means no room, and teachers of one room stand next to each
    // other.
    const std::vector<TProfesseurSalleImp> professeurs = {
        {1, 0, "A", ""}, {2, 5, "B", "S5"}, {3, 5, "C", "S5"}, {4, 6, "D", "S6"}, {5, 6, "E", "S6"}};
    // The counts agree with the two teachers listed for S5 and for S6. Room 0 gives 0, yet A is
    // still expected to print under its heading.
    const auto affectations = [](uint32_t salle) { return salle == 0 ? 0u : 2u; };
    const std::string nom = "[" + TraduireCle("WinConstNom") + "]";
    struct Cas {
        // Here parPage asks for one room per page; the number of rows is lignesParPage.
        bool parSalle, parPage;
        uint32_t lignesParPage;
        std::string attendu;
    };
    // In the lists that follow each other, S5 takes five rows: heading, B, blank, C, blank. On 10
    // rows they exactly fill the page after the first five. On 6 rows they need a new page, full
    // with its leading blank row. On 5 rows they no longer fit one page, so B and C are split
    // under a repeated heading. Unlike the meeting lists, the last page is not filled up with
    // blank rows.
    const Cas cas[] = {
        // The table: a blank row and the column titles at the top of each page.
        {false, true, 5, ". " + nom + " A B C | . " + nom + " D E"},
        // One room per page, its label between blank rows, the teachers apart.
        {true, true, 8, ". [" + sans + "] . A . . . . | . [" + salle + "S5] . B . C . . | . [" + salle + "S6] . D . E ."},
        // Rooms that fit follow each other; one that does not starts the next page, which repeats the heading of a
        // room running over it.
        {true, false, 10, ". [" + sans + "] A . . [" + salle + "S5] B . C . | . [" + salle + "S6] D . E ."},
        {true, false, 6, ". [" + sans + "] A . . . | . [" + salle + "S5] B . C . | . [" + salle + "S6] D . E ."},
        {true, false, 5, ". [" + sans + "] A . . | . [" + salle + "S5] B . . | . [" + salle + "S5] C . . | . [" +
                             salle + "S6] D . . | . [" + salle + "S6] E ."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        const auto lignes = LignesImpSallesProfesseurs(professeurs, {c.parSalle, c.parPage}, c.lignesParPage, affectations);
        EXPECT_EQ(Codes(lignes, c.lignesParPage), c.attendu);
    }
}

} // namespace test_lignes_impression_rencontres
