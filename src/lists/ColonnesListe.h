#pragma once

// What every list kind's column table says of one column, whatever the kind: the name the column
// definitions store, its two title keys, its ten default widths, and which of the kind's list windows
// declare it with which hint. A kind's table is one row per column in the order of the stored names, so
// that a row's index is the column's index (its default position); its own rows add how a cell reads and
// how it is edited. The column definitions (WinColon) and the windows read their columns from these rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The translation keys of a column's short and long titles (or the texts themselves when fixed); the gap
// columns take the second pair when the base's places do not last one hour. No key: no title.
struct TTitresColonne {
    std::string_view Court{};
    std::string_view Long{};
    std::string_view CourtSequences{};
    std::string_view LongSequences{};
    bool Fixe = false;

    // The pair for the base's place length.
    std::string_view CourtSelon(bool placesDUneHeure) const
    {
        return placesDUneHeure || CourtSequences.empty() ? Court : CourtSequences;
    }
    std::string_view LongSelon(bool placesDUneHeure) const
    {
        return placesDUneHeure || LongSequences.empty() ? Long : LongSequences;
    }
};

constexpr TTitresColonne TitresColonne(std::string_view court, std::string_view longTitre)
{
    return {court, longTitre, {}, {}, false};
}
constexpr TTitresColonne TitresFixesColonne(std::string_view court, std::string_view longTitre)
{
    return {court, longTitre, {}, {}, true};
}
// A stem gives "WinColon" + stem + "Court" and + "Long"; one key serves both titles.
#define VOK_TITRES_TIGE(tige) TTitresColonne{"WinColon" tige "Court", "WinColon" tige "Long"}
#define VOK_TITRE_UNIQUE(cle) TTitresColonne{cle, cle}

// Screen widths of the display width classes 1 to 7, two zeros, the print width.
using TLargeursColonne = std::array<uint32_t, 10>;
constexpr TLargeursColonne LargeursColonne(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f,
                                           uint32_t g, uint32_t impression)
{
    return {a, b, c, d, e, f, g, 0, 0, impression};
}
// The dummy column's, and those of every column whose row names none.
constexpr TLargeursColonne LargeursColonneBidon = LargeursColonne(0, 0, 0, 0, 0, 0, 0, 16);
constexpr TLargeursColonne LargeursColonneCommunes = LargeursColonne(45, 50, 55, 60, 65, 70, 75, 50);

// How one list window of the kind declares the column: not at all, drawn with its hint, or declared
// only so that the column definitions find it (never drawn).
struct TVueColonne {
    enum : uint8_t { Absente = 0, Dessinee = 1, Substitut = 2 };
    uint8_t Mode = Absente;
    const char* Conseil = nullptr;
    // The hint when the base's places do not last one hour; null: the same.
    const char* ConseilSequences = nullptr;
};

struct TColonneListe {
    std::string_view Nom{};
    TTitresColonne Titres{};
    TLargeursColonne Largeurs = LargeursColonneCommunes;
    // The width the windows declare it with, before the stored widths apply.
    int32_t LargeurDeclaree = 42;
    // The cell takes an entry in the windows that draw it.
    bool Saisie = false;
};

// A kind's column table, built by `construire` at its first use.
template <class Ligne>
const std::vector<Ligne>& TableColonnesConstruite(std::vector<Ligne>& table, void (*construire)())
{
    if (table.empty())
        construire();
    return table;
}

// The row of a column in a kind's table; null for an unknown column.
template <class Ligne>
const Ligne* LigneDeColonne(const std::vector<Ligne>& table, uint8_t colonne)
{
    return colonne < table.size() ? &table[colonne] : nullptr;
}

// What every kind's row model answers alike: the row of a column in the kind's table (`Colonnes` builds it at
// its first use); null for an unknown column.
template <class TColonne, const std::vector<TColonne>& (*Colonnes)()>
class TModeleColonnesGenre {
public:
    const TColonne* Colonne(uint8_t colonne) const { return LigneDeColonne(Colonnes(), colonne); }
};

// A kind's one row model.
template <class Modele>
const Modele& ModeleUniqueDuGenre()
{
    static const Modele modele;
    return modele;
}

// The index of a name in a kind's table (its first 30 characters, compared exactly); 0, the dummy column's,
// when unknown.
template <class Table>
uint8_t IndiceDansTableColonnes(const Table& table, std::string_view nom)
{
    if (nom.size() > 30)
        nom = nom.substr(0, 30);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].Nom == nom)
            return static_cast<uint8_t>(i);
    return 0;
}
