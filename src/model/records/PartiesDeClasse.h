#pragma once

// Class parts: the named sub-groups of a class, each in one of the class's partitions. A part is a
// resource of genre 3. The part with an empty name, the class placeholder and no partition stands
// for none; its name, head count and teaching flag cannot change.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#pragma pack(push, 1)
struct TPartieDeClasse {
    VOK_MEMBRES_TETE;
    uint8_t Nom[17];
    int32_t Effectif; // 0: not given
    uint8_t HorsEnseignement;
    uint32_t Classe;
    uint32_t Partition;   // 0 only for the placeholder
    uint32_t DivisionGEP; // 0 none
    uint8_t NomDivisionGEP[17];
    uint8_t GenerationAutomatique;
    uint32_t ValeurGeneration; // the subject for kind 1, the part's number (1, 2) for kinds 2 to 4
    uint8_t EtatCours;         // computed, never saved
};
#pragma pack(pop)

extern const cadre::Table TablePartieDeClasse;

// The questions of UtilisationPartieDeClasseCourante (bit i: probe i of the table; bit 0 the
// placeholder); each holder registers its probe under its bit.
namespace UtilisationPartieDeClasse {
constexpr uint16_t SansNom = 0x001, Precisions = 0x002, Cours = 0x004, Liens = 0x008, Composantes = 0x010,
                   Eleves = 0x020, Violations = 0x040, Modifications = 0x080, Publications = 0x100,
                   PartitionAutomatique = 0x200;
constexpr uint16_t Utilisee = 0x007;
} // namespace UtilisationPartieDeClasse
namespace BitUtilisationPartieDeClasse {
constexpr uint32_t Precisions = 1, Cours = 2, Liens = 3, Composantes = 4, Eleves = 5, Violations = 6,
                   Modifications = 7, Publications = 8, PartitionAutomatique = 9;
} // namespace BitUtilisationPartieDeClasse
// The order of what a part's deletion clears; each holder registers its step at its rank.
VOK_RANGS_SUPPRESSION(RangSuppressionPartieDeClasse, Precisions, Composantes, Eleves, Cours, RelationsCours, Liens,
                      Violations, Modifications, Publications);
namespace RangSuppressionPartieDeClasse {
// Last: the part's partition noted, for the colours once the part is gone.
constexpr int32_t Couleurs = 100;
} // namespace RangSuppressionPartieDeClasse

void InscrireTablePartiesDeClasse();
// The steps and uses the parts add to their own table and to the partitions'.
void InscrireCascadesPartiesDeClasse();
void DeclarerTablePartieDeClasse(TNetBase& base);
void CreerPartiesDeClasseParDefaut();

// ---- Lookups ----
void InitialiserPartieDeClasseCourante();
bool ChercherPartieDeClasseDIdent(uint32_t ident);
bool ChercherPartieDeClasseParNom(uint32_t partition, std::string_view nom);
uint32_t PartieDeClasseSansNom();
bool EstPartieDeClasseSansNomCourante();
uint32_t IdentPartieDeClasse(uint32_t partie);
uint32_t PartieDeClasseDIdent(uint32_t ident);
bool PartieDeClasseExiste(uint32_t partie);
bool ExistePartieDeClasseDIdent(uint32_t ident);
uint32_t ClasseDePartie(uint32_t partie);
uint32_t PartitionDePartie(uint32_t partie);
uint8_t GenerationAutomatiquePartie(uint32_t partie);
uint32_t ValeurGenerationPartie(uint32_t partie);
uint32_t NombreDePartiesDeClasse();
// Record-number order.
std::vector<uint32_t> PartiesDeLaClasse(uint32_t classe);
// The same into the caller's vector, emptied first: a walk that keeps its vector does not allocate.
void ListerPartiesDeLaClasse(uint32_t classe, std::vector<uint32_t>& parties);
std::vector<uint32_t> PartiesDePartition(uint32_t partition);
bool ParcourirPartiesDeClasse(int32_t index, const std::function<bool()>& routine);
// Each part of the class, partition or GEP division current in record order until the routine answers
// true, which is answered; the forms ending in Courante take the current record of that table.
bool ParcourirPartiesDeLaClasse(uint32_t classe, const std::function<bool()>& routine);
bool ParcourirPartiesDeClasseCourante(const std::function<bool()>& routine);
bool ParcourirPartiesDePartition(uint32_t partition, const std::function<bool()>& routine);
bool ParcourirPartiesDePartitionCourante(const std::function<bool()>& routine);
bool ParcourirPartiesDeDivisionGEP(uint32_t division, const std::function<bool()>& routine);
bool ParcourirPartiesDeDivisionGEPCourante(const std::function<bool()>& routine);
// From the last entry to the first, unknown parts skipped; the first false answer ends the walk. True
// for an empty list, else when one answer was true before the end.
bool ParcourirPartiesDeClasseDuTableau(const TListeCardinaux& parties, const std::function<bool()>& routine);
uint32_t NombrePartiesDeLaClasse(uint32_t classe);
uint32_t NombrePartiesDeClasseCourante();
uint32_t NombrePartiesDePartition(uint32_t partition);
uint32_t NombrePartiesDePartitionCourante();
// (kind, value), (0, 0) for an unknown part.
void LireGenerationAutomatiquePartie(uint32_t partie, std::pair<uint8_t, uint32_t>& generation);
bool EstPartieGeneree(uint32_t partie);
// The current part is no half, third or girls-and-boys part of an automatic partition.
bool PartieCouranteHorsPartitionAutomatique();
// The first part of the partition whose value of generation is the one given; 0 when none.
uint32_t PartieGenereeDePartition(uint32_t partition, uint32_t valeur);

