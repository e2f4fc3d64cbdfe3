/*
 * Checks sets of resource numbers kept as one list per genre: they are filled, ordered, united,
 * subtracted, emptied and copied. Mettre adds number by number through a visit record, and Liste
 * copies one genre's list into a vector so that its order is compared along with its content.
 */
#include <gtest/gtest.h>

#include "model/courses/RessourcesParGenre.h"

#include <initializer_list>
#include <vector>

namespace {

std::vector<uint32_t> Liste(const RessourcesParGenre& r, uint8_t genre)
{
    const TListeCardinaux& l = r.Listes[genre];
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

void Mettre(RessourcesParGenre& r, uint8_t genre, std::initializer_list<uint32_t> valeurs)
{
    for (uint32_t v : valeurs) {
        const TVisiteRessource visite{&r, genre, v, 1, {}};
        AjouterRessourceParGenre(visite);
    }
}

TEST(RessourcesParGenre, ComparisonUnionAndDifferenceGenreByGenre)
{
    RessourcesParGenreLocales a, b;
    // One teacher against two rooms: the teachers decide, the longer list is the greater.
    Mettre(a.r, 0, {9});
    Mettre(b.r, 4, {1, 2});
    EXPECT_EQ(ComparerRessourcesParGenre(a.r, b.r), 1);
    EXPECT_EQ(ComparerRessourcesParGenre(b.r, a.r), -1);

    RessourcesParGenreLocales source, cible;
    // 3 is given twice and after 7, so the result 3, 5, 7 shows that the list is kept ascending
    // and without duplicates.
    Mettre(source.r, 0, {7, 3, 3});
    Mettre(cible.r, 0, {5});
    ReunirRessourcesParGenre(source.r, cible.r);
    EXPECT_EQ(Liste(cible.r, 0), (std::vector<uint32_t>{3, 5, 7}));
    // Uniting the same source again must change nothing.
    ReunirRessourcesParGenre(source.r, cible.r);
    EXPECT_EQ(Liste(cible.r, 0), (std::vector<uint32_t>{3, 5, 7}));

    RessourcesParGenreLocales salles, moins;
    Mettre(salles.r, 4, {2, 4});
    Mettre(moins.r, 4, {4});
    RetrancherRessourcesParGenre(moins.r, salles.r);
    EXPECT_EQ(Liste(salles.r, 4), std::vector<uint32_t>{2});
    const TVisiteRessource retrait{&salles.r, 4, 2, 1, {}};
    RetirerRessourceParGenre(retrait);
    EXPECT_TRUE(Liste(salles.r, 4).empty());

    // Emptied, it equals a fresh set; a genre beyond the five is ignored.
    ViderRessourcesParGenre(cible.r);
    RessourcesParGenreLocales neuf;
    const TVisiteRessource horsGenre{&neuf.r, 0x82, 1, 1, {}};
    AjouterRessourceParGenre(horsGenre);
    EXPECT_EQ(ComparerRessourcesParGenre(cible.r, neuf.r), 0);

    RessourcesParGenre copie{};
    CopierRessourcesParGenre(a.r, copie);
    EXPECT_EQ(ComparerRessourcesParGenre(copie, a.r), 0);
    // copie is a bare RessourcesParGenre, so its lists are released by hand.
    LibererRessourcesParGenre(copie);
}

} // namespace
