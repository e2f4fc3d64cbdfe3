/*
 * Keeps the pairs that tie a course to a GEP service, and carries the name of the service's GEP
 * group back to the course. The two ends are declared once, course first and service second, and
 * the lookups, walks, creation and stream translation all work from that declaration. Registration
 * ties the links to the deletion of either end and hands the course code its hooks for group names
 * and for copying. Deleting a link is more than removing a record: the group name may first be
 * taken off the course's teacher relation, which needs the link still in place.
 */
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/CadreTablesLiens.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinRelationCoursRessource.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

using R = TRelationCoursServiceGEP;
// Index 3 belongs to the course end and index 4 to the service end; the table of ends below pairs
// them in that order.
constexpr int32_t IndexLienCours = 3, IndexLienService = 4;

using MiroirCoursService = MiroirGEP<R, "RelationCoursServiceGEP", "la">;
// The order matters: "Premier" in the calls below means the course and "Second" the service.
constexpr BoutDeLien BoutsCoursService[] = {
    {VOK_MEMBRE(R, Cours), &TableCours, IndexLienCours, MiroirCoursService::Incorrect<"NumeroCoursVok">},
    {VOK_MEMBRE(R, ServiceGEP), &TableServiceGEP, IndexLienService, MiroirCoursService::Incorrect<"NumeroServiceGEP">}};
using LiensCoursService = AccesLiens<R, TableRelationCoursServiceGEP, BoutsCoursService>;

constexpr uint64_t ChampLibelleCours = uint64_t(1) << 18;
// Bits 3, 4, 7, 8 and 9, that is 8 + 16 + 128 + 256 + 512 = 920.
constexpr uint64_t ChampsService = (1u << 3) | (1u << 4) | (1u << 7) | (1u << 8) | (1u << 9);

constexpr ChampTrace TraceRelation[] = {
    {"Cours = %d;", VOK_MEMBRE(R, Cours), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentCours,
     [](uint32_t n, int32_t indentation) { return TracerCours(n, ChampLibelleCours, "", false, false, indentation); }},
    {"ServiceGEP = %d;", VOK_MEMBRE(R, ServiceGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentServiceGEP,
     [](uint32_t n, int32_t indentation) {
         return TracerServiceGEPNumero(n, ChampsService, "", false, false, indentation);
     }},
};

// The copy of a course stands for the same services.
void CopierLiens(uint32_t source, uint32_t copie)
{
    // The source's links are gathered once, before the loop, so the links created on the way do
    // not lengthen it. A pair that already exists is refused and the loop simply goes on to the
    // next service.
    for (uint32_t service : LiensCoursService::SecondsDe(LiensCoursService::LiensDuPremier(source)))
        CreerRelationCoursServiceGEP(copie, service);
}

// The name of the service's GEP group; none for a service of a division.
std::string NomGroupeGEPDuService(uint32_t service)
{
    // GroupeOuDivision is a group number only when TypeGroupe is not 0. Without the test, a
    // division's number would be looked up among the groups and could give the name of an
    // unrelated one.
    return SurArticle(TableServiceGEP, service, std::string(), [](void* h) {
        const auto& s = *static_cast<const TServiceGEP*>(h);
        return s.TypeGroupe != 0 ? NomGroupeGEP(s.GroupeOuDivision) : std::string();
    });
}

} // namespace

constinit const Table TableRelationCoursServiceGEP = MiroirCoursService::Decrire(LiensCoursService::DecrirePaire({
    .module = 0x50,
    // Merges take the destination's link of the same pair.
    .trace = TraceRelation,
    // Old single streams: the course and the service by their ranks in their own blocks.
    .apresLecture = LiensCoursService::TraduireBoutsDuFlux<LiensCoursService::DispositionFluxPaire>,
}));

void InscrireTableRelationCoursServiceGEP()
{
    VOK_UNITE_INSCRITE();
    // Each link goes as its own deletion does, taking the course's GEP group name with it.
    LiensCoursService::Inscrire(RangSuppressionCours::RelationsGEP, RangSuppressionServiceGEP::RelationsCours,
                                [] { return SupprimerRelationCoursServiceGEPCourante(); });
    CrochetsDeLaVerificationCours().NomGroupeGEPCours = NomGroupeGEPDuCours;
    // This hook has no argument, so the current course is taken when the hook runs, not when it is
    // installed.
    CrochetsDesTextesCours().NomGroupeGEPCours = [] { return NomGroupeGEPDuCours(CoursCourant()); };
    CrochetsDesOperationsCours().CopierRelationsServiceGEP = CopierLiens;
}

