/*
 * Links forecast services as parent and child, and copies the link into the service records, which
 * carry their own parent number and parent flag. Adding a relation rewrites both services; reading
 * or merging one corrects the child's parent number. When a service is deleted, a registered step
 * removes its relations and updates the counts of the parent it leaves. Relation and service each
 * have one shared current record, so the code saves numbers and rereads records around calls that
 * move them.
 */
#include "forecast/WinRelationServicesPrevisionnels.h"

#include "forecast/WinServicePrevisionnel.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace peres_fils_previsionnels {
namespace {

using TRelPF = TRelationServicesPrevisionnels;
constexpr uint16_t RPere = offsetof(TRelPF, Pere), RFils = offsetof(TRelPF, Fils);

// Parent first, then child, so a seek on the parent alone lands on the start of its group. The
// second index serves the opposite question, from child to parent.
constexpr PartieCle ClePereFils[] = {{RPere, 4, ComparerCardinaux}, {RFils, 4, ComparerCardinaux}};
constexpr PartieCle CleFils[] = {{RFils, 4, ComparerCardinaux}};
constexpr Index IndexPeresFils[] = {{true, ClePereFils}, {false, CleFils}};

// A relation whose two services are not both there is dropped at load.
constexpr Champ ChampsPeresFils[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RPere, 4, Conversion::Reference, &TableServicePrevisionnel, RegleReference::Abandonner},
    {8, 4, RFils, 4, Conversion::Reference, &TableServicePrevisionnel, RegleReference::Abandonner},
};
constexpr Disposition DispositionsPeresFils[] = {{TailleRelationServicesPrevisionnels, ChampsPeresFils}};

constexpr ChampTrace TracePeresFils[] = {
    {"ServicesPrevisionnels père = %d;", RPere, 4, GenreTrace::Reference, nullptr, &TableServicePrevisionnel, 1},
    {"ServicesPrevisionnels fils = %d;", RFils, 4, GenreTrace::Reference, nullptr, &TableServicePrevisionnel, 1},
};

// The check of the current relation picks its messages by position: 0 for the parent, 1 for the
// child.
constexpr ControleReference ReferencesPeresFils[] = {
    {RPere, &TableServicePrevisionnel, false, "NumeroServicePere incorrect pour la RelationServicesPrevisionnels "},
    {RFils, &TableServicePrevisionnel, false, "NumeroServiceFils incorrect pour la RelationServicesPrevisionnels "},
};
constexpr const char* MessagePlusieursPeres = "Service fils avec plusieurs peres ";

TRelPF* RelationPFCourante() { return RelationServicesPrevisionnelsCourante(); }

// The base is marked as modified only if the write succeeded.
void ReecrireServicePF(TServicePrevisionnel* s)
{
    if (XiModifier(s))
        MarkCurrentBaseModified();
}

// The child of a relation read or merged points to its parent.
void PointerVersLePere(uint32_t pere, uint32_t fils)
{
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    if (!s)
        return;
    // The caller may be in the middle of work on another service, and this function moves the
    // shared service record to the child.
    XiPositionGuard garde(s);
    if (XiLireArticle(s, fils) && s->NumeroServicePere != pere) {
        s->NumeroServicePere = pere;
        // Written directly rather than through ReecrireServicePF, so correcting the pointer does
        // not mark the base as modified. This matters because it also runs when a relation is
        // merely read.
        XiModifier(s);
    }
}

// The parent made its own parent, the child its child; each written back only when it changed.
void LierFils(uint32_t pere, uint32_t fils)
{
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    if (!s)
        return;
    XiPositionGuard garde(s);
    // A parent carries its own number as parent. LierFils(5, 8) leaves service 5 with EstPere 1
    // and NumeroServicePere 5, and service 8 with EstPere 0 and NumeroServicePere 5.
    if (XiLireArticle(s, pere) && (!s->EstPere || s->NumeroServicePere != pere)) {
        s->EstPere = 1;
        s->NumeroServicePere = pere;
        ReecrireServicePF(s);
    }
    if (XiLireArticle(s, fils) && (s->EstPere || s->NumeroServicePere != pere)) {
        s->EstPere = 0;
        s->NumeroServicePere = pere;
        ReecrireServicePF(s);
    }
}

// Walks the group of one parent through the PereFils index, leaving each relation current for the
// action. The action returns true to stop and false to continue; parent 0 is refused.
bool RelationsDuPere(uint32_t pere, const std::function<bool()>& action)
{
    return pere != 0 && ParcourirDepuisCle(
                            TableRelationServicesPrevisionnels, IndexRelationServicesPrevisionnels::PereFils,
                            [pere](void* a) { Poser32(a, RPere, pere); },
                            [pere](const void* a) { return Lire32(a, RPere) == pere; }, action);
}

