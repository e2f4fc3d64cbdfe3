#pragma once

// What the MEF details of one MEF structure show: for each of its MEF subjects, the MEF and its head
// counts, by MEF then by head count; and which head-count columns say something.

#include <cstdint>
#include <string>
#include <vector>

struct TLigneInfoMEF {
    std::string Libelle; // the MEF's long label in lower case
    uint32_t Effectif = 0;
    uint32_t EffectifParClasse = 0;
    uint32_t EffectifParGroupe = 0;
    uint32_t Cle = 0; // Effectif + 1000 x the MEF's position in its code order
};

// The rows of the structure, in display order.
std::vector<TLigneInfoMEF> RemplirInfosMEFStructure(uint32_t structure);
// A column is shown only when its rows differ (never with a single row).
bool ColonneEffectifParClasseVisible(const std::vector<TLigneInfoMEF>& lignes);
bool ColonneEffectifParGroupeVisible(const std::vector<TLigneInfoMEF>& lignes);

// Left and top of the window near (x, y), kept inside the monitor (20 pixels from its right edge, 40 from
// its bottom).
struct TPlacementInfosMEF {
    int32_t Gauche = 0, Haut = 0;
};
TPlacementInfosMEF PlacerInfosMEF(int32_t x, int32_t y, int32_t moniteurGauche, int32_t moniteurHaut, int32_t moniteurLargeur,
                                  int32_t moniteurHauteur, int32_t largeur, int32_t hauteur);
