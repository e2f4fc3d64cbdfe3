#pragma once

// The subject of a substitute chosen in a list of the subjects (code and label), optionally only the
// extracted ones.

#include "controls/lists/QxDecoSelec.h"

#include <QtCore/QRect>

#include <cstdint>
#include <vector>

class TQxSkinCheckBox;

// The subjects listed, in the order of their sort value, or only the extracted ones; the subject without
// code nor label left out.
std::vector<uint32_t> MatieresDeSelection(bool seulementExtraites);

// The decoration of the subject selection: the "Seulement les extraites" box, which refills the list.
class TFrameDecoSelecMatiere : public TQxDecoSelec {
public:
    TFrameDecoSelecMatiere(uint32_t matiereCourante, bool seulementExtraites);

    TQxSkinCheckBox* SkinCheckBoxExtraites = nullptr;
    const std::vector<uint32_t>& Matieres() const { return FMatieres; }
    uint32_t Choisie() const { return FChoisie; }

    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;

private:
    uint32_t FMatiereCourante = 0;
    std::vector<uint32_t> FMatieres;
    uint32_t FChoisie = 0;
};

// Validated: the chosen subject when it is not `matiereCourante`, else 0; cancelled: 0. The window is
// placed at `rectangle`.
uint32_t ChoisirMatiereDansListe(uint32_t matiereCourante, bool seulementExtraites, const QRect& rectangle);
