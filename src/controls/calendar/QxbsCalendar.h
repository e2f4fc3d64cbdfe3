#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>

class TQxPanelArrondi;
class TQxbsSkinData;

// A month calendar: a rounded header with the month list and the year, a grid of days with a ring around the
// chosen day and today; its date stays within `DateMin` and `DateMax` (0: no bound), and forbidden days of
// the week are grey and cannot be picked.
class TQxbsSkinMonthCalendar : public QWidget, public TSkinnableBSDelegue {
    Q_OBJECT

public:
    explicit TQxbsSkinMonthCalendar(QWidget* parent = nullptr);

    double Date() const { return FDate; }
    virtual void SetDate(double date);
    double DateMin() const { return FDateMin; }
    void SetDateMin(double date);
    double DateMax() const { return FDateMax; }
    // 0 removes the bound and leaves the date where it is.
    void SetDateMax(double date);
    TJoursSemaine JoursInterdits() const { return FJoursInterdits; }
    void SetJoursInterdits(TJoursSemaine jours);
    // 0 Sunday .. 6 Saturday.
    int32_t FirstDayOfWeek = 1;
    bool TodayDefault = true;
    TColor CouleurLigne() const { return FCouleurLigne; }
    void AppliquerSkinData(TQxbsSkinData* skin);

    bool DateInterdite(double date) const;
    // The day of the current month under the point, 0 outside the grid or on an empty cell.
    int32_t JourSous(const QPoint& point) const;
    // The rectangle of the cell of a day of the current month, as last drawn.
    QRect CelluleDuJour(int32_t jour) const;
    // The months in the list (1..12), 0 in the places left.
    const std::array<int32_t, 12>& MoisListes() const { return FMois; }

    // After the user changed the month or the year.
    TNotifyEventQt OnClick;
    // After the user picked a day.
    TNotifyEventQt OnNumberClick;

    TQxPanelArrondi* Entete;
    TQxbsSkinComboBox* ListeMois;
    TQxbsSkinSpinEdit* ChampAnnee;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void Disposer();
    void Actualiser();
    bool RemplirMois();
    int32_t IndiceMois(int32_t mois) const;
    void MoisChoisi();
    void AnneeChoisie();
    void DessinerGrille(QPainter& peintre);
    int32_t PremierJour() const;

    double FDate = 0;
    double FDateMin = 0;
    double FDateMax = 0;
    TJoursSemaine FJoursInterdits = 0;
    TColor FCouleurLigne = clBlack;
    std::array<int32_t, 12> FMois{};
    int32_t FLargeurColonne = 0;
    int32_t FHauteurLigne = 0;
    int32_t FYSeparation = 0;
    bool FActualisation = false;
};

// The month calendar as a date field's drop-down: a popup with a rounded outline (all corners but the top
// left); it does not take the focus from the field.
class TQxbsSkinPopupMonthCalendar : public TQxbsSkinMonthCalendar {
    Q_OBJECT

public:
    explicit TQxbsSkinPopupMonthCalendar(QWidget* parent = nullptr);
    TQxCustomArrondi& Contour() { return FContour; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    TQxCustomArrondi FContour;
    QRegion FRegion;
};
