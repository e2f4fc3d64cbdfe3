#pragma once

// The relaxations by subject (table "RELATIONASSOUPLISSEMENTMATIERERESSOURCE"): for a kind of subject
// violation and a resource (a class in practice), the subjects ticked so that a relaxation of that kind
// may apply to them. The table always holds a default record (kind 0 on the placeholder class and
// subject), which goes only when forced. Routines act on the current base; resources and subjects are
// record numbers.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationAssouplissementMatiereRessource {
    int32_t Position;
    uint32_t Ident;
    uint8_t Diagnostic; // a subject kind, 0 in the default record only
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Matiere;
};
#pragma pack(pop)

constexpr uint32_t TailleRelationAssouplissementMatiereRessource = 16;

extern const cadre::Table TableRelationAssouplissementMatiereRessource;

// Index 3: Diagnostic, Genre, Ressource, Matiere (unique).
constexpr int32_t IndexRelationAssouplissementIdent = 1;
constexpr int32_t IndexRelationAssouplissementCle = 3;

// The table, the placement's hook, and the steps and uses in the deletions of classes and subjects.
void InscrireTableRelationAssouplissementMatiereRessource();

// Kinds a record may cover: the subject successions and incompatibilities (14 to 19) and maxima (21 to 28).
bool EstDiagnosticAssouplissementMatiere(uint8_t diagnostic);

TRelationAssouplissementMatiereRessource* HandleRelationsAssouplissementMatiere();
void InitialiserRelationAssouplissementMatiere(TRelationAssouplissementMatiereRessource& relation);
bool EstRelationAssouplissementMatiereParDefautCourante();
// The default record, made when missing (a base's defaults); false without the placeholders.
bool CreerRelationAssouplissementMatiereParDefaut();

// Exact seek; the record found is made current.
bool ChercherRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere);
// The same, the current record kept.
bool ExisteRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere);
bool ExisteRelationAssouplissementPourDiagnostic(uint8_t diagnostic);
// Creates or deletes the record so that its presence is `voulu`; nothing when it already is. True when
// the state is the one wanted in the end.
bool DefinirRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, bool voulu,
                                           uint32_t matiere);
// Refused when the resource is not a record of the genre, the subject is unknown, the kind is not a
// subject kind, or the record exists.
bool CreerRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere);
bool SupprimerRelationAssouplissementMatiereCourante(bool forcer);

uint32_t NombreRelationsAssouplissementMatiere();

// Walkers: each record made current, the numbers taken first (the routine may delete the record);
// the first non-zero answer stops the walk and is given back.
using TRoutineRelationAssouplissement = std::function<int32_t(uint32_t relation)>;
int32_t ParcourirRelationsAssouplissementRessource(uint8_t genre, uint32_t ressource,
                                                   const TRoutineRelationAssouplissement& routine);
// On the current record of the genre's table.
int32_t ParcourirRelationsAssouplissementRessourceCourante(uint8_t genre, const TRoutineRelationAssouplissement& routine);
int32_t ParcourirRelationsAssouplissementMatiere(uint32_t matiere, const TRoutineRelationAssouplissement& routine);
int32_t ParcourirRelationsAssouplissementMatiereCourante(const TRoutineRelationAssouplissement& routine);

bool VerifierRelationsAssouplissementMatiere(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 kind, 4 resource, 5 subject.
constexpr uint64_t ChampsRelationAssouplissementTous = 0x3F;
std::string TracerRelationAssouplissementMatiereCourante(uint64_t champs, const std::string& suffixe = "",
                                                         bool recursif = false, bool idents = false,
                                                         int32_t indentation = 0);
std::string TracerRelationAssouplissementMatiere(uint32_t relation, uint64_t champs, const std::string& suffixe = "",
                                                 bool recursif = false, bool idents = false,
                                                 int32_t indentation = 0);
