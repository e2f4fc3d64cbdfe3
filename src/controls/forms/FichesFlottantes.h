#pragma once

#include <functional>
#include <utility>

class QWidget;

// Forms waiting to be freed at the next idle pass: a form cannot be freed from its own handlers, nor
// while its caller still holds it after a modal run. The idle pass frees each one and clears the variable
// that referred to it.

// False for no form or one already registered. `effacerVariable` (may be empty) clears the variable that
// refers to the form once it is freed.
bool EnregistrerFicheFlottante(QWidget* fiche, std::function<void()> effacerVariable);
// The form and the variable that refers to it (may be null): set to null when it is freed.
template <class F>
bool EnregistrerFicheFlottante(F* fiche, F** variable)
{
    std::function<void()> effacer;
    if (variable != nullptr)
        effacer = [variable] { *variable = nullptr; };
    return EnregistrerFicheFlottante(static_cast<QWidget*>(fiche), std::move(effacer));
}
// Takes a form out without freeing it (its owner frees it on true); false for no form or one not registered.
bool RetirerFicheFlottante(QWidget* fiche);
// Frees every registered form in order and clears their variables (the idle pass).
void LibererFichesFlottantes();
// Whether the lists exist (made on the first registration, gone once empty).
bool RegistreFichesFlottantesExiste();
