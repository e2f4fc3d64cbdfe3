#pragma once

#include <functional>

class QWidget;

// The folder's line of the interface's start-up: every unit of the list windows registers what it fills,
// and the shell hands over its members that the lists own (the period columns, the focused list, the selection
// window shown and hidden).
void InscrireListesInterface(std::function<void(bool, bool)>& afficherColonnesPeriodes,
                             std::function<QWidget*()>& listeAvecFocus, std::function<bool()>& selectionVisible,
                             std::function<void()>& cacherSelection);
