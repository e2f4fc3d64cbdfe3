#pragma once

// A list print form that lays out its own lines for the page's N lines: the lines kept for one print and
// the current line for the cell routines; the form says how its lines fall and draws its own columns.

#include "framework/base/Patience.h"
#include "framework/translation/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>
#include <vector>

template <class TLigne>
class TFicheImpLignesDisposees : public TFicheImpListe {
public:
    using TFicheImpListe::TFicheImpListe;

    // The lines for a page of N lines (none below the form's minimum).
    uint32_t ConstruireLignes(uint32_t N)
    {
        FCourante = nullptr;
        FLignes = DisposerLignes(N);
        return uint32_t(FLignes.size());
    }
    const std::vector<TLigne>& Lignes() const { return FLignes; }
    void LibererLignes() override
    {
        FCourante = nullptr;
        FLignes.clear();
    }

protected:
    virtual std::vector<TLigne> DisposerLignes(uint32_t N) = 0;
    // Building the lines of a large base takes a while: under the wait window.
    uint32_t PreparerLignes() override
    {
        uint32_t lignes = 0;
        ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"),
                             [&] { lignes = ConstruireLignes(Rapport().LignesParPage); });
        return lignes;
    }
    void LireLigne(uint32_t numero) override
    {
        FCourante = numero >= 1 && numero <= FLignes.size() ? &FLignes[numero - 1] : nullptr;
    }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }

    std::vector<TLigne> FLignes;
    const TLigne* FCourante = nullptr;
};
