/*
 * Makes and checks password hashes with libsodium's crypto_pwhash functions. Both HashPassword and
 * VerifyPassword go through Initialiser first, because the library must be set up before use;
 * VerifyPassword also filters the stored text with IsPasswordHash.
 */
#include "platform/PasswordHash.h"

#include <sodium.h>

#include <new>

namespace {

void Initialiser()
{
    // The static runs sodium_init once, even with several threads; a failure is remembered and
    // raises again at each later call.
    static const bool pret = sodium_init() >= 0;
    if (!pret)
        throw std::bad_alloc();
}

} // namespace

std::string HashPassword(std::string_view motDePasse)
{
    Initialiser();
    char hache[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hache, motDePasse.data(), motDePasse.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::bad_alloc();
    return std::string(hache);
}

bool VerifyPassword(std::string_view hache, std::string_view motDePasse)
{
    if (!IsPasswordHash(hache))
        return false;
    Initialiser();
    // The stored form must be a terminated string shorter than the buffer size libsodium reads.
    std::string texte(hache);
    return crypto_pwhash_str_verify(texte.c_str(), motDePasse.data(), motDePasse.size()) == 0;
}

bool IsPasswordHash(std::string_view texte)
{
    return texte.size() < crypto_pwhash_STRBYTES && texte.find('\0') == std::string_view::npos &&
           (texte.starts_with("$argon2id$") || texte.starts_with("$argon2i$"));
}
