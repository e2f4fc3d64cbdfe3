#pragma once

// The print of the MEF list (PREV > MEF > LISTE): a line per MEF with the columns chosen among the list's, in
// the print's own sort column; the list keeps its order.

#include "forecast/displays/WinAffMEF.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheImpStructureMEFListe : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpStructureMEFListe(QWidget* owner = nullptr);
    ~TFicheImpStructureMEFListe() override;

    // The rows of the last print, in its order.
    const std::vector<TLigneContenuMEF>& Lignes() const { return FLignes; }
    // A row's text under a MEF column; a MEF without pupils per class prints "0".
    static std::string TexteColonne(const TLigneContenuMEF& ligne, const std::string& nomColonne);

protected:
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

private:
    std::vector<TLigneContenuMEF> FLignes;
    const TLigneContenuMEF* FCourante = nullptr;
};

void InscrireFicheImpStructureMEFListe();
