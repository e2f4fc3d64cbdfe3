#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every whole file the program reads for itself goes through here, with a bound: a file larger than
// anything the program writes is refused before a byte is read, so a wrong or hostile file cannot
// exhaust memory.

enum class EtatLecture : uint8_t {
    Lu = 0,
    Absent,    // no such file
    TropGrand, // larger than the bound
    Illisible, // it exists but is no regular file or could not be read whole
    PasUnTexte, // read whole, but no text: a NUL byte, or bytes that are not UTF-8
};

// The bound of the small settings files shipped in the data folder or kept by the user (a key, a password,
// lines "name=value").
constexpr uintmax_t TailleMaxReglageSecurite = 64 * 1024;

// The whole content of the file; none when it is absent, larger than `borne` or unreadable (`etat` says which).
std::optional<std::string> LireFichierBorne(const std::filesystem::path& fichier, uintmax_t borne,
                                            EtatLecture* etat = nullptr);

// Whether the bytes are a text: UTF-8 (shortest forms, no surrogate) without a NUL byte.
bool EstUnTexte(std::string_view octets);

// A small text file read whole within `borne`, as LireFichierBorne; none also when its bytes are no text
// (`etat` PasUnTexte): a damaged settings file is refused whole rather than read in part.
std::optional<std::string> LireTexteBorne(const std::filesystem::path& fichier, uintmax_t borne,
                                          EtatLecture* etat = nullptr);
