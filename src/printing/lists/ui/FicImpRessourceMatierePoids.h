#pragma once

// The print of the subjects' pedagogical weights (POIDS > MAT): for each class selected in the weights
// display, a boxed table of its weighted subjects under the class name and its maximum weight for a
// student, the establishment's limits in a legend; the form lays out its own lines on the page's capacity.

#include "printing/lists/LignesPoidsMatieres.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheImpRessourceMatierePoids : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpRessourceMatierePoids(QWidget* owner = nullptr);
    ~TFicheImpRessourceMatierePoids() override;

    // The classes selected in the weights display, in selection order, with their subjects in the
    // display's sort.
    static std::vector<TClassePoidsImprimee> ClassesAImprimer();
    static TLegendePoids Legende();
    // The lines for a page of N lines (none below the minimum).
    uint32_t ConstruireLignes(uint32_t N);
    const std::vector<TLignePoids>& Lignes() const { return FLignes; }
    void LibererLignes() override;
    // The widths of the seven columns, tenths of a millimetre, for a font of `taille` points and a
    // printable width W.
    static std::vector<double> LargeursColonnes(int32_t taille, double W, bool noirEtBlanc);
    // The limits line of the legend, with the short labels when the long ones do not fit.
    static std::string TexteLimites(const TLegendePoids& legende, bool courts);

protected:
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override;
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerPremiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);
    void DessinerMatiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne);

    std::vector<TLignePoids> FLignes;
    const TLignePoids* FCourante = nullptr;
};
