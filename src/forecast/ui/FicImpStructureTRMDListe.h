#pragma once

// The print of the TRMD table (PREV > TRMD): the disciplines with the display's twelve columns under three
// title rows, the totals, the allocation and the gaps, negative gaps in red.

#include "forecast/displays/TableTRMD.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TQRVCLBande;

namespace GenreLigneTRMDImp {
constexpr uint8_t Blanche = 0, Discipline = 1, Totaux = 2, Dotation = 3, Ecarts = 4;
}

struct TLigneImpTRMD {
    uint8_t Genre = GenreLigneTRMDImp::Blanche;
    std::string Discipline;
    // Columns "2" to "12".
    std::array<std::string, 11> Textes{};
    // The values of columns "4", "8" and "12" in red.
    std::array<bool, 3> Rouge{};
};

// The lines of a TRMD table and the base's DGH and HS part: a line per discipline, the totals, a blank line,
// the allocation, a blank line, the gaps.
std::vector<TLigneImpTRMD> ConstruireImpressionTRMD(const TTableTRMD& table, double totalDGH, double hsDGH);

class TFicheImpStructureTRMDListe : public TFicheImpCellulesNumerotees<TLigneImpTRMD> {
    Q_OBJECT

public:
    explicit TFicheImpStructureTRMDListe(QWidget* owner = nullptr);
    ~TFicheImpStructureTRMDListe() override;

    const TTableTRMD& Table() const { return FTable; }
    // The twelve widths (tenths of a millimetre) for a printable width W (tenths).
    static std::vector<double> LargeursColonnes(double W);

protected:
    std::vector<TLigneImpTRMD> DisposerLignes(uint32_t R) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, int32_t colonne) override;

    TTableTRMD FTable;
};

void InscrireFicheImpStructureTRMDListe();
