#include "printing/lists/LignesPoidsMatieres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_poids_matieres_test {

TClassePoidsImprimee Classe(const std::string& nom, size_t matieres)
{
    TClassePoidsImprimee c;
    c.Nom = nom;
    c.PoidsMaximum = "12";
    for (size_t i = 0; i < matieres; ++i)
        c.Matieres.push_back({nom + std::to_string(i), "Matière " + std::to_string(i), "1h00", 60, 0x112233, 1u << 2});
    return c;
}

TLegendePoids Legende()
{
    TLegendePoids l;
    l.Titre = "Limites";
    l.LimiteSemaine = "Aucune";
    return l;
}

// Number of the line (1-based) holding the class name of `nom`, 0 when absent.
uint32_t LigneDuNom(const std::vector<TLignePoids>& lignes, const std::string& nom)
{
    for (const TLignePoids& l : lignes)
        if (l.Genre == 2 && l.Classe == nom)
            return l.Numero;
    return 0;
}

// What holds on every layout: numbers and page lines in step, no subject on a page's last two lines,
// every subject once in order and under the four headings of its class on its page.
void VerifierMiseEnPage(const std::vector<TLignePoids>& lignes, uint32_t n, const std::vector<TClassePoidsImprimee>& classes)
{
    std::vector<std::string> attendus, imprimes;
    for (const TClassePoidsImprimee& c : classes)
        for (const TMatierePoidsImprimee& m : c.Matieres)
            attendus.push_back(m.Code);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TLignePoids& l = lignes[i];
        ASSERT_EQ(l.Numero, i + 1);
        ASSERT_EQ(uint32_t(l.LigneSurPage), i % n + 1);
        if (!l.EstMatiere())
            continue;
        imprimes.push_back(l.Code);
        EXPECT_LE(uint32_t(l.LigneSurPage), n - 2) << "ligne " << l.Numero;
        // The headings of this subject's class above it on the same page.
        size_t j = i;
        while (j > 0 && lignes[j - 1].EstMatiere())
            --j;
        ASSERT_GE(j, 4u) << "ligne " << l.Numero;
        EXPECT_EQ(lignes[j - 3].Genre, 2);
        EXPECT_EQ(lignes[j - 4].LigneSurPage + 3, lignes[j - 1].LigneSurPage) << "titres coupés, ligne " << l.Numero;
        EXPECT_EQ(lignes[j - 1].Classe, lignes[j - 3].Classe);
        EXPECT_EQ(l.Code.substr(0, lignes[j - 3].Classe.size()), lignes[j - 3].Classe);
    }
    EXPECT_EQ(imprimes, attendus);
}

TEST(LignesPoidsMatieres, ClassesFollowOrMoveToTheNextPageAndLongOnesRepeatTheirHeadings)
{
    struct Cas {
        const char* Quoi;
        uint32_t N;
        size_t MatieresA, MatieresB;
        uint32_t LigneNomB; // line of B's name
    };
    for (const Cas& c : {
             // A: 4 headings, 3 subjects, one blank line; B's headings start right after.
             Cas{"tient sur la fin de page", 20, 3, 3, 10},
             // B's 14 lines do not fit the 7 left but fit a page: blank lines to the page end.
             Cas{"repoussée à la page suivante", 20, 8, 8, 22},
             // B fits no page and 13 lines remain: it starts at once.
             Cas{"plus longue qu'une page", 20, 2, 30, 9},
             // B fits no page and only 6 lines remain: next page.
             Cas{"plus longue, peu de place", 14, 3, 20, 16},
             Cas{"page minimale", 9, 1, 12, 0},
         }) {
        SCOPED_TRACE(c.Quoi);
        const std::vector<TClassePoidsImprimee> classes{Classe("A", c.MatieresA), Classe("B", c.MatieresB)};
        const std::vector<TLignePoids> lignes = LignesPoidsMatieres(c.N, classes, false, Legende());
        VerifierMiseEnPage(lignes, c.N, classes);
        EXPECT_EQ(LigneDuNom(lignes, "A"), 2u);
        if (c.LigneNomB != 0)
            EXPECT_EQ(LigneDuNom(lignes, "B"), c.LigneNomB);
        // A ends with exactly one blank line; B runs to its page end.
        const uint32_t debutB = LigneDuNom(lignes, "B") - 1;
        EXPECT_FALSE(lignes[debutB - 2].EstMatiere());
        EXPECT_EQ(lignes.size() % c.N, 0u);
        // The heading lines of a continued page carry B's class name and its kinds 1 .. 4.
        for (size_t i = debutB; i < lignes.size(); i += c.N - (i % c.N)) {
            if (i % c.N != 0 || i + 4 >= lignes.size() || !lignes[i + 4].EstMatiere())
                continue;
            for (int32_t g = 1; g <= 4; ++g)
                EXPECT_EQ(lignes[i + size_t(g) - 1].Genre, g);
            EXPECT_EQ(lignes[i + 1].Classe, "B");
        }
    }
}

