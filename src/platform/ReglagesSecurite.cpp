/*
 * Loads "name = value" settings in layers: each candidate file is read within a size bound, parsed
 * into a map and merged, so an entry from a later file replaces one of the same name. The parser
 * takes plain text and touches no file. A file reported as absent is passed over silently; one
 * that fails in another way is listed for the caller.
 */
#include "platform/ReglagesSecurite.h"

#include "platform/DossiersUtilisateur.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"

#include <optional>
#include <sstream>

namespace reglagessecurite {

std::string SansBlancs(std::string_view texte)
{
    // The carriage return counts as a blank, so lines ending in CRLF lose it here.
    const size_t debut = texte.find_first_not_of(" \t\r");
    if (debut == std::string_view::npos)
        return {};
    return std::string(texte.substr(debut, texte.find_last_not_of(" \t\r") - debut + 1));
}

} // namespace reglagessecurite

std::map<std::string, std::string> ReglagesDuTexte(std::string_view texte)
{
    using reglagessecurite::SansBlancs;
    std::map<std::string, std::string> valeurs;
    std::istringstream lignes{std::string(texte)};
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        const size_t egal = ligne.find('=');
        // "#" counts only as the first character after blanks: "a = b # c" keeps the value "b #
        // c".
        if (egal == std::string::npos || SansBlancs(ligne).starts_with('#'))
            continue;
        // The split is at the first "=", so "a = b=c" gives "a" the value "b=c".
        valeurs[SansBlancs(std::string_view(ligne).substr(0, egal))] = SansBlancs(std::string_view(ligne).substr(egal + 1));
    }
    return valeurs;
}

std::map<std::string, std::string> LireReglagesSecurite(std::string_view nom,
                                                        std::vector<std::filesystem::path>* endommages)
{
    std::map<std::string, std::string> valeurs;
    for (const std::filesystem::path& fichier :
         {DossierDonneesInstallation() / "securite" / nom, DossierConfigurationUtilisateur() / nom}) {
        EtatLecture etat = EtatLecture::Lu;
        const std::optional<std::string> texte = LireTexteBorne(fichier, TailleMaxReglageSecurite, &etat);
        if (!texte) {
            if (etat != EtatLecture::Absent && endommages != nullptr)
                endommages->push_back(fichier);
            continue;
        }
        for (auto& [cle, valeur] : ReglagesDuTexte(*texte))
            valeurs[cle] = std::move(valeur);
    }
    return valeurs;
}
