#pragma once

// The GEP correspondence of the base's classes and parts of classes brought up to date against the GEP
// mirror, one resource at a time (the class conversions ask it), and removed from a class that leaves its
// establishment; the pass that re-links the whole base, and the services work table it fills.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <map>
#include <vector>

void InscrireCorrespondanceGEP();

// The class takes the whole division of its establishment named by its `NomDivisionGEP`, or, when that
// is empty, by its own name unless another class keeps that name as its `NomDivisionGEP`; it loses its
// division when none is found. The division found is marked processed. True when one was found.
bool EtablirCorrespondanceClasseGEP(uint32_t classe);
// The part takes the part division of its class's establishment named by its GEP division name, or
// loses its division. True when one was found.
bool EtablirCorrespondancePartieGEP(uint32_t partie);
// Genre class (with its parts) or part; a group keeps its correspondence as it is.
void MettreAJourCorrespondanceGEP(uint8_t genre, uint32_t ressource);
// The correspondences of the class, of the groups that hold it and of its parts removed.
void RetirerCorrespondancesGEP(uint32_t classe);
// The course preparation of the GEP exports (the pass with courses runs it; the exports end it): every normal course of the current establishment (every course
// when `multiEtablissement` is clear) that is not a son, in placement order, cut where its resources change
// over the weeks (mode 0 every resource, 1 the rooms left out). The recomputation of the weekly timetable is
// held from then on, until TerminerPreparationCoursPourGEP.
void PreparerCoursPourGEP(uint8_t mode, bool multiEtablissement);
// Ends it: the hold released (the weekly timetable recomputed) and the pieces of every course that shares its
// identifier merged back where they differ only by their weeks. Harmless without a preparation.
void TerminerPreparationCoursPourGEP();

// The links of the base's records to the GEP mirror set again table by table: alternations' weeks,
// disciplines, modalities, teachers (not in the student runs), subjects, classes and parts (the whole
// divisions left without a class counted in `DivisionsSansClasse`), groups and the courses' election
// modality; with courses, the courses grouped by signature into the services work table and linked to
// their GEP services. Only link tables lose records. The base keeps its number of weeks.

// The part components that give the GEP division they would receive on a match (part, division).
using DivisionsProposeesGEP = std::vector<std::pair<uint32_t, uint32_t>>;
// Whether the group's components match the GEP group's divisions, one class for each division: a class
// by its division or a part of it, a part by its own division or, when it is its class's only part in
// the group, through its class's. Changes nothing; the divisions that parts would receive are proposed.
bool GroupeCompatibleAvecGroupeGEP(uint32_t groupe, uint32_t groupeGEP, DivisionsProposeesGEP* proposees = nullptr);

extern uint8_t AvecCoursGEP;
extern uint32_t DivisionsSansClasse;
void CorrespondancesGEP();
// `direct` unset: the pass runs under the wait window, then the displays are refreshed.
void EtablirCorrespondancesGEP(uint8_t avecCours, uint8_t direct);

// One service of the services work table that the pass builds from the courses (with courses);
// the EVS export writes it.
struct TServiceTravailGEP {
    uint32_t Discipline = 0, Professeur = 0, MatiereGEP = 0, ModaliteGEP = 0, Structure = 0;
    uint8_t GenreStructure = 0; // 0 group, 1 class, 2 GEP group, 3 GEP division
    double H1 = 0, H2 = 0, H3 = 0, H4 = 0; // days
    uint32_t Numero = 0;
    uint32_t ServiceGEP = 0; // SERVICEGEP record, 0 none
    uint8_t ModaliteDElection = 1; // 1 to 5
};

struct TTableServicesTravailGEP {
    std::vector<TServiceTravailGEP> Services;
    // Course record -> 1-based row of Services.
    std::map<uint32_t, uint32_t> ServiceDuCours;
};
TTableServicesTravailGEP& ServicesTravailGEP();
