#pragma once

// When each resource's timetable last changed, week by week (table "MODIFICATIONRESSOURCE"): one record per
// kind of timetable and resource, kind 0 the timetable itself ("Vok"), kind 1 the updated timetable, after
// absences, cancellations and substitutions ("Vok actualisé"). The weekly timetable tells an observer of this
// unit each change of a course's weekly state, which records kind 1 for the course's resources. Resources
// are record numbers in memory and Idents on file. Every routine acts on the current base.

#include "datafile/CadreTables.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TModificationRessource {
    int32_t Position;
    uint32_t Ident;
    uint8_t GenreRessource;
    uint32_t Ressource;
    uint8_t GenreModification; // 0 timetable, 1 updated timetable
    double DatesModification[52]; // week 1 first; 0 for a week that never changed
};
#pragma pack(pop)
static_assert(sizeof(TModificationRessource) == 430);

constexpr uint32_t TailleEnregistrementModificationRessource = 432;
constexpr int32_t IndexModificationRessource = 3; // kind, genre, resource (unique)

namespace GenreModification {
constexpr uint8_t EmploiDuTemps = 0, EmploiDuTempsActualise = 1;
}

extern const cadre::Table TableModificationRessource;

void InscrireTableModificationRessource();
void DeclarerTableModificationRessource(TNetBase& base);
// The observer of the weekly timetable that records kind 1 for the resources of each course it changes.
void InscrireObservateurModificationsRessources();

TModificationRessource* ModificationRessourceCourante();
uint32_t NombreModificationsRessource();

bool ChercherModificationRessource(uint8_t genreModification, uint8_t genreRessource, uint32_t ressource);
// For each kind 0 to 7 in the set (bit n: kind n), `date` written into each of the weeks 1 to 52 of the record
// of that kind and resource, created with the other weeks at 0 when there is none (only for a resource that
// exists). Weeks above 52 are not recorded.
bool EnregistrerModificationRessource(uint8_t genreRessource, uint32_t ressource, uint8_t genresModification,
                                      const TypeDomaineHebdomadaire& semaines, double date);
// The same for every resource of the course in those weeks.
void EnregistrerModificationCours(uint32_t cours, uint8_t genresModification, const TypeDomaineHebdomadaire& semaines,
                                  double date);
bool SupprimerModificationRessourceCourante();
// Each record of the resource current in turn; the table's current record kept.
void ParcourirModificationsRessource(uint8_t genreRessource, uint32_t ressource, const std::function<void()>& action);
// "Vok", "Vok actualisé", or nothing for another kind.
std::string TexteGenreModification(uint8_t genre);

// The resource must exist in its genre's table; with repair a failing record is deleted.
bool VerifierModificationRessource(bool corriger, bool signaler);
bool VerifierTableModificationRessource(bool corriger, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 genre, 4 resource, 5 kind.
std::string DecrireModificationRessource(uint64_t champs, const std::string& suffixe = "", int32_t retrait = 0,
                                         bool identifiants = false);
