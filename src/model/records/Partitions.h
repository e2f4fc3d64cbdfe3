#pragma once

// Partitions: the divisions of one class into parts (halves, thirds, girls and boys, per subject),
// and the naming rules with which partitions and parts are made under unique names. The table has
// no placeholder.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TPartition {
    VOK_MEMBRES_TETE;
    uint8_t Nom[13];
    uint32_t Classe; // record of the class table; never its placeholder
    uint32_t CouleurParties; // 0x00BBGGRR
    uint8_t CreeParRepartition; // GenreGeneration
};
#pragma pack(pop)

namespace GenreGeneration {
constexpr uint8_t Manuelle = 0, PourMatiere = 1, PourDedoublement = 2, UnTiersDeuxTiers = 3, FillesGarcons = 4;
} // namespace GenreGeneration

extern const cadre::Table TablePartition;

// An existing class other than the placeholder: a stored partition or part of any other is left out.
bool ClasseValidePourPartitions(uint32_t classe);

// A naming failure; its message reaches the user.
class ENommageRessource : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void InscrireTablePartitions();
void DeclarerTablePartition(TNetBase& base);

// ---- Lookups ----
void InitialiserPartitionCourante();
bool ChercherPartitionDIdent(uint32_t ident);
uint32_t PartitionDIdent(uint32_t ident);
uint32_t IdentPartition(uint32_t partition);
bool ExistePartitionDIdent(uint32_t ident);
bool PartitionExiste(uint32_t partition);
bool ChercherPartitionDeNom(uint32_t classe, std::string_view nom);
// The first partition of the class, in name order, of that kind made current.
bool ChercherPartitionDeGeneration(uint32_t classe, uint8_t generation);
uint8_t GenerationPartition(uint32_t partition);
uint32_t ClasseDePartition(uint32_t partition);
std::string NomPartitionCourante();
std::string NomPartition(uint32_t partition);
uint32_t CouleurPartiesPartition(uint32_t partition);
std::string CouleurPartiesPartitionCouranteEnTexte();
std::string GenerationPartitionCouranteEnTexte();
uint32_t NombreDePartitions();
bool ParcourirPartitions(int32_t index, const std::function<bool()>& routine);
bool ParcourirPartitionsDeClasse(uint32_t classe, const std::function<bool()>& routine);
// The partitions of every generated kind (not 0), by kind.
bool ParcourirPartitionsGenerees(const std::function<bool()>& routine);
std::vector<uint32_t> PartitionsDeClasse(uint32_t classe);

// ---- Edits ----
bool AjouterPartitionCourante();
// Refused for an unknown class or its placeholder, or a name used in the class.
bool CreerPartition(std::string_view nom, uint32_t classe, uint8_t generation);
bool ModifierNomPartitionCourante(std::string_view nom);
bool ModifierNomPartition(uint32_t partition, std::string_view nom);
bool ModifierGenerationPartitionCourante(uint8_t generation);
// The partitions of the class with parts take 0x00FFFF80 and 0x00800080 in turn, in name order.
void RecolorerPartitionsDeClasse(uint32_t classe);
// The same for every class that has partitions.
void RecolorerPartitionsDesClasses();
// Its parts go first, deleted unforced with the flag (passed on to their students' memberships), then
// the precision entries that impose it lose it.
bool SupprimerPartitionCourante(bool drapeau, bool forcer);
// The flag of the deletion under way.
bool DrapeauSuppressionPartition();

// ---- Uses ----
// What UtilisationPartitionCourante asks (0x01 the placeholder: never); each holder registers its probe
// under its bit.
namespace UtilisationPartition {
constexpr uint8_t SansNom = 0x01, Parties = 0x02, Precisions = 0x04, PartieUtilisee = 0x08;
} // namespace UtilisationPartition
namespace BitUtilisationPartition {
constexpr uint32_t Parties = 1, Precisions = 2, PartieUtilisee = 3;
} // namespace BitUtilisationPartition
uint8_t UtilisationPartitionCourante(uint8_t demandees);
// One of its parts is in use.
bool PartitionCouranteUtilisee();

// ---- Naming ----
std::string NomReserveDePartition(uint8_t generation);
uint8_t GenreDeNomReserve(std::string_view nom);
// The name of `numero` from `base` (which gains "_" at number 1), within `maximum` characters.
std::string Desambiguiser(std::string& base, uint32_t numero, bool numerique, size_t maximum);
// The n of the name created (0 for the name itself).
uint32_t CreerPartitionNommee(std::string_view nom, uint32_t classe, uint8_t generation);
std::string NomLibreDePartition(std::string_view nom, uint32_t classe);
uint8_t LibererNomReserve(uint32_t partition);
// The reserved names of the two parts of an automatic partition of that generation.
std::array<std::string, 2> NomsReservesDesParties(uint8_t generation);

// ---- Old format ----
// `nombre` partitions of an old-format stream: from 10 on in the current layout; before, 24-byte
// records (28 from 8.5) naming their class by its older resource number. Each partition kept is
// translated from its rank in the stream. Without `garder` the records are only passed over.
void LirePartitionsAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder);

// ---- Check and dump ----
bool VerifierTablePartition(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Nom, 4 Classe, 5 CouleurParties, 6 CreeParRepartition.
std::string TracerPartition(uint32_t partition, uint64_t champs, const std::string& suffixe = "",
                            int32_t indentation = 0, bool recursif = false, bool idents = false);

// The colour as a text: a colour identifier ("clPurple"), else "$" and 8 hex digits.
std::string CouleurEnTexte(uint32_t couleur);
