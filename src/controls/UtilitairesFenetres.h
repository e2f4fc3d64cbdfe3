#pragma once

// Small window routines several windows share: the next control of a tab order, windows kept above the others,
// and the split of a text at its last delimiter.

#include <string>
#include <string_view>

class QWidget;

// The control after `courant` in the container's tab order (before it when not `avant`), wrapping round, that can
// take the focus, stops the Tab key when `arretTab` asks it and has the container as parent when `memeParent` asks
// it; null when none does. A control outside the order starts the search from the last one (the first going back).
QWidget* ControleSuivant(QWidget* conteneur, QWidget* courant, bool avant, bool memeParent, bool arretTab);

// The window stays above the others.
bool EstAuPremierPlan(const QWidget* fenetre);
// True without a window or for one already above the others; otherwise it is put there, neither activated, moved
// nor sized, and the answer is false.
bool MettreAuPremierPlan(QWidget* fenetre);

// With one of the delimiters in the text, the tail becomes what follows the last one and the text what precedes
// it; otherwise the tail is empty and the text unchanged.
void SeparerAuDernierDelimiteur(std::string& texte, std::string_view delimiteurs, std::string& queue);
