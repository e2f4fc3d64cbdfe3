#pragma once

// Trying a course without touching the timetable: temporary courses and course-resource relations (records
// of the tables under a negative Ident, never written), the deletion of a relation with those its group
// implies, and temporary changes of the place, state and week kind of real courses, whose former values are
// kept in one store of the program so that they come back exactly. While the store holds a course, the
// automatic backups are paused: a save never keeps a trial's places. Every routine works on the current base
// and puts the tables' positions back unless said otherwise.

#include "absences/ZonesParCours.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <memory>
#include <vector>

struct RessourcesParGenre;

void InscrireCoursTemporaires();

// The relation work record added under the first free temporary Ident; true when the engine added it.
bool AjouterRelationTemporaire();
bool CreerRelationTemporaire(uint32_t cours, uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines);
// The course work record added the same way, its own father; it stays current.
bool AjouterCoursTemporaire();
// A temporary copy of the course (not placed, potential weeks `semaines`) with copies of its relations; 0
// when it could not be made.
uint32_t CopierCoursATemporaire(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// Every relation of the course, then the course (plain deletions, Idents given back).
void SupprimerRelationsEtCoursTemporaire(uint32_t cours);
// One relation by record number (a plain deletion).
void SupprimerRelationTemporaire(uint32_t relation);
// The course's relations meeting the weeks whose resource is in the set of its genre.
void RetirerRessourcesDuCours(uint32_t cours, const RessourcesParGenre& ressources, const TypeDomaineHebdomadaire& semaines);
// For a group relation just added: temporary relations to the group's classes and parts the course lacks;
// false when one could not be added (the others are not tried).
bool CompleterRelationsGroupe();
// The relation deleted with, for a group, the course's relations to its classes and parts, and for a class
// or a part, those to the groups holding it.
void SupprimerRelationEtComposantes(uint32_t relation);

// The current course moved for a while (its first change keeps its place, state, week kind and weeks); a
// father takes its sons along. A state 0 or 4 empties the placed weeks; another gives the potential weeks to
// a course that has none.
void ModifierPlaceTemporairement(uint8_t etat, uint32_t place, uint8_t periode);
// The current course (and its sons) given back what it had before its first change; a course never changed
// is left as it is.
void RestaurerPlace();
// The courses that a temporary change holds.
size_t NombrePlacesSauvegardees();

// The trials of one computation, undone however it ends: the courses moved are restored and the temporary
// courses and relations created are deleted when the object goes.
class TEssaiCours {
public:
    TEssaiCours() = default;
    ~TEssaiCours();
    TEssaiCours(const TEssaiCours&) = delete;
    TEssaiCours& operator=(const TEssaiCours&) = delete;

    // The current course moved as ModifierPlaceTemporairement does.
    void Deplacer(uint8_t etat, uint32_t place, uint8_t periode);
    uint32_t Copier(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
    // A temporary course made elsewhere, deleted with its relations when the object goes.
    uint32_t Adopter(uint32_t coursTemporaire);
    // One of the trial's temporary courses deleted now, with its relations.
    void Supprimer(uint32_t coursTemporaire);
    bool CreerRelation(uint32_t cours, uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines);

private:
    std::vector<uint32_t> FDeplaces;
    std::vector<uint32_t> FCours;
    std::vector<uint32_t> FRelations;
};
