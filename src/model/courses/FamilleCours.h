#pragma once

// Small course operations of the editors, lists, exports and base-level steps: the weekly volume of a
// course, the modes and flags a father shares with its sons, the tests that unplace a course to see
// whether it can go back, the occupation recomputed where a course's resources change, the schools
// and levels of a course's classes and the clean-up of councils and of substitutes left without
// resource. Each works on the current base and, unless said, on the current course.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"
#include "model/courses/WinCompactageCours.h"

#include <cstdint>
#include <vector>

// Bit 0 of InfosCours.
constexpr uint16_t C_BitRessourceInutilisee = 0x0001;

// ---- Volume and flags ----
void DureeProrataCoursCourant(TypeDuree& duree);
int32_t AjouterDureeProrataCoursCourant(TypeDuree& duree);
void VolumeHebdomadaireCoursCourant(TypeDuree& duree);
void CalculerBitRessourceInutilisee(bool drapeau);
int32_t PersonnaliserFamilleCoursCourant();
void PersonnaliserFamilleCours(uint32_t cours);
// A father turned back into one course without sessions; false for any other course or when the
// session generator fails (the modes are then left as they were).
bool ReunirCoursPere(uint32_t cours);
void FixerMatiereEtModaliteCours(uint32_t cours, uint32_t matiere, uint8_t modalite);
// The sons of every extracted normal father get `extrait`; those of the others are not extracted.
void PropagerExtractionAuxFils(bool extrait);

// ---- Placement tests ----
// True when the current course was placed and cannot go back to its place (it stays unplaced).
bool RetirerCoursCourantSiNonReplacable();
// The listed courses that could not go back to their places, sorted.
void ListerCoursNonReplacables(const TListeCardinaux& cours, TListeCardinaux& deposes);

// ---- Occupation where the resources change ----
// The weeks at which a course of those potential weeks sees the relation's resource come or go, within
// the school year's weeks, added to `marquees`.
void SemainesChangementRessources(const TypeDomaineHebdomadaire& potentiel, const TypeDomaineHebdomadaire& relation,
                                  const TypeDomaineHebdomadaire& annee, TypeDomaineHebdomadaire& marquees);
// The occupation of each listed course recomputed from each week where its resources (rooms only when
// asked) change. The recomputation of the weekly timetable stays held until the caller, whose whole
// change this is, lets the returned hold go.
TSuspensionRecalcul RecalculerOccupationAuxChangementsDeRessources(const TListeCardinaux& cours, bool avecSalles);
// Each listed course cut into pieces that keep the same resources over their weeks: from week 52 down, at
// each week where one of its resources comes or goes, the weeks from it to 52 go to a new course of the
// same identifier. Mode 0 looks at every resource, 1 leaves the rooms out. The listed courses keep the
// first weeks.
void ScinderCoursSurChangementsRessources(const std::vector<uint32_t>& cours, uint8_t mode);

// ---- Courses sharing an identifier ----
// Every normal course sharing its identifier with another, in record order, compacted as a list (the
// answer of CompacterListeDeCours); the course list holds its updates meanwhile, on every path.
bool CompacterTousLesCoursPartages();
// The course (its father for a son) takes an identifier of its own when another course shares its
// identifier, and a father's sons each one of their own too. Answers 0; the position is kept.
int32_t SeparerIdentifiantCours(uint32_t cours);

// ---- Classes of a course ----
// The school of each class of the course over the weeks appended to the array when given; answers
// the number of its elements.
uint32_t EtablissementsDuCours(uint32_t cours, std::vector<uint32_t>* etablissements,
                               const TypeDomaineHebdomadaire& semaines);
int32_t NiveauMaxCoursCourant(uint32_t& niveau);
bool RemplacementAvecPlusieursProfesseurs();

// ---- Context reduction ----
struct ContexteCours;
// The resources of the courses of the shared current context, in its order, over the current weeks;
// a set of several subjects carries none.
void RemplirContexteDepuisContexteCourant(ContexteCours& contexte);
// The same reduced to classes and class parts: groups go, a part meets its class or a linked part in
// the class.
void ReduireContexteCours(ContexteCours& contexte);

// ---- Clean-up ----
int32_t SupprimerConseilDuCoursCourant();
void SupprimerSubstitutsSansRessource();
bool RecalculerEtatsDerivesCours();
// What a loaded base's after-load hook runs once the kernel has completed and converted it: the
// substitutes left without resource go, then the courses' derived states are computed again.
bool NettoyerCoursApresChargement();
// What follows a new weighting written on the current course: its occupation over the weeks of its
// calendar among those given, its compaction, the course lists' keys sorted on the weighting, its
// resources marked for update. The course is current again afterwards.
void SuivrePonderationCoursCourant(const TypeDomaineHebdomadaire& semaines);

// The course table's follow-up of a new weighting.
void InscrireFamilleCours();
// The courses' after-load step, after the kernel's completion and conversion and the resources' cache.
void InscrireNettoyageCoursApresChargement();
