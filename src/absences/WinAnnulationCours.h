#pragma once

// The weeks in which a course does not take place, and why (table "ANNULATIONCOURS"): one record per course
// and cause. A cause is an absence (its record, > 0), 0 for a cancellation by hand, -1 to make room for a
// substitute course, -2 for a temporary cancellation, which is never written to the file. Courses and
// absences are record numbers in memory and Idents on file. Every routine acts on the current base; the
// positions of the tables are put back unless said otherwise.

#include "datafile/CadreTables.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TAnnulationCours {
    int32_t Position;
    uint32_t Ident;
    uint32_t Cours;
    int32_t CauseAnnulation;
    TypeDomaineHebdomadaire DomaineAnnulation;
};
#pragma pack(pop)
static_assert(sizeof(TAnnulationCours) == 23);

constexpr uint32_t TailleEnregistrementAnnulationCours = 20;
constexpr int32_t IndexAnnulationCoursCause = 3; // course, cause (unique)

namespace CauseAnnulation {
constexpr int32_t Manuelle = 0, FairePlace = -1, Temporaire = -2;
}
constexpr bool EstCauseAbsence(int32_t cause) { return cause > 0; }

extern const cadre::Table TableAnnulationCours;

void InscrireTableAnnulationCours();
void DeclarerTableAnnulationCours(TNetBase& base);

TAnnulationCours* AnnulationCoursCourante();
uint32_t NombreAnnulationsCours();

// The cancellation found is current.
bool ChercherAnnulation(uint32_t cours, int32_t cause);

// Changes, each under its treatment code. Adding is refused (nothing changed) for a course that does not
// exist or a second cancellation of one course and cause; the record added is current.
bool AjouterAnnulation(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines);
bool ModifierDomaineAnnulationCourante(const TypeDomaineHebdomadaire& semaines);
bool SupprimerAnnulationCourante();
bool SupprimerAnnulation(uint32_t annulation);
void SupprimerToutesLesAnnulations();

// The weeks not yet cancelled for the cause added (a new cancellation when there is none); `ajoutees` the
// weeks actually added.
bool AnnulerCoursDansSemaines(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines,
                              TypeDomaineHebdomadaire& ajoutees);
// The weeks taken out of the cancellation of the cause (deleted when none remains); `retirees` those taken.
bool RetablirCoursDansSemaines(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines,
                               TypeDomaineHebdomadaire& retirees);

TypeDomaineHebdomadaire DomaineAnnulationCours(uint32_t cours);
TypeDomaineHebdomadaire DomaineAnnulationCoursParAbsences(uint32_t cours);
TypeDomaineHebdomadaire DomaineAnnulation(uint32_t cours, int32_t cause);
bool CoursAnnuleParAbsenceDansSemaine(uint32_t cours, int32_t semaine);
bool CoursAnnuleParAbsenceDeRessource(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                      uint32_t ressource);
// The cancellation of the cause meets the weeks, none of another cause does, nor do the course's substitutes.
bool AnnulationSeuleSansSubstitut(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines);
bool AnnulationCouranteParAbsence();
bool AnnulationCouranteDeLAbsence(uint32_t absence);

// Walks: each cancellation current in turn (the numbers taken first, so a routine may delete it), until a
// routine answers true; that answer.
bool ParcourirAnnulations(int32_t index, const std::function<bool()>& routine);
// From the smallest cause; the course current too.
bool ParcourirAnnulationsDuCours(uint32_t cours, const std::function<bool()>& routine);
bool ParcourirAnnulationsDuCoursCourant(const std::function<bool()>& routine);
// The cancellations the absence caused, their course current.
bool ParcourirCoursAnnulesParAbsence(uint32_t absence, const std::function<bool()>& routine);
// The cancellations of the course caused by absences, the absence current.
bool ParcourirAbsencesAnnulantCours(uint32_t cours, const std::function<bool()>& routine);
// Every cancellation whose absence exists, its course current.
bool ParcourirAnnulationsParAbsences(const std::function<bool()>& routine);
// A walk routine gathering the current cancellation's number; answers false.
bool AjouterAnnulationCouranteALaListe(TListeCardinaux& liste);

std::string TexteDomaineAnnulationCourante();
// Absence causes turned into the cause 0 of their courses (conversion and merge of bases).
void DetacherAnnulationsDesAbsences();
// The weeks of the current cancellation brought to its valid weeks (the course's placed weeks, and the
// absence's for an absence cause); deleted when none remains.
void NettoyerAnnulationCourante();
// Every cancellation whose course exists brought in line with the course's weeks.
void ActualiserAnnulationsCours();
// Every cancellation's weeks shifted (week w becomes w - decalage, up to derniere), with the substitution links;
// one left without week goes.
void DecalerLiensEtAnnulations(int32_t decalage, int32_t derniere, int32_t ancienneDerniere);

// Course, then cause, then weeks (first failure only); with repair a record that cannot be mended is deleted.
bool VerifierAnnulationCours(bool corriger, bool signaler);
bool VerifierTableAnnulationCours(bool corriger, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 course, 4 cause, 5 weeks.
std::string DecrireAnnulationCours(uint64_t champs, const std::string& suffixe = "", int32_t retrait = 0,
                                   bool identifiants = false);
