#pragma once

#include "controls/base/VclPanel.h"

#include <cstdint>

class QLabel;

// A progress bar between a start and an end value, filled up to the progress, with optional labels for the
// start, the end, the progress and what remains, and a marker at the progress.
class TJauge : public TVokCustomPanel {
    Q_OBJECT

public:
    explicit TJauge(QWidget* parent = nullptr);

    uint32_t Depart() const { return FDepart; }
    // Taken when below the end; the progress rises to it.
    void SetDepart(uint32_t valeur);
    uint32_t Arrive() const { return FArrive; }
    // Taken when above the start; the progress comes down to it.
    void SetArrive(uint32_t valeur);
    uint32_t Progress() const { return FProgress; }
    // Ignored outside start .. end.
    void SetProgress(uint32_t valeur);
    TColor CouleurGauche() const { return FCouleurGauche; }
    void SetCouleurGauche(TColor c);
    TColor CouleurDroite() const { return FCouleurDroite; }
    void SetCouleurDroite(TColor c);
    TColor CouleurFond() const;
    void SetCouleurFond(TColor c);
    bool DepartVisible() const { return FDepartVisible; }
    void SetDepartVisible(bool visible);
    bool ArriveVisible() const { return FArriveVisible; }
    void SetArriveVisible(bool visible);
    bool ProgressVisible() const { return FProgressVisible; }
    // Off also turns the remaining part off.
    void SetProgressVisible(bool visible);
    bool ResteVisible() const { return FResteVisible; }
    // Refused while the progress is not shown.
    void SetResteVisible(bool visible);

    // Lays the parts out for the current size and values (before each paint).
    void Disposer();

    TVokCustomPanel* Cadre;
    TVokCustomPanel* PartieRemplie;
    TVokCustomPanel* PartieRestante;
    TVokCustomPanel* Marqueur;
    QLabel* LabelDepart;
    QLabel* LabelArrive;
    QLabel* LabelProgress;
    QLabel* LabelReste;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Actualiser();
    void Etiqueter(QLabel* label, const QString& texte, bool visible);

    uint32_t FDepart = 0;
    uint32_t FArrive = 10;
    uint32_t FProgress = 0;
    TColor FCouleurGauche = clBlack;
    TColor FCouleurDroite = clBlack;
    bool FDepartVisible = true;
    bool FArriveVisible = true;
    bool FProgressVisible = false;
    bool FResteVisible = false;
};
