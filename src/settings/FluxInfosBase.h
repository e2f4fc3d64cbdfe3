#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Crochets.h"
#include "settings/InfosBase.h"

// The parameters section of the base file: the record of the current base, its hour tables, sequence
// labels and logo, written right after the base header.

constexpr int64_t TailleMaximaleInfosBase = 0x7FFFFFFF;
constexpr size_t TailleRelaxation = 196;
constexpr size_t TailleRelaxationAncienne = 133;
constexpr size_t TailleEtablissementAncien = 1400;

enum class EchecLectureInfosBase {
    Aucun,
    Illisible,   // a block is missing or short: the base cannot be read
    TropRecente, // written by a later version of the program
    GrilleHorsLimites, // days, hours or places per hour outside what a grid holds
};

// Keeps exactly `nombre` open days: the ones after the first `nombre` are closed, and closed days are
// opened from the first day on when too few are open.
void AjusterJoursOuvres(std::array<bool, 7>& jours, int32_t nombre);

// The clear text of a password in the system's older coded form.
std::string DecoderMotDePasseCode(std::string_view forme);

// Steps of other subsystems that the reader and the writer run between blocks; each one is absent until
// its subsystem installs it.
struct CrochetsInfosBase {
    void (*NormaliserDatesAnnee)(TypeInfosBase&) = nullptr;
    void (*PreparerCalendrierAbsences)() = nullptr;
    void (*PreparerSemainesRemplacements)() = nullptr;
    void (*NormaliserCriteresPlacement)(TypeInfosBase&) = nullptr;
    // The relaxation settings of base 0: what to write (empty while the placement knows no relaxation
    // kind; while it answers as it did right after reading, the bytes read are written back unchanged),
    // and what was read in the layout of `version` (133 or 196 bytes); `ReinitialiserRelaxation` for
    // bases before version 10.
    std::vector<uint8_t> (*RelaxationAEcrire)() = nullptr;
    void (*ChargerRelaxation)(std::span<const uint8_t>, const TypeVersion& version) = nullptr;
    void (*ReinitialiserRelaxation)() = nullptr;
    // Establishment data of bases before version 11 (the establishments, model/records/WinEtablissement):
    // the 1400-byte block and the date of the GEP files, read before any table.
    void (*ChargerEtablissementAncien)(std::span<const uint8_t>) = nullptr;
    void (*ChargerValeurEtablissementAncienne)(double) = nullptr;
    // The post-read set-up of the placement (the hour tables are allocated before it runs).
    void (*MiseEnPlaceApresLecture)() = nullptr;
    // The establishment logo: its picture stream, emptied at each read and loaded from the stored bytes.
    std::vector<uint8_t> (*SauverLogo)() = nullptr;
    VOK_PAR_INTERFACE(SauverLogo, "settings/gfx/LogoEtablissement", "le logo de l'établissement");
    void (*ChargerLogo)(std::span<const uint8_t>) = nullptr;
    VOK_PAR_INTERFACE(ChargerLogo, "settings/gfx/LogoEtablissement", "le logo de l'établissement");
    void (*ViderLogo)() = nullptr;
    VOK_PAR_INTERFACE(ViderLogo, "settings/gfx/LogoEtablissement", "le logo de l'établissement");
    // Clear text of a password in the older 16-character coded form.
    std::string (*DecoderMotDePasseAncien)(std::string_view forme) = DecoderMotDePasseCode;
    VOK_PAR_DECLARATION(DecoderMotDePasseAncien);
};
VOK_CROCHETS(CrochetsInfosBase, NormaliserDatesAnnee, PreparerCalendrierAbsences,
             PreparerSemainesRemplacements, NormaliserCriteresPlacement, RelaxationAEcrire, ChargerRelaxation,
             ReinitialiserRelaxation, ChargerEtablissementAncien, ChargerValeurEtablissementAncienne,
             MiseEnPlaceApresLecture, SauverLogo, ChargerLogo, ViderLogo, DecoderMotDePasseAncien);

CrochetsInfosBase& CrochetsFluxInfosBase();

// Appends the section to `flux`; each block is written only when it fits in what remains of `reste`.
bool EcrireInfosBase(std::vector<uint8_t>& flux, int64_t reste = TailleMaximaleInfosBase);

// Reads the section (exactly the stored section bytes) into the record of the current base.
bool LireInfosBase(std::span<const uint8_t> section, const TypeVersion& version,
                   EchecLectureInfosBase* echec = nullptr);

// The stored bytes kept for blocks whose subsystem is not installed, so that they are written back.
void OublierBlocsConserves();

// The base file reads and writes its parameters block, makes the parameters of a new base and asks
// for the consultation password through this unit; the grid's step is the base's place duration.
void InscrireParametresBase();
