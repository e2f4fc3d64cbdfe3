#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/base/ChaineUnicode.h"
#include "framework/translation/TableTraductions.h"

namespace fs = std::filesystem;

namespace {

std::string Lire(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The literal keys of the calls of the translation entry points in a source text.
std::vector<std::string> ClesLitterales(const std::string& source)
{
    static const char* const fonctions[] = {"TraduireCle", "TraduireCleDansPageDeCode", "TraduireCleEnHtml",
                                            "TraduireCleFormat"};
    auto identifiant = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> cles;
    for (size_t i = 0; i < source.size(); ++i) {
        if (!identifiant(source[i]) || (i > 0 && identifiant(source[i - 1])))
            continue;
        size_t j = i;
        while (j < source.size() && identifiant(source[j]))
            ++j;
        const std::string nom = source.substr(i, j - i);
        if (std::find(std::begin(fonctions), std::end(fonctions), nom) == std::end(fonctions))
            continue;
        while (j < source.size() && std::isspace(static_cast<unsigned char>(source[j])))
            ++j;
        if (j >= source.size() || source[j] != '(')
            continue;
        ++j;
        while (j < source.size() && std::isspace(static_cast<unsigned char>(source[j])))
            ++j;
        if (j >= source.size() || source[j] != '"')
            continue;
        const size_t fin = source.find('"', j + 1);
        if (fin != std::string::npos)
            cles.push_back(source.substr(j + 1, fin - j - 1));
    }
    return cles;
}

} // namespace

// Every key the code asks for by a literal has a French text in the shipped module.
TEST(ClesUtilisees, ToutesOntUnTexteFrancais)
{
    const fs::path racine = fs::path(std::getenv("VOK_TEST_SOURCE_DIR")).parent_path();
    TTableTraductions table;
    std::vector<std::string> problemes;
    const TJournal journal = [&](const std::string& l) { problemes.push_back(l); };
    for (const auto& e : fs::directory_iterator(racine / "data" / "lang" / "fr"))
        if (e.path().extension() == ".xml")
            LireChaines(Lire(e.path()), e.path().filename().string(), table, journal);
    EXPECT_TRUE(problemes.empty()) << problemes.front();

    size_t cles = 0;
    for (const auto& e : fs::recursive_directory_iterator(racine / "src")) {
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        for (const std::string& cle : ClesLitterales(Lire(e.path()))) {
            ++cles;
            // The table holds its keys in Windows-1252, as the translation entry points ask for them.
            TTraduction* t = table.ChercherParCle(Utf8VersWindows1252(cle));
            EXPECT_TRUE(t != nullptr && !t->ChaineUnicode->LireUTF8().empty())
                << "clé \"" << cle << "\" sans texte, utilisée dans " << fs::relative(e.path(), racine).string();
        }
    }
    EXPECT_GT(cles, 0u);
}
