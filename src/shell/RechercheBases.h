#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The search of a disk for files by name: the pattern rules, the walk of the folders level by level and
// the table of what was found, kept in four sort orders.

// The pattern searched for the user's text. A text without a dot gets ".Vok" appended (the caller shows the
// new text). The first base extension it holds (".VOK", ".BAK", ".TMP", ".ARCH", in any case) cuts it just
// after that extension; a text holding none of them gives "*", every file.
std::string MotifDeRecherche(std::string& texte);
// Wildcards "*" and "?", letters without regard to case.
bool CorrespondAuMotif(const std::string& nom, const std::string& motif);
// The path names a base, a backup, a temporary copy or an archive.
bool CheminDeBase(const std::string& chemin);
// 1023 gives "1023"; 1024 and more the kilobytes rounded up by one, then the unit.
std::string TexteTaille(int64_t taille, const std::string& unite);

// A mounted file system as the system lists it.
struct TMontage {
    std::string Peripherique;
    std::string Point;
    std::string Type;
};
// The file systems a user keeps files on: local disks, network shares, optical discs and memory disks;
// the system's own (proc, sysfs, cgroups, the memory folders of /dev, /run, /sys, /proc) are left out.
std::vector<std::string> PointsDeRecherche(const std::vector<TMontage>& montages);
// The system's mounted file systems (empty when the list cannot be read).
std::vector<TMontage> MontagesDuSysteme();

struct TFichierTrouve {
    std::string Nom;
    std::string Dossier;
    int64_t Taille = 0;
    int64_t Date = 0; // seconds since 1970, UTC
};

struct TSuiviRecherche {
    // Called before each queued folder: true stops the search there.
    std::function<bool()> AvantDossier;
    std::function<void(const TFichierTrouve&)> Trouve;
    // After each folder listed: the files found and the folders searched so far.
    std::function<void(int64_t trouves, int64_t dossiers)> Progression;
};

struct TBilanRecherche {
    int64_t Trouves = 0;
    int64_t Dossiers = 0;
    bool Arretee = false;
};

// Level by level from the root with two queues. Links are not followed, a folder is listed once, and a
// folder that cannot be read gives nothing.
TBilanRecherche ChercherFichiers(const std::string& racine, const std::string& motif, const TSuiviRecherche& suivi);

// The files found, in four orders: 1 name and 2 folder (French order), 3 size, 4 date.
class TTableFichiersTrouves {
public:
    enum Index : int32_t { ParNom = 1, ParDossier = 2, ParTaille = 3, ParDate = 4 };

    TTableFichiersTrouves();
    ~TTableFichiersTrouves();
    TTableFichiersTrouves(const TTableFichiersTrouves&) = delete;
    TTableFichiersTrouves& operator=(const TTableFichiersTrouves&) = delete;

    void Ajouter(const TFichierTrouve& fichier);
    // Removes the first entry of that folder and name; whether one was there.
    bool Retirer(const std::string& dossier, const std::string& nom);
    uint32_t Nombre() const;
    // Every entry in ascending order of the index.
    std::vector<TFichierTrouve> DansLOrdre(Index index) const;

private:
    struct Article;
    Article* FTable = nullptr;
    std::vector<TFichierTrouve> FFichiers;
};
