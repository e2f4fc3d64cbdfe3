/*
 * Checks the built-in colour sets: their number, sample values, and the recognition that names a
 * set when its colours match a built-in one. Predefini looks a set up by name; the tests copy it,
 * rename or alter the copy, and pass that to ReconnaitreJeuCouleurs, which changes its argument in
 * place.
 */
#include <gtest/gtest.h>

#include "framework/services/QxConstantes.h"

#include <algorithm>

namespace {

// nom has to be a built-in name, because the iterator is dereferenced as it comes.
const TJeuxCouleurs& Predefini(const std::string& nom)
{
    const auto& jeux = JeuxCouleursPredefinis();
    return *std::find_if(jeux.begin(), jeux.end(), [&](const TJeuxCouleurs& j) { return j.Nom == nom; });
}

TEST(JeuxCouleurs, TheTwentyBuiltInSetsHoldTheirColours)
{
    const auto& jeux = JeuxCouleursPredefinis();
    EXPECT_EQ(jeux.size(), 20u);
    // Red in the lowest byte: FF F4 F2 is F2F4FF.
    EXPECT_EQ(Predefini("Tomette").Couleurs[0], TColor(0x00F2F4FF));
    EXPECT_EQ(Predefini("Banquise").Couleurs[6], TColor(0x00B07902));
    // Recognition goes by colours, so two equal sets would make the name ambiguous; 20 sets give
    // 190 pairs.
    for (size_t i = 0; i < jeux.size(); ++i)
        for (size_t j = i + 1; j < jeux.size(); ++j)
            EXPECT_NE(jeux[i].Couleurs, jeux[j].Couleurs) << jeux[i].Nom << " " << jeux[j].Nom;
}

TEST(JeuxCouleurs, ASetIsNamedOnlyAfterTheSameSevenColours)
{
    TJeuxCouleurs jeu = Predefini("Ardoise");
    jeu.Nom = "Souris";
    EXPECT_TRUE(ReconnaitreJeuCouleurs(jeu));
    EXPECT_EQ(jeu.Nom, "Ardoise");
    EXPECT_EQ(jeu.Couleurs, Predefini("Ardoise").Couleurs);

    for (const char* nom : {"Prairie", "Souris", "Banquise"}) {
        TJeuxCouleurs sansNom{Predefini(nom).Couleurs, ""};
        EXPECT_TRUE(ReconnaitreJeuCouleurs(sansNom));
        EXPECT_EQ(sansNom.Nom, nom);
    }

    // jeu is a copy, so renaming it leaves the caller's set alone; a refusal must keep both name
    // and colours.
    auto refuse = [](TJeuxCouleurs jeu, const char* cas) {
        jeu.Nom = "Mien";
        const TJeuxCouleurs avant = jeu;
        EXPECT_FALSE(ReconnaitreJeuCouleurs(jeu)) << cas;
        EXPECT_EQ(jeu, avant) << cas;
    };
    TJeuxCouleurs jeuAutre = Predefini("Prairie");
    jeuAutre.Couleurs[6] += 1;
    refuse(jeuAutre, "septième couleur");
    jeuAutre = Predefini("Prairie");
    jeuAutre.Couleurs[0] -= 1;
    refuse(jeuAutre, "première couleur");
    jeuAutre = Predefini("Prairie");
    std::reverse(jeuAutre.Couleurs.begin(), jeuAutre.Couleurs.end());
    refuse(jeuAutre, "ordre inverse");
    jeuAutre = Predefini("Prairie");
    // The high byte counts in the comparison even though the three colour bytes still match.
    jeuAutre.Couleurs[3] |= TColor(0x01000000);
    refuse(jeuAutre, "octet haut");
    refuse(TJeuxCouleurs{}, "tout à zéro");
}

} // namespace
