#pragma once

// The minutes at which an owner is unavailable during a meeting session (table "DISPONIBILITERENCONTRE"): for one
// session and one owner (the session itself, a teacher, a guardian or a meeting), a map of the 1440 minutes of the
// day, a set bit for an unavailable minute. An owner has at most one record per session; a record whose map
// becomes empty goes, so that a missing record means available at every minute. Every routine acts on the current
// base; the lookups keep the table's current record.

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr uint32_t TailleCarteMinutes = 180; // 1440 bits
constexpr uint32_t TailleEnregistrementDisponibiliteRencontre = 196;

using TCarteMinutes = std::array<uint8_t, TailleCarteMinutes>;

#pragma pack(push, 1)
struct TDisponibiliteRencontre {
    VOK_MEMBRES_TETE;
    uint32_t SessionRencontre;
    uint32_t Element;     // the owner, in the table of its kind
    uint8_t GenreElement; // GenreElementRencontre
    TCarteMinutes Indisponibilites;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TDisponibiliteRencontre, TableDisponibiliteRencontre, AccesDisponibiliteRencontre);

// The kinds of owner.
namespace GenreElementRencontre {
constexpr uint8_t Session = 1, Professeur = 2, Responsable = 3, Rencontre = 4;
} // namespace GenreElementRencontre

// The flags of a minute (FlagsMinute, CarteCombinee).
namespace DrapeauMinute {
constexpr uint32_t Session = 0x40000000;      // the session's own record blocks the minute
constexpr uint32_t Indisponible = 0x20000000; // the owner, or one of the owners, is unavailable
constexpr uint32_t MemeEtat = 0x10000000;     // every owner combined is in the same state
} // namespace DrapeauMinute

// What the availabilities ask of the meetings table.
struct CrochetsDisponibilitesRencontre {
    // The owners of a meeting of that kind: its teacher (2), the guardians linked to it (3).
    std::function<std::vector<uint32_t>(uint32_t rencontre, uint8_t genre)> ProprietairesDeRencontre;
};
VOK_CROCHETS(CrochetsDisponibilitesRencontre, ProprietairesDeRencontre);
CrochetsDisponibilitesRencontre& CrochetsDesDisponibilitesRencontre();

// The table of the owners of a kind (null for another kind, or before the meetings table is declared).
const cadre::Table* TableDuGenreElement(uint8_t genre);
// The owner exists for its kind (a teacher: not the placeholder).
bool ExisteElement(uint8_t genre, uint32_t element);

// Refused for a session or an owner that does not exist, or an owner that already has its record in the session;
// the record made is current.
bool CreerDisponibilite(uint32_t session, uint8_t genre, uint32_t element, const TCarteMinutes& carte);
bool SupprimerDisponibilite();
// The owner's record of the session made current.
bool ChercherDisponibilite(uint32_t session, uint8_t genre, uint32_t element);
// One minute of the current record (0 to 1439), written; a map left empty deletes the record. The base is marked
// modified, no treatment code is pushed.
bool RendreIndisponible(int32_t minute);
bool RendreDisponible(int32_t minute);
// The minutes of `minutes` made unavailable (available) in each owner's map of the session, each record written
// once: an owner without a record gets one when the minutes are made unavailable, and is left out when the
// table refuses it; a map left empty deletes its record. The base is marked modified once; the owners changed.
int32_t EcrireMinutesProprietaires(uint32_t session, uint8_t genre, const std::vector<uint32_t>& proprietaires,
                                   const TCarteMinutes& minutes, bool indisponible);
bool MinuteIndisponible(const TCarteMinutes& carte, int32_t minute);
void FixerMinute(TCarteMinutes& carte, int32_t minute, bool indisponible);
// The map of the owner in the session (all free without a record).
TCarteMinutes CarteDe(uint32_t session, uint8_t genre, uint32_t element);

// Kinds 1 to 3: DrapeauMinute::Session when the session's own record holds the minute; for kinds 2 and 3,
// DrapeauMinute::Indisponible when element1's or element2's (when not 0) does. 0 for another kind.
uint32_t FlagsMinute(uint8_t genre, uint32_t element1, uint32_t element2, int32_t minute, uint32_t session);
// Kinds 2 and 3: the minutes of the session at which its own record or the owner's is set, each once.
int32_t NombreMinutesIndisponibles(uint8_t genre, uint32_t element, uint32_t session);

// What the availability window shows.
enum class VueCarteCombinee : uint8_t { Ressources, Rencontres, Sessions };
// One word per minute of the day for the session: DrapeauMinute::Session where its own record blocks the minute;
// then for kind 2 (teachers) or 3 (guardians), DrapeauMinute::Indisponible where one of the owners is blocked and
// DrapeauMinute::MemeEtat where they all agree. The owners are the selection itself, or, in the meetings' view, the
// teachers or guardians of the selected meetings; the sessions' view shows the session alone.
void CarteCombinee(std::array<uint32_t, 1440>& carte, uint8_t genre, const std::vector<uint32_t>& selection,
                   uint32_t session, VueCarteCombinee vue = VueCarteCombinee::Ressources);

// After a change of the session's start or length: every record of the session keeps only the minutes from its
// start to start + duree - 1 (duree -1: the session's length); the records left empty go; the base is marked
// modified once when something changed.
void RestreindreDisponibilitesSession(uint32_t session, int32_t duree = -1);
// After a change of the session's start: the session's own blocked minutes that lay inside it move with it; the
// teachers' and guardians' keep their minutes of the day. Before the start is written, or after with the start it
// had (ancienDebut, -1 for the session's).
void DecalerIndisponibilitesSession(uint32_t session, int32_t nouveauDebut, int32_t ancienDebut = -1);

// Each record of the session (of the owner) current in turn, until the routine answers true (that answer); the
// routine may delete the current record.
bool PourChaqueDisponibiliteDeSession(uint32_t session, const std::function<bool()>& routine);
bool PourChaqueDisponibiliteDElement(uint8_t genre, uint32_t element, const std::function<bool()>& routine);
// The owner's records in every session, deleted.
void SupprimerDisponibilitesDElement(uint8_t genre, uint32_t element);

// The dump text of the current record's kind ("Professeur", "Aucun"...), and the key text of a kind.
std::string TexteGenreElement();
std::string TexteGenreRencontre(uint8_t genre);

// In this order, the first failing test ending the record's: the counter, the session, the kind, the owner.
bool VerifierTableDisponibiliteRencontre(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 session, 4 kind, 5 owner.
std::string TracerDisponibiliteRencontre(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                         bool recursif = false, bool idents = false);