// The result is a list of numbers fixed at the time of the call, so it stays usable while
// relations are deleted. A size above 1 means the child has several parents.
std::vector<uint32_t> RelationsDuFils(uint32_t fils)
{
    return NumerosAvecValeur(TableRelationServicesPrevisionnels, IndexRelationServicesPrevisionnels::Fils, RFils, fils);
}

// Only fills the work record; nothing is stored until AjouterRelationServicesPrevisionnelsCourante
// is called. Gives null when the table has no current record to fill.
TRelPF* PoserPaire(uint32_t pere, uint32_t fils)
{
    TRelPF* r = RelationPFCourante();
    if (r) {
        std::memset(r, 0, sizeof *r);
        r->Pere = pere;
        r->Fils = fils;
    }
    return r;
}

// A source relation whose child already has a parent in the destination is not added: the child keeps it.
bool PreparerFusionPereFils(void* article, const TypeTransfertBases&)
{
    // A copy by value, because article is the very record that the lookups below overwrite.
    const TRelPF source = *static_cast<TRelPF*>(article);
    const std::vector<uint32_t> existantes = RelationsDuFils(source.Fils);
    // The seek used the work record, which is the one to add.
    std::memcpy(article, &source, sizeof source);
    if (existantes.empty())
        return true;
    // If the destination holds 4 with child 9 and the source brings 6 with child 9, the parent
    // found here is 4: service 9 is pointed to 4 and the relation with 6 is turned down.
    const uint32_t pere = SurArticle(TableRelationServicesPrevisionnels, existantes.front(), 0u,
                                     [](void* a) { return static_cast<TRelPF*>(a)->Pere; });
    PointerVersLePere(pere, source.Fils);
    // Put back a second time, since reading the kept relation went through the table again.
    std::memcpy(article, &source, sizeof source);
    return false;
}

// Uses the numbers of the destination record, which are those the child's pointer must hold after
// the merge.
void ApresFusionPereFils(const void*, void* destination, const TypeTransfertBases&)
{
    const TRelPF& r = *static_cast<const TRelPF*>(destination);
    PointerVersLePere(r.Pere, r.Fils);
}

std::string TraceRelationPF() { return TracerRelationServicesPrevisionnelsCourante(1); }

// A deleted child leaves its parent one child fewer (and one group fewer when the parent has split hours); a
// parent left without children gets its forecast course back.
void RetirerDuPere(uint32_t service)
{
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    if (!s)
        return;
    XiPositionGuard garde(s);
    if (!XiLireArticle(s, service))
        return;
    // A service flagged as parent is handled from its own side only: its relations are removed,
    // and there is no parent whose counts need changing.
    if (s->EstPere) {
        // Children that could not go are left standing alone.
        RelationsDuPere(service, [] { return SupprimerRelationServicesPrevisionnels(true), false; });
        return;
    }
    // The list is complete before the loop deletes anything, and each relation is read again by
    // number because the loop body moves the current record.
    for (uint32_t relation : RelationsDuFils(service)) {
        TRelPF* r = RelationPFCourante();
        if (!XiLireArticle(r, relation))
            continue;
        // Read before the deletion, after which the relation can no longer tell who the parent
        // was.
        const uint32_t pere = r->Pere;
        SupprimerRelationServicesPrevisionnels(true);
        if (!XiLireArticle(s, pere))
            continue;
        // Both counters are tested first so that neither goes below zero.
        if (s->NombreDeFils > 0)
            --s->NombreDeFils;
        // With 3 groups and a positive DureeDedoublee the parent drops to 2; with DureeDedoublee
        // at 0 it keeps 3.
        if (s->NombreDeGroupes > 0 && s->DureeDedoublee > 0)
            --s->NombreDeGroupes;
        ReecrireServicePF(s);
        // Counts the relations that remain rather than trusting NombreDeFils. The parent's counts
        // are already written back when the hook runs, and an unset hook is skipped.
        if (NombreFilsServicePrevisionnel(pere) == 0)
            if (const auto& creer = CrochetsDesServicesPrevisionnels().CreerCoursPrevisionnel)
                creer(pere);
    }
}

} // namespace
} // namespace peres_fils_previsionnels

using namespace peres_fils_previsionnels;

