/*
 * Checks how tables of students become the rows of a paged list. Tableau builds a table with
 * generated names, LignesElevesParClasse lays the tables out on pages of N rows, and Mots reduces
 * each row to one word, so that a whole layout is compared with a list of strings.
 */
#include "printing/lists/LignesElevesParClasse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_eleves_par_classe_test {

namespace GE = GenreLigneEleves;

TTableauElevesImp Tableau(const std::string& titre, int eleves)
{
    TTableauElevesImp t{titre, {}};
    // Counts from 1, so a table A of 2 students holds A1 and A2; 0 gives a table without students.
    for (int k = 1; k <= eleves; ++k)
        t.Eleves.push_back({titre + std::to_string(k), "", "", "", "", "", ""});
    return t;
}

const TTextesEleves Textes{"suite", "Nombre"};

// One word a row: "H:<heading>", "" blank, "T" the column titles, a student's name.
std::vector<std::string> Mots(const std::vector<TLigneEleves>& lignes)
{
    std::vector<std::string> mots;
    for (const TLigneEleves& l : lignes) {
        // Rang counts from 1 over the whole list, not page by page: the first row of a second page
        // of 6 has rank 7.
        EXPECT_EQ(l.Rang, mots.size() + 1);
        switch (l.Genre) {
        case GE::Entete: mots.push_back("H:" + l.Textes.Nom); break;
        case GE::Titres: mots.push_back("T"); break;
        case GE::Eleve: mots.push_back(l.Textes.Nom); break;
        default: mots.push_back(""); break;
        }
    }
    return mots;
}

using V = std::vector<std::string>;

TEST(LignesElevesParClasse, TablesAndTheirPages)
{
    struct Cas {
        const char* Quoi;
        uint32_t N;
        std::vector<TTableauElevesImp> Tableaux;
        // With ParClasse two blank rows follow a table unless it has filled its page. On pages of
        // 8, A takes 5 rows and its blanks 2; the one row left is filled and B opens the next
        // page.
        bool ParClasse, ParPage, Total;
        V Attendu;
    };
    const Cas cas[] = {
        {"one table of one class: its heading with its count", 20, {Tableau("A", 2)}, false, false, false,
         {"H:A (2) ", "", "T", "A1", "A2"}},
        {"one table of two classes: the total", 20, {Tableau("", 3)}, false, false, true,
         {"H:Nombre : 3", "", "T", "1", "2", "3"}},
        {"the total continued: only the blank row and the titles", 6, {Tableau("", 5)}, false, false, true,
         {"H:Nombre : 5", "", "T", "1", "2", "3", "", "T", "4", "5"}},
        {"a table continued repeats its heading, continued, the blank row and the titles", 6, {Tableau("A", 5)}, true,
         false, false, {"H:A (5) ", "", "T", "A1", "A2", "A3", "H:A - suite", "", "T", "A4", "A5", "", ""}},
        {"a table a page ending at the page foot: the next on the next page, no blank page", 6,
         {Tableau("A", 3), Tableau("B", 1)}, true, true, false,
         {"H:A (3) ", "", "T", "A1", "A2", "A3", "H:B (1) ", "", "T", "B1", "", ""}},
        {"fewer than 4 rows left: the next table on the next page", 8, {Tableau("A", 2), Tableau("B", 1)}, true, false,
         false, {"H:A (2) ", "", "T", "A1", "A2", "", "", "", "H:B (1) ", "", "T", "B1", "", ""}},
        {"a class without students is left out", 20, {Tableau("A", 0), Tableau("B", 1)}, true, false, false,
         {"H:B (1) ", "", "T", "B1", "", ""}},
        {"no student, no row", 20, {Tableau("A", 0)}, false, false, false, {}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Mots(LignesElevesParClasse(k.N, k.Tableaux, k.ParClasse, k.ParPage, k.Total, Textes)), k.Attendu)
            << k.Quoi;
}

TEST(LignesElevesParClasse, APageWithoutRoomGivesNoRow)
{
    EXPECT_TRUE(LignesElevesParClasse(0, {Tableau("A", 2)}, true, false, false, Textes).empty());
    EXPECT_TRUE(LignesElevesParClasse(0, {Tableau("A", 2)}, false, false, false, Textes).empty());
}

TEST(LignesElevesParClasse, HeadingsKeepAHundredCharacters)
{
    std::string titre;
    for (int i = 0; i < 120; ++i)
        titre += "é";
    // Each é takes two bytes in UTF-8, so a hundred characters are 200 bytes out of 240, and the
    // count falls past the cut.
    const std::string texte = TexteEnteteEleves(titre, false, 3, Textes);
    EXPECT_EQ(texte, titre.substr(0, 200));
    // The second argument marks a continued heading, which takes the word for it in place of the
    // count.
    EXPECT_EQ(TexteEnteteEleves("Élèves de 4A", true, 3, Textes), "Élèves de 4A - suite");
}

} // namespace lignes_eleves_par_classe_test
