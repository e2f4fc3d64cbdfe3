#pragma once

#include "platform/CourrielSmtp.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vok::test {

// An SMTP server on the loopback for the tests of the mail: it answers every connection in turn, records
// the envelope and the message of each mail it accepts, and can refuse the recipients. No mail leaves the
// machine.
class ServeurSmtpDeTest {
public:
    struct Courrier {
        std::string De;
        std::vector<std::string> Pour;
        std::string Message; // as sent, without the final "." line, dots unstuffed
    };

    explicit ServeurSmtpDeTest(bool refuserDestinataires = false);
    ~ServeurSmtpDeTest();
    ServeurSmtpDeTest(const ServeurSmtpDeTest&) = delete;
    ServeurSmtpDeTest& operator=(const ServeurSmtpDeTest&) = delete;

    uint16_t Port() const { return FPort; }
    // Settings that send to this server.
    TServeurSmtp Reglages() const;
    std::vector<Courrier> Courriers() const;

private:
    void Servir();
    void Dialoguer(int client);

    int FEcoute = -1;
    uint16_t FPort = 0;
    bool FRefuser = false;
    mutable std::mutex FVerrou;
    std::vector<Courrier> FCourriers;
    std::thread FFil;
};

// The bytes of a base64 text (line ends ignored).
std::string DecoderBase64(const std::string& texte);

} // namespace vok::test
