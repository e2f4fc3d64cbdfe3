#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TErreur;

// Folders (class-level only).
class TDirectory {
public:
    TDirectory() = delete;

    // Creates the folder and every missing folder above it; whether it exists afterwards.
    static bool Creer(std::string_view dossier);
    static bool Existe(std::string_view dossier);
    // The names (without folder) of the entries that are not folders, in listing order. A link counts as
    // what it is, not as what it points to.
    static std::vector<std::string> ListerFichiers(std::string_view dossier);
    static int32_t NombreFichiers(std::string_view dossier);
    // Deletes every entry of the folder; a link is removed itself, never followed. The first failure
    // stops the walk and is returned (none when all went well).
    static TErreur* ViderContenu(std::string_view dossier);
    // Removes the folder, its content first when asked; a failure to remove it hangs under the content's
    // error when there is one.
    static TErreur* Supprimer(std::string_view dossier, bool contenu);
};
