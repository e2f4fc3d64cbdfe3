#pragma once

// The course-resource relations ("RELATIONCOURSRESSOURCE"): one record for each resource (teacher,
// group, class, part of class, room) that takes part in a course over a set of weeks. A resource of
// several occurrences may hold several relations to one course. A teacher relation also carries the
// teacher's own subject, alternation, weighting and group name for the course.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationCoursRessource {
    VOK_MEMBRES_TETE;
    uint32_t Cours;
    uint32_t Ressource;
    uint8_t GenreRessource; // 0 teacher, 1 group, 2 class, 3 part of class, 4 room
    uint8_t NomGroupe[17];
    TypeDomaineHebdomadaire DomaineRelation;
    uint32_t Alternance;
    uint32_t Ponderation; // 0: none of its own
    uint32_t Matiere;
    uint8_t RessourceObligatoire;
};
#pragma pack(pop)

extern const cadre::Table TableRelationCoursRessource;

constexpr uint32_t TailleRelationCoursRessourceFichier = 56;
// Idents from here on (-1000 to -1 as signed) mark relations that are never written.
constexpr uint32_t PremierIdentRelationTemporaire = 0xFFFFFC18u;

namespace IndexRelationCoursRessource {
constexpr int32_t Ident = 1, Position = 2, RessourceCours = 3, CoursRessource = 4, Matiere = 5, NomGroupe = 6;
}

// The teacher's deletion clears its relations at step 8 of its cascade (RangSuppressionProfesseur).

// What later units give the relations; every member is optional.
struct CrochetsRelationsCoursRessource {
    // The course precisions of Part "PRECISION": those of the relation's teacher in the course, or of
    // a resource in the course (a room: the first one only), deleted.
    std::function<void(uint8_t genre, uint32_t ressource, uint32_t cours)> SupprimerPrecisionsDeRelation;
    // The course precision entries that name the relation, deleted.
    std::function<void(uint32_t relation)> SupprimerSaisiesPrecisionDeRelation;
    // The change of a relation's subject told to the application object.
    std::function<void()> SignalerChangementMatiere;
    VOK_PAR_INTERFACE(SignalerChangementMatiere, "shell/ApplicationVok", "l'objet application (drapeau de changement)");
    // The course precisions (table "PRECISION") of a resource in a course, as (precision, teacher
    // relation) pairs; their deletion and creation. The components test of the check runs through them.
    std::function<std::vector<std::pair<uint32_t, uint32_t>>(uint32_t cours, uint8_t genre, uint32_t ressource)>
        PrecisionsDe;
    std::function<void(uint32_t precision)> SupprimerPrecision;
    std::function<bool(uint32_t relation, uint32_t cours, uint32_t professeur, uint8_t genre, uint32_t ressource)>
        CreerPrecision;
    // A resource of the same genre that the resource implies (linked part, related room).
    std::function<bool(uint8_t genre, uint32_t ressource, uint32_t autre)> RessourceImpliquee;
};
VOK_CROCHETS(CrochetsRelationsCoursRessource, SupprimerPrecisionsDeRelation, SupprimerSaisiesPrecisionDeRelation,
             SignalerChangementMatiere, PrecisionsDe, SupprimerPrecision, CreerPrecision, RessourceImpliquee);
CrochetsRelationsCoursRessource& CrochetsDesRelationsCoursRessource();

struct CrochetsLecturesRelationsCoursRessource {
    // The walks of the relations (model/records/ParcoursRelationsCoursRessource reads this table) that the
    // edits and the check ask: the resource's occurrences in a course over the weeks; whether it has a
    // relation in the course within the weeks (`sauver`: the table's position kept); whether the group has a student in
    // common with another group of the course; whether the course is the resource's `rang`-th one.
    std::function<uint32_t(uint8_t genre, uint32_t ressource, uint32_t cours, bool avecImpliquees,
                           TypeDomaineHebdomadaire semaines)>
        OccurrencesDansCours;
    std::function<bool(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool elargir,
                       TypeDomaineHebdomadaire semaines)>
        RelationDansSemaines;
    std::function<bool(uint32_t groupe, uint32_t cours, TypeDomaineHebdomadaire semaines, bool sauterLuiMeme)>
        ElevesCommunsDansCours;
    std::function<bool(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                       uint32_t rang)>
        CoursAuRang;
};
VOK_CROCHETS(CrochetsLecturesRelationsCoursRessource, OccurrencesDansCours, RelationDansSemaines,
             ElevesCommunsDansCours, CoursAuRang);
CrochetsLecturesRelationsCoursRessource& CrochetsDesLecturesRelationsCoursRessource();

void InscrireTableRelationsCoursRessource();
void DeclarerRelationCoursRessource(TNetBase& base);

// ---- Record ---------------------------------------------------------------------------------------
void InitialiserRelationCoursRessource(TRelationCoursRessource& r);
TRelationCoursRessource* RelationCoursRessourceCourante();
uint32_t RelationCourante();
// The file record of the current layout, and back (false: the record is refused).
void EcrireArticleRelationCoursRessource(const TRelationCoursRessource& r, uint8_t* fichier);
bool LireArticleRelationCoursRessource(const uint8_t* fichier, TRelationCoursRessource& r, uint32_t position);

// A teacher's or room's count (1 otherwise), and the untranslated genre name of traces.
uint32_t NombreOccurrencesRessourceDeGenre(uint8_t genre, uint32_t ressource);
std::string NomGenreRessource(uint8_t genre);

