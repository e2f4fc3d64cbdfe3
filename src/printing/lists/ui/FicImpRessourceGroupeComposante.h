#pragma once

// The print of the parts of the groups (PARTIE > GROUPE): group by group, the group's own columns (name,
// head counts, level, hours) under the group list's titles, then its components (classes and parts) with
// their head counts. The form lays out its own lines on the page's capacity.

#include "printing/lists/LignesGroupesComposantes.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <vector>

class TFicheImpRessourceGroupeComposante : public TFicheImpLignesDisposees<TLigneGroupeParGroupe> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceGroupeComposante(QWidget* owner = nullptr);
    ~TFicheImpRessourceGroupeComposante() override;

    // The groups of the panel's resource choice, in the group list's order, with their components.
    std::vector<TGroupeParGroupeImp> GroupesAImprimer() const;
    // The computed head-count column: with student management and the school-life mode.
    static bool AvecEffectifCalcule();
    // The band's columns, tenths of a millimetre, for a printable width W.
    static std::vector<double> LargeursColonnes(double W, bool effectifCalcule);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneGroupeParGroupe> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne, int32_t texte,
                         int32_t nombre);
};
