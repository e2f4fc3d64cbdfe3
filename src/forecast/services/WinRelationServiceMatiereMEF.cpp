/*
 * Keeps the pairs that tie forecast services to subject-MEF relations, with walks from either end,
 * the automatic choice of a relation for a service, the integrity check and the reading of old
 * streams. Walks make the records they reach current, and their actions answer false to go on and
 * true to stop. Because nested walks move these shared current records, the longer functions copy
 * or collect what they need first and change the links once the walk is over.
 */
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/ArticleServicePrevisionnel.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/Temps.h"
#include "model/records/Classes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace liens_services_matiere_mef {
namespace {

using TLienServiceMEF = TRelationServiceMatiereMEF;
constexpr uint16_t LServiceMEF = offsetof(TLienServiceMEF, ServicePrevisionnel), LRelationServiceMEF = offsetof(TLienServiceMEF, RelationMatiereMEF);
// The two numbers must lie side by side in the packed record; a field slipped between them stops
// the build.
static_assert(LRelationServiceMEF == LServiceMEF + 4);

// After the forecast services of an old single stream.
constexpr int32_t RangAncienLiens = 781;

// Before version 10 the stream gives the ranks of the service and of the relation (DispositionFluxPaire), made
// record numbers once both tables are read.
constexpr BoutDeLien BoutsLiens[] = {
    VOK_BOUT_DE_LIEN(TLienServiceMEF, ServicePrevisionnel, TableServicePrevisionnel, 3,
                     "NumeroServicePrev incorrect pour la relationServiceMatiereMEF ", 0),
    VOK_BOUT_DE_LIEN(TLienServiceMEF, RelationMatiereMEF, TableRelationMatiereMEF, 4,
                     "NumeroRelationMatiereMEF incorrect pour la relationServiceMatiereMEF ", 0)};
using LiensSMM = AccesLiens<TLienServiceMEF, TableRelationServiceMatiereMEF, BoutsLiens>;
constexpr const char* MessageHorsMEF = "MEF absent de la classe pour la relationServiceMatiereMEF ";

TLienServiceMEF* LienCourantSMM() { return LienServiceMatiereMEFCourant(); }

std::string TraceLienServiceMEF() { return TracerLienServiceMatiereMEFCourant(1); }

bool LiensDuService(uint32_t service, const std::function<bool()>& action)
{
    return LiensSMM::MarcherSecondsDuPremier(service, action);
}

// The MEF of a relation given by number, with 0 as the fallback value.
uint32_t MEFDeRelationSMM(uint32_t relation)
{
    return SurArticle(TableRelationMatiereMEF, relation, 0u,
                      [](void* a) { return static_cast<TRelationMatiereMEF*>(a)->MEF; });
}

} // namespace
} // namespace liens_services_matiere_mef

using namespace liens_services_matiere_mef;

// A pair the destination holds already is matched, not added.
constinit const Table TableRelationServiceMatiereMEF =
    TablePrevision<TLienServiceMEF, "RelationServiceMatiereMEF", "la relationServiceMatiereMEF">::DecrireLiens<LiensSMM>(
        0x76, {
            .apresLecture = LiensSMM::TraduireBoutsDuFlux<LiensSMM::DispositionFluxPaire>,
            .verifier = VerifierRelationsServiceMatiereMEF,
        });

namespace {
} // namespace

void InscrireTableRelationsServiceMatiereMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationServiceMatiereMEF);
    // Ties the place of these links in an old single stream to their sequential reader. What it
    // reads may still be ranks, which the table's after-reading step turns into record numbers.
    InscrireLecteurAncien(RangAncienLiens, TableRelationServiceMatiereMEF, LireRelationsServiceMatiereMEFSequentielles);
    // A service or a subject-MEF relation deleted takes its links with it; a relation linked is in use.
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::RelationsMatiereMEF,
                             [](uint32_t service) {
                                 // The action answers false after each deletion, so the walk
                                 // covers the links of the service to the last.
                                 LiensDuService(service, [] { return ActionSupprimerLienServiceMatiereMEF(); });
                             });
}

TRelationServiceMatiereMEF* LienServiceMatiereMEFCourant() { return Article<TLienServiceMEF>(TableRelationServiceMatiereMEF); }

uint32_t NombreLiensServiceMatiereMEF() { return Nombre(TableRelationServiceMatiereMEF); }

