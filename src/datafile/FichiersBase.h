#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/Streams.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// File streams of the kernel, the current base name, the companions of a base and its settings file.

// Open modes as the system numbers them (access in the low bits, sharing above).
namespace ModeFichier {
constexpr uint16_t Lecture = 0x0000;
constexpr uint16_t Ecriture = 0x0001;
constexpr uint16_t LectureEcriture = 0x0002;
constexpr uint16_t Exclusif = 0x0010;      // nobody else may open the file meanwhile
constexpr uint16_t RefusEcriture = 0x0020; // others may only read
constexpr uint16_t Partage = 0x0040;
} // namespace ModeFichier

// Read and write, exclusive: the mode of the base settings file.
constexpr uint16_t ModeEcritureConfiguration()
{
    return 18;
}

struct TFluxFichier {
    std::unique_ptr<TStream> Flux; // owned while open
    int32_t TailleBloc = 0;
    uint16_t Mode = 0;
};

// Set when the last opening failed; cleared by a successful opening and by a closing.
bool ErreurOuvertureFlux();
// Set when the last block read came short.
bool ErreurTransfertFlux();

// Opens an existing file. On failure the record is left as it was and the opening flag is set.
// Sharing is kept between the program's own openings (advisory locks): an exclusive opening fails
// while another holds the file, a deny-write one while another writes it.
void OuvrirFlux(const std::string& nomFichier, uint16_t mode, int32_t tailleBloc, TFluxFichier& flux);
// Creates (or empties) the file, then opens it.
void CreerFlux(const std::string& nomFichier, uint16_t mode, int32_t tailleBloc, TFluxFichier& flux);
void FermerFlux(TFluxFichier& flux);
// Reads one block of the record's size; the transfer flag tells a short read.
void LireBloc(TFluxFichier& flux, void* tampon);
// Opens, and when asked retries while the file is held elsewhere, for at most DelaiAttenteFluxMs; a
// refusal of the system (no permission) is not waited on.
void OuvrirFluxAttendre(const std::string& nomFichier, uint16_t mode, int32_t tailleBloc, TFluxFichier& flux,
                        bool attendre);
extern int32_t DelaiAttenteFluxMs;

// The full file name of the base being opened, loaded or saved (empty at start).
const std::string& NomBaseCourante();
// A name without a folder is taken in the current folder. Always true.
bool FixerNomBaseCourante(const std::string& nomFichier);

// The kernel's extensions of a base, in order.
const std::array<std::string, 4>& ExtensionsNoyau();
// The companions beside a base that it deletes with it: lock, settings, temporary copy, backup.
const std::array<std::string, 4>& ExtensionsCompagnons();

// The files that travel with a base in its archive, beside it: its settings ".CFG", its imports ".IMP".
const std::array<std::string, 2>& ExtensionsArchivees();
// The file of a base with one of its extensions, spelt as the program reads and writes it (".CFG"): the
// one naming of the settings file for the opening, the saving, the compaction and the restoration.
std::string FichierDeLaBase(const std::string& base, const std::string& extension);

// Deletes the companions of the base (extensions compared without regard to case); failures ignored.
void SupprimerFichiersAnnexes(const std::string& nomFichier);
// Deletes the base's files of each kernel extension, stopping with false at the first that cannot be
// deleted; then the companions. True when everything that existed was deleted.
bool SupprimerFichiersBase(const std::string& nomFichier);
// An existing destination is replaced only with mode 1.
bool CopierFichier(const std::string& source, const std::string& destination, int32_t modeEcrasement);

// Kernel state: when set, the base settings file is neither read nor kept.
extern bool IgnorerConfigurationBase;

// Routines of the base settings file, registered by the preferences; each takes the open stream, or
// nil for the defaults routine. Unset routines do nothing. Lire answers false when the file is damaged
// (not of the format, cut short, a block of the wrong size). Ecrire answers false when a part of the
// file could not be written: the previous file is then kept.
using TRoutineConfiguration = std::function<void(TStream* flux)>;
struct RoutinesConfigurationBase {
    std::function<bool(TStream* flux)> Lire;
    std::function<bool(TStream* flux)> Ecrire;
    TRoutineConfiguration Defauts;
};
VOK_CROCHETS(RoutinesConfigurationBase, Lire, Ecrire, Defauts);

// How the kernel tells the user something (installed by the interface; nothing is shown without it).
using TAvertissementNoyau = std::function<void(const std::string& texte)>;

// What the base's files ask of other units: the settings file's routines (the preferences), the
// warning (the interface) and the loading of the current base (the base object).
struct CrochetsFichiersBase {
    RoutinesConfigurationBase Configuration;
    VOK_PAR_INTERFACE(Configuration, "shell/Preferences", "les préférences de l'utilisateur");
    TAvertissementNoyau Avertir;
    VOK_PAR_INTERFACE(Avertir, "shell/BlocPrincipal", "l'interface (BlocPrincipal)");
};
VOK_CROCHETS(CrochetsFichiersBase, Configuration, Avertir);
CrochetsFichiersBase& CrochetsDesFichiersBase();

// The settings file of a base: "<base>.CFG" beside the base file; and that of the current base.
std::string NomConfigurationDe(const std::string& base);
std::string NomConfigurationBase();
// Reads the settings of the current base, or applies the defaults when the file is absent or discarded,
// or when the base is being converted from an older format.
// When the file cannot be read (no permission, or another station holds it past the waiting delay),
// applies the defaults, tells the user why and answers false: the file is then left as it is for the
// session. A damaged file is told and set aside under a name of its own ("<base>.CFG.abime"), so that
// the defaults written later do not take its place unseen; in consultation, which writes nothing, it is
// told and left as it is.
bool LireConfigurationBase(bool consultation = false);
// Writes the settings into a temporary file renamed over the settings file, so that a failure keeps
// the previous settings whole; settings that could not all be written leave the previous file as it is.
// Nothing is written when the base's folder is unavailable, the file cannot be created, or it could not
// be read at the opening. With the discard flag set, the settings file is deleted afterwards.
void EcrireConfigurationBase();

