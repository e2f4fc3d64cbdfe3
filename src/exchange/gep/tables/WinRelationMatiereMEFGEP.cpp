#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using RelMatMEF = TRelationMatiereMEFGEP;
constexpr uint16_t MMatiereRelationMatiereMEFGEP = offsetof(RelMatMEF, MatiereGEP), MMEFRelationMatiereMEFGEP = offsetof(RelMatMEF, MEFGEP),
                   MServiceRelationMatiereMEFGEP = offsetof(RelMatMEF, DureeService), MMinimum = offsetof(RelMatMEF, DureeMinimum),
                   MMaximum = offsetof(RelMatMEF, DureeMaximum), MDedoublee = offsetof(RelMatMEF, DureeDedoublee),
                   MModalite = offsetof(RelMatMEF, ModaliteDElection);

constexpr PartieCle CleMatiere[] = {
    {MMatiereRelationMatiereMEFGEP, 4, ComparerCardinaux}, {MMEFRelationMatiereMEFGEP, 4, ComparerCardinaux}, {MModalite, 1, ComparerOctet}};
constexpr PartieCle CleMEF[] = {{MMEFRelationMatiereMEFGEP, 4, ComparerCardinaux}};
constexpr Index IndexRelationMatiereMEF[] = {{true, CleMatiere}, {false, CleMEF}};

constexpr Champ DureesModalite12[] = {
    {12, 4, MServiceRelationMatiereMEFGEP, 4},
    {16, 4, MMinimum, 4},
    {20, 4, MMaximum, 4},
    {24, 4, MDedoublee, 4},
    {28, 1, MModalite, 1},
};
constexpr auto Champs32 = JoindreChamps(
    ChampsIdentLien(MMatiereRelationMatiereMEFGEP, TableMatiereGEP, MMEFRelationMatiereMEFGEP, TableMEFGEP), DureesModalite12);
constexpr Disposition DispositionsRelationMatiereMEF[] = {{32, Champs32}};
// The same records read from an old single stream, where a modality out of range is mended.
constexpr Disposition DispositionFlux32{32, Champs32};
constexpr Champ Champs28[] = {{0, 4, MMatiereRelationMatiereMEFGEP, 4}, {4, 4, MMEFRelationMatiereMEFGEP, 4},       {8, 4, MServiceRelationMatiereMEFGEP, 4},  {12, 4, MMinimum, 4},
                              {16, 4, MMaximum, 4}, {20, 4, MDedoublee, 4}, {24, 1, MModalite, 1}};
constexpr Disposition DispositionFlux28{28, Champs28};
constexpr Champ Champs9[] = {{0, 4, MMatiereRelationMatiereMEFGEP, 4}, {4, 4, MMEFRelationMatiereMEFGEP, 4}, {8, 1, MModalite, 1}};
constexpr Disposition DispositionFlux9{9, Champs9};

// No repair: a relation of a record gone is deleted.
constexpr ControleReference ReferencesRelationMatiereMEF[] = {
    {MMatiereRelationMatiereMEFGEP, &TableMatiereGEP, false, "NumeroMatiere incorrect pour la relationMatiereMEFGEP ", nullptr, [] {}},
    {MMEFRelationMatiereMEFGEP, &TableMEFGEP, false, "NumeroMEF incorrect pour la relationMatiereMEFGEP ", nullptr, [] {}}};

const RelMatMEF& RvRelationMatiereMEF(const void* a) { return *static_cast<const RelMatMEF*>(a); }

