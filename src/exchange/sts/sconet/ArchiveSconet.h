#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// A zip archive chosen in the SCONET import window: one XML member, taken out under a fixed name into a
// fresh private folder. Nothing of the archive is trusted: the stored name never reaches the disk, and the
// member's announced and inflated sizes are bounded, in bytes and against the archive's own size.

enum class EtatArchiveSconet : uint8_t {
    Decompressee = 0, // `Fichier` holds the XML copy, inside `Dossier`
    Ignoree,          // not one member, or a member that is no XML file: nothing to take, nothing shown
    Corrompue,        // not a zip archive, damaged, or a limit broken
    TropVolumineuse,  // the member is over the size bound or the ratio
    DossierImpossible // the private folder could not be made or written
};

struct TArchiveSconet {
    EtatArchiveSconet Etat = EtatArchiveSconet::Ignoree;
    // The fresh folder (empty when none was made); the caller owns it and deletes it.
    std::filesystem::path Dossier;
    std::filesystem::path Fichier;
};

// The bounds of a member: 256 MB inflated, 200 inflated bytes for one of the archive.
inline constexpr uint64_t TailleMaxMembreSconet = 256ull * 1024 * 1024;
inline constexpr uint64_t RapportMaxMembreSconet = 200;

// The fixed name of the taken-out member.
inline constexpr const char* NomMembreSconet = "sconet.xml";

// Takes the archive's only XML member out into a fresh folder made in `parent` (the system's temporary
// folder when empty); `progression` is told 0 then 100. A failure leaves no folder behind.
TArchiveSconet DecompresserArchiveSconet(const std::filesystem::path& archive,
                                         const std::function<void(int32_t pourcentage)>& progression = {},
                                         const std::filesystem::path& parent = {});

// The French message of a refused archive (none for a taken or ignored one).
std::string MessageArchiveSconet(EtatArchiveSconet etat, const std::string& archive);
