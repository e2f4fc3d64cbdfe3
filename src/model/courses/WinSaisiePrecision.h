#pragma once

// What the user entered for the precision groups of complex courses ("WinSaisiePrecision"): one
// record per (course-resource relation, group number), read back when the course is opened again.

#include "datafile/CadreTables.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TSaisiePrecision {
    uint32_t Position;
    uint32_t Ident;
    uint32_t RelationCoursRessource;
    int32_t NumeroGroupePrecision; // rank of the group in its complex course, from 0
    TypeDomaineHebdomadaire DomainePrecise;
    uint8_t FormePrecision;
    uint32_t PartitionImposee; // 0: none
    int32_t PartitionPredefinie; // 1 halves, 2 girls and boys
    uint32_t MatierePrecisee;
    uint32_t AlternancePrecisee;
    uint32_t PonderationPrecisee;
    uint8_t NomGroupePrecision[256];
};
#pragma pack(pop)

// The forms of an entry.
namespace FormePrecision {
// The head teacher relation of its group, or a room of the group's teacher.
constexpr uint8_t TeteOuSalle = 0;
constexpr uint8_t RessourceEntiere = 1, ClassePartagee = 2, ClasseScindee = 3;
} // namespace FormePrecision

extern const cadre::Table TableSaisiePrecision;
constexpr uint32_t TailleSaisiePrecisionFichier = 300;

void InscrireTableSaisiePrecision();
void DeclarerTableSaisiePrecision(TNetBase& base);

TSaisiePrecision* SaisiePrecisionCourante();
// A cleared record with the default subject, alternation and weighting.
void InitialiserSaisiePrecision(TSaisiePrecision& s);

// ---- Creation, lookup, deletion -------------------------------------------------------------------
bool CreerSaisiePrecision(uint32_t relation, int32_t groupe);
bool InsererSaisiePrecision();
// Creates or updates the entry of the image's (relation, group number); see the unit.
bool EnregistrerSaisiePrecision(const TSaisiePrecision& image);
bool ChercherSaisiePrecision(uint32_t relation, int32_t groupe);
bool SupprimerSaisiePrecisionCourante();
bool SupprimerSaisiePrecision(uint32_t saisie);

// ---- Setters of the current entry (false: refused or not written) ---------------------------------
bool ModifierFormePrecision(uint8_t forme);
bool ModifierPartitionImposee(uint32_t partition);
bool ModifierMatierePrecisee(uint32_t matiere);
bool ModifierAlternancePrecisee(uint32_t alternance);
bool ModifierPonderationPrecisee(uint32_t ponderation);
bool ModifierNomGroupePrecision(std::string_view nom);
bool ModifierPartitionPredefinie(int32_t predefinie);
bool ModifierDomainePrecise(const TypeDomaineHebdomadaire& semaines);

// ---- Walks: each entry current in turn; the next one is noted first, so the routine may delete the
// entry it stands on; stops at the first true answer and gives it; the table's position kept ------------
using TRoutineSaisie = std::function<bool()>;
bool ParcourirSaisiesDeRelation(uint32_t relation, const TRoutineSaisie& routine);
bool ParcourirSaisiesDeRelationCourante(const TRoutineSaisie& routine);
// A course copied keeps what was entered for its relations' precision groups: those of the source relation
// are given to the copy.
void CopierSaisiesPrecision(uint32_t source, uint32_t copie);
bool ParcourirSaisiesDePartition(uint32_t partition, const TRoutineSaisie& routine);
bool ParcourirSaisiesDeMatiere(uint32_t matiere, const TRoutineSaisie& routine);
bool ParcourirSaisiesDAlternance(uint32_t alternance, const TRoutineSaisie& routine);
bool ParcourirSaisiesDePonderation(uint32_t ponderation, const TRoutineSaisie& routine);
// The entries of each relation of the course whose weeks meet the set.
bool ParcourirSaisiesDuCours(uint32_t cours, const TRoutineSaisie& routine, const TypeDomaineHebdomadaire& semaines);
// Their record numbers added to the sorted list, without duplicates.
void ListerSaisiesDuCours(uint32_t cours, std::vector<uint32_t>& liste, const TypeDomaineHebdomadaire& semaines);
// The distinct group numbers of the relation's entries, ascending.
std::vector<int32_t> NumerosGroupesDeRelation(uint32_t relation);

// ---- Check and dump -------------------------------------------------------------------------------
bool VerifierTableSaisiePrecision(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 relation, 4 form, 5 partition, 6 predefined partition,
// 7 weeks, 8 subject, 9 alternation, 10 weighting.
std::string TracerSaisiePrecisionCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                          bool recursif = false, bool idents = false);
std::string TracerSaisiePrecision(uint32_t saisie, uint64_t champs, const std::string& suffixe = "",
                                  int32_t indentation = 0, bool recursif = false, bool idents = false);
