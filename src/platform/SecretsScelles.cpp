/*
 * Seals texts under a key kept in a file and opens them again. Sealing may create the key, then
 * puts a random nonce at the front of the buffer and encrypts behind it. Opening asks for an
 * existing key only, since a newly made one could not open anything sealed before. Both wipe their
 * copy of the key once the cipher call is done.
 */
#include "platform/SecretsScelles.h"

#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"
#include "platform/RegistryStore.h"

#include <sodium.h>

namespace fs = std::filesystem;

namespace secretsscelles {

bool SodiumPret()
{
    // The static runs sodium_init once, even with several threads; it answers 1 when the library
    // is already initialised, so only a negative result is a failure.
    static const bool pret = sodium_init() >= 0;
    return pret;
}

// The user's key; made and written (owner only) when absent or not a key, if `creer`.
std::optional<std::string> Cle(bool creer)
{
    if (!SodiumPret())
        return std::nullopt;
    const fs::path fichier = FichierCleSecrets();
    if (fichier.empty())
        return std::nullopt;
    if (std::optional<std::string> lue = LireFichierBorne(fichier, crypto_secretbox_KEYBYTES + 1);
        lue && lue->size() == crypto_secretbox_KEYBYTES) {
        // A key that others could read is theirs too: it is taken back for the user alone.
        std::error_code ignore;
        if ((fs::status(fichier, ignore).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
            fs::permissions(fichier, fs::perms::owner_read | fs::perms::owner_write, ignore);
        return lue;
    }
    if (!creer)
        return std::nullopt;
    std::string cle(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(cle.data()));
    OptionsEcriture options;
    options.Sauvegarder = false;
    options.Permissions = fs::perms::owner_read | fs::perms::owner_write;
    const bool ecrite = static_cast<bool>(EcrireFichierSur(fichier, cle, options));
    sodium_memzero(cle.data(), cle.size());
    if (!ecrite)
        return std::nullopt;
    // The key is read back from the file, so the caller seals only with a key that can be found
    // again; passing false ends the recursion after one level.
    return Cle(false);
}

} // namespace secretsscelles

fs::path FichierCleSecrets()
{
    const fs::path registre = RegistryStore::User().File();
    return registre.empty() ? fs::path() : registre.parent_path() / "cle-secrets";
}

size_t TailleMinimaleScelle()
{
    // 24 bytes of nonce and 16 of authentication tag: a text of 10 bytes seals to 50.
    return crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
}

std::optional<std::vector<uint8_t>> ScellerSecret(std::string_view clair)
{
    std::optional<std::string> cle = secretsscelles::Cle(true);
    if (!cle)
        return std::nullopt;
    std::vector<uint8_t> scelle(TailleMinimaleScelle() + clair.size());
    // A nonce must not serve twice under one key; drawing it anew also makes two seals of the same
    // text differ.
    randombytes_buf(scelle.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(scelle.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clair.data()), clair.size(), scelle.data(),
                          reinterpret_cast<const unsigned char*>(cle->data()));
    sodium_memzero(cle->data(), cle->size());
    return scelle;
}

std::optional<std::string> OuvrirSecret(const std::vector<uint8_t>& scelle)
{
    // This must come before the subtraction below, which is unsigned and would wrap on shorter
    // input.
    if (scelle.size() < TailleMinimaleScelle())
        return std::nullopt;
    std::optional<std::string> cle = secretsscelles::Cle(false);
    if (!cle)
        return std::nullopt;
    std::string clair(scelle.size() - TailleMinimaleScelle(), '\0');
    // The tag is verified as part of opening: a changed byte or another key gives a non-zero
    // result.
    const bool ouvert =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clair.data()),
                                   scelle.data() + crypto_secretbox_NONCEBYTES,
                                   scelle.size() - crypto_secretbox_NONCEBYTES, scelle.data(),
                                   reinterpret_cast<const unsigned char*>(cle->data())) == 0;
    sodium_memzero(cle->data(), cle->size());
    if (!ouvert)
        return std::nullopt;
    return clair;
}
