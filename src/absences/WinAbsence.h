#pragma once

// The absences of a base (table "ABSENCE"): one record per absence of a resource (a teacher, a group, a
// class, a part of class or a room) over a continuous range of calendar places (WinAbsen.h: day offset x
// places per day + place in the day, both bounds included), with its reason. Records hold record numbers;
// the file holds Idents. Walks by resource go through the table's indexes. Every routine acts on the
// current base and answers 0, false or an empty text for a record that does not exist.

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TAbsence {
    int32_t Position;
    uint32_t Ident;
    uint32_t PlaceDebut; // first calendar place
    uint32_t PlaceFin;   // last calendar place, included
    uint32_t Motif;      // MOTIFABSENCE record
    uint8_t Genre;       // 0 teacher, 1 group, 2 class, 3 part of class, 4 room
    uint32_t Ressource;  // record of the genre's table
};
#pragma pack(pop)
static_assert(sizeof(TAbsence) == 25);

constexpr uint32_t TailleEnregistrementAbsence = 24;
// The layouts of bases before 13.0.1 (teacher absences with their substitute), and of the stream of bases
// before 10.0.1.
constexpr uint32_t TailleAbsenceAvant11 = 24, TailleAbsenceAvant12 = 28, TailleAbsenceAvant13 = 32;
constexpr uint32_t TailleAbsenceFlux = 20;

// Indexes from 3 on.
constexpr int32_t IndexAbsenceRessourceMotif = 3; // genre, resource, reason, first place (unique)
constexpr int32_t IndexAbsenceRessourceDebut = 4; // genre, resource, first place, reason
constexpr int32_t IndexAbsenceRessourceFin = 5;   // genre, resource, last place
constexpr int32_t IndexAbsenceGenreDebut = 6;
constexpr int32_t IndexAbsenceGenreFin = 7;

extern const cadre::Table TableAbsence;

// What the table registers on the absences' own deletion: the course cancellations an absence caused go
// with it.
namespace RangSuppressionAbsence {
constexpr int32_t Annulations = 1;
}

// An absence of a base older than 13.0.1, kept until the base is converted.
struct TAbsenceAncienne {
    uint32_t Ident = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    uint32_t Motif = 0;
    uint32_t Professeur = 0;
    int32_t Remplacant = 0; // a teacher record; 0 or negative: none, -1: a study hall
    uint32_t Matiere = 0;
    uint32_t Valeur = 0;
};

// What the conversion of older absences did.
struct TRapportConversionAbsences {
    uint32_t Absences = 0;  // absences created again
    uint32_t Substituts = 0; // substitute courses created
    uint32_t Echecs = 0;    // absences or substitutes that could not be made
    std::vector<std::string> Messages; // one French line per failure
};

// What the absences ask of the weekly timetable, built after them.
struct CrochetsAbsences {
    // The current absence applied: every occurrence it touches cancelled in its week, with its substitutes.
    std::function<void()> AppliquerAbsenceCourante;
    // The courses the absence cancelled put back in every week; false when one could not be, each such
    // course then added to the list when one is given.
    std::function<bool(uint32_t absence, bool repositionner, std::vector<uint32_t>* nonRemis)> RestaurerCoursDeAbsence;
    // An older absence's substitute: at the occurrence of the course in the week, with make room, the absent
    // teacher taken out and the substitute teacher put in (-1: a study hall without teacher), given the
    // subject when there is one. Raises when it cannot; answers whether a substitute was made.
    std::function<bool(uint32_t cours, int32_t semaine, uint32_t absent, int32_t remplacant, uint32_t matiere)>
        PoserSubstitutAncien;
    // The weeks shown before and after the current one in consultation mode (the consultation rights).
    std::function<void(int32_t& avant, int32_t& apres)> SemainesConsultation;
    VOK_PAR_INTERFACE(SemainesConsultation, "shell/WinParametre", "les droits de la consultation");
};
VOK_CROCHETS(CrochetsAbsences, AppliquerAbsenceCourante, RestaurerCoursDeAbsence, PoserSubstitutAncien,
             SemainesConsultation);
CrochetsAbsences& CrochetsDesAbsences();

void InscrireTableAbsence();
void DeclarerTableAbsence(TNetBase& base);

TAbsence* AbsenceCourante();
uint32_t NombreAbsences();

// ---- Lookups (the table's current record kept, but for the seek) ----
bool ChercherAbsenceDIdent(uint32_t ident);
uint32_t AbsenceDIdent(uint32_t ident);
uint32_t IdentAbsence(uint32_t absence);
bool ExisteAbsence(uint32_t absence);
uint32_t RessourceAbsence(uint32_t absence);
uint8_t GenreAbsence(uint32_t absence);
uint32_t MotifDeAbsence(uint32_t absence);
uint32_t PlaceDebutAbsence(uint32_t absence);
uint32_t PlaceFinAbsence(uint32_t absence);
uint8_t StatutDEPAbsence(uint32_t absence);

