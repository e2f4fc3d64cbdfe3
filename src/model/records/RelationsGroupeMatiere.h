#pragma once

// The subject of a group: at most one per group.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationGroupeMatiere {
    VOK_MEMBRES_TETE;
    uint32_t Groupe;
    uint32_t Matiere;
};
#pragma pack(pop)

extern const cadre::Table TableRelationGroupeMatiere;

// The table and its steps and uses in the deletions of groups and subjects.
void InscrireTableRelationsGroupeMatiere();
void DeclarerTableRelationGroupeMatiere(TNetBase& base);

bool ChercherRelationGroupeMatiere(uint32_t groupe);
// The subject of the group; 0 when it has none.
uint32_t MatiereDuGroupe(uint32_t groupe);
bool AjouterRelationGroupeMatiereCourante();
// Refused for an unknown group or its placeholder, a subject that is not a real subject, and a group
// that already has its subject.
bool CreerRelationGroupeMatiere(uint32_t groupe, uint32_t matiere);
bool SupprimerRelationGroupeMatiereCourante(bool forcer);
// For the walks: deletes the current relation; 0.
int32_t RetirerRelationGroupeMatiereCourante();
// The groups of the subject in record order, the group table on each group, until the routine answers true.
bool ParcourirGroupesDeMatiere(uint32_t matiere, const std::function<bool()>& routine);

bool VerifierRelationsGroupeMatiere(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Groupe, 4 Matiere.
std::string TracerRelationGroupeMatiereCourante(
    uint64_t champs, const std::string& suffixe = "", bool recursif = false, int32_t indentation = 0);

// Before 10: 8-byte records of the older group resource and the older subject.
void LireRelationsGroupeMatiereBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
