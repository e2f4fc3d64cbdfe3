#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/Version.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

// The steps that the opening and the old-format reading of a base run but that units built later
// provide: the placement model's first opening control, and the old header's settings and blocks.
// Each unit sets its own routine when it starts; a routine left unset is skipped.
struct EtapesChargement {
    // The placement model's first opening control (re-evaluation after a change of fortnights).
    std::function<void()> ReevaluerApresChangementQuinzaines;

    // Old format. The 64-byte record that follows the two leading words: the minor version, release
    // and build are its first three 16-bit values (already put in the version when this runs); the
    // routine takes the base's settings from the rest of it.
    std::function<void(const uint8_t* enregistrement, const TypeVersion& version)> LireEnteteAncien;
    // False when the old header does not allow the base to be consulted.
    std::function<bool()> AncienneBaseAutoriseConsultation;
    VOK_PAR_INTERFACE(AncienneBaseAutoriseConsultation, "shell/Consultation", "la consultation (mot de passe et droits)");
    // The block of record counts, whose size depends on the version: the last part of the old header.
    std::function<void(TFluxAncienFormat& flux, const TypeVersion& version)> LireComptesAncienFormat;
};
VOK_CROCHETS(EtapesChargement, ReevaluerApresChangementQuinzaines, LireEnteteAncien, AncienneBaseAutoriseConsultation,
             LireComptesAncienFormat);
EtapesChargement& EtapesDuChargement();

// A table unit's reader of its block in an old-format file, and the readers of the setting blocks
// that follow the tables. They run in ascending rank (the fixed order of the old format); a second
// registration at one rank replaces the first. Each reads its records through the flux and calls
// ControlerChargement after each one. A reader is named by the table (or block) it reads.
using TLecteurAncienFormat = std::function<void(TFluxAncienFormat& flux, const TypeVersion& version)>;
struct LecteurAncienFormat {
    std::string Nom;
    TLecteurAncienFormat Lire;
};
struct LecteursAncienFormat {
    std::map<int32_t, LecteurAncienFormat> Tables;
    std::map<int32_t, LecteurAncienFormat> Blocs;
};
// The registry itself, for a test that reads with its own readers for a while (TInstallationCrochet).
LecteursAncienFormat& LecteursDuFormatAncien();
void InscrireLecteurTableAncienFormat(int32_t rang, std::string_view table, TLecteurAncienFormat lire);
void InscrireLecteurBlocAncienFormat(int32_t rang, std::string_view bloc, TLecteurAncienFormat lire);
bool LecteurAncienFormatInscrit(std::string_view nom);
// What a table unit puts right once every block of an old-format file is read (references kept as
// old ranks...), in the order of registration.
void InscrireEtapeApresAncienFormat(std::function<void()> etape);
void ExecuterEtapesApresAncienFormat();
std::vector<std::function<void()>>& EtapesApresAncienFormat();
void PourChaqueLecteurTableAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire);
void PourChaqueLecteurBlocAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire);
