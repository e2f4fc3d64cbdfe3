/*
 * Stores the options of GEP students, each a student, a subject and a rank. The student side is
 * served by an index led by the student, the subject side by a scan of the records.
 * LiensMatiereEleve carries the logic of the pair, and lambdas add the rank because it is part of
 * the key. Changes and deletions act on the current relation, so a search, a walk or a read has to
 * set it first.
 */
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

// Student, then rank, then subject: the options of one student lie together, already sorted by
// rank, which RelationsDEleve relies on. With the rank in the unique key, a student may have the
// same subject at ranks 1 and 2, but not twice at rank 1.
constexpr PartieCle CleEleveRelationMatiereEleve[] = {
    {VOK_MEMBRE(TRelationMatiereEleveGEP, EleveGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(TRelationMatiereEleveGEP, Rang), 4, ComparerCardinaux}, {VOK_MEMBRE(TRelationMatiereEleveGEP, MatiereGEP), 4, ComparerCardinaux}};
constexpr Index IndexRelationMatiereEleve[] = {{true, CleEleveRelationMatiereEleve}};
using MiroirMatiereEleve = MiroirGEP<TRelationMatiereEleveGEP, "RelationMatiereEleveGEP", "la">;
// No index of the subject: its options are looked for in record order.
constexpr BoutDeLien BoutsMatiereEleve[] = {
    VOK_BOUT_DE_LIEN(TRelationMatiereEleveGEP, EleveGEP, TableEleveGEP, 3, MiroirMatiereEleve::Incorrect<"NumeroEleveGEP">,
                     (1u << 3) | (1u << 4)),
    VOK_BOUT_DE_LIEN(TRelationMatiereEleveGEP, MatiereGEP, TableMatiereGEP, 0, MiroirMatiereEleve::Incorrect<"NumeroMatiereGEP">,
                     (1u << 4) | (1u << 5) | (1u << 6))};
using LiensMatiereEleve = AccesLiens<TRelationMatiereEleveGEP, TableRelationMatiereEleveGEP, BoutsMatiereEleve>;

constexpr Champ Champs16RelationMatiereEleve[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_MEMBRE(TRelationMatiereEleveGEP, Rang), 4},
    {8, 4, VOK_REFERENCE(TRelationMatiereEleveGEP, EleveGEP, TableEleveGEP, Abandonner)},
    {12, 4, VOK_REFERENCE(TRelationMatiereEleveGEP, MatiereGEP, TableMatiereGEP, Abandonner)},
};
constexpr Disposition DispositionsRelationMatiereEleve[] = {{16, Champs16RelationMatiereEleve}};
// Old single streams: no Ident, the student and the subject by their ranks in their own blocks.
constexpr Champ Champs12RelationMatiereEleve[] = {{0, 4, VOK_MEMBRE(TRelationMatiereEleveGEP, Rang), 4}, {4, 4, VOK_MEMBRE(TRelationMatiereEleveGEP, EleveGEP), 4}, {8, 4, VOK_MEMBRE(TRelationMatiereEleveGEP, MatiereGEP), 4}};
// Both ends are plain members in this layout, since they hold ranks and not references; the
// table's apresLecture, given this same layout, translates them once the record is read.
constexpr Disposition DispositionFlux12RelationMatiereEleve{12, Champs12RelationMatiereEleve};

constexpr ChampTrace TraceRangRelationMatiereEleve[] = {{"Rang = %d;", VOK_MEMBRE(TRelationMatiereEleveGEP, Rang), 4, GenreTrace::Entier}};
// The joining order gives the field numbers of the trace: rank 3, student 4, subject 5.
constexpr auto TraceRelationMatiereEleve = JoindreTrace(TraceRangRelationMatiereEleve, LiensMatiereEleve::TraceBouts);

