#pragma once

// A list print form whose rows are records of one row table: the table kept for one print, the current row
// for the cell routines, and the standard text routine of a column drawn from the row's cell.

#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>

template <class TLigne>
class TFicheImpListeLignes : public TFicheImpListe {
public:
    using TFicheImpListe::TFicheImpListe;

    // The rows for the panel's resource choice, kept until LibererLignes.
    uint32_t ConstruireLignes() { return PreparerLignes(); }
    const TTableLignesImpression<TLigne>& Lignes() const { return FLignes; }
    void LibererLignes() override
    {
        FCourante = nullptr;
        FLignes.Liberer();
    }
    // The cell of a row for a column; false for a column the form does not print.
    virtual bool Cellule(const TLigne& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const = 0;

protected:
    void LireLigne(uint32_t numero) override { FCourante = FLignes.Ligne(numero); }
    TDessinColonne RoutineCellule(const std::string& nomColonne)
    {
        return RoutineCelluleListe(*this, nomColonne, [this](const std::string& nom, TCelluleListeImp& c) {
            return FCourante != nullptr && Cellule(*FCourante, nom, c);
        });
    }

    TTableLignesImpression<TLigne> FLignes;
    const TLigne* FCourante = nullptr;
};
