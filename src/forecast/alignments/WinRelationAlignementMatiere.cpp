#include "forecast/alignments/WinRelationAlignementMatiere.h"

#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace relations_alignement_matiere {
namespace {

using TRAM = TRelationAlignementMatiere;
constexpr uint16_t RAProfesseur = offsetof(TRAM, Professeur), RAAlignement = offsetof(TRAM, AlignementMatierePrevisionnel);

constexpr int32_t RangAncienRelationsAlignement = 778;

constexpr auto CleAlignementProfesseurRA = CleLien(RAAlignement, RAProfesseur);
constexpr auto CleProfesseurAlignementRA = CleLien(RAProfesseur, RAAlignement);
constexpr Index IndexRA[] = {{true, CleAlignementProfesseurRA}, {false, CleProfesseurAlignementRA}};
constexpr auto ChampsRA = ChampsIdentLien(RAProfesseur, TableProfesseur, RAAlignement, TableAlignementMatierePrevisionnel);
constexpr Disposition DispositionsRA[] = {{TailleRelationAlignementMatiere, ChampsRA}};
// Before version 10: the teacher's rank among the old resources, 4 bytes unused, the subject alignment's rank.
constexpr Champ ChampsRAAvant10[] = {{0, 4, RAProfesseur, 4}, {8, 4, RAAlignement, 4}};
constexpr Disposition DispositionRAAvant10{TailleRelationAlignementMatiere, ChampsRAAvant10};

bool ApresLectureRA(void* article, const Disposition& lue)
{
    if (&lue != &DispositionRAAvant10)
        return true;
    uint32_t professeur = Lire32(article, RAProfesseur);
    if (!AppliquerTranslation(professeur, ContexteRessourcesAnciennes) || !ProfesseurExiste(professeur))
        return false;
    Poser32(article, RAProfesseur, professeur);
    return ChampTraduit(article, RAAlignement, TableAlignementMatierePrevisionnel);
}

constexpr ChampTrace TraceRA[] = {
    {"Professeur = %d;", RAProfesseur, 4, GenreTrace::Reference, nullptr, &TableProfesseur, uint64_t(1) << 3},
    {"AlignementMatierePrevisionnel = %d;", RAAlignement, 4, GenreTrace::Reference, nullptr,
     &TableAlignementMatierePrevisionnel, uint64_t(1) << 3 | uint64_t(1) << 4},
};

constexpr ControleReference ReferencesRA[] = {
    {RAProfesseur, &TableProfesseur, false, "NumeroProfesseur incorrect pour la relationAlignementMatiere "},
    {RAAlignement, &TableAlignementMatierePrevisionnel, false,
     "NumeroAlignementMatiere incorrect pour la relationAlignementMatiere "},
};

std::vector<uint32_t> RelationsDeLAlignementRA(uint32_t alignementMatiere)
{
    return NumerosAvecValeur(TableRelationAlignementMatiere, IndexRelationAlignementMatiere::AlignementProfesseur,
                             RAAlignement, alignementMatiere);
}

bool ProfesseurValide(uint32_t professeur) { return ProfesseurExiste(professeur) && professeur != ProfesseurSansNom(); }

// The service in an alignment of its own, of its subject, without colour, its own course given to it.
uint32_t AlignementPropreRA(uint32_t service)
{
    const TServicePrevisionnel s = LireServicePrevisionnel(service);
    if (s.AlignementMatierePrevisionnel != 0)
        return s.AlignementMatierePrevisionnel;
    uint32_t alignementMatiere = 0;
    SansChangerCourant(TableAlignementPrevisionnel, [&] {
        if (!CreerAlignementPrevisionnel(s.Matiere, CouleurAlignementAucune))
            return false;
        const uint32_t alignement = NumeroAlignementPrevisionnelCourant();
        SansChangerCourant(TableCoursPrevisionnel, [&] {
            return ChercherCoursPrevisionnel(service, 0) &&
                   ModifierCourant(TableCoursPrevisionnel, 0x00, [alignement](void* a) {
                       auto* c = static_cast<TCoursPrevisionnel*>(a);
                       c->ServicePrevisionnel = 0;
                       c->AlignementPrevisionnel = alignement;
                   });
        });
        SansChangerCourant(TableAlignementMatierePrevisionnel, [&] {
            if (!CreerAlignementMatierePrevisionnel(s.Matiere, alignement))
                return false;
            alignementMatiere = NumeroAlignementMatierePrevisionnelCourant();
            return true;
        });
        return true;
    });
    if (alignementMatiere != 0)
        AvecArticle(TableServicePrevisionnel, service,
                    [alignementMatiere] { return ModifierAlignementServicePrevisionnel(alignementMatiere); });
    return alignementMatiere;
}

} // namespace
} // namespace relations_alignement_matiere

using namespace relations_alignement_matiere;

