#pragma once

// The print of the SMS sent as their list shows them (COUR > SMS > LISTE): with their groups, states and costs
// and the period's total cost.

#include "publication/LignesImpCourriersEnvoyes.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstddef>
#include <string>
#include <vector>

class TFicheAffSMSEnvoyes;

class TFicheImpSMSEnvoyes : public TFicheImpLignesDisposees<TLigneImpSMSEnvoye> {
    Q_OBJECT

public:
    // The list printed; none, or one showing no row, gives nothing to print.
    explicit TFicheImpSMSEnvoyes(const TFicheAffSMSEnvoyes* fenetre, QWidget* owner = nullptr);
    ~TFicheImpSMSEnvoyes() override;

    // The columns printed (ColonnesImpSMSEnvoyes' numbers): the count left out when the list is not grouped.
    const std::vector<size_t>& Colonnes() const { return FColonnes; }

protected:
    void PreparerImpression() override;
    std::vector<TLigneImpSMSEnvoye> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang,
                         const TEtatLigne& etat) const;

    const TFicheAffSMSEnvoyes* FFenetre;
    std::string FPeriode;
    std::vector<size_t> FColonnes;
};

// Enters the form in the print definitions' factory, over its display when it is the current one.
void InscrireFicImpSMSEnvoyes();
