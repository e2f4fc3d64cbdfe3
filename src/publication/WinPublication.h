#pragma once

// When each resource's timetable was last printed or published (table "PUBLICATION"): one record per kind of
// publication, resource and calendar, with one date per week; the prints and publications ask whether a
// resource needs doing again by comparing these dates with the last changes of the timetables (table
// "MODIFICATIONRESSOURCE"). Resources and calendars are record numbers in memory and Idents on file. Every
// routine acts on the current base.

#include "datafile/CadreTables.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TPublication {
    int32_t Position;
    uint32_t Ident;
    uint8_t GenreRessource; // 0 teacher, 1 group, 2 class, 3 part, 4 room, 5 student, 6 guardian
    uint32_t Ressource;
    uint8_t GenrePublication; // GenrePublication
    double Dates[52];         // week 1 first; 0 never, or to be done again
    uint32_t Calendrier;      // 0 for a publication that depends on no calendar
};
#pragma pack(pop)
static_assert(sizeof(TPublication) == 434);
static_assert(offsetof(TPublication, Dates) == 14 && offsetof(TPublication, Calendrier) == 430);

namespace GenrePublication {
constexpr uint8_t Impression = 0, HTML = 1, ActualiseHTML = 2;
}

constexpr uint32_t TailleEnregistrementPublication = 440;
constexpr uint32_t TailleEnregistrementPublicationAvant1303 = 432;
constexpr int32_t IndexPublication = 3; // kind, resource genre, resource, calendar (unique)

using TDatesPublication = std::array<double, 52>;

extern const cadre::Table TablePublication;

// The table, its cascades (a deleted resource or calendar takes its records), its uses, and the hooks of the
// course operations and of the resource lists.
void InscrireTablePublication();
void DeclarerTablePublication(TNetBase& base);

TPublication* PublicationCourante();
uint32_t NombrePublications();

bool ChercherPublication(uint8_t genrePublication, uint8_t genreRessource, uint32_t ressource, uint32_t calendrier);
// Refused for a resource or a calendar that does not exist, or a record already there.
bool CreerPublication(uint8_t genreRessource, uint32_t ressource, uint8_t genrePublication,
                      const TDatesPublication& dates, uint32_t calendrier);
// The given weeks (1 to 52; those above are ignored) of the current record dated, the record written back.
bool DaterSemainesPublicationCourante(const TypeDomaineHebdomadaire& semaines, double date);
// For each kind of the set (bit k: kind k), in increasing order, the weeks dated, the record created with the
// other weeks at 0 when there is none; the last result.
bool DaterPublication(uint8_t genreRessource, uint32_t ressource, uint8_t genresPublication, double date,
                      const TypeDomaineHebdomadaire& semaines, uint32_t calendrier);
// The same with the date 0.
bool EffacerPublication(uint8_t genreRessource, uint32_t ressource, uint8_t genresPublication,
                        const TypeDomaineHebdomadaire& semaines, uint32_t calendrier);
// Every record of those kinds whose calendar is the one given (0: none) gets the weeks at 0.
void EffacerPublicationsDeCalendrier(uint32_t calendrier, uint8_t genresPublication,
                                     const TypeDomaineHebdomadaire& semaines);
// Weeks moved between the two periods of a calendar: the publications of the weeks that changed are cleared.
void EffacerPublicationsApresChangementDePeriodes(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienE,
                                                  const TypeDomaineHebdomadaire& nouveauE,
                                                  const TypeDomaineHebdomadaire& ancienL,
                                                  const TypeDomaineHebdomadaire& nouveauL);

// The modification kinds a publication kind compares with: {0} for print and HTML, {0, 1} for refreshed HTML.
uint8_t GenresModificationDePublication(uint8_t genrePublication);
// Whether a week of the set was never published, or changed (in one of the modification kinds) after it was.
bool PublicationPerimee(uint8_t genreRessource, uint32_t ressource, uint8_t genresModification,
                        const TDatesPublication& dates, const TypeDomaineHebdomadaire& semaines);
// Whether the resource's timetable needs doing again in that kind: it, or a resource linked to it (its groups,
// parts, class, components; a student's classes and parts), changed since, or a week was never done.
bool PublicationAFaire(uint8_t genreRessource, uint32_t ressource, uint8_t genrePublication,
                       const TypeDomaineHebdomadaire& semaines, uint32_t calendrier);
// The mark of the resource lists: 1 when its timetable is to print again for the weeks shown, else 0.
int32_t ValeurPublicationRessource(uint8_t genreRessource, uint32_t ressource);

bool SupprimerPublicationCourante();
// Each record of the resource (or of the calendar), current in turn, in record order, until the action answers
// other than 0; the current record kept.
int32_t ParcourirPublicationsDeRessource(uint8_t genreRessource, uint32_t ressource,
                                         const std::function<int32_t()>& action);
int32_t ParcourirPublicationsDeCalendrier(uint32_t calendrier, const std::function<int32_t()>& action);

// "Impression", "HTML", "Actualise HTML", else nothing.
std::string TexteGenrePublication(uint8_t genre);
// The resource must exist, and the calendar when one is set; with repair a failing record is deleted.
bool VerifierPublication(bool corriger, bool signaler);
bool VerifierTablePublication(bool corriger, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 resource genre, 4 resource, 5 kind.
std::string DecrirePublication(uint64_t champs, const std::string& suffixe = "", int32_t retrait = 0,
                               bool identifiants = false);
