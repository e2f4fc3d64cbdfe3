#include "support/ServeurSmtpDeTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace vok::test {

ServeurSmtpDeTest::ServeurSmtpDeTest(bool refuserDestinataires) : FRefuser(refuserDestinataires)
{
    FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
    if (FEcoute < 0)
        throw std::runtime_error("socket");
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = 0;
    socklen_t taille = sizeof adresse;
    if (::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(FEcoute, 4) != 0 ||
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
        ::close(FEcoute);
        throw std::runtime_error("bind");
    }
    FPort = ntohs(adresse.sin_port);
    FFil = std::thread([this] { Servir(); });
}

ServeurSmtpDeTest::~ServeurSmtpDeTest()
{
    ::shutdown(FEcoute, SHUT_RDWR);
    ::close(FEcoute);
    FFil.join();
}

TServeurSmtp ServeurSmtpDeTest::Reglages() const
{
    TServeurSmtp s;
    s.Hote = "127.0.0.1";
    s.Port = FPort;
    s.AdresseExpediteur = "college@exemple.fr";
    s.NomExpediteur = "Collège Test";
    s.DelaiSecondes = 10;
    return s;
}

std::vector<ServeurSmtpDeTest::Courrier> ServeurSmtpDeTest::Courriers() const
{
    std::lock_guard verrou(FVerrou);
    return FCourriers;
}

void ServeurSmtpDeTest::Servir()
{
    for (;;) {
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
    std::string recu;
    const auto envoyer = [client](const std::string& s) { return ::send(client, s.data(), s.size(), MSG_NOSIGNAL); };
    // The next line the client sends, without its CR LF; false when it hung up.
    const auto ligne = [&](std::string& l) {
        for (;;) {
            const size_t fin = recu.find("\r\n");
            if (fin != std::string::npos) {
                l = recu.substr(0, fin);
                recu.erase(0, fin + 2);
                return true;
            }
            char tampon[4096];
            const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
            if (n <= 0)
                return false;
            recu.append(tampon, size_t(n));
        }
    };
    envoyer("220 test ESMTP\r\n");
    Courrier courrier;
    std::string l;
    while (ligne(l)) {
        std::string commande = l.substr(0, 4);
        for (char& c : commande)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (commande == "EHLO" || commande == "HELO") {
            envoyer("250 test\r\n");
        } else if (commande == "MAIL") {
            courrier = {};
            courrier.De = l.substr(l.find(':') + 1);
            envoyer("250 OK\r\n");
        } else if (commande == "RCPT") {
            if (FRefuser) {
                envoyer("550 refused\r\n");
                continue;
            }
            courrier.Pour.push_back(l.substr(l.find(':') + 1));
            envoyer("250 OK\r\n");
        } else if (commande == "DATA") {
            envoyer("354 go\r\n");
            std::string message;
            while (ligne(l) && l != ".")
                message += (l.rfind("..", 0) == 0 ? l.substr(1) : l) + "\r\n";
            courrier.Message = message;
            {
                std::lock_guard verrou(FVerrou);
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