// A pair the destination holds already is matched, not added.
constinit const Table TableRelationAlignementMatiere =
    TablePrevision<TRAM, "RelationAlignementMatiere", "la relationAlignementMatiere">::DecrirePaires(
        0x67, IndexRA, DispositionsRA, TraceRA, ReferencesRA, RAProfesseur,
        IndexRelationAlignementMatiere::AlignementProfesseur,
        {
            .apresLecture = ApresLectureRA,
            .verifier = VerifierRelationsAlignementMatiere,
        });

void InscrireTableRelationsAlignementMatiere()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationAlignementMatiere);
    InscrireLecteurAncien(RangAncienRelationsAlignement, TableRelationAlignementMatiere,
                          LireRelationsAlignementMatiereSequentielles);
    InscrireRetraitLiens(TableRelationAlignementMatiere, IndexRelationAlignementMatiere::AlignementProfesseur,
                         RAAlignement, TableAlignementMatierePrevisionnel,
                         RangSuppressionAlignementMatierePrevisionnel::Professeurs);
    // A deleted teacher takes his relations; a teacher related uses them.
    InscrireRetraitLiens(TableRelationAlignementMatiere, IndexRelationAlignementMatiere::ProfesseurAlignement,
                         RAProfesseur, TableProfesseur, RangSuppressionProfesseur::RelationsAlignementMatiere);
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::RelationsAlignementMatiere, [](uint32_t p) {
        return PourChaqueAlignementMatiereDuProfesseur(p, [] { return true; });
    });
    InscrireSuivi(TableCoursPrevisionnel, OccasionSuiviCoursPrevisionnel::AlignementSansService,
                  RangSuiviCoursPrevisionnel::Alignements, [](uint32_t alignement) -> TSuiviApres {
        DissoudreAlignementPrevisionnel(alignement, 0);
        return {};
    });
    // A service's alignment broken up: its course given to the service, its subject alignment (with its teachers,
    // its services losing it) and the alignment deleted.
    InscrireSuivi(TableServicePrevisionnel, OccasionSuiviServicePrevisionnel::AlignementDefait,
                  RangSuiviServicePrevisionnel::Alignements, [](uint32_t service) -> TSuiviApres {
        const uint32_t alignementMatiere = LireServicePrevisionnel(service).AlignementMatierePrevisionnel;
        if (alignementMatiere == 0)
            return {};
        const uint32_t alignement = LireAlignementMatierePrevisionnel(alignementMatiere).AlignementPrevisionnel;
        SansChangerCourant(TableCoursPrevisionnel, [&] {
            return ChercherCoursPrevisionnelDeLAlignementCourant(alignement) &&
                   ModifierCourant(TableCoursPrevisionnel, 0x00, [service](void* a) {
                       auto* c = static_cast<TCoursPrevisionnel*>(a);
                       c->ServicePrevisionnel = service;
                       c->AlignementPrevisionnel = 0;
                   });
        });
        Supprimer(TableAlignementMatierePrevisionnel, alignementMatiere, true);
        SupprimerAlignementPrevisionnel(alignement);
        return {};
    });
}

TRelationAlignementMatiere* RelationAlignementMatiereCourante() { return Article<TRAM>(TableRelationAlignementMatiere); }

uint32_t NombreRelationsAlignementMatiere() { return Nombre(TableRelationAlignementMatiere); }

bool CreerRelationAlignementMatiere(uint32_t professeur, uint32_t alignementMatiere)
{
    // The nameless teacher would be deleted by the check: refused here.
    if (!ProfesseurValide(professeur) || !AlignementMatierePrevisionnelExiste(alignementMatiere))
        return false;
    return Creer(TableRelationAlignementMatiere, [&](void* a) {
        Poser32(a, RAProfesseur, professeur);
        Poser32(a, RAAlignement, alignementMatiere);
    });
}

bool ChercherRelationAlignementMatiere(uint32_t alignementMatiere, uint32_t professeur)
{
    return ChercherPaire(TableRelationAlignementMatiere, IndexRelationAlignementMatiere::AlignementProfesseur,
                         RAAlignement, alignementMatiere, RAProfesseur, professeur);
}

bool SupprimerRelationAlignementMatiereCourante(bool) { return SupprimerCourant(TableRelationAlignementMatiere, true); }

bool SupprimerRelationsAlignementMatiereDeLaListe(TListeCardinaux& liste)
{
    return SupprimerDeLaListe(TableRelationAlignementMatiere, liste,
                              [] { return SupprimerRelationAlignementMatiereCourante(true); });
}

bool PourChaqueProfesseurDeLAlignementMatiere(uint32_t alignementMatiere, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationAlignementMatiere, IndexRelationAlignementMatiere::AlignementProfesseur,
                                RAAlignement, alignementMatiere, RAProfesseur, TableProfesseur, routine);
}

bool PourChaqueAlignementMatiereDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationAlignementMatiere, IndexRelationAlignementMatiere::ProfesseurAlignement,
                                RAProfesseur, professeur, RAAlignement, TableAlignementMatierePrevisionnel, routine);
}

bool PourChaqueRelationAlignementMatiereDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableRelationAlignementMatiere, liste, routine);
}

bool RetirerAlignementMatierePrevisionnelCourant(uint32_t exclu)
{
    const TAlignementMatierePrevisionnel* am = AlignementMatierePrevisionnelCourant();
    const uint32_t n = NumeroAlignementMatierePrevisionnelCourant();
    if (!am || n == 0)
        return false;
    // 1. Its teachers, their relations deleted.
    std::vector<uint32_t> professeurs;
    for (uint32_t r : RelationsDeLAlignementRA(n)) {
        professeurs.push_back(SurArticle(TableRelationAlignementMatiere, r, 0u,
                                         [](void* a) { return static_cast<TRAM*>(a)->Professeur; }));
        Supprimer(TableRelationAlignementMatiere, r, true);
    }
    // 2. Its services, detached with own courses.
    std::vector<uint32_t> services;
    PourChaqueServiceDeLAlignementMatiere(n, [&] { return services.push_back(NumeroServicePrevisionnelCourant()), false; });
    for (uint32_t s : services)
        SuivisDe(TableServicePrevisionnel, OccasionSuiviServicePrevisionnel::Detachement, s).Lancer();
    // 3. The subject alignment deleted.
    Supprimer(TableAlignementMatierePrevisionnel, n, true);
    // 4 and 5. Each service but the excluded one keeps the teachers in an alignment of its own.
    std::erase(services, exclu);
    if (!professeurs.empty())
        for (uint32_t s : services) {
            const uint32_t propre = AlignementPropreRA(s);
            if (propre == 0)
                continue;
            for (uint32_t p : professeurs)
                SansChangerCourant(TableRelationAlignementMatiere, [&] { return CreerRelationAlignementMatiere(p, propre); });
        }
    MarkCurrentBaseModified();
    return false;
}

bool DissoudreAlignementPrevisionnelCourant(uint32_t exclu)
{
    const uint32_t alignement = NumeroAlignementPrevisionnelCourant();
    if (alignement == 0)
        return false;
    std::vector<uint32_t> sujets;
    PourChaqueAlignementMatierePrevisionnelDeLAlignement(alignement, [&] {
        return sujets.push_back(NumeroAlignementMatierePrevisionnelCourant()), false;
    });
    for (uint32_t a : sujets)
        AvecArticle(TableAlignementMatierePrevisionnel, a, [exclu] { return RetirerAlignementMatierePrevisionnelCourant(exclu), true; });
    SupprimerCoursPrevisionnelDeLAlignement(alignement);
    return SupprimerAlignementPrevisionnel(alignement);
}

bool DissoudreAlignementPrevisionnel(uint32_t alignement, uint32_t exclu)
{
    return AvecArticle(TableAlignementPrevisionnel, alignement,
                       [exclu] { return DissoudreAlignementPrevisionnelCourant(exclu); });
}

bool DissoudreAlignementDuServiceCourant(bool exclure)
{
    const TServicePrevisionnel* s = ServicePrevisionnelCourant();
    const uint32_t service = NumeroServicePrevisionnelCourant();
    if (!s || service == 0 || s->AlignementMatierePrevisionnel == 0)
        return false;
    const uint32_t alignement = LireAlignementMatierePrevisionnel(s->AlignementMatierePrevisionnel).AlignementPrevisionnel;
    return DissoudreAlignementPrevisionnel(alignement, exclure ? service : 0);
}

bool VerifierRelationsAlignementMatiere(bool reparer, bool signaler)
{
    return VerifierChaqueArticleAlignement<TRAM, TableRelationAlignementMatiere,
                                           SupprimerRelationAlignementMatiereCourante>(
        reparer, signaler, [](TRAM& r) {
            const char* impossible = TableRelationAlignementMatiere.correctionImpossible;
            TRAM* p = &r;
            return std::to_array<TestArticle>({
                {ReferencesRA[0].incorrect, impossible, [p] { return ProfesseurValide(p->Professeur); }},
                {ReferencesRA[1].incorrect, impossible,
                 [p] { return AlignementMatierePrevisionnelExiste(p->AlignementMatierePrevisionnel); }},
            });
        });
}

void LireRelationsAlignementMatiereSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableRelationAlignementMatiere, flux, nombre, ajouter, DispositionRAAvant10);
}

std::string TracerRelationAlignementMatiereCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                    bool recursif, bool idents)
{
    return TracerCourant(TableRelationAlignementMatiere, champs, suffixe, recursif, idents, indentation);
}
