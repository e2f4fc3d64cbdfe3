/*
 * Lists of parents' wishes are built for one or more students and checked for their page layout,
 * their titles and the order of their wishes. A test links guardians to students and creates
 * meetings first, then calls ConstruireListesVoeux, whose boolean asks for one list per student.
 * Codes shows the layout of whole pages, while Titres and Voeux pick out the rows whose content
 * matters. One test drives TLignesImpressionVoeux directly to pin down its page breaks.
 */
#include "meetings/BaseRencontres.h"

#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesImpressionVoeux.h"
#include "meetings/LignesRencontres.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_lignes_impression_voeux {

using vok::test::AjouterEleveDeTest;
using G = GenreLigneImpVoeu;

// Each row as a short code, pages split by "|".
std::string Codes(const std::vector<TLigneImpVoeu>& lignes, uint32_t parPage)
{
    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i != 0)
            texte += i % parPage == 0 ? " | " : " ";
        switch (lignes[i].Genre) {
        case G::Blanche: texte += "."; break;
        case G::TitreListe: texte += "T"; break;
        case G::Colonnes1: texte += "1"; break;
        case G::Colonnes2: texte += "2"; break;
        case G::Liste: texte += "W"; break;
        // A row of another kind shows up as a mismatch instead of vanishing from the code.
        default: texte += "?"; break;
        }
    }
    return texte;
}

std::vector<std::string> Titres(const std::vector<TLigneImpVoeu>& lignes)
{
    // The titles come in print order, and an empty result is how the tests recognise an untitled
    // list.
    std::vector<std::string> titres;
    for (const TLigneImpVoeu& l : lignes)
        if (l.Genre == G::TitreListe)
            titres.push_back(l.Texte);
    return titres;
}

std::vector<TLigneImpVoeu> Voeux(const std::vector<TLigneImpVoeu>& lignes)
{
    // Indexes into the result count wishes and not printed rows, so they stay the same whatever
    // the page size.
    std::vector<TLigneImpVoeu> voeux;
    for (const TLigneImpVoeu& l : lignes)
        if (l.Genre == G::Liste)
            voeux.push_back(l);
    return voeux;
}

// The evening of MARTIN and BERNARD: DURAND (her father and mother LEROY) and PETIT (his mother), with the
// parents' wishes display shown.
class LignesImpressionVoeuxTest : public vok::test::BaseRencontres {
protected:
    LignesImpressionVoeuxTest() : BaseRencontres(39) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The targets must follow the order of the returned values: they are all uint32_t, so a
        // swap would compile and mix up the numbers.
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        bernard = Professeur("BERNARD");
        leroy = Responsable("LEROY");
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        AffichagesRencontres().Desiderata = true;
    }
    void TearDown() override
    {
        // The list and the display state are shared with other tests and must not keep this
        // evening's content.
        LibererContenuListeRencontres();
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        BaseRencontres::TearDown();
    }
    // DURAND met by MARTIN with her father and by BERNARD with her mother; PETIT by MARTIN.
    void Soiree(bool separees)
    {
        // Convoques changes whichever guardian link is current, so it has to come after DURAND's
        // guardians are set and before PETIT's.
        Gardiens(durand, pere, leroy, separees);
        Convoques();
        Gardiens(petit, mere, 0);
        Rencontre(session, durand, martin, {pere}, 1020, 10);
        // No place is given for BERNARD's meeting, while MARTIN's start at 17:00 and 17:20.
        // BERNARD still comes first in the lists, which shows that the teacher's name decides and
        // not the time.
        Rencontre(session, durand, bernard, {leroy});
        Rencontre(session, petit, martin, {mere}, 1040, 10);
    }
    // The ending shared by the titles of a family met together and of a guardian met apart.
    std::string Eleve(uint32_t e) const { return "   -   " + TraduireCle("WinConstEleve") + " : " + NomEleve(e); }

    // Both guardians of the current link invited to the meetings.
    static void Convoques()
    {
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(true));
    }
    uint32_t session = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, mere = 0, leroy = 0;
};

