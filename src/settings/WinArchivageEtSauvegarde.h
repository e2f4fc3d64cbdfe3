#pragma once

#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"

#include <cstdint>
#include <functional>
#include <string>

class TTimer;

// Automatic archives and backups of the open base. Two timers protect it while the program runs: the
// save timer writes an automatic backup of a modified base at a fixed period, the archive timer writes a
// dated archive once a day at a set time. Archives are also made when a base is opened. Only the newest
// archives of a base are kept. Long operations pause both timers around themselves (the pauses nest).
//
// The settings live with the per-base parameters (InfosBase: SauvegardeAutomatique, FrequenceSauvegarde,
// ArchivageAutomatique, MomentsArchivage, HeureArchivage, DossierArchives, NombreArchives).
//
// An archive is a whole base file named <base>_DDMMYYYY_HHhMM.arch in the archive folder. The folder a
// base names must be absolute: any other text (a folder of another system, a relative path) stands for
// the default folder. Purging only ever deletes regular files named as archives of that same base.

// Bits of MomentsArchivage.
namespace MomentArchivage {
constexpr uint8_t AChaqueOuverture = 1;
constexpr uint8_t ChaqueJour = 2;
constexpr uint8_t PremiereOuvertureDuJour = 4;
} // namespace MomentArchivage

// An archive file found in the archive folder (its full name) and the date of its stamp.
struct TFichierEtDate {
    std::string Nom;
    double Date = 0;
};

// What the archives use of the rest of the program: the opening, saving and wait window of the kernel
// by default; tests put their own in place. An unset routine is skipped (the clock falls back on the
// system's).
struct CrochetsArchivage {
    std::function<double()> Horloge;        // local date and time now
    std::function<bool()> ModeConsultation; // the open base is in consultation mode
    VOK_PAR_DECLARATION(ModeConsultation);
    std::function<void()> MarquerBaseModifiee;
    VOK_PAR_DECLARATION(MarquerBaseModifiee);
    VOK_PAR_INTERFACE(Horloge, "lists/ui/ServicesInterface", "les services de l'interface");
    // Saves the open base as a copy into the file (replacing it), the base keeping its own name.
    std::function<bool(const std::string& fichier)> EnregistrerCopieSous;
    VOK_PAR_DECLARATION(EnregistrerCopieSous);
    // The automatic backup the save timer makes (a temporary copy of the base when it was modified): false
    // only when a save was tried and failed.
    std::function<bool()> EnregistrerCopieTemporaire;
    VOK_PAR_DECLARATION(EnregistrerCopieTemporaire);
    // Runs the work while the wait window shows the text.
    std::function<void(const std::string& texte, const std::function<void()>& travail)> ExecuterSousPatience;
    VOK_PAR_DECLARATION(ExecuterSousPatience);
    // Remembers a folder among the archive folders of the program (the shell's).
    std::function<void(const std::string& dossier)> AjouterUnDossierDArchivage;
    VOK_PAR_INTERFACE(AjouterUnDossierDArchivage, "shell/FicheGlobale", "la fiche globale (dossiers d'archivage)");

    CrochetsArchivage();
};
VOK_CROCHETS(CrochetsArchivage, Horloge, ModeConsultation, MarquerBaseModifiee, EnregistrerCopieSous,
             EnregistrerCopieTemporaire, ExecuterSousPatience, AjouterUnDossierDArchivage);
CrochetsArchivage& CrochetsDArchivage();

// Defaults of the current base's settings.
void DefautsSauvegarde();
void DefautsArchivage();
void DefautsSauvegardeEtArchivage();

// The default archive folder an older version of the program used: its executable folder from the
// per-user registry of that version, followed by "ARCHIVES"; empty when unknown.
std::string DossierArchivesDeVersion(uint32_t version);
// When the current base's archive folder is the default one of the base's version, it becomes the
// default archive folder.
void RemplacerDossierArchivesDeVersion(const TypeVersion& version);

// The folder the current base's archives go to: its own setting when absolute, else the default one.
std::string DossierArchivesEffectif();

// The archive name of a ".VOK" base file (case ignored) for the clock's date and time; false for any
// other file.
bool NomArchive(const std::string& fichierBase, std::string& nomArchive);
// Splits an archive file name into the base name, the 15-character stamp and its date; false unless
// the file is a ".arch" whose stamp is a real date and time.
bool DecomposerNomArchive(const std::string& fichier, std::string& nomBase, std::string& horodatage,
                          double& dateArchive);
bool EstUneArchive(const std::string& fichier);

// Makes an archive of the main base: a copy of its file, or a save of the open base.
void Archiver(bool copieDuFichier);
// The archive made when the main base has been loaded.
void ArchivageALOuverture();
bool AucuneArchiveAujourdhui();
// Removes the oldest archives of the base the archive belongs to, beyond the number kept.
void PurgerArchives(const std::string& nomArchive);
// Asked before the base is saved under a new name: true to go on.
bool ConfirmerEnregistrementDansArchives(const std::string& fichier);

// The two timers of the main menu (created disabled on first use; their handlers are set).
TTimer& TimerSauvegarde();
TTimer& TimerArchivage();
// Interval in milliseconds of a save period code.
uint32_t IntervalleSauvegarde(int32_t code);
// Applies a save period code to the save timer and keeps it in the base's settings; the code already kept
// changes nothing unless forced, so that the running countdown goes on.
void FixerIntervalleSauvegarde(int32_t code, bool forcer);
void ArmerTimerSauvegarde();
void ArmerTimerArchivage();
// After a change of the settings: the archive timer armed again, the base marked modified.
void ParametresArchivageModifies();

// The nestable pause of both timers.
void SuspendreSauvegardeAuto();
void ReprendreSauvegardeAuto();
int32_t ProfondeurPauseSauvegarde();

// Run at start: the saving, opening and merge of a base pause the timers and take the defaults through
// this unit, the archive and the timers follow each load of the main base, and the reading of a base's
// parameters and the conversion replace the default archive folder of the version that wrote it.
void InscrireArchivage();

// Frees the timers and the archive job (program end).
void FinaliserArchivage();
