#pragma once

// The print of the archive of letters sent as its window shows it (COUR > LET > LISTE): the letters of one kind
// of addressee over the window's period, flat or under its class and person rows.

#include "publication/LignesImpCourriersEnvoyes.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheArchiveCourrier;

class TFicheImpArchiveCourrier : public TFicheImpLignesDisposees<TLigneImpArchiveCourrier> {
    Q_OBJECT

public:
    // The window printed; none, or one showing no row, gives nothing to print.
    explicit TFicheImpArchiveCourrier(const TFicheArchiveCourrier* fenetre, QWidget* owner = nullptr);
    ~TFicheImpArchiveCourrier() override;

    uint8_t Genre() const { return FGenre; }
    uint8_t Niveau() const { return FNiveau; }
    const std::vector<uint8_t>& Colonnes() const { return FColonnes; }

protected:
    void PreparerImpression() override;
    std::vector<TLigneImpArchiveCourrier> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang,
                         const TEtatLigne& etat) const;

    uint8_t FGenre = 2, FNiveau = 0;
    std::string FPeriode;
    std::vector<uint8_t> FColonnes;
};

// Enters the form in the print definitions' factory, over its display when it is the current one.
void InscrireFicImpArchiveCourrier();
