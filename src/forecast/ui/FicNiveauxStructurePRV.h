#pragma once

// The choice of the levels the structure cost shows: one line per level having a MEF, ticked when chosen;
// "Valider" stays off while none is ticked.

#include "controls/forms/QxFormArrondie.h"
#include "forecast/displays/WinCoutStructurePRV.h"

#include <vector>

class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;
class TVokStringList;

class TFicheNiveauxStructurePRV : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // Placed beside the button that opens it (none: where the dialog stands).
    explicit TFicheNiveauxStructurePRV(QWidget* bouton = nullptr);

    const std::vector<TLigneNiveauStructure>& Lignes() const { return FLignes; }
    // The check cell of a line (data row from 1) clicked.
    void BasculerNiveau(int32_t ligne);
    void done(int resultat) override;

    TQxSkinPanel* PanelNiveaux = nullptr;
    TQxSkinListe* ListeNiveaux = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

private:
    void DessinerNiveau(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);

    std::vector<TLigneNiveauStructure> FLignes;
};
