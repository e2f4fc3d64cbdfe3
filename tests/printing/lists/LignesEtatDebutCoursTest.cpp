#include "printing/lists/LignesEtatDebutCours.h"

#include "lists/EtatDebutCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_etat_debut_cours_test {

namespace T = TypeLigneDebutCours;
namespace G = GenreLigneEtatDebutCours;

TTextesDebutCours Textes()
{
    return {"Heure", "Site", "Salles", "Professeur", "Émargement", "(suite)", "Aucun cours", "à"};
}

// A day of `creneaux` slots, each with its teachers (and one site row first when `site`).
TJourDebutCours Jour(const std::string& titre, std::vector<uint32_t> creneaux, bool site = false)
{
    TJourDebutCours j{titre, {}};
    for (size_t c = 0; c < creneaux.size(); ++c) {
        const std::string heure = "  0" + std::to_string(8 + c) + "h00";
        j.Rangs.push_back({G::Creneau, heure, "", "", std::to_string(creneaux[c]) + " professeurs"});
        if (site)
            j.Rangs.push_back({G::Site, "", "Nord", "", ""});
        for (uint32_t p = 0; p < creneaux[c]; ++p)
            j.Rangs.push_back({G::Professeur, "", "", "S" + std::to_string(p), "PROF" + std::to_string(c) + "-" + std::to_string(p)});
    }
    return j;
}

// What holds on every layout: pages whole, each day from the top of a page under its title, no slot row
// without four lines after it, no site row without three, a teacher line followed by its blank one.
void Verifier(const std::vector<TLigneDebutCoursImp>& lignes, uint32_t N)
{
    ASSERT_EQ(lignes.size() % N, 0u);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const uint32_t reste = N - uint32_t(i % N);
        const TLigneDebutCoursImp& l = lignes[i];
        if (l.Type == T::Creneau)
            EXPECT_GE(reste, 5u) << i;
        if (l.Type == T::Site)
            EXPECT_GE(reste, 4u) << i;
        if (l.Type == T::Cours) {
            EXPECT_GE(reste, 3u) << i;
            EXPECT_EQ(lignes[i + 1].Type, T::Blanche) << i;
        }
        if (i % N == 0 && l.Type != T::Blanche)
            EXPECT_EQ(l.Type, T::Date) << i;
        if (l.Type == T::Date) {
            EXPECT_EQ(lignes[i + 1].Type, T::Blanche);
            EXPECT_TRUE(lignes[i + 2].Type == T::Titres || lignes[i + 2].Type == T::AucunCours);
        }
    }
}

std::vector<std::string> Titres(const std::vector<TLigneDebutCoursImp>& lignes)
{
    std::vector<std::string> t;
    for (const auto& l : lignes)
        if (l.Type == T::Date)
            t.push_back(l.Titre);
    return t;
}