bool ChercherLienServiceMatiereMEF(uint32_t service, uint32_t relation)
{
    // The values follow the order of the index: service, then relation.
    return ChercherPaire(TableRelationServiceMatiereMEF,
                                          IndexRelationServiceMatiereMEF::ServiceRelation, LServiceMEF, service,
                                          LRelationServiceMEF, relation);
}

bool AjouterLienServiceMatiereMEF(uint32_t service, uint32_t relation)
{
    return LiensSMM::CreerLien(service, relation);
}

bool SupprimerLienServiceMatiereMEF(bool) { return SupprimerCourant(TableRelationServiceMatiereMEF, true); }

bool ActionSupprimerLienServiceMatiereMEF()
{
    SupprimerLienServiceMatiereMEF(true);
    // False whatever the deletion gave, so that a walk using this action goes on.
    return false;
}

// Points the current link at another relation and leaves its service as it is. Answers false, with
// nothing written, when no link is current or when the new relation does not exist, so that the
// link is not left without its second end.
bool ModifierRelationLienServiceMatiereMEF(uint32_t relation)
{
    const TLienServiceMEF* l = LienCourantSMM();
    if (!l || XiNumeroCourant(LienCourantSMM()) == 0 || !RelationMatiereMEFExiste(relation))
        return false;
    return ModifierChamp32(TableRelationServiceMatiereMEF, 0x02, LRelationServiceMEF, relation);
}

bool PourChaqueServiceDeLaRelationMatiereMEF(uint32_t relation, const std::function<bool()>& action)
{
    return LiensSMM::MarcherPremiersDuSecond(relation, action);
}

bool PourChaqueServiceDeLaRelationMatiereMEFCourante(const std::function<bool()>& action)
{
    // The relation's number is read before the walk starts, so the walk does not depend on that
    // relation staying current.
    return PourChaqueServiceDeLaRelationMatiereMEF(RelationMatiereMEFCourante(), action);
}

bool PourChaqueRelationMatiereMEFDuService(uint32_t service, const std::function<bool()>& action)
{
    return LiensDuService(service, action);
}

bool PourChaqueRelationMatiereMEFDuServiceCourant(const std::function<bool()>& action)
{
    // The number is taken once, before the walk, and stays fixed whatever service the action makes
    // current.
    return PourChaqueRelationMatiereMEFDuService(NumeroDuCourant(TableServicePrevisionnel), action);
}

bool PourChaqueMatiereMEFDuService(uint32_t service, const std::function<bool()>& action)
{
    void* mefs = Handle(TableMEF);
    if (!mefs)
        return false;
    // The walk moves the MEF table from one record to another; the guard puts its position back on
    // leaving, including when the action stops the walk early.
    XiPositionGuard garde(mefs);
    return LiensDuService(service, [&] {
        const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
        // The action runs only once the MEF of the relation has been read. A MEF that cannot be
        // read gives false, so that link is passed over and the walk goes on to the next.
        return XiLireArticle(mefs, r->MEF) && action();
    });
}

bool PourChaqueMatiereMEFDuServiceCourant(const std::function<bool()>& action)
{
    return PourChaqueMatiereMEFDuService(NumeroDuCourant(TableServicePrevisionnel), action);
}

bool RelationLieeAUnServiceDeLaClasse(uint32_t relation, uint32_t classe)
{
    // The walk makes each linked service current, so its class can be compared directly. The first
    // match stops the walk, and that stop is the answer true.
    return PourChaqueServiceDeLaRelationMatiereMEF(
        relation, [classe] { return Article<TServicePrevisionnel>(TableServicePrevisionnel)->Classe == classe; });
}

