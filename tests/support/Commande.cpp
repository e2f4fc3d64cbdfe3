/*
 * Runs a command through popen and gathers its output until end of file; the exit status is not
 * reported.
 */
#include "support/Commande.h"

#include <cstdio>

namespace vok::test {

std::string SortieDeCommande(const std::string& commande)
{
    std::string texte;
    if (FILE* tube = popen(commande.c_str(), "r")) {
        char tampon[4096];
        size_t n;
        while ((n = fread(tampon, 1, sizeof tampon, tube)) > 0)
            texte.append(tampon, n);
        pclose(tube);
    }
    return texte;
}

} // namespace vok::test
