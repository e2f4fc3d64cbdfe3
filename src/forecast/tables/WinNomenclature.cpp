/*
 * Declares the table of subject families: the record in memory, the layouts it is stored in, its
 * unique label index and its dump. InscrireTableNomenclatures publishes that declaration, the
 * reader of old streams, and the hooks by which subjects turn an Ident into a record number and
 * back. Old streams are read in the layout that the base's version selects, then go through the
 * same declaration.
 */
#include "forecast/tables/WinNomenclature.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinMatiere.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace nomenclatures_prevision {
namespace {

// After the weightings of an old single stream, before the pairs that name them.
constexpr int32_t RangAncienNomenclatures = 404;
// The label's index, which the header's seek names.
constexpr int32_t IndexNomenclatureLibelle = 3;

constexpr uint16_t ALibNomenclature = offsetof(TNomenclature, Libelle), LLibNomenclature = sizeof(TNomenclature::Libelle);
// The label follows the 8 bytes of the head, 8 + 22 = 30 in memory. The layouts, the key and the
// dump all reach the label by this offset, so a moved member stops the build here.
static_assert(ALibNomenclature == 8 && sizeof(TNomenclature) == 30);

// The label in the French order, case ignored: "Lettres" and "LETTRES" are one nomenclature.
constexpr PartieCle CleLibelleNomenclature[] = {{ALibNomenclature, LLibNomenclature, ComparerChainesCourtes}};
constexpr Index IndexNomenclatures[] = {{true, CleLibelleNomenclature}};

// Each entry gives the place and size in the file, then in memory. They cover 4 + 22 = 26 of the
// 28 stored bytes; the last two are not mapped.
constexpr Champ ChampsNomenclature[] = {
    {0, 4, MembreIdent, 4},
    {4, 22, ALibNomenclature, LLibNomenclature, Conversion::Texte},
};
// These records hold no Ident, so the label begins at byte 0 instead of 4.
constexpr Champ ChampsNomenclatureAvant10[] = {{0, 22, ALibNomenclature, LLibNomenclature, Conversion::Texte}};
constexpr Disposition DispositionNomenclatureAvant10{TailleNomenclatureAvant10, ChampsNomenclatureAvant10};
constexpr Disposition DispositionsNomenclature[] = {{TailleNomenclature, ChampsNomenclature}};

constexpr ChampTrace TraceNomenclature[] = {{"Libelle = '%s';", ALibNomenclature, LLibNomenclature}};

// Nothing is checked or repaired: the answer is true whatever the two flags.
bool VerifierNomenclatures(bool, bool) { return true; }

void InscrireCrochetsMatieresNomenclatures()
{
    CrochetsMatieres& m = CrochetsDesMatieres();
    m.NomenclatureDIdent = NomenclatureDIdent;
    m.IdentNomenclature = IdentNomenclature;
    // Bit 3 asks for the label alone, without number, position or Ident.
    m.TracerNomenclature = [](uint32_t nomenclature, int32_t indentation, bool idents) {
        return TracerNomenclature(nomenclature, uint64_t(1) << 3, "", indentation, idents);
    };
}

} // namespace
} // namespace nomenclatures_prevision

using namespace nomenclatures_prevision;

// A merged label already here is the destination's nomenclature.
constinit const Table TableNomenclature = TablePrevision<TNomenclature, "Nomenclature", "", 0>::Decrire(
    0x57, IndexNomenclatures, DispositionsNomenclature, TraceNomenclature, {},
    {
        .membreCle = ALibNomenclature,
        .largeurCle = LLibNomenclature,
        .indexCle = IndexNomenclatureLibelle,
        .verifier = VerifierNomenclatures,
    });

void InscrireTableNomenclatures()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableNomenclature);
    InscrireLecteurAncien(RangAncienNomenclatures, TableNomenclature, LireNomenclaturesSequentielles);
    InscrireCrochetsMatieresNomenclatures();
}

// ---- Old single streams, dump --------------------------------------------------------------------------

void LireNomenclaturesSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The version is taken from the header of the current base, not from the stream, so that
    // header must be in place before the call.
    const bool avant10 = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(TableNomenclature, flux, nombre, ajouter,
                         avant10 ? DispositionNomenclatureAvant10 : DispositionCourante(TableNomenclature), true);
}

std::string TracerNomenclature(uint32_t nomenclature, uint64_t champs, const std::string& suffixe,
                               int32_t indentation, bool idents)
{
    return Tracer(TableNomenclature, nomenclature, champs, suffixe, false, idents, indentation);
}
