#pragma once

// The council sessions (table "SESSIONCONSEIL"): a span of school days holding one term's class councils, with a
// grid of its own. Each open day of a session offers `DureeParJour` session places, from the timetable place
// `PlaceRelativeAVok` of the day on, each `PlacesParSequence` to a timetable sequence; place p of the session lies
// on its open day p / DureeParJour (0 = the day of DateDebut), at offset p % DureeParJour. Every session belongs
// to a period (WinPeriodeSessionConseil.h). The councils, hours, hindering courses and unavailabilities built on a
// session go with it (the deletion steps they register). Every routine acts on the current base and answers 0,
// false or an empty text for an unknown record.

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TSessionConseil {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[21]; // length byte, then 20 characters; unique without regard to case
    uint8_t Libre[3];
    double DateDebut; // whole days, DateFin included
    double DateFin;
    int32_t PlaceRelativeAVok; // the timetable place of the day at which the session day begins
    int32_t PlacesParSequence; // 1, 2, 4 or 6
    int32_t DureeParJour;      // session places a day
    int32_t JoursDansSession;  // open days from DateDebut to DateFin
    int32_t PlacesDansSession; // JoursDansSession x DureeParJour
    int32_t DureeParDefaut;    // the length of a new council
    uint32_t PeriodeSessionConseil;
    int32_t Reserve;       // kept from older files, key of index 4, never set
    int32_t NbMaxConseils; // councils at most at one place; 0 no limit
    int32_t Libre2;
};
#pragma pack(pop)
static_assert(sizeof(TSessionConseil) == 88);

