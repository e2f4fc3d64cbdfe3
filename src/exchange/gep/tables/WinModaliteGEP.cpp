/*
 * Declares the table of teaching modalities, found by a unique code, with its stored layouts, its
 * stream reader and the hooks through which other units reach it. Registration must come before
 * any use of those hooks, since it is what fills them.
 */
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>

using namespace cadre;

namespace {

constexpr auto CleCodeModalite = CleDuCode<TModaliteGEP>();
constexpr Index IndexModaliteGEP[] = {{true, CleCodeModalite}};

// Ident, code and processed mark fill the 8 bytes exactly; the co-teaching flag is absent from
// these records.
constexpr Champ Champs8[] = {{0, 4, MembreIdent, 4}, {4, 3, VOK_TEXTE(TModaliteGEP, Code)}, {7, 1, VOK_MEMBRE(TModaliteGEP, Traite), 1}};
// The stored order differs from memory: the flag added later comes after the processed mark, at 8,
// while the structure has it before. Bytes 9 to 11 are not mapped.
constexpr Champ Champs12ModaliteGEP[] = {
    {0, 4, MembreIdent, 4}, {4, 3, VOK_TEXTE(TModaliteGEP, Code)}, {7, 1, VOK_MEMBRE(TModaliteGEP, Traite), 1}, {8, 1, VOK_MEMBRE(TModaliteGEP, CoEns), 1}};
constexpr Disposition DispositionsModaliteGEP[] = {{8, Champs8, {11, 0, 1, 0}, 3}, {12, Champs12ModaliteGEP}};
// Old single streams: no Ident.
constexpr Champ Champs4[] = {{0, 3, VOK_TEXTE(TModaliteGEP, Code)}, {3, 1, VOK_MEMBRE(TModaliteGEP, Traite), 1}};
constexpr Disposition DispositionFlux4{4, Champs4};

const TModaliteGEP& MvModalite(const void* a) { return *static_cast<const TModaliteGEP*>(a); }

constexpr ChampTrace TraceModaliteGEP[] = {
    {"Code = '%s';", VOK_MEMBRE(TModaliteGEP, Code), VOK_LARGEUR(TModaliteGEP, Code)},
    {"CoEns = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(MvModalite(a).CoEns != 0); }},
    TraceTraite<TModaliteGEP>,
};

} // namespace

// Merges take the destination's modality of the same code.
constinit const Table TableModaliteGEP = MiroirGEP<TModaliteGEP, "ModaliteGEP">::Decrire(
    0x3D, IndexModaliteGEP, DispositionsModaliteGEP, TraceModaliteGEP);

void InscrireTableModaliteGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsModalitesGEP& c = CrochetsDesModalitesGEP();
    // Fills the three hooks passed to it. The mask 1u << 3 selects field 3, the code, for the
    // trace.
    InscrireAvecRenvois<TableModaliteGEP>(c.ModaliteGEPDIdent, c.IdentModaliteGEP, c.Tracer, 1u << 3);
    // Answers false for a number that has no modality, the same as for one without co-teaching.
    c.CoEnseignement = [](uint32_t n) {
        return SurArticle(TableModaliteGEP, n, false, [](void* a) { return MvModalite(a).CoEns != 0; });
    };
}

uint32_t ModaliteGEPParDefaut() { return 0; }
// The layout is chosen from the header of the current base, so that header must already describe
// the base being read. Before version 10 a record is the 3 bytes of code and the mark; after that
// the stream holds the same layout as stored records.
void LireModalitesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The services of the same stream name their modality by its rank: the oldest ones always stay.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TableModaliteGEP, flux, nombre, true, DispositionFlux4);
    else
        LireBlocAncienFormat(TableModaliteGEP, flux, nombre, ajouter, DispositionCourante(TableModaliteGEP));
}

