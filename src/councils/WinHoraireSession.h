#pragma once

// The clock times of the places of a council session's day (table "HORAIRESESSION"): at most one time per
// session, place of the day and boundary (its start or its end), a time of day; 0 gives no time. The session
// window writes them, the lists, plannings and prints show them. Every routine acts on the current base and
// answers 0, false or an empty text for an unknown record.

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct THoraireSession {
    VOK_MEMBRES_TETE;
    uint32_t SessionConseil;
    int32_t PlaceDansJour; // 0 to the session's DureeParJour - 1
    uint8_t PositionPlage; // 0 the start of the place, any other value its end
    uint8_t Libre[3];
    uint32_t Libre2;
    double Horaire; // time of day; 0 none
};
#pragma pack(pop)
static_assert(sizeof(THoraireSession) == 32);

VOK_TABLE_TYPEE(THoraireSession, TableHoraireSession, HorairesSession);
static_assert(offsetof(THoraireSession, Position) == cadre::MembrePosition &&
              offsetof(THoraireSession, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementHoraireSession = 24;
constexpr uint32_t TailleEnregistrementHoraireSessionAvant13 = 20; // the time as a text "hh:nn"
constexpr uint32_t TailleHoraireSessionFlux = 16;                  // the stream of bases before version 10
namespace PositionPlage {
constexpr uint8_t Debut = 0, Fin = 1;
}

void InscrireTableHorairesSession();

// A time of day as "hh:nn", and a text of at most 6 characters read back (an empty or invalid one gives 0).
std::string TexteHeureMinute(double heure);
double ValeurHeureMinute(std::string_view texte);
// The text of minute 0 ("0:00"), or it preceded by "0".
bool EstTexteHeureNulle(std::string_view texte);

void ViderHoraireSession();
// The record of the session, place of the day and boundary made current; false when there is none.
bool ChercherHoraireSession(uint32_t session, int32_t placeDansJour, uint8_t positionPlage);
// The work record under the next Ident; false for a session, place and boundary already there.
bool AjouterHoraireSessionCourant();
// The time of the session's place and boundary given (made when missing).
bool FixerHoraireSession(uint32_t session, int32_t placeDansJour, uint8_t positionPlage, double horaire);
bool ChangerHoraireCourant(double horaire);
bool SupprimerHoraireSessionCourant(bool forcer = false);
uint32_t NombreHorairesSession();

// The records of a session in record order, each current in turn, until the routine answers true.
bool ParcourirHorairesDeSession(uint32_t session, const std::function<bool()>& routine);
bool ParcourirHorairesSessionCourante(const std::function<bool()>& routine);

// Texts of the current record: its time ("" for none), place, and boundary ("H_Debut", "H_Fin").
std::string TexteHoraireSessionCourant();
std::string TextePlaceDansJourCourant();
std::string TextePositionPlageCourant();
// The time of a place and boundary of the current session, "" when it has none (the record found stays current).
std::string TexteHoraireDeSessionCourante(int32_t placeDansJour, uint8_t positionPlage);
// The clock time of the start of the current session's day: place 0, its start.
std::string TexteHeureDebutSessionCourante();

// Reads `nombre` records of the stream of bases laid out as one stream: before version 10 the 16-byte records
// naming their session by its rank in the stream (a record whose session was not read is passed over), from 10
// on the 24-byte records of the base file. Without `ajouter` the records are passed over.
void LireHorairesSessionDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

bool VerifierTableHorairesSession(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 session, 4 place, 5 boundary, 6 time.
std::string TracerHoraireSessionCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                        bool recursif = false, bool idents = false);
std::string TracerHoraireSession(uint32_t horaire, uint64_t champs, const std::string& suffixe = "",
                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
