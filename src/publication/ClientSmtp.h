#pragma once

#include "framework/base/Erreur.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/services/ListeObjetTriable.h"
#include "platform/CourrielSmtp.h"

#include <memory>
#include <string>
#include <vector>

// The one SMTP client every mail of the program leaves through: the steps of a sending (connect, check the
// sender, send one message, reset, disconnect), each giving nothing on success or an error whose message
// ends with what the server said. It sends the message exactly as composed (lines over 998 characters cut),
// on one connection for a batch.

class TClientSmtp : public TObject {
public:
    TClientSmtp();
    ~TClientSmtp() override;

    // Server, port, the sender value ("\"name\" <address>"), the reply address and the login; the proxy
    // fields are not applied (the mail never goes through a proxy).
    void AppliquerParametres(const TypeParametresSmtp& parametres);

    std::unique_ptr<TErreur> Connecter();
    std::unique_ptr<TErreur> VerifierExpediteur();
    // Sends `Texte` to `Destinataires`. Recipients outside the in-house domain are confirmed one by one
    // first (DomaineInterne); an address that is not plain, or a display name holding a control character,
    // is refused before anything is sent.
    std::unique_ptr<TErreur> Envoyer();
    std::unique_ptr<TErreur> Reinitialiser();
    std::unique_ptr<TErreur> Deconnecter();
    // Connects, checks the sender, disconnects.
    std::unique_ptr<TErreur> Tester();
    // CR LF, "Message du serveur :", CR LF, then the server's last reply, or what went wrong without one.
    std::string MessageDuServeur() const;

    // The recipients of the next message: addresses, or "\"name\" <address>".
    std::vector<std::string> Destinataires;
    // The next message, composed whole (headers included), lines ended by CR LF.
    std::string Texte;
    // A message was handed to the server on this connection: the next one is preceded by a reset.
    bool ReinitialisationRequise = false;

    const std::string& Expediteur() const { return FExpediteur; }
    const std::string& AdresseReponse() const { return FAdresseReponse; }
    const std::string& Hote() const { return FSession.Serveur().Hote; }
    // The connection's settings (tests shorten the delays and name the test server's authority).
    TServeurSmtp& Serveur() { return FSession.Serveur(); }

private:
    std::unique_ptr<TErreur> Erreur(const std::string& message) const;

    TSessionSmtp FSession;
    std::string FExpediteur;
    std::string FAdresseReponse;
};

// The in-house mail domain of data/securite/domaine-interne.txt ("domaine = ..."; the user's file of the same
// name overrides it): a sender of that domain confirms every recipient outside it. Empty: no guard.
std::string DomaineInterne();
