/*
 * Stores the links between timetable courses and forecast services, each with two flags, and lets
 * them be walked from either end. The public walks all go through RelationsCS, which picks the
 * links of one end by index, makes the other end current and can pass over links marked
 * impossible. Deleting a course or a service uses the same walk with a routine that removes each
 * link it meets. Links from old streams arrive with ranks in place of record numbers and are
 * translated right after reading.
 */
#include "forecast/services/WinRelationCoursServicePrevisionnel.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace cours_services_previsionnels {
namespace {

using TRCS = TRelationCoursServicePrevisionnel;
// Raw positions of the fields, used by the keys, the stored layouts, the trace and the searches
// below.
constexpr uint16_t RCours = offsetof(TRCS, Cours), RService = offsetof(TRCS, ServicePrevisionnel),
                   RImpossible = offsetof(TRCS, LienImpossible), RManuelle = offsetof(TRCS, CreationManuelle);
// The service must fill the four bytes right after the course, because the table's description is
// given the course's offset alone for the pair.
static_assert(RService == RCours + 4);

// After the forecast services and their MEF links of an old single stream.
constexpr int32_t RangAncienRelationsCours = 782;

// Course first, so that the links of one course lie together and the whole pair can be searched.
constexpr PartieCle CleCoursService[] = {{RCours, 4, ComparerCardinaux}, {RService, 4, ComparerCardinaux}};
// The same pair turned round: a walk from a service needs the service as the leading field.
constexpr PartieCle CleServiceCours[] = {{RService, 4, ComparerCardinaux}, {RCours, 4, ComparerCardinaux}};
constexpr PartieCle CleManuelle[] = {{RManuelle, 1, ComparerOctetInverse}};
// This key and the next put the impossible flag after one end, which groups the links of that end
// by flag.
constexpr PartieCle CleCoursImpossible[] = {{RCours, 4, ComparerCardinaux}, {RImpossible, 1, ComparerOctet}};
constexpr PartieCle CleServiceImpossible[] = {{RService, 4, ComparerCardinaux}, {RImpossible, 1, ComparerOctet}};
// Callers name an index by number through IndexRelationCoursService, so the order of this list
// must stay in step with those constants.
constexpr Index IndexRelations[] = {{true, CleCoursService},
                                    {false, CleServiceCours},
                                    {false, CleManuelle},
                                    {false, CleCoursImpossible},
                                    {false, CleServiceImpossible}};

// A relation naming a course or a service that is not there is dropped at load.
constexpr Champ ChampsRelations[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RCours, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {8, 4, RService, 4, Conversion::Reference, &TableServicePrevisionnel, RegleReference::Abandonner},
    {12, 1, RImpossible, 1},
    {13, 1, RManuelle, 1},
};
constexpr Disposition DispositionsRelations[] = {{TailleRelationCoursServicePrevisionnel, ChampsRelations}};
// The old layout has no Ident and puts the flags first, at bytes 0 and 1, with the course at 4 and
// the service at 8. The two numbers carry no reference conversion here, so they stay ranks until
// ApresLectureRelationCS.
constexpr Champ ChampsAvant10[] = {{0, 1, RImpossible, 1}, {1, 1, RManuelle, 1}, {4, 4, RCours, 4}, {8, 4, RService, 4}};
constexpr Disposition DispositionAvant10{TailleRelationCoursServicePrevisionnelAvant10, ChampsAvant10};

bool ApresLectureRelationCS(void* article, const Disposition& lue)
{
    // The layout is recognised by its address, so the reader must pass this very object and not a
    // copy. Links read with the current layout had their references converted field by field, and
    // translating them again would point them at other records.
    if (&lue != &DispositionAvant10)
        return true;
    // The ranks of the courses and services read before in the stream.
    return ChampTraduit(article, RCours, TableCours) && ChampTraduit(article, RService, TableServicePrevisionnel);
}

const TRCS& R(const void* a) { return *static_cast<const TRCS*>(a); }

// The two flags give offset 0 and size 0 because their text comes from the function, which
// receives the whole record.
constexpr ChampTrace TraceRelations[] = {
    {"Cours = %d;", RCours, 4, GenreTrace::Reference, nullptr, &TableCours, 1},
    {"ServicePrevisionnel = %d;", RService, 4, GenreTrace::Reference, nullptr, &TableServicePrevisionnel, 1},
    {"LienImpossible = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(R(a).LienImpossible != 0); }},
    {"CreationManuelle = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(R(a).CreationManuelle != 0); }},
};

// No repair: a relation naming a missing record goes.
void SansReparation() {}
constexpr ControleReference ReferencesRelations[] = {
    {RCours, &TableCours, false, "NumeroCours incorrect pour la relationCoursServicePrevisionnel ", nullptr,
     SansReparation},
    {RService, &TableServicePrevisionnel, false, "NumeroServicePrev incorrect pour la relationCoursServicePrevisionnel ",
     nullptr, SansReparation},
};

TRCS* RelationCS() { return RelationCoursServiceCourante(); }

// The relations of one end (by index, its 32-bit field first), the other end made current.
bool RelationsCS(int32_t index, uint16_t membre, uint32_t valeur, uint16_t autre, const Table& cible,
               const std::function<bool()>& routine, bool sauter)
{
    // The index must have `membre` as its leading field. The link itself is current when the
    // routine runs, which is what lets a routine delete it or read its flags.
    return ParcourirAutresBouts(TableRelationCoursServicePrevisionnel, index, membre, valeur, autre, cible, [&] {
        // Answering false passes to the next link without calling the routine. For a service
        // linked to courses 3, 5 and 9 with 5 impossible, the routine sees 3 and 9 when `sauter`
        // is true, and all three otherwise.
        if (sauter && RelationCS()->LienImpossible)
            return false;
        return routine();
    });
}

} // namespace
} // namespace cours_services_previsionnels

using namespace cours_services_previsionnels;

// A pair the destination holds already is taken, not added.
constinit const Table TableRelationCoursServicePrevisionnel =
    TablePrevision<TRCS, "RelationCoursServicePrevisionnel", "la relationCoursServicePrevisionnel">::DecrirePaires(
        0x78, IndexRelations, DispositionsRelations, TraceRelations, ReferencesRelations, RCours,
        IndexRelationCoursService::CoursService, {.apresLecture = ApresLectureRelationCS});

void InscrireTableRelationCoursServicePrevisionnel()
{
    // The steps below attach this table to the deletion of courses and of services, so neither of
    // those units has to know about the links.
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationCoursServicePrevisionnel);
    InscrireLecteurAncien(RangAncienRelationsCours, TableRelationCoursServicePrevisionnel, LireRelationsCoursServiceSequentiel);
    // A course or a forecast service deleted takes its links with it.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::ServicesPrevisionnels, [](uint32_t cours) {
        // Impossible links are not skipped here: one left behind would name a course that is gone.
        RelationsCS(IndexRelationCoursService::CoursService, RCours, cours, RService, TableServicePrevisionnel,
                  ActionSupprimerRelationCoursServicePrevisionnel, false);
    });
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::RelationsCours,
                             [](uint32_t service) {
                                 // The mirror case, by the index that leads with the service,
                                 // again with the impossible links included.
                                 RelationsCS(IndexRelationCoursService::ServiceCours, RService, service, RCours,
                                           TableCours, ActionSupprimerRelationCoursServicePrevisionnel, false);
                             });
    // A service linked to courses of the timetable is used.
    InscrireSondeUtilisation(TableServicePrevisionnel, BitUtilisationServicePrevisionnel::RelationsCours,
                             [](uint32_t service) {
                                 // The routine stops at the first course reached, so one link is
                                 // enough and the rest are not walked.
                                 return PourChaqueCoursDuServicePrevisionnel(service, [] { return true; });
                             });
}

