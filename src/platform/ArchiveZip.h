#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading a zip archive the user gives: its members listed, each read whole within a bound, or written
// under a name checked to stay inside the target folder. Nothing of an archive is trusted: the count of
// members, each announced size and the size actually inflated are all bounded, and a member is written
// through the durable writer only once it was read whole.

enum class EtatArchive : uint8_t {
    Lue = 0,
    Absente,            // no such file
    Illisible,          // not a zip archive, or damaged (a member's data or checksum wrong)
    TropGrande,         // too many members, or a member larger than the bound
    NomRefuse,          // a member's name that would leave the target folder
    EcritureImpossible, // the target could not be written
    SourceIllisible,    // a file to put into an archive could not be read
};

struct TMembreArchive {
    std::string Nom;    // as stored, "/" between folders
    uint64_t Taille = 0; // announced, inflated
    bool Dossier = false;
};

class TLecteurZip {
public:
    static constexpr size_t MembresMax = 4096;

    TLecteurZip();
    ~TLecteurZip();
    TLecteurZip(const TLecteurZip&) = delete;
    TLecteurZip& operator=(const TLecteurZip&) = delete;

    // The archive opened read-only and its members listed; an archive of more than `membresMax` members
    // is refused.
    EtatArchive Ouvrir(const std::filesystem::path& archive, size_t membresMax = MembresMax);
    const std::vector<TMembreArchive>& Membres() const { return FMembres; }
    // The whole content of a member: none when its announced or its inflated size passes `borne`, or
    // when it cannot be read whole (`etat` says which).
    std::optional<std::string> Lire(size_t index, uint64_t borne, EtatArchive* etat = nullptr) const;
    // A member read within `borne` and written as `cible` (no backup kept).
    EtatArchive Extraire(size_t index, const std::filesystem::path& cible, uint64_t borne) const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    std::vector<TMembreArchive> FMembres;
};

// A file to put into an archive, stored under `Nom` ("/" between folders).
struct TFichierAArchiver {
    std::string Nom;
    std::filesystem::path Source;
};

// The files deflated into one archive written through the durable writer: the archive is either whole
// or left as it was. Each source is read whole within `borne`; the first that fails is named in
// `enCause`, and nothing is written. `progression` is told the percentage done while the files are deflated.
EtatArchive EcrireArchiveZip(const std::filesystem::path& archive, const std::vector<TFichierAArchiver>& fichiers,
                             uint64_t borne, std::string* enCause = nullptr,
                             const std::function<void(int32_t pourcentage)>& progression = {});

// Where a stored member name lands inside `dossier`: none for an empty name, an absolute one, a drive
// ("C:"), a backslash, a NUL, or a "." or ".." part.
std::optional<std::filesystem::path> CheminMembreDansDossier(const std::filesystem::path& dossier,
                                                             std::string_view nom);

// Where a restored base's companion lands, by the member's extension in upper case (".CFG"); none for a
// member that is no companion.
using TCompagnonRestaure = std::function<std::optional<std::filesystem::path>(const std::string& extension)>;

// A compacted base restored: the archive's base member (".VOK", any case) written as `base`, each member that
// `compagnon` names written there, every other file member under its stored name inside the folder of `base`
// (names checked). Each member is bounded by `borne`. Every member is read and checked before a file is
// written, and a failure while writing removes the files this restoration made: Lue when every member was
// written, a base member among them. The member that failed (a refused name, a damaged or too large member) is
// named in `enCause`, or the path of a target that could not be written.
EtatArchive RestaurerBaseArchivee(const std::filesystem::path& archive, const std::filesystem::path& base,
                                  const TCompagnonRestaure& compagnon, uint64_t borne,
                                  std::string* enCause = nullptr);