bool ChercherRelationCoursServiceGEP(uint32_t cours, uint32_t service)
{
    return LiensCoursService::ChercherLien(cours, service);
}

std::string NomGroupeGEPDuCours(uint32_t cours)
{
    // The loop returns on its first pass, so only the first link counts. For a course linked to
    // services 5 and 9, service 5 decides: if it is given to a division the answer is empty, and 9
    // is not tried.
    for (uint32_t service : LiensCoursService::SecondsDe(LiensCoursService::LiensDuPremier(cours)))
        return NomGroupeGEPDuService(service);
    return {};
}

bool CreerRelationCoursServiceGEP(uint32_t cours, uint32_t service)
{
    return LiensCoursService::CreerLien(cours, service);
}

void OterNomGroupeGEPDuCours()
{
    R* r = AccesRelationCoursServiceGEP::Courant();
    if (!r || XiNumeroCourant(r) == 0)
        return;
    const uint32_t cours = r->Cours;
    const std::string nomGEP = NomGroupeGEPDuService(r->ServiceGEP);
    // The empty name has to stop here: further down it would equal the group name of a relation
    // that has none.
    if (nomGEP.empty() || !Existe(TableCours, cours) || StatutCoursDe(cours) != StatutCours::Enseignement ||
        ParenteCoursDe(cours) == ParenteCours::Fils)
        return;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    // The count is over weeks 1 to 52, so two teachers who share the course in different weeks
    // also end the work here.
    if (NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, annee) > 1)
        return;
    void* relations = Handle(TableRelationCoursRessource);
    if (!relations)
        return;
    // The search below moves the relation table; the guard puts its position back on leaving.
    XiPositionGuard garde(relations);
    // The search must come first: it makes the teacher's relation current, and both the name read
    // and the name cleared are those of the current relation. A group name that differs from the
    // GEP one is left alone.
    if (RessourceDuCoursAuRang(GenreRessource::Professeur, cours, 1, annee) && NomGroupeRelationCourante() == nomGEP)
        ModifierNomGroupeRelationCourante("");
}

bool SupprimerRelationCoursServiceGEPCourante(bool)
{
    R* r = AccesRelationCoursServiceGEP::Courant();
    if (!r || XiNumeroCourant(r) == 0)
        return false;
    return RunDataChange(Code(TableRelationCoursServiceGEP, 3), [&] {
        const uint32_t numero = XiNumeroCourant(r);
        // Reads the stored link again, so that the course and service used next come from the
        // table and not from unsaved values in the work record.
        if (!XiLireArticle(r, numero))
            return false;
        OterNomGroupeGEPDuCours();
        // The name had to go first, since it is found through this link. The link is then read
        // again by its number, because the deletion acts on the current record; if it can't be
        // read, nothing is deleted.
        return XiLireArticle(r, numero) && SupprimerCourant(TableRelationCoursServiceGEP, true);
    });
}

std::vector<uint32_t> RelationsCoursServiceGEPDuCours(uint32_t cours)
{
    // These are the numbers of the link records, not of the services.
    return LiensCoursService::LiensDuPremier(cours);
}

bool PourChaqueCoursDeServiceGEP(uint32_t service, const std::function<bool()>& routine)
{
    return LiensCoursService::ParcourirPremiersDuSecond(service, routine);
}

bool PourChaqueServiceGEPDeCours(uint32_t cours, const std::function<bool()>& routine)
{
    return LiensCoursService::ParcourirSecondsDuPremier(cours, routine);
}

void LireRelationsCoursServiceGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The table's apresLecture is built on this same layout; the two must stay paired for the
    // ranks read here to be translated.
    LireBlocParVersion(TableRelationCoursServiceGEP, flux, nombre, ajouter, LiensCoursService::DispositionFluxPaire);
}