TRelationCoursServicePrevisionnel* RelationCoursServiceCourante()
{
    return Article<TRCS>(TableRelationCoursServicePrevisionnel);
}

uint32_t NombreRelationsCoursService() { return Nombre(TableRelationCoursServicePrevisionnel); }

bool ChercherRelationCoursService(uint32_t cours, uint32_t service)
{
    // Both ends are given, so this looks for one exact pair, in the index that starts with the
    // course.
    return ChercherPaire(TableRelationCoursServicePrevisionnel, IndexRelationCoursService::CoursService, RCours,
                               cours, RService, service);
}

void InitialiserRelationCoursService() { InitialiserCourant(TableRelationCoursServicePrevisionnel); }

// Adds the current record as it stands: the course, the service and the flags have to be set
// beforehand through RelationCoursServiceCourante, normally after InitialiserRelationCoursService.
bool AjouterRelationCoursServiceCourante() { return AjouterCourant(TableRelationCoursServicePrevisionnel); }

// The parameter is ignored; the deletion runs the same way whatever the caller passes.
bool SupprimerRelationCoursServiceCourante(bool) { return SupprimerCourant(TableRelationCoursServicePrevisionnel, true); }

bool ActionSupprimerRelationCoursServicePrevisionnel()
{
    // The result of the deletion is not passed on. Answering false keeps the walk going, so this
    // routine clears all the links a walk presents instead of stopping after the first.
    SupprimerRelationCoursServiceCourante(true);
    return false;
}

