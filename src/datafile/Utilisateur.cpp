/*
 * Keeps only the current user's code; each question looks it up in the users table first, since
 * the checks that follow read the current record.
 */
#include "datafile/Utilisateur.h"

#include "datafile/BaseUtilisateurs.h"
#include "datafile/Xi.h"

namespace {
std::string GCodeCourant;

// Makes the current user of the program the users table's current record.
bool ChercherCourant()
{
    return !GCodeCourant.empty() && ChercherUtilisateurDeCode(GCodeCourant);
}
} // namespace

void FixerCodeUtilisateurCourant(std::string_view code)
{
    // A longer code is cut: "ABCDE" is kept as "ABC". An empty one makes later lookups fail
    // without a search.
    GCodeCourant = std::string(code.substr(0, std::min<size_t>(code.size(), 3)));
}

const std::string& CodeUtilisateurCourant()
{
    return GCodeCourant;
}

bool EstSuperviseurCourant()
{
    return ChercherCourant() && EstSuperviseur();
}

uint8_t NiveauUtilisateurCourant(uint32_t profil)
{
    return ChercherCourant() ? NiveauUtilisateur(profil) : NiveauAucun;
}

bool UtilisateurCourantAdministrateur(uint32_t profil)
{
    return ChercherCourant() && AdministrateurDe(profil);
}

void SelectionnerUtilisateurCourant() { ChercherCourant(); }
