#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"

#include <cstddef>

using namespace cadre;

namespace {

using TRcp = TRelationClassePrevMEF;
constexpr uint16_t RcpClasse = offsetof(TRcp, ClassePrev), RcpMEF = offsetof(TRcp, MEF),
                   RcpEffectif = offsetof(TRcp, Effectif);
static_assert(sizeof(TRcp) == 20 && RcpClasse == 8 && RcpMEF == 12 && RcpEffectif == 16);

constexpr int32_t IndexRcpParClasse = 3;
constexpr int32_t IndexRcpParMEF = 4;

constexpr PartieCle CleRcpClasseMEF[] = {{RcpClasse, 4, ComparerCardinaux}, {RcpMEF, 4, ComparerCardinaux}};
constexpr PartieCle CleRcpMEFClasse[] = {{RcpMEF, 4, ComparerCardinaux}, {RcpClasse, 4, ComparerCardinaux}};
constexpr Index IndexesRcp[] = {{true, CleRcpClasseMEF}, {false, CleRcpMEFClasse}};

// A class or MEF Ident that names no record drops the tie.
constexpr Champ ChampsRcp[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RcpClasse, 4, Conversion::Reference, &TableClassePrev, RegleReference::Abandonner},
    {8, 4, RcpMEF, 4, Conversion::Reference, &TableMEF, RegleReference::Abandonner},
    {12, 4, RcpEffectif, 4},
};
constexpr Disposition DispositionsRcp[] = {{16, ChampsRcp}};

TRcp* RcpCourante() { return Article<TRcp>(TableRelationClassePrevMEF); }
const TRcp& RcpDe(const void* a) { return *static_cast<const TRcp*>(a); }
void* HandleRcp() { return Handle(TableRelationClassePrevMEF); }

// What merges translate (an untranslatable class or MEF leaves the tie out); the check is
// VerifierRelationClassePrevMEFCourante.
constexpr ControleReference ReferencesRcp[] = {
    {RcpClasse, &TableClassePrev, false, "NumeroClassePrev incorrect pour le RelationClassePrevMef "},
    {RcpMEF, &TableMEF, false, "NumeroMef incorrect pour le RelationClassePrevMef "},
};

constexpr ChampTrace TraceRcp[] = {
    {"ClassePrev = %d;", RcpClasse, 4, GenreTrace::Reference, nullptr, &TableClassePrev, 8},
    {"Mef = %d;", RcpMEF, 4, GenreTrace::Reference, nullptr, &TableMEF, 128},
    {"Effectif = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return std::to_string(RcpDe(a).Effectif); }},
};

void InscrireCascadesRcp()
{
    // A MEF's ties go with it; a tied MEF is used.
    InscrireRelationsDe(TableMEF, RangSuppressionMEF::RelationsClassesPrev, BitUtilisationMEF::ClassesPrev,
                        PourChaqueRelationClassePrevMEFDuMEF, SupprimerRelationClassePrevMEFVisitee);
    // A class's ties go before its services.
    InscrireEtapeSuppression(TableClassePrev, RangSuppressionClassePrev::RelationsMEF, [](uint32_t classe) {
        PourChaqueRelationClassePrevMEFDeLaClassePrev(classe, SupprimerRelationClassePrevMEFVisitee);
    });
}

} // namespace

// Merges take the destination's tie of the same pair.
constinit const Table TableRelationClassePrevMEF =
    TablePrevision<TRcp, "RelationClassePrevMef", "le RelationClassePrevMef">::DecrirePaires(
        0x87, IndexesRcp, DispositionsRcp, TraceRcp, ReferencesRcp, RcpClasse, IndexRcpParClasse,
        {.verifierCourant = VerifierRelationClassePrevMEFCourante});

void InscrireTableRelationClassePrevMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationClassePrevMEF);
    InscrireCascadesRcp();
}

// ---- Lookups ------------------------------------------------------------------------------------

bool RelationClassePrevMEFExiste(uint32_t relation) { return Existe(TableRelationClassePrevMEF, relation); }

