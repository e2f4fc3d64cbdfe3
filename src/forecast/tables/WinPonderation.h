#pragma once

// Weightings: the coefficients, held as a value over a base, by which a course or a service counts
// in a teacher's service. One table per base; the pair 1/1 is the default weighting.

#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Temps.h"

#include <cstdint>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TPonderation {
    VOK_MEMBRES_TETE;
    double Numerateur;
    double Denominateur;
    uint8_t DepuisSTSWEB;
    // Numerateur / Denominateur (0 when the base is 0); never stored.
    double Coefficient;
};
#pragma pack(pop)

extern const cadre::Table TablePonderation;

// The bit numbers of the places UtilisationsPonderation tests. Each holder registers its probe on the
// table under its bit number (cadre::InscrireSondeUtilisation) and its replacement of a deleted
// weighting as a deletion step (cadre::InscrireEtapeSuppression).
enum BitUtilisationPonderation : uint32_t {
    BitPonderationCours = 1,
    BitPonderationNomenclatureNiveau = 2,
    BitPonderationRelationCoursRessource = 3,
    BitPonderationRelationMatiereMEF = 4,
    BitPonderationServicePrevisionnel = 5,
    BitPonderationStructurePrevisionnelle = 6,
    BitPonderationServiceClassePrevisionnel = 7,
    BitPonderationSaisiePrecision = 9,
};
// The same places as bits of its answer; bit 0, the default weighting, is the table's own.
enum UtilisationPonderation : uint32_t {
    PonderationEstParDefaut = 0x0001,
    PonderationDansCours = 1u << BitPonderationCours,
    PonderationDansNomenclatureNiveau = 1u << BitPonderationNomenclatureNiveau,
    PonderationDansRelationCoursRessource = 1u << BitPonderationRelationCoursRessource,
    PonderationDansRelationMatiereMEF = 1u << BitPonderationRelationMatiereMEF,
    PonderationDansServicePrevisionnel = 1u << BitPonderationServicePrevisionnel,
    PonderationDansStructurePrevisionnelle = 1u << BitPonderationStructurePrevisionnelle,
    PonderationDansServiceClassePrevisionnel = 1u << BitPonderationServiceClassePrevisionnel,
    PonderationDansSaisiePrecision = 1u << BitPonderationSaisiePrecision,
};

void InscrireTablePonderations();

void CreerPonderationsParDefaut();

uint32_t PonderationParDefaut();
bool ChercherPonderationParDefaut();
// The current weighting's value over its base is exactly 1 (2/2 counts).
bool EstPonderationParDefaut();
bool ChercherPonderationDeValeur(double valeur, double base);
bool ExistePonderationDeValeur(double valeur, double base);
bool ChercherPonderationDIdent(uint32_t ident);
uint32_t PonderationDIdent(uint32_t ident);
bool ExistePonderationDIdent(uint32_t ident);
uint32_t IdentPonderation(uint32_t ponderation);
bool PonderationExiste(uint32_t ponderation);
uint32_t NombreDePonderations();

double CoefficientPonderation(uint32_t ponderation);
double CoefficientPonderationCourante();
// The duration times the coefficient, computed in extended precision and rounded once.
TypeDuree AppliquerPonderation(TypeDuree duree, double coefficient);

// Adds the work record under the next Ident; refused for a base of 0, a value or a base that is
// not a finite number, and a pair already present.
bool AjouterPonderationCourante();
bool CreerPonderation(double valeur, double base, bool depuisSTSWEB);
// Refused on a default weighting and on a pair already present.
bool ModifierValeurPonderation(double valeur);
bool ModifierBasePonderation(double base);
// Both at once, so that the pair passes through no other pair on its way (one present would refuse it).
bool ModifierPairePonderation(double valeur, double base);
bool ModifierDepuisSTSWEBPonderation(bool depuisSTSWEB);
// Marks each weighting of the sorted list; the list keeps those whose marking failed.
bool MarquerPonderationsDepuisSTSWEB(TListeCardinaux& liste, bool depuisSTSWEB);
// Refused unforced on a default weighting; the holders' deletion steps give them the default
// weighting first.
bool SupprimerPonderation(bool forcer);
// The subset of the asked places (UtilisationPonderation) where the current weighting is used.
uint16_t UtilisationsPonderation(uint16_t places);

bool PonderationConnueDeSTSWEB(uint32_t ponderation, bool defautCompte, bool& valeurNulle);
bool ExistePonderationSTSWEBDeCoefficient(double coefficient);

// Makes each weighting current in the order of the index until the routine answers non-zero.
int32_t PourChaquePonderation(int32_t index, const std::function<int32_t()>& routine);
bool PourChaquePonderationDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);
int32_t AjouterPonderationCouranteALaListe(TListeCardinaux& liste);

// "1,25", or "4/3" when the base is not 1.
std::string LibelleValeurBase(double valeur, double base);
std::string LibellePonderationCourante();
std::string LibellePonderation(uint32_t ponderation);
std::string LibelleDepuisSTSWEBCourant();
// Fields: 0 number, 1 position, 2 Ident, 3 value, 4 base, 5 label, 6 STS-Web flag.
std::string TracerPonderationCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerPonderation(uint32_t ponderation, uint64_t champs, const std::string& suffixe = "",
                              int32_t indentation = 0);

// The weightings of an old-format base: thousandths before version 10, else current records.
void LirePonderationsAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
