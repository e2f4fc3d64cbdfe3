#pragma once

#include "framework/services/ListeObjetTriable.h"
#include "platform/CourrielSmtp.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vok::test {

// How the test server behaves.
struct OptionsServeurSmtp {
    bool RefuserDestinataires = false;
    // A reply given in place of the usual one to a client line that begins with the text (any case): the
    // first pair that matches; the line then changes nothing ("RCPT TO:<x@" refuses that recipient alone).
    std::vector<std::pair<std::string, std::string>> Reponses;
    // Accepts connections and never says a word.
    bool Muet = false;
    // Offers STARTTLS on a certificate of its own (FichierCertificat), then AUTH PLAIN on the secure channel.
    bool StartTls = false;
    // Offers AUTH PLAIN on the clear channel.
    bool AuthentificationEnClair = false;
    // Keeps each mail's message; without, only its size (a test of hundreds of large mails).
    bool GarderMessages = true;
    // The login AUTH accepts.
    std::string Utilisateur = "college";
    std::string MotDePasse = "secret";
};

// An SMTP server on the loopback for the tests of the mail: it answers every connection in turn, records
// the envelope and the message of each mail it accepts and every line of the dialogue, and can refuse the
// recipients. No mail leaves the machine.
class ServeurSmtpDeTest {
public:
    struct Courrier {
        std::string De;
        std::vector<std::string> Pour;
        std::string Message; // as sent, without the final "." line, dots unstuffed
        size_t Taille = 0;   // of the message
    };

    explicit ServeurSmtpDeTest(bool refuserDestinataires = false);
    explicit ServeurSmtpDeTest(OptionsServeurSmtp options);
    ~ServeurSmtpDeTest();
    ServeurSmtpDeTest(const ServeurSmtpDeTest&) = delete;
    ServeurSmtpDeTest& operator=(const ServeurSmtpDeTest&) = delete;

    uint16_t Port() const { return FPort; }
    // Settings that send to this server (its certificate as the authority when it offers TLS).
    TServeurSmtp Reglages() const;
    // The user's connection settings of this server, as the settings window would keep them (no login).
    TypeParametresSmtp Parametres() const;
    std::vector<Courrier> Courriers() const;
    // Every line, "C: " what the client sent, "S: " what the server answered, in order.
    std::vector<std::string> Dialogue() const;
    // How many lines the client sent that begin with this command ("EHLO").
    size_t NombreCommandes(const std::string& commande) const;
    // The PEM file of the certificate the server made for itself (empty without TLS).
    const std::filesystem::path& FichierCertificat() const { return FCertificat; }

private:
    struct Tls;
    void Demarrer();
    void Servir();
    void Dialoguer(int client);

    OptionsServeurSmtp FOptions;
    int FEcoute = -1;
    uint16_t FPort = 0;
    std::filesystem::path FCertificat;
    Tls* FTls = nullptr;
    mutable std::mutex FVerrou;
    std::vector<Courrier> FCourriers;
    std::vector<std::string> FDialogue;
    std::thread FFil;
};

// The bytes of a base64 text (line ends ignored).
std::string DecoderBase64(const std::string& texte);

} // namespace vok::test
