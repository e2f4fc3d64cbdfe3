#pragma once

// The establishments of a base: the principal one (rank 0), which every base has, and in a base of
// several establishments one more (rank 1), brought by an import or a merge. Each carries its
// identity, its RNE number (unique in the base, case ignored), the dates of its last ministry
// imports and the origin of the base's construction.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct TOptionsFusion;

#pragma pack(push, 1)
struct TEtablissement {
    VOK_MEMBRES_TETE;
    uint8_t Nom[256];
    int32_t RangEtablissement;
    uint8_t Adresse[256];
    uint32_t GenreEtablissement; // record of the kinds of establishment; 0 none
    uint8_t NumeroRNE[9];
    uint8_t CP[6];
    uint8_t Ville[31];
    uint8_t Academie[31];
    uint8_t Departement[41];
    uint8_t TelSecretariat[21];
    uint8_t TelScolarite[21];
    uint8_t Fax[21];
    double DateFichiersGEP; // 0 none
    uint8_t NumeroRNESTS[9];
    int32_t AnneeScolaireSTS;
    uint8_t Statut; // 0 public, 1 private
    uint8_t Sensible;
    uint8_t OrigineConstruction; // 0 new base, 1 GEP, 2 STS-Web, 3 other
    uint8_t CheminExportSolvane[256];
};
#pragma pack(pop)

extern const cadre::Table TableEtablissement;

// What the establishments need of the GEP import: the names of the ministry data sources, recomputed
// from the principal establishment's origin after the table is loaded.
struct CrochetsEtablissements {
    std::function<void()> NomLogicielGestion;
};
VOK_CROCHETS(CrochetsEtablissements, NomLogicielGestion);
CrochetsEtablissements& CrochetsDesEtablissements();

// The steps of an establishment's deletion: the records that name it are given another one first,
// so that a later establishment taking its record number never inherits them.
VOK_RANGS_SUPPRESSION(RangSuppressionEtablissement, DivisionsGEP, GroupesGEP, Classes);

void InscrireTableEtablissement();
void DeclarerTableEtablissement(TNetBase& base);
// The principal establishment, with a name of ours, in a table that holds none.
void CreerEtablissementsParDefaut();

// ---- Seeks and lookups -----------------------------------------------------------------------------

bool ChercherEtablissement(uint32_t etablissement);
bool ChercherEtablissementDIdent(uint32_t ident);
bool ChercherEtablissementDeRang(int32_t rang);
bool ChercherEtablissementPrincipal();
// The RNE is cut to 8 characters.
bool ChercherEtablissementParRNE(std::string_view rne);
uint32_t EtablissementParDefaut();
uint32_t EtablissementCourant();
bool EstEtablissementPrincipalCourant();
bool EtablissementCourantEstPrincipal();
uint32_t IdentEtablissement(uint32_t etablissement);
uint32_t EtablissementDIdent(uint32_t ident);
bool EtablissementExiste(uint32_t etablissement);
bool ExisteEtablissementDIdent(uint32_t ident);
// Both sides upper-cased by the French rules.
bool ExisteEtablissementDeRNE(std::string_view rne);
uint32_t NombreDEtablissements();
bool EstMultiEtablissement();
uint32_t NombreEtablissementsAvecRNE();
bool EtablissementPrincipalSansRNE();
uint8_t OptionPremierEtablissement();
// The exchange option (origin of the construction) of that establishment; 0 when it does not exist.
uint8_t OptionEtablissement(uint32_t etablissement);
uint8_t StatutEtablissementPrincipal();
bool SensibleEtablissement(uint32_t etablissement);
bool EstBaseGEPMonoEtablissement();
bool ExisteEtablissementAvecDateGEP();
// The establishment that takes over what named the one deleted: the principal one, or when it is
// that one, the first other by rank; 0 when there is none.
uint32_t EtablissementDeRemplacement(uint32_t supprime);

// ---- Walks (the first routine answering true stops the walk) ------------------------------------

bool ParcourirEtablissements(int32_t index, const std::function<bool()>& routine);
bool ParcourirEtablissementsDeGenre(uint32_t genre, const std::function<bool()>& routine);
bool ParcourirEtablissementsDeGenreCourant(const std::function<bool()>& routine);
bool AjouterEtablissementCourantALaListe(TListeCardinaux& liste);
bool RetirerGenreEtablissementCourant();

// ---- Texts ---------------------------------------------------------------------------------------

