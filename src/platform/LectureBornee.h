#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Every whole file the program reads for itself goes through here, with a bound: a file larger than
// anything the program writes is refused before a byte is read, so a wrong or hostile file cannot
// exhaust memory.

enum class EtatLecture : uint8_t {
    Lu = 0,
    Absent,    // no such file
    TropGrand, // larger than the bound
    Illisible, // it exists but is no regular file or could not be read whole
};

// The bound of the small settings files shipped in the data folder or kept by the user (a key, a password,
// lines "name=value").
constexpr uintmax_t TailleMaxReglageSecurite = 64 * 1024;

// The whole content of the file; none when it is absent, larger than `borne` or unreadable (`etat` says which).
std::optional<std::string> LireFichierBorne(const std::filesystem::path& fichier, uintmax_t borne,
                                            EtatLecture* etat = nullptr);
