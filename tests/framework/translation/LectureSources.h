#pragma once

// Readers of the program's sources for the tests that check what the code asks of the language module:
// literals, brackets and call arguments, comments left out.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

inline std::string LireSource(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::filesystem::path RacineDuDepot()
{
    return std::filesystem::path(std::getenv("VOK_TEST_SOURCE_DIR")).parent_path();
}

inline bool Identifiant(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Index just past the literal or character constant opening at i.
inline size_t FinLitteral(const std::string& s, size_t i)
{
    const char q = s[i];
    for (++i; i < s.size() && s[i] != q; ++i)
        if (s[i] == '\\')
            ++i;
    return std::min(i + 1, s.size());
}

// Whether a literal or a character constant opens at i (a quote after a digit separates digits: 60'000).
inline bool DebutLitteral(const std::string& s, size_t i)
{
    return s[i] == '"' || (s[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]))));
}

// The source without its comments (literals kept, so that "//" in a text stays).
inline std::string SansCommentaires(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (DebutLitteral(s, i)) {
            const size_t f = FinLitteral(s, i);
            r.append(s, i, f - i);
            i = f;
        } else if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t f = s.find("*/", i + 2);
            i = f == std::string::npos ? s.size() : f + 2;
            r += ' ';
        } else
            r += s[i++];
    }
    return r;
}

// Index of the bracket closing the one at i (the end of the text when unbalanced).
inline size_t Fermante(const std::string& s, size_t i)
{
    int profondeur = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (DebutLitteral(s, i)) {
            i = FinLitteral(s, i) - 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++profondeur;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--profondeur == 0)
                return i;
        }
    }
    return s.size();
}

// The arguments of the call whose parenthesis opens at i, split at the top-level commas.
inline std::vector<std::string> Arguments(const std::string& s, size_t ouvrante)
{
    const size_t fin = Fermante(s, ouvrante);
    std::vector<std::string> r;
    size_t debut = ouvrante + 1;
    for (size_t i = debut; i < fin; ++i) {
        const char c = s[i];
        if (DebutLitteral(s, i))
            i = FinLitteral(s, i) - 1;
        else if (c == '(' || c == '[' || c == '{')
            i = Fermante(s, i);
        else if (c == ',') {
            r.push_back(s.substr(debut, i - debut));
            debut = i + 1;
        }
    }
    if (fin > debut)
        r.push_back(s.substr(debut, fin - debut));
    return r;
}

inline size_t SansBlancsApres(const std::string& s, size_t i)
{
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

// Walks every name followed by an opening parenthesis outside literals (calls and definitions):
// f(name, index of the parenthesis).
template <class F>
void ParcourirNomsAppeles(const std::string& s, F&& f)
{
    for (size_t i = 0; i < s.size(); ++i) {
        if (DebutLitteral(s, i)) {
            i = FinLitteral(s, i) - 1;
            continue;
        }
        if (!Identifiant(s[i]) || (i > 0 && Identifiant(s[i - 1])))
            continue;
        size_t j = i;
        while (j < s.size() && Identifiant(s[j]))
            ++j;
        const size_t p = SansBlancsApres(s, j);
        if (p < s.size() && s[p] == '(')
            f(std::string_view(s).substr(i, j - i), p);
        i = j - 1;
    }
}

// The program's sources (src/, headers and units), comments left out, named from the checkout's root.
struct SourceDuProgramme {
    std::filesystem::path Chemin;
    std::string Texte;
};

inline std::vector<SourceDuProgramme> SourcesDuProgramme()
{
    const std::filesystem::path racine = RacineDuDepot();
    std::vector<SourceDuProgramme> sources;
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine / "src")) {
        const std::string ext = e.path().extension().string();
        if (ext == ".cpp" || ext == ".h")
            sources.push_back({std::filesystem::relative(e.path(), racine), SansCommentaires(LireSource(e.path()))});
    }
    std::sort(sources.begin(), sources.end(),
              [](const SourceDuProgramme& a, const SourceDuProgramme& b) { return a.Chemin < b.Chemin; });
    return sources;
}
