#pragma once

// The automatic placement of the current council session: its start, its stop and, while it runs, the councils
// counted by state (of the extraction and of the whole session) with a gauge for the first pass and one for the
// treatment of the failures. The rest of the program waits while it shows.

#include "councils/WinCalCn.h"
#include "meetings/ui/FicheCalculRencontres.h"

#include <array>
#include <cstdint>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinGauge;

class TFicheCalculConseil : public TFicheExecutionRencontres, public IObservateurCalculConseils {
    Q_OBJECT

public:
    explicit TFicheCalculConseil(QWidget* owner = nullptr);
    ~TFicheCalculConseil() override;

    void BoutonLancerCalculClick();
    void BoutonAnnulerClick();
    void BoutonInterrompreClick();
    // The stage the engine tells: 0 started, 1 treatment of the failures, 2 stopped, 3 finished.
    void ChangerEtape(uint8_t etape, bool forcer = false);
    uint8_t EtapeCalcul() const { return FEtape; }

    // The councils of the current session counted by state, shown at most every 100 ms of the clock unless
    // `forcer`.
    void ActualiserCompteurs(bool forcer);

    void Etape(uint8_t etape) override { ChangerEtape(etape); }
    void ActualiserCompteurs() override { ActualiserCompteurs(false); }
    bool FenetreCalculOuverte() const override { return true; }

    // By state 0 to 4 ("EnEchec" ... "NonPlacé"): the extracted councils, and every council of the session.
    const std::array<int32_t, 5>& Extraits() const { return FExt; }
    const std::array<int32_t, 5>& Totaux() const { return FTot; }

    // Failures, locks, placed, left; extraction then session.
    QLabel* Compte(int32_t i) const { return FComptes[size_t(i)]; }
    QLabel* LabelPlacement() const { return FLabelPlacement; }
    QLabel* LabelEchecs() const { return FLabelEchecs; }
    TQxbsSkinGauge* GaugeCalculateur() const { return FGaugeCalculateur; }
    TQxbsSkinGauge* GaugeEchecs() const { return FGaugeEchecs; }
    TQxbsSkinButton* BoutonLancerCalcul() const { return FLancer; }
    TQxbsSkinButton* BoutonAnnuler() const { return FAnnuler; }
    TQxbsSkinButton* BoutonInterrompre() const { return FInterrompre; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Construire();
    void Compter();
    void Afficher();

    uint8_t FEtape = 0;
    std::array<int32_t, 5> FExt{}, FTot{};
    // The placement gauge's length (the extracted councils), the failures gauge's (the first pass's failures).
    int32_t FMaximum = 0, FMaximumEchecs = 0, FReste = 0;
    int64_t FDernierAffichage = -1;

    std::array<QLabel*, 8> FComptes{};
    QLabel *FLabelPlacement = nullptr, *FLabelEchecs = nullptr;
    TQxbsSkinGauge *FGaugeCalculateur = nullptr, *FGaugeEchecs = nullptr;
    TQxbsSkinButton *FLancer = nullptr, *FAnnuler = nullptr, *FInterrompre = nullptr;
};

// The window shown, null when none.
TFicheCalculConseil* FicheCalculConseil();
// A previous window freed, a new one made on the current session and shown without waiting.
void AfficherCalculConseils();

void InscrireFicCalCn();
