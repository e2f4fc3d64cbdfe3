/*
 * Keeps the pairs that tie class services to subject-MEF relations: lookup, creation, deletion,
 * walks from either end and an integrity check. The work goes through the table's current record,
 * so a link must be found or read before it is deleted. Walk actions answer false to go on and
 * true to stop. Deleting a class service clears its links through a registered step, and the check
 * relies on that step when it removes a service whose only link is wrong.
 */
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/ArticleServiceClassePrev.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace liens_classe_prev_matiere_mef {
namespace {

using TLienSCPM = TRelationServiceClassePrevMatiereMef;

// A link whose two ends are not both there is dropped at load.
constexpr BoutDeLien BoutsLiensC[] = {
    VOK_BOUT_DE_LIEN(TLienSCPM, ServiceClassePrev, TableServiceClassePrev, 3,
                     "NumeroServiceClassePrev incorrect pour le RelationServiceClassePrevMatiereMef ", 1),
    VOK_BOUT_DE_LIEN(TLienSCPM, RelationMatiereMef, TableRelationMatiereMEF, 4,
                     "NumeroRelationMatiereMef incorrect pour le RelationServiceClassePrevMatiereMef ", 1)};
using LiensSCPM = AccesLiens<TLienSCPM, TableRelationServiceClassePrevMatiereMef, BoutsLiensC>;

TLienSCPM* LienCourantC() { return LienServiceClassePrevMatiereMefCourant(); }

std::string TraceLienC() { return TracerLienServiceClassePrevMatiereMefCourant(1); }

// The relation's MEF is one the class of the service follows.
bool MEFDeLaClasseC(const TLienSCPM& l)
{
    // The class comes from one end of the link and the MEF from the other, each with 0 as the
    // fallback value. The pair is then looked up among the class-MEF relations, whose current
    // record is put back because the callers may be standing on it.
    const uint32_t classe = SurArticle(TableServiceClassePrev, l.ServiceClassePrev, 0u,
                                      [](void* a) { return static_cast<TServiceClassePrev*>(a)->ClassePrev; });
    const uint32_t mef = SurArticle(TableRelationMatiereMEF, l.RelationMatiereMef, 0u,
                                    [](void* a) { return static_cast<TRelationMatiereMEF*>(a)->MEF; });
    return SansChangerCourant(TableRelationClassePrevMEF, [&] { return ChercherRelationClassePrevMEF(classe, mef); });
}

} // namespace
} // namespace liens_classe_prev_matiere_mef

using namespace liens_classe_prev_matiere_mef;

bool PourChaqueLienMatiereMefDuServiceClassePrev(uint32_t service, const std::function<bool()>& action)
{
    return LiensSCPM::MarcherSecondsDuPremier(service, action);
}

bool PourChaqueLienServiceClassePrevDeLaRelation(uint32_t relation, const std::function<bool()>& action)
{
    return LiensSCPM::MarcherPremiersDuSecond(relation, action);
}

bool ServiceClassePrevLieARelation(uint32_t service, uint32_t relation)
{
    // The search moves the current link, so it runs inside a wrapper that restores it.
    return SansChangerCourant(TableRelationServiceClassePrevMatiereMef,
                              [&] { return ChercherLienServiceClassePrevMatiereMef(service, relation); });
}

bool DelierServiceClassePrevDeRelation(uint32_t service, uint32_t relation)
{
    return SansChangerCourant(TableRelationServiceClassePrevMatiereMef, [&] {
        // The deletion acts on whatever link is current, so it may only run after a successful
        // search; the short circuit answers false for a pair that is not linked and leaves the
        // table untouched.
        return ChercherLienServiceClassePrevMatiereMef(service, relation) && SupprimerLienServiceClassePrevMatiereMef(true);
    });
}

// A pair the destination holds already is matched, not added.
constinit const Table TableRelationServiceClassePrevMatiereMef =
    TablePrevision<TLienSCPM, "RelationServiceClassePrevMatiereMef",
                   "le RelationServiceClassePrevMatiereMef">::DecrireLiens<LiensSCPM>(
        0x8A, {.verifier = VerifierRelationsServiceClassePrevMatiereMef});

void InscrireTableRelationsServiceClassePrevMatiereMef()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationServiceClassePrevMatiereMef);
    // Ties the links' life to their class service: when a service is deleted, this step removes
    // the links that name it, so none is left pointing at a missing record.
    InscrireEtapeSuppression(TableServiceClassePrev, RangSuppressionServiceClassePrev::RelationsMatiereMef,
                             [](uint32_t service) {
                                 // The comma drops the deletion's result and yields false, so one
                                 // refused deletion does not end the walk before the remaining
                                 // links.
                                 PourChaqueLienMatiereMefDuServiceClassePrev(
                                     service, [] { return SupprimerLienServiceClassePrevMatiereMef(true), false; });
                             });
}

