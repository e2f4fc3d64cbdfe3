#pragma once

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "model/records/TablesReference.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "support/TablesDeTest.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vok::test {

// The establishment, contract and GEP tables of a base, with the cascades the start-up gives them:
// a test may add steps of its own, which leave with it (TablesDeTest puts the cascades back).
class TablesEtablissementDeTest : public TablesDeTest {
protected:
    explicit TablesEtablissementDeTest(int32_t slot)
        : TablesDeTest(slot, {&TableEtablissement, &TableContrat, &TableDivisionGEP, &TableGroupeGEP,
                              &TableGenreEtablissement})
    {
    }
    static TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
    {
        TypeVersion v{};
        v.Majeure = a;
        v.Mineure = b;
        v.Revision = c;
        v.Construction = d;
        return v;
    }

    // A file record of `taille` zero bytes with 32-bit values and texts put at their offsets.
    static std::vector<uint8_t> Fiche(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> entiers,
                                      std::initializer_list<std::pair<size_t, std::string_view>> textes = {})
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : entiers)
            octets::PutU32(&o[position], valeur);
        for (auto [position, texte] : textes) {
            o[position] = uint8_t(texte.size());
            std::copy(texte.begin(), texte.end(), o.begin() + std::ptrdiff_t(position) + 1);
        }
        return o;
    }
};

} // namespace vok::test