// ---- Changes, each under its treatment code ----
// False when the reason or the resource (for its genre) does not exist, or the engine refused; the new
// absence is current.
bool AjouterAbsence(uint32_t placeDebut, uint32_t placeFin, uint32_t motif, uint32_t ressource, uint8_t genre);
// The same, then the absence applied to the weekly timetable.
bool AjouterAbsenceEtAppliquer(uint32_t placeDebut, uint32_t placeFin, uint32_t motif, uint32_t ressource,
                               uint8_t genre);
// Refused (false, nothing written) for a last place before the first.
bool ModifierPlacesAbsenceCourante(uint32_t placeDebut, uint32_t placeFin);
// The cancellations the absence caused go first.
bool SupprimerAbsenceCourante();
bool SupprimerAbsence(uint32_t absence);
void SupprimerToutesLesAbsences();
// The courses it cancelled restored, then the absence deleted whatever happened; true when every course
// could be put back, else those that could not are added to `nonRemis` when given.
bool RetirerAbsence(uint32_t absence, bool repositionner, std::vector<uint32_t>* nonRemis = nullptr);
bool RetirerAbsenceCourante(bool repositionner, std::vector<uint32_t>* nonRemis = nullptr);
// Each absence applied to the weekly timetable, in record order, the current record kept.
void AppliquerToutesLesAbsences();

// ---- Walks: a routine answers a byte, non-zero stops the walk and is answered. The next absence is found
// before the routine runs, so it may delete the current one. ----
using TRoutineAbsence = std::function<uint8_t()>;
uint8_t ParcourirAbsences(int32_t index, const TRoutineAbsence& routine);
uint8_t ParcourirAbsencesDeMotif(uint32_t motif, const TRoutineAbsence& routine);
// Index 3 order, or index 4 (by first place) when chronological.
uint8_t ParcourirAbsencesDeRessource(uint8_t genre, uint32_t ressource, const TRoutineAbsence& routine,
                                     bool chronologique = false);
// The teacher's absences by first place, each cut at the ends of its calendar weeks: the routine is handed a
// copy of the absence with each piece's places (a piece starting on a week's first place makes a piece of its
// own); the stored record never changes. The walk stops after an absence whose last piece answered non-zero.
using TRoutineMorceauAbsence = std::function<uint8_t(const TAbsence& morceau)>;
uint8_t ParcourirAbsencesProfesseurParSemaine(uint32_t professeur, const TRoutineMorceauAbsence& routine);
// The courses of the current absence's resource whose status is in `statuts` (bit n: status n) that it
// touches, week by week: the course current, the routine handed the week and the piece of the absence in it.
struct TMorceauSemaineAbsence {
    int32_t Semaine = 0;
    uint32_t Debut = 0;
    uint32_t Fin = 0;
};
uint8_t ParcourirCoursTouchesParAbsenceCourante(const std::function<uint8_t(const TMorceauSemaineAbsence&)>& routine,
                                                uint8_t statuts);

// One absence of the resource covers debut..fin.
bool RessourceAbsenteSurPlaces(uint8_t genre, uint32_t ressource, uint32_t debut, uint32_t fin);
// An absence whose first or last week lies outside premiere..derniere.
bool AbsenceHorsSemaines(int32_t premiereSemaine, int32_t derniereSemaine);
// The year's change keeping weeks a..c: every absence clipped and counted from the new first place, those
// wholly outside deleted.
void RestreindreAbsencesAuxSemaines(int32_t premiereSemaine, int32_t derniereSemaine);

// ---- Merging adjacent absences ----
void FusionnerAbsencesDeRessource(uint8_t genre, uint32_t ressource);
void FusionnerAbsencesDesProfesseurs();

// ---- Texts and dates ----
std::string TexteDatesAbsence(uint32_t placeDebut, uint32_t placeFin);
void PlageDatesParDefaut(double& debut, double& fin);
TypeDomaineHebdomadaire DomainePlageDatesParDefaut();

// ---- Older bases ----
// The absences of the base read in a layout before 13.0.1, in record order.
const std::vector<TAbsenceAncienne>& AbsencesAnciennes();
// Reads `nombre` records of the stream of bases before the table directory (20 bytes before 10.0.1, into the
// older absences; the current 24 bytes after); without `conserver` they are passed over.
void LireAbsencesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool conserver);
// Each older absence created again, the courses it touches given their substitutes, then the teachers'
// adjacent absences merged. A failure is traced and counted, and the others go on.
TRapportConversionAbsences ConvertirAnciennesAbsences();

// ---- Check and dump ----
bool VerifierAbsences(bool corriger, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 first place, 4 last place, 5 reason, 6 resource.
std::string DecrireAbsence(uint64_t champs, const std::string& suffixe = "", int32_t retrait = 0,
                           bool detailler = false, bool identifiants = false);
