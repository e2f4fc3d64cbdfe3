#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <array>
#include <cstdint>
#include <string>

// A colour set of seven shades, index 0 the lightest to index 6 the darkest. All seven at 0 stands for no
// set.
struct TJeuxCouleurs {
    std::array<TColor, 7> Couleurs{};
    std::string Nom;

    bool EstVide() const;
    friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

constexpr int32_t NombreJeuxCouleurs = 20;

// The named sets that skins and preferences offer; set 0 is the default one.
const std::array<TJeuxCouleurs, NombreJeuxCouleurs>& JeuxCouleursPredefinis();
const TJeuxCouleurs& JeuCouleursParDefaut();
// The purple set ("Violette"), the dialog boxes' own colours.
const TJeuxCouleurs& JeuCouleursViolet();
// Colour 3 of the default set: the border colour of rounded outlines.
constexpr TColor CouleurBordureParDefaut = CouleurHexa(0xB3B3B3);

// Names a colour set after the built-in set of the very same seven colours (whole 32-bit values, in
// order); false, the set left as it is, when none has them.
bool ReconnaitreJeuCouleurs(TJeuxCouleurs& jeu);
