/*
 * Describes the GEP rooms' table, keyed by name, and ties it to the rooms of the base.
 * Registration also fills the hooks through which the rooms' unit reaches GEP rooms, and has a
 * deleted GEP room removed from the rooms that point at it. Old streams are read by a separate
 * 17-byte layout.
 */
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Salles.h"

#include <cstddef>

using namespace cadre;

namespace {

using S = TSalleGEP;

constexpr auto CleNomSalle = CleDuNom<S>();
constexpr Index IndexSalleGEP[] = {{true, CleNomSalle}};

// The Ident takes 4 bytes and the name 16, so the mark falls at 20; the 21 bytes are rounded up to
// 24.
constexpr Champ ChampTraiteSalleGEP[] = {{20, 1, VOK_MEMBRE(S, Traite), 1}};
constexpr auto Champs24Salle = JoindreChamps(ChampsIdentNom<S>(), ChampTraiteSalleGEP);
constexpr Disposition DispositionsSalleGEP[] = {{24, Champs24Salle}};
// Without an Ident everything moves 4 bytes down: the name at 0, the mark at 16, and no padding,
// hence 17.
constexpr Champ Champs17[] = {{0, 16, VOK_TEXTE(S, Nom)}, {16, 1, VOK_MEMBRE(S, Traite), 1}};
constexpr Disposition DispositionFlux17{17, Champs17};

constexpr ChampTrace TraceTraiteSalleGEP[] = {TraceTraite<S>};
constexpr auto TraceSalleGEP = JoindreTrace(TraceNom<S>(), TraceTraiteSalleGEP);

} // namespace

// Merges take the destination's room of the same name.
constinit const Table TableSalleGEP = MiroirGEP<S, "SalleGEP">::Decrire(
    0x3C, IndexSalleGEP, DispositionsSalleGEP, TraceSalleGEP);

void InscrireTableSalleGEP()
{
    VOK_UNITE_INSCRITE();
    // The three hooks receive the lookup by Ident, the Ident and the dump of a GEP room. The mask
    // 1u << 3 limits that dump to the name.
    CrochetsSalles& salles = CrochetsDesSalles();
    // A GEP room deleted leaves the rooms linked to it without GEP room.
    InscrireAvecRenvois<TableSalleGEP>(salles.SalleGEPDIdent, salles.IdentSalleGEP, salles.TracerSalleGEP, 1u << 3,
                                       TableSalle, 0, offsetof(TSalle, SalleGEP), ModifierSalleGEPSalleCourante);
}

void LireSallesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // DispositionFlux17 serves the streams too old for the table's own layouts.
    LireBlocParVersion(TableSalleGEP, flux, nombre, ajouter, DispositionFlux17);
}

