#pragma once

// The structures of the forecast classes: one teaching unit of next year for one discipline and one duration
// kind, grouping the class services taught together (WinRelationStructureServiceClassePrev). A structure
// holds its head count (-1: the sum of its services') and how many class or group structures it stands for;
// it follows its services as they are created, regrouped and removed.

#include "forecast/structures/WinRelationStructureServiceClassePrev.h"

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TStructureClassePrev {
    int32_t Position;
    uint32_t Ident;
    uint32_t Discipline; // never 0: the nameless discipline at least
    int32_t Effectif;    // -1 when none was entered
    uint8_t GenreDuree;  // 0 whole class, 1 split class, 2 reduced group
    uint32_t NombreStructures;
};
#pragma pack(pop)

constexpr uint32_t TailleStructureClassePrev = 20;
namespace IndexStructureClassePrev {
constexpr int32_t Ident = 1, Position = 2, Discipline = 3;
}

// Sets of duration kinds: bit k for kind k (0 whole class, 1 split, 2 reduced).
namespace GenresStructure {
constexpr uint8_t Classe = 1, Dedoublee = 2, Reduite = 4, Tous = 7;
}

void InscrireTableStructureClassePrev();

// ---- Lookups (the current structure kept) ----
bool StructureClassePrevExiste(uint32_t structure);
bool StructureClassePrevDIdentExiste(uint32_t ident);
uint32_t IdentStructureClassePrev(uint32_t structure);
uint32_t StructureClassePrevDIdent(uint32_t ident);
uint32_t StructureClassePrevCourante();
TStructureClassePrev* ArticleStructureClassePrev();
uint32_t NombreDeStructuresClassePrev();

// ---- The fields and what they give ----
uint32_t DisciplineStructure(uint32_t structure);
uint8_t GenreDureeStructure(uint32_t structure);
// "Classe", "Dedoublee" or "Reduite".
std::string TexteGenreDureeStructure(uint32_t structure);
uint32_t NombreStructuresStructure(uint32_t structure);
// -1 when not entered.
int32_t EffectifSaisiStructure(uint32_t structure);
// The entered head count, else the sum of the services'.
int32_t EffectifStructure(uint32_t structure);
// The smallest pupils per group over the subject-MEF relations of the services; 0 without any.
uint32_t EffectifParGroupeStructure(uint32_t structure);
uint32_t NombreClassesStructure(uint32_t structure);
// Kind 0: the classes; kind 1: 2; kind 2: ceil(head count / pupils per group), 0 without a group size.
uint32_t NombreStructuresCalcule(uint32_t structure);
// The first leaf service's duration of the structure's kind; 0 without one.
double DureeStructure(uint32_t structure);
double DureePondereeStructure(uint32_t structure);
// Of the first leaf service; 0 without one.
uint32_t MatiereStructure(uint32_t structure);
uint32_t PonderationStructure(uint32_t structure);
uint8_t ModaliteDElectionStructure(uint32_t structure);
uint32_t NiveauStructure(uint32_t structure);
// The distinct forecast classes of the services, sorted by record number...
std::vector<uint32_t> ClassesPrevStructure(uint32_t structure);
// ...and their positions in the forecast classes' order by name, sorted.
std::vector<uint32_t> ClassesStructure(uint32_t structure);
// Empty, the class's name, or "WinStructureClassePrevClasses" with the count and the names by name.
std::string TexteClassesStructure(uint32_t structure);
bool StructureRegroupee(uint32_t structure);
bool EffectifStructureSaisissable(uint32_t structure);
bool StructureAUnServiceFeuille(uint32_t structure);

// ---- Changes (each under its treatment code, the base marked modified) ----
// False for a discipline that does not exist; the new structure is current, its head count -1.
bool CreerStructureClassePrev(uint32_t discipline, uint8_t genre, uint32_t nombre);
// With its relations to services.
bool SupprimerStructureClassePrevCourante();
bool SupprimerStructure(uint32_t structure);
bool ModifierDisciplineStructure(uint32_t structure, uint32_t discipline);
// The number of structures recomputed every time, a value unchanged included.
bool ModifierEffectifStructure(uint32_t structure, int32_t effectif);
bool ModifierNombreStructures(uint32_t structure, uint32_t nombre);
bool RecalculerNombreStructures(uint32_t structure);
// A walk step: the old discipline given the new one.
bool RemplacerDisciplineStructure(uint32_t structure, uint32_t ancienne, uint32_t nouvelle);

// ---- The structures follow their services ----
// For each kind of the set whose duration the active service has: a new structure of its discipline, linked.
bool CreerStructuresDuService(uint32_t service, uint8_t genres);
// Out of each structure of a kind of the set: a shared structure keeps its others (head count -1), a lone one goes.
bool RetirerServiceDesStructures(uint32_t service, uint8_t genres);
// The service given a structure of its own beside the others; nothing for the lone service of a structure.
bool DetacherService(uint32_t structure, uint32_t service);
bool DetacherServiceDesStructures(uint32_t service, uint8_t genres);
bool DetacherServiceDeToutesStructures(uint32_t service);
bool DegrouperStructure(uint32_t structure);
// At least two structures, each of the previous one's kind, discipline and duration, their first leaf services
// of one subject, weighting and election modality.
bool StructuresRegroupables(const std::vector<uint32_t>& structures);
// The services of all in the first, the others deleted; false, nothing changed, when they cannot be regrouped.
bool RegrouperStructures(const std::vector<uint32_t>& structures);

// ---- Walks: each structure current until the routine answers true; the current structure kept ----
bool PourChaqueStructure(int32_t index, const std::function<bool()>& routine);
bool PourChaqueStructureDeDiscipline(uint32_t discipline, const std::function<bool()>& routine);

// ---- How the base computes its structures ----
namespace ModeCalculStructurePrev {
constexpr uint8_t MEF = 0, ClassesPrev = 1;
}
// Of the current base: from the MEF head counts (0) or from the forecast classes' (1); stored with the base's
// parameters as the first byte of its structure configuration.
uint8_t ModeCalculStructure();
bool FixerModeCalculStructure(uint8_t mode);
// A discipline's needs from the structures of the forecast classes: each one's number of structures times its
// weighted duration (days).
double BesoinsStructuresClassePrevDeDiscipline(uint32_t discipline);

// ---- Check and dump ----
// The discipline (the nameless one when repairing), then the services (none: deleted when repairing).
bool VerifierStructuresClassePrev(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 discipline, 4 head count, 5 kind, 6 number of structures.
std::string TracerStructureClassePrev(uint32_t structure, uint64_t champs, const std::string& suffixe = "",
                                      int32_t indentation = 0, bool recursif = false, bool idents = false);
