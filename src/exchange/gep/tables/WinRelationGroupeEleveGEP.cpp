#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"

#include "datafile/Xi.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinGroupeGEP.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

using R = TRelationGroupeEleveGEP;
constexpr uint16_t MEleve = offsetof(R, EleveGEP), MGroupe = offsetof(R, GroupeGEP);

constexpr PartieCle CleEleve[] = {{MEleve, 4, ComparerCardinaux}, {MGroupe, 4, ComparerCardinaux}};
constexpr PartieCle CleGroupe[] = {{MGroupe, 4, ComparerCardinaux}, {MEleve, 4, ComparerCardinaux}};
constexpr Index IndexRelation[] = {{true, CleEleve}, {false, CleGroupe}};

constexpr Champ Champs12[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MEleve, 4, Conversion::Reference, &TableEleveGEP, RegleReference::Abandonner},
    {8, 4, MGroupe, 4, Conversion::Reference, &TableGroupeGEP, RegleReference::Abandonner}};
constexpr Disposition DispositionsRelation[] = {{12, Champs12}};

// No repair: a link to a record gone is deleted.
constexpr ControleReference ReferencesRelation[] = {
    {MEleve, &TableEleveGEP, false, "NumeroEleveGEP incorrect pour la relationGroupeEleveGEP ", nullptr, [] {}},
    {MGroupe, &TableGroupeGEP, false, "NumeroGroupeGEP incorrect pour la relationGroupeEleveGEP ", nullptr, [] {}}};

constexpr ChampTrace TraceRelation[] = {
    {"EleveGEP = %d;", MEleve, 4, GenreTrace::Reference, nullptr, &TableEleveGEP, (1u << 3) | (1u << 4)},
    {"GroupeGEP = %d;", MGroupe, 4, GenreTrace::Reference, nullptr, &TableGroupeGEP, 1u << 3},
};

// The other end of each link whose `membre` holds `valeur`, current in its table, then the routine.
bool Parcourir(int32_t index, uint16_t membre, uint32_t valeur, const Table& cible, uint16_t autre,
               const std::function<bool()>& routine)
{
    void* hc = Handle(cible);
    if (!hc)
        return false;
    XiPositionGuard garde(hc);
    return ParcourirValeur(TableRelationGroupeEleveGEP, index, membre, valeur, [&] {
        const auto* r = Article<R>(TableRelationGroupeEleveGEP);
        return XiLireArticle(hc, autre == MEleve ? r->EleveGEP : r->GroupeGEP) && routine();
    });
}

void SupprimerLiens(int32_t index, uint16_t membre, uint32_t valeur)
{
    ParcourirValeur(TableRelationGroupeEleveGEP, index, membre, valeur, [] {
        SupprimerRelationGroupeEleveGEPCourante();
        return false;
    });
}

} // namespace

const Table TableRelationGroupeEleveGEP{
    .nom = "RELATIONGROUPEELEVEGEP",
    .module = 0x52,
    .tailleArticle = sizeof(R),
    .index = IndexRelation,
    .dispositions = DispositionsRelation,
    // Merges take the destination's link of the same pair.
    .membreCle = MEleve,
    .largeurCle = 4,
    .libelle = "RelationGroupeEleveGEP",
    .libelleInconnu = "RelationGroupeEleveGEP",
    .trace = TraceRelation,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la relationGroupeEleveGEP ",
    .references = ReferencesRelation,
    .defauts = [] { TreatmentScope t(Code(TableRelationGroupeEleveGEP, 0)); },
    .etat = EtatDe<R>,
    .aDeclarer = EtatADeclarer<R>,
};

void InscrireTableRelationGroupeEleveGEP()
{
    InscrireDeclarationTable(TableRelationGroupeEleveGEP.nom,
                             [](TNetBase& base) { Declarer(TableRelationGroupeEleveGEP, base); });
    InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::GroupesGEP,
                             [](uint32_t n) { SupprimerLiens(3, MEleve, n); });
    InscrireEtapeSuppression(TableGroupeGEP, RangSuppressionGroupeGEP::LiensEleves,
                             [](uint32_t n) { SupprimerLiens(4, MGroupe, n); });
}

bool CreerRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe)
{
    if (!Existe(TableEleveGEP, eleve) || !GroupeGEPExiste(groupe))
        return false;
    return Creer(TableRelationGroupeEleveGEP, [&](void* a) {
        R& r = *static_cast<R*>(a);
        r.EleveGEP = eleve;
        r.GroupeGEP = groupe;
    });
}

bool ChercherRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe)
{
    R* r = Article<R>(TableRelationGroupeEleveGEP);
    if (!r || eleve == 0 || groupe == 0)
        return false;
    r->EleveGEP = eleve;
    r->GroupeGEP = groupe;
    XiChercher(r, 3);
    return XiResultat == 1 && XiNumeroCourant(r) != 0;
}

bool SupprimerRelationGroupeEleveGEPCourante(bool)
{
    void* h = Handle(TableRelationGroupeEleveGEP);
    return h && XiNumeroCourant(h) != 0 && SupprimerCourant(TableRelationGroupeEleveGEP, true);
}

uint32_t NombreRelationsGroupeEleveGEP() { return Nombre(TableRelationGroupeEleveGEP); }

bool PourChaqueEleveGEPDeGroupeGEP(uint32_t groupe, const std::function<bool()>& routine)
{
    return Parcourir(4, MGroupe, groupe, TableEleveGEP, MEleve, routine);
}

bool PourChaqueGroupeGEPDeEleveGEP(uint32_t eleve, const std::function<bool()>& routine)
{
    return Parcourir(3, MEleve, eleve, TableGroupeGEP, MGroupe, routine);
}

std::string TracerRelationGroupeEleveGEP(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                         bool recursif, bool idents)
{
    return TracerCourant(TableRelationGroupeEleveGEP, champs, suffixe, recursif, idents, indentation);
}
