#pragma once

// The other participants of class councils (table "AUTREPARTICIPANTCONSEIL", participants of genre 4): people who
// are neither teachers, presidents nor delegates, each with a civility, a name unique without regard to case and a
// function. Every routine acts on the current base and answers 0, false or an empty text for an unknown record.

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TAutreParticipantConseil {
    VOK_MEMBRES_TETE;
    uint32_t Civilite;
    uint8_t Nom[31];
    uint8_t Fonction[17];
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TAutreParticipantConseil, TableAutreParticipantConseil, AutresParticipantsConseil);
static_assert(offsetof(TAutreParticipantConseil, Position) == cadre::MembrePosition &&
              offsetof(TAutreParticipantConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementAutreParticipant = 56;
constexpr uint32_t TailleEnregistrementAutreParticipantAvant1105 = 44;

VOK_RANGS_SUPPRESSION(RangSuppressionAutreParticipant, Convocations, Indisponibilites);
namespace UtilisationAutreParticipant {
constexpr uint32_t Convocations = 2;     // bit 1 (value 2): convoked to a council
constexpr uint32_t Indisponibilites = 4; // bit 2 (value 4): an unavailability in some session
} // namespace UtilisationAutreParticipant

void InscrireTableAutresParticipantsConseil();

// The name cut to 30 characters, the placeholder civility, no function; refused for a name already there.
bool CreerAutreParticipantConseil(std::string_view nom);
// With its convocations and unavailabilities.
bool SupprimerAutreParticipantConseilCourant();
bool SupprimerAutreParticipantConseil(uint32_t participant);
// Each listed one that exists deleted and taken off the list; true when the list was empty or one went.
bool SupprimerAutresParticipantsConseilDeListe(std::vector<uint32_t>& participants);
// A civility that exists; nothing otherwise.
bool ChangerCiviliteAutreParticipantConseilCourant(uint32_t civilite);
bool RenommerAutreParticipantConseilCourant(std::string_view nom);
bool ChangerFonctionAutreParticipantConseilCourant(std::string_view fonction);
uint32_t TesterSuppressionAutreParticipantConseilCourant(uint32_t demandes);
bool AutreParticipantConseilCourantUtilise();

bool ChercherAutreParticipantConseilParIdent(uint32_t ident);
bool ChercherAutreParticipantConseilParNom(std::string_view nom);
bool LireAutreParticipantConseil(uint32_t participant);
uint32_t IdentAutreParticipantConseil(uint32_t participant);
uint32_t AutreParticipantConseilDIdent(uint32_t ident);
bool ExisteAutreParticipantConseilDIdent(uint32_t ident);
uint32_t NombreAutresParticipantsConseil();
std::string CiviliteAutreParticipantConseilCourant();
std::string NomAutreParticipantConseilCourant();
std::string FonctionAutreParticipantConseilCourant();
bool ParcourirAutresParticipantsConseil(int32_t index, const std::function<bool()>& routine);

bool VerifierTableAutresParticipantsConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 civility, 4 nothing, 5 name, 6 function.
std::string TracerAutreParticipantConseilCourant(uint64_t champs, const std::string& suffixe = "",
                                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
std::string TracerAutreParticipantConseil(uint32_t participant, uint64_t champs, const std::string& suffixe = "",
                                          int32_t indentation = 0, bool recursif = false, bool idents = false);
