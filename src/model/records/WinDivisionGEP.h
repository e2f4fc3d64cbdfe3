#pragma once

// The divisions of the ministry's GEP files: the classes of the GEP base and the parts of those
// classes, each with its head count, main teacher, establishment and contract, and a mark set once a
// class or class part of the timetable stands for it. A part is tied to its parent division by the
// GEP group-division link table, which the GEP exchange keeps.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TDivisionGEP {
    VOK_MEMBRES_TETE;
    uint8_t Nom[17];
    int32_t Effectif;
    uint8_t Partie;
    uint32_t ProfPrincipal; // record of the GEP teachers; 0 none
    uint8_t Traite;
    uint8_t ANFF[5];
    uint32_t Etablissement;
    uint32_t Contrat;
};
#pragma pack(pop)

extern const cadre::Table TableDivisionGEP;

// What the divisions need of the tables that the GEP exchange, the classes and the class parts keep.
// Until a unit fills its members: no GEP teacher exists (a stored one leaves its division out), a
// part's tie to its parent is not checked, a whole division has no part, and no class uses a division.
struct CrochetsDivisionsGEP {
    std::function<uint32_t(uint32_t ident)> ProfesseurGEPDIdent;
    std::function<uint32_t(uint32_t professeur)> IdentProfesseurGEP;
    std::function<std::string(uint32_t professeur, uint64_t champs, int32_t indentation)> TracerProfesseurGEP;
    std::function<uint32_t()> ProfesseurGEPCourant;
    // The part division is tied to an existing parent division.
    std::function<bool(uint32_t division)> RattacheeADivisionParente;
    std::function<uint32_t(uint32_t partie)> DivisionParente;
    std::function<std::vector<uint32_t>(uint32_t division)> PartiesDeDivision;
    std::function<std::vector<uint32_t>(uint32_t groupeGEP)> DivisionsDuGroupeGEP;
};
VOK_CROCHETS(CrochetsDivisionsGEP, ProfesseurGEPDIdent, IdentProfesseurGEP, TracerProfesseurGEP, ProfesseurGEPCourant,
             RattacheeADivisionParente, DivisionParente, PartiesDeDivision, DivisionsDuGroupeGEP);
CrochetsDivisionsGEP& CrochetsDesDivisionsGEP();

// The steps of a division's deletion, in this order; the units that keep what refers to a division
// register theirs (cadre::InscrireEtapeSuppression). At Parente the divisions unit deletes the parts
// of a whole division; the link table deletes a part's tie to its parent.
VOK_RANGS_SUPPRESSION(RangSuppressionDivisionGEP, Eleves, ElevesGEP, Classes, PartiesDeClasse, LiensMEF, Parente,
                      LiensGroupesGEP, ServicesGEP);

// A class or a class part stands for the division (cadre::InscrireSondeUtilisation on TableDivisionGEP),
// and keeps its name, which a renaming gives it (cadre::InscrireEtapeRenommage).
namespace BitUtilisationDivisionGEP {
constexpr uint32_t Classes = 1, PartiesDeClasse = 2;
} // namespace BitUtilisationDivisionGEP
namespace RangRenommageDivisionGEP {
constexpr int32_t Classes = 1, PartiesDeClasse = 2;
} // namespace RangRenommageDivisionGEP
// Registers both for such a table: `parcourir` walks its records standing for a division, each current
// until the routine answers true, and `renommer` gives the current one the division's new name.
void InscrireTenantsDivisionGEP(uint32_t bit, int32_t rang,
                                bool (*parcourir)(uint32_t division, const std::function<bool()>& routine),
                                bool (*renommer)(std::string_view nom));

void InscrireTableDivisionGEP();
void DeclarerTableDivisionGEP(TNetBase& base);

