/*
 * Keeps the parent-child links of the forecast class services by describing the two ends of a link
 * once, in a constant array, and letting the PFC template built on it do the adding, searching,
 * walking and checking. The table constant passes PFC's handling of pairs, traces and references
 * to the generic table code. The registering function declares that table and adds a step to the
 * deletion of a class service, so that its links go too. The remaining functions are thin entries
 * that work on the current relation or on service numbers.
 */
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/services/PeresFilsServices.h"
#include "forecast/services/ArticleServiceClassePrev.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace peres_fils_classe_prev {
namespace {

using TRelPFC = TRelationServicesClassePrev;

// A relation whose two services are not both there is dropped at load.
constexpr BoutDeLien BoutsPeresFilsC[] =
    VOK_BOUTS_PERES_FILS(TRelPFC, ServicePere, ServiceFils, TableServiceClassePrev, IndexRelationServicesClassePrev,
                         "le RelationServicesClassePrev", "ServicePere = %d;", "ServiceFils = %d;");
using PFC = LiensPeresFils<TRelPFC, TableRelationServicesClassePrev, TableServiceClassePrev, BoutsPeresFilsC>;
constexpr Index IndexPeresFilsC[] = {{true, PFC::ClePremier}, {false, PFC::CleFils}};

TRelPFC* RelationPFCCourante() { return RelationServicesClassePrevCourante(); }

// Names the current relation for the check's messages. It takes no number, so the relation
// concerned must be current when it is called.
std::string TraceRelationPFC() { return TracerRelationServicesClassePrevCourante(1); }

} // namespace
} // namespace peres_fils_classe_prev

using namespace peres_fils_classe_prev;

// A pair the destination holds already is matched, not added.
constinit const Table TableRelationServicesClassePrev =
    TablePrevision<TRelPFC, "RelationServicesClassePrev", "le RelationServicesClassePrev">::DecrirePaires(
        0x89, IndexPeresFilsC, PFC::DispositionsPaire, PFC::TraceBouts, PFC::ReferencesBouts, PFC::RPere,
        IndexRelationServicesClassePrev::PereFils, {.verifier = VerifierRelationsServicesClassePrev});

void InscrireTableRelationsServicesClassePrev()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationServicesClassePrev);
    // A child deleted leaves its parent; a parent deleted has lost its children already.
    InscrireEtapeSuppression(TableServiceClassePrev, RangSuppressionServiceClassePrev::Pere, [](uint32_t service) {
        // The list of relations is asked for once, before the first deletion, so the loop does not
        // depend on an index that its own deletions change.
        for (uint32_t r : PFC::RelationsDuFils(service))
            AvecArticle(TableRelationServicesClassePrev, r, [] { return SupprimerRelationServicesClassePrev(true); });
        // The comma expression drops the answer of the deletion and gives false, so a relation
        // that could not be deleted does not end the walk.
        PFC::RelationsDuPere(service, [] { return SupprimerRelationServicesClassePrev(true), false; });
    });
}

TRelationServicesClassePrev* RelationServicesClassePrevCourante() { return Article<TRelPFC>(TableRelationServicesClassePrev); }

uint32_t NombreRelationsServicesClassePrev() { return Nombre(TableRelationServicesClassePrev); }

bool AjouterRelationServicesClassePrev(uint32_t pere, uint32_t fils)
{
    // A pair such as (7, 7) stops here, before anything is written. Whether the two services exist
    // is left to CreerLien.
    if (!RelationPFCCourante() || pere == fils)
        return false;
    return PFC::CreerLien(pere, fils);
}

// The argument has no effect: SupprimerCourant gets true whatever the caller passes, and acts on
// the current relation.
bool SupprimerRelationServicesClassePrev(bool) { return SupprimerCourant(TableRelationServicesClassePrev, true); }

bool ChercherPereDuServiceClassePrev(uint32_t fils) { return PFC::ChercherPere(fils); }

// This is a search, not a mere test: when it answers true, the current service has become the
// parent. Use PereServiceClassePrevCourant to keep the current service.
bool AUnPereServiceClassePrevCourant()
{
    return ChercherPereDuServiceClassePrev(NumeroDuCourant(TableServiceClassePrev));
}

uint32_t PereServiceClassePrevCourant() { return PereDuFilsServiceClassePrev(NumeroDuCourant(TableServiceClassePrev)); }

bool ParcourirFilsServiceClassePrev(uint32_t pere, const std::function<bool()>& action)
{
    return PFC::ParcourirFils(pere, action);
}

uint32_t NombreDeFilsServiceClassePrev(uint32_t pere) { return PFC::NombreDeFils(pere); }

uint32_t PereDuFilsServiceClassePrev(uint32_t fils) { return PFC::PereDe(fils, 0); }

// Both callbacks work on the current relation, the one being checked at that moment. A deletion
// goes through the same function as everywhere else.
bool VerifierRelationsServicesClassePrev(bool reparer, bool signaler)
{
    return PFC::VerifierChaqueLien(reparer, signaler, [] { SupprimerRelationServicesClassePrev(true); },
                                   TraceRelationPFC);
}


