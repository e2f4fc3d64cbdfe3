#pragma once

// The print of the absence statistics (ABS > STAT > LISTE): the title with the period, the totals (by
// reason when the window details them), then one row per day or run of days without absence, the columns
// chosen one by one; the texts as the statistics window writes them.

#include "absences/ImpressionStatistiquesAbsences.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <array>
#include <cstdint>
#include <vector>

class QPainter;
class QRect;
class TFicheStatAbsences;
class TQRVCLBande;
class TQxSkinCheckBox;
struct TEtatLigne;

// The window's period, totals, reasons and days as the print takes them.
TDonneesStatistiquesImp DonneesImpressionStatistiques(const TFicheStatAbsences& fiche);

class TFicheImpAbsenceStatistique : public TFicheImpLignesAvecOptions<TLigneImpStatistiques> {
    Q_OBJECT

public:
    // `fiche`: the statistics display printed; none leaves nothing to print.
    explicit TFicheImpAbsenceStatistique(TFicheStatAbsences* fiche, QWidget* owner = nullptr);
    ~TFicheImpAbsenceStatistique() override;

    // Day, planned, not held, absence rate, replaced, replacement rate, perceived rate, hours, real rate.
    std::array<bool, NombreColonnesStatistiquesImp>& Colonnes() { return FColonnes; }
    TQxSkinCheckBox* CaseColonne(size_t colonne) const { return FCases[colonne]; }
    // The widths of the last print's columns, tenths of a millimetre.
    const std::vector<double>& Largeurs() const { return FLargeurs; }

protected:
    void OptionsChargees() override;
    std::vector<TLigneImpStatistiques> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang,
                         const TEtatLigne& etat);

    TFicheStatAbsences* FFiche;
    std::array<bool, NombreColonnesStatistiquesImp> FColonnes{};
    std::array<TQxSkinCheckBox*, NombreColonnesStatistiquesImp> FCases{};
    // The printed columns (0 the day column) in their order.
    std::vector<size_t> FImprimees;
    std::vector<double> FLargeurs;
};

void InscrireFicheImpAbsenceStatistique();
