#pragma once

// The closing date of marks of councils, picked on a month calendar, or none.

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QPoint>

class TQxbsSkinButton;
class TQxbsSkinMonthCalendar;

class TFicheChoixDateClotureConseil : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    explicit TFicheChoixDateClotureConseil(QWidget* owner = nullptr);

    TQxbsSkinButton* BtnOk = nullptr;
    TQxbsSkinButton* BtnCancel = nullptr;
    TQxbsSkinButton* BtnAucuneDate = nullptr;
    TQxbsSkinMonthCalendar* Calendrier = nullptr;
    // The date chosen; 0 for none.
    double Resultat = 0;
    // Where the dialog shows: that point kept inside the main window, or the screen's centre for (0, 0).
    QPoint Point;

    void BtnOkClick();
    void BtnAucuneClick();

protected:
    void Preparation() override;
};

// True when the dialog closed with OK, the date then the one chosen or 0 for none. The no-date button is
// enabled by `avecAucune`; a latest or earliest date above 0 bounds the calendar.
bool ChoisirDateClotureConseil(QPoint point, double& date, bool avecAucune, double derniere, double premiere);
