/*
 * Checks how class groups and flat groups are laid out as numbered lines for a page of N lines.
 * Small builders make the input, the function under test returns one flat list, and the two Mots
 * overloads turn that list into short words compared in a single vector. No word marks a page
 * break: it is found by counting N words from the start, so the blank padding lines matter as much
 * as the texts.
 */
#include "printing/lists/LignesGroupesComposantes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_groupes_composantes_test {

namespace GC = GenreLigneGroupeEtComposante;
namespace GG = GenreLigneGroupeParGroupe;

// A class whose groups have these component counts (groups G1, G2 ...; components c1, c2 ...).
TClasseGroupesImp Classe(const std::string& nom, const std::vector<int>& tailles)
{
    // Sizes {3, 4} give G1 with c1 to c3 and G2 with c1 to c4. An empty list gives a class without
    // groups, which the layout must skip.
    TClasseGroupesImp c{nom, {}};
    for (size_t g = 0; g < tailles.size(); ++g) {
        TGroupeDeClasseImp groupe{"G" + std::to_string(g + 1), {}};
        for (int k = 1; k <= tailles[g]; ++k)
            groupe.Composantes.push_back({nom, "", "c" + std::to_string(k), "12"});
        c.Groupes.push_back(std::move(groupe));
    }
    return c;
}

TTextesGroupeEtComposante Textes() { return {"(suite)", "Groupe", "Composante", "Classe", "Partition", "Partie", "Eff."}; }

// One word a line: "" blank, "C:<title>" class title, "T1"/"T2" the title lines, "<group>/<span>" a component.
std::vector<std::string> Mots(const std::vector<TLigneGroupeEtComposante>& lignes)
{
    std::vector<std::string> mots;
    for (const TLigneGroupeEtComposante& l : lignes) {
        // Checked before the word is added, so the words so far count the lines already seen:
        // numbers start at 1 and run on across pages.
        EXPECT_EQ(l.Numero, mots.size() + 1);
        switch (l.Genre) {
        case GC::Classe: mots.push_back("C:" + l.Nom); break;
        case GC::Titre1: mots.push_back("T1"); break;
        case GC::Titre2: mots.push_back("T2"); break;
        // The span counts the group's components from 1 and starts again when the group continues
        // on another page, so G1/3 can be followed, after the title, by G1/1.
        case GC::Composante: mots.push_back(l.Nom + "/" + std::to_string(l.Etendue)); break;
        // A kind not listed above also reads as a blank, so an unexpected kind shows up only where
        // a word was expected.
        default: mots.push_back(""); break;
        }
    }
    return mots;
}

std::vector<std::string> Blancs(size_t n) { return std::vector<std::string>(n, ""); }
// The left operand is taken by value, so a chain such as Titre + lines + Blancs extends its own
// copy and leaves the operands alone.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<std::string> Titre(const std::string& nom) { return {"C:" + nom, "T1", "T2"}; }

TEST(LignesGroupesEtComposantes, ClassByClassPagesAsTheBlocksFit)
{
    struct Cas {
        const char* Quoi;
        uint32_t N;
        std::vector<TClasseGroupesImp> Classes;
        bool UneParPage;
        std::vector<std::string> Attendu;
    };
    const Cas cas[] = {
        {"a class that fits the rest of the page stays on it", 12, {Classe("A", {2}), Classe("B", {2})}, false,
         Titre("A") + std::vector<std::string>{"G1/1", "G1/2", ""} + Titre("B") +
             std::vector<std::string>{"G1/1", "G1/2", ""}},
        {"one that does not starts on the next page", 10, {Classe("A", {2}), Classe("B", {2})}, false,
         Titre("A") + std::vector<std::string>{"G1/1", "G1/2", ""} + Blancs(4) + Titre("B") +
             std::vector<std::string>{"G1/1", "G1/2", ""}},
        {"a class without groups prints nothing", 10, {Classe("A", {}), Classe("B", {1})}, false,
         Titre("B") + std::vector<std::string>{"G1/1", ""}},
        {"a group longer than a page runs on under the title, continued, its span again", 6, {Classe("A", {5})}, false,
         Titre("A") + std::vector<std::string>{"G1/1", "G1/2", "G1/3"} + Titre("A  (suite)") +
             std::vector<std::string>{"G1/1", "G1/2", ""}},
        {"a group that does not fit the rest of the page moves under the title, continued", 9, {Classe("A", {3, 4})},
         false,
         Titre("A") + std::vector<std::string>{"G1/1", "G1/2", "G1/3"} + Blancs(3) + Titre("A  (suite)") +
             std::vector<std::string>{"G2/1", "G2/2", "G2/3", "G2/4", ""}},
        {"a page exactly full repeats the title for the next group", 8, {Classe("A", {5, 2})}, false,
         Titre("A") + std::vector<std::string>{"G1/1", "G1/2", "G1/3", "G1/4", "G1/5"} + Titre("A  (suite)") +
             std::vector<std::string>{"G2/1", "G2/2", ""}},
        {"one class a page", 10, {Classe("A", {1}), Classe("B", {1})}, true,
         Titre("A") + std::vector<std::string>{"G1/1"} + Blancs(6) + Titre("B") + std::vector<std::string>{"G1/1"} +
             Blancs(6)},
        // The first group needs a page or more: the class title still heads the class, on a page of its own.
        {"a first group of a page or more still under its title", 8, {Classe("A", {1}), Classe("B", {6})}, false,
         Titre("A") + std::vector<std::string>{"G1/1", ""} + Blancs(3) + Titre("B") +
             std::vector<std::string>{"G1/1", "G1/2", "G1/3", "G1/4", "G1/5"} + Titre("B  (suite)") +
             std::vector<std::string>{"G1/1", ""}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Mots(LignesGroupesEtComposantes(k.N, k.Classes, k.UneParPage, Textes())), k.Attendu) << k.Quoi;
}

TEST(LignesGroupesEtComposantes, TitleAndComponentTexts)
{
    TClasseGroupesImp a = Classe("4A", {1});
    a.Groupes[0].Composantes[0] = {"4A", "Langues", "Allemand", "14"};
    // One component on a roomy page gives 5 lines: class title, two title lines, the component at
    // index 3 and the closing blank.
    const std::vector<TLigneGroupeEtComposante> l = LignesGroupesEtComposantes(20, {a}, false, Textes());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].Nom, "Groupe");
    // The first title line reuses the Classe field for the heading above the four component
    // columns, whose own names come on the next line.
    EXPECT_EQ(l[1].Classe, "Composante");
    // The outer parentheses keep the commas of the braces from being read as macro arguments.
    EXPECT_EQ((std::vector<std::string>{l[2].Classe, l[2].Partition, l[2].Partie, l[2].Effectif}),
              (std::vector<std::string>{"Classe", "Partition", "Partie", "Eff."}));
    EXPECT_EQ((std::vector<std::string>{l[3].Nom, l[3].Classe, l[3].Partition, l[3].Partie, l[3].Effectif}),
              (std::vector<std::string>{"G1", "4A", "Langues", "Allemand", "14"}));
}

