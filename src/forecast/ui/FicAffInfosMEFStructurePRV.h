#pragma once

// "Detail des MEFs de la structure": for each MEF subject of one MEF structure, the MEF and its head counts,
// beside the cell that asked, inside the main window's monitor.

#include "controls/forms/QxFormArrondie.h"
#include "forecast/displays/WinAffInfosMEFStructurePRV.h"

#include <cstdint>
#include <vector>

class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;
class TVokStringList;

class TFicheListeInfosMEFStructurePRV : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheListeInfosMEFStructurePRV(QWidget* owner = nullptr);

    void RemplirEtDefinir(uint32_t structure);
    // Where the window shows: near (x, y), or centred on the screen when both are 0.
    void FixerPoint(int32_t x, int32_t y);
    const std::vector<TLigneInfoMEF>& Lignes() const { return FLignes; }

    TQxSkinPanel* PanelListe = nullptr;
    TQxSkinListe* ListeInfos = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void DefinirColonnesInfosMEF();
    void AjusterFenetreInfosMEF();
    void DessinerInfo(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect);

    std::vector<TLigneInfoMEF> FLignes;
    int32_t FX = 0, FY = 0;
};

// The details of a STRUCTUREPRV record, modal, near the screen point (x, y).
void AfficherInfosMEFStructure(uint32_t structure, int32_t x, int32_t y, QWidget* owner = nullptr);