bool ChercherDivisionGEPDIdent(uint32_t ident);
// Exact seek by establishment, part flag and name (cut to 16).
bool ChercherDivisionGEP(uint32_t etablissement, bool partie, std::string_view nom);
// Over every establishment; true only for a division of exactly that name, same case.
bool ChercherDivisionGEPParNom(bool partie, std::string_view nom);
uint32_t DivisionGEPDeNom(std::string_view nom, bool partie);
uint32_t IdentDivisionGEPDeNom(std::string_view nom, bool partie);
uint32_t IdentDivisionGEP(uint32_t division);
uint32_t DivisionGEPDIdent(uint32_t ident);
bool DivisionGEPExiste(uint32_t division);
bool ExisteDivisionGEPDIdent(uint32_t ident);
uint32_t DivisionGEPSansNom();
bool PartieDivisionGEP(uint32_t division);
int32_t EffectifDivisionGEP(uint32_t division);
uint32_t EtablissementDivisionGEP(uint32_t division);
uint32_t NombreDeDivisionsGEP();
// The divisions linked to the GEP group, a part standing for its parent; true when some were added.
bool ListerDivisionsGEPDuGroupeGEP(uint32_t groupeGEP, TListeCardinaux& liste);

// Walks: the first routine answering true stops them.
// Record-number order, ending at the first part division.
bool ParcourirDivisionsGEPEntieres(const std::function<bool()>& routine);
bool ParcourirDivisionsGEPDeProfesseurGEP(uint32_t professeur, const std::function<bool()>& routine);
bool ParcourirDivisionsGEPDeProfesseurGEPCourant(const std::function<bool()>& routine);
// Whole divisions first, then parts, each by name.
bool ParcourirDivisionsGEPDeEtablissement(uint32_t etablissement, const std::function<bool()>& routine);
bool PourChaqueDivisionGEPDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine);

std::string NomDivisionGEPCourante();
std::string NomDivisionGEP(uint32_t division);
std::string TexteEffectifDivisionGEPCourante();
std::string TextePartieDivisionGEPCourante();
std::string TexteTraiteDivisionGEPCourante();
std::string NomEtablissementDeDivisionGEPCourante();
std::string CodeContratDeDivisionGEPCourante();

// The work record cleared, with the principal establishment and the contract placeholder.
void InitialiserDivisionGEPCourante();
bool AjouterDivisionGEPCourante();
// Work-record fillers for the imports, before AjouterDivisionGEPCourante.
void FixerNomDivisionGEPCourante(std::string_view nom);
void FixerPartieDivisionGEPCourante(bool partie);

bool SupprimerDivisionGEPCourante(bool forcer);
bool SupprimerDivisionGEP(uint32_t division, bool forcer);
bool SupprimerDivisionsGEPDuTableau(TListeCardinaux& liste);
bool ModifierNomDivisionGEPCourante(std::string_view nom);
bool ModifierNomDivisionGEP(uint32_t division, std::string_view nom);
bool ModifierEffectifDivisionGEPCourante(int32_t effectif);
// Refused unless 0 or an existing GEP teacher.
bool ModifierProfPrincipalDivisionGEPCourante(uint32_t professeur);
bool ModifierTraiteDivisionGEPCourante(bool traite);
bool ModifierANFFDivisionGEPCourante(std::string_view anff);
bool ModifierEtablissementDivisionGEPCourante(uint32_t etablissement);
bool ModifierEtablissementDivisionGEP(uint32_t division, uint32_t etablissement);
bool ModifierContratDivisionGEPCourante(uint32_t contrat);

// In a base older than the program: divisions of one establishment and part flag whose names match
// once trailing blanks are cut become one, preferably one a class or class part stands for.
void FusionnerDivisionsGEPHomonymes();

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 head count, 5 part, 6 main teacher, 7 done,
// 8 ANFF, 9 establishment, 10 contract.
std::string TracerDivisionGEPCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                      bool recursif = false, bool idents = false);
std::string TracerDivisionGEP(uint32_t division, uint64_t champs, const std::string& suffixe = "",
                              int32_t indentation = 0, bool recursif = false, bool idents = false);

// The divisions of an old-format base: 40-byte records before version 10, else current ones.
void LireDivisionsGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
