#pragma once

// The central edit of a course's resources: a resource replaced, added or removed over a set of
// weeks, with what follows on the course's calendar, relations and son courses. Every resource
// edit of a course goes through here.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

// On the current course (which stays current). No old resource: an addition; no new one: a
// removal. `rang` is the rank of the old resource's relation among its relations with the course,
// from 1; `fils` asks for the weeks of the sons too. False when nothing was done.
bool RemplacerRessourceDansCours(uint8_t genre, uint32_t ancienne, uint32_t rang, bool fils,
                                 const TypeDomaineHebdomadaire& semaines, uint32_t place, uint32_t nouvelle);
// The groups of the course holding the resource go first, then the resource itself.
bool RetirerRessourceDuCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
bool AjouterRessourceAuCoursSurSemaines(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource);
// The resource of the current course-resource relation removed from its course over the relation's
// weeks (the relation table keeps its position).
bool RetirerRessourceDeRelationCourante();
// For a class or part of class: each group of the course having it as a component leaves the
// course (and the sons of a father) over the weeks.
void RetirerGroupesContenantRessource(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);

// The two halves, on the current course; each answers the relation touched (0: none).
uint32_t EnleverRessourceDuCoursCourant(uint8_t genre, uint32_t ressource, uint32_t rang,
                                        const TypeDomaineHebdomadaire& semaines, uint32_t remplacante);
uint32_t AjouterRessourceAuCoursCourant(uint8_t genre, const TypeDomaineHebdomadaire& semaines, uint32_t nouvelle);

// Where and in which week a teacher joining a father course teaches: from the place over `nombre`
// places, the first place free in the half the week kind needs (either half for every week, the week
// kind then following the half found free), and the places after it that stay free. Cells marked
// 0x20000000 or 0x40000000 count as taken first, then those marked 0x40000000, then none. The place
// is NONPLACE when nothing is free.
struct TChoixSemaineAB {
    uint32_t Place;
    uint32_t Nombre;
    uint8_t Periode;
};
TChoixSemaineAB ChoisirSemaineABProfesseur(uint32_t professeur, uint32_t place, uint32_t nombre, uint8_t periode,
                                           const TypeDomaineHebdomadaire& semaines);

// What the placement answers about a replacement on the current course: whether the resource is kept
// out of the course's place over the weeks (the replaced resource being given up), with the diagnostic
// kinds (bit k for kind k) that keep it out.
struct CrochetsRemplacementRessource {
    std::function<bool(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint32_t remplacee,
                       uint64_t& types)>
        RessourceBloquante;
};
VOK_CROCHETS(CrochetsRemplacementRessource, RessourceBloquante);
CrochetsRemplacementRessource& CrochetsDuRemplacementRessource();

// A resource of a course that would take the place of another (the same one when only tested).
class TRemplacementRessource {
public:
    TRemplacementRessource(uint32_t cours, uint32_t ressource, uint8_t genre)
        : Cours(cours), Genre(genre), RessourceRetiree(ressource), RessourceARemplacer(ressource)
    {
    }
    uint32_t Cours;
    uint8_t Genre;
    uint32_t RessourceRetiree;
    uint32_t RessourceARemplacer;

    // Refused, with the kinds that refuse it, when the placement keeps the resource out of the course's
    // place over its effective weeks of the current weeks. The course table's position is kept.
    void Evaluer(bool& refuse, uint64_t& diagnostics) const;
};

// A deleted class or room leaves its courses through the edit above.
void InscrireRemplacementRessource();
