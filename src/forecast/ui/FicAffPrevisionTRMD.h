#pragma once

// The TRMD display of the forecast workgroup: per discipline the needs of next year's structure against the
// means of its teachers and overtime, the totals, and the comparison with the hour allocation (DGH) and its
// overtime part, which the user types here with each discipline's HSA.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/displays/TableTRMD.h"

#include <cstdint>
#include <string>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinPanelEdit;
class TVokStringList;
struct TypeInfosBase;

class TFicheAffichagePrevisionTRMD : public TFicheAffichageStructurePrevision {
    Q_OBJECT

public:
    explicit TFicheAffichagePrevisionTRMD(QWidget* parent = nullptr);

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t garderSelection) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    const TTableTRMD& Table() const { return FTable; }
    // The text of a cell of the table (data row from 0) or of the totals row.
    std::string TexteCellule(const std::string& colonne, size_t ligne) const;
    std::string TexteTotal(const std::string& colonne) const;
    // What a click on a cell of the table does (grid row); the entry never goes on below.
    void ActionCellule(const std::string& colonne, int32_t ligneGrille, bool& continuer) override;
    void ActualiserDotation();
    void PanelTotalDGHDblClick();
    void PanelHSASaisirDblClick();

    TQxSkinListe* ListeTRMD = nullptr;
    QLabel* LabelTotaux = nullptr;
    TQxSkinListe* ListeTotauxTRMD = nullptr;
    TQxSkinPanel* PanelTotauxTRMD = nullptr;
    QLabel* LabelDotation = nullptr;
    QLabel* LabelTotalDGH = nullptr;
    QLabel* LabelHSDGH = nullptr;
    QLabel* LabelEcarts = nullptr;
    QLabel* LabelHS = nullptr;
    QLabel* LabelEcartHS = nullptr;
    QLabel* LabelHPoste = nullptr;
    QLabel* LabelEcartHPoste = nullptr;
    TQxbsSkinPanelEdit* PanelTotalDGH = nullptr;
    TQxbsSkinPanelEdit* PanelHSASaisir = nullptr;
    TQxbsSkinPanelEdit* PanelEcartTotal = nullptr;
    TQxbsSkinPanelEdit* PanelEcartHSDGH = nullptr;
    TQxbsSkinPanelEdit* PanelHPoste = nullptr;
    TQxbsSkinPanelEdit* PanelEcartTotaux = nullptr;

private:
    void DefinirColonnesTRMD();
    void DimensionnerColonnesTRMD();
    void Disposer() override;
    void PanelTotauxTRMDPreResize();
    void DessinerTitre(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect) override;
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect,
                         uint8_t etat) override;
    void DessinerTotal(const std::string& colonne, TVokStringList* liste, QRect& rect) override;
    // The base's total typed in its panel, the allocation shown again.
    void SaisirTotalPanel(TQxbsSkinPanelEdit* panel, double TypeInfosBase::*total);

    uint8_t FNiveauTaille = 4;
    TTableTRMD FTable;
};

// The texts of a row's cell and of the totals under a column ("1" to "12"), as the display shows them; the
// discipline's label after its name when asked.
std::string TexteCelluleTRMD(const TTableTRMD& table, const std::string& colonne, size_t ligne, bool avecLibelle);
std::string TexteTotalTRMD(const TTableTRMD& table, const std::string& colonne);

void InscrireFicheAffichagePrevisionTRMD();
