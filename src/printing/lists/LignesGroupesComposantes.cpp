/*
 * Lays out two lists of groups with their components on pages of N lines, one arranged by class
 * and one group by group. Both decide on a page break before adding a block, by comparing its
 * height with the room left in the TPaginationListe, and append straight to its list of lines. The
 * first repeats the class titles when a class runs on to another page; the second writes titles
 * once per group. Numbering comes last, when titles and blank lines are all in place.
 */
#include "printing/lists/LignesGroupesComposantes.h"

#include "printing/lists/PaginationListe.h"

namespace lignes_groupes_composantes {

using L = TLigneGroupeEtComposante;
namespace GC = GenreLigneGroupeEtComposante;

// Title lines use the same fields as component lines, so the parameters are positions rather than
// meanings: the first title line passes the component heading as the class.
L Ligne(uint8_t genre, std::string nom, std::string classe = {}, std::string partition = {}, std::string partie = {},
        std::string effectif = {})
{
    L l;
    l.Genre = genre;
    l.Nom = std::move(nom);
    l.Classe = std::move(classe);
    l.Partition = std::move(partition);
    l.Partie = std::move(partie);
    l.Effectif = std::move(effectif);
    return l;
}

// Numbers run from 1 through the whole list, blank and title lines included, and do not restart on
// a new page. Calling it before the last line is added would leave later lines unnumbered.
template <class TLigne>
void Numeroter(std::vector<TLigne>& lignes)
{
    uint32_t n = 0;
    for (TLigne& l : lignes)
        l.Numero = ++n;
}

} // namespace lignes_groupes_composantes
namespace lgc = lignes_groupes_composantes;

std::vector<TLigneGroupeEtComposante> LignesGroupesEtComposantes(uint32_t N, const std::vector<TClasseGroupesImp>& classes,
                                                                 bool uneClasseParPage,
                                                                 const TTextesGroupeEtComposante& textes)
{
    namespace GC = GenreLigneGroupeEtComposante;
    if (N == 0)
        return {};
    TPaginationListe<TLigneGroupeEtComposante> p(N, [] { return TLigneGroupeEtComposante{}; });
    auto& lignes = p.Lignes();
    // Adds three lines, the 3 found in the size tests below; changing their number means changing
    // those tests too.
    const auto titre = [&](const std::string& classe, bool suite) {
        lignes.push_back(lgc::Ligne(GC::Classe, suite ? classe + "  " + textes.Suite : classe));
        lignes.push_back(lgc::Ligne(GC::Titre1, textes.Groupe, textes.Composante));
        lignes.push_back(
            lgc::Ligne(GC::Titre2, {}, textes.Classe, textes.Partition, textes.Partie, textes.Effectif));
    };
    // The next `taille` lines on the rest of this page, else on the next.
    const auto garder = [&](uint64_t taille) {
        // At the start of a page there is nothing to gain from a break, so none is made even if
        // the block is too tall.
        if (p.LignesSurPage() != 0 && taille > p.PlaceRestante())
            p.NouvellePage();
    };
    // The page is exactly full once a line stands on it and none is left.
    const auto pagePleine = [&] { return !lignes.empty() && p.LignesSurPage() == 0; };
    for (const TClasseGroupesImp& classe : classes) {
        // A class without groups leaves no trace, not even a title. A group without components
        // adds no line, but its class still gets the titles.
        if (classe.Groupes.empty())
            continue;
        uint64_t D = 0;
        for (const TGroupeDeClasseImp& g : classe.Groupes)
            D += g.Composantes.size();
        // Tries first to keep the whole class together, titles included. The test is strict: with
        // N = 40, 36 components are kept whole (39 lines), while 37 are left to the rules for
        // single groups.
        if (D + 3 < N)
            garder(D + 3);
        if (!uneClasseParPage) {
            const uint64_t d0 = classe.Groupes.front().Composantes.size();
            // A first group of a page or more still starts under the class title, on a page of its own.
            if (d0 + 3 < N)
                garder(d0 + 3);
            else
                p.NouvellePage();
        }
        titre(classe.Nom, false);
        for (const TGroupeDeClasseImp& g : classe.Groupes) {
            const uint64_t d = g.Composantes.size();
            // A group that could fit under the titles on a fresh page is moved there rather than
            // split. A larger one starts where it is and is cut by the loop below.
            if (d + 3 < N && (pagePleine() || d > p.PlaceRestante())) {
                p.NouvellePage();
                titre(classe.Nom, true);
            }
            int32_t etendue = 0;
            for (const TComposanteGroupeImp& c : g.Composantes) {
                // Checked before each component, so the titles are repeated only if another line
                // really follows. The count restarts because a group's extent is counted per page.
                if (pagePleine()) {
                    titre(classe.Nom, true);
                    etendue = 0;
                }
                TLigneGroupeEtComposante l = lgc::Ligne(GC::Composante, g.Nom, c.Classe, c.Partition, c.Partie, c.Effectif);
                // Holds the rank of the line within its group on this page, so the last one gives
                // the number of lines there. With N = 10, a group of 9 alone in its class gets 1
                // to 7 under the titles, then 1 and 2 on the next page.
                l.Etendue = ++etendue;
                lignes.push_back(std::move(l));
            }
        }
        if (uneClasseParPage)
            p.NouvellePage();
        else
            lignes.push_back({});
    }
    lgc::Numeroter(lignes);
    // The list belongs to the paginator and is held by reference, so without the move it would be
    // copied.
    return std::move(lignes);
}

