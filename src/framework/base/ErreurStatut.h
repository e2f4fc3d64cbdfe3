#pragma once

#include <cstdint>
#include <string>

#include "framework/base/Erreur.h"

// Flags of an error's status, as bit numbers of the status byte.
enum TStatutErreur : uint8_t {
    seErreur = 2,
    seAvertissement = 3,
    seAbandon = 4,
    seArret = 5,
    seAJournaliser = 6,
    seAAfficher = 7,
};

// A set of status flags in one byte.
using TypeStatutErreur = uint8_t;

constexpr TypeStatutErreur Statut(std::initializer_list<TStatutErreur> drapeaux)
{
    TypeStatutErreur s = 0;
    for (TStatutErreur d : drapeaux)
        s = static_cast<TypeStatutErreur>(s | (1u << d));
    return s;
}

// An error with status flags telling whether it is logged, shown, only a warning, or stops the work.
// The status is neither written nor traced.
class TErreurStatut : public TErreur {
public:
    TErreurStatut(const std::string& message = std::string(), TypeStatutErreur statut = 0)
        : TErreur(message), Statut(statut)
    {
    }

    // None for none; otherwise a new error with the translated message of the database layer's
    // failures and the given status. The given error is freed.
    static TErreurStatut* DepuisErreurBaseDeDonnees(TErreur* erreur, TypeStatutErreur statut);

    bool EstErreur() const { return Drapeau(seErreur); }
    bool EstAvertissement() const { return Drapeau(seAvertissement); }
    bool EstAbandon() const { return Drapeau(seAbandon); }
    bool EstArret() const { return Drapeau(seArret); }
    bool EstAAfficher() const { return Drapeau(seAAfficher); }
    // Showing implies logging.
    bool EstAJournaliser() const { return Drapeau(seAJournaliser) || Drapeau(seAAfficher); }

    TypeStatutErreur Statut;

private:
    bool Drapeau(TStatutErreur d) const { return (Statut >> d) & 1u; }
};
