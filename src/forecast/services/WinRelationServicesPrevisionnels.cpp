/*
 * Keeps the parent-child links of the forecast services through the PF template, and adds what is
 * particular to this table: a rule for merging bases, and a step run when a service is deleted
 * that removes its links and corrects the parent's counts. Both hooks are wired in by the table
 * constant and the registering function. Most public functions only forward to PF; the last ones
 * walk the services of a class, parents first found by key and then, on request, their children.
 */
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/services/PeresFilsServices.h"
#include "forecast/services/ArticleServicePrevisionnel.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace peres_fils_previsionnels {
namespace {

using TRelPF = TRelationServicesPrevisionnels;

constexpr BoutDeLien BoutsPeresFils[] =
    VOK_BOUTS_PERES_FILS(TRelPF, Pere, Fils, TableServicePrevisionnel, IndexRelationServicesPrevisionnels,
                         "la RelationServicesPrevisionnels", "ServicesPrevisionnels père = %d;",
                         "ServicesPrevisionnels fils = %d;");
// A child may come with several parents; the check reports it.
using PF = PeresFilsServices<TRelPF, TableRelationServicesPrevisionnels, TServicePrevisionnel, TableServicePrevisionnel,
                             BoutsPeresFils, false>;

TRelPF* RelationPFCourante() { return RelationServicesPrevisionnelsCourante(); }

// A source relation whose child already has a parent in the destination is not added: the child keeps it.
bool PreparerFusionPereFils(void* article, const TypeTransfertBases&)
{
    // A copy by value, since the searches below write over the record that `article` points to.
    const TRelPF source = *static_cast<TRelPF*>(article);
    // Searches by child alone, so a child linked to any parent at all counts, not just one linked
    // to the parent of the source relation.
    const std::vector<uint32_t> existantes = PF::RelationsDuFils(source.Fils);
    // The seek used the work record, which is the one to add.
    std::memcpy(article, &source, sizeof source);
    if (existantes.empty())
        return true;
    // When the child has several relations here, the first one found decides which parent it
    // keeps.
    const uint32_t pere = SurArticle(TableRelationServicesPrevisionnels, existantes.front(), 0u,
                                     [](void* a) { return static_cast<TRelPF*>(a)->Pere; });
    PF::PointerVersLePere(pere, source.Fils);
    // Restored a second time because reading the existing relation used the work record again. The
    // caller finds its source relation intact even though the answer is false.
    std::memcpy(article, &source, sizeof source);
    return false;
}

// A deleted child leaves its parent one child fewer (and one group fewer when the parent has split hours); a
// parent left without children gets its forecast course back.
void RetirerDuPere(uint32_t service)
{
    // The work record serves in turn for the deleted service and for each of its parents, so
    // nothing read from it before a new read may be relied on afterwards.
    auto* s = Article<TServicePrevisionnel>(TableServicePrevisionnel);
    if (!s)
        return;
    // Puts the current service back on every way out, as the reads below move it.
    XiPositionGuard garde(s);
    if (!XiLireArticle(s, service))
        return;
    // A deleted parent only loses its relations; no count is corrected, since the record that
    // holds the counts is itself going away.
    if (s->EstPere) {
        // Children that could not go are left standing alone.
        PF::RelationsDuPere(service, [] { return SupprimerRelationServicesPrevisionnels(true), false; });
        return;
    }
    // The relation numbers are all gathered before the first deletion. A child may have several
    // parents, and each of them is corrected in turn.
    for (uint32_t relation : PF::RelationsDuFils(service)) {
        TRelPF* r = RelationPFCourante();
        if (!XiLireArticle(r, relation))
            continue;
        // Saved before the deletion, because `r` is the table's work record and need not hold this
        // relation afterwards.
        const uint32_t pere = r->Pere;
        SupprimerRelationServicesPrevisionnels(true);
        if (!XiLireArticle(s, pere))
            continue;
        // The old count is kept for the notice to the dependants. With 3 children, `avant` is 3,
        // the field becomes 2, and the notice carries -1, 3 and 2.
        const int32_t avant = s->NombreDeFils;
        if (s->NombreDeFils > 0)
            --s->NombreDeFils;
        // The group count falls only when the parent has split hours: 2 groups with a
        // DureeDedoublee of 1.5 become 1, but stay 2 when DureeDedoublee is 0.
        if (s->NombreDeGroupes > 0 && s->DureeDedoublee > 0)
            --s->NombreDeGroupes;
        // The base is marked as modified only when the parent was really written.
        if (XiModifier(s))
            MarkCurrentBaseModified();
        // The changed field is designated by its byte offset in the record, so it follows the
        // structure if its layout changes.
        const uint16_t champ = offsetof(TServicePrevisionnel, NombreDeFils);
        ChangerDansDependants(TableServicePrevisionnel, pere, {champ, -1, double(avant), double(s->NombreDeFils)});
    }
}

} // namespace
} // namespace peres_fils_previsionnels

using namespace peres_fils_previsionnels;

