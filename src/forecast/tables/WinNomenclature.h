#pragma once

// The nomenclatures: families of the ministry's subjects, one label each (unique, case ignored), read from
// the nomenclature file or from older bases, never typed. A subject may point to one; each (nomenclature,
// level) pair carries a weighting (WinRelationNomenclatureNiveau).

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TNomenclature {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[22];
};
#pragma pack(pop)

constexpr uint32_t TailleNomenclature = 28;
// Old single streams before version 10: the label alone.
constexpr uint32_t TailleNomenclatureAvant10 = 22;
constexpr size_t LongueurLibelleNomenclature = 21;

VOK_TABLE_TYPEE(TNomenclature, TableNomenclature, AccesNomenclature);

void InscrireTableNomenclatures();

// ---- Lookups ----
// There is no default nomenclature.
constexpr uint32_t NomenclatureParDefaut() { return 0; }
inline constexpr auto& NomenclatureCourante = AccesNomenclature::Courant;
inline constexpr auto& ChercherNomenclatureDIdent = AccesNomenclature::ChercherParIdent;
// The label cut to 21 characters.
VOK_CHERCHER_PAR_TEXTE(AccesNomenclature, Libelle, 3, ChercherNomenclatureDeLibelle);
inline constexpr auto& IdentNomenclature = AccesNomenclature::Ident;
inline constexpr auto& NomenclatureDIdent = AccesNomenclature::DeIdent;
inline constexpr auto& NomenclatureExiste = AccesNomenclature::Existe;
inline constexpr auto& ExisteNomenclatureDIdent = AccesNomenclature::ExisteParIdent;
inline constexpr auto& NombreDeNomenclatures = AccesNomenclature::Nombre;
VOK_TEXTE_DU_NUMERO(AccesNomenclature, Libelle, LibelleNomenclature);

// ---- Changes ----
inline constexpr auto& ViderNomenclatureCourante = AccesNomenclature::Initialiser;
// The work record added under the next Ident; false on a label taken (case ignored).
inline constexpr auto& AjouterNomenclatureCourante = AccesNomenclature::Ajouter;
// A nomenclature of that label (cut to 21 characters), current; false when the label is taken or empty.
inline bool CreerNomenclature(std::string_view libelle)
{
    return !libelle.empty() && AccesNomenclature::CreerAvecTexte(VOK_CHAMP_TEXTE(TNomenclature, Libelle), libelle);
}

// ---- Old single streams, dump ----
class TFluxAncienFormat;
// A label refused (taken) stops the load.
void LireNomenclaturesSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 label.
inline constexpr auto& TracerNomenclatureCourante = AccesNomenclature::Tracer;
// "%*sNomenclature N°%d inconnu" for an unknown record.
std::string TracerNomenclature(uint32_t nomenclature, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0, bool idents = false);
