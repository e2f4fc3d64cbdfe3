/*
 * Checks how blocks of constraints are cut into pages: LignesContraintes returns one flat vector
 * in which a page starts at each multiple of n, with blank lines filling a page that a block
 * leaves early. The helpers build blocks whose line names start with the block's title, and
 * VerifierEntetes relies on this to match data lines with their headings. The tests add what it
 * leaves out: where titles fall, how many data lines come out and how the two lines of a pair stay
 * together.
 */
#include "printing/lists/LignesContraintesMatieres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_contraintes_matieres_test {

using G = GenreLigneContrainte;

// Couple is 0 for a line on its own; the two lines of a pair carry 1 and 2.
TLigneContrainte Donnee(const std::string& nom, uint8_t couple = 0)
{
    TLigneContrainte l;
    l.Genre = G::Donnee;
    l.Nom = nom;
    l.Couple = couple;
    return l;
}

TBlocContraintes Bloc(const std::string& titre, size_t lignes)
{
    TBlocContraintes b{titre, {}};
    for (size_t i = 0; i < lignes; ++i)
        b.Lignes.push_back(Donnee(titre + std::to_string(i)));
    return b;
}

TOptionsLignesContraintes Options(uint32_t n, bool parPage = false)
{
    return {n, parPage, "Classe", "", "Suite"};
}

std::vector<size_t> Titres(const std::vector<TLigneContrainte>& lignes)
{
    // Repeated titles count too, so a block continued on a second page gives two indices.
    std::vector<size_t> t;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Genre == G::Titre)
            t.push_back(i);
    return t;
}

// Every data line under the four headings of its block on its page, and no heading line at a page's foot
// without a data line after it on that page.
void VerifierEntetes(const std::vector<TLigneContrainte>& lignes, uint32_t n)
{
    // n must not be 0, as it divides the index. A failed ASSERT leaves this helper but not the
    // test that called it.
    for (size_t i = 0; i < lignes.size(); ++i) {
        const size_t debutPage = i - i % n;
        if (lignes[i].Genre == G::Donnee) {
            // Walks back to the first data line of the run without crossing the top of the page:
            // with n = 10 and data at 4 to 7, i = 7 gives j = 4, and the headings are at 0 to 3.
            size_t j = i;
            while (j > debutPage && lignes[j - 1].Genre == G::Donnee)
                --j;
            // Also keeps j - 4 from wrapping below zero, since the indices are unsigned.
            ASSERT_GE(j, debutPage + 4) << "ligne " << i;
            EXPECT_EQ(lignes[j - 4].Genre, G::Titre);
            EXPECT_EQ(lignes[j - 3].Genre, G::Blanche);
            EXPECT_EQ(lignes[j - 2].Genre, G::TitresColonnes1);
            EXPECT_EQ(lignes[j - 1].Genre, G::TitresColonnes2);
            // Only first letters are compared, because a repeated title has a word added after the
            // block's own.
            EXPECT_EQ(lignes[i].Nom.substr(0, 1), lignes[j - 4].Titre.substr(0, 1)) << "ligne " << i;
        }
        if (lignes[i].Genre == G::Titre) {
            ASSERT_LT(i + 4, lignes.size());
            EXPECT_EQ(lignes[i + 4].Genre, G::Donnee) << "titre seul en bas de page, ligne " << i;
            EXPECT_EQ((i + 4) / n, i / n) << "titre seul en bas de page, ligne " << i;
        }
    }
}

TEST(LignesContraintes, ABlockStartsAtOnceUnderASeparatorOrOnTheNextPageWithFourLinesLeft)
{
    struct Cas {
        size_t LignesA;
        // B needs four headings and one data line. After an A of 1 line five lines are left, so B
        // starts at 5; after an A of 2 lines four are left, so it goes to 10.
        size_t TitreB;
        bool Separateur;
    };
    // N = 10: A takes 4 + LignesA lines.
    for (const Cas& c : {Cas{1, 5, true}, Cas{2, 10, false}, Cas{3, 10, false}, Cas{6, 10, false}}) {
        SCOPED_TRACE(c.LignesA);
        const auto lignes = LignesContraintes({Bloc("A", c.LignesA), Bloc("B", 1)}, Options(10), 5);
        VerifierEntetes(lignes, 10);
        const auto titres = Titres(lignes);
        ASSERT_EQ(titres.size(), 2u);
        EXPECT_EQ(titres[0], 0u);
        EXPECT_FALSE(lignes[0].Separateur);
        EXPECT_EQ(titres[1], c.TitreB);
        EXPECT_EQ(lignes[titres[1]].Separateur, c.Separateur);
        EXPECT_EQ(lignes[titres[1]].Titre, "B");
        for (size_t i = 4 + c.LignesA; i < c.TitreB; ++i)
            EXPECT_EQ(lignes[i].Genre, G::Blanche);
    }
}

