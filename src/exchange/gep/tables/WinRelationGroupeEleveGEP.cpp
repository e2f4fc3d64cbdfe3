#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/GroupesDeChamps.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinGroupeGEP.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

constexpr uint16_t MEleve = offsetof(TRelationGroupeEleveGEP, EleveGEP), MGroupeRelationGroupeEleve = offsetof(TRelationGroupeEleveGEP, GroupeGEP);

constexpr auto CleEleve = CleLien(MEleve, MGroupeRelationGroupeEleve);
constexpr auto CleGroupeRelationGroupeEleve = CleLien(MGroupeRelationGroupeEleve, MEleve);
constexpr Index IndexRelationGroupeEleve[] = {{true, CleEleve}, {false, CleGroupeRelationGroupeEleve}};

constexpr auto Champs12RelationGroupeEleve =
    ChampsIdentLien(MEleve, TableEleveGEP, MGroupeRelationGroupeEleve, TableGroupeGEP);
constexpr Disposition DispositionsRelationGroupeEleve[] = {{12, Champs12RelationGroupeEleve}};

// No repair: a link to a record gone is deleted.
constexpr ControleReference ReferencesRelationGroupeEleve[] = {
    {MEleve, &TableEleveGEP, false, "NumeroEleveGEP incorrect pour la relationGroupeEleveGEP ", nullptr, [] {}},
    {MGroupeRelationGroupeEleve, &TableGroupeGEP, false, "NumeroGroupeGEP incorrect pour la relationGroupeEleveGEP ", nullptr, [] {}}};

constexpr ChampTrace TraceRelationGroupeEleve[] = {
    {"EleveGEP = %d;", MEleve, 4, GenreTrace::Reference, nullptr, &TableEleveGEP, (1u << 3) | (1u << 4)},
    {"GroupeGEP = %d;", MGroupeRelationGroupeEleve, 4, GenreTrace::Reference, nullptr, &TableGroupeGEP, 1u << 3},
};

// The other end of each link whose `membre` holds `valeur`, current in its table, then the routine.
bool ParcourirRelationGroupeEleve(int32_t index, uint16_t membre, uint32_t valeur, const Table& cible, uint16_t autre,
               const std::function<bool()>& routine)
{
    void* hc = Handle(cible);
    if (!hc)
        return false;
    XiPositionGuard garde(hc);
    return ParcourirValeur(TableRelationGroupeEleveGEP, index, membre, valeur, [&] {
        const auto* r = Article<TRelationGroupeEleveGEP>(TableRelationGroupeEleveGEP);
        return XiLireArticle(hc, autre == MEleve ? r->EleveGEP : r->GroupeGEP) && routine();
    });
}

void SupprimerLiensRelationGroupeEleve(int32_t index, uint16_t membre, uint32_t valeur)
{
    ParcourirValeur(TableRelationGroupeEleveGEP, index, membre, valeur, [] {
        SupprimerRelationGroupeEleveGEPCourante();
        return false;
    });
}

} // namespace

constinit const Table TableRelationGroupeEleveGEP = TableMiroirGEP<TRelationGroupeEleveGEP>({
    .nom = "RELATIONGROUPEELEVEGEP",
    .module = 0x52,
    // Merges take the destination's link of the same pair.
    .index = IndexRelationGroupeEleve,
    .dispositions = DispositionsRelationGroupeEleve,
    .libelle = "RelationGroupeEleveGEP",
    .trace = TraceRelationGroupeEleve,
    .correctionImpossible = "Correction impossible pour la relationGroupeEleveGEP ",
    .references = ReferencesRelationGroupeEleve,
});

void InscrireTableRelationGroupeEleveGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationGroupeEleveGEP);
    InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::GroupesGEP,
                             [](uint32_t n) { SupprimerLiensRelationGroupeEleve(3, MEleve, n); });
    InscrireEtapeSuppression(TableGroupeGEP, RangSuppressionGroupeGEP::LiensEleves,
                             [](uint32_t n) { SupprimerLiensRelationGroupeEleve(4, MGroupeRelationGroupeEleve, n); });
}

bool CreerRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe)
{
    if (!Existe(TableEleveGEP, eleve) || !GroupeGEPExiste(groupe))
        return false;
    return AccesRelationGroupeEleveGEP::Creer([&](TRelationGroupeEleveGEP& r) {
        r.EleveGEP = eleve;
        r.GroupeGEP = groupe;
    });
}

bool ChercherRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe)
{
    TRelationGroupeEleveGEP* r = Article<TRelationGroupeEleveGEP>(TableRelationGroupeEleveGEP);
    if (!r || eleve == 0 || groupe == 0)
        return false;
    r->EleveGEP = eleve;
    r->GroupeGEP = groupe;
    XiChercher(r, 3);
    return XiResultat == 1 && XiNumeroCourant(r) != 0;
}

bool SupprimerRelationGroupeEleveGEPCourante(bool)
{
    return AccesRelationGroupeEleveGEP::SupprimerLeCourant(true);
}

bool PourChaqueEleveGEPDeGroupeGEP(uint32_t groupe, const std::function<bool()>& routine)
{
    return ParcourirRelationGroupeEleve(4, MGroupeRelationGroupeEleve, groupe, TableEleveGEP, MEleve, routine);
}

bool PourChaqueGroupeGEPDeEleveGEP(uint32_t eleve, const std::function<bool()>& routine)
{
    return ParcourirRelationGroupeEleve(3, MEleve, eleve, TableGroupeGEP, MGroupeRelationGroupeEleve, routine);
}
