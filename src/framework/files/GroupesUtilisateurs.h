#pragma once

#include <cstdint>

#include "datafile/BaseUtilisateurs.h"

// The users base's group routines under the names the file utilities know them by; arguments pass unchanged.
// AjouterGroupe, ModifierGroupe, LireGroupes and EcrireGroupes already carry the same names.

inline bool AssurerGroupeParDefaut(bool drapeau)
{
    return AssurerGroupeAdministration(drapeau);
}

inline bool LocaliserGroupe(uint32_t ident)
{
    return ChercherGroupeDIdent(ident);
}
