/*
 * Checks the identity sheets of teachers and guardians: the sequence of row types, the columns
 * holding the fields, the page breaks and the splitting of addresses. LignesFichesIdentite turns
 * persons whose address is already split into rows, while DecouperAdresseFicheIdentite does that
 * splitting from four raw fields and a measuring function. Row types are plain numbers whose
 * meaning depends on the genre, so a type must be read together with it.
 */
#include "printing/lists/LignesFichesIdentite.h"

#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_fiches_identite_test {

using G = GenreFicheIdentite;

// The address comes as finished lines, and a count of 0 leaves it empty, the case where the sheet
// still reserves one row.
TPersonneFicheIdentite Personne(const std::string& nom, size_t lignesAdresse)
{
    TPersonneFicheIdentite p;
    p.Titre = "M. Paul " + nom;
    p.Civilite = "M.";
    p.Nom = nom;
    p.Prenom = "Paul";
    p.Naissance = "01/02/1980";
    p.EMail = "paul@exemple.fr";
    p.Telephone1 = "0102030405";
    p.Telephone2 = "0607080910";
    p.Portable = "0607080910";
    p.AvecSMS = true;
    for (size_t i = 0; i < lignesAdresse; ++i)
        p.Adresse.push_back("ligne " + std::to_string(i + 1));
    p.CodePostal = "75001";
    p.Ville = "Paris";
    p.Pays = "France";
    return p;
}

// Stops at the end of the rows when fewer than n exist; the comparison then fails on a shorter
// list and nothing is read out of bounds.
std::vector<uint8_t> Types(const std::vector<TLigneFicheIdentite>& lignes, size_t n)
{
    std::vector<uint8_t> types;
    for (size_t i = 0; i < n && i < lignes.size(); ++i)
        types.push_back(lignes[i].Type);
    return types;
}

TEST(LignesFichesIdentite, SheetLinesThenEmptyLinesToThePageEnd)
{
    using V = std::vector<uint8_t>;
    struct Cas {
        G genre;
        size_t adresse;
        V types;
        uint32_t cadre;
    };
    for (const Cas& c : {
             // After title, blank and heading, labels and values alternate. A teacher's label
             // types 3 to 8 have their values 6 higher (3 then 9), a guardian's 3 to 7 have them 5
             // higher (3 then 8). The address value, 13 or 11, is repeated for each address line.
             Cas{G::Professeur, 1, V{1, 0, 2, 3, 9, 4, 10, 5, 11, 6, 12, 7, 13, 8, 14}, 12},
             Cas{G::Professeur, 3, V{1, 0, 2, 3, 9, 4, 10, 5, 11, 6, 12, 7, 13, 13, 13, 8, 14}, 14},
             Cas{G::Responsable, 1, V{1, 0, 2, 3, 8, 4, 9, 5, 10, 6, 11, 7, 12}, 12},
             Cas{G::Responsable, 2, V{1, 0, 2, 3, 8, 4, 9, 5, 10, 6, 11, 11, 7, 12}, 13},
             // No address at all still takes one line.
             Cas{G::Professeur, 0, V{1, 0, 2, 3, 9, 4, 10, 5, 11, 6, 12, 7, 13, 8, 14}, 12},
         }) {
        SCOPED_TRACE(testing::Message() << int(c.genre) << " " << c.adresse);
        // Longer than the longest sheet here, 17 rows, so one page holds it and the rest must be
        // type 0.
        const uint32_t N = 40;
        const std::vector<TLigneFicheIdentite> lignes = LignesFichesIdentite(N, c.genre, {Personne("DUPONT", c.adresse)});
        ASSERT_EQ(lignes.size(), N);
        EXPECT_EQ(Types(lignes, c.types.size()), c.types);
        for (size_t i = c.types.size(); i < N; ++i)
            EXPECT_EQ(lignes[i].Type, 0) << i;
        // The frame from the first label line: the block's own lines for a teacher, two more for a guardian.
        EXPECT_EQ(lignes[3].LignesAdresse, std::max<size_t>(c.adresse, 1));
        EXPECT_EQ(HauteurCadreFicheIdentite(lignes[3].LignesAdresse), c.cadre);
        // The 3 rows taken off are title, blank and heading. The frame's height is computed from
        // the address lines without the genre: one line gives 12 for both, which is 15 - 3 for a
        // teacher but 13 - 3 + 2 for a guardian.
        const uint32_t bloc = uint32_t(c.types.size() - 3);
        EXPECT_EQ(c.cadre, c.genre == G::Professeur ? bloc : bloc + 2);
        EXPECT_EQ(lignes[0].Texte(1), "M. Paul DUPONT");
        EXPECT_EQ(lignes[2].Texte(1), TraduireCle("FicImpProfesseurFicheIdentCOORDPERSO"));
    }
}