bool LierServiceAuxRelationsDuMEF(uint32_t mef, bool durees)
{
    const TServicePrevisionnel* s = Article<TServicePrevisionnel>(TableServicePrevisionnel);
    const uint32_t service = NumeroDuCourant(TableServicePrevisionnel);
    if (!s || service == 0)
        return false;
    // A copy is needed because the test for a relation already taken walks through other services,
    // which changes the record that s points to. The number above is kept for the same reason.
    const TServicePrevisionnel copie = *s;
    uint32_t choisie = 0;
    PourChaqueRelationMatiereMEFDuMEF(mef, [&] {
        const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
        // In these tests false means that the relation does not suit and the next one is tried.
        if (r->Matiere != copie.Matiere || r->ModaliteDElection != copie.ModaliteDElection)
            return false;
        if (RelationCouranteMere() || r->Ponderation != copie.Ponderation)
            return false;
        // The three durations are compared only on request, and a single difference rules the
        // relation out.
        if (durees && (!DureesEgales(AffecterDuree(copie.DureeClasse), AffecterDuree(r->DureeClasseEtablissement)) ||
                       !DureesEgales(AffecterDuree(copie.DureeReduite), AffecterDuree(r->DureeReduiteEtablissement)) ||
                       !DureesEgales(AffecterDuree(copie.DureeDedoublee), AffecterDuree(r->DureeDedoubleeEtablissement))))
            return false;
        const uint32_t relation = RelationMatiereMEFCourante();
        // A relation serves one service per class here. If relations 12 and 15 both suit and
        // another service of the class holds 12, then 12 is passed over and 15 is chosen.
        if (RelationLieeAUnServiceDeLaClasse(relation, copie.Classe))
            return false;
        // Only the number is noted during the walk; the link is created after it ends, so the
        // table is not changed while it is being walked. 0 is left when nothing suited.
        choisie = relation;
        return true;
    });
    return choisie != 0 && AjouterLienServiceMatiereMEF(service, choisie);
}

bool VerifierRelationsServiceMatiereMEF(bool reparer, bool signaler)
{
    TLienServiceMEF* l = LienCourantSMM();
    if (!l)
        return true;
    // First pass: links with a missing end. It comes before the MEF pass, which reads the MEF
    // through the relation.
    bool bon = LiensSMM::VerifierChaqueLien(
        reparer, signaler, [] { SupprimerLienServiceMatiereMEF(true); }, TraceLienServiceMEF);
    // The links of each class's services to a MEF the class no longer follows: reported, and deleted only when
    // repairing. Without the class-MEF pairs nothing can be told.
    const auto& mefsDeClasse = CrochetsDesMEF().MEFsDeClasse;
    if (!mefsDeClasse)
        return bon;
    // The second pass moves the current link many times; the guard restores its position on every
    // way out from here.
    XiPositionGuard garde(l);
    // The class numbers are collected first, so that the walks below cannot disturb the course
    // through the classes. Classes without a name are left out.
    std::vector<uint32_t> classes;
    ParcourirClasses(0, [&] {
        if (!NomClasseCouranteVide())
            classes.push_back(XiNumeroCourant(Handle(TableClasse)));
        return false;
    });
    for (uint32_t classe : classes) {
        std::vector<uint32_t> mefs = mefsDeClasse(classe);
        // The binary search below needs a sorted list, and nothing here guarantees the order in
        // which the MEFs arrive.
        std::sort(mefs.begin(), mefs.end());
        // Wrong links are gathered by number and dealt with after the walks, since deleting one in
        // the middle would change the table being walked.
        std::vector<uint32_t> fautifs;
        PourChaqueServiceDeLaClasse(
            classe,
            [&] {
                LiensDuService(NumeroDuCourant(TableServicePrevisionnel), [&] {
                    // The walk keeps l on the current link. For a class following MEFs 9, 2 and 4,
                    // sorted as 2, 4, 9, a link whose relation has MEF 7 is not found and its
                    // number is kept.
                    if (!std::binary_search(mefs.begin(), mefs.end(), MEFDeRelationSMM(l->RelationMatiereMEF)))
                        fautifs.push_back(XiNumeroCourant(l));
                    return false;
                });
                return false;
            },
            true);
        for (uint32_t n : fautifs) {
            // Makes the link current again for the trace and the deletion; one that can no longer
            // be read is passed over.
            if (!XiLireArticle(l, n))
                continue;
            // A wrong link makes the whole check answer false, whether or not it is then deleted.
            bon = false;
            if (signaler)
                Signaler(MessageHorsMEF + TraceLienServiceMEF());
            if (reparer)
                SupprimerLienServiceMatiereMEF(true);
        }
    }
    return bon;
}


void LireRelationsServiceMatiereMEFSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The pair layout describes the old records, which hold only the two ranks; their translation
    // waits until the tables at both ends have been read.
    LireBlocParVersion(TableRelationServiceMatiereMEF, flux, nombre, ajouter, LiensSMM::DispositionFluxPaire);
}
