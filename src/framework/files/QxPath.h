#pragma once

#include <string>
#include <string_view>

// Paths (class-level only); POSIX paths, the separator is "/".
class TPath {
public:
    TPath() = delete;

    static constexpr char Separateur = '/';
    // The folder and the name joined by one separator, then expanded to a full path.
    static std::string AssemblerChemin(std::string_view dossier, std::string_view nom);
    // The full path: made absolute against the current folder, "." and ".." resolved in the text
    // (links are not followed). The empty text stays empty.
    static std::string DevelopperChemin(std::string_view nom);
    // A file or a folder is there.
    static bool Existe(std::string_view chemin);
};