// The relations of the student from rank `rang` on, by rank then subject.
std::vector<uint32_t> RelationsDEleve(uint32_t eleve, int32_t rang)
{
    if (eleve == 0)
        return {};
    // Starts at the key (eleve, rang) on index 3 and ends when the student changes. For student 7
    // from rank 1, with keys (7,0,9), (7,1,20), (7,3,15) and (8,1,20), it gives the second and the
    // third.
    return NumerosDeCle<TRelationMatiereEleveGEP>(
        TableRelationMatiereEleveGEP, 3,
        [&](TRelationMatiereEleveGEP& r) {
            r.EleveGEP = eleve;
            r.Rang = rang;
        },
        [&](const TRelationMatiereEleveGEP& r) { return r.EleveGEP == eleve; });
}

} // namespace

// Merges take the destination's option of the same student, rank and subject.
constinit const Table TableRelationMatiereEleveGEP = MiroirMatiereEleve::Decrire(
    0x51, IndexRelationMatiereEleve, DispositionsRelationMatiereEleve, TraceRelationMatiereEleve,
    {
        .references = LiensMatiereEleve::References,
        .passesFusion = 0b1000,
        .apresLecture = LiensMatiereEleve::TraduireBoutsDuFlux<DispositionFlux12RelationMatiereEleve>,
    });

void InscrireTableRelationMatiereEleveGEP()
{
    VOK_UNITE_INSCRITE();
    LiensMatiereEleve::Inscrire(RangSuppressionEleveGEP::MatieresGEP, RangSuppressionMatiereGEP::RelationsEleves);
}

bool ChercherRelationMatiereEleveGEP(uint32_t eleve, int32_t rang, uint32_t matiere)
{
    return LiensMatiereEleve::ChercherLien(eleve, matiere, [&](TRelationMatiereEleveGEP& r) { r.Rang = rang; });
}

// The rank comes first here but second in ChercherRelationMatiereEleveGEP; integers convert
// silently, so a call with the two swapped would still compile.
bool CreerRelationMatiereEleveGEP(int32_t rang, uint32_t eleve, uint32_t matiere)
{
    return LiensMatiereEleve::CreerLien(eleve, matiere, [&](TRelationMatiereEleveGEP& r) { r.Rang = rang; });
}

bool SupprimerRelationMatiereEleveGEPCourante(bool)
{
    return AccesRelationMatiereEleveGEP::SupprimerLeCourant(true);
}

void RedirigerRelationsMatiereEleveGEP(uint32_t ancienne, uint32_t nouvelle)
{
    void* h = Handle(TableRelationMatiereEleveGEP);
    if (!h)
        return;
    XiPositionGuard garde(h);
    // The links are asked for once, before the first change, and each read makes a relation
    // current for the change that follows. A refusal does not stop the loop: if student 7 has
    // subjects 10 and 11 both at rank 2, sending 10 to 11 would repeat a key, so that option stays
    // on 10.
    for (uint32_t n : LiensMatiereEleve::LiensDuSecond(ancienne))
        if (XiLireArticle(h, n))
            ModifierMatiereGEPDeRelationMatiereEleveGEP(nouvelle);
}

bool ModifierMatiereGEPDeRelationMatiereEleveGEP(uint32_t matiere)
{
    return AccesRelationMatiereEleveGEP::ModifierReferenceRequise(0x02, offsetof(TRelationMatiereEleveGEP, MatiereGEP), matiere,
                                                                  MatiereGEPExiste);
}

bool PourChaqueEleveGEPDeMatiereGEP(uint32_t matiere, const std::function<bool()>& routine)
{
    return LiensMatiereEleve::ParcourirPremiersDuSecond(matiere, routine);
}

bool PourChaqueEleveGEPDeMatiereGEPCourante(const std::function<bool()>& routine)
{
    return LiensMatiereEleve::ParcourirPremiersDuSecondCourant(routine);
}

bool PourChaqueMatiereGEPDeEleveGEP(uint32_t eleve, const std::function<bool()>& routine)
{
    // Starting at rank 1 leaves out rank 0. The relation numbers are gathered before the routine
    // first runs, so what it changes does not alter the list.
    return ParcourirLiens(TableRelationMatiereEleveGEP, RelationsDEleve(eleve, 1), VOK_MEMBRE(TRelationMatiereEleveGEP, MatiereGEP), TableMatiereGEP, routine);
}

void LireRelationsMatiereEleveGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableRelationMatiereEleveGEP, flux, nombre, ajouter, DispositionFlux12RelationMatiereEleve);
}
