#include "printing/lists/PaginationListe.h"

#include "framework/base/Dictionnaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagination_liste_test {

// Lines as letters: "" a blank line, "T"/"T+" a heading and its continued copy, other texts data lines.
using Pagination = TPaginationListe<std::string>;

Pagination::TEntetes Entete()
{
    return [](bool suite) { return std::vector<std::string>{suite ? "T+" : "T"}; };
}

TEST(PaginationListe, TooSmallAPageIsRefusedWithTheUsersMessage)
{
    struct Cas {
        uint32_t Capacite, Minimum;
        bool Accepte;
    };
    for (const Cas& c : {Cas{0, 0, false}, Cas{0, 1, false}, Cas{1, 2, false}, Cas{2, 2, true}, Cas{5, 0, true}}) {
        vok::test::MessagesEnregistres messages;
        EXPECT_EQ(CapacitePageSuffisante(c.Capacite, c.Minimum), c.Accepte) << c.Capacite << " " << c.Minimum;
        if (c.Accepte) {
            EXPECT_EQ(messages.Nombre(), 0u);
            continue;
        }
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    }
}

TEST(PaginationListe, BlocksStartOnANewPageWithTheirHeadingsRepeated)
{
    struct Cas {
        const char* Nom;
        std::vector<std::vector<std::string>> Blocs;
        std::vector<std::string> Attendu;
    };
    // Three lines a page.
    const std::vector<Cas> cas = {
        {"un bloc court", {{"a"}}, {"T", "a"}},
        {"le second bloc sur une page neuve", {{"a"}, {"b"}}, {"T", "a", "", "T", "b"}},
        // The first block ends exactly at the page's end: no blank page, no lone heading.
        {"fin de page exacte", {{"a", "b"}, {"c"}}, {"T", "a", "b", "T", "c"}},
        {"suite avec son titre", {{"a", "b", "c", "d"}}, {"T", "a", "b", "T+", "c", "d"}},
        {"suite puis nouveau bloc", {{"a", "b", "c"}, {"d"}}, {"T", "a", "b", "T+", "c", "", "T", "d"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Pagination p(3, [] { return std::string(); });
        for (const auto& bloc : c.Blocs) {
            p.CommencerBloc(Entete());
            for (const std::string& l : bloc)
                p.Ajouter(l);
            p.TerminerBloc();
        }
        EXPECT_EQ(p.Lignes(), c.Attendu);
        EXPECT_EQ(p.Lignes().size() % 3 == 0, p.LignesSurPage() == 0);
    }
}

TEST(PaginationListe, AShortBlockIsKeptOnOnePage)
{
    Pagination p(4, [] { return std::string(); });
    p.Ajouter("a");
    p.Ajouter("b");
    p.GarderEnsemble(2); // fits the two lines left
    EXPECT_EQ(p.Lignes().size(), 2u);
    p.Ajouter("c");
    p.GarderEnsemble(2); // one line left: a new page
    EXPECT_EQ(p.Lignes(), (std::vector<std::string>{"a", "b", "c", ""}));
    p.Ajouter("d");
    p.GarderEnsemble(9); // longer than a page: it starts where it is
    EXPECT_EQ(p.Lignes().size(), 5u);
    EXPECT_EQ(p.PlaceRestante(), 3u);
}

// One data line a page (the title rows are the report's fixed rows): a group per page adds no blank line,
// whether a group is one line or several.
TEST(PaginationListe, OneLineAPageNeedsNoBlankBetweenGroups)
{
    Pagination p(1, [] { return std::string(); });
    for (const std::vector<std::string>& groupe : {std::vector<std::string>{"a", "b"}, {"c"}, {"d"}}) {
        p.CommencerBloc(nullptr);
        for (const std::string& l : groupe)
            p.Ajouter(l);
        p.TerminerBloc();
    }
    EXPECT_EQ(p.Lignes(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

} // namespace pagination_liste_test
