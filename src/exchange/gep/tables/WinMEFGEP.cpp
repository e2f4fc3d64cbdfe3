/*
 * Describes the table of GEP MEF to the table engine and gives the operations on it. Constant
 * descriptors set the key, the record layout of the base file, three older stream layouts and the
 * dump fields; TableMEFGEP joins them with the hooks run on reading, merging and checking. The
 * hooks share one rule: CodeMEFStat4 is empty or names a MEFSTAT4 record. The search, the setters
 * and the check work on the current record, so the caller must have the right one in place first.
 */
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"

#include "datafile/AncienFormat.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "forecast/tables/WinMEF.h"
#include "framework/base/Crochets.h"
#include "framework/codes/WinTraitement.h"

#include <array>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using M = TMEFGEP;

// The order of the parts matters: ChercherMEFGEPParCodes puts Code in the record first, then
// searches on Code2.
constexpr PartieCle CleCodes[] = {{VOK_MEMBRE(M, Code), VOK_LARGEUR(M, Code), ComparerChainesCourtes}, {VOK_MEMBRE(M, Code2), VOK_LARGEUR(M, Code2), ComparerChainesCourtes}};
constexpr Index IndexMEFGEP[] = {{true, CleCodes}};

constexpr Champ Ident92[] = {{0, 4, MembreIdent, 4}};
// Effectif takes bytes 80 to 83 and the code 84 to 88, so the last three of the 92 bytes belong to
// no field.
constexpr Champ Suite92[] = {{80, 4, VOK_MEMBRE(M, Effectif), 4}, {84, 5, VOK_TEXTE(M, CodeMEFStat4)}};
constexpr auto Champs92 = JoindreChamps(Ident92, ChampsCodesMEF<M>(4), Suite92);
constexpr Disposition DispositionsMEFGEP[] = {{92, Champs92}};

// The fields follow each other without gaps: 12 + 7 + 7 + 41 + 6 = 73. Code2 comes last, after
// both labels, and no Ident is read from these streams.
#define CHAMPS_FLUX_73                                                                                                \
    {0, 12, VOK_TEXTE(M, Matricule)}, {12, 7, VOK_TEXTE(M, Code)},                     \
        {19, 7, VOK_TEXTE(M, Libelle)}, {26, 41, VOK_TEXTE(M, LibelleLong)},      \
        {67, 6, VOK_TEXTE(M, Code2)}
constexpr Champ Champs73[] = {CHAMPS_FLUX_73};
constexpr Champ Champs78[] = {CHAMPS_FLUX_73, {73, 5, VOK_TEXTE(M, CodeMEFStat4)}};
// The code ends at byte 78 and Effectif starts at 80; bytes 78 and 79 are read into no field.
constexpr Champ Champs84[] = {CHAMPS_FLUX_73, {73, 5, VOK_TEXTE(M, CodeMEFStat4)}, {80, 4, VOK_MEMBRE(M, Effectif), 4}};
#undef CHAMPS_FLUX_73
constexpr Disposition DispositionFlux73{73, Champs73, {8, 1, 0, 0}, 2};
constexpr Disposition DispositionFlux78{78, Champs78, {9, 0, 0, 0}, 1};
constexpr Disposition DispositionFlux84{84, Champs84, {10, 0, 0, 0}, 1};
constexpr const Disposition* FluxMEFGEP[] = {&DispositionFlux73, &DispositionFlux78, &DispositionFlux84};

// An empty code passes without a lookup. Any other is looked up in the MEFSTAT4 table, so those
// records must be there before MEF are read or merged, or good codes would count as naming
// nothing.
bool CodeStat4Valide(const M& m)
{
    return m.CodeMEFStat4[0] == 0 || MEFStat4GEPDeCode(LireTexte(&m, VOK_MEMBRE(M, CodeMEFStat4), VOK_LARGEUR(M, CodeMEFStat4))) != 0;
}

// A code naming nothing leaves a record of the base file out; an older stream's record keeps none.
bool ApresLectureMEF(void* article, const Disposition& lue)
{
    M& m = *static_cast<M*>(article);
    if (CodeStat4Valide(m))
        return true;
    // The layout is recognised by its address, not its content: a copy of the 92-byte layout would
    // be taken for an older stream.
    if (&lue == &DispositionsMEFGEP[0])
        return false;
    std::memset(m.CodeMEFStat4, 0, VOK_LARGEUR(M, CodeMEFStat4));
    return true;
}

// In phase 3 a record with an unknown code is refused and left as it is; in the other phases the
// code is blanked and the record accepted.
bool PreparerFusionMEF(void* article, const TypeTransfertBases& transfert)
{
    M& m = *static_cast<M*>(article);
    if (CodeStat4Valide(m))
        return true;
    if (transfert.PhaseDemandee == 3)
        return false;
    std::memset(m.CodeMEFStat4, 0, VOK_LARGEUR(M, CodeMEFStat4));
    return true;
}

