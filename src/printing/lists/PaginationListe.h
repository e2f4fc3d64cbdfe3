#pragma once

// The pages of the list prints that lay out their own lines: N data lines a page (the report's measured
// capacity), a block starting on a new page (blank lines up to the next multiple of N, none when the page
// is full already), a block kept whole on one page when it fits, and a block's headings repeated, with
// their continuation word, at the top of each page it runs onto.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// False, once the user was told that the page has no room ("FicImpStructureMEFServicesEspaceImpressionInsuffisant"
// under "WinImpressionImpressionImpossible"), when fewer than `minimum` lines (at least one) fit a page.
bool CapacitePageSuffisante(uint32_t capacite, uint32_t minimum);

template <class TLigne>
class TPaginationListe {
public:
    // The headings of a block: `suite` for the copy at the top of a continued page.
    using TEntetes = std::function<std::vector<TLigne>(bool suite)>;

    TPaginationListe(uint32_t capacite, std::function<TLigne()> blanche)
        : FCapacite(capacite), FBlanche(std::move(blanche))
    {
    }

    const std::vector<TLigne>& Lignes() const { return FLignes; }
    std::vector<TLigne>& Lignes() { return FLignes; }
    uint32_t Capacite() const { return FCapacite; }
    // Lines already on the current page (0 at the top of a page).
    uint32_t LignesSurPage() const { return FCapacite == 0 ? 0 : static_cast<uint32_t>(FLignes.size() % FCapacite); }
    uint32_t PlaceRestante() const { return FCapacite - LignesSurPage(); }

    // Blank lines up to the end of the current page; none at the top of a page.
    void NouvellePage()
    {
        if (FCapacite == 0)
            return;
        while (LignesSurPage() != 0)
            FLignes.push_back(FBlanche());
    }

    // The next `taille` lines on one page: a new page when they do not fit the rest of this one but fit
    // a page.
    void GarderEnsemble(uint32_t taille)
    {
        if (LignesSurPage() != 0 && taille > PlaceRestante() && taille <= FCapacite)
            NouvellePage();
    }

    // A block on a new page, under its headings.
    void CommencerBloc(TEntetes entetes)
    {
        NouvellePage();
        PoursuivreBloc(std::move(entetes));
    }
    // A block under its headings where the current page goes on.
    void PoursuivreBloc(TEntetes entetes)
    {
        FEntetes = std::move(entetes);
        if (FEntetes)
            for (TLigne& l : FEntetes(false))
                FLignes.push_back(std::move(l));
    }
    void TerminerBloc() { FEntetes = nullptr; }

    // A line of the block: on a page it continues, the headings come first.
    void Ajouter(TLigne ligne)
    {
        if (FEntetes && FCapacite != 0 && !FLignes.empty() && LignesSurPage() == 0)
            for (TLigne& l : FEntetes(true))
                FLignes.push_back(std::move(l));
        FLignes.push_back(std::move(ligne));
    }

private:
    uint32_t FCapacite;
    std::function<TLigne()> FBlanche;
    TEntetes FEntetes;
    std::vector<TLigne> FLignes;
};
