#pragma once

#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vok::test {

// The SMS gateway of the tests (tests/publication/passerelle-sms.py) on the loopback while it lives, named by
// the user's gateway setting of a configuration folder of its own: it records every request unscrambled and
// answers from the script given, else by itself (sends accepted, updates answered "received").
class PasserelleSMSDeTest {
public:
    explicit PasserelleSMSDeTest(const std::string& client = "C0123");
    ~PasserelleSMSDeTest();
    PasserelleSMSDeTest(const PasserelleSMSDeTest&) = delete;
    PasserelleSMSDeTest& operator=(const PasserelleSMSDeTest&) = delete;

    // The replies of the next requests, in order: JSON objects as the script reads them.
    void Scripter(const std::vector<std::string>& reponses);

    struct Requete {
        std::string Chemin;
        std::string TypeContenu;
        std::string Xml; // unscrambled, as the program wrote it (ISO-8859-1)
    };
    std::vector<Requete> Requetes() const;

    uint16_t Port() const { return FPort; }
    std::string Adresse() const;
    const DossierTemporaire& Dossier() const { return FDossier; }

private:
    DossierTemporaire FDossier{"vok-sms"};
    GardeVariable FConfiguration;
    pid_t FProcessus = -1;
    uint16_t FPort = 0;
};

// A JSON string of the text (quotes and escapes).
std::string TexteJson(const std::string& texte);

} // namespace vok::test
