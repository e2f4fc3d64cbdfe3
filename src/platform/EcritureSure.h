#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// Every file the program writes goes through here, so that a crash or a failing disk never leaves a
// file half-written: the bytes go to a temporary file beside it, flushed to disk; the previous file is
// kept as a backup (a link, or a copy where links are refused); the temporary file is then renamed over
// the file and the folder flushed. Any failure leaves the previous file as it was, and says which step
// failed and the system's error code, for the caller to tell the user. A write that dies leaves at most its
// temporary file "<file>.tmp<process>", which the next write of the same file removes once that process no
// longer runs and no writer holds it locked; a file of any other name is never touched.

enum class EtapeEcriture : uint8_t {
    Aucune = 0,            // done
    SuppressionTemporaire, // a temporary file left by an earlier attempt could not be removed
    Creation,              // the temporary file could not be created
    Ecriture,
    Synchronisation, // flushing to disk
    SuppressionSauvegarde, // the previous backup could not be removed
    Sauvegarde,            // the previous file could not be kept as the backup
    Remplacement,          // the rename over the file
    Lecture,               // reading the source of a copy
    Existant,              // the destination of a copy exists and may not be replaced
};

struct ResultatEcriture {
    EtapeEcriture Etape = EtapeEcriture::Aucune;
    int Erreur = 0; // errno of the failed step
    explicit operator bool() const { return Etape == EtapeEcriture::Aucune; }
};

struct OptionsEcriture {
    std::filesystem::path Temporaire; // empty: "<file>.tmp<process>"; a fixed name is replaced by the next write
    std::filesystem::path Sauvegarde; // empty: "<file>.BAK"
    bool Sauvegarder = true;          // keep the previous file as the backup
    std::filesystem::perms Permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read;
};

ResultatEcriture EcrireFichierSur(const std::filesystem::path& fichier, std::string_view octets,
                                  const OptionsEcriture& options);
// With the default companions and these permissions; false when any step failed.
bool EcrireFichierSur(const std::filesystem::path& fichier, std::string_view octets,
                      std::filesystem::perms permissions = OptionsEcriture{}.Permissions);

// Copies a file so that the destination is either whole or left as it was (renamed over it, without a
// backup). The copy keeps the source's permissions. An existing destination is replaced only when asked.
ResultatEcriture CopierFichierSur(const std::filesystem::path& source, const std::filesystem::path& destination,
                                  bool remplacer);
inline bool CopierFichierSur(const std::filesystem::path& source, const std::filesystem::path& destination)
{
    return static_cast<bool>(CopierFichierSur(source, destination, true));
}

// ---- faults, for tests ----

// The calls of the file layer that a fault can hit.
enum class OperationFichier : uint8_t { Ouvrir, Ecrire, Synchroniser, Renommer, Lier, Supprimer, Nombre };

struct PanneFichier {
    OperationFichier Operation = OperationFichier::Ecrire;
    int Rang = 0;     // the k-th call of the operation fails (1-based); 0 never
    int Erreur = 5;   // errno given (EIO)
    bool Courte = false; // a write transfers half its bytes (at least one) instead of failing
};

// Puts a fault on the file layer while it lives and counts the calls of each operation made meanwhile.
// Guards nest: each one's fault strikes in turn.
class PanneFichierGuard {
public:
    explicit PanneFichierGuard(PanneFichier panne = {});
    ~PanneFichierGuard();
    PanneFichierGuard(const PanneFichierGuard&) = delete;
    PanneFichierGuard& operator=(const PanneFichierGuard&) = delete;

    int Appels(OperationFichier operation) const;
    bool Declenchee() const { return FDeclenchee; }

    // Used by the file layer.
    bool Frapper(OperationFichier operation);
    PanneFichierGuard* Precedente() const { return FPrecedente; }
    const PanneFichier Panne;

private:
    int FAppels[static_cast<int>(OperationFichier::Nombre)] = {};
    bool FDeclenchee = false;
    PanneFichierGuard* FPrecedente;
};
