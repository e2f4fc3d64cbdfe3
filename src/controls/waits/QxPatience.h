#pragma once

#include "controls/waits/AttenteSansFermeture.h"
#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "framework/base/Patience.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinData;
class TQxbsSkinGauge;
class TQxGaugeInfinie;

// The progress window of long computations: a logo, the message, an optional secondary line, a gauge or the
// endless gauge, "Veuillez patienter" and an optional interrupt button. While shown, the other windows take no
// input; the user cannot hide it while the work runs (Escape and closing ask for the interrupt when the button
// is there, else do nothing).
class TQxCustomPatience : public TAttenteSansFermeture<QWidget>, public IPatience, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxCustomPatience(const std::string& message = "Traitement en cours ...",
                               TQxPatienceOptions options = QxPOInfinie, TQxbsSkinData* skin = nullptr);
    ~TQxCustomPatience() override;

    bool Interrompu() override { return FInterrompu; }
    void FixerTexteInfoProgression(const std::string& texte) override;
    void FixerValeur(uint32_t valeur) override;
    void FixerValeurMin(uint32_t valeur) override;
    void FixerValeurMax(uint32_t valeur) override;
    void Avancer(uint32_t pas) override;
    void Afficher() override;
    void Masquer() override;
    // Shown, waits (a short while at most) for the window manager to map the window and draws it: for work
    // started from a modal window, which holds the event loop to its end.
    void AttendreAffichage();

    QString Caption() const;
    void SetCaption(const QString& message);
    TQxPatienceOptions Options() const { return FOptions; }
    void SetOptions(TQxPatienceOptions options);
    uint32_t Valeur() const { return FValeur; }
    uint32_t ValeurMin() const { return FValeurMin; }
    uint32_t ValeurMax() const { return FValeurMax; }
    QString TexteInfoProgression() const;
    TQxCustomArrondi& Contour() { return FContour; }

    // Milliseconds of a steady clock; tests put their own.
    std::function<int64_t()> Horloge;

    QLabel* Logo;
    QLabel* LabelMessage;
    QLabel* LabelInfo;
    QLabel* LabelPatienter;
    TQxGaugeInfinie* JaugeInfinie;
    TQxbsSkinGauge* Jauge;
    TQxbsSkinButton* BoutonInterrompre;

protected:
    // Hiding would free the other windows while the work goes on.
    bool FermetureRefusee() const override { return FAffichee; }
    void DemanderArret() override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void ActualiserJauge();
    void ActualiserSiDelai();
    void AppliquerOptions();
    void Dimensionner();
    void Disposer();

    TQxPatienceOptions FOptions = 0;
    uint32_t FValeur = 0;
    uint32_t FValeurMin = 0;
    uint32_t FValeurMax = 100;
    int64_t FDerniereActualisation = 0;
    int64_t FDernierDessin = 0;
    bool FInterrompu = false;
    bool FAffichee = false;
    QPoint FPrise;
    TQxCustomArrondi FContour;
    QRegion FRegion;
};

// The same window in the colours of its skin: background colour 0, border colour 5.
class TQxSkinPatience : public TQxCustomPatience {
    Q_OBJECT

public:
    explicit TQxSkinPatience(const std::string& message = "Traitement en cours ...",
                             TQxPatienceOptions options = QxPOInfinie, TQxbsSkinData* skin = nullptr);

private:
    void AppliquerSkinData(TQxbsSkinData* skin);
};

// The progress window that long work gets from the core (counted: it goes with its last holder).
std::shared_ptr<IPatience> CreerFenetrePatience(const std::string& message, TQxPatienceOptions options);