constinit const Table TableRelationServicesPrevisionnels = PF::Decrire({
    .nom = "RELATIONSERVICESPREVISIONNELS",
    .module = 0x72,
    .libelle = "RelationServicesPrevisionnels",
    .champsIdentifiants = uint64_t(1),
    .correctionImpossible = "Correction impossible pour la RelationServicesPrevisionnels ",
    .preparerFusion = PreparerFusionPereFils,
});

void InscrireTableRelationsServicesPrevisionnels()
{
    VOK_UNITE_INSCRITE();
    PF::InscrireDeclaration();
    // The step runs at the Pere rank of a service's deletion. RetirerDuPere still has to read the
    // service then, to know whether it is a parent.
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::Pere, RetirerDuPere);
}

TRelationServicesPrevisionnels* RelationServicesPrevisionnelsCourante()
{
    return Article<TRelPF>(TableRelationServicesPrevisionnels);
}

uint32_t NombreRelationsServicesPrevisionnels() { return Nombre(TableRelationServicesPrevisionnels); }

bool AjouterRelationServicesPrevisionnelsCourante() { return AjouterCourant(TableRelationServicesPrevisionnels); }

bool AjouterRelationServicesPrevisionnels(uint32_t pere, uint32_t fils) { return PF::Ajouter(pere, fils); }

bool SupprimerRelationServicesPrevisionnels(bool) { return PF::SupprimerCourant(); }

bool ChercherPereDuServicePrevisionnel(uint32_t fils) { return PF::ChercherPere(fils); }

// Takes the number of the current service before searching. On success the parent has replaced it
// as the current service.
bool ChercherPereDuServicePrevisionnelCourant()
{
    return ChercherPereDuServicePrevisionnel(NumeroDuCourant(TableServicePrevisionnel));
}

// The filter answers true for a child to pass over, so a nonzero Desactive hides the child from
// the action. Without `sauterDesactives` no filter is given.
bool PourChaqueFilsServicePrevisionnel(uint32_t pere, const std::function<bool()>& action, bool sauterDesactives)
{
    if (!sauterDesactives)
        return PF::ParcourirFils(pere, action);
    return PF::ParcourirFils(pere, action,
                             [](const void* s) { return static_cast<const TServicePrevisionnel*>(s)->Desactive != 0; });
}

bool PourChaqueFilsServicePrevisionnelCourant(const std::function<bool()>& action, bool sauterDesactives)
{
    return PourChaqueFilsServicePrevisionnel(NumeroDuCourant(TableServicePrevisionnel), action, sauterDesactives);
}

uint32_t NombreFilsServicePrevisionnel(uint32_t pere) { return PF::NombreDeFils(pere); }

bool LierFilsServicePrevisionnelSeul(uint32_t pere, uint32_t fils) { return PF::LierSeul(pere, fils); }

bool PourChaqueRelationServicesPrevisionnels(int32_t index, const std::function<bool()>& action)
{
    return Parcourir(TableRelationServicesPrevisionnels, index, action);
}

bool VerifierRelationServicesPrevisionnelsCourante(bool reparer, bool signaler)
{
    return PF::VerifierCourant(reparer, signaler);
}

bool VerifierRelationsServicesPrevisionnels(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationServicesPrevisionnels, PF::VerifierCourant, reparer, signaler);
}

// Parent numbers are collected first and the routine is called afterwards, so the routine may move
// the current service without upsetting the key search.
bool PourChaqueServiceDeLaClasse(uint32_t classe, const std::function<bool()>& routine, bool fils)
{
    // Class 0 is refused, otherwise the key would match the parents whose Classe is 0.
    if (classe == 0 || !Handle(TableServicePrevisionnel))
        return false;
    const std::vector<uint32_t> peres = NumerosDeCle<TServicePrevisionnel>(
        TableServicePrevisionnel, IndexServicePrevisionnel::PereClasseMatiere,
        [classe](TServicePrevisionnel& s) {
            // Fills the key where the search starts. For class 12 it is (1, 12, 0, 0), ahead of
            // the class's subjects and modalities; the test below then holds until EstPere or
            // Classe differs, for instance at the first parent of class 13.
            s.EstPere = 1;
            s.Classe = classe;
            s.Matiere = 0;
            s.ModaliteDElection = 0;
        },
        [classe](const TServicePrevisionnel& s) { return s.EstPere == 1 && s.Classe == classe; });
    return ParcourirPeresEtFils(TableServicePrevisionnel, peres, routine,
                                [fils](uint32_t pere, const std::function<bool()>& r) {
                                    // Without `fils` this gives false at once and no child is
                                    // visited. With it, a true answer from the routine on a child
                                    // is handed back to the walk of the parents.
                                    return fils && PourChaqueFilsServicePrevisionnel(pere, r);
                                });
}

bool PourChaqueServiceDeLaClasseCourante(const std::function<bool()>& routine, bool fils)
{
    return PourChaqueServiceDeLaClasse(NumeroDuCourant(TableClasse), routine, fils);
}
