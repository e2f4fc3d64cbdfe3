#pragma once

// The window that explains the colours and pictures of the course sheet's diagnostics: what the
// subject's and the resources' squares mean, the locks and the marks of absence. It stays on top of the
// sheet without taking the focus, and keeps away from the cell the user clicked.

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class TVokPanel;
class TVokStringList;

// What the legend asks of the course sheet that opened it.
class ILegendeDiagnostic {
public:
    virtual ~ILegendeDiagnostic() = default;
    // The window was closed: the sheet lets it go.
    virtual void LegendeFermee() = 0;
    // The sheet shows an updated week (public holidays and absences then count).
    virtual bool AvecSemaineActualisee() const = 0;
};

class TFicheLegendeDiagnostic : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheLegendeDiagnostic(QWidget* owner = nullptr);
    ~TFicheLegendeDiagnostic() override;

    ILegendeDiagnostic* Legende() const { return FLegende; }
    // The sheet's interface; null releases it.
    void FixerLegende(ILegendeDiagnostic* legende) { FLegende = legende; }

    // Sizes the lists and the window for the sheet's week.
    void AjusterLegende();
    // Beside the cell (screen coordinates): to the left, else below, else above, else to the right; once
    // shown, only when it overlaps the cell, unless forced.
    void PlacerACoteDe(const QRect& cellule, bool forcer);

    // The monitor holding a screen point (tests put their own screens in).
    static std::function<QRect(const QPoint&)>& MoniteurDe();

    TVokStringList* ListeLegendeMatiere() const { return FListeMatiere; }
    TVokStringList* ListeLegendeRessource() const { return FListeRessource; }
    QWidget* PanelLegendeDiagnostic() const { return FPanel; }
    QWidget* PanelCommentaire3Ressource() const { return FCommentaire3; }
    // The texts of a cell of a list (0: subject list, 1: resource list), as drawn.
    QString TexteCellule(int32_t liste, int32_t colonne, int32_t ligne) const;
    // The name of the picture a cell draws, empty without one.
    std::string ImageCellule(int32_t liste, int32_t colonne, int32_t ligne) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PanelLegendeDiagnosticResize();
    void Disposer();
    bool SemaineActualisee() const { return FLegende != nullptr && FLegende->AvecSemaineActualisee(); }
    void DessinerCellule(int32_t liste, int32_t colonne, int32_t ligne, QRect& rect);

    ILegendeDiagnostic* FLegende = nullptr;
    QWidget* FPanel = nullptr;
    QLabel* FLabelMatiere = nullptr;
    QLabel* FLabelRessource = nullptr;
    QWidget* FCommentaireMatiere = nullptr;
    QWidget* FCommentaire1 = nullptr;
    QWidget* FCommentaire2 = nullptr;
    QWidget* FCommentaire3 = nullptr;
    TVokStringList* FListeMatiere = nullptr;
    TVokStringList* FListeRessource = nullptr;
};

// The program's one legend window: made on first use, null before and once freed.
TFicheLegendeDiagnostic* FicheLegendeDiagnostic();
// The legend of a course sheet: the window made the first time, given the sheet, sized for its week,
// shown without taking the focus and placed beside the cell clicked (screen coordinates; wherever it
// stands when just made).
void AfficherLegendeDiagnostic(ILegendeDiagnostic& source, const QRect& cellule);
// Hidden, and the sheet let go.
void CacherLegendeDiagnostic();
// The window freed (the start-up puts the legend back to none).
void LibererLegendeDiagnostic();