std::vector<TLigneGroupeParGroupe> LignesGroupesParGroupe(uint32_t N, const std::vector<TGroupeParGroupeImp>& groupes,
                                                          const std::array<std::string, 3>& titresComposantes)
{
    namespace GG = GenreLigneGroupeParGroupe;
    if (N == 0)
        return {};
    TPaginationListe<TLigneGroupeParGroupe> p(N, [] { return TLigneGroupeParGroupe{}; });
    auto& lignes = p.Lignes();
    for (const TGroupeParGroupeImp& g : groupes) {
        // The block with the two blank lines before it.
        const uint64_t taille = g.Composantes.empty() ? 4 : g.Composantes.size() + 5;
        // The first group has no blank lines before it, nor does a group at the top of a page.
        // Elsewhere the block must fit with its two blanks: five components need 10 lines, so with
        // N = 20 and 10 lines used it still stays on the page.
        if (!lignes.empty()) {
            if (p.LignesSurPage() != 0 && taille > p.PlaceRestante())
                p.NouvellePage();
            else if (p.LignesSurPage() != 0)
                for (int i = 0; i < 2; ++i)
                    lignes.push_back({});
        }
        TLigneGroupeParGroupe titres;
        titres.Genre = GG::Titres;
        titres.Textes = g.Titres;
        lignes.push_back(std::move(titres));
        TLigneGroupeParGroupe groupe;
        groupe.Genre = GG::Groupe;
        groupe.Textes = g.Textes;
        lignes.push_back(std::move(groupe));
        // A group without components ends after its two lines, matching the height of 4 counted
        // above with the blanks.
        if (g.Composantes.empty())
            continue;
        TLigneGroupeParGroupe titresComp;
        titresComp.Genre = GG::TitresComposantes;
        // The three headings go to columns 0, 1 and 4 of the shared text array. Component lines
        // fill only 1 and 4, so names and sizes stand under the last two headings.
        titresComp.Textes[0] = titresComposantes[0];
        titresComp.Textes[1] = titresComposantes[1];
        titresComp.Textes[4] = titresComposantes[2];
        lignes.push_back(std::move(titresComp));
        for (const TComposanteParGroupeImp& c : g.Composantes) {
            TLigneGroupeParGroupe l;
            l.Genre = GG::Composante;
            l.Textes[1] = c.Nom;
            l.Textes[4] = c.Effectif;
            lignes.push_back(std::move(l));
        }
    }
    lgc::Numeroter(lignes);
    return std::move(lignes);
}