constexpr ChampTrace TraceRelationMatiereMEF[] = {
    {"MatiereGEP = %d;", MMatiereRelationMatiereMEFGEP, 4, GenreTrace::Reference, nullptr, &TableMatiereGEP,
     (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6)},
    {"MEFGEP = %d;", MMEFRelationMatiereMEFGEP, 4, GenreTrace::Reference, nullptr, &TableMEFGEP,
     (1u << 3) | (1u << 4) | (1u << 6) | (1u << 7)},
    {"DureeService = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeService); }},
    {"DureeMinimum = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeMinimum); }},
    {"DureeMaximum = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeMaximum); }},
    {"DureeDedoublee = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeDedoublee); }},
    {"ModaliteDElection = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomModaliteDElection(RvRelationMatiereMEF(a).ModaliteDElection); }},
};

bool ApresLectureRelationMatiereMEF(void* article, const Disposition& lue)
{
    if (&lue == &DispositionsRelationMatiereMEF[0])
        return true;
    RelMatMEF& r = *static_cast<RelMatMEF*>(article);
    if (r.ModaliteDElection > 5)
        r.ModaliteDElection = 0;
    if (&lue == &DispositionFlux32)
        return true;
    // Old streams hold the ranks of the subject and of the MEF in their own blocks.
    return ChampTraduit(article, MMatiereRelationMatiereMEFGEP, TableMatiereGEP) && ChampTraduit(article, MMEFRelationMatiereMEFGEP, TableMEFGEP);
}


// The relations whose first key part of `index` is `valeur`, in the order of the index.
std::vector<uint32_t> RelationsRelationMatiereMEF(int32_t index, uint32_t valeur)
{
    std::vector<uint32_t> numeros;
    RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    if (!r || valeur == 0)
        return numeros;
    XiPositionGuard garde(r);
    InitialiserCourant(TableRelationMatiereMEFGEP);
    const auto cle = [r, index] { return index == 3 ? uint32_t(r->MatiereGEP) : uint32_t(r->MEFGEP); };
    if (index == 3)
        r->MatiereGEP = valeur;
    else
        r->MEFGEP = valeur;
    XiChercher(r, index);
    for (bool ok = XiResultat > 0; ok && cle() == valeur; ok = XiSuivant(r, index))
        numeros.push_back(XiNumeroCourant(r));
    return numeros;
}

// Each relation current, then the record it names in `cible` current, and the routine.
bool ParcourirRelationMatiereMEF(const std::vector<uint32_t>& relations, const Table& cible, const std::function<bool()>& routine)
{
    return ParcourirLiens(TableRelationMatiereMEFGEP, relations, &cible == &TableMEFGEP ? MMEFRelationMatiereMEFGEP : MMatiereRelationMatiereMEFGEP, cible, routine);
}

void SupprimerRelationsRelationMatiereMEF(const std::vector<uint32_t>& relations)
{
    for (uint32_t n : relations)
        Supprimer(TableRelationMatiereMEFGEP, n, true);
}

bool ModifierDuree(uint8_t variante, uint16_t membre, uint32_t duree)
{
    return ModifierCourant(TableRelationMatiereMEFGEP, variante,
                           [=](void* a) { std::memcpy(static_cast<uint8_t*>(a) + membre, &duree, sizeof duree); });
}

} // namespace

constinit const Table TableRelationMatiereMEFGEP = TableMiroirGEP<RelMatMEF>({
    .nom = "RELATIONMATIEREMEFGEP",
    .module = 0x53,
    // Merges take the destination's relation of the same subject, MEF and modality.
    .index = IndexRelationMatiereMEF,
    .dispositions = DispositionsRelationMatiereMEF,
    .libelle = "RelationMatiereMEFGEP",
    .trace = TraceRelationMatiereMEF,
    .correctionImpossible = "Correction impossible pour la relationMatiereMEFGEP ",
    .references = ReferencesRelationMatiereMEF,
    .apresLecture = ApresLectureRelationMatiereMEF,
});

void InscrireTableRelationMatiereMEFGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationMatiereMEFGEP);
    InscrireEtapeSuppression(TableMatiereGEP, RangSuppressionMatiereGEP::RelationsMEF,
                             [](uint32_t matiere) { SupprimerRelationsRelationMatiereMEF(RelationsRelationMatiereMEF(3, matiere)); });
    InscrireEtapeSuppression(TableMEFGEP, RangSuppressionMEFGEP::RelationsMatieres,
                             [](uint32_t mef) { SupprimerRelationsRelationMatiereMEF(RelationsRelationMatiereMEF(4, mef)); });
}

bool ChercherRelationMatiereMEFGEP(uint32_t matiere, uint32_t mef, uint8_t modalite)
{
    return ChercherCle<RelMatMEF>(TableRelationMatiereMEFGEP, 3, [&](RelMatMEF& r) {
        r.MatiereGEP = matiere;
        r.MEFGEP = mef;
        r.ModaliteDElection = modalite;
    });
}

bool CreerRelationMatiereMEFGEP(uint32_t matiere, uint32_t mef, uint8_t modalite)
{
    if (!MatiereGEPExiste(matiere) || !AccesMEFGEP::Existe(mef))
        return false;
    return AccesRelationMatiereMEFGEP::Creer([&](RelMatMEF& r) {
        r.MatiereGEP = matiere;
        r.MEFGEP = mef;
        r.ModaliteDElection = modalite;
    });
}

bool SupprimerRelationMatiereMEFGEPCourante(bool)
{
    return AccesRelationMatiereMEFGEP::SupprimerLeCourant(true);
}

bool ModifierMatiereGEPDeRelationMatiereMEFGEP(uint32_t matiere)
{
    return AccesRelationMatiereMEFGEP::ModifierReferenceRequise(0x00, offsetof(RelMatMEF, MatiereGEP), matiere, MatiereGEPExiste);
}

bool ModifierDureeServiceMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x02, MServiceRelationMatiereMEFGEP, duree); }
bool ModifierDureeMinimumMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x04, MMinimum, duree); }
bool ModifierDureeMaximumMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x06, MMaximum, duree); }
bool ModifierDureeDedoubleeMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x08, MDedoublee, duree); }

