#pragma once

// The employment statuses of teachers: definitive or provisional, one default status of each kind.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TStatut {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[51];
    uint8_t Statut; // 0 definitive, 1 provisional
    uint8_t Defaut;
};
#pragma pack(pop)

constexpr uint8_t StatutKindDefinitif = 0;
constexpr uint8_t StatutKindProvisoire = 1;

VOK_TABLE_TYPEE(TStatut, TableStatut, AccesStatut);

namespace Utilisation {
constexpr uint32_t StatutParDefaut = 1u << 0;
constexpr uint32_t StatutProfesseur = 1u << 1;
} // namespace Utilisation
namespace RangSuppression {
// The teacher unit moves the teachers of the status to StatutDefinitifParDefaut.
constexpr int32_t StatutProfesseurs = 1;
} // namespace RangSuppression

void InscrireTableStatuts();
void DeclarerTableStatut(TNetBase& base);

uint32_t StatutDefinitifParDefaut();
uint32_t StatutProvisoireParDefaut();
bool StatutCourantParDefaut();
inline constexpr auto& IdentStatut = AccesStatut::Ident;
inline constexpr auto& StatutDIdent = AccesStatut::DeIdent;
inline constexpr auto& ChercherStatutDIdent = AccesStatut::ChercherParIdent;
inline constexpr auto& ExisteStatutDIdent = AccesStatut::ExisteParIdent;
bool ChercherStatutParLibelle(std::string_view libelle);
inline constexpr auto& StatutExiste = AccesStatut::Existe;
// True when the kind is definitive (provisional); both true for an unknown status.
bool StatutDefinitif(uint32_t statut);
bool StatutProvisoire(uint32_t statut);
VOK_LIRE_TEXTE_COURANT(AccesStatut, Libelle, Statut);
std::string TexteStatutCourant();
std::string TexteDefautCourant();
uint32_t UtilisationsStatutCourant(uint32_t demandees);
bool StatutCourantUtilise();
bool CreerStatut(std::string_view libelle, uint8_t statut, bool defaut);
inline constexpr auto& AjouterStatutCourant = AccesStatut::Ajouter;
VOK_MODIFIER_TEXTE(AccesStatut, Libelle, StatutCourant, 0x00);
bool ModifierStatutStatutCourant(uint8_t statut);
inline constexpr auto& SupprimerStatutCourant = AccesStatut::SupprimerLeCourant;
bool VerifierTableStatut(bool reparer, bool signaler);
std::string TracerStatutCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerStatut(uint32_t statut, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
