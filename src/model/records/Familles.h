#pragma once

// Families: user classifications of subjects, teachers, classes and students ("FAMILLE", each of one
// kind), their named sub-families ("SOUSFAMILLE") and the placement of a member resource in one
// sub-family of a family ("RELATIONFAMILLE"). None of the three tables has a placeholder.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "settings/GenresFamilles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TFamille {
    VOK_MEMBRES_TETE;
    uint8_t Nom[31];
    uint8_t GenreFamille;
};
struct TSousFamille {
    VOK_MEMBRES_TETE;
    uint8_t Nom[31];
    uint32_t Famille;
};
struct TRelationFamille {
    VOK_MEMBRES_TETE;
    uint32_t Ressource; // a record of the member table of the family's kind
    uint32_t Famille;
    uint32_t SousFamille;
};
#pragma pack(pop)

// Only these kinds have members.
bool GenreFamilleValide(uint8_t genre);

extern const cadre::Table TableFamille;
extern const cadre::Table TableSousFamille;
extern const cadre::Table TableRelationFamille;

void InscrireTablesFamilles();

// Walkers' routine: true stops the walk.
using TRoutineFamille = std::function<bool()>;

// ---- Families ----
void InitialiserFamilleCourante();
bool ChercherFamilleDIdent(uint32_t ident);
uint32_t FamilleDIdent(uint32_t ident);
uint32_t IdentFamille(uint32_t famille);
bool ExisteFamilleDIdent(uint32_t ident);
bool FamilleExiste(uint32_t famille);
uint32_t FamilleCourante();
bool ChercherFamilleDeNom(uint8_t genre, std::string_view nom);
// Makes current the n-th family (from 1, name order) of the kind.
bool FamilleDeGenreExiste(uint32_t n, uint8_t genre);
// The rank from 0 of the family among those of its kind, in name order.
uint32_t RangFamilleDansGenre(uint32_t famille);
uint8_t GenreDeFamille(uint32_t famille);
const cadre::Table* TableDeGenreFamille(uint8_t genre);
std::string NomFamilleCourante();
std::string GenreFamilleEnTexte(uint8_t genre);
std::string GenreFamilleCouranteEnTexte();
bool ParcourirFamillesDeGenre(uint8_t genre, const TRoutineFamille& routine, bool garderPosition = true);
uint32_t NombreFamillesDeGenre(uint8_t genre);
uint32_t NombreMaxSousFamillesDeGenre(uint8_t genre);
bool FamilleCouranteASousFamilles();
bool CreerFamille(std::string_view nom, uint8_t genre);
bool ModifierNomFamilleCourante(std::string_view nom);
bool SupprimerFamilleCourante(bool forcer);
namespace UtilisationFamille {
constexpr uint32_t SansNom = 0x01, Membres = 0x02, SousFamilles = 0x04;
}
uint32_t UtilisationFamilleCourante(uint32_t demandees);
bool FamilleCouranteUtilisee();
std::string TracerFamilleCourante(uint64_t champs, const std::string& suffixe = "", bool idents = false,
                                  int32_t indentation = 0);
std::string TracerFamille(uint32_t famille, uint64_t champs, const std::string& suffixe = "", bool idents = false,
                          int32_t indentation = 0);

// ---- Sub-families ----
void InitialiserSousFamilleCourante();
bool ChercherSousFamilleDIdent(uint32_t ident);
uint32_t SousFamilleDIdent(uint32_t ident);
uint32_t IdentSousFamille(uint32_t sousFamille);
bool ExisteSousFamilleDIdent(uint32_t ident);
bool SousFamilleExiste(uint32_t sousFamille);
uint32_t SousFamilleCourante();
bool ChercherSousFamilleDeNom(uint32_t famille, std::string_view nom);
// Makes current the n-th sub-family (from 1, name order) of the family.
bool ChercherNiemeSousFamille(uint32_t n, uint32_t famille);
// The rank from 1 of the sub-family among those of its family, in name order; 0 when unknown.
uint32_t RangSousFamille(uint32_t sousFamille);
// The sub-family of the family holding the subject table's current record, made current.
bool ChercherSousFamilleDeMatiereCourante(uint32_t famille);
uint32_t FamilleDeSousFamille(uint32_t sousFamille);
uint8_t GenreFamilleDeSousFamille(uint32_t sousFamille);
std::string NomSousFamilleCourante();
std::string NomSousFamille(uint32_t sousFamille);
bool ParcourirSousFamillesDeFamille(uint32_t famille, const TRoutineFamille& routine);
bool ParcourirSousFamillesDeFamilleCourante(const TRoutineFamille& routine);
uint32_t NombreSousFamillesDeFamille(uint32_t famille);
uint32_t NombreSousFamillesDeFamilleCourante();
bool CreerSousFamille(std::string_view nom, uint32_t famille);
bool ModifierNomSousFamilleCourante(std::string_view nom);
bool SupprimerSousFamilleCourante(bool forcer);
bool SupprimerSousFamilleRappel();
namespace UtilisationSousFamille {
constexpr uint32_t SansNom = 0x01, Membres = 0x02;
}
uint32_t UtilisationSousFamilleCourante(uint32_t demandees);
bool SousFamilleCouranteUtilisee();
std::string TracerSousFamilleCourante(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                      bool idents = false, int32_t indentation = 0);
std::string TracerSousFamille(uint32_t sousFamille, uint64_t champs, const std::string& suffixe = "",
                              bool recursif = false, bool idents = false, int32_t indentation = 0);

// ---- Placements ----
void InitialiserRelationFamilleCourante();
bool ChercherRelationFamille(uint32_t famille, uint32_t ressource);
// Places the resource in the sub-family; a resource already in another sub-family of the same family
// moves there.
bool PlacerRessourceDansSousFamille(uint32_t sousFamille, uint32_t ressource);
bool SupprimerRelationFamilleCourante(bool forcer);
bool SupprimerRelationFamilleRappel();
// The members, each current in the member table, in increasing record number.
bool ParcourirRessourcesDeFamille(uint32_t famille, const TRoutineFamille& routine);
bool ParcourirRessourcesDeFamilleCourante(const TRoutineFamille& routine);
bool ParcourirRessourcesDeSousFamille(uint32_t sousFamille, const TRoutineFamille& routine);
bool ParcourirRessourcesDeSousFamilleCourante(const TRoutineFamille& routine);
// The families of that member, each current in the family table.
bool ParcourirFamillesDeMatiere(uint32_t matiere, const TRoutineFamille& routine);
bool ParcourirFamillesDeMatiereCourante(const TRoutineFamille& routine);
bool ParcourirFamillesDEleve(uint32_t eleve, const TRoutineFamille& routine);
bool ParcourirFamillesDEleveCourant(const TRoutineFamille& routine);
bool ParcourirFamillesDeProfesseur(uint32_t professeur, const TRoutineFamille& routine);
bool ParcourirFamillesDeProfesseurCourant(const TRoutineFamille& routine);
std::string TracerRelationFamille(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                  bool idents = false, int32_t indentation = 0);

// ---- Older bases ----
void LireFamillesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder);
void LireSousFamillesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder);
void LireRelationsFamilleAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder);

bool VerifierFamilleCourante(bool reparer, bool signaler);
bool VerifierSousFamilleCourante(bool reparer, bool signaler);
bool VerifierRelationFamilleCourante(bool reparer, bool signaler);
