#pragma once

// The places of a council session at which a participant (genre and record, WinParticipantConseil.h) is not
// available (table "INDISPONIBILITEPARTICIPANTCONSEIL"): closed intervals [PlaceDebut, PlaceFin] of the session's
// places, the records of one participant in one session disjoint and non-adjacent (IntervallesIndisponibilite.h).
// They go with their session and with their participant; they follow the session's new dates and day grid. Every
// routine acts on the current base.

#include "councils/IntervallesIndisponibilite.h"
#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TIndisponibiliteParticipantConseil {
    VOK_MEMBRES_TETE;
    uint32_t SessionConseil;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint8_t GenreParticipant;
    uint32_t ParticipantConseil;
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TIndisponibiliteParticipantConseil, TableIndisponibiliteParticipantConseil,
                IndisponibilitesParticipantConseil);
static_assert(offsetof(TIndisponibiliteParticipantConseil, Position) == cadre::MembrePosition &&
              offsetof(TIndisponibiliteParticipantConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementIndisponibiliteParticipant = 24;
constexpr uint32_t TailleIndisponibiliteParticipantFluxAvant85 = 16; // teachers only, by their old resource rank
constexpr uint32_t TailleIndisponibiliteParticipantFluxAvant10 = 20;

void InscrireTableIndisponibilitesParticipantConseil();

// The work record added under the next Ident (the duplication of a session).
bool AjouterIndisponibiliteParticipantConseilCourante();
// The interval inserted as it stands, for a session and a participant that exist.
bool CreerIndisponibiliteParticipantConseil(uint32_t session, uint8_t genre, uint32_t participant, uint32_t debut,
                                            uint32_t fin);
// Added with merging, removed with cutting.
bool RendreParticipantIndisponible(uint32_t session, uint8_t genre, uint32_t participant, uint32_t debut,
                                   uint32_t fin);
void RendreParticipantIndisponibleSurRectangle(uint32_t session, uint8_t genre, uint32_t participant,
                                               const TRectanglePlaces& rectangle, uint32_t placesParJour);
void RendreParticipantDisponible(uint32_t session, uint8_t genre, uint32_t participant, uint32_t debut, uint32_t fin);
void RendreParticipantDisponibleSurRectangle(uint32_t session, uint8_t genre, uint32_t participant,
                                             const TRectanglePlaces& rectangle, uint32_t placesParJour);
bool ChangerPlacesIndisponibiliteParticipantCourante(uint32_t debut, uint32_t fin);
bool ChangerPlacesIndisponibiliteParticipant(uint32_t indisponibilite, uint32_t debut, uint32_t fin);
bool SupprimerIndisponibiliteParticipantConseilCourante();
bool SupprimerIndisponibilitesParticipantConseilDeListe(std::vector<uint32_t>& indisponibilites);

// Walks, each record current in turn on the numbers taken first, until the routine answers true: those of a session
// and those of a participant in a session in record-number order, those of a participant in every session.
bool ParcourirIndisponibilitesDeSession(uint32_t session, const std::function<bool()>& routine);
bool ParcourirIndisponibilitesDeSessionCourante(const std::function<bool()>& routine);
bool ParcourirIndisponibilitesDeParticipantDansSession(uint8_t genre, uint32_t participant, uint32_t session,
                                                       const std::function<bool()>& routine);
bool ParcourirIndisponibilitesDeParticipant(uint8_t genre, uint32_t participant, const std::function<bool()>& routine);
// The participant's intervals in the session in increasing last place (read once by the placement engine).
std::vector<TIntervallePlaces> IndisponibilitesDeParticipantDansSession(uint32_t session, uint8_t genre,
                                                                        uint32_t participant);
bool ParticipantIndisponibleA(uint32_t session, uint8_t genre, uint32_t participant, uint32_t place);
// The participant's unavailable places of the session set in `places` (one flag a place, the places past its size
// left), and counted (each appended to `liste` when given).
void PlacesIndisponiblesDeParticipant(uint32_t session, uint8_t genre, uint32_t participant, std::vector<bool>& places);
uint64_t CompterPlacesIndisponiblesDeParticipant(uint32_t session, uint8_t genre, uint32_t participant,
                                                 std::vector<uint32_t>* liste = nullptr);
bool LireIndisponibiliteParticipantConseil(uint32_t indisponibilite);
uint32_t NombreIndisponibilitesParticipantConseil();
std::string TextePlaceDebutIndisponibiliteParticipantCourante();
std::string TextePlaceFinIndisponibiliteParticipantCourante();

// The current record (the session current) moved `jours` open days back, and re-expressed in a new day grid.
void DecalerIndisponibiliteParticipantCourante(int32_t jours);
void ReporterIndisponibiliteParticipantSurGrille(int32_t retrait, int32_t nouvelleDuree);
// Every participant's unavailabilities in the current session (still with its old values) under its new dates, and
// in its new day grid (as ReporterGrilleSurConseilCourant).
void AppliquerNouvellesDatesAuxParticipants(const TListesDatesSession& listes);
void ReporterGrilleSurParticipants(int32_t retraitDebut, int32_t ajoutFin, int32_t nouvelleDuree);

// Reads `nombre` records of the single stream of older bases: before version 8.5 the 16-byte records of the
// teachers, by their old resource ranks; to version 10 the 20-byte records naming the participant by its rank in
// the stream (a teacher still by its old resource rank); from 10 on the 24-byte records of the base file. Before 10
// the session is its rank in the stream. A record whose session or participant is missing is passed over; without
// `ajouter` all are.
void LireIndisponibilitesParticipantConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The session, the genre, the participant, the overflow of the session (cut to its last place when only the end
// runs past it, else deleted), the overlaps with the participant's other records in the session (merged).
bool VerifierTableIndisponibilitesParticipantConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 session, 4 nothing, 5 first place, 6 last place, 7 genre, 8 participant.
std::string TracerIndisponibiliteParticipantConseilCourante(uint64_t champs, const std::string& suffixe = "",
                                                            int32_t indentation = 0, bool recursif = false,
                                                            bool idents = false);
std::string TracerIndisponibiliteParticipantConseil(uint32_t indisponibilite, uint64_t champs,
                                                    const std::string& suffixe = "", int32_t indentation = 0,
                                                    bool recursif = false, bool idents = false);
