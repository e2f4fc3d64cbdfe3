/*
 * Creates a registry key and writes one string value under it, first shortening each text to 255
 * bytes. Each write resets the error flag, and a failure at either step leaves a message naming
 * the path.
 */
#include "framework/files/VCLRegis.h"

#include "framework/base/Format.h"

namespace VCLRegis {

namespace {

std::string_view Court(std::string_view s)
{
    return s.substr(0, std::min<size_t>(s.size(), 255));
}

} // namespace

void TRegistre::EcrireValeur(RegistryRoot racine, std::string_view chemin, std::string_view valeur,
                             std::string_view nom)
{
    chemin = Court(chemin);
    valeur = Court(valeur);
    nom = Court(nom);
    // Only the flag is reset: DernierMessage keeps the text of an earlier failure, so it has
    // meaning only while Erreur is true.
    FErreur = false;
    std::optional<RegistryStore> store = RegistryStore::ForRoot(racine);
    if (!store || !store->CreateKey(chemin)) {
        FErreur = true;
        FDernierMessage = Format("CreateKey failed for path \"%s\"", {chemin});
        return;
    }
    if (!store->WriteString(chemin, nom, valeur)) {
        FErreur = true;
        FDernierMessage = Format("RegSetValueEx failed for path \"%s\" key \"%s\"", {chemin, nom});
    }
}

void TRegistre::EcrireValeurUtilisateur(std::string_view chemin, std::string_view nom, std::string_view valeur)
{
    // The value goes before the name here, the reverse of this method's own parameters.
    EcrireValeur(RegistryRoot::CurrentUser, chemin, valeur, nom);
}

} // namespace VCLRegis
