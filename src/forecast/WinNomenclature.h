#pragma once

// The nomenclatures: families of the ministry's subjects, one label each (unique, case ignored), read from
// the nomenclature file or from older bases, never typed. A subject may point to one; each (nomenclature,
// level) pair carries a weighting (WinRelationNomenclatureNiveau).

#include "datafile/CadreTables.h"

#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TNomenclature {
    int32_t Position;
    uint32_t Ident;
    uint8_t Libelle[22];
};
#pragma pack(pop)

constexpr uint32_t TailleNomenclature = 28;
// Old single streams before version 10: the label alone.
constexpr uint32_t TailleNomenclatureAvant10 = 22;
constexpr size_t LongueurLibelleNomenclature = 21;

extern const cadre::Table TableNomenclature;

void InscrireTableNomenclatures();

// ---- Lookups ----
// There is no default nomenclature.
constexpr uint32_t NomenclatureParDefaut() { return 0; }
TNomenclature* NomenclatureCourante();
bool ChercherNomenclatureDIdent(uint32_t ident);
// The label cut to 21 characters.
bool ChercherNomenclatureDeLibelle(std::string_view libelle);
uint32_t IdentNomenclature(uint32_t nomenclature);
uint32_t NomenclatureDIdent(uint32_t ident);
bool NomenclatureExiste(uint32_t nomenclature);
bool ExisteNomenclatureDIdent(uint32_t ident);
uint32_t NombreDeNomenclatures();
std::string LibelleNomenclature(uint32_t nomenclature);

// ---- Changes ----
void ViderNomenclatureCourante();
// The work record added under the next Ident; false on a label taken (case ignored).
bool AjouterNomenclatureCourante();
// A nomenclature of that label (cut to 21 characters), current; false when the label is taken or empty.
bool CreerNomenclature(std::string_view libelle);

// ---- Old single streams, dump ----
class TFluxAncienFormat;
// A label refused (taken) stops the load.
void LireNomenclaturesSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 label.
std::string TracerNomenclatureCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
// "%*sNomenclature N°%d inconnu" for an unknown record.
std::string TracerNomenclature(uint32_t nomenclature, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0, bool idents = false);
