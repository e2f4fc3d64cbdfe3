#pragma once

// Separating a course on some of its weeks, so that a change applies to those weeks only: the course
// keeps the weeks asked for and a copy with the same IdentifiantCours takes its other weeks of the
// school year (a father with its sons, each new son under the new father); and the alternation of a
// course or of a teacher link when its weeks shrink.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

// True while IsolerCoursSurSemaines runs.
bool SeparationEnCours();

// The current course is normal teaching, meets the weeks with its potential weeks and keeps a counted
// week outside them.
bool ModificationPartielleCours(const TypeDomaineHebdomadaire& semaines);
// Separates the current course (its whole family for a father or a son) on the weeks; afterwards the
// current course is the one it was, holding only weeks of the set. The weekly timetable recomputes once,
// when the separation ends, on every path.
void IsolerCoursSurSemaines(const TypeDomaineHebdomadaire& semaines);
// Each listed course separated on the period's weeks less the closed weeks of its calendar.
void IsolerCoursSurPeriode(const TListeCardinaux& cours, uint32_t periode);
// The halves of a separation: the current course copied on the weeks (the copy becomes current), and
// the weeks taken from the current course; the flag unplaces the result.
bool DupliquerCoursCourantSurSemaines(const TypeDomaineHebdomadaire& semaines, bool forcer);
void RetirerSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool forcer);

// ---- Alternations ----
// The alternation of the value scaled from the old weeks to the new ones: found by value, else created
// ("Al" + x for one digit, "A" + x for two, the first three digits otherwise), else the default one.
uint32_t AlternanceProportionnelle(uint32_t valeur, const TypeDomaineHebdomadaire& anciennes,
                                   const TypeDomaineHebdomadaire& nouvelles, uint32_t calendrier);
// The current teacher link's alternation after its weeks changed from the old ones.
void RecalculerAlternanceRelation(const TypeDomaineHebdomadaire& anciennes, uint32_t calendrier);
// The current course's alternation after its weeks changed.
void AjusterAlternanceCoursCourant(const TypeDomaineHebdomadaire& ancienPotentiel,
                                   const TypeDomaineHebdomadaire& ancienPlace,
                                   const TypeDomaineHebdomadaire& nouveauPotentiel);

// ---- Sessions of a complex course ----
// What EvaluerSeanceCourante found for the current session: the first free run of places in its
// father (relative; the number of places per week when none) with its length and week side (0 A,
// 1 B, 2 both), whether its teacher runs other sessions, whether the session has data of its own
// that emptying it would lose, and its state.
struct TEtatSeance {
    uint32_t PremierePlaceLibre = 0;
    uint32_t LongueurPlaceLibre = 0;
    uint8_t CotePlaceLibre = 2;
    bool ProfesseurDansPlusieursSeances = true;
    bool SeanceAVider = true;
    uint8_t EtatSeance = 4;
};
const TEtatSeance& EtatSeanceCourante();
void EvaluerSeanceCourante();
// The alternation a son should have: its father's when both run on the same weeks, else its own
// effective one.
uint32_t AlternancePourSeance();
// Another son of the current son's father, over the same places on a compatible week side, has the
// resource.
bool SeanceSoeurAvecRessource(uint8_t genre, uint32_t ressource);

// The rows of the partition chooser of a class: each partition followed by its parts.
struct TLignePartitionsDeClasse {
    uint8_t Cle = 1;
    uint8_t Zero1 = 0;
    uint8_t LignePartition = 0;
    uint8_t Zero2 = 0;
    uint8_t LignePartie = 0;
    uint8_t LignePartition2 = 0;
    uint32_t Enregistrement = 0;
};
void PreparerPartitionsDeClasse(uint32_t classe);
uint32_t NombreLignesPartitionsDeClasse();
const std::vector<TLignePartitionsDeClasse>& PartitionsDeClasseLignes();
void LibererPartitionsDeClasse();

