#pragma once

// The MEF each class of the current year follows (table "RELATIONCLASSEMEF"): one pair per (class, MEF),
// never the class of empty name. A pair removed takes from the class's forecast services what its MEF gave
// them; the course choice, the GEP links and the class lists read the pairs through their hooks.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TRelationClasseMEF {
    VOK_MEMBRES_LIEN(Classe, MEF);
};
#pragma pack(pop)

constexpr uint32_t TailleRelationClasseMEF = 12;
// Old single streams before version 10: the class's rank among the old resources, the MEF's rank.
constexpr uint32_t TailleRelationClasseMEFAvant10 = 8;
namespace IndexRelationClasseMEF {
constexpr int32_t ClasseMEF = 3, MEFClasse = 4;
}

VOK_UNITE_TABLE(TRelationClasseMEF, TableRelationClasseMEF, AccesRelationClasseMEF);

TRelationClasseMEF* RelationClasseMEFCourante();
uint32_t NombreRelationsClasseMEF();
void InitialiserRelationClasseMEF();
// False for a missing or nameless class, a missing MEF, or a pair already there.
bool AjouterRelationClasseMEF(uint32_t classe, uint32_t mef);
// The class's forecast services lose their links to the subjects of the pair's MEF (a service left without any
// goes), then the pair goes.
bool SupprimerRelationClasseMEFCourante();
bool ChercherRelationClasseMEF(uint32_t classe, uint32_t mef);

// Walks: each class of the MEF (index 4) or each MEF of the class (index 3) current, until the routine answers
// true; the routine may delete the pair. Both tables' current records kept.
bool PourChaqueClasseDeMEF(uint32_t mef, const std::function<bool()>& routine);
bool PourChaqueClasseDeMEFCourant(const std::function<bool()>& routine);
bool PourChaqueMEFDeClasse(uint32_t classe, const std::function<bool()>& routine);
bool PourChaqueMEFDeClasseCourante(const std::function<bool()>& routine);
// The MEF of the class in the order of index 3 (by record).
std::vector<uint32_t> MEFsSuivisParLaClasse(uint32_t classe);

// The election modality of the subject in the current class: 1 ("Sans") for a class without MEF, 0 when none of
// its MEF carries the subject, else that of the first MEF (index 3) that does.
uint8_t ModaliteMatiereDansClasse(uint32_t matiere);

// After an old-format load: the MEF ranks of the pairs read before version 10 made records; a pair whose MEF
// has none goes.
void TraduireMEFDesRelationsClasseMEF();
class TFluxAncienFormat;
void LireRelationsClasseMEFSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

bool VerifierRelationClasseMEFCourante(bool reparer, bool signaler);
bool VerifierRelationsClasseMEF(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 class, 4 MEF.
inline constexpr cadre::TraceCourant<TableRelationClasseMEF> TracerRelationClasseMEFCourante{};
