#pragma once

// What the sessions list and the session choice panel decide: whether a session can be shown, the session-level
// commands (the period, the start and length with what they do to the meetings and availabilities, the gaps
// between meetings, the deletion), the students of a session, and the choice of the current session and of the
// class filter. The dialogs are the window side's, through hooks; every message goes through the message box. A
// command that changes the base does nothing in consultation mode.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CrochetsListeSessionsRencontre {
    // The period chosen for the session (the current one given); false when cancelled.
    std::function<bool(uint32_t& periode)> ChoisirPeriode;
    VOK_PAR_INTERFACE(ChoisirPeriode, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
    // The sessions selection of the main window made this one session.
    std::function<void(uint32_t session)> SelectionnerSession;
    VOK_PAR_INTERFACE(SelectionnerSession, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
};
VOK_CROCHETS(CrochetsListeSessionsRencontre, ChoisirPeriode, SelectionnerSession);
CrochetsListeSessionsRencontre& CrochetsDeLaListeSessionsRencontre();

// No session in the base, or none current; the text the meeting displays show then ("FicAffRencontreAucuneSession",
// "FicAffRencontreAucuneSessionSelectionnee"), empty else.
bool AucuneSessionRencontre();
std::string TexteAucuneSessionRencontre();

// The first selected session given the period chosen; true when it changed (the displays then refreshed).
bool ChangerPeriodeSessionSelectionnee(const std::vector<uint32_t>& sessions);
// The start stored first (nothing else changes when it is refused); then, with `decaler`, under a wait window, the
// placed meetings and the session's own unavailable minutes moved by as much, a meeting that cannot stay leaving its
// place; then the availabilities kept inside the session (`duree` as RestreindreDisponibilitesSession). False when
// unchanged or refused.
bool ChangerDebutSession(uint32_t session, int32_t debut, int32_t duree, bool decaler);
// The length stored, then the placed meetings outside the session unplaced and the availabilities kept inside it.
bool ChangerDureeSession(uint32_t session, int32_t duree);
// The teachers' (guardians') gap: a wider one some placed meetings break asks whether to unplace them (always,
// Yes, No or Cancel: Cancel changes nothing, No keeps them placed); then stored. False when unchanged or cancelled.
bool ChangerDureeInterRencontres(uint32_t session, bool professeurs, int32_t ecart);
// The first selected session deleted with what hangs on it, on the user's Yes (always asked); true when deleted.
bool SupprimerSessionSelectionnee(const std::vector<uint32_t>& sessions);

// The students of the session's list: each student with a meeting there (of the class when given), in record
// order; then each student of the class, or of every class of the session, without one, marked when he has no
// guardian.
struct TEleveDeSession {
    uint32_t Eleve = 0;
    bool SansResponsable = false;
    friend bool operator==(const TEleveDeSession&, const TEleveDeSession&) = default;
};
std::vector<TEleveDeSession> ElevesDeSessionRencontre(uint32_t session, uint32_t classe);
bool ElevesSansResponsable(const std::vector<TEleveDeSession>& eleves);

// ---- The session choice ----------------------------------------------------------------------------------------

// The sessions in the order of their names, and the text of one: its name, "du" and its day in the short date format.
std::vector<uint32_t> SessionsParLibelle();
std::string TexteChoixSession(uint32_t session);
// The classes of the session in the order of their names.
std::vector<uint32_t> ClassesDeSessionParNom(uint32_t session);
// The session made current (the sessions selection that one, the class filter cleared); false when it already was.
bool ChoisirSessionCourante(uint32_t session);
// The class filter (0: every class); false when unchanged.
bool ChoisirClasseFiltre(uint32_t classe);
