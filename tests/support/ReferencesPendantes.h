#pragma once

#include <string>
#include <vector>

namespace vok::test {

// Every record of the current base holding a reference that names no record, one line each:
// "CLASSE 12 ProfPrincipal (octet 100) -> PROFESSEUR 7". The reference fields are those the table
// frame knows of each table (cadre::Liens); a table of the base without a description is a line too.
std::vector<std::string> ReferencesPendantes();

// The base's own check, reporting without repairing: the texts it signals, and whether it passed.
struct ResultatVerification {
    bool Reussie = true;
    std::vector<std::string> Signales;
};
ResultatVerification VerificationDeLaBase();

} // namespace vok::test
