#pragma once

// The print of the forecast structure (PREV > BPREV > PREV): the needs of the level the structure display
// shows, line for line as its model gives them, in the display's colours and marks, under the level's title
// and two title lines, with the total needs last.

#include "forecast/ui/ImpressionsPrevision.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TInfosAffichageStructurePrev;
class TQRVCLBande;

constexpr size_t ColonnesImpStructure = 11;

struct TLigneImpStructure {
    // 1 a model line, 2 the totals line.
    uint8_t Genre = 1;
    uint8_t GenreLigne = 0;
    std::string Matiere, Modalite, EffectifMef, Marque;
    // The texts under each column (column 1 the subject text).
    std::array<std::string, ColonnesImpStructure> Textes{};
    std::array<TColor, ColonnesImpStructure> Fonds{};
    std::array<bool, ColonnesImpStructure> Gras{};
    std::array<TColor, ColonnesImpStructure> Encres{};
    bool SousGroupe = false;
    bool NoteDiscipline = false;
    TLigneImpStructure();
};

class TFicheImpStructurePRV : public TFicheImpCellulesNumerotees<TLigneImpStructure> {
    Q_OBJECT

public:
    explicit TFicheImpStructurePRV(QWidget* owner = nullptr);
    ~TFicheImpStructurePRV() override;

    // 0 by MEF head counts, 1 by forecast class head counts.
    uint8_t Mode() const { return FMode; }
    TInfosAffichageStructurePrev& Modele() const { return *FModele; }
    // The print's lines, which do not depend on the page.
    std::vector<TLigneImpStructure> LignesStructure() const;
    // The widths of the columns, tenths of a millimetre, for a printable width W (tenths): 10 columns, 11
    // with the weighted needs.
    static std::vector<double> LargeursColonnes(double W, bool avecPonderation);

protected:
    std::vector<TLigneImpStructure> DisposerLignes(uint32_t) override { return LignesStructure(); }

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, int32_t colonne) override;
    void DessinerTitres(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, int32_t colonne);

    uint8_t FMode = 0;
    std::unique_ptr<TInfosAffichageStructurePrev> FModele;
};

void InscrireFicheImpStructurePRV();
