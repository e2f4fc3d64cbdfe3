#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

// What the core asks of the parameter windows: the GEP and STS-Web constructions and the merge open the
// parameters window (restricted to the establishment group after a new base) and the grid window.
struct CrochetsParametres {
    // The parameters window on a group and, when not empty, one of its tabs; returns once it is closed.
    std::function<void(bool seulementEtablissement, const std::string& groupe, const std::string& onglet)>
        OuvrirParametres;
    VOK_PAR_INTERFACE(OuvrirParametres, "settings/ui/FenetresParametres", "les fenêtres de paramètres");
    // The grid window: true when a new base file was made, or the conversion validated (the sequences added
    // at the start of the day, removed when negative, given back through the pointer when there is one).
    std::function<bool(bool conversion, int32_t* decalageDebut)> ParametrerGrille;
    VOK_PAR_INTERFACE(ParametrerGrille, "settings/ui/FenetresParametres", "les fenêtres de paramètres");
};
VOK_CROCHETS(CrochetsParametres, OuvrirParametres, ParametrerGrille);
CrochetsParametres& CrochetsDesParametres();
