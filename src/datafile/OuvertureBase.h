#pragma once

#include "datafile/ModeProgramme.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TMultiFichier;
class TFichier;

// Opening, loading, closing of a base and its lock file. Everything works on the current base
// (NumeroBaseCourante); slot 0 is the base of the main window.

// Switches to consultation for the main base being opened, remembering the mode it leaves.
void EntrerModeConsultation();
// Gives back the remembered mode when consultation was entered by an opening (at the closing of slot 0).
void QuitterModeConsultation();

// The file entry of every open base (name, folder, loaded and modified flags), one per slot, and the
// flag that marks every base modified.
TMultiFichier& FichiersOuverts();
TFichier& EntreeFichierBase(int32_t numeroBase);
// Whether the slot holds a loaded base, and its file name (for units that do not take the file entry).
bool BaseChargee(int32_t numeroBase);
std::string NomFichierBase(int32_t numeroBase);
extern bool ToutesBasesModifiees;

// Marks the current base (and the global flag) modified; nothing in consultation mode or while a copy
// of the base is being saved. Installed as the data-change machinery's mark at start.
void MarquerBaseModifiee();
// Installs the data-change hooks: the section routines around a change, and the modified mark.
void InscrireModificationsDeBase();
extern bool CopieEnCours;

// The lock file of a base: the base's name with ".sem", in the base's own folder. Empty when the name
// has no file name of its own (a folder, "." or "..").
std::string NomVerrou(const std::string& nomFichier);
// Why a lock was not taken: another program holds it (with the workstation its lock names, if any), or
// the system refused the file with this error code; `Dossier` when it was the folder that refused a new
// lock file.
struct RefusVerrou {
    bool Tenu = false;
    int Erreur = 0;
    bool Dossier = false;
    std::string Poste;
};
// Holds the lock of the current slot (kept open, other lockers refused) and writes the computer name
// into it. False when another program holds it or the file cannot be made, the reason left in `refus`.
// In test mode the file is made and closed again.
bool CreerVerrou(const std::string& nomFichier, bool test = false, RefusVerrou* refus = nullptr);
// The sentence that tells the user why the lock of this base was refused.
std::string TexteRefusVerrou(const RefusVerrou& refus, const std::string& nomFichier);
// The computer name stored in a lock; empty without lock or when it cannot be read.
std::string LireDetenteurVerrou(const std::string& nomFichier);
// The same from the lock file's first bytes (at most 16 read): its length byte, then that many characters.
std::string DetenteurDesOctetsVerrou(std::span<const uint8_t> octets);
// Closes and deletes the lock held for the current slot; nothing in consultation mode.
bool LibererVerrou(const std::string& nomFichier);
bool VerrouTenu(int32_t numeroBase);
// The computer's name (at most 15 characters kept in a lock), empty when the system gives none.
std::string NomDuPoste();
// The 16 bytes of a lock holding that name.
std::vector<uint8_t> ContenuVerrou(const std::string& poste);
// True when the file lies on a removable drive (no lock is taken there).
bool LecteurAmovible(const std::string& nomFichier);
// The system's answer: the block device holding the file (or its folder) says it is removable.
bool LecteurAmovibleSysteme(const std::string& nomFichier);

// What the open-mode confirmation dialog shows.
struct TDemandeModeOuverture {
    std::string NomFichier;
    std::string Detenteur;
    std::string Titre;
    std::vector<std::string> Lignes; // each indented by three spaces
    std::string Confirmation;
};
int32_t ConfirmerModeOuverture(const std::string& nomFichier, const std::string& detenteur);

// What the shell's save dialog is asked.
struct TDemandeFichier {
    std::string Titre;
    std::string Dossier;
    std::string Nom;
};

