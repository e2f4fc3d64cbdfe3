/*
 * Ties sons to fathers among the services to distribute by handing nearly every call to one
 * instance of the shared father-son template, set up with this table, its two link ends and the
 * rule for taking a son off a father. The service unit reaches these functions only through the
 * hooks filled at registration, so registration has to come before services are created, grouped
 * or deleted. The variants for the current service read its number first and then call the
 * numbered ones.
 */
#include "repartition/WinRelationServicesRepartition.h"

#include "repartition/WinServiceRepartition.h"

#include "forecast/services/PeresFilsServices.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace peres_fils_repartition {
namespace {

using TRelSR = TRelationServicesRepartition;

constexpr BoutDeLien BoutsPeresFils[] =
    VOK_BOUTS_PERES_FILS(TRelSR, NumeroServicePere, NumeroServiceFils, TableServiceRepartition,
                         IndexRelationServicesRepartition, "la RelationServicesRepartition",
                         "ServicesRepartition père = %d;", "ServicesRepartition fils = %d;");

// A father loses the duration of a son it has as much of, and the son.
void RetirerFils(TServiceRepartition& pere, const TServiceRepartition& fils)
{
    // A father of 0.5 day that loses a son of 0.125 keeps 0.375. When the son is longer than the
    // father the duration stays as it is, so the subtraction cannot go below zero; the count has
    // its own guard.
    if (pere.DureeService >= fils.DureeService)
        pere.DureeService -= fils.DureeService;
    if (pere.NombreDeFils > 0)
        --pere.NombreDeFils;
}

// A son has one father at most.
using PF = PeresFilsServices<TRelSR, TableRelationServicesRepartition, TServiceRepartition, TableServiceRepartition,
                             BoutsPeresFils, true, RetirerFils>;

} // namespace
} // namespace peres_fils_repartition

using namespace peres_fils_repartition;

constinit const Table TableRelationServicesRepartition = PF::Decrire({
    .nom = "RELATIONSERVICESREPARTITION",
    .module = 0x70,
    .libelle = "RelationServicesRepartition",
    .correctionImpossible = "Correction impossible pour la RelationServicesRepartition ",
});

void InscrireTableRelationsServicesRepartition()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationServicesRepartition.");
    PF::InscrireDeclaration();
    CrochetsServicesRepartition& services = CrochetsDesServicesRepartition();
    // Creating a service passes `seule` false and takes the ordinary adding. The reading of an old
    // stream passes true, its flags and counts having come with the services.
    services.LierFils = [](uint32_t pere, uint32_t fils, bool seule) {
        if (!seule)
            return AjouterRelationServicesRepartition(pere, fils);
        return PF::LierSeul(pere, fils);
    };
    services.PereDe = PereDeServiceRepartition;
    services.ParcourirFils = ParcourirFilsDeServiceRepartition;
    services.NombreDeFils = NombreDeFilsDeServiceRepartition;
    // Tied to the deletion of a service, so whoever deletes one need not undo its link first.
    // RetirerServiceRepartitionCourant counts on this when it asks for the remaining sons right
    // after a deletion.
    InscrireEtapeSuppression(TableServiceRepartition, 1, PF::DelierService);
}

TRelationServicesRepartition* RelationServicesRepartitionCourante()
{
    return Article<TRelationServicesRepartition>(TableRelationServicesRepartition);
}

uint32_t NombreRelationsServicesRepartition() { return Nombre(TableRelationServicesRepartition); }

bool AjouterRelationServicesRepartitionCourante() { return AjouterCourant(TableRelationServicesRepartition); }

bool AjouterRelationServicesRepartition(uint32_t pere, uint32_t fils) { return PF::Ajouter(pere, fils); }

bool SupprimerRelationServicesRepartitionCourante() { return PF::SupprimerCourant(); }

bool ChercherRelationServicesRepartition(uint32_t pere, uint32_t fils)
{
    return PF::ChercherLien(pere, fils);
}

bool ChercherPereDeServiceRepartition(uint32_t fils) { return PF::ChercherPere(fils); }

bool ChercherPereDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && ChercherPereDeServiceRepartition(XiNumeroCourant(s));
}

// The service is passed a second time as the answer to give when no relation names a father;
// callers recognise that case by `pere == n`.
uint32_t PereDeServiceRepartition(uint32_t service) { return PF::PereDe(service, service); }

uint32_t PereDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    // Zero means that no service is current, which is not the same as a service without father:
    // that one answers its own number.
    return s ? PereDeServiceRepartition(XiNumeroCourant(s)) : 0;
}

bool ParcourirFilsDeServiceRepartition(uint32_t pere, const std::function<bool()>& action)
{
    return PF::ParcourirFils(pere, action);
}

// Copies the numbers out of the walk, so a caller can change or delete the sons afterwards without
// disturbing a walk in progress.
std::vector<uint32_t> FilsDeServiceRepartition(uint32_t pere)
{
    std::vector<uint32_t> fils;
    ParcourirFilsDeServiceRepartition(pere, [&fils] {
        fils.push_back(XiNumeroCourant(ServiceRepartitionCourant()));
        return false;
    });
    return fils;
}

bool ParcourirFilsDuServiceRepartitionCourant(const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && ParcourirFilsDeServiceRepartition(XiNumeroCourant(s), action);
}

uint32_t NombreDeFilsDeServiceRepartition(uint32_t pere) { return PF::NombreDeFils(pere); }

uint32_t NombreDeFilsDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s ? NombreDeFilsDeServiceRepartition(XiNumeroCourant(s)) : 0;
}

bool VerifierRelationServicesRepartitionCourante(bool reparer, bool signaler)
{
    return PF::VerifierCourant(reparer, signaler);
}

std::string TracerRelationServicesRepartitionCourante(uint64_t champs, const std::string& suffixe,
                                                      int32_t indentation, bool idents, bool recursif)
{
    // `recursif` goes before `idents` here, the reverse of this function's own parameters; as both
    // are bool, a swap would compile without notice.
    return TracerCourant(TableRelationServicesRepartition, champs, suffixe, recursif, idents, indentation);
}
