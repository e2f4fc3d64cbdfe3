#include "meetings/BaseRencontres.h"

#include "meetings/PlanningsParents.h"
#include "model/records/ResponsablesEleves.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_plannings_parents {

using vok::test::AjouterEleveDeTest;
using L = TLignePlanningParents;
namespace G = GenreLignePlanning;

// The session 17:00-19:00: PETIT (alone, invited) has Tom and Zoé, three placed meetings; DURAND's father is
// invited, the mother, who shares exactly the same child, is not; VIDE's guardian is invited but has no placed
// meeting; SEUL's guardian is not invited.
class PlanningsParentsTest : public vok::test::BaseRencontres {
protected:
    PlanningsParentsTest() : BaseRencontres(38) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        const uint32_t bernard = Professeur("BERNARD");
        const uint32_t classe = Classe("3A");
        tom = AjouterEleveDeTest("PETIT", "Tom", classe);
        zoe = AjouterEleveDeTest("PETIT", "Zoé", classe);
        durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        vide = AjouterEleveDeTest("VIDE", "Max", classe);
        seul = AjouterEleveDeTest("SEUL", "Ana", classe);
        papa = Responsable("PETIT");
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        videR = Responsable("VIDE");
        const uint32_t seulR = Responsable("SEUL");
        Invites(tom, papa, 0, true, false);
        Invites(zoe, papa, 0, true, false);
        Invites(durand, pere, mere, true, false);
        Invites(vide, videR, 0, true, false);
        Invites(seul, seulR, 0, false, false);
        Rencontre(session, tom, martin, {papa}, 1030);
        Rencontre(session, zoe, martin, {papa}, 1040);
        Rencontre(session, zoe, bernard, {papa}, 1100);
        Rencontre(session, durand, martin, {pere, mere}, 1050);
        Rencontre(session, vide, martin, {videR});
        Rencontre(session, seul, martin, {seulR}, 1060);
        options.LignesParPage = 40;
        options.LignesIntroduction = 2;
        options.Portrait = false;
    }

    static void Invites(uint32_t eleve, uint32_t premier, uint32_t second, bool convoque1, bool convoque2)
    {
        Gardiens(eleve, premier, second);
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(convoque1));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(convoque2));
    }
    TLignesImpressionPlanning Plannings(const std::vector<uint32_t>& eleves)
    {
        TLignesImpressionPlanning lignes;
        ConstruireLignesPlanning(lignes, options, eleves, FiltrePlanningsParents::Tous);
        // Every row numbered on, every planning on whole pages.
        EXPECT_EQ(lignes.size() % options.LignesParPage, 0u);
        for (size_t i = 0; i < lignes.size(); ++i)
            EXPECT_EQ(lignes[i].NumeroLigne, i + 1);
        return lignes;
    }
    static std::vector<L> DuGenre(const TLignesImpressionPlanning& lignes, uint8_t genre)
    {
        std::vector<L> r;
        for (const L& l : lignes)
            if (l.Genre == genre)
                r.push_back(l);
        return r;
    }

    TOptionsPlanningsParents options;
    uint32_t session = 0, martin = 0, tom = 0, zoe = 0, durand = 0, vide = 0, seul = 0;
    uint32_t papa = 0, pere = 0, mere = 0, videR = 0;
};

