#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An HTML mail with its attachments, written as a MIME message and sent to one SMTP server over libcurl.
// The message is composed here whole, so that what leaves is what the tests read; nothing of it is traced.

struct TServeurSmtp {
    std::string Hote;
    uint16_t Port = 25;
    bool SslDirect = false;  // "smtps://": TLS from the first byte
    bool StartTls = false;   // TLS asked after the greeting, refused when the server lacks it
    std::string Utilisateur; // empty: no login
    std::string MotDePasse;
    std::string AdresseExpediteur;
    std::string NomExpediteur;
    long DelaiSecondes = 30;
};

struct TPieceJointe {
    std::string TypeContenu; // "application/zip"
    std::string EnTete;      // one more header line of the part, without its line end
    std::string Octets;      // sent in base64
};

struct TCourrielHtml {
    std::string NomLogiciel;     // the sending program, in the "X-Mailer" header
    std::string VersionLogiciel; // "VOK Version 13.0.5.7"
    std::vector<std::string> Destinataires; // "<adresse>" or "adresse"
    std::string Sujet;
    std::string Html; // US-ASCII, lines ended by CR LF, none over 998 characters
    std::vector<TPieceJointe> PiecesJointes;
};

// The bytes as sent: headers, then a "multipart/mixed" body of the HTML part and the attachments
// (base64 in lines of 76 characters), CR LF line ends. `frontiere` and `date` are given by the caller
// so that a message can be compared byte for byte.
std::string ComposerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel, const std::string& frontiere,
                             const std::string& date);

// The address inside "<...>", or the text itself.
std::string AdresseNue(const std::string& destinataire);
std::string EncoderBase64(const std::string& octets, size_t largeurLigne);

struct ResultatEnvoiSmtp {
    bool Envoye = false;
    std::string Erreur; // the library's words, for the trace and the French sentence that wraps them
};

// The message composed with a fresh boundary and the current date, then sent.
ResultatEnvoiSmtp EnvoyerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel);