// ---- Seeks ----------------------------------------------------------------------------------------
bool ChercherRelationParIdent(uint32_t ident);
bool ChercherRelationCoursRessource(uint8_t genre, uint32_t ressource, uint32_t cours);
bool ChercherRelationRessourceDuCours(uint32_t cours, uint8_t genre, uint32_t ressource);

// ---- Accessors ------------------------------------------------------------------------------------
uint32_t CoursDeRelation(uint32_t relation);
uint32_t RessourceDeRelation(uint32_t relation);
uint8_t GenreRessourceDeRelation(uint32_t relation);
void GenreEtRessourceDeRelation(uint32_t relation, uint8_t& genre, uint32_t& ressource);
uint32_t MatiereDeRelation(uint32_t relation);
uint32_t AlternanceDeRelation(uint32_t relation);
uint32_t PonderationDeRelation(uint32_t relation);
void DomaineRelationDeRelation(uint32_t relation, TypeDomaineHebdomadaire& semaines);
void NomGroupeRelation(uint32_t relation, std::string& nom);
std::string NomGroupeRelationCourante();
uint32_t IdentRelationCoursRessource(uint32_t relation);
uint32_t RelationCoursRessourceDIdent(uint32_t ident);
bool ExisteRelationDIdent(uint32_t ident);
bool RelationCoursRessourceExiste(uint32_t relation);
uint32_t RelationCoursRessourceSansNom();
uint32_t NombreRelationsCoursRessource();
bool EstRelationTemporaire();

// ---- Effective precisions of a teacher relation -----------------------------------------------------
bool RelationAMatierePropre();
bool RelationAPonderationPropre();
bool RelationAAlternancePropre();
// The subject, weighting or alternation that applies to the current relation (its own, else the
// course's); 0 when the course is unknown.
uint32_t MatiereDeRelationCourante();
// The same of a relation's record (a copy), its course read by copy.
uint32_t MatiereDeRelation(const TRelationCoursRessource& relation);
uint32_t PonderationDeRelationCourante();
uint32_t AlternanceDeRelationCourante();
bool PositionnerMatiereDeRelationCourante();
bool PositionnerAlternanceDeRelationCourante();
bool PositionnerMatiereDeRelation(uint32_t relation);
bool PositionnerAlternanceDeRelation(uint32_t relation);

// ---- Edits ----------------------------------------------------------------------------------------
bool AjouterRelationCoursRessourceCourante();
// Refused without change for an unknown course, genre or resource; an empty set is accepted and a
// resource already in the course gets one more relation.
bool AjouterRessourceAuCours(uint32_t cours, uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines);
bool SupprimerRelationCoursRessourceCourante(bool forcer, bool nettoyerPrecisions);
bool SupprimerRelationCoursRessource(uint32_t relation);
bool SupprimerRelationsCoursRessourceDuTableau(TListeCardinaux& liste);
bool ModifierCoursRelationCourante(uint32_t cours);
bool ModifierCoursRelation(uint32_t relation, uint32_t cours);
bool ModifierRessourceRelationCourante(uint32_t ressource, uint8_t genre);
bool ModifierSemainesRelationCourante(const TypeDomaineHebdomadaire& semaines);
bool ModifierAlternanceRelationCourante(uint32_t alternance);
bool ModifierAlternanceRelation(uint32_t relation, uint32_t alternance);
bool ModifierPonderationRelationCourante(uint32_t ponderation);
bool ModifierPonderationRelation(uint32_t relation, uint32_t ponderation);
bool ModifierMatiereRelationCourante(uint32_t matiere);
bool ModifierMatiereRelation(uint32_t relation, uint32_t matiere);
bool ModifierNomGroupeRelationCourante(std::string_view nom);
bool ModifierNomGroupeRelation(uint32_t relation, std::string_view nom);
bool ModifierNomGroupeRelationsDuTableau(TListeCardinaux& liste, std::string_view nom);
bool ModifierRessourceObligatoireRelationCourante(bool obligatoire);
bool ModifierRessourceObligatoireRelation(uint32_t relation, bool obligatoire);
bool MettreAlternanceParDefautRelationCourante();
bool MettrePonderationParDefautRelationCourante();
bool MettreMatiereSansNomRelationCourante();
// The current relation's resource becomes the current record of the genre's table; a part whose
// class is also in the course then goes. Always 0.
int32_t RemplacerParRessourceCouranteDuGenre(uint8_t genre);
int32_t SupprimerRelationCouranteSurRappel();
void SupprimerSaisiesPrecisionDeRelationCourante();

// ---- Check, conversion, merge, dump -----------------------------------------------------------------
bool VerifierRelationsCoursRessource(bool reparer, bool signaler);
bool FusionnerRelationsCoursRessource(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert);
bool VerifierDoublonsRelationsCoursRessource(bool reparer, bool signaler);
void RenumeroterRelationsCoursRessource();
void CorrigerReferencesRelationsApresChargement();
// The relations of an old-format base (older than 10.0.1): `nombre` records of the layout of
// `version`; with `garder` they are translated and added, one per occurrence.
void LireRelationsCoursRessource(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre, bool garder);
uint32_t TailleRelationCoursRessourceAncienne(const TypeVersion& version);
// Fields: 0 number, 1 position, 2 Ident, 3 Cours, 4 resource, 5 genre, 6 NomGroupe, 7 weeks,
// 8 Alternance, 9 Ponderation, 10 Matiere, 11 RessourceObligatoire.
std::string TracerRelationCoursRessourceDeNumero(uint32_t relation, uint64_t champs, const std::string& suffixe = "",
                                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
std::string TracerRelationCoursRessource(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                         bool recursif = false, bool idents = false);