uint32_t RelationClassePrevMEFCourante() { return NumeroDuCourant(TableRelationClassePrevMEF); }

uint32_t IdentRelationClassePrevMEF(uint32_t relation) { return IdentDe(TableRelationClassePrevMEF, relation); }
uint32_t RelationClassePrevMEFDIdent(uint32_t ident) { return NumeroDIdent(TableRelationClassePrevMEF, ident); }

bool ChercherRelationClassePrevMEF(uint32_t classePrev, uint32_t mef)
{
    return ChercherCle<TRcp>(TableRelationClassePrevMEF, IndexRcpParClasse, [&](TRcp& r) {
        r.ClassePrev = classePrev;
        r.MEF = mef;
    });
}

uint32_t EffectifRelationClassePrevMEF(uint32_t classePrev, uint32_t mef)
{
    uint32_t effectif = 0;
    LireDuTrouve<TRcp>(
        TableRelationClassePrevMEF, effectif, [&] { return ChercherRelationClassePrevMEF(classePrev, mef); },
        [](const TRcp& r) { return r.Effectif; });
    return effectif;
}

uint32_t NombreDeMEFDeLaClassePrev(uint32_t classePrev)
{
    return uint32_t(NumerosAvecValeur(TableRelationClassePrevMEF, IndexRcpParClasse, RcpClasse, classePrev).size());
}

bool RelationClassePrevMEFCouranteDuMEF(uint32_t mef)
{
    const TRcp* r = RcpCourante();
    return r && RelationClassePrevMEFCourante() != 0 && r->MEF == mef;
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaqueRelationClassePrevMEFDeLaClassePrev(uint32_t classePrev, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationClassePrevMEF, IndexRcpParClasse, RcpClasse, classePrev, RcpMEF, TableMEF,
                                routine);
}

bool PourChaqueRelationClassePrevMEFDeLaClassePrevCourante(const std::function<bool()>& routine)
{
    return PourChaqueRelationClassePrevMEFDeLaClassePrev(ClassePrevCourante(), routine);
}

bool PourChaqueRelationClassePrevMEFDuMEF(uint32_t mef, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationClassePrevMEF, IndexRcpParMEF, RcpMEF, mef, RcpClasse, TableClassePrev,
                                routine);
}

bool PourChaqueRelationClassePrevMEFDuMEFCourant(const std::function<bool()>& routine)
{
    return PourChaqueRelationClassePrevMEFDuMEF(MEFCourant(), routine);
}

bool CumulerEffectifRelationClassePrevMEF(uint32_t& somme)
{
    if (RelationClassePrevMEFCourante() != 0)
        somme += RcpCourante()->Effectif;
    return false;
}

bool SupprimerRelationClassePrevMEFVisitee()
{
    SupprimerRelationClassePrevMEFCourante(true);
    return false;
}

bool ModifierEffectifRelationClassePrevMEFVisitee(uint32_t effectif)
{
    ModifierEffectifRelationClassePrevMEFCourante(effectif);
    return false;
}

// ---- What the forecast classes answer of their ties ----------------------------------------------

uint32_t EffectifClassePrevCourante()
{
    const uint32_t classe = ClassePrevCourante();
    uint32_t somme = 0;
    if (classe != 0)
        PourChaqueRelationClassePrevMEFDeLaClassePrev(classe, [&] { return CumulerEffectifRelationClassePrevMEF(somme); });
    return somme;
}

uint32_t EffectifClassePrev(uint32_t classe)
{
    return SurArticle(TableClassePrev, classe, 0u, [](void*) { return EffectifClassePrevCourante(); });
}

std::string TexteMEFClassePrevCourante()
{
    const uint32_t classe = ClassePrevCourante();
    if (classe == 0)
        return {};
    TListeCardinaux positions;
    InitialiserListeCardinaux(positions);
    PourChaqueRelationClassePrevMEFDeLaClassePrev(classe, [&] { return AjouterPositionMEFCourantALaListe(positions); });
    std::string texte = TexteCodesMEF(positions);
    LibererListeCardinaux(positions);
    return texte;
}

