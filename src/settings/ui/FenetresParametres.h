#pragma once

#include <string>

// The parameter windows' line of the interface's start-up: the core's way to both windows, and the hooks
// that the parameter windows ask of the units above them entered for the wiring test.
void InscrireFenetresParametres();

// The Options items and the menu-state rules: whether a group exists, and whether the object of an item
// (a group alone when the tab is empty) is the current member of its collection, or visible.
bool GroupeParametresExiste(const std::string& groupe);
bool ParametreEstCourant(const std::string& groupe, const std::string& onglet);
bool ParametreEstVisible(const std::string& groupe, const std::string& onglet);
// The groups' and tabs' visible flags computed again; true when one changed.
bool MettreAJourGroupesParametres();