TEST_F(PlanningsParentsTest, EachInvitedGuardianGetsOnePlanningAndTheOtherACopy)
{
    struct Cas {
        const char* nom;
        bool grille, vides;
        int32_t heures;
        std::vector<uint32_t> eleves;
        // Per header row: guardian, copy, page shown, pages numbered together, pages of its own planning.
        struct Entete {
            uint32_t responsable;
            bool copie;
            int32_t page, pages, propres;
        };
        std::vector<Entete> entetes;
    };
    const std::vector<Cas> cas = {
        {"a guardian of two students: one planning", true, true, 5, {tom, zoe}, {{papa, false, 1, 1, 1}}},
        {"the copy for the guardian not invited, numbered after the first (two blocks)", true, true, 1, {durand},
         {{pere, false, 1, 4, 2}, {pere, false, 2, 4, 2}, {mere, true, 3, 4, 2}, {mere, true, 4, 4, 2}}},
        {"one block: its own pages one, no indicator", true, true, 5, {durand},
         {{pere, false, 1, 2, 1}, {mere, true, 2, 2, 1}}},
        {"without the empty plannings", true, false, 5, {vide, tom}, {{papa, false, 1, 1, 1}}},
        {"with them", true, true, 5, {vide, tom}, {{videR, false, 1, 1, 1}, {papa, false, 1, 1, 1}}},
        {"the list, the copy after the first", false, true, 5, {durand}, {{pere, false, 1, 2, 1}, {mere, true, 2, 2, 1}}},
    };
    for (const Cas& k : cas) {
        options.EnGrille = k.grille;
        options.AvecPlanningsVides = k.vides;
        options.HeuresParPage = k.heures;
        const std::vector<L> entetes = DuGenre(Plannings(k.eleves), G::Entete);
        ASSERT_EQ(entetes.size(), k.entetes.size()) << k.nom;
        for (size_t i = 0; i < entetes.size(); ++i) {
            const auto& e = k.entetes[i];
            EXPECT_EQ(entetes[i].Responsable, e.responsable) << k.nom << i;
            EXPECT_EQ(entetes[i].Texte, NomCompletResponsable(e.responsable)) << k.nom << i;
            EXPECT_EQ(entetes[i].EstCopie, e.copie) << k.nom << i;
            EXPECT_EQ(std::vector<int32_t>({entetes[i].PageFamille, entetes[i].NombrePagesFamille,
                                            entetes[i].NombrePagesPlanning}),
                      std::vector<int32_t>({e.page, e.pages, e.propres}))
                << k.nom << i;
        }
    }

    // No planning at all: the build fails.
    TLignesImpressionPlanning lignes{L{}};
    EXPECT_FALSE(ConstruireLignesPlanning(lignes, options, {seul}, FiltrePlanningsParents::Tous));
    EXPECT_TRUE(lignes.empty());
    options.AvecPlanningsVides = false;
    EXPECT_FALSE(ConstruireLignesPlanning(lignes, options, {vide}, FiltrePlanningsParents::Tous));

    // The e-mail filter keeps the guardians with an address, or those without.
    ASSERT_TRUE(AccesResponsable::Chercher(papa));
    ASSERT_TRUE(ModifierEMailResponsableCourant(" petit@example.org "));
    EXPECT_TRUE(ConstruireLignesPlanning(lignes, options, {tom, durand}, FiltrePlanningsParents::AvecEMail));
    EXPECT_EQ(DuGenre(lignes, G::Entete).front().Responsable, papa);
    EXPECT_EQ(DuGenre(lignes, G::Entete).size(), 1u);
    EXPECT_TRUE(ConstruireLignesPlanning(lignes, options, {tom, durand}, FiltrePlanningsParents::SansEMail));
    EXPECT_EQ(DuGenre(lignes, G::Entete).front().Responsable, pere);
}

