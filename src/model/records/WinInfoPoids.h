#pragma once

// Pedagogical weights: how heavy a course is for a class (the largest weight of the class-subject
// relations of the subjects the class follows in it), cached per base; the weekly loads of a class and
// whether its week can fit within the establishment's limits; the class-subject relations kept in step
// with the courses.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct TCours;

// What the class-subject relations, the precisions and the weights window answer; every member is optional.
struct CrochetsInfoPoids {
    // The weight of the class-subject relation; false when the relation does not exist.
    std::function<bool(uint32_t classe, uint32_t matiere, uint32_t& poids)> PoidsRelationClasseMatiere;
    // The weight given to the existing relation; false when there is none.
    std::function<bool(uint32_t classe, uint32_t matiere, uint32_t poids)> ModifierPoidsRelationClasseMatiere;
    // The missing relations (class, subject) of the subjects each class follows in a course, created;
    // true when one was.
    std::function<bool(uint32_t cours)> CreerRelationsClasseMatiereDuCours;
    // The classes whose relations were deleted, collected by the relation table, forgotten.
    std::function<void()> ViderClassesTouchees;
    // The unused relations deleted, of the whole base (no list) or of the classes listed; true when one was.
    std::function<bool(const std::vector<uint32_t>* classes)> SupprimerRelationsClasseMatiereInutilisees;
    // A resource of a course lies in the share of one of its teachers (its relation given).
    std::function<bool(uint32_t relationProfesseur, uint8_t genre, uint32_t ressource)> DansPartDuProfesseur;
    // The weights window: refreshed in a mode; the demand recorded for a class (false without its table);
    // the hour totals of a class cleared and one class-subject total raised.
    std::function<void(int32_t mode)> RafraichirFenetrePoids;
    std::function<bool(uint32_t classe, uint32_t& demande)> DemandeDeClasse;
    std::function<void(uint32_t classe)> EffacerHeuresClasse;
    std::function<void(uint32_t classe, uint32_t matiere, double heures)> AjouterHeuresClasseMatiere;
};
VOK_CROCHETS(CrochetsInfoPoids, PoidsRelationClasseMatiere, ModifierPoidsRelationClasseMatiere,
             CreerRelationsClasseMatiereDuCours, ViderClassesTouchees, SupprimerRelationsClasseMatiereInutilisees,
             DansPartDuProfesseur, RafraichirFenetrePoids, DemandeDeClasse, EffacerHeuresClasse,
             AjouterHeuresClasseMatiere);
CrochetsInfoPoids& CrochetsDesPoids();

// ---- Limits ----------------------------------------------------------------------------------------
// Kept with the establishment parameters: default half-day, morning, day, afternoon.
struct TLimitesPoids {
    int32_t DemiJourneeParDefaut = 0, Matin = 0, Journee = 0, ApresMidi = 0;
};
TLimitesPoids LimitesPoids();
// The default half-day limit n x 10, the three others 0.
void InitialiserLimitesPoids(int32_t n, std::array<int32_t, 4>& limites);

// ---- Weekly loads (weeks 1 to 52) --------------------------------------------------------------------
using TChargesHebdomadaires = std::array<uint32_t, 52>;
uint32_t MaxPoidsSurSemaines(const TChargesHebdomadaires& charges, const TypeDomaineHebdomadaire& semaines);
// The largest load of the weeks divided by the steps of an hour, rounded up.
uint32_t PoidsArrondi(const TChargesHebdomadaires& charges, const TypeDomaineHebdomadaire& semaines);

// ---- Subjects and weight of a course --------------------------------------------------------------------
// The subjects the resource follows in the course (the course's own with `avecMatiereCours`), over every
// week, into the sorted list; nothing for an unknown course.
void MatieresDeRessourceDansCours(uint32_t cours, uint8_t genre, uint32_t ressource, bool avecMatiereCours,
                                  std::vector<uint32_t>& matieres);
void MatieresDeRessourceDansCoursCourant(uint8_t genre, uint32_t ressource, bool avecMatiereCours,
                                         std::vector<uint32_t>& matieres, const TypeDomaineHebdomadaire& semaines);
// What the lookup of many courses' subjects for one resource keeps between them: the resource's family
// (its class, or its parts), read once, and a list of relations reused.
struct TRechercheMatieres {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    std::vector<std::pair<uint8_t, uint32_t>> Famille;
    std::vector<uint32_t> Relations;
};
void PreparerRechercheMatieres(uint8_t genre, uint32_t ressource, TRechercheMatieres& recherche);
void MatieresDeRessourceDansCoursCourant(TRechercheMatieres& recherche, bool avecMatiereCours,
                                         std::vector<uint32_t>& matieres, const TypeDomaineHebdomadaire& semaines);
// The same of course n whose record is `cours` (a copy): a father's sons are read into copies, the course
// table left as it stands.
void MatieresDeRessourceDuCours(TRechercheMatieres& recherche, bool avecMatiereCours, std::vector<uint32_t>& matieres,
                                const TypeDomaineHebdomadaire& semaines, uint32_t n, const TCours& cours);
// The course's weight for the class (genre 2) or the class of the part (genre 3); see the unit. Cached
// with `stocker`; a cached answer is a lookup without allocation.
uint32_t PoidsDuCoursPourClasse(uint8_t genre, uint32_t ressource, uint32_t cours, bool stocker);
void ReinitialiserCachePoids();
void DetruireCachePoids();

// The loads of the class and its parts' courses over the current weeks, week by week.
void ChargesHebdomadairesClasse(uint32_t classe, TChargesHebdomadaires& charges);

// The pedagogical weights of one day (index from 0 among the grid's days) of the class, or of the class of
// a part (other genres give zeros), over the weeks: the heaviest week's load of the morning, the afternoon
// and the whole day, in weight x hours rounded up. While exactly one course is selected it counts at
// `placeBloc` (a place of the week) instead of its own place.
struct TPoidsJournee {
    uint32_t Matin = 0, ApresMidi = 0, Journee = 0;
};
TPoidsJournee PoidsPedagogiquesJournee(uint8_t genre, uint32_t ressource, int32_t jour,
                                       const TypeDomaineHebdomadaire& semaines, uint32_t placeBloc,
                                       const std::vector<uint32_t>& coursSelectionnes);

// ---- Capacity -------------------------------------------------------------------------------------------
struct TCapacitePoids {
    uint32_t Demande = 0;
    uint32_t Capacite = 0;
    bool Depassement = false;
};
// Modes 1 and 4 take the demand the weights window recorded; any other computes it.
TCapacitePoids CapacitePoidsClasse(uint32_t classe, int32_t mode);

// ---- Class-subject relations in step with the courses -----------------------------------------------------
void MettreAJourRelationsClasseMatiereDeLaBase(bool patience);
void MettreAJourRelationsClasseMatiereDesCours(const std::vector<uint32_t>& cours, bool patience,
                                               const std::vector<uint32_t>* classes);
void ModifierPoidsClassesMatieres(uint32_t poids, const std::vector<uint32_t>& classes,
                                  const std::vector<uint32_t>& matieres);
