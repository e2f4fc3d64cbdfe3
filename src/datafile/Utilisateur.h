#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TStream;

// Entry points of the users base for the shell, the loading and the opening of a base. The current user
// of the program is known by its code (at most 3 characters), empty until the shell sets it.

void FixerCodeUtilisateurCourant(std::string_view code);
const std::string& CodeUtilisateurCourant();

// The current user exists and is the supervisor.
bool EstSuperviseurCourant();
// The access level of the current user for a server profile (3, none, when the user is unknown).
uint8_t NiveauUtilisateurCourant(uint32_t profil);
// The current user administers the profile.
bool UtilisateurCourantAdministrateur(uint32_t profil);

// The current user looked up again in the users base (the opening and the saving do it).
void SelectionnerUtilisateurCourant();
