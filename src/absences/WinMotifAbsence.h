#pragma once

// The reasons an absence carries (table "MOTIFABSENCE"): a label unique without regard to case, the colour
// that paints the absences of the reason, whether it is administrative or personal, and its category in the
// ministry's DEP survey. A new base receives ten default reasons. Every routine acts on the current base and
// answers 0, false, an empty label or "??" for a record that does not exist.

#include "datafile/CadreTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TMotifAbsence {
    int32_t Position;
    uint32_t Ident;
    uint32_t CouleurMotif; // 0x00BBGGRR
    uint8_t StatutMotif;   // 0 administrative, 1 personal
    uint8_t Libelle[26];   // length byte, then 25 characters
    uint8_t StatutDEP;     // 0 none, 1 continuing education, 2 education system, 3 individual reason
};
#pragma pack(pop)
static_assert(sizeof(TMotifAbsence) == 40);

constexpr uint8_t StatutMotifAdministratif = 0;
constexpr uint8_t StatutMotifPersonnel = 1;
constexpr uint8_t StatutDEPMaximum = 3;
constexpr uint32_t TailleEnregistrementMotifAbsence = 36;
constexpr uint32_t TailleEnregistrementMotifAbsenceFlux = 32; // the stream of bases before 10.0.1
constexpr size_t NombreMotifsParDefaut = 10;

extern const cadre::Table TableMotifAbsence;

// What the absences table registers on the reasons (cadre::InscrireSondeUtilisation and
// cadre::InscrireEtapeSuppression on TableMotifAbsence).
namespace UtilisationMotif {
constexpr uint32_t ParDefaut = 1u << 0;
constexpr uint32_t Absences = 1u << 1; // at least one absence has the reason
} // namespace UtilisationMotif
namespace RangSuppressionMotif {
constexpr int32_t Absences = 1; // every absence of the reason, with the cancellations it caused
} // namespace RangSuppressionMotif

void InscrireTableMotifAbsence();
void DeclarerTableMotifAbsence(TNetBase& base);

// Lookups; each keeps the table's current record, except the searches, which make the record found current.
bool ChercherMotifAbsenceDIdent(uint32_t ident);
uint32_t MotifAbsenceDIdent(uint32_t ident);
uint32_t IdentMotifAbsence(uint32_t motif);
bool ExisteMotifAbsence(uint32_t motif);
// The label cut to 25 characters, compared without regard to case.
bool ChercherMotifAbsenceDeLibelle(std::string_view libelle);
uint32_t NombreMotifsAbsence();

std::string LibelleMotifAbsence(uint32_t motif);
std::string LibelleMotifAbsenceCourant();
uint32_t CouleurMotifAbsence(uint32_t motif);
uint32_t CouleurMotifAbsenceCourant();
uint8_t StatutMotifAbsence(uint32_t motif);
uint8_t StatutDEPMotifAbsence(uint32_t motif);
// "Administratif", "Personnel", "??".
std::string TexteStatutMotif(uint32_t motif);
std::string TexteStatutMotifCourant();
// "Aucun", "FormationContinue", "Système éducatif", "Raison individuelle", "??".
std::string TexteStatutDEPCourant();

// Changes, each under its treatment code; true when the engine accepted. The added reason is current.
bool AjouterMotifAbsence(uint32_t couleur, uint8_t statut, std::string_view libelle);
bool ModifierCouleurMotifAbsenceCourant(uint32_t couleur);
bool ModifierStatutMotifAbsenceCourant(uint8_t statut);
bool ModifierStatutDEPMotifAbsenceCourant(uint8_t statut);
// Refused for a default reason.
bool ModifierLibelleMotifAbsenceCourant(std::string_view libelle);
// Refused unforced for a default reason; otherwise the absences of the reason go first.
bool SupprimerMotifAbsenceCourant(bool forcer);

// The ten default reasons, in their order, under the defaults code; their labels are remembered as the
// default labels of the running program.
void CreerMotifsAbsenceParDefaut();
// The labels of the last creation of default reasons in this run (empty ones before any), as stored.
std::array<std::string, NombreMotifsParDefaut>& LibellesMotifsParDefaut();
// The current reason's label is one of the remembered default labels (an empty label never is).
bool EstMotifParDefaut();
// Bit 0: whether the current reason is a default one; bit 1: whether an absence has it. The answer is
// also kept (DerniereUsageMotifAbsence).
uint32_t UsageMotifAbsence(uint32_t drapeaux);
uint32_t DerniereUsageMotifAbsence();
// The reason may not be deleted from the reasons list.
bool MotifAbsenceProtege();

// Reads `nombre` records of the stream of bases before the table directory: before 10.0.1 the 32-byte
// records without Ident (a new Ident each, the rank translated), from 10.0.1 the 36-byte records. Without
// `conserver` the records are passed over.
void LireMotifsAbsenceAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool conserver);

// A colour beyond 0x00FFFFFF or a status out of its range is reset (black, administrative, none).
bool VerifierTableMotifAbsence(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 colour, 4 status, 5 DEP status, 6 label.
std::string DecrireMotifAbsence(uint64_t champs, const std::string& suffixe = "", int32_t retrait = 0);
std::string DecrireMotifAbsenceDe(uint32_t motif, uint64_t champs, const std::string& suffixe = "",
                                  int32_t retrait = 0);