// What the interface installs for the opening, closing and saving of a base; tests install their own.
// An unset routine is skipped (a question then gets its negative answer).
struct CrochetsOuvertureBase {
    std::function<int32_t(const TDemandeModeOuverture&)> ConfirmerModeOuverture;
    VOK_PAR_INTERFACE(ConfirmerModeOuverture, "lists/ui/ServicesInterface", "les services de l'interface");
    // The login window asking for a consultation password: the text typed, none when cancelled.
    std::function<std::optional<std::string>()> SaisirMotDePasseConsultation;
    VOK_PAR_INTERFACE(SaisirMotDePasseConsultation, "shell/Consultation", "la consultation (mot de passe et droits)");
    std::function<bool()> ToucheMajEnfoncee;
    VOK_PAR_INTERFACE(ToucheMajEnfoncee, "lists/ui/ServicesInterface", "les services de l'interface");
    std::function<void()> AfficherPanneauDemarrage;
    VOK_PAR_INTERFACE(AfficherPanneauDemarrage, "shell/CommandesFichier", "les commandes de fichier");
    // After an opening: list columns and displays reset, title and main menu refreshed.
    std::function<void()> ActualiserApresOuverture;
    VOK_PAR_INTERFACE(ActualiserApresOuverture, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    std::function<void()> EffacerEcranPrincipal;
    VOK_PAR_INTERFACE(EffacerEcranPrincipal, "shell/CommandesFichier", "les commandes de fichier");
    std::function<void()> ActualiserTitre;
    VOK_PAR_INTERFACE(ActualiserTitre, "shell/BlocPrincipal", "le titre de la fenêtre principale");
    std::function<void()> ActualiserMenu;
    VOK_PAR_INTERFACE(ActualiserMenu, "shell/CommandesFichier", "les commandes de fichier");
    // The shell's save dialog: the chosen name, none when cancelled.
    std::function<std::optional<std::string>(const TDemandeFichier&)> ChoisirFichierEnregistrement;
    VOK_PAR_INTERFACE(ChoisirFichierEnregistrement, "shell/CommandesFichier", "les commandes de fichier");
    // Run before the save under a new name asks for the name (the about-the-base window, when wanted).
    std::function<void()> AvantEnregistrementSous;
    VOK_PAR_INTERFACE(AvantEnregistrementSous, "shell/Apropos", "la fenêtre « À propos »");
    // The base's consultation permission (allowed when unset).
    std::function<bool()> ConsultationAutorisee;
    VOK_PAR_INTERFACE(ConsultationAutorisee, "shell/Consultation", "la consultation (mot de passe et droits)");
    // A merge is loading its source base (FusionEnCours tells it as well).
    std::function<bool()> FusionEnCours;
    // The student management's adjustment after an opening.
    std::function<void()> AjusterGestionEleves;
    // Tells removable drives (the system's answer when unset).
    std::function<bool(const std::string&)> LecteurAmovible;
    VOK_PAR_INTERFACE(LecteurAmovible, "lists/ui/ServicesInterface", "les services de l'interface");
    // The main base was released (consultation, if any, is over): the rights a password granted end with it.
    std::function<void()> BasePrincipaleLiberee;
    VOK_PAR_INTERFACE(BasePrincipaleLiberee, "shell/Consultation", "la consultation (mot de passe et droits)");
    // The automatic export to the sibling product after each successful save of the main base, and before a
    // base is closed (after the question about its changes).
    std::function<void()> ExporterApresEnregistrement;
    VOK_PAR_INTERFACE(ExporterApresEnregistrement, "shell/ExportationAutomatique", "l'interface (ExportationAutomatique)");
    std::function<void()> ExporterALaFermeture;
    VOK_PAR_INTERFACE(ExporterALaFermeture, "shell/ExportationAutomatique", "l'interface (ExportationAutomatique)");
};
VOK_CROCHETS(CrochetsOuvertureBase, ConfirmerModeOuverture, SaisirMotDePasseConsultation, ToucheMajEnfoncee,
             AfficherPanneauDemarrage, ActualiserApresOuverture, EffacerEcranPrincipal, ActualiserTitre,
             ActualiserMenu, ChoisirFichierEnregistrement, AvantEnregistrementSous,
             ConsultationAutorisee, FusionEnCours, AjusterGestionEleves,
             LecteurAmovible, BasePrincipaleLiberee, ExporterApresEnregistrement,
             ExporterALaFermeture);
CrochetsOuvertureBase& CrochetsOuverture();

// The units' settings of a new base (calendar, preferences, and later the display, grid, lists and
// prints), each entered from its unit's start-up line and run in the order entered.
void InscrireDefautNouvelleBase(std::function<void()> routine);
void ExecuterDefautsNouvelleBase();
// The routines themselves, for a test that runs its own for a while (TInstallationCrochet).
std::vector<std::function<void()>>& RoutinesDefautsNouvelleBase();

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

// What opening and closing ask of the kernel's units above them, each member filled at start-up by the
// registration of the unit that keeps it: the saving (a base closed after the question about its changes),
// the reading of the old format, and the steps after the main base is loaded.
struct CrochetsOuvertureNoyau {
    std::function<bool(bool silencieux)> EnregistrerBase;
    std::function<bool()> EnregistrerBaseSous;
    std::function<bool(const std::string& nomFichier)> LireAncienneBase;
    std::function<bool(const std::string& nomFichier)> LireEnteteAncienneBase;
    std::function<void()> TraitementsApresChargement;
};
VOK_CROCHETS(CrochetsOuvertureNoyau, EnregistrerBase, EnregistrerBaseSous, LireAncienneBase, LireEnteteAncienneBase,
             TraitementsApresChargement);
CrochetsOuvertureNoyau& CrochetsDeLOuvertureNoyau();

// The consultation mode accepted by the last password typed (1 or 2), 0 when none was asked.
int32_t ModeConsultationAccepte();

// Error kinds of a failed opening, left by the reading.
namespace ErreursOuverture {
constexpr int32_t Aucune = 0;
constexpr int32_t DateUlterieure = 1;
constexpr int32_t NonEnregistree = 2;
constexpr int32_t VersionUlterieure = 3;
constexpr int32_t MauvaiseVersion = 4;
constexpr int32_t ConsultationImpossible = 5;
constexpr int32_t ChargementImpossible = 6;
} // namespace ErreursOuverture
// The kind of the failure of the last opening of the current slot is kept in its state (EtatBase).
// A later version is named from `lue`, else from the current slot's header. The box names the file `nom` in its title
// when its text does not.
void AfficherErreurOuverture(int32_t genre, const TypeVersion* lue = nullptr, const std::string& nom = "");
// The maker's address given in the message of a later version.
extern std::string AdresseWebEditeur;
// Whether the menu offers downloading an update (set by the interface).
extern bool TelechargementMiseAJourPropose;

// What every opening asks before reading a base (steps shared by both formats): the base open in the
// slot is closed first, the name becomes the current base name, the lock is taken or consultation
// offered, a read-only file asks for consultation. False when the opening stops there.
struct ClesAccesBase {
    const char* LaBase;
    const char* NExistePas;
    bool AncienFormat;
};
bool DemanderAccesBase(const std::string& nom, const ClesAccesBase& cles);
// In consultation, the password of the base (when it has one) must be typed.
bool MotDePasseConsultationAccepte();
// Releases the base of the current slot, loaded or not: lock, tables (settings written in normal
// mode), file entry; for slot 0 the consultation that this base switched on ends.
void LibererBaseCourante(const std::string& nom);
// No one may write the file (its permissions say so); false when it cannot be read.
bool FichierEnLectureSeule(const std::string& nom);
// Days since 1899-12-30 of the file's last write, in local time; 0 when it cannot be read.
double DateDernierEnregistrement(const std::string& nom);
// An absolute name without "." or ".." parts.
std::string NomNormalise(const std::string& nomFichier);

bool OuvrirBase(const std::string& nomFichier, bool silencieux);
bool LireLaBase(const std::string& nomFichier, const TypeVersion* version);
bool LireEnteteBaseFichier(const std::string& nomFichier);
// Opens the first argument that is not empty and not an option (options start with "-"), as a full name.
bool OuvrirBaseDeLaLigneDeCommande(const std::vector<std::string>& arguments, bool ouvrir);

// A base is waiting to be loaded, and the load failure of the last connection.
bool BaseALire();
bool EchecChargement();
bool ConnecterBase(const std::function<void()>& routine, const std::string& message);
// Writes the base's settings first when it is loaded in normal mode, unless told not to.
void DeconnecterBase(const std::function<void()>& routine, bool ecrireConfiguration = true);
// The slot holds a loaded base (used by the creation of a new base, which loads nothing).
void MarquerBaseConnectee();

void FermerBase();
bool FermerBaseApresEnregistrement();
