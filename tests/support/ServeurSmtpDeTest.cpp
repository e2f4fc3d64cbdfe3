/*
 * Runs a small SMTP server on its own thread, serving one connection at a time on a loopback port
 * the system picks. Demarrer opens the socket, prepares the certificate if TLS is wanted, then
 * starts Servir, which hands each client to Dialoguer. Dialoguer answers the commands and records
 * lines and mails under FVerrou, which the reading methods take too before copying them. The
 * destructor closes the listening socket and joins the thread before it frees what the thread
 * uses.
 */
#include "support/ServeurSmtpDeTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vok::test {
namespace {

// A key and a self-signed certificate for 127.0.0.1 and localhost, made for this server alone.
bool FaireCertificat(EVP_PKEY*& cle, X509*& certificat)
{
    // The caller frees both objects, whether this succeeds or returns early.
    cle = EVP_EC_gen("P-256");
    certificat = X509_new();
    if (cle == nullptr || certificat == nullptr)
        return false;
    // The value counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(certificat, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificat), 1);
    // Valid from an hour ago, so a small clock difference does not matter, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificat), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificat), 24 * 3600);
    X509_set_pubkey(certificat, cle);
    X509_NAME* nom = X509_get_subject_name(certificat);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificat, nom);
    X509V3_CTX contexte;
    X509V3_set_ctx_nodb(&contexte);
    X509V3_set_ctx(&contexte, certificat, certificat, nullptr, nullptr, 0);
    // The alternative names let a client match the host by address or by name; CA:TRUE lets the
    // certificate serve as its own authority.
    for (const auto& [id, valeur] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &contexte, id, valeur);
        if (extension == nullptr)
            return false;
        X509_add_ext(certificat, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signed last, because the signature covers all that was set above.
    return X509_sign(certificat, cle, EVP_sha256()) > 0;
}

// One connection, clear or secure once STARTTLS is done.
struct CanalSmtp {
    // Closed by Servir, not here: the destructor ends only the TLS session, and runs before that
    // close.
    int Socket = -1;
    SSL* Ssl = nullptr;
    // Bytes received but not yet returned as lines; one read may bring several lines or part of
    // one.
    std::string Recu;