TEST(LignesGroupesEtComposantes, APageWithoutRoomGivesNoLine)
{
    // Both modes are tried, since filling each page to its end must not produce lines, or loop,
    // when a page holds none.
    EXPECT_TRUE(LignesGroupesEtComposantes(0, {Classe("A", {2})}, false, Textes()).empty());
    EXPECT_TRUE(LignesGroupesEtComposantes(0, {Classe("A", {2})}, true, Textes()).empty());
    TGroupeParGroupeImp g;
    EXPECT_TRUE(LignesGroupesParGroupe(0, {g}, {"a", "b", "c"}).empty());
}

TGroupeParGroupeImp Groupe(const std::string& nom, int composantes)
{
    // With 0 components the group also loses its component title line, as group B shows below.
    TGroupeParGroupeImp g;
    g.Titres = {"Nom", "Eff.", "Calc.", "Niveau", "Heures"};
    g.Textes = {nom, "25", "24", "6e", "3h00"};
    for (int k = 1; k <= composantes; ++k)
        g.Composantes.push_back({nom + "c" + std::to_string(k), "12"});
    return g;
}

std::vector<std::string> Mots(const std::vector<TLigneGroupeParGroupe>& lignes)
{
    std::vector<std::string> mots;
    for (const TLigneGroupeParGroupe& l : lignes) {
        EXPECT_EQ(l.Numero, mots.size() + 1);
        switch (l.Genre) {
        case GG::Titres: mots.push_back("T:" + l.Textes[0]); break;
        case GG::Groupe: mots.push_back("G:" + l.Textes[0]); break;
        case GG::TitresComposantes: mots.push_back("TC"); break;
        // Component lines leave slot 0 empty and hold the name in slot 1, unlike title and group
        // lines.
        case GG::Composante: mots.push_back(l.Textes[1]); break;
        default: mots.push_back(""); break;
        }
    }
    return mots;
}

// The first group at the top, the others two blank lines apart, a group moved to the next page when it
// and its two blank lines do not fit the rest of this one.
TEST(LignesGroupesParGroupe, GroupsTwoBlankLinesApartAndKeptOnOnePage)
{
    const std::vector<std::string> attendu = {
        "T:Nom", "G:A", "TC", "Ac1", "Ac2", "", "", "T:Nom", "G:B", "", // page 1
        "T:Nom", "G:C", "TC", "Cc1"};
    const std::vector<TLigneGroupeParGroupe> l =
        LignesGroupesParGroupe(10, {Groupe("A", 2), Groupe("B", 0), Groupe("C", 1)}, {"Composantes", "Nom", "Effectif"});
    EXPECT_EQ(Mots(l), attendu);
    EXPECT_EQ(l[1].Textes, (std::array<std::string, 5>{"A", "25", "24", "6e", "3h00"}));
    EXPECT_EQ(l[0].Textes, (std::array<std::string, 5>{"Nom", "Eff.", "Calc.", "Niveau", "Heures"}));
    // The three texts given land in slots 0, 1 and 4, which puts the last two above the name and
    // the count of the component lines.
    EXPECT_EQ(l[2].Textes, (std::array<std::string, 5>{"Composantes", "Nom", "", "", "Effectif"}));
    EXPECT_EQ(l[3].Textes, (std::array<std::string, 5>{"", "Ac1", "", "", "12"}));
}

} // namespace lignes_groupes_composantes_test
