#pragma once

// The prints of what the letters workgroup shows of the letters and SMS sent: the archive of letters of one kind
// of addressee over the window's period (COUR > LET > LISTE), flat or under its class and person rows, and the
// SMS sent with their groups, states and costs and the period's total cost (COUR > SMS > LISTE).

#include "publication/LignesImpCourriersEnvoyes.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheAffSMSEnvoyes;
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

// Enters both forms in the print definitions' factory, each over its display when it is the current one.
void InscrireFicImpCourriersEnvoyes();