// The merge key spans 8 bytes from Pere, so Fils must stay directly behind it. The two merge
// functions share the work: the first decides whether a relation is added, the second sets the
// child's pointer afterwards.
const Table TableRelationServicesPrevisionnels{
    .nom = "RELATIONSERVICESPREVISIONNELS",
    .module = 0x72,
    .tailleArticle = sizeof(TRelPF),
    .index = IndexPeresFils,
    .dispositions = DispositionsPeresFils,
    .membreCle = RPere,
    .largeurCle = 8,
    .libelle = "RelationServicesPrevisionnels",
    .trace = TracePeresFils,
    .champsIdentifiants = uint64_t(1),
    .correctionImpossible = "Correction impossible pour la RelationServicesPrevisionnels ",
    .references = ReferencesPeresFils,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionPereFils,
    .apresFusion = ApresFusionPereFils,
    .etat = EtatDe<TRelPF>,
    .verifier = VerifierRelationsServicesPrevisionnels,
};

// Replaces the plain declaration because the read hook must be set on the descriptor belonging to
// this base. That descriptor is fetched once Declarer has run.
void DeclarerTableRelationsServicesPrevisionnels(TNetBase& base)
{
    Declarer(TableRelationServicesPrevisionnels, base);
    EtatTable* e = Unites<Unite<TRelPF>>()[&base].get();
    // Each child read points to its parent.
    e->descripteur->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
        // Other read modes, and a handle with no current record, have no relation whose child
        // could be pointed to its parent.
        if (mode == ModeLectureArticle && XiNumeroCourant(h) != 0)
            PointerVersLePere(static_cast<TRelPF*>(h)->Pere, static_cast<TRelPF*>(h)->Fils);
    };
}

void InscrireTableRelationsServicesPrevisionnels()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationServicesPrevisionnels.nom, DeclarerTableRelationsServicesPrevisionnels);
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::Pere, RetirerDuPere);
    CrochetsServicesPrevisionnels& services = CrochetsDesServicesPrevisionnels();
    services.ParcourirFils = PourChaqueFilsServicePrevisionnel;
    services.NombreDeFils = NombreFilsServicePrevisionnel;
    // Stores the relation alone: unlike AjouterRelationServicesPrevisionnels it neither tests that
    // the services exist nor runs LierFils on them.
    services.LierFilsSeul = [](uint32_t pere, uint32_t fils) {
        return PoserPaire(pere, fils) && AjouterRelationServicesPrevisionnelsCourante();
    };
}

TRelationServicesPrevisionnels* RelationServicesPrevisionnelsCourante()
{
    return Article<TRelPF>(TableRelationServicesPrevisionnels);
}

uint32_t NombreRelationsServicesPrevisionnels() { return Nombre(TableRelationServicesPrevisionnels); }

// The caller must have filled the work record first, normally with PoserPaire.
bool AjouterRelationServicesPrevisionnelsCourante() { return AjouterCourant(TableRelationServicesPrevisionnels); }

// Refuses equal numbers and missing services before anything changes. The relation and both
// services are then written inside one data change, and a failed add leaves the services
// untouched.
bool AjouterRelationServicesPrevisionnels(uint32_t pere, uint32_t fils)
{
    if (!RelationPFCourante() || pere == fils || !ServicePrevisionnelExiste(pere) || !ServicePrevisionnelExiste(fils))
        return false;
    return RunDataChange(Code(TableRelationServicesPrevisionnels, 1), [&] {
        PoserPaire(pere, fils);
        if (!AjouterRelationServicesPrevisionnelsCourante())
            return false;
        // Kept so that the new relation can be read back after LierFils, which leaves it current
        // for the caller.
        const uint32_t n = XiNumeroCourant(RelationPFCourante());
        LierFils(pere, fils);
        XiLireArticle(RelationPFCourante(), n);
        return true;
    });
}

bool SupprimerRelationServicesPrevisionnels(bool)
{
    TRelPF* r = RelationPFCourante();
    // Rereads the record by its number, so the child taken below is the stored one and not a value
    // left by unsaved edits.
    if (!r || XiNumeroCourant(r) == 0 || !XiLireArticle(r, XiNumeroCourant(r)))
        return false;
    const uint32_t relation = XiNumeroCourant(r);
    const uint32_t fils = r->Fils;
    return RunDataChange(Code(TableRelationServicesPrevisionnels, 3), [&] {
        if (TServicePrevisionnel* s = ServicePrevisionnelCourant()) {
            XiPositionGuard garde(s);
            if (XiLireArticle(s, fils)) {
                s->EstPere = 1;
                s->NumeroServicePere = fils;
                ReecrireServicePF(s);
            }
        }
        if (!XiLireArticle(r, relation) || !XiSupprimer(r))
            return false;
        MarkCurrentBaseModified();
        return true;
    });
}

