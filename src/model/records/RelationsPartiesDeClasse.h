#pragma once

// Links between the parts of one class that may hold the same students, so that they are never
// taught at the same time. Every link is kept in both directions with the same two flags.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TRelationPartiesDeClasse {
    VOK_MEMBRES_TETE;
    uint32_t Partie1;
    uint32_t Partie2;
    uint8_t Obligatoire;
    uint8_t CreationManuelle;
};
#pragma pack(pop)

extern const cadre::Table TableRelationPartiesDeClasse;

// What the students' memberships, kept by a later unit, answer about two parts.
struct CrochetsRelationsPartiesDeClasse {
    std::function<uint32_t(uint32_t partie1, uint32_t partie2)> NombreDElevesCommuns;
};
VOK_CROCHETS(CrochetsRelationsPartiesDeClasse, NombreDElevesCommuns);
CrochetsRelationsPartiesDeClasse& CrochetsDesRelationsPartiesDeClasse();

void InscrireTableRelationsPartiesDeClasse();
// A part's deletion removes its links; its links are one of its uses.
void InscrireCascadesRelationsPartiesDeClasse();
void DeclarerTableRelationPartiesDeClasse(TNetBase& base);

// Refused for an unknown part or the placeholder part; fails when the link exists.
bool CreerRelationPartiesDeClasse(uint32_t partie1, uint32_t partie2, bool obligatoire);
// Both directions; true when one at least was created.
bool LierPartiesDeClasse(uint32_t partie1, uint32_t partie2, bool obligatoire);
// Both directions made compulsory, the missing ones created; nothing for one part twice or parts of two
// classes. True when a direction was created or changed.
bool LierPartiesObligatoirement(uint32_t partieA, uint32_t partieB);
// Both directions; true when one at least was deleted.
bool DelierPartiesDeClasse(uint32_t partie1, uint32_t partie2);
bool SupprimerRelationPartiesDeClasseCourante(bool forcer);
bool PartiesDeClasseLiees(uint32_t partie1, uint32_t partie2);
// The link (partie1, partie2) made current.
bool ChercherRelationPartiesDeClasse(uint32_t partie1, uint32_t partie2);
bool ModifierObligatoireRelationCourante(bool valeur);
bool ModifierObligatoirePartiesDeClasse(uint32_t partie1, uint32_t partie2, bool valeur);
bool ModifierCreationManuelleRelationCourante(bool valeur);
bool ModifierCreationManuellePartiesDeClasse(uint32_t partie1, uint32_t partie2, bool valeur);
uint32_t NombreDeRelationsPartiesDeClasse();
// The second parts of the links of a first part, in index order.
std::vector<uint32_t> PartiesLieesA(uint32_t partie);
// The same into a list emptied first, which keeps its room.
void ListerPartiesLieesA(uint32_t partie, std::vector<uint32_t>& liees);
bool ParcourirRelationsPartiesDeClasse(int32_t index, const std::function<bool()>& routine);

// The upkeep of the links: shared students make a link compulsory, links of different partitions
// (or of parts without students in common) manual.
void MettreAJourTousLesLiensPartiesDeClasse();
void MettreAJourManuelTousLesLiensPartiesDeClasse();

bool VerifierTableRelationPartiesDeClasse(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Partie1, 4 Partie2, 5 Obligatoire, 6 CreationManuelle.
std::string TracerRelationPartiesDeClasse(uint32_t relation, uint64_t champs, const std::string& suffixe = "",
                                          int32_t indentation = 0, bool recursif = false, bool idents = false);
