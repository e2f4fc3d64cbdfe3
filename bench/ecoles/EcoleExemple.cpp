// Writes the example school of the checkout: `ecole-exemple data/exemples/College.vok` (scripts/ecole-exemple).
#include "ecoles/EcolesGenerees.h"

#include "framework/base/FormatSettings.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Exit codes: 2 for a wrong command line, 1 when the write fails or an exception is thrown, 0
    // on success.
    if (argc != 2) {
        std::fputs("Utilisation : ecole-exemple FICHIER.vok\n", stderr);
        return 2;
    }
    try {
        RestoreFrenchFormatSettings();
        // Registers the units and selects base 3, which EcrireEcoleExemple rebuilds and fills in
        // its turn.
        ecoles::PreparerBaseDeBanc();
        if (!ecoles::EcrireEcoleExemple(argv[1])) {
            std::fprintf(stderr, "L'école d'exemple n'a pas pu être écrite dans « %s ».\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
