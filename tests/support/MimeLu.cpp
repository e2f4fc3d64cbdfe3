/*
 * Saves a mail in the test's folder, runs a Python script on it and cuts the script's output into
 * lines of tab-separated fields.
 */
#include "support/MimeLu.h"

#include "support/Commande.h"

#include <cstdlib>
#include <sstream>

namespace vok::test {

std::vector<std::vector<std::string>> LireMimeAvecPython(const DossierTemporaire& dossier, const std::string& message)
{
    EcrireFichier(dossier / "courrier.eml", message);
    const std::string sortie = SortieDeCommande("/usr/bin/python3 " + std::string(std::getenv("VOK_TEST_SOURCE_DIR")) +
                                                "/publication/lire-mime.py " + dossier.Fichier("courrier.eml"));
    std::vector<std::vector<std::string>> lignes;
    std::istringstream flux(sortie);
    for (std::string ligne; std::getline(flux, ligne);) {
        std::vector<std::string> champs;
        std::istringstream morceaux(ligne);
        // Two tabs in a row give an empty field, but a final tab adds none; an empty line gives an
        // entry without fields.
        for (std::string champ; std::getline(morceaux, champ, '\t');)
            champs.push_back(champ);
        lignes.push_back(champs);
    }
    return lignes;
}

} // namespace vok::test
