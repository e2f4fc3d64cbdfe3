#pragma once

// The people who can preside class councils (table "PRESIDENTCONSEIL", participants of genre 1): a civility (none
// allowed) and a name unique without regard to case. A council's course names its president. Every routine acts on
// the current base and answers 0, false or an empty text for an unknown record.

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TPresidentConseil {
    VOK_MEMBRES_TETE;
    uint32_t Civilite; // 0 none
    uint8_t Nom[31];
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TPresidentConseil, TablePresidentConseil, PresidentsConseil);
static_assert(offsetof(TPresidentConseil, Position) == cadre::MembrePosition &&
              offsetof(TPresidentConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementPresident = 40;
constexpr uint32_t TailleEnregistrementPresidentAvant1105 = 28;

// What the tables built on the presidents register on their deletion and uses.
VOK_RANGS_SUPPRESSION(RangSuppressionPresident, Cours, Convocations, Indisponibilites);
namespace UtilisationPresident {
constexpr uint32_t Cours = 2;            // bit 1 (value 2): a council course names the president
constexpr uint32_t Indisponibilites = 4; // bit 2 (value 4): an unavailability in some session
} // namespace UtilisationPresident

void InscrireTablePresidentsConseil();

// The name cut to 30 characters, the placeholder civility; refused for a name already there, case ignored.
bool CreerPresidentConseil(std::string_view nom);
// The president taken off every council course naming him, his unavailabilities and convocations deleted.
bool SupprimerPresidentConseilCourant();
bool SupprimerPresidentConseil(uint32_t president);
// 0 (none) or a civility that exists.
bool ChangerCivilitePresidentConseilCourant(uint32_t civilite);
bool RenommerPresidentConseilCourant(std::string_view nom);
// The asked uses (UtilisationPresident) that hold for the current president.
uint32_t TesterSuppressionPresidentConseilCourant(uint32_t demandes);
bool PresidentConseilCourantUtilise();
// The council courses naming the president, each current in turn, until the routine answers true.
bool ParcourirCoursDePresidentConseil(uint32_t president, const std::function<bool()>& routine);

bool ChercherPresidentConseilParIdent(uint32_t ident);
bool ChercherPresidentConseilParNom(std::string_view nom);
bool LirePresidentConseil(uint32_t president);
uint32_t IdentPresidentConseil(uint32_t president);
uint32_t PresidentConseilDIdent(uint32_t ident);
bool ExistePresidentConseil(uint32_t president);
bool ExistePresidentConseilDIdent(uint32_t ident);
uint32_t NombrePresidentsConseil();
std::string CivilitePresidentConseilCourant();
std::string NomPresidentConseilCourant();
std::string NomDePresidentConseil(uint32_t president);
uint32_t CiviliteDePresidentConseil(uint32_t president);
// Each president current in turn in the order of an index, until the routine answers true.
bool ParcourirPresidentsConseil(int32_t index, const std::function<bool()>& routine);

bool VerifierTablePresidentsConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 civility, 4 name.
std::string TracerPresidentConseilCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                          bool recursif = false, bool idents = false);
std::string TracerPresidentConseil(uint32_t president, uint64_t champs, const std::string& suffixe = "",
                                   int32_t indentation = 0, bool recursif = false, bool idents = false);
