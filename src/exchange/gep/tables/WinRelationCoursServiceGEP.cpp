#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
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
constexpr uint16_t MCours = offsetof(R, Cours), MService = offsetof(R, ServiceGEP);
constexpr int32_t IndexLienCours = 3, IndexLienService = 4;

constexpr auto CleCours = CleLien(MCours, MService);
constexpr auto CleService = CleLien(MService, MCours);
constexpr Index IndexRelation[] = {{true, CleCours}, {false, CleService}};

constexpr auto Champs12RelationCoursService = ChampsIdentLien(MCours, TableCours, MService, TableServiceGEP);
constexpr Disposition DispositionsRelation[] = {{12, Champs12RelationCoursService}};
constexpr Champ Champs8RelationCoursService[] = {{0, 4, MCours, 4}, {4, 4, MService, 4}};
constexpr Disposition DispositionFlux8{8, Champs8RelationCoursService};

// No repair: a link to a record gone is deleted.
constexpr ControleReference ReferencesRelation[] = {
    {MCours, &TableCours, false, "NumeroCoursVok incorrect pour la relationCoursServiceGEP ", nullptr, [] {}},
    {MService, &TableServiceGEP, false, "NumeroServiceGEP incorrect pour la relationCoursServiceGEP ", nullptr,
     [] {}}};

constexpr uint64_t ChampLibelleCours = uint64_t(1) << 18;
constexpr uint64_t ChampsService = (1u << 3) | (1u << 4) | (1u << 7) | (1u << 8) | (1u << 9);

constexpr ChampTrace TraceRelation[] = {
    {"Cours = %d;", MCours, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentCours,
     [](uint32_t n, int32_t indentation) { return TracerCours(n, ChampLibelleCours, "", false, false, indentation); }},
    {"ServiceGEP = %d;", MService, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentServiceGEP,
     [](uint32_t n, int32_t indentation) {
         return TracerServiceGEPNumero(n, ChampsService, "", false, false, indentation);
     }},
};

// Old streams hold the ranks of the course and of the service in their own blocks.
bool ApresLectureRelationCoursService(void* article, const Disposition& lue)
{
    if (&lue != &DispositionFlux8)
        return true;
    return ChampTraduit(article, MCours, TableCours) && ChampTraduit(article, MService, TableServiceGEP);
}


std::vector<uint32_t> LiensCoursServiceGEP(int32_t index, uint16_t membre, uint32_t valeur)
{
    return valeur == 0 ? std::vector<uint32_t>() : NumerosAvecValeur(TableRelationCoursServiceGEP, index, membre, valeur);
}

// Each link current, then the record it leads to in `cible`, and the routine.
bool ParcourirLiensGEP(const std::vector<uint32_t>& liens, const Table& cible, const std::function<bool()>& routine)
{
    return ParcourirLiens(TableRelationCoursServiceGEP, liens, &cible == &TableCours ? MCours : MService, cible, routine);
}

void SupprimerLiens(const std::vector<uint32_t>& liens)
{
    void* h = Handle(TableRelationCoursServiceGEP);
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t n : liens)
        if (XiLireArticle(h, n))
            SupprimerRelationCoursServiceGEPCourante();
}

// The copy of a course stands for the same services.
void CopierLiens(uint32_t source, uint32_t copie)
{
    std::vector<uint32_t> services;
    for (uint32_t n : LiensCoursServiceGEP(IndexLienCours, MCours, source))
        services.push_back(SurArticle(TableRelationCoursServiceGEP, n, 0u,
                                      [](void* h) { return uint32_t(static_cast<const R*>(h)->ServiceGEP); }));
    for (uint32_t service : services)
        CreerRelationCoursServiceGEP(copie, service);
}

} // namespace

constinit const Table TableRelationCoursServiceGEP = TableMiroirGEP<R>({
    .nom = "RELATIONCOURSSERVICEGEP",
    .module = 0x50,
    // Merges take the destination's link of the same pair.
    .index = IndexRelation,
    .dispositions = DispositionsRelation,
    .libelle = "RelationCoursServiceGEP",
    .trace = TraceRelation,
    .correctionImpossible = "Correction impossible pour la relationCoursServiceGEP ",
    .references = ReferencesRelation,
    .apresLecture = ApresLectureRelationCoursService,
});

void InscrireTableRelationCoursServiceGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationCoursServiceGEP);
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::RelationsGEP,
                             [](uint32_t cours) { SupprimerLiens(LiensCoursServiceGEP(IndexLienCours, MCours, cours)); });
    InscrireEtapeSuppression(TableServiceGEP, RangSuppressionServiceGEP::RelationsCours,
                             [](uint32_t service) { SupprimerLiens(LiensCoursServiceGEP(IndexLienService, MService, service)); });
    CrochetsDeLaVerificationCours().NomGroupeGEPCours = NomGroupeGEPDuCours;
    CrochetsDesTextesCours().NomGroupeGEPCours = [] { return NomGroupeGEPDuCours(CoursCourant()); };
    CrochetsDesOperationsCours().CopierRelationsServiceGEP = CopierLiens;
}

bool ChercherRelationCoursServiceGEP(uint32_t cours, uint32_t service)
{
    R* r = AccesRelationCoursServiceGEP::Courant();
    if (!r)
        return false;
    r->Cours = cours;
    r->ServiceGEP = service;
    XiChercher(r, IndexLienCours);
    return XiResultat == 1;
}

std::string NomGroupeGEPDuCours(uint32_t cours)
{
    for (uint32_t n : LiensCoursServiceGEP(IndexLienCours, MCours, cours)) {
        const uint32_t service = SurArticle(TableRelationCoursServiceGEP, n, 0u,
                                            [](void* h) { return uint32_t(static_cast<const R*>(h)->ServiceGEP); });
        return SurArticle(TableServiceGEP, service, std::string(), [](void* h) {
            const auto& s = *static_cast<const TServiceGEP*>(h);
            return s.TypeGroupe != 0 ? NomGroupeGEP(s.GroupeOuDivision) : std::string();
        });
    }
    return {};
}

bool CreerRelationCoursServiceGEP(uint32_t cours, uint32_t service)
{
    if (!Existe(TableCours, cours) || !ServiceGEPExiste(service))
        return false;
    return AccesRelationCoursServiceGEP::Creer([&](R& r) {
        r.Cours = cours;
        r.ServiceGEP = service;
    });
}

void OterNomGroupeGEPDuCours()
{
    R* r = AccesRelationCoursServiceGEP::Courant();
    if (!r || XiNumeroCourant(r) == 0)
        return;
    const uint32_t cours = r->Cours;
    const std::string nomGEP = SurArticle(TableServiceGEP, r->ServiceGEP, std::string(), [](void* h) {
        const auto& s = *static_cast<const TServiceGEP*>(h);
        return s.TypeGroupe != 0 ? NomGroupeGEP(s.GroupeOuDivision) : std::string();
    });
    if (nomGEP.empty() || !Existe(TableCours, cours) || StatutCoursDe(cours) != StatutCours::Enseignement ||
        ParenteCoursDe(cours) == ParenteCours::Fils)
        return;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    if (NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, annee) > 1)
        return;
    void* relations = Handle(TableRelationCoursRessource);
    if (!relations)
        return;
    XiPositionGuard garde(relations);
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
        if (!XiLireArticle(r, numero))
            return false;
        OterNomGroupeGEPDuCours();
        return XiLireArticle(r, numero) && SupprimerCourant(TableRelationCoursServiceGEP, true);
    });
}

std::vector<uint32_t> RelationsCoursServiceGEPDuCours(uint32_t cours) { return LiensCoursServiceGEP(IndexLienCours, MCours, cours); }

bool PourChaqueCoursDeServiceGEP(uint32_t service, const std::function<bool()>& routine)
{
    return ParcourirLiensGEP(LiensCoursServiceGEP(IndexLienService, MService, service), TableCours, routine);
}

bool PourChaqueServiceGEPDeCours(uint32_t cours, const std::function<bool()>& routine)
{
    return ParcourirLiensGEP(LiensCoursServiceGEP(IndexLienCours, MCours, cours), TableServiceGEP, routine);
}

void LireRelationsCoursServiceGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableRelationCoursServiceGEP, flux, nombre, ajouter, DispositionFlux8);
}