constexpr ChampTrace TraceSuiteMEFGEP[] = {
    {"Effectif = %d;", VOK_MEMBRE(M, Effectif), 4, GenreTrace::Entier},
    {"CodeMEFStat4 = '%s';", VOK_MEMBRE(M, CodeMEFStat4), VOK_LARGEUR(M, CodeMEFStat4)},
};
constexpr auto TraceMEFGEP = JoindreTrace(TraceCodesMEF<M>(), TraceSuiteMEFGEP);
// Bit 9 is the place of CodeMEFStat4 in the dump fields; adding a field before it in the trace
// means changing this mask too.
constexpr uint64_t ChampCodeMEFStat4 = 1u << 9;

// A MEF whose MEFSTAT4 code names none: reported, its code cleared, deleted when that fails.
bool VerifierMEFGEPCourant(bool reparer, bool signaler)
{
    const auto tests = [](M& m) {
        // The repair passes an empty text, which ModifierCodeMEFStat4MEFGEP does not look up, so
        // it cannot be refused for naming nothing.
        return std::to_array<TestArticle>({
            {"CodeMEFStat4 incorrect pour le MEFGEP ", "Correction impossible pour le MEFGEP ",
             [&m] { return CodeStat4Valide(m); }, [] { ModifierCodeMEFStat4MEFGEP(""); }},
        });
    };
    return AccesMEFGEP::VerifierLeCourant(reparer, signaler, tests, [](uint32_t) { SupprimerMEFGEPCourant(); });
}

} // namespace

// Merges take the destination's MEF of the same two codes.
constinit const Table TableMEFGEP = MiroirGEP<M, "MEFGEP">::Decrire(
    0x46, IndexMEFGEP, DispositionsMEFGEP, TraceMEFGEP,
    {
        .preparerFusion = PreparerFusionMEF,
        .apresLecture = ApresLectureMEF,
        .verifierCourant = VerifierMEFGEPCourant,
    });

void InscrireTableMEFGEP()
{
    VOK_UNITE_INSCRITE();
    // The forecast's MEF keep their GEP MEF by Ident and name it by its label in their dumps.
    CrochetsMEFGEP& mef = CrochetsDesMEFGEP();
    InscrireAvecRenvois<TableMEFGEP>(mef.MEFGEPDIdent, mef.IdentMEFGEP, mef.TracerMEFGEP, uint64_t(1) << 6);
    // A GEP MEF deleted leaves the MEF derived from it without GEP MEF.
    InscrireEtapeSuppression(TableMEFGEP, RangSuppressionMEFGEP::MEF, [](uint32_t mefGEP) {
        ChangerChacun(PourChaqueMEFDuMEFGEP, mefGEP, [] { EffacerMEFGEPMEFCourant(); });
    });
}


// Code is written into the current record's buffer as the first half of the key, so a value held
// there is overwritten by the call.
bool ChercherMEFGEPParCodes(std::string_view code, std::string_view code2)
{
    M* m = AccesMEFGEP::Courant();
    if (!m)
        return false;
    PoserTexte(m, VOK_MEMBRE(M, Code), VOK_LARGEUR(M, Code), code);
    return ChercherTexte(TableMEFGEP, 3, VOK_MEMBRE(M, Code2), VOK_LARGEUR(M, Code2), code2);
}

// Fills the buffer only; without a current record nothing happens and the caller is not told.
void FixerCodesMEFGEP(std::string_view code, std::string_view code2)
{
    if (M* m = AccesMEFGEP::Courant()) {
        PoserTexte(m, VOK_MEMBRE(M, Code), VOK_LARGEUR(M, Code), code);
        PoserTexte(m, VOK_MEMBRE(M, Code2), VOK_LARGEUR(M, Code2), code2);
    }
}

bool SupprimerMEFGEPCourant(bool) { return SupprimerCourant(TableMEFGEP, true); }
bool SupprimerMEFGEP(uint32_t mef) { return Supprimer(TableMEFGEP, mef, true); }

bool ModifierCodeMEFStat4MEFGEP(std::string_view code)
{
    // The lookup comes before the write, so a refused code leaves the record unchanged.
    if (!code.empty() && MEFStat4GEPDeCode(code) == 0)
        return false;
    return AccesMEFGEP::ModifierTexte(0x0C, VOK_CHAMP_TEXTE(M, CodeMEFStat4), code);
}

// The expansion is done here, which is why the generic dump gets false for its recursive flag.
// With champs 0x210 (bits 4 and 9) and recursif, the text has the code and the MEFSTAT4 code, then
// a new line for the MEFSTAT4 record, indented by 2 more.
std::string TracerMEFGEP(uint32_t mef, uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                         bool idents)
{
    void* h = Handle(TableMEFGEP);
    if (!h || mef == 0)
        return Tracer(TableMEFGEP, mef, champs, suffixe, false, idents, indentation);
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, mef))
        return Tracer(TableMEFGEP, mef, champs, suffixe, false, idents, indentation);
    std::string texte = TracerCourant(TableMEFGEP, champs, suffixe, false, idents, indentation);
    const std::string code = CodeMEFStat4MEFGEPCourant();
    if (recursif && (champs & ChampCodeMEFStat4) && !code.empty()) {
        const uint32_t stat4 = MEFStat4GEPDeCode(code);
        texte += "\r\n" + Tracer(TableMEFStat4GEP, stat4, 1, "", false, idents, indentation + 2);
    }
    return texte;
}

void LireMEFGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocSelonVersion(TableMEFGEP, flux, nombre, ajouter, FluxMEFGEP);
}