TEST(LignesContraintes, ABlockLongerThanAPageRepeatsItsHeadingsAsContinued)
{
    for (uint32_t n : {5u, 6u, 9u}) {
        SCOPED_TRACE(n);
        const auto lignes = LignesContraintes({Bloc("A", 3), Bloc("B", 12), Bloc("C", 1)}, Options(n), 5);
        VerifierEntetes(lignes, n);
        size_t suites = 0;
        for (size_t t : Titres(lignes)) {
            const std::string& titre = lignes[t].Titre;
            // Block titles have one letter here, so a longer one is a repeated title.
            if (titre.size() > 1) {
                EXPECT_EQ(titre.substr(1), " Suite");
                EXPECT_EQ(t % n, 0u);
                EXPECT_FALSE(lignes[t].Separateur);
                ++suites;
            }
        }
        // The fewest come with n = 9: five data lines a page spread B's 12 over three pages, two
        // of them continued.
        EXPECT_GE(suites, 2u);
        size_t donnees = 0;
        for (const auto& l : lignes)
            donnees += l.Genre == G::Donnee;
        // 3 + 12 + 1: page breaks neither lose nor repeat a data line.
        EXPECT_EQ(donnees, 16u);
    }
}

TEST(LignesContraintes, OneBlockPerPageAndEmptyBlocks)
{
    const auto lignes = LignesContraintes({Bloc("A", 2), Bloc("X", 0), Bloc("B", 8), Bloc("C", 1)}, Options(8, true), 5);
    VerifierEntetes(lignes, 8);
    const auto titres = Titres(lignes);
    // A on page 1, B on pages 2 and 3 (continued), C on page 4; X prints nothing.
    EXPECT_EQ(titres, (std::vector<size_t>{0, 8, 16, 24}));
    for (size_t t : titres)
        EXPECT_FALSE(lignes[t].Separateur);
    EXPECT_EQ(lignes.size(), 32u);
    EXPECT_TRUE(LignesContraintes({Bloc("X", 0)}, Options(8), 5).empty());
}

TEST(LignesContraintes, ThePageMustHoldTheMinimum)
{
    for (uint32_t n : {0u, 4u})
        EXPECT_TRUE(LignesContraintes({Bloc("A", 1)}, Options(n), LignesMinimumContraintesCouples).empty()) << n;
    // The third argument sets the minimum: a page of 6 is refused here, while a page of 5 passes
    // with the other constant.
    EXPECT_TRUE(LignesContraintes({Bloc("A", 1)}, Options(6), LignesMinimumContraintesClasses).empty());
    EXPECT_FALSE(LignesContraintes({Bloc("A", 1)}, Options(5), LignesMinimumContraintesCouples).empty());
}

TEST(LignesContraintes, ByClassAPairOfTwoSubjectsStaysOnOnePage)
{
    const std::array<bool, 4> regles{true, false, true, false};
    const auto memes = LignesDuCouple("Maths", "Maths", true, regles, true, "-", "2h00");
    ASSERT_EQ(memes.size(), 1u);
    EXPECT_EQ(memes[0].Nom2, "Maths");
    EXPECT_EQ(memes[0].Couple, 0);
    EXPECT_EQ(memes[0].MaxJournee, "2h00");
    const auto deux = LignesDuCouple("Maths", "Français", false, regles, true, "1h00", "-");
    // Two different subjects give one line each way round; the second does not repeat the first
    // one's rules or its maximum.
    ASSERT_EQ(deux.size(), 2u);
    EXPECT_EQ(deux[0].Nom + "/" + deux[0].Nom2, "Maths/Français");
    EXPECT_EQ(deux[0].Regles, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(deux[1].Nom + "/" + deux[1].Nom2, "Français/Maths");
    EXPECT_EQ(deux[1].Regles, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(deux[1].MaxDemiJournee, "");

    // N = 7: after the headings and two single lines one line is left, so the pair goes to the next page.
    for (size_t simples : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(simples);
        TBlocContraintes bloc{"A", {}};
        for (size_t i = 0; i < simples; ++i)
            bloc.Lignes.push_back(Donnee("A" + std::to_string(i)));
        // Both names start with A because the second line of a pair swaps them, and
        // VerifierEntetes compares the first letter with the title.
        for (int i = 0; i < 3; ++i)
            for (const auto& l : LignesDuCouple("A" + std::to_string(i), "AB", false, regles, false, "-", "-"))
                bloc.Lignes.push_back(l);
        const auto lignes = LignesContraintes({bloc}, Options(7), LignesMinimumContraintesClasses);
        VerifierEntetes(lignes, 7);
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Couple == 1) {
                ASSERT_LT(i + 1, lignes.size());
                EXPECT_EQ(lignes[i + 1].Couple, 2);
                EXPECT_EQ(i / 7, (i + 1) / 7) << "ligne " << i;
            }
    }
}

TEST(LignesContraintes, AMaximumOfNoneOrZeroPrintsADash)
{
    // With the flag off or the number at 0, the dash replaces the text even though one is given.
    EXPECT_EQ(TexteMaximumContrainte(false, 4, "2h00"), "-");
    EXPECT_EQ(TexteMaximumContrainte(true, 0, "0h00"), "-");
    EXPECT_EQ(TexteMaximumContrainte(true, 4, "2h00"), "2h00");
}

} // namespace lignes_contraintes_matieres_test