TEST(LignesPoidsMatieres, TheLegendComesTwoLinesAfterTheLastSubjectWhenItFits)
{
    const std::vector<TClassePoidsImprimee> classes{Classe("A", 3), Classe("B", 3)};
    const std::vector<TLignePoids> lignes = LignesPoidsMatieres(20, classes, false, Legende());
    ASSERT_EQ(lignes.size(), 20u);
    // B: headings 9 .. 12, subjects 13 .. 15.
    EXPECT_EQ(lignes[14].Code, "B2");
    EXPECT_EQ(lignes[17].Marque, "Legende1");
    EXPECT_EQ(lignes[18].Marque, "Legende2");
    EXPECT_EQ(lignes[18].Legende.Titre, "Limites");
    for (size_t i = 0; i < lignes.size(); ++i)
        if (i != 17 && i != 18)
            EXPECT_EQ(lignes[i].Marque, "") << i;
    EXPECT_EQ(lignes[18].Genre, -1);
    EXPECT_EQ(lignes[19].Genre, -2);
    EXPECT_EQ(lignes[7].Genre, GenreLigneBlanchePoids);

    // A last subject on the page's last usable line: the legend falls off the page and is not printed.
    const std::vector<TLignePoids> pleine = LignesPoidsMatieres(12, {Classe("A", 6)}, false, Legende());
    ASSERT_EQ(pleine.size(), 12u);
    for (const TLignePoids& l : pleine)
        EXPECT_EQ(l.Marque, "");
}

TEST(LignesPoidsMatieres, OneTablePerPageStartsEachClassOnLineOneAndSkipsAClassWithoutSubjects)
{
    const std::vector<TClassePoidsImprimee> classes{Classe("A", 3), Classe("B", 0), Classe("C", 2)};
    const std::vector<TLignePoids> lignes = LignesPoidsMatieres(15, classes, true, Legende());
    VerifierMiseEnPage(lignes, 15, classes);
    ASSERT_EQ(lignes.size(), 30u);
    EXPECT_EQ(LigneDuNom(lignes, "A"), 2u);
    EXPECT_EQ(LigneDuNom(lignes, "B"), 0u);
    EXPECT_EQ(LigneDuNom(lignes, "C"), 17u);
    EXPECT_EQ(lignes[15].Genre, 1);
    EXPECT_EQ(lignes[15].Classe, "C");
    // Only classes without subjects: no line at all.
    EXPECT_TRUE(LignesPoidsMatieres(15, {Classe("B", 0)}, true, Legende()).empty());
}

TEST(LignesPoidsMatieres, ASubjectLineCarriesItsWeightHoursAndRoundedUpTotal)
{
    TClassePoidsImprimee c = Classe("A", 0);
    c.AuDessusDeLaLimite = true;
    c.Matieres.push_back({"MA", "Maths", "2h10", 130, 0xFF0000, 1u << 3});
    c.Matieres.push_back({"FR", "Français", "2h00", 120, 0x00FF00, 1u << 3});
    c.Matieres.push_back({"HG", "Histoire", "1h00", 60, 0x0000FF, (1u << 1) | (1u << 4)});
    const std::vector<TLignePoids> lignes = LignesPoidsMatieres(20, {c}, false, Legende());
    ASSERT_GE(lignes.size(), 7u);
    struct Attendu {
        const char *Code, *Poids, *Duree, *Total;
        uint32_t Couleur;
    };
    const Attendu attendus[] = {{"MA", "3", "2h10", "7", 0xFF0000}, {"FR", "3", "2h00", "6", 0x00FF00},
                                {"HG", "XXX", "1h00", "4", 0x0000FF}};
    for (size_t i = 0; i < 3; ++i) {
        const TLignePoids& l = lignes[4 + i];
        EXPECT_EQ(l.Code, attendus[i].Code);
        EXPECT_EQ(l.Poids, attendus[i].Poids);
        EXPECT_EQ(l.Duree, attendus[i].Duree);
        EXPECT_EQ(l.Total, attendus[i].Total);
        EXPECT_EQ(l.Couleur, attendus[i].Couleur);
        EXPECT_EQ(l.Genre, int32_t(5 + i));
    }
    for (const TLignePoids& l : lignes)
        EXPECT_TRUE(l.AuDessusDeLaLimite);
    EXPECT_EQ(lignes[0].Couleur, 0xFFFFFFu);
    EXPECT_EQ(lignes[2].PoidsMaximum, "12");
}

TEST(LignesPoidsMatieres, TheWeekLimitIsNoneWithoutADayLimit)
{
    EXPECT_EQ(TexteLimiteSemainePoids(0, 40, "Aucune"), "Aucune");
    EXPECT_EQ(TexteLimiteSemainePoids(8, 0, "Aucune"), "Aucune");
    EXPECT_EQ(TexteLimiteSemainePoids(8, 40, "Aucune"), "40");
}

TEST(LignesPoidsMatieres, APageTooSmallToEverHoldASubjectGivesNoLine)
{
    for (uint32_t n : {0u, 1u, 5u, 8u})
        EXPECT_TRUE(LignesPoidsMatieres(n, {Classe("A", 3)}, false, Legende()).empty()) << n;
    EXPECT_FALSE(LignesPoidsMatieres(9, {Classe("A", 3)}, false, Legende()).empty());
}

} // namespace lignes_poids_matieres_test
