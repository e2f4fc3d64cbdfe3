/*
 * Lays out pupil tables as one list of printed lines, each table under a heading that is repeated
 * when it runs onto another page. LignesElevesParClasse prints either each class's table or the
 * first table alone, and numbers the lines once the layout is finished. The helpers cut long
 * headings and build the lines that are not pupils.
 */
#include "printing/lists/LignesElevesParClasse.h"

#include "printing/lists/PaginationListe.h"

namespace lignes_eleves {

namespace GE = GenreLigneEleves;

// The first `n` characters of a UTF-8 text.
std::string Debut(const std::string& texte, size_t n)
{
    // Counts only bytes that begin a character, so the cut never splits one. With n = 2, "été" is
    // cut at byte 3, before the third character, giving "ét".
    size_t caracteres = 0;
    for (size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && caracteres++ == n)
            return texte.substr(0, i);
    return texte;
}

TLigneEleves Ligne(uint8_t genre, std::string texte = {})
{
    TLigneEleves l;
    l.Genre = genre;
    l.Textes.Nom = std::move(texte);
    return l;
}

} // namespace lignes_eleves
namespace le = lignes_eleves;

std::string TexteEnteteEleves(const std::string& titre, bool suite, size_t nombre, const TTextesEleves& textes)
{
    // "6A" with 28 pupils gives "6A (28) "; a continued heading shows the word instead of the
    // count.
    const std::string texte = suite ? titre + " - " + textes.Suite : titre + " (" + std::to_string(nombre) + ") ";
    return le::Debut(texte, 100);
}

std::vector<TLigneEleves> LignesElevesParClasse(uint32_t N, const std::vector<TTableauElevesImp>& tableaux, bool unTableauParClasse,
                                       bool unTableauParPage, bool enteteTotal, const TTextesEleves& textes)
{
    namespace GE = GenreLigneEleves;
    if (N == 0)
        return {};
    TPaginationListe<TLigneEleves> p(N, [] { return TLigneEleves{}; });
    // A reference to the paginator's own list: lines added directly here must count when it is
    // asked for the place on the page.
    auto& lignes = p.Lignes();
    // A heading is three lines, except a continued one with total, which omits the count and keeps
    // the blank and column-title lines.
    const auto bloc = [&](const TTableauElevesImp& t, bool total, bool suite) {
        if (total) {
            if (!suite)
                lignes.push_back(le::Ligne(GE::Entete, le::Debut(textes.NombreDEleves + " : " +
                                                                     std::to_string(t.Eleves.size()),
                                                                 100)));
        } else {
            lignes.push_back(le::Ligne(GE::Entete, TexteEnteteEleves(t.Titre, suite, t.Eleves.size(), textes)));
        }
        lignes.push_back(le::Ligne(GE::Blanche));
        lignes.push_back(le::Ligne(GE::Titres));
    };
    const auto eleves = [&](const TTableauElevesImp& t, bool total) {
        // Checked before a pupil rather than after, so a table ending exactly at the foot of a
        // page gets no continued heading without pupils.
        for (const TEleveImp& e : t.Eleves) {
            // The last row ended a page: the table goes on under its heading, continued.
            if (!lignes.empty() && p.LignesSurPage() == 0)
                bloc(t, total, true);
            TLigneEleves l;
            l.Genre = GE::Eleve;
            l.Textes = e;
            lignes.push_back(std::move(l));
        }
    };
    if (unTableauParClasse) {
        for (const TTableauElevesImp& t : tableaux) {
            if (t.Eleves.empty())
                continue;
            if (unTableauParPage) {
                bloc(t, false, false);
                eleves(t, false);
                p.NouvellePage();
            } else {
                // Four lines are the three of the heading and one pupil; with three left the table
                // starts on a new page.
                if (p.PlaceRestante() < 4)
                    p.NouvellePage();
                bloc(t, false, false);
                eleves(t, false);
                lignes.push_back(le::Ligne(GE::Blanche));
                lignes.push_back(le::Ligne(GE::Blanche));
            }
        }
    } else if (!tableaux.empty() && !tableaux.front().Eleves.empty()) {
        // Only the first table is printed here, and only here does enteteTotal count.
        bloc(tableaux.front(), enteteTotal, false);
        eleves(tableaux.front(), enteteTotal);
    }
    // Numbering comes last so that it covers headings, blanks and page-filling lines as well, from
    // 1 without gaps.
    uint32_t rang = 0;
    for (TLigneEleves& l : lignes)
        l.Rang = ++rang;
    return std::move(lignes);
}
