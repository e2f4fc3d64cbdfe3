#pragma once

#include "publication/DocumentMhtml.h"

#include <array>
#include <string>
#include <vector>

class TClientSmtp;

// An HTML mail: an MHTML document with its addresses and envelope headers, written whole for the client.
// (The system's name of the class begins with an underscore, which C++ keeps for itself.)
class TCourrierHtml : public TDocumentMhtml {
public:
    explicit TCourrierHtml(const std::string& frontiere);

    // 0 the direct recipients, 1 the copies, 2 the blind copies: "<address>" or FormerAdresse's form.
    std::array<std::vector<std::string>, 3> Adresses;
    std::string Objet;
    std::string XMailer;
    std::string IdentifiantMessage; // the Message-Id without its angle brackets
    double DateEnvoi = 0;

    // The envelope headers (From, Reply-To, TO, CC, Subject, Date, X-Mailer, Message-Id), the message text and
    // the recipients (the three lists, sorted, each address once whatever its case) handed to the client.
    virtual void PreparerClient(TClientSmtp& client) const;
};

// "<address>", after the quoted display name (first name and name joined by a blank) when there is one.
std::string FormerAdresse(const std::string& prenom, const std::string& nom, const std::string& adresse);
// "TO: first," then a line per further entry, TAB before, "," after all but the last; nothing for none.
std::vector<std::string> EcrireEnteteAdresses(const std::string& nom, const std::vector<std::string>& adresses);
// A date-time (days since 30 December 1899, local time) in the RFC 822 form "Tue, 5 Jan 2027 09:03:00 +0100",
// the offset from UTC with daylight saving ("-0000" when the system gives none).
std::string DateRfc822(double dateHeure);
