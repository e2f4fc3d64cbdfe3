#pragma once

// Walks from one resource of a genre (0 teacher, 1 group, 2 class, 3 class part, 4 room) to the
// resources tied to it: the groups that contain it, a part's class, a class's parts, a group's
// components, the parts linked to a part, the rooms of a room group. Every table is left where it was.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

namespace GenreRessource {
constexpr uint8_t Professeur = 0, Groupe = 1, Classe = 2, Partie = 3, Salle = 4;
}

// One visited resource, current in the table of its genre during the call.
struct TVisiteRessource {
    void* Donnees;
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Occurrences;
    TypeDomaineHebdomadaire Semaines; // weeks 1 to 52
};
// True stops the walk.
using TRoutineVisite = std::function<bool(const TVisiteRessource&)>;

// What the units of groups, classes and class parts give the walks; every member is optional.
struct CrochetsParcoursRessources {
    // The table of genre 1, 2 or 3 of the current base.
    std::function<void*(uint8_t genre)> Table;
    // The components of the current group (genre 2 or 3 and record), until the routine answers true.
    std::function<bool(const std::function<bool(uint8_t genre, uint32_t composante)>&)> ComposantesDuGroupeCourant;
    // The groups that have the resource (class or part) as a component.
    std::function<bool(uint8_t genre, uint32_t ressource, const std::function<bool(uint32_t groupe)>&)>
        GroupesContenant;
    // Whether the resource (class or part) is a component of the group, asked without a walk.
    std::function<bool(uint32_t groupe, uint8_t genre, uint32_t ressource)> EstComposante;
    // The classes behind the current group (its class components and the classes of its part components),
    // once each, in record order, current in the class table, until the routine answers true.
    std::function<bool(const std::function<bool()>&)> ClassesDuGroupeCourant;
    // The parts of the current class, and the class of the current part.
    std::function<bool(const std::function<bool(uint32_t partie)>&)> PartiesDeClasseCourante;
    std::function<uint32_t()> ClasseDeLaPartieCourante;
    // The class parts linked to a part.
    std::function<bool(uint32_t partie, const std::function<bool(uint32_t partie)>&)> PartiesLiees;
    // The classes (genre 2) or the parts (genre 3) a student belongs to, each membership current during the
    // call, until the routine answers true.
    std::function<bool(uint8_t genre, uint32_t eleve, const std::function<bool(uint32_t ressource)>&)>
        RessourcesDeEleve;
};
VOK_CROCHETS(CrochetsParcoursRessources, Table, ComposantesDuGroupeCourant, GroupesContenant, EstComposante,
             ClassesDuGroupeCourant, PartiesDeClasseCourante, ClasseDeLaPartieCourante, PartiesLiees, RessourcesDeEleve);
CrochetsParcoursRessources& CrochetsDuParcoursRessources();

struct DrapeauxParcours {
    bool groupeEntier = false; // rooms: the outermost room group and every room under it
    bool contenants = false;   // groups, classes, parts: the groups that contain them
    bool parent = false;       // parts: their class; rooms: their direct group
    bool contenus = false;     // groups: components; classes: parts; parts: linked parts; rooms: members
};

// From the current record of the genre's table; true when a routine stopped the walk.
bool ParcourirRessourcesDeGenre(uint8_t genre, const TRoutineVisite& routine, void* donnees,
                                const DrapeauxParcours& drapeaux);
// The same from a resource made current first; false when it is no live record.
bool ParcourirRessourcesDeGenreAvecEleves(uint8_t genre, uint32_t ressource, const TRoutineVisite& routine,
                                          const DrapeauxParcours& drapeaux, void* donnees);

// The classes (genre 2) or the class parts (genre 3) the current student belongs to, in the memberships'
// index order; every membership is visited. The second form makes the student current first and
// answers false when it is no live record.
bool ParcourirRessourcesDeEleveCourant(uint8_t genre, const TRoutineVisite& routine, void* donnees);
bool ParcourirRessourcesDeEleve(uint32_t eleve, uint8_t genre, const TRoutineVisite& routine, void* donnees);

// Ready-made routines; `Donnees` is a week set, a counter or a sorted list.
bool AjouterSemainesRessource(const TVisiteRessource& visite);
bool CompterRessource(const TVisiteRessource& visite);
bool RessourceTrouvee(const TVisiteRessource& visite);
bool AjouterRessourceALaListe(const TVisiteRessource& visite);
