#pragma once

// The parent-teacher meeting sessions (table "SESSIONRENCONTRE"): one evening of meetings, with its name (unique
// without regard to case), its day, its start and length in minutes after midnight, the period whose weeks decide
// which courses count, the default length of a meeting and the gaps a teacher and a guardian keep between two
// meetings. A session covers the minutes DebutSession to DebutSession + Duree - 1 of its day; 1440 is no minute.
// Every routine acts on the current base and answers 0, false or an empty text for a session that does not
// exist; the accessors keep the table's current record.

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr int32_t LongueurLibelleSession = 25;
constexpr uint32_t TailleEnregistrementSessionRencontre = 64;
constexpr uint32_t TailleEnregistrementSessionRencontreAvant1050 = 56; // bases before 10.0.5.0
constexpr int32_t MinutesParJour = 1440;
// Place of a meeting that has none, and of a minute past the day.
constexpr int32_t PlaceRencontreAucune = 1440;

#pragma pack(push, 1)
struct TSessionRencontre {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[LongueurLibelleSession + 1]; // length byte, Windows-1252
    double Jour;                                 // day, days since 1899-12-30
    int32_t DebutSession;                        // minutes after midnight
    int32_t Duree;                               // minutes
    uint32_t Periode;                            // record of PERIODE
    int32_t DureeRencontre;                      // default length of a new meeting
    int32_t DureeInterRencontresProfesseurs;     // free minutes a teacher keeps between two meetings
    int32_t DureeInterRencontresResponsables;    // the same for a guardian
};
#pragma pack(pop)

VOK_UNITE_TABLE(TSessionRencontre, TableSessionRencontre, AccesSessionRencontre);

constexpr int32_t IndexSessionLibelle = 3;

// The order in which a session's deletion takes what hangs on it; each unit that keeps such records registers
// its step under its rank (cadre::InscrireEtapeSuppression on TableSessionRencontre).
VOK_RANGS_SUPPRESSION(RangSuppressionSessionRencontre, Disponibilites, Rencontres, ClassesSession, RelationsProfSalle);

// What the sessions ask of the windows.
struct CrochetsSessionsRencontre {
    // The selection of the meeting sessions' display genre emptied and set to the session (after a load).
    std::function<void(uint32_t session)> SelectionnerSession;
    VOK_PAR_INTERFACE(SelectionnerSession, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
};
VOK_CROCHETS(CrochetsSessionsRencontre, SelectionnerSession);
CrochetsSessionsRencontre& CrochetsDesSessionsRencontre();

// The session the meeting windows show (0 none), kept for the whole run. After a load of the main base it
// becomes 1 when it names no session and the table is not empty.
uint32_t& SessionRencontreCourante();
// The class the meeting displays are filtered on (0 every class of the session), kept for the whole run.
uint32_t& ClasseFiltreRencontre();

// The values of a new session, on a cleared record: no name, today brought within the school year (the last day
// when today is before it, the first when after), 17:00, 120 minutes, meetings of 5 minutes, the full-year
// period, no gaps.
void InitialiserSessionRencontre(TSessionRencontre& session);
// The defaults, then the values given (the name cut to 25 characters); refused for a name another session has
// (case ignored) or a period that does not exist, the counter unchanged. The session made is current.
bool CreerSessionRencontre(std::string_view libelle, double jour, int32_t debut, int32_t duree, int32_t dureeRencontre,
                           uint32_t periode);
// The session with what hangs on it, in the order of RangSuppressionSessionRencontre.
bool SupprimerSessionRencontre();
bool SupprimerSessionRencontreN(uint32_t session);
// Sessions whose day lies before the first or after the last day, with their dependents.
void SupprimerSessionsHorsAnnee(double premierJour, double dernierJour);

// Changes of the current session, each under its treatment code; the setters only write the field.
bool ModifierLibelleSession(std::string_view libelle); // refused on a name another session has
bool ModifierJourSession(double jour);
bool ModifierDebutSession(int32_t debut);
bool ModifierDureeSession(int32_t duree);
bool ModifierPeriodeSession(uint32_t periode); // refused for a period that does not exist
bool ModifierDureeRencontreSession(int32_t duree);
bool ModifierDureeInterRencontresProfesseurs(int32_t duree);
bool ModifierDureeInterRencontresResponsables(int32_t duree);
// The same for session n, the current record kept.
bool ModifierJourSessionN(uint32_t session, double jour);
bool ModifierDebutSessionN(uint32_t session, int32_t debut);
bool ModifierDureeSessionN(uint32_t session, int32_t duree);
bool ModifierPeriodeSessionN(uint32_t session, uint32_t periode);
bool ModifierDureeInterRencontresProfesseursN(uint32_t session, int32_t duree);
bool ModifierDureeInterRencontresResponsablesN(uint32_t session, int32_t duree);

// Readers by record number.
std::string LibelleSession(uint32_t session);
double JourSession(uint32_t session);
// The day in a date format (the short date format when empty).
std::string TexteJourSession(uint32_t session, std::string_view format = "");
int32_t DebutDeSession(uint32_t session);
int32_t DureeSession(uint32_t session);
uint32_t PeriodeSession(uint32_t session);
TypeDomaineHebdomadaire DomaineSemainesSession(uint32_t session);
int32_t DureeRencontreSession(uint32_t session);
int32_t DureeInterRencontresProfesseursSession(uint32_t session);
int32_t DureeInterRencontresResponsablesSession(uint32_t session);
uint32_t IdentSession(uint32_t session);
uint32_t SessionDIdent(uint32_t ident);
bool ExisteSession(uint32_t session);
bool ExisteSessionDIdent(uint32_t ident);
uint32_t NombreSessions();
// The session of that name made current (case ignored).
bool ChercherSessionDeLibelle(std::string_view libelle);

// The hour rows of a session's grid: (debut + duree - 1) div 60 - debut div 60 + 1, at least 1.
int32_t NombreHeures(int32_t debut, int32_t duree);
int32_t NombreHeuresSession(uint32_t session);

// Walks: each session current in turn, until the routine answers true (that answer); the current record kept.
bool ParcourirSessions(int32_t index, const std::function<bool()>& routine);
bool ParcourirSessionsRencontreDePeriode(uint32_t periode, const std::function<bool()>& routine);

// The sessions open to the student, sorted: from today on, his class attached or a meeting of his there. True
// when there is one.
bool SessionsOuvertesAEleve(TListeCardinaux& liste, uint32_t eleve);

// Every session's period must exist; a lost one becomes the full-year period, and without one the session goes
// with its dependents.
bool VerifierTableSessionRencontre(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 day, 5 start, 6 length, 7 period, 8 and 9 the gaps.
inline constexpr cadre::TraceCourant<TableSessionRencontre> TracerSessionRencontre{};
inline constexpr cadre::TraceNumero<TableSessionRencontre> TracerSessionRencontreN{};
