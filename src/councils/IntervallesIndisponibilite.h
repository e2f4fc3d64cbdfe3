#pragma once

// The interval arithmetic the two unavailability tables share (WinIndisponibiliteConseil.h,
// WinIndisponibiliteParticipantConseil.h). An unavailability is a closed interval [debut, fin] of the places of a
// session; the records of one owner (a council, or a participant in a session) are kept disjoint and
// non-adjacent: adding merges with what it overlaps or touches, removing cuts and splits. An owner is reached
// through the table's index on (owner, PlaceFin), so an edit reads and writes only that owner's records.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TSessionConseil;
struct TListesDatesSession;
struct TypeTransfertBases;

// A rectangle of a session's grid: days JourDebut to JourFin (from 0), places PlaceDebut to PlaceFin of each day.
struct TRectanglePlaces {
    int32_t JourDebut = 0;
    int32_t PlaceDebut = 0;
    int32_t JourFin = 0;
    int32_t PlaceFin = 0;
};

// One record of an owner.
struct TIntervallePlaces {
    uint32_t Numero = 0;
    uint32_t Debut = 0;
    uint32_t Fin = 0;
};

namespace intervalles_indisponibilite {

// What the edits need of one owner's records in its table: the records in increasing PlaceFin, an interval
// inserted as it stands, a record's places rewritten, a record deleted.
struct TProprietaire {
    std::function<std::vector<TIntervallePlaces>()> Intervalles;
    std::function<bool(uint32_t debut, uint32_t fin)> Creer;
    std::function<bool(uint32_t numero, uint32_t debut, uint32_t fin)> Changer;
    std::function<bool(uint32_t numero)> Supprimer;
};

// [debut, fin] added: the records it overlaps or touches deleted and one record of their union made. Nothing for a
// reversed interval. True when the owner holds the interval afterwards.
bool Ajouter(const TProprietaire& p, uint32_t debut, uint32_t fin);
// [debut, fin] removed: each record it meets deleted, what lay outside it made again as it stands.
void Retirer(const TProprietaire& p, uint32_t debut, uint32_t fin);
// The intervals of a rectangle of `placesParJour` places a day: whole days one interval, else one per day.
std::vector<TIntervallePlaces> IntervallesDuRectangle(const TRectanglePlaces& r, uint32_t placesParJour);

// The owner's records that overlap [debut, fin] (adjacent ones apart), and those that overlap the union so far,
// `numero` left out: the interval widened to their union, their numbers in increasing order.
std::vector<uint32_t> Chevauchants(const std::vector<TIntervallePlaces>& intervalles, uint32_t numero,
                                   uint32_t& debut, uint32_t& fin);

// The owner's records under new dates of the session (`ancienne`, still its old values): the places of the days
// removed at either end given back, then every record moved by the days removed or added at the start.
void AppliquerNouvellesDates(const TProprietaire& p, const TSessionConseil& ancienne, const TListesDatesSession& l);
// The owner's records in a new day grid of the session (`ancienne`, still its old grid): `retraitDebut` places cut
// at the start of each day (added when negative), `ajoutFin` added at its end (cut when negative), `nouvelleDuree`
// places a day. The places cut are given back, every record re-expressed, the places added left free.
void ReporterGrille(const TProprietaire& p, const TSessionConseil& ancienne, int32_t retraitDebut, int32_t ajoutFin,
                    int32_t nouvelleDuree);
// The place `place` of a day grid of `duree` places a day in the grid of `nouvelleDuree`, `retrait` places cut
// at the start of each day; 0 when it would fall before the first place.
uint32_t PlaceSurNouvelleGrille(uint32_t place, uint32_t duree, uint32_t nouvelleDuree, int32_t retrait);
// The records starting at or past `limite` deleted, those crossing it cut before it.
void CouperApres(const TProprietaire& p, uint32_t limite);

// A record's places moved `jours` open days back in the current session, and re-expressed in a new day grid of it
// (`retrait` places cut at the start of each day, `nouvelleDuree` places a day), written by `changer`.
void DecalerPlaces(const TIntervallePlaces& i, int32_t jours, const std::function<bool(uint32_t, uint32_t)>& changer);
void ReporterPlacesSurGrille(const TIntervallePlaces& i, int32_t retrait, int32_t nouvelleDuree,
                             const std::function<bool(uint32_t, uint32_t)>& changer);

// The merge: the places of a record of session `source` of the merge's source base in session `destination` of its
// destination base; false when either session has no grid or the places fall outside the destination's days.
bool ConvertirPlacesEntreBases(const TypeTransfertBases& t, uint32_t source, uint32_t destination, uint32_t& debut,
                               uint32_t& fin);

// The checks of one record, current in its table, among its owner's records.
struct TControleIntervalle {
    TProprietaire Proprietaire;
    uint32_t Numero = 0;
    std::function<TIntervallePlaces()> Lire; // the record's places as they stand
    std::function<std::string()> Tracer;     // its dump after a message
    std::string Impossible;                  // the text shown before a record that cannot be repaired is deleted
};
// The owner's records overlapping it: the message and the dump when reporting, the record widened to their union
// and they deleted with repair; true when there is none.
bool VerifierChevauchements(const TControleIntervalle& c, const std::string& message, bool reparer, bool signaler);
// Its places in order within the session's `places`: with repair, an end past the session cut to its last place,
// any other fault deleting the record (reported); true when it passed at once.
bool VerifierDebordement(const TControleIntervalle& c, uint32_t places, const std::string& message, bool reparer,
                         bool signaler);

} // namespace intervalles_indisponibilite