VOK_TABLE_TYPEE(TSessionConseil, TableSessionConseil, SessionsConseil);
static_assert(offsetof(TSessionConseil, Position) == cadre::MembrePosition &&
              offsetof(TSessionConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementSessionConseil = 88;
constexpr uint32_t TailleEnregistrementSessionConseilAvant12 = 80; // bases before major version 12
constexpr uint32_t TailleSessionConseilFluxA = 68;                 // streams before 6.1.2
constexpr uint32_t TailleSessionConseilFluxB = 72;                 // streams from 6.1.2 to major 9
constexpr size_t LongueurLibelleSessionConseil = 20;
// What a stored session may hold: the steps of a timetable grid (60 places a sequence at most), 24 sequences a day,
// ten years of open days.
constexpr int32_t MaxPlacesParSequenceSession = 60;
constexpr int32_t MaxPlacesParJourSession = 24 * MaxPlacesParSequenceSession;
constexpr int32_t MaxJoursDansSession = 3660;

// The steps the tables built on the sessions register on their deletion (cadre::InscrireEtapeSuppression).
VOK_RANGS_SUPPRESSION(RangSuppressionSessionConseil, Conseils, CoursGenants, Horaires, IndisponibilitesParticipants);

// A session's new dates and what they do to its councils: the days gained (positive) or lost (negative) at each
// end, in open days, and the councils left outside them, placed ones unplaced (the locked ones apart, unless the
// apart flag puts them with the others).
struct TListesDatesSession {
    double Premiere = 0;
    double Derniere = 0;
    int32_t DecalageDebut = 0;
    int32_t DecalageFin = 0;
    std::vector<uint32_t> HorsDates;
    std::vector<uint32_t> VerrouillesHorsDates;
};

// What the units built on the sessions do when a session's dates change, each on the current session; and the
// clock the sessions read (today's date of a new session).
struct CrochetsSessionsConseil {
    // Fills the lists with the councils of the session outside the new dates and unplaces those of HorsDates.
    std::function<void(TListesDatesSession& listes, bool apart)> DepositionnerConseilsHorsDates;
    // Moves the councils and the participants' unavailabilities of the session by the lists' shifts, while the
    // session still holds its old dates.
    std::function<void(const TListesDatesSession& listes)> DecalerConseils;
    // A session shifted into a new school year: councils and unavailabilities past `limite` places cut, every
    // council unplaced with `toutDepositionner`.
    std::function<void(int32_t limite, bool toutDepositionner)> RetirerConseilsApresFin;
    // Local date and time now.
    std::function<double()> Maintenant;
    VOK_PAR_DECLARATION(Maintenant);
};
VOK_CROCHETS(CrochetsSessionsConseil, DepositionnerConseilsHorsDates, DecalerConseils, RetirerConseilsApresFin,
             Maintenant);
CrochetsSessionsConseil& CrochetsDesSessionsConseil();
double MaintenantConseils();

void InscrireTableSessionsConseil();

// The defaults of a new session, from the timetable settings of the current base: all zero, then today (the
// first day of the school year when today lies outside it) for a week (not clipped to the year), the session day
// after the timetable day, n places a sequence, 2n a day, n for a council, the default period.
void InitialiserSessionConseil(TSessionConseil& session);

// The current session of the councils workgroup, which the lists, prints and windows read; 0 when none (or when
// it is no session of the current base).
uint32_t SessionConseilCourante();
void FixerSessionConseilCourante(uint32_t session);

// Lookups: the seeks make the record found current; the others keep the current record.
bool LireSessionConseil(uint32_t session);
bool ChercherSessionConseilDIdent(uint32_t ident);
// The text cut to 20 characters, compared without regard to case.
bool ChercherSessionConseilDeLibelle(std::string_view libelle);
bool ExisteSessionConseil(uint32_t session);
bool ExisteSessionConseilDIdent(uint32_t ident);
uint32_t IdentSessionConseil(uint32_t session);
uint32_t SessionConseilDIdent(uint32_t ident);
uint32_t PeriodeDeSessionConseil(uint32_t session);
int32_t PlacesDansSessionDe(uint32_t session);
// A copy of the session's record; all zero for an unknown one.
TSessionConseil ValeursSessionConseil(uint32_t session);
std::string LibelleSessionConseil(uint32_t session);
uint32_t NombreSessionsConseil();
// The length of a place of the session: the timetable's sequence over PlacesParSequence (days).
double DureeDePlaceDeSession(uint32_t session);

// Values of the current session.
std::string LibelleSessionConseilCourante();
std::string TexteDateDebutSessionCourante();
std::string TexteDateFinSessionCourante();
std::string TextePeriodeSessionCourante();
double DureeDePlaceDeSessionCourante();
// The open day (from 0) of a place of the current session, and the date of an open day of it.
int32_t JourDePlaceSessionCourante(int32_t place);
double DateDuJourSessionCourante(int32_t jour);

// Walks, each record current in turn, until the routine answers true (that answer); the current record kept.
bool ParcourirSessionsConseil(int32_t index, const std::function<bool()>& routine);
bool ParcourirSessionsDePeriode(uint32_t periode, const std::function<bool()>& routine);
bool ParcourirSessionsDePeriodeCourante(const std::function<bool()>& routine);

// Changes, each under its treatment code; true when the engine accepted. The added session is current.
bool AjouterSessionConseilCourante();
bool CreerSessionConseil(std::string_view libelle, int32_t placeRelativeAVok, int32_t placesParSequence,
                         double dateDebut, double dateFin, int32_t dureeParJour, int32_t joursDansSession,
                         int32_t placesDansSession);
bool RenommerSessionConseilCourante(std::string_view libelle);
// Every field of the current session but its head takes the copy's value.
bool RemplacerSessionConseilCourante(const TSessionConseil& copie);
bool ChangerDatesSessionConseilCourante(double dateDebut, double dateFin);
bool ChangerJoursSessionConseilCourante(int32_t joursDansSession, int32_t placesDansSession);
// Nothing for a period that does not exist.
bool ChangerPeriodeSessionConseilCourante(uint32_t periode);
// The default period, when there is one.
bool AffecterPeriodeParDefautSessionCourante();
// The session with its councils, hindering courses, hours and participants' unavailabilities.
bool SupprimerSessionConseilCourante();

// The open days of the session from DateDebut on, appended; the number of dates, -1 for an unknown session.
int32_t JoursOuvresDeSession(uint32_t session, std::vector<double>& dates);
// Some session lies wholly outside the range / crosses exactly one of its bounds.
bool ExisteSessionHorsDates(double premiere, double derniere);
bool ExisteSessionChevauchantBorne(double premiere, double derniere);
// Every session clipped to the range at both ends (its councils outside unplaced), or deleted when it lies
// wholly outside.
void RestreindreSessionsAuxDates(double premiere, double derniere);
// Every session deleted, or shifted into the current school year from the one that began on `anciennePremiere`:
// its end cut to the year, deleted when its first day passes its last.
void DecalerSessionsConseil(bool conserver, bool toutDepositionner, double anciennePremiere);
// The current session given the new dates of the lists, its councils unplaced and moved with them.
void AppliquerNouvellesDatesSession(TListesDatesSession& listes, bool apart);

// Reads `nombre` records of the stream of bases laid out as one stream: before version 10 the 68- or 72-byte
// forms (defaults first, a new Ident each, the rank translated; a name already there stops the load), from 10 on
// the 88-byte records of the base file. Without `ajouter` the records are passed over.
void LireSessionsConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

bool VerifierTableSessionsConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 and 5 dates, 6 to 12 the grid and limit, 13 the period.
std::string TracerSessionConseilCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                         bool recursif = false, bool idents = false);
std::string TracerSessionConseil(uint32_t session, uint64_t champs, const std::string& suffixe = "",
                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