// The grid blocks: 8h20-12h10 by two hours gives 8h-10h, 10h-12h and 12h-13h; in portrait the first under the
// letter, the second and third together on page 2, each body row a half page from the legend's rows.
TEST_F(PlanningsParentsTest, GridBlocksGoTwoAPageAfterTheFirstInPortrait)
{
    SessionRencontreCourante() = Session("Matin", 500, 230);
    options.EnGrille = true;
    options.HeuresParPage = 2;
    EXPECT_EQ(NombreBlocsGrille(options), 3u);
    EXPECT_TRUE(DeuxBlocsParPage(options, 3) == false);
    options.Portrait = true;
    EXPECT_TRUE(DeuxBlocsParPage(options, 3));
    EXPECT_FALSE(DeuxBlocsParPage(options, 2));

    const uint32_t n = options.LignesParPage;
    const TLignesImpressionPlanning lignes = Plannings({tom});
    ASSERT_EQ(lignes.size(), 2 * n);
    const std::vector<L> corps = DuGenre(lignes, G::Corps);
    ASSERT_EQ(corps.size(), 3u);
    EXPECT_LT(corps[0].NumeroLigne, n);
    EXPECT_EQ(corps[1].NumeroLigne, n + 4);
    // Block 3: the half page of block 2 (its body row and (40 - 4 - 4) / 2 - 1 blanks), 2 blanks, then its body.
    EXPECT_EQ(corps[2].NumeroLigne, n + 4 + 1 + 15 + 2);
    const std::vector<L> entetes = DuGenre(lignes, G::Entete);
    ASSERT_EQ(entetes.size(), 2u);
    EXPECT_EQ(entetes[1].NumeroLigne, n + 1);
    EXPECT_EQ(entetes[1].PageFamille, 2);
    // With the wishes the legend closes each page, four rows from its end.
    const std::vector<L> legendes = DuGenre(lignes, G::Legende);
    ASSERT_EQ(legendes.size(), 2u);
    EXPECT_EQ(legendes[0].NumeroLigne, n - 3);
    EXPECT_EQ(legendes[1].NumeroLigne, 2 * n - 3);
}

// The list: its pages are those its body rows fill, so that no meeting falls past them, and the family's
// pages run on from the first guardian to the second.
TEST_F(PlanningsParentsTest, ListPagesHoldEveryMeetingAndTheFamilyNumbersOn)
{
    options.EnGrille = false;
    options.LignesParPage = 20;
    options.TexteIntroduction = false;
    const uint32_t n = options.LignesParPage;
    // The header: address of 5 rows and 7; the first page's body from row (20 - 4) / 2 + 5 = 13 at least.
    ASSERT_EQ(HauteurEntetePlanning(options, pere), 12u);
    EXPECT_EQ(LigneCorpsPremierePageListe(options, 12), 13u);
    EXPECT_EQ(LigneCorpsPremierePageListe(options, 16), 16u);

    // The mother now invited too, the father with 7 + 17 + 1 placed meetings: three pages for him, one for her.
    ASSERT_TRUE(ChercherResponsablesEleve(durand));
    ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(true));
    for (int32_t i = 0; i < 24; ++i)
        Rencontre(session, durand, Professeur("P" + std::to_string(i)), {pere}, 1020 + 5 * (i % 20));
    EXPECT_EQ(NombrePagesListe(options, pere), 3u);
    EXPECT_EQ(NombrePagesListe(options, mere), 1u);

    const TLignesImpressionPlanning lignes = Plannings({durand});
    ASSERT_EQ(lignes.size(), 4 * n);
    // The rows from each of the father's body rows to its page's end hold all his meetings.
    uint32_t places = 0;
    for (const L& l : DuGenre(lignes, G::Corps))
        if (l.Responsable == pere)
            places += n - (l.NumeroLigne - 1) % n;
    EXPECT_GE(places, 25u);
    std::vector<std::vector<int32_t>> pages;
    for (const L& l : DuGenre(lignes, G::Entete))
        pages.push_back({static_cast<int32_t>(l.Responsable), l.NumeroBloc, l.PageFamille, l.NombrePagesFamille});
    EXPECT_EQ(pages, (std::vector<std::vector<int32_t>>{{static_cast<int32_t>(pere), 1, 1, 4},
                                                        {static_cast<int32_t>(pere), 2, 2, 4},
                                                        {static_cast<int32_t>(pere), 3, 3, 4},
                                                        {static_cast<int32_t>(mere), 1, 4, 4}}));
}

} // namespace test_plannings_parents
