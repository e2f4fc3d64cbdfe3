#pragma once

// The rows the prints take from a list: its own content filled for the print's sort and scope, walked in
// display order, each row giving its print row or left out, then freed.

#include "printing/WinImpressionCommunVOK.h"

#include <cstdint>

// `ligne(contenu, position, imp)` gives the print row of a display position (false: left out).
template <class Contenu, class Options, class Ligne>
void LignesImpressionDuContenu(Contenu& contenu, TLignesContenuListeImp& lignes,
                               void (*remplir)(Contenu&, uint8_t colonne, Options options), uint8_t tri,
                               uint32_t drapeaux, uint32_t (*nombre)(const Contenu&), Ligne ligne,
                               void (*liberer)(Contenu&))
{
    lignes.clear();
    remplir(contenu, tri, static_cast<Options>(drapeaux));
    const uint32_t n = nombre(contenu);
    lignes.reserve(n);
    for (uint32_t position = 1; position <= n; ++position) {
        TLigneContenuListeImp imp{};
        if (ligne(contenu, position, imp))
            lignes.push_back(imp);
    }
    liberer(contenu);
}

// The same over a content whose rows are copied by position: `imprimer(copie, imp)` gives a row's print row.
template <class Contenu, class Options, class Copie>
void LignesImpressionDesCopies(Contenu& contenu, TLignesContenuListeImp& lignes,
                               void (*remplir)(Contenu&, uint8_t colonne, Options options), uint8_t tri,
                               uint32_t drapeaux, uint32_t (*nombre)(const Contenu&),
                               bool (*copier)(const Contenu&, uint32_t position, Copie&),
                               bool (*imprimer)(const Copie&, TLigneContenuListeImp&), void (*liberer)(Contenu&))
{
    LignesImpressionDuContenu(contenu, lignes, remplir, tri, drapeaux, nombre,
                              [copier, imprimer](const Contenu& c, uint32_t position, TLigneContenuListeImp& imp) {
                                  Copie copie{};
                                  return copier(c, position, copie) && imprimer(copie, imp);
                              },
                              liberer);
}
