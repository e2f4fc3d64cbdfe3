#pragma once

// The class levels of a base. The seven school years that class names designate by their first
// character (6, 5, 4, 3, 2, 1, T) are default levels: they keep their label, go only by force and
// come back at the next load of the supervisor when deleted. No record stands for "no level": that
// is 0.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TNiveau {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[11];
};
#pragma pack(pop)

extern const cadre::Table TableNiveau;

constexpr int32_t NombreNiveauxParDefaut = 7;

// What NiveauCourantUtilise asks about (bit i: probe i of the table; bit 0 a default level). Each
// holder registers its probe under its bit and its detach as a deletion step of its rank.
namespace UtilisationNiveau {
constexpr uint16_t ParDefaut = 0x001;
constexpr uint16_t CoursPrevisionnels = 0x002;
constexpr uint16_t MEF = 0x004;
constexpr uint16_t RelationsNomenclature = 0x008;
constexpr uint16_t RelationsProfesseur = 0x010;
constexpr uint16_t Classes = 0x020;
constexpr uint16_t Groupes = 0x040;
constexpr uint16_t StructuresPRV = 0x080;
constexpr uint16_t ClassesPrev = 0x100;
} // namespace UtilisationNiveau
namespace BitUtilisationNiveau {
constexpr uint32_t CoursPrevisionnels = 1, MEF = 2, RelationsNomenclature = 3, RelationsProfesseur = 4, Classes = 5,
                   Groupes = 6, StructuresPRV = 7, ClassesPrev = 8;
} // namespace BitUtilisationNiveau
// The order in which a deletion detaches the level.
VOK_RANGS_SUPPRESSION(RangSuppressionNiveau, CoursPrevisionnels, MEF, Classes, Groupes, StructuresPRV,
                      RelationsNomenclature, RelationsProfesseur, ClassesPrev);

void InscrireTableNiveaux();
void DeclarerTableNiveau(TNetBase& base);
void CreerNiveauxParDefaut();
// The text of default level `rang` (1 to 7).
std::string LibelleNiveauParDefaut(int32_t rang);

// ---- Lookups ----
std::string LibelleNiveau(uint32_t niveau);
std::string LibelleNiveauCourant();
uint32_t NiveauSansLibelle();
uint32_t IdentNiveau(uint32_t niveau);
uint32_t NiveauDIdent(uint32_t ident);
bool ExisteNiveauDIdent(uint32_t ident);
bool NiveauExiste(uint32_t niveau);
uint32_t NombreDeNiveaux();
bool NiveauCourantParDefaut();
// The rank of a level: 1 to 7 for the default levels (their key), 8 and up for the others in label
// order; 0 when it does not exist. The level of a rank: the first in record order, 0 for rank 0 or none.
uint32_t RangDuNiveau(uint32_t niveau);
uint32_t NiveauDeRang(uint32_t rang);
// The default level that the first character of a name designates; 0 when none.
uint32_t NiveauParDefautDeNom(std::string_view nom);
bool ChercherNiveauParIdent(uint32_t ident);
bool ChercherNiveauParLibelle(std::string_view libelle);
// Each level made current in the order of the index until the routine answers true.
bool ParcourirNiveaux(int32_t index, const std::function<bool()>& routine);

// ---- Edits ----
void InitialiserNiveau();
bool AjouterNiveauCourant();
// The label cut to 10 characters; false when it is taken (case ignored).
bool CreerNiveau(std::string_view libelle);
// Refused for a default level and for a label taken.
bool ModifierLibelleNiveauCourant(std::string_view libelle);
bool SupprimerNiveauCourant(bool forcer);
// The asked uses (UtilisationNiveau) that hold for the current level; kept as the last.
uint16_t NiveauCourantUtilise(uint16_t drapeaux);
uint16_t DerniereUtilisationNiveau();

// ---- Check and dump ----
bool VerifierNiveaux(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Libelle.
std::string TracerNiveauCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerNiveau(uint32_t niveau, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);

// ---- Old formats ----
// The levels of an old single-stream base: a label of 3 characters before 8.5.0, of 10 before 10,
// the current records from 10 on.
void LireNiveauxAnciens(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
