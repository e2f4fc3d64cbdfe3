#pragma once

// The subjects taught to a class, each with its pedagogical weight: one relation per class and
// subject, kept in step with the courses of the class and of its parts.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationClasseMatiere {
    VOK_MEMBRES_TETE;
    uint32_t Classe;
    uint32_t Matiere;
    uint32_t Poids;
};
#pragma pack(pop)

extern const cadre::Table TableRelationClasseMatiere;

// The table, its steps and use in the deletions of classes and subjects, and the weights' hooks.
void InscrireTableRelationsClasseMatiere();
void DeclarerTableRelationClasseMatiere(TNetBase& base);

// ---- Seeks and lookups ----
bool ChercherRelationClasseMatiere(uint32_t classe, uint32_t matiere);
// The current relation kept.
bool ExisteRelationClasseMatiere(uint32_t classe, uint32_t matiere);
// The weight of the relation; false when there is none.
bool PoidsRelationClasseMatiere(uint32_t classe, uint32_t matiere, uint32_t& poids);

// ---- Edits ----
// The work record cleared, its weight 1.
void InitialiserRelationClasseMatiereCourante();
bool AjouterRelationClasseMatiereCourante();
// Refused for an unknown class or its placeholder, a subject that is not a real subject, and a pair
// that already exists.
bool CreerRelationClasseMatiere(uint32_t classe, uint32_t matiere, uint32_t poids);
// No range is checked: the windows that edit weights keep theirs.
bool ModifierPoidsRelationClasseMatiereCourante(uint32_t poids);
bool SupprimerRelationClasseMatiereCourante(bool forcer);
// For the walks: deletes the current relation; 0.
int32_t RetirerRelationClasseMatiereCourante();
// Deletes the relations listed (record numbers); true when the list was empty or one went.
bool SupprimerRelationsClasseMatiereDuTableau(TListeCardinaux& relations);

// ---- Walks: each relation current in turn until the routine answers true ----
// The class's subjects, the subject table on each subject.
bool ParcourirMatieresDeClasse(uint32_t classe, const std::function<bool()>& routine);
// The subject's classes, the class table on each class.
bool ParcourirClassesDeMatiere(uint32_t matiere, const std::function<bool()>& routine);

// ---- In step with the courses ----
// Every class given the relations (weight 1) of the subjects its courses of status 0, or those of its
// parts, teach it; the relations already there keep their weight.
void CompleterRelationsClasseMatiere();
// The relations of one course's classes and parts completed the same way; true when one was created.
bool CompleterRelationsDuCours(uint32_t cours);
// True when one was created.
bool CompleterMatieresDeClasse(uint32_t classe, const std::vector<uint32_t>& matieres);
// A course of status 0 of the class, or of one of its parts, teaches it the subject; true when either is 0.
bool RelationClasseMatiereJustifiee(uint32_t classe, uint32_t matiere);
// Deletes every relation no course justifies; answers RelationsClasseMatiereSupprimees().
bool SupprimerRelationsClasseMatiereInjustifiees();
// The same for the classes listed; true when nothing was to go or one went.
bool SupprimerRelationsClasseMatiereInjustifieesDesClasses(const std::vector<uint32_t>& classes);
// Set by the last pruning when it deleted relations.
bool RelationsClasseMatiereSupprimees();
// The classes the prunings deleted relations of, sorted; collected only while the list holds a block
// (InitialiserListeCardinaux), empty and inactive at start.
TListeCardinaux& ClassesDesRelationsSupprimees();

// ---- The pairs awaiting treatment ----
// A work table of each base, from the creation of its tables to their destruction, never saved: (class,
// subject) pairs, unique on both. Its handle is its work record; null outside a base.
#pragma pack(push, 1)
struct TTraitementClasseMatiere {
    uint32_t Classe;
    uint32_t Matiere;
};
#pragma pack(pop)
TTraitementClasseMatiere* TableTraitementClasseMatiere();
// Frees the current base's table and makes it again, empty.
void ReinitialiserTraitementClasseMatiere();

// ---- Check and dump ----
bool VerifierRelationsClasseMatiere(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Classe, 4 Matiere, 5 Poids.
std::string TracerRelationClasseMatiereCourante(
    uint64_t champs, const std::string& suffixe = "", bool recursif = false, int32_t indentation = 0);

// ---- Old formats ----
// Nothing before 8.0.8; before 10, 12-byte records of the older class resource, the older subject and
// the weight.
void LireRelationsClasseMatiereBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
