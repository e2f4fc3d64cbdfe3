#pragma once

// The print of the subjects' pedagogical weights (POIDS > MAT): for each class selected in the weights
// display, a boxed table of its weighted subjects under the class name and its maximum weight for a
// student, the establishment's limits in a legend; the form lays out its own lines on the page's capacity.

#include "printing/lists/LignesPoidsMatieres.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheImpRessourceMatierePoids : public TFicheImpLignesDisposees<TLignePoids> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceMatierePoids(QWidget* owner = nullptr);
    ~TFicheImpRessourceMatierePoids() override;

    // The classes selected in the weights display, in selection order, with their subjects in the
    // display's sort.
    static std::vector<TClassePoidsImprimee> ClassesAImprimer();
    static TLegendePoids Legende();
    // The widths of the seven columns, tenths of a millimetre, for a font of `taille` points and a
    // printable width W.
    static std::vector<double> LargeursColonnes(int32_t taille, double W, bool noirEtBlanc);
    // The limits line of the legend, with the short labels when the long ones do not fit.
    static std::string TexteLimites(const TLegendePoids& legende, bool courts);

protected:
    std::vector<TLignePoids> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerPremiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);
    void DessinerMatiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne);

};
