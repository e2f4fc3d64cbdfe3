/*
 * Declares a table of 53 signed numbers without any index of its own, and loads, walks and empties
 * it. One constexpr function builds both field lists, with or without the Ident, so stored and
 * streamed records cannot drift apart. The rest hands the table to the common routines.
 */
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"

#include "datafile/AncienFormat.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"

#include <array>
#include <cstddef>

using namespace cadre;

namespace {

using K = TConstanteGEP;

// Ident, then 53 signed numbers in the stored order; the old streams have the numbers alone.
constexpr std::array<Champ, 54> ChampsConstantes(uint16_t decalage, bool avecIdent)
{
    std::array<Champ, 54> champs{};
    size_t i = 0;
    if (avecIdent)
        champs[i++] = Champ{0, 4, MembreIdent, 4};
    // Relies on the packed record: three numbers and 25 pairs lie end to end from CSTSEM. With
    // decalage 4, k = 3 maps offset 16 to Paires[0].CSTS and k = 52 maps offset 212, which ends at
    // 216.
    for (uint16_t k = 0; k < 53; ++k)
        champs[i++] = Champ{uint16_t(decalage + 4 * k), 4, uint16_t(offsetof(K, CSTSEM) + 4 * k), 4};
    return champs;
}
constexpr std::array<Champ, 54> Champs216 = ChampsConstantes(4, true);
constexpr std::array<Champ, 54> Champs212 = ChampsConstantes(0, false);
constexpr Disposition DispositionsConstanteGEP[] = {{216, Champs216}};
// Without the Ident the 54th entry stays empty, so the span stops at 53.
constexpr Disposition DispositionFlux212{212, std::span<const Champ>(Champs212.data(), 53)};

} // namespace

constinit const Table TableConstanteGEP = MiroirGEP<K, "ConstanteGEP">::Decrire(
    0x3B, {}, DispositionsConstanteGEP, {}, {.passesFusion = 0b1000});

void InscrireTableConstanteGEP() { InscrireDeclaration(TableConstanteGEP); }

bool SupprimerToutesConstantesGEP()
{
    // The deletions run inside one data change.
    return RunDataChange(Code(TableConstanteGEP, 3, 2), [] {
        for (uint32_t n : NumerosDansIndex(TableConstanteGEP, 0))
            Supprimer(TableConstanteGEP, n, true);
        return true;
    });
}

bool ParcourirConstantesGEP(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableConstanteGEP, index, routine);
}

std::string TexteNombreSemainesGEP()
{
    // No work record gives an empty text, while a stored 0 gives "0".
    const K* k = Article<K>(TableConstanteGEP);
    return k ? std::to_string(k->CSTSEM) : std::string();
}

void LireConstantesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableConstanteGEP, flux, nombre, ajouter, DispositionFlux212);
}
