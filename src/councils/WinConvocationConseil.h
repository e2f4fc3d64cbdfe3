#pragma once

// The convocations of participants to class councils (table "CONVOCATIONCONSEIL"): a participant (genre and record,
// WinParticipantConseil.h) convoked to a council at most once. The convocations of a council, of a participant or
// of a session go with it. Every routine acts on the current base and answers 0 or false for an unknown record.

#include "councils/WinParticipantConseil.h"
#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TConvocationConseil {
    VOK_MEMBRES_TETE;
    uint32_t ConseilDeClasse;
    uint8_t GenreConvoque;
    uint32_t RessourceConvoquee;
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TConvocationConseil, TableConvocationConseil, ConvocationsConseil);
static_assert(offsetof(TConvocationConseil, Position) == cadre::MembrePosition &&
              offsetof(TConvocationConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementConvocation = 16;
constexpr uint32_t TailleConvocationFlux = 8; // the stream of bases before version 10

void InscrireTableConvocationsConseil();

// Refused for an unknown council or participant, and for a participant convoked to it already (no Ident used).
bool CreerConvocationConseil(uint32_t conseil, uint8_t genre, uint32_t participant);
bool AjouterConvocationConseilCourante();
bool SupprimerConvocationConseilCourante();
bool ChangerParticipantConvocationCourante(uint8_t genre, uint32_t participant);
bool ChercherConvocation(uint8_t genre, uint32_t participant, uint32_t conseil);
uint32_t NombreConvocationsConseil();
std::string LibelleGenreConvocationCourante();

// Walks, each convocation current in turn (the next one noted first: the routine may delete the one it stands on),
// until the routine answers true; the current record kept.
bool ParcourirConvocationsDeConseil(uint32_t conseil, const std::function<bool()>& routine);
bool ParcourirConvocationsDeParticipant(uint8_t genre, uint32_t participant, const std::function<bool()>& routine);
// The participants convoked to a council (genre, record), read out before the caller seeks in their tables.
std::vector<std::pair<uint8_t, uint32_t>> ConvoquesDuConseil(uint32_t conseil);
// The councils of the current session the participant is convoked to, each current in turn.
bool ParcourirConseilsDuParticipantDansSessionCourante(uint8_t genre, uint32_t participant,
                                                       const std::function<bool()>& routine);
// The convocations of a participant deleted: the step of a participant's deletion, which its table registers.
void SupprimerConvocationsDeParticipant(uint8_t genre, uint32_t participant);

// Reads `nombre` 8-byte records of the stream of bases before version 10: a council's rank and a participant's
// rank in the combined list (`rangs`); a rank the list does not hold, or that names a record skipped, passes the
// convocation over. From version 10 on, the 16-byte records of the base file.
void LireConvocationsConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, const TRangsParticipantsFlux& rangs,
                                   bool ajouter);

bool VerifierTableConvocationsConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 council, 4 genre, 5 participant.
std::string TracerConvocationConseilCourante(uint64_t champs, const std::string& suffixe = "",
                                             int32_t indentation = 0, bool recursif = false, bool idents = false);
std::string TracerConvocationConseil(uint32_t convocation, uint64_t champs, const std::string& suffixe = "",
                                     int32_t indentation = 0, bool recursif = false, bool idents = false);