std::string NomEtablissementCourant();
std::string NomEtablissement(uint32_t etablissement);
std::string AdresseEtablissementCourant();
std::string ChampTexteEtablissementCourant();
std::string ChampTexteEtablissement(uint32_t etablissement);
std::string CPEtablissementCourant();
std::string VilleEtablissementCourant();
std::string VilleEtablissement(uint32_t etablissement);
std::string AcademieEtablissementCourant();
std::string AcademieEtablissement(uint32_t etablissement);
std::string TelSecretariatEtablissementCourant();
std::string LibelleGenreDeEtablissementCourant();
std::string LibelleGenreDeEtablissement(uint32_t etablissement);
// Empty when the date is not above 0.
std::string TexteDateFichiersGEPEtablissementCourant(std::string_view format);
std::string TexteDateFichiersGEPEtablissement(uint32_t etablissement, std::string_view format);
std::string NumeroRNESTSEtablissementCourant();
std::string TexteAnneeScolaireSTSEtablissementCourant();
std::string TexteStatutEtablissementCourant();
std::string TexteSensibleEtablissementCourant();
std::string TexteOrigineConstructionEtablissementCourant();
std::string CheminExportSolvaneEtablissementCourant();
std::string CheminExportSolvaneEtablissement(uint32_t etablissement);
std::string LibelleCompletEtablissementCourant();
std::string LibelleEtablissementCourant();
std::string LibelleEtablissement(uint32_t etablissement);

// ---- Edits ---------------------------------------------------------------------------------------

void InitialiserEtablissementCourant();
bool AjouterEtablissementCourant();
bool CreerEtablissement(int32_t rang);

// The establishment of an older base, rebuilt from its older settings.
struct TDescriptionEtablissement {
    std::string Nom;
    std::string Adresse;
    uint32_t Genre = 0;
    std::string NumeroRNE;
    std::string CP;
    std::string Ville;
    std::string Academie;
    std::string Departement;
    std::string TelSecretariat;
    std::string TelScolarite;
    std::string Fax;
    // The date of the GEP files; a positive one makes the base built from GEP.
    double DateFichiersGEP = 0;
};
bool CreerEtablissementPrincipalDepuis(const TDescriptionEtablissement& description);

// Refused unforced for the principal establishment.
bool SupprimerEtablissementCourant(bool forcer);
bool ModifierNomEtablissementCourant(std::string_view texte);
bool ModifierRangEtablissementCourant(int32_t rang);
bool ModifierRangEtablissement(uint32_t etablissement, int32_t rang);
bool ModifierAdresseEtablissementCourant(std::string_view texte);
// Refused unless 0 or an existing kind.
bool ModifierGenreEtablissementCourant(uint32_t genre);
bool ModifierGenreEtablissement(uint32_t etablissement, uint32_t genre);
// Fails when another establishment has that RNE.
bool ModifierNumeroRNEEtablissementCourant(std::string_view rne);
bool ModifierNumeroRNEEtablissement(uint32_t etablissement, std::string_view rne);
bool ModifierCPEtablissementCourant(std::string_view texte);
bool ModifierVilleEtablissementCourant(std::string_view texte);
bool ModifierAcademieEtablissementCourant(std::string_view texte);
bool ModifierAcademieEtablissement(uint32_t etablissement, std::string_view texte);
bool ModifierDepartementEtablissementCourant(std::string_view texte);
bool ModifierDepartementEtablissement(uint32_t etablissement, std::string_view texte);
bool ModifierTelSecretariatEtablissementCourant(std::string_view texte);
bool ModifierTelScolariteEtablissementCourant(std::string_view texte);
bool ModifierFaxEtablissementCourant(std::string_view texte);
bool ModifierDateFichiersGEPEtablissementCourant(double date);
bool ModifierDateFichiersGEPEtablissement(uint32_t etablissement, double date);
bool ModifierAnneeScolaireSTSEtablissementCourant(int32_t annee);
// The establishment number of the STS-Web data imported (8 characters).
bool ModifierNumeroRNESTSEtablissementCourant(std::string_view rne);
// 0 public, 1 private.
bool ModifierStatutEtablissementCourant(uint8_t statut);
bool ModifierSensibleEtablissementCourant(bool sensible);
bool ModifierOrigineConstructionEtablissementCourant(uint8_t origine);
bool ModifierOrigineConstructionEtablissement(uint32_t etablissement, uint8_t origine);
bool ModifierOrigineConstructionEtablissements(uint8_t origine);
bool ModifierCheminExportSolvaneEtablissementCourant(std::string_view texte);

// ---- Imports and merges ----------------------------------------------------------------------------

// The treatments of an import's establishment: 1 the principal one, 2 a new additional one, 3 to 6
// the given one after checking its RNE. False stops the import; its message goes to `message` when
// given, else into a box.
bool ControlerEtablissement(std::string_view rne, int32_t traitement, uint32_t& etablissementSortie,
                            std::string* message, uint32_t etablissement);
// Whether the establishments of the two bases can be combined; sets the options' flags 0x10, 0x20 or
// 0x40 (EtatFusion) that the merge then follows.
bool ControlerFusionEtablissements(TNetXi& source, TNetXi& destination, TOptionsFusion& options,
                                   std::string* message);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 rank, 5 address, 6 kind, 7 RNE, 8 postcode,
// 9 town, 10 academy, 11 department, 12 and 13 telephones, 14 fax, 15 GEP files date, 16 STS RNE,
// 17 STS year, 18 status, 19 sensible, 20 origin, 21 export folder.
std::string TracerEtablissementCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                       bool recursif = false, bool idents = false);
