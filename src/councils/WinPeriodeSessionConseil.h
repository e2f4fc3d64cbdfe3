#pragma once

// The periods of the school year a council session belongs to (table "PERIODESESSIONCONSEIL"): continuous
// assessment, the semesters, the trimesters and the periods the timetable manager adds, each a name unique
// without regard to case. Six predefined periods, named by the translations of their keys, are neither
// renamed nor deleted; the first is the default period of new sessions and of the sessions of a deleted
// period. Every routine acts on the current base and answers 0, false or an empty text for an unknown record.

#include "datafile/UniteTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TPeriodeSessionConseil {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[21]; // length byte, then 20 characters
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TPeriodeSessionConseil, TablePeriodeSessionConseil, PeriodesSessionConseil);
static_assert(offsetof(TPeriodeSessionConseil, Position) == cadre::MembrePosition &&
              offsetof(TPeriodeSessionConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementPeriodeSessionConseil = 28;
constexpr uint32_t TailleEnregistrementPeriodeSessionConseilFlux = 21; // the stream of bases before version 10
constexpr size_t LongueurLibellePeriodeSessionConseil = 20;

// The keys of the predefined periods, in their creation order; the first names the default period.
constexpr std::array<const char*, 6> ClesPeriodesSessionConseilPredefinies = {
    "WinPeriodeSessionConseilControleContinu", "WinPeriodeSessionConseilSemestre1",
    "WinPeriodeSessionConseilSemestre2",       "WinPeriodeSessionConseilTrimestre1",
    "WinPeriodeSessionConseilTrimestre2",      "WinPeriodeSessionConseilTrimestre3",
};

// What the sessions register on the periods (cadre::InscrireSondeUtilisation, cadre::InscrireEtapeSuppression).
namespace UtilisationPeriodeSessionConseil {
constexpr uint32_t Predefinie = 1u << 0;
constexpr uint32_t Sessions = 1u << 1; // at least one session belongs to the period
} // namespace UtilisationPeriodeSessionConseil
VOK_RANGS_SUPPRESSION(RangSuppressionPeriodeSessionConseil, Sessions);

void InscrireTablePeriodesSessionConseil();

// Lookups: the seeks make the record found current; the others keep the current record.
bool LirePeriodeSessionConseil(uint32_t periode);
bool ChercherPeriodeSessionConseilDIdent(uint32_t ident);
// The text cut to 20 characters, compared without regard to case.
bool ChercherPeriodeSessionConseilDeLibelle(std::string_view libelle);
bool ChercherPeriodeControleContinu();
// The default period: the one named by the current translation of the first key; 0 when none is.
uint32_t PeriodeSessionParDefaut();
uint32_t IdentPeriodeSessionConseil(uint32_t periode);
uint32_t PeriodeSessionConseilDIdent(uint32_t ident);
std::string LibellePeriodeSessionConseilCourante();
std::string LibellePeriodeSessionConseil(uint32_t periode);
bool ExistePeriodeSessionConseil(uint32_t periode);
bool ExistePeriodeSessionConseilDIdent(uint32_t ident);
uint32_t NombrePeriodesSessionConseil();
void ViderPeriodeSessionConseil();

// The current period's name is, case and all, the translation of one of the six keys in the language in use.
bool EstPeriodeSessionConseilPredefinie();
// Bit 0 of the answer when bit 0 of `drapeaux` is set and the current period is predefined; bit 1 when bit 1
// is set and a session belongs to it.
uint32_t EtatPeriodeSessionConseilCourante(uint32_t drapeaux);
bool PeriodeSessionConseilCouranteProtegee();

// Changes, each under its treatment code; true when the engine accepted. The added period is current.
bool AjouterPeriodeSessionConseilCourante();
bool CreerPeriodeSessionConseil(std::string_view libelle);
// Refused, before anything is pushed, for a predefined period.
bool RenommerPeriodeSessionConseilCourante(std::string_view libelle);
// Refused, before anything is pushed, for a predefined period unless forced, and for a period sessions belong
// to while no other period is the default one their sessions would move to. The sessions move to the default
// period first.
bool SupprimerPeriodeSessionConseilCourante(bool forcer);

// The six predefined periods, in order, under the defaults code; a name already there is not made again.
void CreerPeriodesSessionConseilParDefaut();

// Reads `nombre` records of the stream of bases laid out as one stream: before version 10 the 21-byte names
// (a new Ident each, the rank translated; a name already there stops the load), from 10 on the 28-byte records
// of the base file. Without `ajouter` the records are passed over.
void LirePeriodesSessionConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

bool VerifierTablePeriodesSessionConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 name.
std::string TracerPeriodeSessionConseilCourante(uint64_t champs, const std::string& suffixe = "",
                                                int32_t indentation = 0);
std::string TracerPeriodeSessionConseil(uint32_t periode, uint64_t champs, const std::string& suffixe = "",
                                        int32_t indentation = 0);
