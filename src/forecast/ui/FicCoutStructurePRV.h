#pragma once

// The cost display of next year's structure: for the levels chosen, pupils, classes, mean size, hours by
// subject (optionally under the sub-families of one subject family), total hours and hours per pupil, in
// four lists that scroll and select together.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/displays/WinCoutStructurePRV.h"

#include <cstdint>
#include <string>

class QLabel;
class QScrollBar;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokStringList;

// The family remembered for the session (0 for none).
uint32_t& FamilleCoutStructure();

class TFicheCoutStructurePRV : public TFicheAffichageStructurePrevision {
    Q_OBJECT

public:
    explicit TFicheCoutStructurePRV(QWidget* parent = nullptr);

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t garderSelection) override;

    const TDonneesCoutStructure& Donnees() const { return FDonnees; }
    // The text of a main-list cell (grid coordinates), of a horizontal-total row, of a vertical-total cell.
    std::string TexteCoutStructure(int32_t colonne, int32_t ligne) const;
    std::string TexteTotauxHorz(int32_t ligne) const;
    std::string TexteTotauxVert(int32_t colonne, int32_t ligne) const;
    std::string TexteTotalGeneral(int32_t ligne) const;

    void BtnNiveauxClick();
    void ComboFamillesChange(int32_t index);
    void PanelTitreConfigurationClick();
    void VertScrollBarChange(int32_t position);
    void HorzScrollBarChange(int32_t position);

    TQxSkinPanel* PanelCriteres = nullptr;
    TQxSkinGroupBox* GroupBoxNiveaux = nullptr;
    QLabel* LabelNiveaux = nullptr;
    TQxbsSkinButton* BtnNiveaux = nullptr;
    TQxSkinGroupBox* GroupBoxFamilles = nullptr;
    TQxbsSkinComboBox* ComboFamilles = nullptr;
    TQxSkinPanel* PanelListesOuMessage = nullptr;
    QLabel* LabelMessage = nullptr;
    TQxSkinPanel* PanelListes = nullptr;
    TQxSkinListe* ListeCoutStructure = nullptr;
    TQxSkinListe* ListeTotauxHorz = nullptr;
    TQxSkinListe* ListeTotauxVert = nullptr;
    TQxSkinListe* ListeTotalGeneral = nullptr;
    QScrollBar* VertScrollBar = nullptr;
    QScrollBar* HorzScrollBar = nullptr;

private:
    void RemplirEtInitialiserComboFamilles();
    void ConstruireListes();
    void Retaillage();
    void Disposer() override;
    void ListeCoutStructureTopLeftChanged();
    void ListeTotauxHorzTopLeftChanged();
    void SelectionnerLigneDans(TQxSkinListe* depuis, TQxSkinListe* vers);
    void DessinerCout(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerTotalHorz(TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerTotalVert(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTotalGeneral(TVokStringList* l, int32_t ligne, QRect& rect);
    bool SousFamilleDeLigne(size_t matiere) const;

    bool FCreation = true;
    bool FSynchronisation = false;
    TDonneesCoutStructure FDonnees;
};

void InscrireFicheCoutStructurePRV();
