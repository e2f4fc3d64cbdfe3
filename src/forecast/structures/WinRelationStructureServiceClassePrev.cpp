/*
 * Keeps the pairs that tie a structure of the forecast classes to the class services it groups,
 * and lets them be walked from either end. In memory both ends are record numbers, while the base
 * file holds Idents, so the service end is translated by hooks of the table's declaration after
 * reading, before writing and during a merge. Creation refuses ends that do not exist and pairs
 * already linked. A search leaves the pair it finds current and the deletion acts on the current
 * pair, so a caller searches first, then deletes. A routine that returns true ends its walk, and
 * the walk then returns true.
 */
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace relations_structures_services {
namespace {

using TRSS = TRelationStructureServiceClassePrev;
// Eight bytes precede the two 4-byte record numbers, hence 16 in memory, against 12 in the file. A
// member added to the record fails the assertion instead of silently shifting the offsets used
// below.
constexpr uint16_t RssStructure = offsetof(TRSS, StructureClassePrev), RssService = offsetof(TRSS, ServiceClassePrev);
static_assert(sizeof(TRSS) == 16 && RssStructure == 8 && RssService == 12);

constexpr auto CleStructureService = CleLien(RssStructure, RssService);
constexpr auto CleServiceStructure = CleLien(RssService, RssStructure);
// The order follows the constants of IndexRelationStructureService: the first entry is index 3,
// the second index 4. Uniqueness is asked of the first alone, which is enough because both hold
// the same pairs.
constexpr Index IndexRelationsSS[] = {{true, CleStructureService}, {false, CleServiceStructure}};

// A relation naming a structure that is not there is dropped at load; the service is resolved through the
// services' unit (ApresLectureRelationSS).
constexpr Champ ChampsRelationsSS[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RssStructure, 4, Conversion::Reference, &TableStructureClassePrev, RegleReference::Abandonner},
    {8, 4, RssService, 4},
};
constexpr Disposition DispositionsRelationsSS[] = {{TailleRelationStructureServiceClassePrev, ChampsRelationsSS}};

const TRSS& RSS(const void* a) { return *static_cast<const TRSS*>(a); }

bool ServiceLuSS(uint32_t& valeur)
{
    // An Ident of no service drops the relation, 0 included.
    return valeur != 0 && IdentLu(ServiceClassePrevDIdent, valeur);
}

// ServiceLuSS replaces the Ident just read with the service's record number, in place in the
// article.
bool ApresLectureRelationSS(void* article, const Disposition&) { return ChampLu(article, RssService, ServiceLuSS); }

void ApresEcritureRelationSS(const void* article, uint8_t* fichier)
{
    // Offset 8 is the service's place in the file record, as in ChampsRelationsSS. The Ident
    // written here undoes the translation of ApresLectureRelationSS; a record number left there
    // would be taken for an Ident at the next load.
    octets::PutU32(fichier + 8, ParCrochet(IdentServiceClassePrev, RSS(article).ServiceClassePrev));
}

// The details read into infos are dropped: a service exists when ServiceDeStructure can describe
// it.
bool ExisteServiceSS(uint32_t service)
{
    TServiceDeStructure infos;
    return ServiceDeStructure(service, infos);
}

// A merge: the service of the source base made the destination's.
bool PreparerFusionRelationSS(void* article, const TypeTransfertBases&)
{
    // A translation that ends on service 0 is refused too, since ChercherRelationStructureService
    // could not find such a pair again.
    return TraduireChamp(article, RssService, "SERVICECLASSEPREV") && Lire32(article, RssService) != 0;
}

uint32_t IdentServiceSS(uint32_t n) { return ParCrochet(IdentServiceClassePrev, n); }
std::string TracerServiceSS(uint32_t n, int32_t indentation)
{
    // The short form: the record number alone.
    return n != 0 ? TracerServiceClassePrev(n, uint64_t(1), "", indentation) : std::string();
}

constexpr ChampTrace TraceRelationsSS[] = {
    {"StructureClassePrev = %d;", RssStructure, 4, GenreTrace::Reference, nullptr, &TableStructureClassePrev, 1},
    {"ServiceClassePrev = %d;", RssService, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentServiceSS,
     TracerServiceSS},
};

// No repair: a relation naming a missing record goes.
void SansReparationSS() {}
// The structure is checked through its table; the service has no table here, so ExisteServiceSS
// answers for it.
constexpr ControleReference ReferencesRelationsSS[] = {
    {RssStructure, &TableStructureClassePrev, false, "NumeroStructure incorrect pour le RelationStructureServiceClassePrev ",
     nullptr, SansReparationSS},
    {RssService, nullptr, false, "NumeroService incorrect pour le RelationStructureServiceClassePrev ", ExisteServiceSS,
     SansReparationSS},
};

TRSS* RelationSS() { return RelationStructureServiceCourante(); }

} // namespace
} // namespace relations_structures_services

