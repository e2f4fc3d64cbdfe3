/*
 * Stores which ClassePrev service is the child of which other, as small records holding a parent
 * number and a child number. One index leads from a parent to its children, the other from a child
 * back to its relations. Lookups and walks work on the table's shared current record, so they move
 * it. The service side reaches these relations through a deletion step and a set of hooks, both
 * put in place by the registration function.
 */
#include "forecast/WinRelationServicesClassePrev.h"

#include "forecast/WinServiceClassePrev.h"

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
constexpr uint16_t RPereC = offsetof(TRelPFC, ServicePere), RFilsC = offsetof(TRelPFC, ServiceFils);

// The parent leads, so relations of one parent sit next to each other: (5,2), (5,9), (7,1).
// RelationsDuPereC depends on this order.
constexpr PartieCle ClePereFilsC[] = {{RPereC, 4, ComparerCardinaux}, {RFilsC, 4, ComparerCardinaux}};
constexpr PartieCle CleFilsC[] = {{RFilsC, 4, ComparerCardinaux}};
constexpr Index IndexPeresFilsC[] = {{true, ClePereFilsC}, {false, CleFilsC}};

// A relation whose two services are not both there is dropped at load.
constexpr Champ ChampsPeresFilsC[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RPereC, 4, Conversion::Reference, &TableServiceClassePrev, RegleReference::Abandonner},
    {8, 4, RFilsC, 4, Conversion::Reference, &TableServiceClassePrev, RegleReference::Abandonner},
};
constexpr Disposition DispositionsPeresFilsC[] = {{TailleRelationServicesClassePrev, ChampsPeresFilsC}};

constexpr ChampTrace TracePeresFilsC[] = {
    {"ServicePere = %d;", RPereC, 4, GenreTrace::Reference, nullptr, &TableServiceClassePrev, 1},
    {"ServiceFils = %d;", RFilsC, 4, GenreTrace::Reference, nullptr, &TableServiceClassePrev, 1},
};

// Order matters: VerifierRelationsServicesClassePrev takes entry 0 for its parent message and
// entry 1 for its child message.
constexpr ControleReference ReferencesPeresFilsC[] = {
    {RPereC, &TableServiceClassePrev, false, "NumeroServicePere incorrect pour le RelationServicesClassePrev "},
    {RFilsC, &TableServiceClassePrev, false, "NumeroServiceFils incorrect pour le RelationServicesClassePrev "},
};

TRelPFC* RelationPFCCourante() { return RelationServicesClassePrevCourante(); }

// Seeks the first relation of the parent, then goes on while ServicePere still matches. An action
// returning true ends the walk and false asks for the next relation; parent 0 gives false at once.
bool RelationsDuPereC(uint32_t pere, const std::function<bool()>& action)
{
    return pere != 0 && ParcourirDepuisCle(
                            TableRelationServicesClassePrev, IndexRelationServicesClassePrev::PereFils,
                            [pere](void* a) { Poser32(a, RPereC, pere); },
                            [pere](const void* a) { return Lire32(a, RPereC) == pere; }, action);
}

// Gives record numbers rather than a live walk, so a caller can delete the relations while going
// through the list.
std::vector<uint32_t> RelationsDuFilsC(uint32_t fils)
{
    return NumerosAvecValeur(TableRelationServicesClassePrev, IndexRelationServicesClassePrev::Fils, RFilsC, fils);
}

// Takes the parent from the first relation found for the child, and gives 0 when there is none.
uint32_t PereDeC(uint32_t fils)
{
    const std::vector<uint32_t> r = RelationsDuFilsC(fils);
    return r.empty() ? 0
                     : SurArticle(TableRelationServicesClassePrev, r.front(), 0u,
                                  [](void* a) { return static_cast<TRelPFC*>(a)->ServicePere; });
}

// Reads each child into the current service record before calling the action. A child that cannot
// be read counts as false, so the walk passes on to the next one.
bool FilsDuPereC(uint32_t pere, const std::function<bool()>& action)
{
    void* s = Handle(TableServiceClassePrev);
    TRelPFC* r = RelationPFCCourante();
    if (!s || !r || pere == 0)
        return false;
    XiPositionGuard garde(s);
    return RelationsDuPereC(pere, [&] { return XiLireArticle(s, r->ServiceFils) && action(); });
}

uint32_t NombreFilsC(uint32_t pere)
{
    uint32_t n = 0;
    // The comma counts the relation and then yields false to keep walking: three children give
    // three calls and n = 3. Parent 0 gives 0.
    RelationsDuPereC(pere, [&] { return ++n, false; });
    return n;
}

std::string TraceRelationPFC() { return TracerRelationServicesClassePrevCourante(1); }

} // namespace
} // namespace peres_fils_classe_prev

using namespace peres_fils_classe_prev;

// The merge key is the 8 bytes starting at ServicePere, which is the full pair only while
// ServiceFils directly follows it in the record.
const Table TableRelationServicesClassePrev{
    .nom = "RELATIONSERVICESCLASSEPREV",
    .module = 0x89,
    .tailleArticle = sizeof(TRelPFC),
    .index = IndexPeresFilsC,
    .dispositions = DispositionsPeresFilsC,
    // A pair the destination holds already is matched, not added.
    .membreCle = RPereC,
    .largeurCle = 8,
    .indexCle = IndexRelationServicesClassePrev::PereFils,
    .libelle = "RelationServicesClassePrev",
    .trace = TracePeresFilsC,
    .champsIdentifiants = uint64_t(1),
    .correctionImpossible = "Correction impossible pour le RelationServicesClassePrev ",
    .references = ReferencesPeresFilsC,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TRelPFC>,
    .verifier = VerifierRelationsServicesClassePrev,
};