    ~CanalSmtp()
    {
        if (Ssl != nullptr) {
            SSL_shutdown(Ssl);
            SSL_free(Ssl);
        }
    }
    bool Envoyer(const std::string& s)
    {
        if (Ssl != nullptr)
            return SSL_write(Ssl, s.data(), int(s.size())) > 0;
        // MSG_NOSIGNAL makes a send to a client that hung up fail, where SIGPIPE would end the
        // test program.
        return ::send(Socket, s.data(), s.size(), MSG_NOSIGNAL) == ssize_t(s.size());
    }
    // The next line the client sends, without its CR LF; false when it hung up.
    bool Ligne(std::string& l)
    {
        for (;;) {
            // What is already held is searched before reading again, so "A\r\nB\r\n" received at
            // once gives two lines from one read.
            const size_t fin = Recu.find("\r\n");
            if (fin != std::string::npos) {
                l = Recu.substr(0, fin);
                Recu.erase(0, fin + 2);
                return true;
            }
            char tampon[4096];
            const ssize_t n = Ssl != nullptr ? SSL_read(Ssl, tampon, sizeof tampon)
                                             : ::recv(Socket, tampon, sizeof tampon, 0);
            if (n <= 0)
                return false;
            Recu.append(tampon, size_t(n));
        }
    }
};

std::string Majuscules(std::string texte)
{
    for (char& c : texte)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

} // namespace

// Defined here so that the header needs nothing from OpenSSL.
struct ServeurSmtpDeTest::Tls {
    SSL_CTX* Contexte = nullptr;
    ~Tls()
    {
        if (Contexte != nullptr)
            SSL_CTX_free(Contexte);
    }
};

ServeurSmtpDeTest::ServeurSmtpDeTest(bool refuserDestinataires)
{
    FOptions.RefuserDestinataires = refuserDestinataires;
    Demarrer();
}

ServeurSmtpDeTest::ServeurSmtpDeTest(OptionsServeurSmtp options) : FOptions(std::move(options))
{
    Demarrer();
}

void ServeurSmtpDeTest::Demarrer()
{
    FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
    if (FEcoute < 0)
        throw std::runtime_error("socket");
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below tells which.
    adresse.sin_port = 0;
    socklen_t taille = sizeof adresse;
    if (::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(FEcoute, 4) != 0 ||
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
        ::close(FEcoute);
        // Called from the constructors, so a throw means no destructor runs: the socket is closed
        // by hand first.
        throw std::runtime_error("bind");
    }
    FPort = ntohs(adresse.sin_port);
    if (FOptions.StartTls) {
        EVP_PKEY* cle = nullptr;
        X509* certificat = nullptr;
        FTls = new Tls;
        FTls->Contexte = SSL_CTX_new(TLS_server_method());
        const bool fait = FaireCertificat(cle, certificat) && FTls->Contexte != nullptr &&
                          SSL_CTX_use_certificate(FTls->Contexte, certificat) == 1 &&
                          SSL_CTX_use_PrivateKey(FTls->Contexte, cle) == 1;
        // The process number and the port keep servers alive at the same time from sharing a file.
        FCertificat = std::filesystem::temp_directory_path() /
                      ("vok-smtp-" + std::to_string(::getpid()) + "-" + std::to_string(FPort) + ".pem");
        // A null file stands for any failure so far, in the certificate, the context or the
        // opening.
        FILE* fichier = fait ? std::fopen(FCertificat.c_str(), "w") : nullptr;
        if (fichier != nullptr) {
            PEM_write_X509(fichier, certificat);
            std::fclose(fichier);
        }
        // The context holds its own references to the certificate and the key, so ours can go.
        X509_free(certificat);
        EVP_PKEY_free(cle);
        if (fichier == nullptr) {
            ::close(FEcoute);
            delete FTls;
            throw std::runtime_error("certificat");
        }
    }
    // Started last: the thread reads the options and the TLS context, which must be complete by
    // then.
    FFil = std::thread([this] { Servir(); });
}

ServeurSmtpDeTest::~ServeurSmtpDeTest()
{
    ::shutdown(FEcoute, SHUT_RDWR);
    ::close(FEcoute);
    // A dialogue under way is finished first, so this waits until its client quits or hangs up.
    FFil.join();
    delete FTls;
    if (!FCertificat.empty()) {
        std::error_code ignore;
        std::filesystem::remove(FCertificat, ignore);
    }
}

TServeurSmtp ServeurSmtpDeTest::Reglages() const
{
    TServeurSmtp s;
    s.Hote = "127.0.0.1";
    s.Port = FPort;
    s.AdresseExpediteur = "college@exemple.fr";
    s.NomExpediteur = "Collège Test";
    s.DelaiSecondes = 10;
    s.FichierAutorites = FCertificat.string();
    return s;
}

TypeParametresSmtp ServeurSmtpDeTest::Parametres() const
{
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = FPort;
    p.NomExpediteur = "Collège Test";
    p.AdresseExpediteur = "college@exemple.fr";
    return p;
}

std::vector<ServeurSmtpDeTest::Courrier> ServeurSmtpDeTest::Courriers() const
{
    std::lock_guard verrou(FVerrou);
    return FCourriers;
}

std::vector<std::string> ServeurSmtpDeTest::Dialogue() const
{
    std::lock_guard verrou(FVerrou);
    return FDialogue;
}

size_t ServeurSmtpDeTest::NombreCommandes(const std::string& commande) const
{
    // The "C: " prefix leaves the server's answers out. Message bodies are recorded only as a
    // size, so a body line beginning with "MAIL" is not counted.
    const std::string cherche = "C: " + Majuscules(commande);
    size_t n = 0;
    for (const std::string& ligne : Dialogue())
        n += Majuscules(ligne).starts_with(cherche) ? 1 : 0;
    return n;
}

void ServeurSmtpDeTest::Servir()
{
    for (;;) {
        // When the 200 ms pass without a client, poll returns 0 with no event set and the loop
        // starts again.
        pollfd attente{FEcoute, POLLIN, 0};
        if (::poll(&attente, 1, 200) < 0)
            return;
        if (attente.revents & (POLLERR | POLLHUP | POLLNVAL))
            return;
        if (!(attente.revents & POLLIN))
            continue;
        const int client = ::accept(FEcoute, nullptr, nullptr);
        if (client < 0)
            return;
        Dialoguer(client);
        ::close(client);
    }
}

void ServeurSmtpDeTest::Dialoguer(int client)
{
    CanalSmtp canal;
    canal.Socket = client;
    const auto noter = [this](const std::string& ligne) {
        std::lock_guard verrou(FVerrou);
        FDialogue.push_back(ligne);
    };
    const auto envoyer = [&](const std::string& reponse) {
        // Records each line of a reply apart: "250-test\r\n250 OK\r\n" is cut at 0 and 10 and ends
        // at 18. Every reply must end with CR LF, or this loop would not advance properly.
        // Recording comes before sending, so a client that has the answer finds it in the
        // dialogue.
        for (size_t debut = 0; debut < reponse.size();) {
            const size_t fin = reponse.find("\r\n", debut);
            noter("S: " + reponse.substr(debut, fin - debut));
            debut = fin + 2;
        }
        return canal.Envoyer(reponse);
    };
    std::string l;
    // Not even the greeting is sent; lines are recorded until the client hangs up.
    if (FOptions.Muet) {
        while (canal.Ligne(l))
            noter("C: " + l);
        return;
    }
    envoyer("220 test ESMTP\r\n");
    Courrier courrier;
    bool authentifie = false;
    while (canal.Ligne(l)) {
        noter("C: " + l);
        const std::string ligne = Majuscules(l);
        // Scripted replies come before every built-in command, QUIT included: with a scripted QUIT
        // the connection stays open until the client leaves. The CR LF is added here, not in the
        // option.
        const auto scripte = std::find_if(FOptions.Reponses.begin(), FOptions.Reponses.end(),
                                          [&](const auto& r) { return ligne.starts_with(Majuscules(r.first)); });
        if (scripte != FOptions.Reponses.end()) {
            envoyer(scripte->second + "\r\n");
            continue;
        }
        const std::string commande = ligne.substr(0, 4);
        const bool offreAuth = canal.Ssl != nullptr || FOptions.AuthentificationEnClair;
        if (commande == "EHLO") {
            // A dash after the code announces another line, a space the last one, so "250 OK" must
            // close the list.
            std::string r = "250-test\r\n";
            if (FTls != nullptr && canal.Ssl == nullptr)
                r += "250-STARTTLS\r\n";
            if (offreAuth && !authentifie)
                r += "250-AUTH PLAIN\r\n";
            envoyer(r + "250 OK\r\n");
        } else if (commande == "HELO") {
            envoyer("250 test\r\n");
        } else if (ligne == "STARTTLS" && FTls != nullptr && canal.Ssl == nullptr) {
            // Has to leave in clear: once Ssl is set, Envoyer and Ligne go through TLS.
            envoyer("220 go ahead\r\n");
            canal.Ssl = SSL_new(FTls->Contexte);
            SSL_set_fd(canal.Ssl, client);
            if (SSL_accept(canal.Ssl) != 1) {
                noter("S: (TLS refused by the client)");
                return;
            }
        } else if (ligne.starts_with("AUTH PLAIN") && offreAuth) {
            // "AUTH PLAIN " is 11 characters long. The token is cut from l, not from the
            // upper-case copy, since base64 depends on case.
            std::string jeton = l.size() > 11 ? l.substr(11) : std::string();
            if (jeton.empty()) {
                // Without a token on the command line, the client is asked to send it on a line of
                // its own.
                envoyer("334 \r\n");
                if (!canal.Ligne(jeton))
                    return;
                noter("C: " + jeton);
            }
            // An empty identity, the user and the password, parted by zero bytes: the default
            // login makes 1 + 7 + 1 + 6 = 15 bytes. The first zero is built by count because a
            // literal would end at it.
            const std::string attendu = std::string(1, '\0') + FOptions.Utilisateur + '\0' + FOptions.MotDePasse;
            authentifie = DecoderBase64(jeton) == attendu;
            envoyer(authentifie ? "235 authenticated\r\n" : "535 authentication failed\r\n");
        } else if (commande == "MAIL") {
            // A new sender drops the recipients gathered before.
            courrier = {};
            // "MAIL FROM:<a@b>" leaves "<a@b>"; without a colon, npos + 1 is 0 and the whole line
            // is kept.
            courrier.De = l.substr(l.find(':') + 1);
            envoyer("250 OK\r\n");
        } else if (commande == "RCPT") {
            if (FOptions.RefuserDestinataires) {
                envoyer("550 refused\r\n");
                continue;
            }
            courrier.Pour.push_back(l.substr(l.find(':') + 1));
            envoyer("250 OK\r\n");
        } else if (commande == "DATA") {
            envoyer("354 go\r\n");
            std::string message;
            // A client doubles a leading dot so that it is not taken for the end: "..x" becomes
            // ".x" again.
            while (canal.Ligne(l) && l != ".")
                message += (l.rfind("..", 0) == 0 ? l.substr(1) : l) + "\r\n";
            // Measured before the move below empties the message.
            courrier.Taille = message.size();
            if (FOptions.GarderMessages)
                courrier.Message = std::move(message);
            {
                // Recorded before the final answer, so a client told "queued" can find its mail in
                // Courriers at once.
                std::lock_guard verrou(FVerrou);
                FDialogue.push_back("C: (" + std::to_string(courrier.Taille) + " octets)");
                FCourriers.push_back(courrier);
            }
            envoyer("250 queued\r\n");
        } else if (commande == "QUIT") {
            envoyer("221 bye\r\n");
            return;
        } else {
            envoyer("250 OK\r\n");
        }
    }
}

std::string DecoderBase64(const std::string& texte)
{
    std::string r;
    uint32_t accu = 0;
    int bits = 0;
    for (const char c : texte) {
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        // strchr would find the closing zero of the alphabet, hence the test on c. Line ends and
        // "=" are not in the alphabet and are skipped.
        const char* p = c != '\0' ? std::strchr(alphabet, c) : nullptr;
        if (p == nullptr)
            continue;
        accu = (accu << 6) | uint32_t(p - alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            r += char((accu >> bits) & 0xFF);
        }
    }
    return r;
}

} // namespace vok::test
