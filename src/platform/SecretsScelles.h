#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Secrets the program must send later (the SMTP password) are kept sealed, never in clear: libsodium's
// secretbox (XSalsa20 and Poly1305) under a key of the user's own, kept in a file only the user can read
// beside the registry store (made on the first seal). A sealed value is the random nonce, then the cipher.

// The key's file: "cle-secrets" in the folder of the user's registry store.
std::filesystem::path FichierCleSecrets();

// The sealed bytes of the text; none when the key can be neither read nor made.
std::optional<std::vector<uint8_t>> ScellerSecret(std::string_view clair);

// The text back; none when the bytes are too short, damaged, or sealed under another key.
std::optional<std::string> OuvrirSecret(const std::vector<uint8_t>& scelle);

// The size of a sealed empty text: anything shorter is no seal.
size_t TailleMinimaleScelle();
