#pragma once

#include <string>
#include <string_view>

// Files (class-level only).
class TFile {
public:
    TFile() = delete;

    // Something that is not a folder is there.
    static bool Existe(std::string_view fichier);
    static bool Supprimer(std::string_view fichier);
    // The last-write date as a local date-time (days since 30/12/1899); 0 when it cannot be had.
    static double DateModification(std::string_view fichier);
    // The name itself when it has a folder part, else its full path against the current folder.
    static std::string CheminComplet(std::string_view fichier);
};
