#pragma once

#include "framework/base/ObjetInterfacable.h"

#include <cstdint>
#include <string>

// An object list that sorts itself with the comparison its descendant supplies.
class TListeObjetTriable : public TListeObjetsInterfacable {
public:
    explicit TListeObjetTriable(bool possedeObjets) : TListeObjetsInterfacable(possedeObjets) {}

    // Negative when a sorts before b, zero when equal, positive after.
    virtual int32_t Comparer(TObject* a, TObject* b, int32_t parametre, uint8_t octet) = 0;

    // Quicksort in place (not stable), passing both parameters to every comparison.
    void Trier(uint8_t octet, int32_t parametre);

    // Negative when a is greater than b: sorts by decreasing values.
    static int32_t ComparerDecroissant(uint32_t a, uint32_t b);

private:
    void TriRapide(int32_t bas, int32_t haut, uint8_t octet, int32_t parametre);
};

// The SMTP settings of the e-mail subsystem (the password is kept scrambled there).
struct TypeParametresSmtp {
    std::string NomServeur;
    uint16_t PortIpServeur = 0;
    std::string NomExpediteur;
    std::string AdresseExpediteur;
    std::string AdresseReponse;
    bool UtiliserProxy = false;
    std::string NomProxy;
    uint16_t PortIpProxy = 0;
    bool AvecAuthentification = false;
    std::string Identifiant;
    std::string MotDePasse;
};

// Every text empty, the server port 25 and the proxy port 8080.
const TypeParametresSmtp& ParametresSmtpParDefaut();

// True when the settings cannot be used to send: no server, port, sender name or address, or a proxy
// or an authentication asked for without what it needs. The reply address is never required.
bool ParametresSmtpIncomplets(const TypeParametresSmtp& p);
