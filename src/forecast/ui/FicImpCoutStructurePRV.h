#pragma once

// The print of the structure cost by level (PREV > BPREV > RECAP): a table with a column per chosen level
// (and the total column in the first block), the pupils, classes and mean size, the total hours and HPE, then
// a line per subject or sub-family; the levels beyond a page's width go to further blocks, each on new pages.

#include "forecast/displays/WinCoutStructurePRV.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TQRVCLBande;

constexpr uint32_t MaxColonnesNiveauxCout = 35;

struct TCelluleImpCout {
    std::string Texte;
    TColor Fond = clWhite;
    TColor Encre = clBlack;
    bool Gras = false;
};

namespace GenreLigneCout {
constexpr uint8_t Blanche = 0, Niveaux = 1, Statistiques = 2, Totaux = 3, Matiere = 4;
}

struct TLigneImpCout {
    uint32_t Bloc = 0;
    uint8_t Genre = GenreLigneCout::Blanche;
    bool DansFamille = false;
    bool TitreSousFamille = false;
    std::string Libelle, LibelleMatiere, Modalite;
    // The first block's total column first, then the block's levels.
    std::vector<TCelluleImpCout> Cellules;
    bool PremiereApresEntete = false;
};

// The cost lines for R lines a page and K level columns: a first block of K − 1 levels beside the total
// column, then blocks of K.
std::vector<TLigneImpCout> DisposerLignesCout(const TDonneesCoutStructure& donnees, uint32_t R, uint32_t K,
                                              bool noirEtBlanc);
// The widths (tenths of a millimetre) of the three fixed columns, when the width W (tenths) exceeds their
// sum, then of the level columns, for a font of `taille` points.
std::vector<double> LargeursColonnesCout(double W, int32_t taille, uint32_t& fixes);
// The level columns the widths give (at least 1).
uint32_t ColonnesNiveauxCout(double W, int32_t taille);

class TFicheImpCoutStructurePRV : public TFicheImpLignesDisposees<TLigneImpCout> {
    Q_OBJECT

public:
    // The cost of the levels and family the cost display holds.
    explicit TFicheImpCoutStructurePRV(QWidget* owner = nullptr);
    ~TFicheImpCoutStructurePRV() override;

    const TDonneesCoutStructure& Donnees() const { return FDonnees; }

protected:
    void PreparerImpression() override;
    std::vector<TLigneImpCout> DisposerLignes(uint32_t R) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, const TEtatLigne& etat, QPainter& canevas, const QRect& rect,
                         int32_t colonne, uint32_t fixes);

    TDonneesCoutStructure FDonnees;
};

void InscrireFicheImpCoutStructurePRV();
