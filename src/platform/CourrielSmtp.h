#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
    // The longest wait for the connection and for each reply of the server.
    long DelaiSecondes = 15;
    // The certificates of the authorities that sign the server's; empty: the system's.
    std::string FichierAutorites;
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
// Whether the text is a plain address "local@domain" in printable ASCII (dot-atoms both sides), with
// nothing that could end a command or a header: what alone goes into MAIL FROM and RCPT TO.
bool EstAdresseSimple(std::string_view adresse);
// The message as it goes after DATA: every line longer than 998 characters cut into lines of 998 (the rest
// on the following lines), lines ended by CR LF.
std::string CouperLignesSmtp(std::string_view message);

// One connection to the server for a batch of mails: the library's handle is kept from one step to the
// next, so that the connection opened by the first step (greeting, EHLO, STARTTLS and login as the settings
// ask) serves the following ones. A step that fails closes the connection (the library sends QUIT); the
// next step opens a new one.
class TSessionSmtp {
public:
    explicit TSessionSmtp(TServeurSmtp serveur);
    ~TSessionSmtp();
    TSessionSmtp(const TSessionSmtp&) = delete;
    TSessionSmtp& operator=(const TSessionSmtp&) = delete;

    TServeurSmtp& Serveur() { return FServeur; }
    const TServeurSmtp& Serveur() const { return FServeur; }
    bool Connectee() const { return FConnectee; }

    // Opens the connection when none is open (then a NOOP); true when it is open.
    bool Connecter();
    // MAIL FROM with the sender alone, then RSET: whether the server takes the sender.
    bool VerifierExpediteur();
    bool Reinitialiser();
    // One mail: MAIL FROM, one RCPT TO per recipient (plain addresses), DATA with the message's bytes as
    // given but for lines over 998 characters (CouperLignesSmtp). An address that is not plain is refused
    // before anything is sent.
    bool Envoyer(const std::vector<std::string>& destinataires, std::string_view message);
    // QUIT when connected.
    void Deconnecter();

    // The last step's failure: the library's code (0 when it succeeded, -1 for an address refused before
    // sending), its words, and the server's last reply line (empty when it gave none).
    int CodeErreur() const { return FCode; }
    const std::string& TexteErreur() const { return FTexte; }
    const std::string& DerniereReponse() const { return FReponse; }
    // The library's code of a time-out, a refused TLS, a certificate refused, a failed login.
    static bool EstDelaiDepasse(int code);
    static bool EstTlsAbsent(int code);
    static bool EstCertificatRefuse(int code);
    static bool EstConnexionImpossible(int code);

private:
    struct Poignee;
    bool RefuserAdresse(const std::string& adresse);
    bool Executer(const char* commande, const std::vector<std::string>* destinataires, const std::string* texte);

    TServeurSmtp FServeur;
    std::unique_ptr<Poignee> FPoignee;
    bool FConnectee = false;
    int FCode = 0;
    std::string FTexte;
    std::string FReponse;
};

struct ResultatEnvoiSmtp {
    bool Envoye = false;
    std::string Erreur; // the library's words, for the trace and the French sentence that wraps them
};

// The message composed with a fresh boundary and the current date, then sent on a session of its own.
ResultatEnvoiSmtp EnvoyerCourriel(const TServeurSmtp& serveur, const TCourrielHtml& courriel);
