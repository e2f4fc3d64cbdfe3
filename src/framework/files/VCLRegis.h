#pragma once

#include <string>
#include <string_view>

#include "framework/base/ObjetInterfacable.h"
#include "platform/RegistryStore.h"

// The registry component. It lives in a namespace named after its unit because the settings have a
// registry class of the same name.
namespace VCLRegis {

// Writes string values into the registry; failures set Erreur and DernierMessage, nothing is raised.
class TRegistre : public TObject {
public:
    // A key name kept for the caller; the component's own operations do not use it.
    std::string Racine;

    bool Erreur() const { return FErreur; }
    const std::string& DernierMessage() const { return FDernierMessage; }

    // Path, value and name are cut at 255 bytes, as the system's short strings were.
    void EcrireValeur(RegistryRoot racine, std::string_view chemin, std::string_view valeur, std::string_view nom);
    void EcrireValeurUtilisateur(std::string_view chemin, std::string_view nom, std::string_view valeur);

private:
    bool FErreur = false;
    std::string FDernierMessage;
};

} // namespace VCLRegis
