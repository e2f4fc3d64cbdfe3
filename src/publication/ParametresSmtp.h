#pragma once

#include "framework/base/Crochets.h"
#include "framework/services/ListeObjetTriable.h"
#include "platform/CourrielSmtp.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The user's connection settings of the mail, kept in the registry store: the program's own key
// "\Software\Tarvesk\Parametres SMTP" (its password sealed, platform/SecretsScelles.h), else the older key
// "\Software\Tarvesk\Internet" (read only), else the defaults. The system mail client's default account of
// the Windows registry has no counterpart here: that source is not read.

constexpr const char* CleParametresSmtp = "Software\\Tarvesk\\Parametres SMTP";
constexpr const char* CleAnciensParametresSmtp = "Software\\Tarvesk\\Internet";

// The settings of the first source that reads whole, else ParametresSmtpParDefaut. A password read in an
// older form (scrambled) is written back sealed at once.
void LireParametresSmtp(TypeParametresSmtp& parametres);
// The eleven values of the own key, the password sealed; false when the store or the key could not be
// written (the password is then not written at all).
bool EcrireParametresSmtp(const TypeParametresSmtp& parametres);
// Reads the settings and, when they are incomplete, asks the user for them (written when validated). The
// caller tests completeness again.
void VerifierParametresSmtp(TypeParametresSmtp& parametres);

// The older key's password text: even length, digits and upper-case A to F only (the empty text passes).
bool EstChaineHexa(std::string_view texte);
// Each pair of hexadecimal digits is one byte.
std::string HexaVersChaine(std::string_view texte);

// How the mail sender reaches the server of these settings: implicit TLS on port 465, and with a login
// STARTTLS required on any other port (a login never goes in clear); certificates are always checked.
TServeurSmtp ServeurSmtpDesParametres(const TypeParametresSmtp& parametres);

struct CrochetsParametresSmtp {
    // Shows the settings in their window; true, with the record changed, when the user validated.
    std::function<bool(TypeParametresSmtp& parametres)> Demander;
    VOK_PAR_INTERFACE(Demander, "publication/ui/FicheParametresSmtpSkinee", "la fenêtre des paramètres de connexion");
};
VOK_CROCHETS(CrochetsParametresSmtp, Demander);
CrochetsParametresSmtp& CrochetsDesParametresSmtp();

class TDemandeParametresSmtp {
public:
    TDemandeParametresSmtp() = delete;
    static bool Demander(TypeParametresSmtp& parametres);
};

// Gives the settings to the mail of the support service.
void InscrireParametresSmtp();