uint32_t NombreRelationsMatiereMEFGEPDEtablissement(uint32_t etablissement)
{
    uint32_t nombre = 0;
    Parcourir(TableRelationMatiereMEFGEP, 0, [&] {
        if (MatiereGEPEstDEtablissement(AccesRelationMatiereMEFGEP::Courant()->MatiereGEP, etablissement))
            ++nombre;
        return false;
    });
    return nombre;
}

bool PourChaqueMatiereGEPDeMEFGEP(uint32_t mef, const std::function<bool()>& routine)
{
    return ParcourirRelationMatiereMEF(RelationsRelationMatiereMEF(4, mef), TableMatiereGEP, routine);
}

bool PourChaqueMEFGEPDeMatiereGEP(uint32_t matiere, const std::function<bool()>& routine)
{
    return ParcourirRelationMatiereMEF(RelationsRelationMatiereMEF(3, matiere), TableMEFGEP, routine);
}

void PourChaqueMEFGEPDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    std::vector<uint32_t> matieresGEP;
    PourChaqueRelationDeMatiere(matiere, [&] {
        matieresGEP.push_back(Article<TRelationMatiereMatiereGEP>(TableRelationMatiereMatiereGEP)->MatiereGEP);
        return false;
    });
    std::sort(matieresGEP.begin(), matieresGEP.end());
    matieresGEP.erase(std::unique(matieresGEP.begin(), matieresGEP.end()), matieresGEP.end());
    for (uint32_t matiereGEP : matieresGEP)
        PourChaqueMEFGEPDeMatiereGEP(matiereGEP, routine);
}

std::string TexteDureeServiceMatiereMEFGEP()
{
    const RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    return r ? std::to_string(r->DureeService) : std::string();
}

std::string TexteDureeDedoubleeMatiereMEFGEP()
{
    const RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    return r ? std::to_string(r->DureeDedoublee) : std::string();
}

std::string TexteModaliteDElectionMatiereMEFGEP()
{
    const RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    return r ? NomModaliteDElection(r->ModaliteDElection) : std::string();
}

void LireRelationsMatiereMEFGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const Disposition& l = !VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1) ? DispositionFlux32
                           : EnteteBaseCourante().Majeure == 6                          ? DispositionFlux9
                                                                                       : DispositionFlux28;
    LireBlocAncienFormat(TableRelationMatiereMEFGEP, flux, nombre, ajouter, l);
}
