#include "repartition/WinRelationServicesRepartition.h"

#include "repartition/WinServiceRepartition.h"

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

constexpr uint16_t RPere = offsetof(TRelationServicesRepartition, NumeroServicePere),
                   RFils = offsetof(TRelationServicesRepartition, NumeroServiceFils);

constexpr PartieCle ClePereFils[] = {{RPere, 4, ComparerCardinaux}, {RFils, 4, ComparerCardinaux}};
constexpr PartieCle CleFils[] = {{RFils, 4, ComparerCardinaux}};
constexpr Index IndexPeresFils[] = {{true, ClePereFils}, {true, CleFils}};

constexpr Champ ChampsPeresFils[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RPere, 4, Conversion::Reference, &TableServiceRepartition, RegleReference::Abandonner},
    {8, 4, RFils, 4, Conversion::Reference, &TableServiceRepartition, RegleReference::Abandonner},
};
constexpr Disposition DispositionsPeresFils[] = {{TailleEnregistrementRelationServicesRepartition, ChampsPeresFils}};

constexpr ChampTrace TracePeresFils[] = {
    {"ServicesRepartition père = %d;", RPere, 4, GenreTrace::Reference, nullptr, &TableServiceRepartition, 1},
    {"ServicesRepartition fils = %d;", RFils, 4, GenreTrace::Reference, nullptr, &TableServiceRepartition, 1},
};

constexpr ControleReference ReferencesPeresFils[] = {
    {RPere, &TableServiceRepartition, false, "NumeroServicePere incorrect pour la RelationServicesRepartition "},
    {RFils, &TableServiceRepartition, false, "NumeroServiceFils incorrect pour la RelationServicesRepartition "},
};

// The son of a relation read or merged points to its father.
void PointerVersLePere(const void* relation)
{
    const auto* r = static_cast<const TRelationServicesRepartition*>(relation);
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!s)
        return;
    XiPositionGuard garde(s);
    if (XiLireArticle(s, r->NumeroServiceFils)) {
        s->NumeroServicePere = r->NumeroServicePere;
        XiModifier(s);
    }
}

void ApresFusionPereFils(const void*, void* destination, const TypeTransfertBases&) { PointerVersLePere(destination); }

// The son of the current relation made its father's son, the father a father: the group fields follow the
// relation. A plain rewrite, outside any treatment code.
void LierFils(uint32_t pere, uint32_t fils)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!s)
        return;
    XiPositionGuard garde(s);
    if (XiLireArticle(s, pere) && (!s->EstPere || s->NumeroServicePere != pere)) {
        s->EstPere = 1;
        s->NumeroServicePere = pere;
        if (XiModifier(s))
            MarkCurrentBaseModified();
    }
    if (XiLireArticle(s, fils) && (s->EstPere || s->NumeroServicePere != pere)) {
        s->EstPere = 0;
        s->NumeroServicePere = pere;
        if (XiModifier(s))
            MarkCurrentBaseModified();
    }
}

bool RelationsDuPere(uint32_t pere, const std::function<bool()>& action)
{
    return ParcourirDepuisCle(
        TableRelationServicesRepartition, IndexRelationServicesRepartition::PereFils,
        [pere](void* a) { Poser32(a, RPere, pere); }, [pere](const void* a) { return Lire32(a, RPere) == pere; },
        action);
}

// The work record cleared and given the pair.
TRelationServicesRepartition* PoserPaire(uint32_t pere, uint32_t fils)
{
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    if (r) {
        std::memset(r, 0, sizeof *r);
        r->NumeroServicePere = pere;
        r->NumeroServiceFils = fils;
    }
    return r;
}

std::string TraceRelationPereFils() { return TracerRelationServicesRepartitionCourante(1); }

} // namespace
} // namespace peres_fils_repartition

using namespace peres_fils_repartition;

const Table TableRelationServicesRepartition{
    .nom = "RELATIONSERVICESREPARTITION",
    .module = 0x70,
    .tailleArticle = sizeof(TRelationServicesRepartition),
    .index = IndexPeresFils,
    .dispositions = DispositionsPeresFils,
    // A pair present in the destination is matched, not added.
    .membreCle = RPere,
    .largeurCle = 8,
    .libelle = "RelationServicesRepartition",
    .trace = TracePeresFils,
    .correctionImpossible = "Correction impossible pour la RelationServicesRepartition ",
    .references = ReferencesPeresFils,
    .parDefaut = ModeDefauts::Vide,
    .apresFusion = ApresFusionPereFils,
    .etat = EtatDe<TRelationServicesRepartition>,
    .verifierCourant = VerifierRelationServicesRepartitionCourante,
};

void DeclarerTableRelationsServicesRepartition(TNetBase& base)
{
    Declarer(TableRelationServicesRepartition, base);
    EtatTable* e = Unites<Unite<TRelationServicesRepartition>>()[&base].get();
    // Each son read points to its father.
    e->descripteur->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
        if (mode == ModeLectureArticle && XiNumeroCourant(h) != 0)
            PointerVersLePere(h);
    };
}

void InscrireTableRelationsServicesRepartition()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationServicesRepartition.");
    InscrireDeclarationTable(TableRelationServicesRepartition.nom, DeclarerTableRelationsServicesRepartition);
    CrochetsServicesRepartition& services = CrochetsDesServicesRepartition();
    services.LierFils = [](uint32_t pere, uint32_t fils, bool seule) {
        if (!seule)
            return AjouterRelationServicesRepartition(pere, fils);
        return PoserPaire(pere, fils) && AjouterRelationServicesRepartitionCourante();
    };
    services.PereDe = PereDeServiceRepartition;
    services.ParcourirFils = ParcourirFilsDeServiceRepartition;
    services.NombreDeFils = NombreDeFilsDeServiceRepartition;
    // A deleted father's sons stand alone; a deleted son leaves its father.
    InscrireEtapeSuppression(TableServiceRepartition, 1, [](uint32_t service) {
        TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
        if (!r)
            return;
        RelationsDuPere(service, [] { return SupprimerRelationServicesRepartitionCourante(), false; });
        XiPositionGuard garde(r);
        std::memset(r, 0, sizeof *r);
        r->NumeroServiceFils = service;
        XiChercher(r, IndexRelationServicesRepartition::Fils);
        if (XiResultat == 1)
            SupprimerRelationServicesRepartitionCourante();
    });
}