TEST(LignesEtatDebutCours, EveryDayStartsAPageAndRowsKeepTheirRoom)
{
    struct Cas {
        const char* Nom;
        uint32_t N;
        std::vector<uint32_t> Creneaux;
        bool Site;
        size_t Pages;
    } const cas[] = {
        // title 3 + slot 1 + teacher 2 = 6 of 8; a second teacher would leave no line after it.
        {"one page", 8, {1}, false, 1},
        {"second teacher moved", 8, {2}, false, 2},
        // 3 + 1 + 3 x 2 = 10 lines on 9: the third teacher needs 3 lines with 2 left, continued.
        {"continued", 9, {3}, false, 2},
        // The second slot row would leave 4 lines after the first slot's 2 teachers (3 + 1 + 4 = 8 of 12).
        {"slot moved", 12, {2, 1}, false, 2},
        // The last slot row has 5 lines left, its site row 4, its teacher 3: all on the page.
        {"sites", 20, {2, 2, 1}, true, 1},
        {"sites moved", 19, {2, 2, 1}, true, 2},
        {"long", 10, {9}, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto lignes = LignesEtatDebutCours({Jour("lundi 03/09/2029", c.Creneaux, c.Site)}, c.N, false, Textes());
        Verifier(lignes, c.N);
        if (c.Pages != 0)
            EXPECT_EQ(lignes.size() / c.N, c.Pages);
        size_t profs = 0;
        for (const auto& l : lignes)
            profs += l.Type == T::Cours ? 1 : 0;
        size_t attendus = 0;
        for (uint32_t n : c.Creneaux)
            attendus += n;
        EXPECT_EQ(profs, attendus);
    }
}

TEST(LignesEtatDebutCours, ContinuedPagesRepeatTheTitleAndColumnTitles)
{
    const auto lignes = LignesEtatDebutCours({Jour("lundi 03/09/2029", {3})}, 9, false, Textes());
    ASSERT_EQ(lignes.size(), 18u);
    EXPECT_EQ(lignes[0].Titre, "lundi 03/09/2029");
    EXPECT_EQ(lignes[2].Type, T::Titres);
    EXPECT_EQ(lignes[2].Titre, "Émargement");
    EXPECT_EQ(lignes[2].Salles, "Salles");
    EXPECT_EQ(lignes[3].Type, T::Creneau);
    // Two teachers then 2 lines left: blank lines, then the continued title on the next page.
    EXPECT_EQ(lignes[8].Type, T::Blanche);
    EXPECT_EQ(lignes[9].Titre, "lundi 03/09/2029 (suite) ");
    EXPECT_EQ(lignes[11].Type, T::Titres);
    EXPECT_EQ(lignes[12].Professeur, "PROF0-2");
}

TEST(LignesEtatDebutCours, ADayEndingAtThePageFootIsFollowedByTheNextDayWithoutBlankPage)
{
    const auto lignes =
        LignesEtatDebutCours({Jour("lundi", {1}), Jour("mardi", {}), Jour("mercredi", {1})}, 8, false, Textes());
    ASSERT_EQ(lignes.size(), 24u);
    EXPECT_EQ(lignes[8].Titre, "mardi");
    EXPECT_EQ(lignes[10].Type, T::AucunCours);
    EXPECT_EQ(lignes[10].Heure, "Aucun cours");
    EXPECT_EQ(lignes[16].Titre, "mercredi");
    EXPECT_EQ(Titres(lignes), (std::vector<std::string>{"lundi", "mardi", "mercredi"}));
    // Lines that fill their page exactly: the next day on the very next line.
    const auto pleines = LignesEtatDebutCours({Jour("lundi", {}), Jour("mardi", {})}, 3, false, Textes());
    ASSERT_EQ(pleines.size(), 6u);
    EXPECT_EQ(pleines[3].Titre, "mardi");
}

TEST(LignesEtatDebutCours, APagePerSlotTitlesEachSlotWithItsHourAndCount)
{
    const auto lignes = LignesEtatDebutCours({Jour("lundi", {2, 1})}, 10, true, Textes());
    Verifier(lignes, 10);
    ASSERT_EQ(lignes.size(), 20u);
    EXPECT_EQ(Titres(lignes), (std::vector<std::string>{"lundi à 08h00 - 2 professeurs", "lundi à 09h00 - 1 professeurs"}));
    for (const auto& l : lignes)
        EXPECT_NE(l.Type, T::Creneau);
    EXPECT_EQ(lignes[3].Type, T::Cours);
    EXPECT_EQ(lignes[13].Professeur, "PROF1-0");
    // No title comes before the first slot: a day without course gives no page, the next day's page follows.
    EXPECT_TRUE(LignesEtatDebutCours({Jour("mardi", {})}, 10, true, Textes()).empty());
    const auto suivi = LignesEtatDebutCours({Jour("lundi", {1}), Jour("mardi", {}), Jour("jeudi", {1})}, 10, true, Textes());
    Verifier(suivi, 10);
    EXPECT_EQ(Titres(suivi), (std::vector<std::string>{"lundi à 08h00 - 1 professeurs", "jeudi à 08h00 - 1 professeurs"}));
    EXPECT_EQ(suivi.size(), 20u);
    // Without a page per slot the empty day keeps its title and message.
    const auto vide = LignesEtatDebutCours({Jour("mardi", {})}, 10, false, Textes());
    ASSERT_EQ(vide.size(), 10u);
    EXPECT_EQ(vide[2].Type, T::AucunCours);
}

TEST(LignesEtatDebutCours, NoLineForAPageWithoutRoom)
{
    EXPECT_TRUE(LignesEtatDebutCours({Jour("lundi", {2})}, 0, false, Textes()).empty());
}

} // namespace lignes_etat_debut_cours_test
