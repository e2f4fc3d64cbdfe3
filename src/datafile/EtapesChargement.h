#pragma once

#include "framework/base/Version.h"

#include <cstdint>
#include <functional>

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
    // The block of record counts, whose size depends on the version, then the rest of the header.
    std::function<void(TFluxAncienFormat& flux, const TypeVersion& version)> LireComptesAncienFormat;
    std::function<void(TFluxAncienFormat& flux, const TypeVersion& version)> LireSuiteEnteteAncien;
};
EtapesChargement& EtapesDuChargement();

// A table unit's reader of its block in an old-format file, and the readers of the setting blocks
// that follow the tables. They run in ascending rank (the fixed order of the old format); a second
// registration at one rank replaces the first. Each reads its records through the flux and calls
// ControlerChargement after each one.
using TLecteurAncienFormat = std::function<void(TFluxAncienFormat& flux, const TypeVersion& version)>;
void InscrireLecteurTableAncienFormat(int32_t rang, TLecteurAncienFormat lire);
void InscrireLecteurBlocAncienFormat(int32_t rang, TLecteurAncienFormat lire);
void DesinscrireLecteursAncienFormat();
// What a table unit puts right once every block of an old-format file is read (references kept as
// old ranks...), in the order of registration.
void InscrireEtapeApresAncienFormat(std::function<void()> etape);
void ExecuterEtapesApresAncienFormat();
void PourChaqueLecteurTableAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire);
void PourChaqueLecteurBlocAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire);
