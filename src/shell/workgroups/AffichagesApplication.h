#pragma once

#include <cstdint>
#include <string>

// The displays of the main window as the rest of the program names them.

// "VOK.CLA.VOK" in consultation, else the subject list "VOK.MAT.LISTE".
std::string CheminAffichageParDefaut();
void ActualiserAffichageCourant(int32_t argument);
void RedimensionnerAffichageCourant();
// The current display shown again through its own path, forced.
void ReafficherAffichageCourant();
// The path of the last display, kept while no base is shown and in the base's preferences (at most 50
// characters).
std::string CheminDernierAffichage();
void FixerCheminDernierAffichage(const std::string& chemin);