TEST(LignesFichesIdentite, TheTeachersFieldsInTheirColumns)
{
    TPersonneFicheIdentite p = Personne("DUPONT", 1);
    p.Naissance.clear();
    p.NomJeuneFille = "MARTIN";
    p.NumeroINSEE = "1800175001001";
    // Rows 3 to 14 alternate label and value, so with a single address line the values are on the
    // even indices.
    const std::vector<TLigneFicheIdentite> l = LignesFichesIdentite(30, G::Professeur, {p});
    EXPECT_EQ(l[3].Texte(3), TraduireCle("FicAffInfosProfesseurIdentCiv"));
    EXPECT_EQ(l[4].Texte(3), "M.");
    EXPECT_EQ(l[4].Texte(12), "MARTIN");
    EXPECT_EQ(l[6].Texte(3), "DUPONT");
    EXPECT_EQ(l[6].Texte(12), "Paul");
    // No date of birth: an empty cell.
    EXPECT_EQ(l[8].Texte(3), "");
    EXPECT_EQ(l[8].Texte(12), "1800175001001");
    EXPECT_EQ(l[10].Texte(3), "paul@exemple.fr");
    EXPECT_EQ(l[10].Texte(15), "0607080910");
    EXPECT_TRUE(l[10].SMS);
    EXPECT_EQ(l[12].Texte(3), "ligne 1");
    EXPECT_EQ(l[14].Texte(3), "75001");
    EXPECT_EQ(l[14].Texte(6), "Paris");
    EXPECT_EQ(l[14].Texte(12), "France");
    // Type 8 is a label for a teacher and a value for a guardian, which is why the genre is
    // passed. The cast to int makes a failure print a number and not a character.
    for (uint8_t type = 0; type <= 14; ++type)
        EXPECT_EQ(EstIntituleFicheIdentite(G::Professeur, type), type >= 3 && type <= 8) << int(type);
    for (uint8_t type = 0; type <= 12; ++type)
        EXPECT_EQ(EstIntituleFicheIdentite(G::Responsable, type), type >= 3 && type <= 7) << int(type);
}

TEST(LignesFichesIdentite, EachPersonOnItsOwnPages)
{
    const std::vector<TLigneFicheIdentite> lignes =
        LignesFichesIdentite(20, G::Professeur, {Personne("UN", 1), Personne("DEUX", 1), Personne("TROIS", 1)});
    // A sheet of 15 rows is padded to 20, so three persons begin at 0, 20 and 40.
    ASSERT_EQ(lignes.size(), 60u);
    for (size_t page = 0; page < 3; ++page)
        EXPECT_EQ(lignes[page * 20].Type, 1) << page;
    EXPECT_EQ(lignes[40].Texte(1), "M. Paul TROIS");
    // A sheet exactly a page long: no empty page after it.
    EXPECT_EQ(LignesFichesIdentite(15, G::Professeur, {Personne("UN", 1), Personne("DEUX", 1)}).size(), 30u);
    // A sheet longer than the page runs on to the next one.
    EXPECT_EQ(LignesFichesIdentite(10, G::Professeur, {Personne("UN", 1), Personne("DEUX", 1)}).size(), 40u);
    EXPECT_TRUE(LignesFichesIdentite(0, G::Professeur, {Personne("UN", 1)}).empty());
}

TEST(LignesFichesIdentite, AddressJoinedThenSplitAtSpaces)
{
    // One unit a character.
    const auto largeur = [](const std::string& t) { return double(t.size()); };
    // Fields are trimmed, empty ones skipped and the rest joined by one space. A line may fill the
    // width exactly: "12 rue des Lilas" has 16 characters for 16 units. A word wider than the
    // place stays whole, and four empty fields give one empty line, not an empty list.
    struct Cas {
        std::array<std::string, 4> champs;
        double place;
        std::vector<std::string> attendu;
    };
    for (const Cas& c : {
             Cas{{"  12 rue", "", " des Lilas ", ""}, 40, {"12 rue des Lilas"}},
             Cas{{"12 rue des Lilas", "Bâtiment B", "", "BP 7"}, 16, {"12 rue des Lilas", "Bâtiment B BP 7"}},
             Cas{{"", "", "", ""}, 16, {""}},
             Cas{{"Anticonstitutionnellement", "", "", ""}, 10, {"Anticonstitutionnellement"}},
             Cas{{"a b c d e f", "", "", ""}, 3, {"a b", "c d", "e f"}},
         }) {
        EXPECT_EQ(DecouperAdresseFicheIdentite(c.champs, largeur, c.place), c.attendu) << c.champs[0];
    }
    // The 18 columns: 5, 4 then 11 units of the 190 of the printable width.
    EXPECT_DOUBLE_EQ(LargeurColonneFicheIdentite(1, 1900), 50);
    EXPECT_DOUBLE_EQ(LargeurColonneFicheIdentite(2, 1900), 40);
    // 50 + 40 + 16 x 110 = 1850, so 50 of the 1900 are left over.
    double total = 0;
    for (int32_t c = 1; c <= ColonnesFicheIdentite; ++c)
        total += LargeurColonneFicheIdentite(c, 1900);
    EXPECT_DOUBLE_EQ(total, 1850);
}

} // namespace lignes_fiches_identite_test