std::string TexteMEFClassePrev(uint32_t classe)
{
    return SurArticle(TableClassePrev, classe, std::string(), [](void*) { return TexteMEFClassePrevCourante(); });
}

std::string TexteEffectifClassePrevCourante()
{
    return ClassePrevCourante() != 0 ? std::to_string(EffectifClassePrevCourante()) : std::string();
}

std::string TexteEffectifClassePrev(uint32_t classe)
{
    return SurArticle(TableClassePrev, classe, std::string(), [](void*) { return TexteEffectifClassePrevCourante(); });
}

bool CumulerEffectifClassePrev(uint32_t& somme)
{
    somme += EffectifClassePrevCourante();
    return false;
}

// ---- Changes ------------------------------------------------------------------------------------

void InitialiserRelationClassePrevMEF() { InitialiserCourant(TableRelationClassePrevMEF); }

bool AjouterRelationClassePrevMEFCourante() { return AjouterCourant(TableRelationClassePrevMEF); }

bool CreerRelationClassePrevMEF(uint32_t classePrev, uint32_t mef, uint32_t effectif)
{
    if (!ClassePrevExiste(classePrev) || classePrev == ClassePrevSansNom() || !MEFExiste(mef))
        return false;
    const bool cree = Creer(TableRelationClassePrevMEF, [&](void* a) {
        Poser32(a, RcpClasse, classePrev);
        Poser32(a, RcpMEF, mef);
        Poser32(a, RcpEffectif, effectif);
    });
    if (cree)
        CreerDansDependants(TableRelationClassePrevMEF, RelationClassePrevMEFCourante());
    return cree;
}

bool ModifierEffectifRelationClassePrevMEFCourante(uint32_t effectif)
{
    const TRcp* r = RcpCourante();
    if (!r || RelationClassePrevMEFCourante() == 0)
        return false;
    const TSuivis suivis =
        SuivisDe(TableRelationClassePrevMEF, OccasionSuiviRelationClassePrevMEF::Effectif, RelationClassePrevMEFCourante());
    if (!ModifierCourant(TableRelationClassePrevMEF, 0x00, [effectif](void* a) { Poser32(a, RcpEffectif, effectif); }))
        return false;
    suivis.Lancer();
    return true;
}

bool SupprimerRelationClassePrevMEFCourante(bool)
{
    void* h = HandleRcp();
    const uint32_t relation = RelationClassePrevMEFCourante();
    if (!h || relation == 0 || !XiLireArticle(h, relation))
        return false;
    const TSuivis suivis = SuivisDe(TableRelationClassePrevMEF, OccasionSuiviRelationClassePrevMEF::Effectif, relation);
    if (!XiLireArticle(h, relation))
        return false;
    const bool supprimee = SupprimerCourant(TableRelationClassePrevMEF, true);
    if (supprimee)
        suivis.Lancer();
    return supprimee;
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierRelationClassePrevMEFCourante(bool reparer, bool signaler)
{
    const uint32_t relation = RelationClassePrevMEFCourante();
    if (relation == 0)
        return true;
    const auto tracer = [] { return TracerRelationClassePrevMEFCourante(TableRelationClassePrevMEF.champsIdentifiants); };
    const auto supprimer = [] { SupprimerRelationClassePrevMEFCourante(); };
    // Neither reference has a repair: a wrong one stays wrong and the tie goes.
    for (const ControleReference& c : ReferencesRcp) {
        const auto saine = [&c] {
            return c.cible == &TableClassePrev ? ClassePrevExiste(RcpCourante()->ClassePrev)
                                               : MEFExiste(RcpCourante()->MEF);
        };
        if (!VerifierAvecReparation(reparer, signaler, c.incorrect, TableRelationClassePrevMEF.correctionImpossible,
                                    saine, [] {}, tracer, supprimer))
            return false;
    }
    return ControlerDansDependants(TableRelationClassePrevMEF, relation, reparer, signaler);
}

bool VerifierRelationsClassePrevMEF(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationClassePrevMEF, VerifierRelationClassePrevMEFCourante, reparer, signaler);
}