TRelationServicesRepartition* RelationServicesRepartitionCourante()
{
    return Article<TRelationServicesRepartition>(TableRelationServicesRepartition);
}

uint32_t NombreRelationsServicesRepartition() { return Nombre(TableRelationServicesRepartition); }

bool AjouterRelationServicesRepartitionCourante() { return AjouterCourant(TableRelationServicesRepartition); }

bool AjouterRelationServicesRepartition(uint32_t pere, uint32_t fils)
{
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    if (!r || !ServiceRepartitionExiste(pere) || !ServiceRepartitionExiste(fils))
        return false;
    return RunDataChange(Code(TableRelationServicesRepartition, 1), [&] {
        PoserPaire(pere, fils);
        if (!AjouterRelationServicesRepartitionCourante())
            return false;
        LierFils(pere, fils);
        return true;
    });
}

bool SupprimerRelationServicesRepartitionCourante()
{
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    if (!r || XiNumeroCourant(r) == 0 || !XiLireArticle(r, XiNumeroCourant(r)))
        return false;
    const uint32_t relation = XiNumeroCourant(r);
    const uint32_t pere = r->NumeroServicePere, fils = r->NumeroServiceFils;
    return RunDataChange(Code(TableRelationServicesRepartition, 3), [&] {
        TServiceRepartition* s = ServiceRepartitionCourant();
        if (s) {
            XiPositionGuard garde(s);
            // The son stands alone again; its father loses its duration (when it has as much) and one son.
            double duree = 0;
            if (XiLireArticle(s, fils)) {
                duree = s->DureeService;
                s->EstPere = 1;
                s->NumeroServicePere = fils;
                XiModifier(s);
            }
            if (XiLireArticle(s, pere)) {
                if (s->DureeService >= duree)
                    s->DureeService -= duree;
                --s->NombreDeFils;
                XiModifier(s);
            }
        }
        return XiLireArticle(r, relation) && XiSupprimer(r);
    });
}

bool ChercherRelationServicesRepartition(uint32_t pere, uint32_t fils)
{
    TRelationServicesRepartition* r = PoserPaire(pere, fils);
    return r && ChercherDansIndex(r, IndexRelationServicesRepartition::PereFils);
}

bool ChercherPereDeServiceRepartition(uint32_t fils)
{
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!r || !s || fils == 0)
        return false;
    std::memset(r, 0, sizeof *r);
    r->NumeroServiceFils = fils;
    XiChercher(r, IndexRelationServicesRepartition::Fils);
    return XiResultat == 1 && XiLireArticle(s, r->NumeroServicePere);
}

bool ChercherPereDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && ChercherPereDeServiceRepartition(XiNumeroCourant(s));
}

uint32_t PereDeServiceRepartition(uint32_t service)
{
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    if (!r || service == 0)
        return service;
    XiPositionGuard garde(r);
    std::memset(r, 0, sizeof *r);
    r->NumeroServiceFils = service;
    XiChercher(r, IndexRelationServicesRepartition::Fils);
    return XiResultat == 1 ? r->NumeroServicePere : service;
}

uint32_t PereDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s ? PereDeServiceRepartition(XiNumeroCourant(s)) : 0;
}

bool ParcourirFilsDeServiceRepartition(uint32_t pere, const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    if (!s || !r || pere == 0)
        return false;
    XiPositionGuard garde(s);
    return RelationsDuPere(pere, [&] { return XiLireArticle(s, r->NumeroServiceFils) && action(); });
}

bool ParcourirFilsDuServiceRepartitionCourant(const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && ParcourirFilsDeServiceRepartition(XiNumeroCourant(s), action);
}

uint32_t NombreDeFilsDeServiceRepartition(uint32_t pere)
{
    uint32_t nombre = 0;
    if (pere != 0)
        RelationsDuPere(pere, [&] { return ++nombre, false; });
    return nombre;
}

uint32_t NombreDeFilsDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s ? NombreDeFilsDeServiceRepartition(XiNumeroCourant(s)) : 0;
}

bool VerifierRelationServicesRepartitionCourante(bool reparer, bool signaler)
{
    TRelationServicesRepartition* r = RelationServicesRepartitionCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const std::string impossible = TableRelationServicesRepartition.correctionImpossible;
    auto supprimer = [] { SupprimerRelationServicesRepartitionCourante(); };
    return VerifierAvecReparation(reparer, signaler, ReferencesPeresFils[0].incorrect, impossible,
                                  [r] { return ServiceRepartitionExiste(r->NumeroServicePere); }, [] {},
                                  TraceRelationPereFils, supprimer) &&
           VerifierAvecReparation(reparer, signaler, ReferencesPeresFils[1].incorrect, impossible,
                                  [r] { return ServiceRepartitionExiste(r->NumeroServiceFils); }, [] {},
                                  TraceRelationPereFils, supprimer);
}

std::string TracerRelationServicesRepartitionCourante(uint64_t champs, const std::string& suffixe,
                                                      int32_t indentation, bool idents, bool recursif)
{
    return TracerCourant(TableRelationServicesRepartition, champs, suffixe, recursif, idents, indentation);
}
