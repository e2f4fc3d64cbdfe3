/*
 * Takes the single XML member out of a zip archive into a newly made folder, and words the
 * refusals for the user. The checks run from cheapest to costliest: opening, member count and
 * name, announced size, then folder and extraction. Nothing is created on disk until the first
 * three have passed. The outcome travels in the Etat of the result, and a failed extraction
 * removes the folder it had been given.
 */
#include "exchange/sts/sconet/ArchiveSconet.h"

#include "framework/base/Format.h"
#include "platform/ArchiveZip.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace archive_sconet {

// Only the last four characters count, whatever their case: "Eleves.XML" passes and "xml" is too
// short. The cast to unsigned char is needed because tolower is undefined for negative values,
// which accented bytes can be.
bool ExtensionXML(const std::string& nom)
{
    if (nom.size() < 4)
        return false;
    std::string fin = nom.substr(nom.size() - 4);
    std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fin == ".xml";
}

// A folder of a random name made by this call only (an existing one is never taken), for the user alone.
bool CreerDossierFrais(const fs::path& parent, fs::path& dossier)
{
    std::random_device alea;
    std::mt19937_64 generateur(alea());
    for (int essai = 0; essai < 16; ++essai) {
        char nom[40];
        // Eleven characters of prefix, sixteen hexadecimal digits and the final zero make 28,
        // within the 40 of the buffer.
        std::snprintf(nom, sizeof nom, "vok-sconet-%016llx", static_cast<unsigned long long>(generateur()));
        const fs::path candidat = parent / nom;
        std::error_code ec;
        // True only when this call made the folder. An existing directory gives false without an
        // error, and the loop draws another name.
        if (fs::create_directory(candidat, ec)) {
            fs::permissions(candidat, fs::perms::owner_all, fs::perm_options::replace, ec);
            dossier = candidat;
            return true;
        }
        // A name already taken is worth another draw. Other errors, such as a missing parent or no
        // right to write, would come back on each try, so the search stops.
        if (ec && ec != std::errc::file_exists)
            return false;
    }
    return false;
}

} // namespace archive_sconet

TArchiveSconet DecompresserArchiveSconet(const fs::path& archive, const std::function<void(int32_t)>& progression,
                                         const fs::path& parent)
{
    using namespace archive_sconet;
    TArchiveSconet resultat;
    TLecteurZip lecteur;
    // A SCONET archive holds one member: more is no SCONET export, and is not listed further.
    const EtatArchive ouverture = lecteur.Ouvrir(archive, 16);
    // Going over a limit at opening means too many members, hence not an archive of this kind, and
    // it is ignored. The same state from Extraire further down is reported as too large.
    if (ouverture == EtatArchive::TropGrande) {
        resultat.Etat = EtatArchiveSconet::Ignoree;
        return resultat;
    }
    if (ouverture != EtatArchive::Lue) {
        resultat.Etat = EtatArchiveSconet::Corrompue;
        return resultat;
    }
    const auto& membres = lecteur.Membres();
    // The count is tested first, which makes reading membres[0] valid in the tests that follow.
    if (membres.size() != 1 || membres[0].Dossier || !ExtensionXML(membres[0].Nom)) {
        resultat.Etat = EtatArchiveSconet::Ignoree;
        return resultat;
    }
    std::error_code ec;
    const uint64_t tailleArchive = fs::file_size(archive, ec);
    if (ec) {
        resultat.Etat = EtatArchiveSconet::Corrompue;
        return resultat;
    }
    // The compressed member is no larger than the archive: its ratio is bounded through the archive's size.
    const uint64_t borne = std::min<uint64_t>(TailleMaxMembreSconet, tailleArchive * RapportMaxMembreSconet);
    if (membres[0].Taille > borne) {
        resultat.Etat = EtatArchiveSconet::TropVolumineuse;
        return resultat;
    }
    fs::path dossierParent = parent;
    if (dossierParent.empty())
        dossierParent = fs::temp_directory_path(ec);
    // `ec` is still clear from the size check unless the temporary folder could not be found, so
    // one test covers both failures.
    if (ec || !CreerDossierFrais(dossierParent, resultat.Dossier)) {
        resultat.Dossier.clear();
        resultat.Etat = EtatArchiveSconet::DossierImpossible;
        return resultat;
    }
    if (progression)
        progression(0);
    const fs::path cible = resultat.Dossier / NomMembreSconet;
    // Index 0 is the one member checked above. The bound is given again for the extraction, since
    // the test above saw only the size the archive announces.
    const EtatArchive extraction = lecteur.Extraire(0, cible, borne);
    if (extraction != EtatArchive::Lue) {
        // Removes a partly written copy with its folder. The path is then cleared, so the caller
        // has nothing to delete.
        fs::remove_all(resultat.Dossier, ec);
        resultat.Dossier.clear();
        resultat.Etat = extraction == EtatArchive::TropGrande           ? EtatArchiveSconet::TropVolumineuse
                        : extraction == EtatArchive::EcritureImpossible ? EtatArchiveSconet::DossierImpossible
                                                                        : EtatArchiveSconet::Corrompue;
        return resultat;
    }
    if (progression)
        progression(100);
    // Set on success only; the folder now passes to the caller with the file in it.
    resultat.Fichier = cible;
    resultat.Etat = EtatArchiveSconet::Decompressee;
    return resultat;
}

std::string MessageArchiveSconet(EtatArchiveSconet etat, const std::string& archive)
{
    switch (etat) {
    case EtatArchiveSconet::Corrompue:
        return "Fichier zip corrompu.";
    case EtatArchiveSconet::TropVolumineuse:
        return Format("L'archive %s contient un fichier trop volumineux.", {archive});
    case EtatArchiveSconet::DossierImpossible:
        return Format("L'archive %s n'a pas pu être décompressée\xc2\xa0: le dossier temporaire n'a pas pu être "
                      "écrit.",
                      {archive});
    // Covers the extracted and ignored states: an empty text means there is nothing to show.
    default:
        return {};
    }
}
