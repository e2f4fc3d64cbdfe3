#pragma once

#include "framework/base/Crochets.h"

#include <functional>
#include <optional>
#include <string>

// Saving the current base: under its name, under a new name (and going on with it), as a copy while
// work goes on, and creating a new empty base. Nothing is saved in consultation mode.

// What the saving and opening of a base ask of the automatic backups and archives, which are kept
// with the base's settings above the kernel. Unset, nothing is paused and every folder is accepted.
struct CrochetsSauvegardeAutomatique {
    // The backup and archive settings of the current base back to their defaults.
    std::function<void()> Defauts;
    // The nestable pause of the backup and archive timers.
    std::function<void()> Suspendre;
    std::function<void()> Reprendre;
    // Asked before the base is saved under a new name inside the archive folder: true to go on.
    std::function<bool(const std::string& fichier)> ConfirmerEnregistrementDansArchives;
};
VOK_CROCHETS(CrochetsSauvegardeAutomatique, Defauts, Suspendre, Reprendre, ConfirmerEnregistrementDansArchives);
CrochetsSauvegardeAutomatique& CrochetsDeLaSauvegardeAutomatique();

// Pauses the automatic backups while it lives, even when an exception leaves the scope.
class SauvegardeAutoSuspendue {
public:
    SauvegardeAutoSuspendue();
    ~SauvegardeAutoSuspendue();
    SauvegardeAutoSuspendue(const SauvegardeAutoSuspendue&) = delete;
    SauvegardeAutoSuspendue& operator=(const SauvegardeAutoSuspendue&) = delete;
};
// The backup and archive defaults of the current base, when the archives are part of the program.
void AppliquerDefautsSauvegardeAutomatique();

bool EnregistrerBase(bool silencieux);
bool EnregistrerBaseSous();
// The base stays under its own name whatever happens; an existing target is replaced only by a
// complete new file (its previous content kept as its backup).
bool EnregistrerCopieSous(const std::string& nomFichier, bool confirmer);
bool NouvelleBase(const std::function<void()>& routine);

// The target of a save under a new name, asked until one is accepted; none when cancelled.
std::optional<std::string> ChoisirCibleEnregistrementSous();

// The default extension of a base file.
extern const char* const ExtensionBaseParDefaut;
// The initial name of a new base.
extern const char* const NomNouvelleBase;