TRelationServiceClassePrevMatiereMef* LienServiceClassePrevMatiereMefCourant()
{
    return Article<TLienSCPM>(TableRelationServiceClassePrevMatiereMef);
}

uint32_t NombreLiensServiceClassePrevMatiereMef() { return Nombre(TableRelationServiceClassePrevMatiereMef); }

bool ChercherLienServiceClassePrevMatiereMef(uint32_t service, uint32_t relation)
{
    // The values are given in the order of the index, service first and relation second; swapping
    // them would search for another pair.
    return ChercherPaire(TableRelationServiceClassePrevMatiereMef,
                                    IndexRelationServiceClassePrevMatiereMef::ServiceRelation,
                                    LiensSCPM::Premier.membre, service, LiensSCPM::Second.membre, relation);
}

bool AjouterLienServiceClassePrevMatiereMef(uint32_t service, uint32_t relation)
{
    return LiensSCPM::CreerLien(service, relation);
}

bool ActionLierServiceClassePrevCourant()
{
    // The result is ignored: a link that could not be created does not stop the walk that called
    // this action.
    AjouterLienServiceClassePrevMatiereMef(NumeroDuCourant(TableServiceClassePrev), RelationMatiereMEFCourante());
    return false;
}

// The argument has no effect here: the deletion is run the same way whatever the caller passes.
bool SupprimerLienServiceClassePrevMatiereMef(bool) { return SupprimerCourant(TableRelationServiceClassePrevMatiereMef, true); }

bool AjouterLienCourantALaListe(TListeCardinaux& liste)
{
    // A record number of 0 means that no link is current, and nothing is then added to the list.
    if (const TLienSCPM* l = LienCourantC(); l && XiNumeroCourant(LienCourantC()) != 0)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(LienCourantC()), liste);
    return false;
}

bool VerifierRelationsServiceClassePrevMatiereMef(bool reparer, bool signaler)
{
    TLienSCPM* l = LienCourantC();
    // Without a handle on the table there is nothing to check, which counts as a success.
    if (!l)
        return true;
    return VerifierChaqueArticle(
        TableRelationServiceClassePrevMatiereMef,
        [l](bool reparer, bool signaler) {
            const uint32_t n = XiNumeroCourant(l);
            const std::string impossible = TableRelationServiceClassePrevMatiereMef.correctionImpossible;
            // Reads the link again by its number before deleting, because the checks and walks run
            // in between may have made another link current. If it can no longer be read, nothing
            // is deleted.
            const auto supprimer = [l, n] {
                if (XiLireArticle(l, n))
                    SupprimerLienServiceClassePrevMatiereMef(true);
            };
            // The ends are checked first, since the MEF test below reads through both of them.
            if (!LiensSCPM::VerifierBouts(reparer, signaler, supprimer, TraceLienC))
                return false;
            if (MEFDeLaClasseC(*l))
                return true;
            // Copied out of the record buffer now, as the walk further down moves the current link
            // and so changes what l shows.
            const uint32_t service = l->ServiceClassePrev;
            if (signaler)
                Signaler("Le ServiceClassePrevisionnelle " + TracerServiceClassePrev(service, 0x31, "", 0, true) +
                         " est lié à une RelationMatiereMef dont le MEF ne concerne pas la classe");
            if (!reparer)
                return false;
            // The trace describes the current link, so it is taken before the counting walk and
            // the deletion.
            if (signaler)
                Signaler(impossible + TraceLienC());
            // The service goes with its only link; otherwise the link alone.
            uint32_t liens = 0;
            // Counts the links of the service. If a service has two links and both are wrong, the
            // first counts 2 and is deleted alone; the second then counts 1 and takes the service
            // with it.
            PourChaqueLienMatiereMefDuServiceClassePrev(service, [&liens] { return ++liens, false; });
            if (liens <= 1) {
                // The link is not deleted here: the deletion step registered on the class services
                // removes it along with the service.
                if (Chercher(TableServiceClassePrev, service))
                    SupprimerCourant(TableServiceClassePrev, true);
            }
            else
                supprimer();
            // A wrong link makes the check answer false even when it has just been repaired.
            return false;
        },
        reparer, signaler);
}


