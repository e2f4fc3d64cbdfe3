#pragma once

// The places of a base (towns of birth...): a label and the country it lies in, 0 for none. Students
// and GEP students point to them; there is no placeholder record.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TLieu {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[31];
    uint32_t Pays;
};
#pragma pack(pop)

extern const cadre::Table TableLieu;

namespace BitUtilisationLieu {
constexpr uint32_t Eleve = 1;
constexpr uint32_t EleveGEP = 2;
} // namespace BitUtilisationLieu

VOK_RANGS_SUPPRESSION(RangSuppressionLieu, Eleves, ElevesGEP);

void InscrireTableLieu();
void DeclarerTableLieu(TNetBase& base);

uint32_t LieuSansNom();
uint32_t LieuDIdent(uint32_t ident);
bool ExisteLieuDIdent(uint32_t ident);
uint32_t IdentLieu(uint32_t lieu);
bool LieuExiste(uint32_t lieu);
uint32_t NombreDeLieux();
// The label cut to 30 characters, no country; a label another place has, whatever the case, is refused.
bool CreerLieu(std::string_view libelle);
bool ChercherLieuParLibelle(std::string_view libelle);
bool ChercherLieuParIdent(uint32_t ident);
bool ChercherLieuParPosition(uint32_t position);
std::string LibelleLieu(uint32_t lieu);
uint32_t PaysDuLieu(uint32_t lieu);
std::string LibelleLieuCourant();
bool ModifierLibelleLieuCourant(std::string_view libelle);
// 0 or an existing country; any other is refused and nothing is written.
bool ModifierPaysLieuCourant(uint32_t pays);
// Each place of the country made current, the next one noted first so that the routine may change or
// delete it; stops at the first non-zero answer and gives it. The current place is kept.
int32_t ParcourirLieuxDePays(uint32_t pays, const std::function<int32_t()>& routine);
int32_t ParcourirLieuxDePaysCourant(const std::function<int32_t()>& routine);
uint32_t LieuCourantUtilise(uint32_t demandees);
uint32_t UtilisationLieu();
bool LieuCourantNonSupprimable();
bool SupprimerLieuCourant(bool forcer);
bool AjouterLieuCourant();
void InitialiserLieu();
// A place whose country is gone is reported, then set to no country with the repair flag.
bool VerifierLieuCourant(bool reparer, bool signaler);
bool VerifierTableLieu(bool reparer, bool signaler);
std::string TracerLieu(uint32_t lieu, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                       bool idents = false, int32_t indentation = 0);
std::string TracerLieuCourant(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                              bool idents = false, int32_t indentation = 0);
// The places of an old single-stream base: 40-byte records whose country is its rank in the file
// before version 10, its Ident from it; both are resolved once every table is read.
void LireLieuxAnciens(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void TraduireReferencesLieux();

// The places as the records that point to them name them, as the countries are (WinPays.h). 0 names none.
namespace paysLieuxGEP {
bool LieuLu(uint32_t& valeur);
uint32_t IdentLieu(uint32_t lieu);
bool LieuExiste(uint32_t lieu);
std::string TracerLieu(uint32_t lieu, int32_t indentation);
inline constexpr cadre::ReferenceExterne Lieu{LieuLu, IdentLieu, "LIEU"};
constexpr cadre::Lien LienLieu(const char* nom, uint16_t membre)
{
    return {.nom = nom, .membre = membre, .existe = LieuExiste, .externe = &Lieu};
}
} // namespace paysLieuxGEP
