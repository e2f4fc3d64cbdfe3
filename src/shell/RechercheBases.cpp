/*
 * Finds files by name over the mounted file systems and keeps the results sortable. The user's
 * text becomes a wildcard pattern, the mount list is reduced to the places worth searching, and a
 * breadth-first walk hands each match to the caller through callbacks. The results table pairs
 * fixed-size records, which carry the sort keys, with a side vector holding the full entries. A
 * rank stored in each record links the two, so entries of that vector must keep their positions.
 */
#include "shell/RechercheBases.h"

#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/ComparaisonCles.h"

#include <dirent.h>
#include <mntent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <set>
#include <utility>

namespace {

// Works byte by byte, so the result has the same length as the input and a position found in it is
// valid in the original text too.
std::string EnMajuscules(std::string texte)
{
    for (char& c : texte)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

// Upper case, because the texts searched are folded with EnMajuscules first. The order matters to
// MotifDeRecherche, which tries them in turn: for "a.bak.vok" it finds ".VOK" before it ever looks
// for ".BAK".
constexpr const char* ExtensionsDeBase[] = {".VOK", ".BAK", ".TMP", ".ARCH"};

bool Correspond(const char* n, const char* m)
{
    // Iterative wildcard match with one backtrack point: linear in practice, never exponential.
    const char* etoile = nullptr;
    // Start of the part of the name not yet given to the last star. With "*.VOK" and "ab.vok", "a"
    // and then "b" fail against ".", each failure moves this one byte on, and the rest then
    // matches from the dot.
    const char* reprise = nullptr;
    while (*n != '\0') {
        // The star first takes nothing; the fallback below widens it by one byte per failure. A
        // later star replaces the earlier one as the point to return to.
        if (*m == '*') {
            etoile = m++;
            reprise = n;
        } else if (*m != '\0' &&
                   (*m == '?' || std::toupper(static_cast<unsigned char>(*m)) ==
                                     std::toupper(static_cast<unsigned char>(*n)))) {
            ++m;
            ++n;
        } else if (etoile != nullptr) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can match nothing, may remain in the pattern.
    while (*m == '*')
        ++m;
    return *m == '\0';
}

} // namespace

std::string MotifDeRecherche(std::string& texte)
{
    if (texte.find('.') == std::string::npos)
        texte += ".Vok";
    // The search runs on a folded copy while the cut is made in the text itself, so the pattern
    // keeps the user's case: "client" gives "client.Vok".
    const std::string majuscules = EnMajuscules(texte);
    for (const char* extension : ExtensionsDeBase) {
        const size_t point = majuscules.find(extension);
        if (point != std::string::npos)
            return texte.substr(0, std::min(texte.size(), point + 5));
    }
    return "*";
}

bool CorrespondAuMotif(const std::string& nom, const std::string& motif)
{
    return Correspond(nom.c_str(), motif.c_str());
}

bool CheminDeBase(const std::string& chemin)
{
    // A substring test, not a test of the ending: "client.vok.old" counts as well.
    const std::string majuscules = EnMajuscules(chemin);
    return std::any_of(std::begin(ExtensionsDeBase), std::end(ExtensionsDeBase),
                       [&](const char* e) { return majuscules.find(e) != std::string::npos; });
}

std::string TexteTaille(int64_t taille, const std::string& unite)
{
    // The integer division drops the remainder before one is added, so 1500 gives 2 and an exact
    // 2048 gives 3. The unit is appended as it is, any space must come with it.
    if (taille >= 1024)
        return std::to_string(taille / 1024 + 1) + unite;
    return std::to_string(taille);
}

std::vector<std::string> PointsDeRecherche(const std::vector<TMontage>& montages)
{
    static const std::set<std::string, std::less<>> reseau = {"nfs", "nfs4", "cifs", "smb3", "smbfs",
                                                             "fuse.sshfs", "9p", "davfs", "fuse.davfs2"};
    static const std::set<std::string, std::less<>> memoire = {"tmpfs", "ramfs"};
    static const std::set<std::string, std::less<>> optique = {"iso9660", "udf"};
    // The slash added before the prefix test keeps a neighbour such as "/developer" from passing
    // for a folder under "/dev".
    auto systeme = [](const std::string& point) {
        for (const char* d : {"/proc", "/sys", "/dev", "/run"})
            if (point == d || point.rfind(std::string(d) + "/", 0) == 0)
                return true;
        return false;
    };
    std::vector<std::string> points;
    for (const TMontage& m : montages) {
        // A squashfs mount is a read-only image, often on a /dev/loop device, so the device prefix
        // alone would let it in.
        const bool disque = m.Peripherique.rfind("/dev/", 0) == 0 && m.Type != "squashfs";
        // A container's root has no device of its own but holds the user's files.
        const bool racine = m.Point == "/" && m.Type == "overlay";
        const bool retenu = disque || racine || reseau.count(m.Type) != 0 || optique.count(m.Type) != 0 ||
                            (memoire.count(m.Type) != 0 && !systeme(m.Point));
        // The system folders are refused whatever the type. A point mounted over twice appears
        // twice in the list but is kept once, at its first position.
        if (retenu && !systeme(m.Point) &&
            std::find(points.begin(), points.end(), m.Point) == points.end())
            points.push_back(m.Point);
    }
    return points;
}

std::vector<TMontage> MontagesDuSysteme()
{
    std::vector<TMontage> montages;
    FILE* f = setmntent("/proc/self/mounts", "r");
    if (f == nullptr)
        return montages;
    mntent entree{};
    char tampon[4096];
    // The entry's strings point into the buffer, which the next call overwrites; building the
    // TMontage copies them in time.
    while (getmntent_r(f, &entree, tampon, sizeof tampon) != nullptr)
        montages.push_back({entree.mnt_fsname, entree.mnt_dir, entree.mnt_type});
    endmntent(f);
    return montages;
}

TBilanRecherche ChercherFichiers(const std::string& racine, const std::string& motif, const TSuiviRecherche& suivi)
{
    TBilanRecherche bilan;
    // Device and inode together identify a folder, so one reachable by two paths, as with a bind
    // mount, is listed only the first time.
    std::set<std::pair<dev_t, ino_t>> vus;
    std::vector<std::string> premiere;
    std::vector<std::string> seconde;

    // Lists one folder: its sub-folders into the queue, its matching entries to the caller.
    auto lister = [&](const std::string& dossier, std::vector<std::string>& file) {
        struct stat s {};
        // lstat describes a link itself, so a link is never taken for a folder; this holds for the
        // root as well, which then gives a result with zero folders.
        if (::lstat(dossier.c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || !vus.insert({s.st_dev, s.st_ino}).second)
            return;
        if (DIR* d = ::opendir(dossier.c_str())) {
            // Keeps the root "/" from producing paths such as "//home".
            const std::string prefixe = dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";
            while (const dirent* e = ::readdir(d)) {
                const std::string nom = e->d_name;
                if (nom == "." || nom == "..")
                    continue;
                struct stat f {};
                if (::lstat((prefixe + nom).c_str(), &f) != 0)
                    continue;
                // Folders are only queued here, so this directory is closed before any of them is
                // opened. A folder also goes on to the name test and is reported like a file when
                // it matches.
                if (S_ISDIR(f.st_mode))
                    file.push_back(prefixe + nom);
                if (CorrespondAuMotif(nom, motif)) {
                    ++bilan.Trouves;
                    if (suivi.Trouve)
                        suivi.Trouve({nom, dossier, static_cast<int64_t>(f.st_size), static_cast<int64_t>(f.st_mtime)});
                }
            }
            ::closedir(d);
        }
        // Counted even when opendir failed, but not when the folder was refused above.
        ++bilan.Dossiers;
        if (suivi.Progression)
            suivi.Progression(bilan.Trouves, bilan.Dossiers);
    };

    lister(racine, premiere);
    std::vector<std::string>* courante = &premiere;
    std::vector<std::string>* suivante = &seconde;
    while (!courante->empty()) {
        suivante->clear();
        for (const std::string& dossier : *courante) {
            // The root has already been listed by now, so a stop request takes effect from the
            // second folder on. The totals reached so far are returned.
            if (suivi.AvantDossier && suivi.AvantDossier()) {
                bilan.Arretee = true;
                return bilan;
            }
            // Sub-folders go to the other queue; adding to the one being iterated could move its
            // strings and invalidate the loop's reference.
            lister(dossier, *suivante);
        }
        std::swap(courante, suivante);
    }
    return bilan;
}

// One record: the names in the French order as length-prefixed Windows-1252 strings, then the 64-bit size
// and date, and the rank of the full entry (UTF-8 names) in the side list.
struct TTableFichiersTrouves::Article {
    // Byte 0 holds the length, leaving 255 bytes for the text.
    uint8_t Nom[256];
    uint8_t Dossier[256];
    int64_t Taille;
    int64_t Date;
    uint32_t Rang;
};

namespace {

int32_t ComparerEntiers64(const void* a, const void* b, uint32_t)
{
    // Copied out so that the key need not be aligned. The values are compared rather than
    // subtracted, since a difference such as 5000000000 would not fit the 32-bit result.
    int64_t x = 0;
    int64_t y = 0;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void EcrireChaineCourte(uint8_t (&champ)[256], const std::string& utf8)
{
    const std::string ansi = Utf8VersWindows1252(utf8);
    // Longer text is cut for the sort key only; the full name stays in the side list.
    const size_t n = std::min<size_t>(ansi.size(), 255);
    champ[0] = static_cast<uint8_t>(n);
    std::memcpy(champ + 1, ansi.data(), n);
}

} // namespace

TTableFichiersTrouves::TTableFichiersTrouves()
{
    // The table must exist before the keys are set, because they are described by the addresses of
    // fields in its record. The index numbers 1 to 4 are the values of the enum.
    XiCreerTable(FTable, 0, sizeof(Article), 4);
    for (int32_t i = 1; i <= 4; ++i)
        XiDefinirIndex(FTable, i, 1, false);
    XiDefinirCle(FTable, ParNom, 1, FTable->Nom, sizeof FTable->Nom, ComparerChainesCourtes);
    XiDefinirCle(FTable, ParDossier, 1, FTable->Dossier, sizeof FTable->Dossier, ComparerChainesCourtes);
    XiDefinirCle(FTable, ParTaille, 1, &FTable->Taille, sizeof FTable->Taille, ComparerEntiers64);
    XiDefinirCle(FTable, ParDate, 1, &FTable->Date, sizeof FTable->Date, ComparerEntiers64);
}

TTableFichiersTrouves::~TTableFichiersTrouves()
{
    XiDetruireTable(FTable);
}

void TTableFichiersTrouves::Ajouter(const TFichierTrouve& fichier)
{
    EcrireChaineCourte(FTable->Nom, fichier.Nom);
    EcrireChaineCourte(FTable->Dossier, fichier.Dossier);
    FTable->Taille = fichier.Taille;
    FTable->Date = fichier.Date;
    // Taken before the push_back, so it is the position the new entry is about to get: 0 for the
    // first.
    FTable->Rang = static_cast<uint32_t>(FFichiers.size());
    FFichiers.push_back(fichier);
    XiAjouter(FTable);
}

bool TTableFichiersTrouves::Retirer(const std::string& dossier, const std::string& nom)
{
    for (bool ok = XiPremier(FTable, 0); ok; ok = XiSuivant(FTable, 0)) {
        // Compares the full UTF-8 names, not the shortened keys. The entry stays in FFichiers
        // after the record is deleted, because erasing it would shift the ranks held by later
        // records.
        const TFichierTrouve& f = FFichiers[FTable->Rang];
        if (f.Dossier == dossier && f.Nom == nom)
            return XiSupprimer(FTable);
    }
    return false;
}

uint32_t TTableFichiersTrouves::Nombre() const
{
    // Asks the table, since FFichiers still counts removed entries.
    return XiNombreArticles(FTable);
}

std::vector<TFichierTrouve> TTableFichiersTrouves::DansLOrdre(Index index) const
{
    std::vector<TFichierTrouve> fichiers;
    // Each step loads a record into FTable, whose rank leads to the full entry. Although the
    // method is const, it moves the table's current record.
    for (bool ok = XiPremier(FTable, index); ok; ok = XiSuivant(FTable, index))
        fichiers.push_back(FFichiers[FTable->Rang]);
    return fichiers;
}
