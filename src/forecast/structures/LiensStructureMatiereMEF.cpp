/*
 * Makes, finds and walks the records that tie a forecast structure to subject-MEF relations. A
 * walk starts from one end and makes the record of the other end current, so a routine reads the
 * linked structure or relation directly. Attaching a structure goes over the MEF of its level,
 * looks up the relation for its subject and modality, and links it.
 */
#include "forecast/structures/LiensStructureMatiereMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"

#include <cstddef>

using namespace cadre;

namespace {
using TLien = TRelationStructureMatiereMEF;
constexpr uint16_t LStructureLSM = offsetof(TLien, StructurePRV), LRelationLSM = offsetof(TLien, RelationMatiereMEF);
// Each walk needs the index whose first key part is the value it looks for: 3 begins with the
// structure, 4 with the relation.
constexpr int32_t ParStructureLSM = IndexRelationStructureMatiereMEF::StructureRelation;
constexpr int32_t ParRelationLSM = IndexRelationStructureMatiereMEF::RelationStructure;

TLien* LienCourantLSM() { return Article<TLien>(TableRelationStructureMatiereMEF); }
TRelationMatiereMEF* RelationDuLienLSM() { return Article<TRelationMatiereMEF>(TableRelationMatiereMEF); }
} // namespace

uint32_t LienStructureRelationCourant() { return NumeroDuCourant(TableRelationStructureMatiereMEF); }

bool AjouterLienStructureRelation(uint32_t structure, uint32_t relation)
{
    // Both ends are checked before the creation, so that no link is made to a missing record.
    if (!LienCourantLSM() || !Existe(TableStructurePRV, structure) || !RelationMatiereMEFExiste(relation))
        return false;
    return Creer(TableRelationStructureMatiereMEF, [structure, relation](void* a) {
        static_cast<TLien*>(a)->StructurePRV = structure;
        static_cast<TLien*>(a)->RelationMatiereMEF = relation;
    });
}

bool SupprimerLienStructureRelationCourant()
{
    return LienStructureRelationCourant() != 0 && SupprimerCourant(TableRelationStructureMatiereMEF, true);
}

bool ChercherLienStructureRelation(uint32_t structure, uint32_t relation)
{
    return ChercherCle<TLien>(TableRelationStructureMatiereMEF, ParStructureLSM, [&](TLien& l) {
        l.StructurePRV = structure;
        l.RelationMatiereMEF = relation;
    });
}

uint32_t NombreLiensDeStructurePRV(uint32_t structure)
{
    return structure == 0
               ? 0
               : uint32_t(NumerosAvecValeur(TableRelationStructureMatiereMEF, ParStructureLSM, LStructureLSM, structure).size());
}

bool PourChaqueLienDeRelation(uint32_t relation, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationStructureMatiereMEF, ParRelationLSM, LRelationLSM, relation, LStructureLSM,
                                TableStructurePRV, routine);
}

bool PourChaqueLienDeStructurePRV(uint32_t structure, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationStructureMatiereMEF, ParStructureLSM, LStructureLSM, structure,
                                LRelationLSM, TableRelationMatiereMEF, routine);
}

bool PourChaqueLienDeStructurePRVCourante(const std::function<bool()>& routine)
{
    return PourChaqueLienDeStructurePRV(NumeroDuCourant(TableStructurePRV), routine);
}

void RattacherRelationsAStructurePRV()
{
    const uint32_t structure = NumeroDuCourant(TableStructurePRV);
    if (structure == 0)
        return;
    // Copied by value, so that the level, subject and modality stay the same whatever the walk
    // below reads.
    const TStructurePRV s = *Article<TStructurePRV>(TableStructurePRV);
    XiPositionGuard garde(Handle(TableRelationMatiereMEF));
    PourChaqueMEFDuNiveau(s.Niveau, [&s, structure] {
        // A MEF without a matching relation, or with one switched off, is passed over. The result
        // of the addition is ignored, so a pair already linked stays as it is and the walk goes
        // on.
        if (ChercherRelationMatiereMEF(MEFCourant(), s.Matiere, s.Modalite) && !RelationDuLienLSM()->Desactivee)
            AjouterLienStructureRelation(structure, RelationMatiereMEFCourante());
        return false;
    });
}

bool DisciplinePremiereRelationStructurePRV(uint32_t& discipline)
{
    // The comma operator answers true after the assignment, which stops the walk at the first
    // link. Without a link the routine does not run and the caller's value is left unchanged.
    return PourChaqueLienDeStructurePRVCourante([&discipline] { return discipline = RelationDuLienLSM()->Discipline, true; });
}
