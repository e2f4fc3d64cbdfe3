#pragma once

// The small reference tables that people and establishments point to: regimes, towns, exit
// regimes, kinds of establishment, staff functions and VS establishments.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRegime {
    VOK_MEMBRES_TETE;
    uint8_t LibelleLong[41];
    uint8_t LibelleCourt[11];
    uint8_t CodeGEP[3];
};
struct TVille {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[31];
};
struct TRegimeSortie {
    VOK_MEMBRES_TETE;
    uint8_t Code[4];
    uint8_t Description[256];
};
struct TGenreEtablissement {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[26];
};
struct TFonctionProf {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[26];
};
struct TEtablissementVS {
    VOK_MEMBRES_TETE;
    uint8_t Nom[101];
};
#pragma pack(pop)

// The tables of one 25-character label after the Ident (kinds of establishment, staff functions, the
// teachers' nomenclatures) share their key (index 3), file layout and dump; an old single stream holds
// the label alone before version 10.
constexpr uint16_t MembreLibelle25 = offsetof(TGenreEtablissement, Libelle);
extern const cadre::Index IndexLibelle25[1];
extern const cadre::Disposition DispositionsLibelle25[1];
extern const cadre::ChampTrace TraceLibelle25[1];
void LireLibelles25AncienFormat(const cadre::Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

extern const cadre::Table TableRegime;
VOK_TABLE_TYPEE(TVille, TableVille, AccesVille);
extern const cadre::Table TableRegimeSortie;
extern const cadre::Table TableGenreEtablissement;
extern const cadre::Table TableFonctionProf;
extern const cadre::Table TableEtablissementVS;

// Uses (bit i: use i) and the ranks of the "on delete" steps that the referring units register.
namespace Utilisation {
constexpr uint32_t Protege = 1u << 0;
constexpr uint32_t RegimeEleve = 1u << 1, RegimeEleveGEP = 1u << 2;
constexpr uint32_t VilleResponsable = 1u << 1, VilleInfosProfesseur = 1u << 2, VilleEleve = 1u << 3,
                   VilleEleveGEP = 1u << 4;
constexpr uint32_t RegimeSortieEleve = 1u << 1;
constexpr uint32_t GenreEtablissementEtablissement = 1u << 1;
constexpr uint32_t FonctionProfInfosProfesseur = 1u << 1;
constexpr uint32_t EtablissementVSProfesseur = 1u << 1;
} // namespace Utilisation

namespace RangSuppression {
constexpr int32_t RegimeEleves = 1, RegimeElevesGEP = 2;
constexpr int32_t VilleResponsables = 1, VilleEleves = 2, VilleElevesGEP = 3, VilleInfosProfesseur = 4;
constexpr int32_t RegimeSortieEleves = 1;
constexpr int32_t GenreEtablissementEtablissements = 1;
constexpr int32_t FonctionProfInfosProfesseur = 1;
constexpr int32_t EtablissementVSProfesseurs = 1;
} // namespace RangSuppression

// Registration of each unit with the kernel (declaration and old-format readers).
void InscrireTableRegime();
void InscrireTableVille();
void InscrireTableRegimeSortie();
void InscrireTableGenreEtablissement();
void InscrireTableFonctionProf();
void InscrireTableEtablissementVS();
void InscrireTablesDeReference();

// ---- Regimes -------------------------------------------------------------------------------------

uint32_t RegimeSansLibelle();
bool RegimeCourantProtege();
bool ChercherRegimeParIdent(uint32_t ident);
bool ChercherRegimeParLibelle(std::string_view libelle);
bool ChercherRegimeParCodeGEP(std::string_view code);
uint32_t IdentRegime(uint32_t regime);
uint32_t RegimeDIdent(uint32_t ident);
bool RegimeExiste(uint32_t regime);
bool ExisteRegimeDIdent(uint32_t ident);
uint32_t NombreRegimes();
bool ParcourirRegimes(int32_t index, const std::function<bool()>& routine);
std::string LibelleLongRegimeCourant();
std::string LibelleLongRegime(uint32_t regime);
std::string LibelleCourtRegimeCourant();
std::string CodeGEPRegimeCourant();
void InitialiserRegimeCourant();
bool AjouterRegimeCourant();
bool CreerRegime(std::string_view libelleLong);
bool ModifierLibelleLongRegimeCourant(std::string_view texte);
bool ModifierLibelleCourtRegimeCourant(std::string_view texte);
bool ModifierCodeGEPRegimeCourant(std::string_view texte);
uint32_t UtilisationsRegimeCourant(uint32_t demandees);
bool RegimeCourantNonSupprimable();
bool SupprimerRegimeCourant(bool forcer);
std::string TracerRegimeCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerRegime(uint32_t regime, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);

// ---- Towns (no placeholder: VilleSansLibelle is always 0) -------------------------------------------

inline constexpr auto& VilleSansLibelle = AccesVille::SansLibelle;
bool ChercherVilleParLibelle(std::string_view libelle);
inline constexpr auto& IdentVille = AccesVille::Ident;
inline constexpr auto& VilleExiste = AccesVille::Existe;
std::string LibelleVilleCourante();
std::string NomVilleCourante();
std::string LibelleVille(uint32_t ville);
std::string NomVille(uint32_t ville);
bool CreerVille(std::string_view libelle);
// The town of this label (case ignored), created when missing; 0 for an empty label.
uint32_t TrouverOuCreerVille(std::string_view libelle);
bool ModifierLibelleVilleCourante(std::string_view libelle);
bool ModifierLibelleVille(uint32_t ville, std::string_view libelle);
uint32_t UtilisationsVilleCourante(uint32_t demandees);
bool VilleCouranteNonSupprimable();
inline constexpr auto& SupprimerVilleCourante = AccesVille::SupprimerLeCourant;
inline constexpr cadre::TraceCourant<TableVille> TracerVilleCourante{};
inline constexpr cadre::TraceNumero<TableVille> TracerVille{};

// ---- Exit regimes ------------------------------------------------------------------------------------

uint32_t RegimeSortieSansCode();

// The work record of a students' table cleared and given the placeholders of the regime and the exit regime
// (members `Regime`, `RegimeSortie`), sought before the record is cleared.
template <class T>
void ViderAvecRegimesSansLibelle(const cadre::Table& d)
{
    T* e = cadre::Article<T>(d);
    if (!e)
        return;
    const uint32_t regime = RegimeSansLibelle(), regimeSortie = RegimeSortieSansCode();
    cadre::InitialiserCourant(d);
    e->Regime = regime;
    e->RegimeSortie = regimeSortie;
}

bool RegimeSortieCourantProtege();
bool ChercherRegimeSortieParCode(std::string_view code);
uint32_t IdentRegimeSortie(uint32_t regime);
uint32_t RegimeSortieDIdent(uint32_t ident);
bool RegimeSortieExiste(uint32_t regime);
bool ExisteRegimeSortieDIdent(uint32_t ident);
std::string CodeRegimeSortieCourant();
std::string CodeRegimeSortie(uint32_t regime);
std::string DescriptionRegimeSortieCourante();
std::string DescriptionRegimeSortie(uint32_t regime);
// The code, " - " and the description; the code alone when there is no description.
std::string LibelleRegimeSortieCourant();
std::string LibelleRegimeSortie(uint32_t regime);
bool ParcourirRegimesSortie(int32_t index, const std::function<bool()>& routine);
bool AjouterRegimeSortieCourant();
bool CreerRegimeSortie(std::string_view code, std::string_view description);
bool ModifierCodeRegimeSortieCourant(std::string_view code);
bool ModifierDescriptionRegimeSortieCourante(std::string_view description);
uint32_t UtilisationsRegimeSortieCourant(uint32_t demandees);
bool RegimeSortieCourantNonSupprimable();
bool SupprimerRegimeSortieCourant(bool forcer);
std::string TracerRegimeSortieCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerRegimeSortie(uint32_t regime, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0);

// ---- Kinds of establishment ----------------------------------------------------------------------

uint32_t GenreEtablissementSansLibelle();
bool GenreEtablissementCourantProtege();
bool ChercherGenreEtablissementParLibelle(std::string_view libelle);
uint32_t IdentGenreEtablissement(uint32_t genre);
uint32_t GenreEtablissementDIdent(uint32_t ident);
bool GenreEtablissementExiste(uint32_t genre);
bool ExisteGenreEtablissementDIdent(uint32_t ident);
std::string LibelleGenreEtablissementCourant();
std::string LibelleGenreEtablissement(uint32_t genre);
bool AjouterGenreEtablissementCourant();
bool CreerGenreEtablissement(std::string_view libelle);
bool ModifierLibelleGenreEtablissementCourant(std::string_view libelle);
uint32_t UtilisationsGenreEtablissementCourant(uint32_t demandees);
bool GenreEtablissementCourantNonSupprimable();
bool SupprimerGenreEtablissementCourant(bool forcer);
std::string TracerGenreEtablissementCourant(uint64_t champs, const std::string& suffixe = "",
                                            int32_t indentation = 0);
std::string TracerGenreEtablissement(uint32_t genre, uint64_t champs, const std::string& suffixe = "",
                                     int32_t indentation = 0);
// Older bases: 26-byte labels before version 10, the 32-byte records after.
void LireGenresEtablissementBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// ---- Staff functions (no placeholder) -------------------------------------------------------------

uint32_t FonctionProfSansLibelle();
bool FonctionProfCouranteProtegee();
bool ChercherFonctionProfParLibelle(std::string_view libelle);
uint32_t IdentFonctionProf(uint32_t fonction);
uint32_t FonctionProfDIdent(uint32_t ident);
bool FonctionProfExiste(uint32_t fonction);
bool ExisteFonctionProfDIdent(uint32_t ident);
std::string LibelleFonctionProfCourante();
std::string LibelleFonctionProf(uint32_t fonction);
void InitialiserFonctionProfCourante();
bool AjouterFonctionProfCourante();
bool CreerFonctionProf(std::string_view libelle);
bool ModifierLibelleFonctionProfCourante(std::string_view libelle);
uint32_t UtilisationsFonctionProfCourante(uint32_t demandees);
bool FonctionProfCouranteNonSupprimable();
bool SupprimerFonctionProfCourante(bool forcer);
std::string TracerFonctionProfCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerFonctionProf(uint32_t fonction, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0);
void LireFonctionsProfBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// ---- VS establishments (no placeholder) -----------------------------------------------------------

uint32_t EtablissementVSSansNom();
bool EtablissementVSCourantProtege();
bool ChercherEtablissementVSParNom(std::string_view nom);
uint32_t IdentEtablissementVS(uint32_t etablissement);
uint32_t EtablissementVSDIdent(uint32_t ident);
bool EtablissementVSExiste(uint32_t etablissement);
bool ExisteEtablissementVSDIdent(uint32_t ident);
std::string NomEtablissementVSCourant();
std::string NomEtablissementVS(uint32_t etablissement);
uint32_t NombreEtablissementsVS();
bool AjouterEtablissementVSCourant();
bool CreerEtablissementVS(std::string_view nom);
bool ModifierNomEtablissementVSCourant(std::string_view nom);
uint32_t UtilisationsEtablissementVSCourant(uint32_t demandees);
bool EtablissementVSCourantNonSupprimable();
bool SupprimerEtablissementVSCourant(bool forcer);
std::string TracerEtablissementVSCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerEtablissementVS(uint32_t etablissement, uint64_t champs, const std::string& suffixe = "",
                                  int32_t indentation = 0);