TEST_F(LignesImpressionVoeuxTest, AWishNeverLandsOnTheLastRowsAndEachPageStartsWithTheHeaders)
{
    Gardiens(durand, pere, leroy);
    for (int32_t i = 0; i < 3; ++i)
        Rencontre(session, durand, i == 1 ? bernard : martin, {pere}, 1020 + 10 * i, 10);
    struct Cas {
        uint32_t parPage;
        const char* attendu;
    };
    // A wish needs more than three free rows. On 8 rows the title, blank row and two header rows
    // leave four, so one wish fits; the next would find three and moves on. On 9 rows two fit.
    // Later pages repeat the headers but not the title.
    const Cas cas[] = {
        {8, "T . 1 2 W . . . | 1 2 W W . . . ."},
        {9, "T . 1 2 W W . . . | 1 2 W . . . . . ."},
        {12, "T . 1 2 W W W . . . . ."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(Codes(ConstruireListesVoeux({durand}, false, c.parPage), c.parPage), c.attendu);
    }
}

TEST_F(LignesImpressionVoeuxTest, APageBreakRepeatsTheHeadersAndAFullPageGetsNoBlankOne)
{
    TLignesImpressionVoeux lignes(6);
    // A page begins: the headers first.
    EXPECT_TRUE(lignes.SautDePageSiNecessaire(3, true));
    EXPECT_EQ(Codes(lignes.Lignes(), 6), "1 2");
    // This third row leaves three of the six free. That is not more than the 3 asked for, so the
    // next call fills the page with blanks and puts the headers on a new one.
    lignes.Ajouter(TLignesImpressionVoeux::NouvelleLigne(G::Liste));
    EXPECT_TRUE(lignes.SautDePageSiNecessaire(3, true));
    EXPECT_EQ(Codes(lignes.Lignes(), 6), "1 2 W . . . | 1 2");
    // Eight rows are used and four are free on the second page, so there is no break and nothing
    // is added.
    EXPECT_FALSE(lignes.SautDePageSiNecessaire(3, false));
    // Four more rows bring the total to 12, exactly two pages, the case in which ending the list
    // must add nothing, even when done twice.
    lignes.AjouterLignes(4);
    lignes.FinDeListe();
    EXPECT_EQ(lignes.NombreLignes(), 12u) << "a full page ends the list as it is";
    lignes.FinDeListe();
    EXPECT_EQ(lignes.NombreLignes(), 12u);
}

TEST_F(LignesImpressionVoeuxTest, AFamilyMetTogetherPrintsOneTitledListWithoutTheStudentColumns)
{
    Soiree(false);
    const std::vector<TLigneImpVoeu> lignes = ConstruireListesVoeux({durand}, false, 40);
    EXPECT_FALSE(AvecColonnesEleveVoeux({durand}, false));
    EXPECT_EQ(Titres(lignes), std::vector<std::string>{"DURAND et LEROY" + Eleve(durand)});
    const std::vector<TLigneImpVoeu> voeux = Voeux(lignes);
    ASSERT_EQ(voeux.size(), 2u);
    // In the order of the wishes display: by teacher's name.
    EXPECT_EQ(voeux[0].Professeur, bernard);
    EXPECT_EQ(voeux[1].Professeur, martin);
    // The row keeps its student even though the list has no student columns.
    EXPECT_EQ(voeux[1].Eleve, durand);
    EXPECT_EQ(lignes.size() % 40, 0u) << "the list ends its page";
}

TEST_F(LignesImpressionVoeuxTest, AFamilyMetApartPrintsOneUntitledListOrOneListPerInvitedGuardian)
{
    Soiree(true);
    {
        // Without one list per student: every wish in one list, each line naming its guardian.
        EXPECT_TRUE(AvecColonnesEleveVoeux({durand}, false));
        // The meetings are the same as for a family met together; only the separate guardians take
        // away the title and bring in the student columns.
        const std::vector<TLigneImpVoeu> lignes = ConstruireListesVoeux({durand}, false, 40);
        EXPECT_TRUE(Titres(lignes).empty());
        const std::vector<TLigneImpVoeu> voeux = Voeux(lignes);
        ASSERT_EQ(voeux.size(), 2u);
        EXPECT_EQ(voeux[0].Responsable1, leroy);
        EXPECT_EQ(voeux[1].Responsable1, pere);
    }
    // One list per invited guardian, the first one's first, each on its pages.
    EXPECT_FALSE(AvecColonnesEleveVoeux({durand}, true));
    // Grouping by guardian now outranks the teacher's name: the father's list comes first, so
    // MARTIN's wish precedes BERNARD's.
    std::vector<TLigneImpVoeu> lignes = ConstruireListesVoeux({durand}, true, 10);
    EXPECT_EQ(Titres(lignes), (std::vector<std::string>{NomResponsable(pere) + Eleve(durand), "LEROY" + Eleve(durand)}));
    EXPECT_EQ(Codes(lignes, 10), "T . 1 2 W . . . . . | T . 1 2 W . . . . .");
    ASSERT_EQ(Voeux(lignes).size(), 2u);
    EXPECT_EQ(Voeux(lignes)[0].Professeur, martin);
    EXPECT_EQ(Voeux(lignes)[1].Professeur, bernard);
    // A guardian not invited gets no list.
    ASSERT_TRUE(ChercherResponsablesEleve(durand));
    // The father is the first guardian. The search above makes DURAND's link current again, since
    // Soiree set PETIT's guardians last.
    ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(false));
    lignes = ConstruireListesVoeux({durand}, true, 10);
    EXPECT_EQ(Titres(lignes), std::vector<std::string>{"LEROY" + Eleve(durand)});
}

TEST_F(LignesImpressionVoeuxTest, SeveralStudentsShareOneListSortedTogetherAndOneWithoutWishesKeepsItsHeaders)
{
    Soiree(false);
    EXPECT_TRUE(AvecColonnesEleveVoeux({durand, petit}, false));
    const std::vector<TLigneImpVoeu> lignes = ConstruireListesVoeux({durand, petit}, false, 40);
    EXPECT_TRUE(Titres(lignes).empty());
    std::vector<std::pair<uint32_t, uint32_t>> ordre;
    for (const TLigneImpVoeu& v : Voeux(lignes))
        ordre.emplace_back(v.Professeur, v.Eleve);
    // BERNARD has one wish and MARTIN two, one for each student, all merged into a single list
    // sorted by teacher.
    ASSERT_EQ(ordre.size(), 3u);
    EXPECT_EQ(ordre[0].first, bernard);
    EXPECT_EQ(ordre[1].first, martin);
    EXPECT_EQ(ordre[2].first, martin);

    const uint32_t seul = AjouterEleveDeTest("ZOLA", "Max", Classe("4B"));
    Gardiens(seul, Responsable("ZOLA"), 0);
    // A student without meetings still gets the title and headers, four rows, then four blank ones
    // to the end of the page.
    EXPECT_EQ(Codes(ConstruireListesVoeux({seul}, false, 8), 8), "T . 1 2 . . . .");
    // With one list per student, the empty list fills its own page and PETIT's starts on the next.
    EXPECT_EQ(Codes(ConstruireListesVoeux({seul, petit}, true, 8), 8), "T . 1 2 . . . . | T . 1 2 W . . .");
}

} // namespace test_lignes_impression_voeux