void InscrireTableRelationsServicesClassePrev()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationServicesClassePrev);
    // A child deleted leaves its parent; a parent deleted has lost its children already.
    InscrireEtapeSuppression(TableServiceClassePrev, RangSuppressionServiceClassePrev::Pere, [](uint32_t service) {
        // The numbers are gathered before the first deletion, since each deletion changes the
        // index they come from.
        for (uint32_t r : RelationsDuFilsC(service))
            AvecArticle(TableRelationServicesClassePrev, r, [] { return SupprimerRelationServicesClassePrev(true); });
        // Yields false after each deletion so that the walk reaches the parent's other relations.
        RelationsDuPereC(service, [] { return SupprimerRelationServicesClassePrev(true), false; });
    });
    // These hooks let the service code walk, count, find and link children without calling this
    // table directly.
    CrochetsServicesClassePrev& services = CrochetsDesServicesClassePrev();
    services.ParcourirFils = FilsDuPereC;
    services.NombreDeFils = NombreFilsC;
    services.Pere = PereDeC;
    services.LierFils = AjouterRelationServicesClassePrev;
}

TRelationServicesClassePrev* RelationServicesClassePrevCourante() { return Article<TRelPFC>(TableRelationServicesClassePrev); }

uint32_t NombreRelationsServicesClassePrev() { return Nombre(TableRelationServicesClassePrev); }

// Refuses a service as its own parent, such as (5,5), and a pair in which either service does not
// exist. Only the relation is written here; the two service records are left as they are.
bool AjouterRelationServicesClassePrev(uint32_t pere, uint32_t fils)
{
    if (!RelationPFCCourante() || pere == fils || !ServiceClassePrevExiste(pere) || !ServiceClassePrevExiste(fils))
        return false;
    return Creer(TableRelationServicesClassePrev, [&](void* a) {
        Poser32(a, RPereC, pere);
        Poser32(a, RFilsC, fils);
    });
}

// Acts on the current relation, so callers must have read it first. The argument has no effect:
// true is passed on in both cases.
bool SupprimerRelationServicesClassePrev(bool) { return SupprimerCourant(TableRelationServicesClassePrev, true); }

// On success both current records have moved: the relation to the one found, the service to the
// parent. Callers that still need the child must keep its number.
bool ChercherPereDuServiceClassePrev(uint32_t fils)
{
    TRelPFC* r = RelationPFCCourante();
    void* s = Handle(TableServiceClassePrev);
    if (!r || !s || fils == 0)
        return false;
    // Clears what the previous relation left in the shared record, so the seek starts from the
    // child number alone.
    std::memset(r, 0, sizeof *r);
    r->ServiceFils = fils;
    XiChercher(r, IndexRelationServicesClassePrev::Fils);
    return XiResultat == 1 && XiLireArticle(s, r->ServicePere);
}

// When this returns true the current service is no longer the child but its parent.
// PereServiceClassePrevCourant gives the number alone.
bool AUnPereServiceClassePrevCourant() { return ChercherPereDuServiceClassePrev(NumeroServiceClassePrevCourant()); }

uint32_t PereServiceClassePrevCourant() { return PereDeC(NumeroServiceClassePrevCourant()); }

bool VerifierRelationsServicesClassePrev(bool reparer, bool signaler)
{
    TRelPFC* r = RelationPFCCourante();
    if (!r)
        return true;
    return VerifierChaqueArticle(
        TableRelationServicesClassePrev,
        [r](bool reparer, bool signaler) {
            // Kept because the tests and repairs below can move the current relation; both lambdas
            // come back to it by this number.
            const uint32_t relation = XiNumeroCourant(r);
            const std::string impossible = TableRelationServicesClassePrev.correctionImpossible;
            const auto supprimer = [r, relation] {
                if (XiLireArticle(r, relation))
                    SupprimerRelationServicesClassePrev(true);
            };
            const auto relu = [r, relation] { return XiLireArticle(r, relation); };
            // The child is tested only if the parent check returned true. Each test rereads the
            // relation first, so a relation that can no longer be read fails the test.
            return VerifierAvecReparation(
                       reparer, signaler, ReferencesPeresFilsC[0].incorrect, impossible,
                       [&] { return relu() && ServiceClassePrevExiste(r->ServicePere); }, [] {}, TraceRelationPFC,
                       supprimer) &&
                   VerifierAvecReparation(
                       reparer, signaler, ReferencesPeresFilsC[1].incorrect, impossible,
                       [&] { return relu() && ServiceClassePrevExiste(r->ServiceFils); }, [] {}, TraceRelationPFC,
                       supprimer);
        },
        reparer, signaler);
}

// TracerCourant takes the indentation last, while it comes before the two flags here. Integers and
// booleans convert silently, so a swapped argument would still compile.
std::string TracerRelationServicesClassePrevCourante(uint64_t champs, const std::string& suffixe,
                                                     int32_t indentation, bool recursif, bool idents)
{
    return TracerCourant(TableRelationServicesClassePrev, champs, suffixe, recursif, idents, indentation);
}

std::string TracerRelationServicesClassePrev(uint32_t relation, uint64_t champs, const std::string& suffixe,
                                             int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableRelationServicesClassePrev, relation, champs, suffixe, recursif, idents, indentation);
}
