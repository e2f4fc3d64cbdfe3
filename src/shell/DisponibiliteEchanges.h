#pragma once

#include "framework/base/Crochets.h"
#include "shell/CommandesEchanges.h"
#include "shell/TableDesCommandes.h"

#include <functional>
#include <utility>
#include <vector>

// The availability of an exchange command: every hook it calls is set; and the units those hooks wait for,
// which the wiring test names. A member that no longer waits (its unit filled it) simply names none.
struct TDisponibiliteEchange {
    TDisponibiliteCommande Test;
    std::vector<const AttenteCrochet*> Attentes;
};

// The VOK_ATTEND of a member of a hook struct; null once the member no longer waits.
#define VOK_ATTENTE_DE(Struct, m)                                                                                   \
    []<class C = Struct>() -> const AttenteCrochet* {                                                               \
        if constexpr (requires { C::VokAttente_##m; })                                                              \
            return &C::VokAttente_##m;                                                                              \
        else                                                                                                        \
            return nullptr;                                                                                         \
    }()
#define VOK_ECHANGE_ATTENTE(m) VOK_ATTENTE_DE(CrochetsCommandesEchanges, m),
#define VOK_ECHANGE_REMPLI(m) &&static_cast<bool>(CrochetsDesCommandesEchanges().m)
// Available when every named member of CrochetsCommandesEchanges is set.
#define VOK_SI(...)                                                                                                 \
    TDisponibiliteEchange{[] { return true VOK_CROCHETS_POUR_CHAQUE(VOK_ECHANGE_REMPLI, __VA_ARGS__); },            \
                          {VOK_CROCHETS_POUR_CHAQUE(VOK_ECHANGE_ATTENTE, __VA_ARGS__) nullptr}}

// Enters a command with its availability.
inline void InscrireCommandeEchange(const char* nom, std::function<void(TQxMenuItem*)> executer,
                                    TDisponibiliteEchange disponible)
{
    std::erase(disponible.Attentes, nullptr);
    TableDesCommandes().Inscrire(nom, {std::move(executer), std::move(disponible.Test)});
    TableDesCommandes().FixerAttentes(nom, std::move(disponible.Attentes));
}
