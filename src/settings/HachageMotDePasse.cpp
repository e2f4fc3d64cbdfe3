/*
 * Hashes passwords into libsodium's self-describing text form and checks clear text against it,
 * both calls first making sure the library is ready.
 */
#include "settings/HachageMotDePasse.h"

#include <sodium.h>

#include "framework/base/Exception.h"

namespace {

void InitialiserSodium()
{
    // Runs once per process; a failed start is remembered, so each later call throws too.
    static const bool pret = sodium_init() >= 0;
    if (!pret)
        throw Exception("libsodium");
}

} // namespace

std::string HacherMotDePasse(std::string_view clair)
{
    InitialiserSodium();
    char sortie[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(sortie, clair.data(), clair.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Exception("crypto_pwhash_str");
    return std::string(sortie);
}

bool VerifierHachageMotDePasse(const std::string& hache, std::string_view clair)
{
    InitialiserSodium();
    // A stored form needs room for its terminator within this size.
    if (hache.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hache.c_str(), clair.data(), clair.size()) == 0;
}