// Returns true with the parent as the current service and the relation found as the current
// relation. There is no guard, so the previous positions are lost.
bool ChercherPereDuServicePrevisionnel(uint32_t fils)
{
    TRelPF* r = RelationPFCourante();
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    if (!r || !s || fils == 0)
        return false;
    std::memset(r, 0, sizeof *r);
    r->Fils = fils;
    XiChercher(r, IndexRelationServicesPrevisionnels::Fils);
    return XiResultat == 1 && XiLireArticle(s, r->Pere);
}

// The child's number is taken before the search moves the service record to the parent.
bool ChercherPereDuServicePrevisionnelCourant()
{
    return ChercherPereDuServicePrevisionnel(NumeroServicePrevisionnelCourant());
}

bool PourChaqueFilsServicePrevisionnel(uint32_t pere, const std::function<bool()>& action, bool sauterDesactives)
{
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    TRelPF* r = RelationPFCourante();
    if (!s || !r || pere == 0)
        return false;
    XiPositionGuard garde(s);
    // A child that cannot be read, or that is deactivated when sauterDesactives is set, is skipped
    // without ending the walk. The action sees the child as the current service, and its true
    // becomes the result.
    return RelationsDuPere(pere, [&] {
        if (!XiLireArticle(s, r->Fils) || (sauterDesactives && s->Desactive))
            return false;
        return action();
    });
}

bool PourChaqueFilsServicePrevisionnelCourant(const std::function<bool()>& action, bool sauterDesactives)
{
    return PourChaqueFilsServicePrevisionnel(NumeroServicePrevisionnelCourant(), action, sauterDesactives);
}

// Counts relations without reading the services, so deactivated children are included.
uint32_t NombreFilsServicePrevisionnel(uint32_t pere)
{
    uint32_t nombre = 0;
    RelationsDuPere(pere, [&] { return ++nombre, false; });
    return nombre;
}

bool PourChaqueRelationServicesPrevisionnels(int32_t index, const std::function<bool()>& action)
{
    return Parcourir(TableRelationServicesPrevisionnels, index, action);
}

// With no current relation there is nothing to test and the answer is true. Otherwise parent,
// child and single parent are checked in turn, stopping at the first check that returns false.
bool VerifierRelationServicesPrevisionnelsCourante(bool reparer, bool signaler)
{
    TRelPF* r = RelationPFCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const uint32_t relation = XiNumeroCourant(r);
    const std::string impossible = TableRelationServicesPrevisionnels.correctionImpossible;
    const auto supprimer = [r, relation] {
        if (XiLireArticle(r, relation))
            SupprimerRelationServicesPrevisionnels(true);
    };
    // Each test starts with this reread, because the lookups and repairs before it can leave
    // another relation current.
    const auto relu = [r, relation] { return XiLireArticle(r, relation); };
    // The last test wants exactly one relation for the child. If relations 12 and 15 both name
    // child 9, then 12 finds 2 and fails; once a repair has deleted 12, relation 15 finds 1 and
    // passes.
    return VerifierAvecReparation(
               reparer, signaler, ReferencesPeresFils[0].incorrect, impossible,
               [&] { return relu() && ServicePrevisionnelExiste(r->Pere); }, [] {}, TraceRelationPF, supprimer) &&
           VerifierAvecReparation(
               reparer, signaler, ReferencesPeresFils[1].incorrect, impossible,
               [&] { return relu() && ServicePrevisionnelExiste(r->Fils); }, [] {}, TraceRelationPF, supprimer) &&
           VerifierAvecReparation(
               reparer, signaler, MessagePlusieursPeres, impossible,
               [&] { return relu() && RelationsDuFils(r->Fils).size() == 1; }, [] {}, TraceRelationPF, supprimer);
}

bool VerifierRelationsServicesPrevisionnels(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationServicesPrevisionnels, VerifierRelationServicesPrevisionnelsCourante,
                                 reparer, signaler);
}

// The order of the last three arguments differs between this function and TracerCourant, and the
// compiler would accept a mix-up.
std::string TracerRelationServicesPrevisionnelsCourante(uint64_t champs, const std::string& suffixe,
                                                        int32_t indentation, bool recursif, bool idents)
{
    return TracerCourant(TableRelationServicesPrevisionnels, champs, suffixe, recursif, idents, indentation);
}
