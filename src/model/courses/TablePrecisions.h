#pragma once

// The course precisions ("PRECISION"): each ties one teacher of a course, through the teacher's
// relation to the course, to another resource of the course. For a group, a class or a class part it
// takes that resource out of the teacher's share; for a room it gives the teacher the room, and
// `NbRessources` occurrences of it.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TPrecision {
    int32_t Position;
    uint32_t Ident;
    uint32_t RelationCoursRessource;
    uint32_t Cours;
    uint32_t Professeur;
    uint32_t Ressource;
    int32_t NbRessources;
    uint8_t GenreRessource; // 1 group, 2 class, 3 class part, 4 room
};
#pragma pack(pop)

extern const cadre::Table TablePrecision;

constexpr uint32_t TaillePrecisionFichier = 28;

namespace IndexPrecision {
constexpr int32_t Ident = 1, Position = 2, Relation = 3, Cours = 4, Ressource = 5;
}

void InscrireTablePrecisions();
void DeclarerTablePrecision(TNetBase& base);

// ---- Record ---------------------------------------------------------------------------------------
TPrecision* PrecisionCourante();
uint32_t NumeroPrecisionCourante();
// The file record of the current layout, and back (false: a reference does not resolve).
void EcrireArticlePrecision(const TPrecision& p, uint8_t* fichier);
bool LireArticlePrecision(const uint8_t* fichier, TPrecision& p, uint32_t position);

// ---- Edits (the current base) ---------------------------------------------------------------------
// Refused for an unknown relation, course, teacher or resource, the placeholder teacher and a genre
// outside 1 to 4; fails when the relation already has a precision for that resource.
bool AjouterPrecision(uint32_t relation, uint32_t cours, uint32_t professeur, uint8_t genre, uint32_t ressource);
// The work record added under the next Ident.
bool InsererPrecision();
// The number of resources a precision stands for (0 for none), and its change; the table stays as it stands.
uint32_t NombreRessourcesPrecision(uint32_t precision);
void FixerNombreRessourcesPrecision(uint32_t precision, uint32_t nombre);
bool SupprimerPrecisionCourante();
bool SupprimerPrecision(uint32_t precision);
// From the end of the list; the deleted entries leave it. True when one at least was deleted.
bool SupprimerPrecisionsListees(TListeCardinaux& liste);
void SupprimerPrecisionsDeGenreDuCoursCourant(uint8_t genre);
// The precisions of a resource in a course: a teacher's all, a group's, class's or part's all, one of
// a room's.
void SupprimerPrecisionsDeRessourceDuCours(uint8_t genre, uint32_t ressource, uint32_t cours);
bool ModifierRelationPrecisionCourante(uint32_t relation);
bool ModifierCoursPrecisionCourante(uint32_t cours);
bool ModifierProfesseurPrecisionCourante(uint32_t professeur);
bool ModifierRessourcePrecisionCourante(uint8_t genre, uint32_t ressource);
bool ModifierNbRessourcesPrecisionCourante(int32_t nombre);

// ---- Seeks and walks (the precision found is current) -------------------------------------------------
bool ChercherPrecision(uint32_t relation, uint8_t genre, uint32_t ressource);
bool ChercherPrecisionParPosition(int32_t position);
// Each precision current in turn; the routine may delete it. Stops at the first true answer and
// gives it; the table's position is kept.
using TRoutinePrecision = std::function<bool()>;
bool ParcourirPrecisionsDeRelation(uint32_t relation, const TRoutinePrecision& routine);
bool ParcourirPrecisionsDeRelationCourante(const TRoutinePrecision& routine);
// Each precision of a relation copied to another relation of the given course.
void CopierPrecisionsDeRelation(uint32_t source, uint32_t copie, uint32_t cours);
// A precision's resource genre changed in place (an unknown genre changes nothing).
void ChangerGenrePrecision(uint32_t precision, uint8_t genre);
bool ParcourirPrecisionsDuCours(uint32_t cours, const TRoutinePrecision& routine);
bool ParcourirPrecisionsDuCoursCourant(const TRoutinePrecision& routine);
bool ParcourirPrecisionsDuProfesseur(uint32_t professeur, const TRoutinePrecision& routine);
bool ParcourirPrecisionsDuProfesseurCourant(const TRoutinePrecision& routine);
bool ParcourirPrecisionsDeRessource(uint8_t genre, uint32_t ressource, const TRoutinePrecision& routine);
bool ParcourirPrecisionsDeRessourceCourante(uint8_t genre, const TRoutinePrecision& routine);
uint32_t NombrePrecisionsDuCoursCourant();
uint32_t NombrePrecisionsHorsSallesDuCoursCourant();
uint32_t NombrePrecisions();

// ---- Old format, check, dump ------------------------------------------------------------------------
// A block of `nombre` records in the layout of the version; without `garder` it is passed over.
void LirePrecisionsAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre, bool garder);
bool VerifierTablePrecision(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 RelationCoursRessource, 4 Cours, 5 Professeur, 6 Ressource,
// 7 NbRessources, 8 GenreRessource.
std::string TracerPrecision(uint32_t precision, uint64_t champs, const std::string& suffixe = "",
                            int32_t indentation = 0, bool recursif = false, bool idents = false);
