/*
 * Declares a table of short names with labels, reads its old layouts and ties it to the base's own
 * disciplines. Those disciplines reach it through hooks filled at registration, which also sets
 * what a deletion does to them. Old streams go through a list of two layouts from which the block
 * reader picks by version.
 */
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/codes/WinTraitement.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using D = TDisciplineGEP;

constexpr auto CleNomDisciplineGEP = CleDuNom<D>();
constexpr Index IndexDisciplineGEP[] = {{true, CleNomDisciplineGEP}};

// The Ident takes 4 bytes and the name 6, hence the label at 10 and the mark at 10 + 11 = 21.
constexpr Champ ChampsPropres24[] = {{10, 11, VOK_TEXTE(D, Libelle)}, {21, 1, VOK_MEMBRE(D, Traite), 1}};
constexpr auto Champs24 = JoindreChamps(ChampsIdentNom<D>(), ChampsPropres24);
constexpr Disposition DispositionsDisciplineGEP[] = {{24, Champs24}};
// Old single streams: no Ident.
constexpr Champ Champs18[] = {
    {0, 6, VOK_TEXTE(D, Nom)}, {6, 11, VOK_TEXTE(D, Libelle)}, {17, 1, VOK_MEMBRE(D, Traite), 1}};
// These records carry no label: the mark follows the name directly.
constexpr Champ Champs7[] = {{0, 6, VOK_TEXTE(D, Nom)}, {6, 1, VOK_MEMBRE(D, Traite), 1}};
constexpr Disposition DispositionFlux7{7, Champs7, {7, 0, 0, 0}, 1};
constexpr Disposition DispositionFlux18{18, Champs18, {10, 0, 0, 0}, 1};
// Oldest first, in the order of the version bounds, 7 then 10.
constexpr const Disposition* FluxDisciplineGEP[] = {&DispositionFlux7, &DispositionFlux18};

constexpr ChampTrace TraceSuiteDisciplineGEP[] = {
    {"Libelle = '%s';", VOK_MEMBRE(D, Libelle), VOK_LARGEUR(D, Libelle)},
    TraceTraite<D>,
};
constexpr auto TraceDisciplineGEP = JoindreTrace(TraceNom<D>(), TraceSuiteDisciplineGEP);

} // namespace

constinit const Table TableDisciplineGEP = MiroirGEP<D, "DisciplineGEP">::Decrire(
    0x40, IndexDisciplineGEP, DispositionsDisciplineGEP, TraceDisciplineGEP);

void InscrireTableDisciplineGEP()
{
    VOK_UNITE_INSCRITE();
    // The mask given below has bits 3, 4 and 5: name, label and processed in the numbering of
    // TracerDisciplineGEP, without number, position or Ident.
    CrochetsDisciplinesGEP& c = CrochetsDesDisciplinesGEP();
    // A GEP discipline deleted leaves the disciplines linked to it without GEP discipline.
    // Sought on the disciplines' index of their GEP discipline (4).
    InscrireAvecRenvois<TableDisciplineGEP>(c.DisciplineGEPDIdent, c.IdentDisciplineGEP, c.Tracer,
                                            (1u << 3) | (1u << 4) | (1u << 5), TableDiscipline, 4,
                                            offsetof(TDiscipline, DisciplineGEP), ModifierDisciplineGEPDiscipline);
    // The disciplines see the short name as the code, not the label.
    c.Code = NomDisciplineGEP;
    // Takes a record number: AvecNumero goes to that record, then the edit sets its mark to 1.
    c.MarquerTraitee = [](uint32_t n) { AccesDisciplineGEP::AvecNumero(n, [] { return ModifierTraiteDisciplineGEP(1); }); };
    CrochetsDesRelationsMatiereMEF().DisciplineGEPSansNom = DisciplineGEPSansNom;
}

void LireDisciplinesGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocSelonVersion(TableDisciplineGEP, flux, nombre, ajouter, FluxDisciplineGEP);
}
