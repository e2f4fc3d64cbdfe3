#pragma once

#include <filesystem>

// The user's folders of the program, created on demand with access for the user alone:
// configuration ($XDG_CONFIG_HOME/vok, else ~/.config/vok) for the registry store and settings,
// data ($XDG_DATA_HOME/vok, else ~/.local/share/vok) for what the program writes "beside itself"
// (archives, traces, preferences). An empty path when neither the variable nor HOME is usable.
std::filesystem::path DossierConfigurationUtilisateur();
std::filesystem::path DossierDonneesUtilisateur();