using namespace relations_structures_services;

// A pair the destination holds already is taken, not added.
constinit const Table TableRelationStructureServiceClassePrev =
    TablePrevision<TRSS, "RelationStructureServiceClassePrev", "le RelationStructureServiceClassePrev">::DecrirePaires(
        0x8C, IndexRelationsSS, DispositionsRelationsSS, TraceRelationsSS, ReferencesRelationsSS, RssStructure,
        IndexRelationStructureService::StructureService,
        {
            .preparerFusion = PreparerFusionRelationSS,
            .apresLecture = ApresLectureRelationSS,
            .apresEcriture = ApresEcritureRelationSS,
        });

void InscrireTableRelationStructureService()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationStructureServiceClassePrev);
}

TRelationStructureServiceClassePrev* RelationStructureServiceCourante()
{
    return Article<TRSS>(TableRelationStructureServiceClassePrev);
}

uint32_t NombreRelationsStructureService() { return Nombre(TableRelationStructureServiceClassePrev); }

bool CreerRelationStructureService(uint32_t structure, uint32_t service)
{
    // Both ends and the duplicate are tested before anything is created, so a refusal adds no
    // record. After a refusal for a duplicate, the existing pair is the current one.
    if (!Existe(TableStructureClassePrev, structure) || !ExisteServiceSS(service) ||
        ChercherRelationStructureService(structure, service))
        return false;
    return Creer(TableRelationStructureServiceClassePrev, [&](void* a) {
        Poser32(a, RssStructure, structure);
        Poser32(a, RssService, service);
    });
}

bool SupprimerRelationStructureServiceCourante()
{
    void* h = Handle(TableRelationStructureServiceClassePrev);
    // Without a current relation nothing is deleted and the result is false.
    return h && XiNumeroCourant(h) != 0 && SupprimerCourant(TableRelationStructureServiceClassePrev, true);
}

bool ChercherRelationStructureService(uint32_t structure, uint32_t service)
{
    return structure != 0 && service != 0 &&
           ChercherPaire(TableRelationStructureServiceClassePrev, IndexRelationStructureService::StructureService,
                         RssStructure, structure, RssService, service);
}

bool PourChaqueServiceDeStructure(uint32_t structure, const std::function<bool(uint32_t service)>& routine)
{
    // The walk starts at the first key of the structure and ends when the structure changes: with
    // the pairs (4, 2), (4, 9) and (5, 1), structure 4 gives services 2 and 9, then stops at (5,
    // 1).
    return structure != 0 &&
           ParcourirDepuisCle(
               TableRelationStructureServiceClassePrev, IndexRelationStructureService::StructureService,
               [=](void* a) { Poser32(a, RssStructure, structure); },
               [=](const void* a) { return RSS(a).StructureClassePrev == structure; },
               [&] { return routine(RelationSS()->ServiceClassePrev); });
}

bool PourChaqueStructureDuService(uint32_t service, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationStructureServiceClassePrev,
                                IndexRelationStructureService::ServiceStructure, RssService, service, RssStructure,
                                TableStructureClassePrev, routine);
}

uint32_t NombreServicesStructure(uint32_t structure)
{
    uint32_t n = 0;
    // The comma expression counts the service, then returns false so that the walk goes on to the
    // end.
    PourChaqueServiceDeStructure(structure, [&](uint32_t) { return ++n, false; });
    return n;
}

bool PremierServiceFeuilleDeStructure(uint32_t structure, uint32_t& service)
{
    // Cleared first, so that a caller may test the service against 0 instead of the result when no
    // leaf is found.
    service = 0;
    return PourChaqueServiceDeStructure(structure, [&](uint32_t s) {
        TServiceDeStructure infos;
        // A service that cannot be described or that has sub-services is passed over, and the walk
        // tries the next one.
        if (!ServiceDeStructure(s, infos) || infos.AvecSousServices)
            return false;
        service = s;
        return true;
    });
}

bool VerifierRelationsStructureService(bool reparer, bool signaler)
{
    return Verifier(TableRelationStructureServiceClassePrev, reparer, signaler);
}

std::string TracerRelationStructureService(uint32_t relation, uint64_t champs, const std::string& suffixe,
                                           int32_t indentation, bool recursif, bool idents)
{
    // Tracer takes recursif and idents before indentation, unlike this function; bool and integer
    // convert to each other, so a swap would compile unnoticed.
    return Tracer(TableRelationStructureServiceClassePrev, relation, champs, suffixe, recursif, idents, indentation);
}
