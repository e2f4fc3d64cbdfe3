#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>

class TQxbsSkinButton;
class TQxbsSkinData;
class TQxbsSkinMonthCalendar;

// The small form on which a date is picked on a month calendar, or none.
class TFicheSaisieDateSurPicker : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSaisieDateSurPicker(TQxbsSkinData* skin = nullptr);

    TQxbsSkinButton* PanelAucune;
    TQxbsSkinMonthCalendar* Calendrier;
    TQxbsSkinButton* BtnCancel;
    TQxbsSkinButton* BtnOk;
    // 0: no date.
    double DateChoisie = 0;
    // Where the form shows.
    QPoint Position;

protected:
    void showEvent(QShowEvent* e) override;
};

// The main window's place, which places the form (the main form's frame, else the screen); tests set it.
std::function<QRect()>& GeometrieFenetrePrincipalePicker();

// Asks one date on the calendar form: `cle` places it at that percentage of the main window's width (the
// same key opens it where it was left). Bounds count when positive; an earliest date without a latest one
// leaves the end open. Answers the modal result (1 OK, with `date` the chosen date, 0 for none; 2 cancel).
int32_t SaisirDateSurCalendrier(double& date, const std::string& titre, int32_t cle, double dateMin = 0,
                                double dateMax = 0);
// Forgets the remembered place (tests).
void OublierPositionPicker();