bool PourChaqueCoursDuServicePrevisionnel(uint32_t service, const std::function<bool()>& routine, bool sauter)
{
    // The index and the leading field must change together: here the service leads and the course
    // is the end made current.
    return RelationsCS(IndexRelationCoursService::ServiceCours, RService, service, RCours, TableCours, routine, sauter);
}

bool PourChaqueCoursDuServicePrevisionnelCourant(const std::function<bool()>& routine, bool sauter)
{
    // The current service's number is read once, before the walk starts, so a routine that moves
    // to another service does not change which links are walked.
    return PourChaqueCoursDuServicePrevisionnel(NumeroDuCourant(TableServicePrevisionnel), routine, sauter);
}

bool PourChaqueServiceDuCours(uint32_t cours, const std::function<bool()>& routine, bool sauter)
{
    // The reverse direction: the course leads and each linked service becomes current in turn.
    return RelationsCS(IndexRelationCoursService::CoursService, RCours, cours, RService, TableServicePrevisionnel,
                     routine, sauter);
}

bool PourChaqueServiceDuCoursCourant(const std::function<bool()>& routine, bool sauter)
{
    return PourChaqueServiceDuCours(NumeroDuCourant(TableCours), routine, sauter);
}

bool PourChaqueRelationCoursDuServicePrevisionnelCourant(const std::function<bool()>& routine, bool sauter)
{
    // The same walk as by course: at each step both the link and its course are current, so a
    // routine interested in the link reads it through RelationCoursServiceCourante.
    return PourChaqueCoursDuServicePrevisionnelCourant(routine, sauter);
}

std::string TexteLienImpossibleRelationCourante()
{
    const TRCS* r = RelationCS();
    // The flag is read only when a stored link is current; with no record, or number 0, the text
    // is the one for false.
    return TexteVraiFaux(r && NumeroDuCourant(TableRelationCoursServicePrevisionnel) != 0 && r->LienImpossible);
}

std::string TexteCreationManuelleRelationCoursService()
{
    const TRCS* r = RelationCS();
    // Same precaution as for the impossible flag: an initialised but unsaved record has number 0
    // and gives the text for false.
    return TexteVraiFaux(r && NumeroDuCourant(TableRelationCoursServicePrevisionnel) != 0 && r->CreationManuelle);
}

bool VerifierRelationsCoursService(bool reparer, bool signaler)
{
    // The tests are not written here: they come from ReferencesRelations, given in the table's
    // description, where both the course and the service are controlled.
    return Verifier(TableRelationCoursServicePrevisionnel, reparer, signaler);
}


void LireRelationsCoursServiceSequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The layout object passed here is the one whose address ApresLectureRelationCS compares, and
    // that match is what starts the translation of the ranks. The courses and services must
    // therefore have been read earlier in the stream, which the reader's rank arranges.
    LireBlocParVersion(TableRelationCoursServicePrevisionnel, flux, nombre, ajouter, DispositionAvant10);
}
