/*
 * Keeps the pairs that tie a GEP division to a GEP MEF. Nearly everything rests on one declaration
 * of the two ends, from which the indexes, layouts, trace, lookups and walks are drawn.
 * Registration adds the cleaning of the pairs when a record at either end is deleted, and the
 * walks can start from a division, from the current class or from a MEF.
 */
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/CadreTablesLiens.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/WinDivisionGEP.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using MiroirDivisionMEF = MiroirGEP<TRelationDivisionMEFGEP, "RelationDivisionMEFGEP", "la">;
// The division is the "Premier" end, under index 3, and the MEF the "Second", under index 4.
// Swapping the two entries would reverse the meaning of the walks and of the arguments given to
// CreerLien and ChercherLien.
constexpr BoutDeLien BoutsDivisionMEF[] = {
    VOK_BOUT_DE_LIEN(TRelationDivisionMEFGEP, DivisionGEP, TableDivisionGEP, 3, MiroirDivisionMEF::Incorrect<"NumeroDivision">, 56),
    VOK_BOUT_DE_LIEN(TRelationDivisionMEFGEP, MEFGEP, TableMEFGEP, 4, MiroirDivisionMEF::Incorrect<"NumeroMEF">, 240)};
using LiensDivisionMEF = AccesLiens<TRelationDivisionMEFGEP, TableRelationDivisionMEFGEP, BoutsDivisionMEF>;

} // namespace

// Merges take the destination's relation of the same pair.
constinit const Table TableRelationDivisionMEFGEP = MiroirDivisionMEF::Decrire(
    0x4F, LiensDivisionMEF::IndexPaire, LiensDivisionMEF::DispositionsPaire, LiensDivisionMEF::TraceBouts,
    {
        .references = LiensDivisionMEF::References,
        // Old single streams: the division and the MEF by their ranks in their own blocks.
        .apresLecture = LiensDivisionMEF::TraduireBoutsDuFlux<LiensDivisionMEF::DispositionFluxPaire>,
    });

void InscrireTableRelationDivisionMEFGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationDivisionMEFGEP);
    // In record order, as they were made.
    InscrireRetraitLiens(TableRelationDivisionMEFGEP, 0, VOK_MEMBRE(TRelationDivisionMEFGEP, DivisionGEP), TableDivisionGEP,
                             RangSuppressionDivisionGEP::LiensMEF);
    // Both ends need their own registration: with the first alone, deleting a MEF would leave
    // relations that name a missing record.
    InscrireRetraitLiens(TableRelationDivisionMEFGEP, 0, VOK_MEMBRE(TRelationDivisionMEFGEP, MEFGEP), TableMEFGEP,
                             RangSuppressionMEFGEP::RelationsDivisions);
}

bool AjouterRelationDivisionMEFGEP(uint32_t division, uint32_t mef)
{
    // The arguments follow the order of the ends, division then MEF.
    return LiensDivisionMEF::CreerLien(division, mef);
}
bool ChercherRelationDivisionMEFGEP(uint32_t division, uint32_t mef)
{
    return LiensDivisionMEF::ChercherLien(division, mef);
}

bool ParcourirMEFsDeLaDivisionGEP(uint32_t division, const std::function<bool()>& routine)
{
    return LiensDivisionMEF::ParcourirSecondsDuPremier(division, routine);
}

bool ParcourirMEFsDeLaClasseCourante(const std::function<bool()>& routine)
{
    const uint32_t division = DivisionGEPClasseCourante();
    // A class without a GEP division gives 0, and the routine is then not called. The false answer
    // is the same as that of a walk no routine stopped, so a caller can't tell the two apart.
    return division != 0 && ParcourirMEFsDeLaDivisionGEP(division, routine);
}

bool ParcourirDivisionsDuMEFGEP(uint32_t mef, const std::function<bool()>& routine)
{
    return LiensDivisionMEF::ParcourirPremiersDuSecond(mef, routine);
}

void LireRelationsDivisionMEFGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The layout is the one the table's apresLecture is built on, which turns the ranks into
    // references; change both together.
    LireBlocParVersion(TableRelationDivisionMEFGEP, flux, nombre, ajouter, LiensDivisionMEF::DispositionFluxPaire);
}