// ---- Texts ----
// Form 0 the name; 1 "<partition> name"; 2 "<class> name"; 3 "<class> <partition> name".
std::string NomPartieCourante(int32_t forme);
std::string NomPartie(uint32_t partie, int32_t forme);
std::string TexteEffectifPartieCourante();
std::string TexteEffectifPartie(uint32_t partie);
std::string TexteHorsEnseignementPartieCourante();
std::string NomClasseDePartieCourante();
std::string NomClasseDePartie(uint32_t partie);
std::string NomDivisionGEPPartieCourante();

// ---- Edits ----
bool AjouterPartieDeClasseCourante();
// Refused without force for an unknown class or its placeholder, an unknown partition or one of
// another class. The new part is linked both ways to the parts of the class's other partitions.
bool CreerPartieDeClasse(std::string_view nom, uint32_t classe, uint32_t partition, bool forcer);
// A part of the partition's class in the partition under a unique name ("B#" numbers, "B&" letters);
// answers the number used (0 for the name itself).
uint32_t CreerPartieNommee(std::string_view nom, uint32_t partition);
// The class's automatic partition of generation 2 to 4 (split, girls and boys, one third and two
// thirds), made with its two parts under their reserved names when it is missing; 0 for another generation.
uint32_t PartitionAutomatiqueDeClasse(uint32_t classe, uint8_t generation);
// The reserved partition names given back after a load, but for a split of two parts, which keeps its generation.
void LibererNomsReservesDesPartitions();
bool SupprimerPartieDeClasseCourante(bool conseil, bool forcer);
// The list forms: the parts treated leave the list; true for an empty one or when one part was treated.
bool SupprimerPartiesDeClasseDuTableau(TListeCardinaux& parties, bool conseil);
bool ModifierEffectifPartiesDeClasseDuTableau(TListeCardinaux& parties, int32_t effectif);
bool ModifierNomPartieDeClasseCourante(std::string_view nom);
bool ModifierEffectifPartieDeClasseCourante(int32_t effectif);
bool ModifierHorsEnseignementPartieDeClasseCourante(bool hors);
bool ModifierGenerationAutomatiquePartieDeClasseCourante(uint8_t generation, uint32_t valeur);
bool ModifierDivisionGEPPartieDeClasseCourante(uint32_t division);
bool RetirerDivisionGEPPartieDeClasseCourante();
bool AnnulerGenerationAutomatiquePartieDeClasseCourante();
bool ModifierNomDivisionGEPPartieDeClasseCourante(std::string_view nom);
void FixerEtatCoursPartieDeClasseCourante(uint8_t etat);

// ---- Old format ----
// Once an old-format base is read: each part's partition, named by its rank in the stream, becomes
// the partition read (the part goes when it has none) and gives the part its class; a part without
// partition takes the class its older resource number became, else the placeholder class. GEP
// divisions without translation are forgotten.
void ConvertirPartiesDeClasse();

// ---- Walk callbacks: false, so that walks go on ----
bool AjouterPartieCouranteALaListe(TListeCardinaux& liste);
bool AjouterPartieCouranteALaListeDe(TListeCardinaux* liste);
bool RetirerPartieCouranteDeLaListe(TListeCardinaux& liste);
// Its position in partition-then-name order.
bool AjouterRangPartieCouranteALaListe(TListeCardinaux& liste);

// ---- Uses ----
uint16_t UtilisationPartieDeClasseCourante(uint16_t questions);
bool PartieDeClasseCouranteUtilisee();

// ---- Check and dump ----
bool VerifierTablePartieDeClasse(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Nom, 4 Effectif, 5 HorsEnseignement, 6 Classe,
// 7 Partition, 8 DivisionGEP, 9 NomDivisionGEP.
std::string TracerPartieDeClasse(uint32_t partie, uint64_t champs, const std::string& suffixe = "",
                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
