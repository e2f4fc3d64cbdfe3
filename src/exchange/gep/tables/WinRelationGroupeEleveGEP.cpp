/*
 * Keeps the links between GEP students and GEP groups. LiensGroupeEleve, built on the two ends
 * described below, finds, creates and walks them, while AccesRelationGroupeEleveGEP deletes the
 * current one. A search that succeeds leaves its link current and the deletion acts on that
 * record, so a search or a walk has to come before a deletion.
 */
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinGroupeGEP.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

using MiroirGroupeEleve = MiroirGEP<TRelationGroupeEleveGEP, "RelationGroupeEleveGEP", "la">;
// The order counts: the student is the first end and the group the second, which is what Premier
// and Second mean in the walks and what the arguments of CreerLien and ChercherLien follow.
constexpr BoutDeLien BoutsGroupeEleve[] = {
    VOK_BOUT_DE_LIEN(TRelationGroupeEleveGEP, EleveGEP, TableEleveGEP, 3, MiroirGroupeEleve::Incorrect<"NumeroEleveGEP">,
                     (1u << 3) | (1u << 4)),
    VOK_BOUT_DE_LIEN(TRelationGroupeEleveGEP, GroupeGEP, TableGroupeGEP, 4, MiroirGroupeEleve::Incorrect<"NumeroGroupeGEP">,
                     1u << 3)};
using LiensGroupeEleve = AccesLiens<TRelationGroupeEleveGEP, TableRelationGroupeEleveGEP, BoutsGroupeEleve>;

} // namespace

constinit const Table TableRelationGroupeEleveGEP = MiroirGroupeEleve::Decrire(LiensGroupeEleve::DecrirePaire({
    .module = 0x52,
    // Merges take the destination's link of the same pair.
    .trace = LiensGroupeEleve::TraceBouts,
}));

void InscrireTableRelationGroupeEleveGEP()
{
    VOK_UNITE_INSCRITE();
    LiensGroupeEleve::Inscrire(RangSuppressionEleveGEP::GroupesGEP, RangSuppressionGroupeGEP::LiensEleves);
}

bool CreerRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe) { return LiensGroupeEleve::CreerLien(eleve, groupe); }

// Zero on either side is answered without a search, so the current record stays where it was.
bool ChercherRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe)
{
    return eleve != 0 && groupe != 0 && LiensGroupeEleve::ChercherLien(eleve, groupe);
}

bool SupprimerRelationGroupeEleveGEPCourante(bool)
{
    return AccesRelationGroupeEleveGEP::SupprimerLeCourant(true);
}

bool PourChaqueEleveGEPDeGroupeGEP(uint32_t groupe, const std::function<bool()>& routine)
{
    return LiensGroupeEleve::ParcourirPremiersDuSecond(groupe, routine);
}

bool PourChaqueGroupeGEPDeEleveGEP(uint32_t eleve, const std::function<bool()>& routine)
{
    return LiensGroupeEleve::ParcourirSecondsDuPremier(eleve, routine);
}
