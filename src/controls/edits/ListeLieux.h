#pragma once

#include <cstdint>

class TQxbsSkinComboBox;

// The combo box of places: "Aucun", then every place by its label in alphabetical order. The place table's
// current record is kept.
void RemplirListeLieux(TQxbsSkinComboBox* liste);
// Selects a place as filled above: no place is item 0, the n-th place in alphabetical order item n.
void SelectionnerLieu(uint32_t lieu, TQxbsSkinComboBox* liste);
