#pragma once

// What the Edit and Extract menus' handlers share: calling a hook only when set, entering an item in the
// command table, and the refresh of every display.

#include "shell/TableDesCommandes.h"
#include "controls/lists/WinAffichage.h"

#include <functional>
#include <utility>

namespace commandes_menus {

template <class F, class... A>
void Appeler(const F& f, A&&... arguments)
{
    if (f)
        f(std::forward<A>(arguments)...);
}

inline void Entrer(const char* nom, std::function<void(TQxMenuItem*)> executer, TDisponibiliteCommande disponible)
{
    TableDesCommandes().Inscrire(nom, {std::move(executer), std::move(disponible)});
}

// An item that only calls its operation, available with it.
inline void Relayer(const char* nom, const std::function<void()>& operation)
{
    Entrer(nom, [&operation](TQxMenuItem*) { Appeler(operation); }, DisponibleSi(operation));
}

// Every display refreshed through the shell's refresh.
inline void ActualiserToutesLesVues()
{
    ActualiserAffichages(false, true, false, 0);
}

} // namespace commandes_menus
