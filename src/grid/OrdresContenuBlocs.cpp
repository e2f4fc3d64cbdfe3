/*
 * Expands one constant table into two identical sets of orders, keeps them in a single object that
 * callers can edit in place, and picks one row of it for a grid. Reset and lookup go through that
 * same object, so a reference taken earlier sees later changes.
 */
#include "grid/OrdresContenuBlocs.h"

namespace {

// The rows' defaults for positions 0, 1, 2, 4, 5, 6, 7, 8; the part row follows the class row.
constexpr uint8_t DefautsOrdresBlocs[5][8] = {{0, 2, 4, 5, 6, 7, 8, 1},
                                   {0, 1, 4, 5, 6, 7, 8, 2},
                                   {0, 1, 4, 5, 6, 7, 8, 2},
                                   {0, 0, 0, 0, 0, 0, 0, 0},
                                   {0, 1, 2, 5, 6, 7, 8, 4}};

std::array<TEnsembleOrdresContenuBlocs, 2> CreerOrdresContenuBlocs()
{
    std::array<TEnsembleOrdresContenuBlocs, 2> o{};
    for (auto& ensemble : o)
        for (size_t genre = 0; genre < 5; ++genre) {
            if (genre == 3)
                continue;
            // i counts the stored defaults and lags p by one past position 3: the class row's
            // fourth default, 5, lands at position 4.
            for (size_t i = 0, p = 0; p < 9; ++p)
                if (p != 3)
                    ensemble[genre][p] = DefautsOrdresBlocs[genre][i++];
        }
    return o;
}

} // namespace

std::array<TEnsembleOrdresContenuBlocs, 2>& OrdresContenuBlocs()
{
    static std::array<TEnsembleOrdresContenuBlocs, 2> ordres = CreerOrdresContenuBlocs();
    return ordres;
}

void OrdresContenuBlocsParDefaut()
{
    const auto defauts = CreerOrdresContenuBlocs();
    // Copied cell by cell, since assigning whole sets would overwrite position 3 and the part row.
    for (size_t e = 0; e < 2; ++e)
        for (size_t genre = 0; genre < 5; ++genre)
            if (genre != 3)
                for (size_t p = 0; p < 9; ++p)
                    if (p != 3)
                        OrdresContenuBlocs()[e][genre][p] = defauts[e][genre][p];
}

const TOrdreContenuBloc& OrdreRubriquesGrille(bool uneSeuleInfo, uint8_t genre)
{
    const size_t ligne = genre == 3 ? 2 : genre < 5 ? genre : 0;
    return OrdresContenuBlocs()[uneSeuleInfo ? 1 : 0][ligne];
}
