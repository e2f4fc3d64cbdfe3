#pragma once

// The weighting of each (nomenclature, level) pair (table "RELATIONNOMENCLATURENIVEAU"): the default
// weighting when made; a deleted weighting gives its pairs the default one again, a deleted level takes
// its pairs with it. The nomenclature file's lines come in here (CrochetsAncienFormat::AjoutNomenclature).

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationNomenclatureNiveau {
    VOK_MEMBRES_LIEN(Nomenclature, Niveau);
    uint32_t Ponderation;
};
#pragma pack(pop)

constexpr uint32_t TailleRelationNomenclatureNiveau = 16;
// Old single streams before version 10: the three references as ranks in the stream.
constexpr uint32_t TailleRelationNomenclatureNiveauAvant10 = 12;
namespace IndexRelationNomenclatureNiveau {
constexpr int32_t NomenclatureNiveau = 3, NiveauNomenclature = 4;
}

extern const cadre::Table TableRelationNomenclatureNiveau;

void InscrireTableRelationsNomenclatureNiveau();

TRelationNomenclatureNiveau* RelationNomenclatureNiveauCourante();
uint32_t NombreRelationsNomenclatureNiveau();
// Cleared, with the default weighting.
void ViderRelationNomenclatureNiveauCourante();
bool ChercherRelationNomenclatureNiveau(uint32_t nomenclature, uint32_t niveau);
// False on a pair already there.
bool AjouterRelationNomenclatureNiveauCourante();
// There is no protected relation: the flag changes nothing.
bool SupprimerRelationNomenclatureNiveau(bool forcer = true);
// False, nothing changed, for a weighting that does not exist.
bool ModifierPonderationRelationNomenclatureNiveau(uint32_t ponderation);
// The default weighting given to the current relation.
void ReinitialiserPonderationRelationNomenclatureNiveau();

// A line of the nomenclature file: a new label gets its nomenclature and one relation per school level with
// the default weighting; false for an empty label or one already there, which is passed over.
bool AjouterNomenclatureDuFichier(const std::string& ligne);

// Each relation of the level (index 4) with its nomenclature current, until the routine answers true; the
// routine may delete the relation it is given. Both tables' current records kept.
bool PourChaqueRelationDuNiveau(uint32_t niveau, const std::function<bool()>& routine);
bool PourChaqueRelationDuNiveauCourant(const std::function<bool()>& routine);
// In record order.
bool PourChaqueRelationDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine);
bool PourChaqueRelationDeLaPonderationCourante(const std::function<bool()>& routine);

bool VerifierRelationNomenclatureNiveauCourante(bool reparer, bool signaler);
bool VerifierRelationsNomenclatureNiveau(bool reparer, bool signaler);

class TFluxAncienFormat;
// Ranks of the nomenclature, level and weighting read through the old stream's translations: a relation
// without its nomenclature or level is passed over, a weighting not found leaves the default one.
void LireRelationsNomenclatureNiveauSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 nomenclature, 4 level, 5 weighting.
inline constexpr cadre::TraceCourant<TableRelationNomenclatureNiveau> TracerRelationNomenclatureNiveauCourante{};
