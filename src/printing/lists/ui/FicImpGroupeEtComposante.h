#pragma once

// The print of the groups of the classes (GROUPE > CLA): class by class, the groups that take the class or
// one of its parts, each with its components (class, partition, part, head count); optionally a class a
// page. The form lays out its own lines on the page's capacity.

#include "printing/lists/LignesGroupesComposantes.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <vector>

class TFicheImpGroupeEtComposante : public TFicheImpLignesDisposees<TLigneGroupeEtComposante> {
    Q_OBJECT

public:
    explicit TFicheImpGroupeEtComposante(QWidget* owner = nullptr);
    ~TFicheImpGroupeEtComposante() override;

    // The classes of the panel's resource choice, in the class list's order, with their groups.
    std::vector<TClasseGroupesImp> ClassesAImprimer() const;
    // The groups of a class, in group name order, with their components.
    static std::vector<TGroupeDeClasseImp> GroupesDeLaClasse(uint32_t classe);
    static TTextesGroupeEtComposante Textes();

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneGroupeEtComposante> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, int32_t colonne);
    // The lines of the current line's group that follow it on its page, itself included.
    int32_t LignesDuGroupeSurLaPage() const;
};
