#pragma once

#include "controls/edits/QxbsSkinBoxCtrls.h"

class QToolButton;
class TQxbsSkinPopupMonthCalendar;

// Date field with a drop-down month calendar, date bounds and forbidden days of the week.
class TQxbsSkinDateEdit : public TChampSkin<QLineEdit, 0> {
    Q_OBJECT

public:
    explicit TQxbsSkinDateEdit(QWidget* parent = nullptr);

    TJoursSemaine JoursInterdits() const { return FJoursInterdits; }
    void SetJoursInterdits(TJoursSemaine jours);
    double MinDate() const { return FMinDate; }
    void SetMinDate(double date);
    double MaxDate() const { return FMaxDate; }
    void SetMaxDate(double date);

    bool DateInterdite(double date) const;
    bool TexteAcceptable(const QString& texte) const;
    // 0 while the text is no complete date.
    double Date() const;
    // Digits typed that make no complete date yet.
    bool DateIncomplete() const;
    void SetDate(double date);
    void FixerDateSansEvenement(double date);
    // The date changed (typed, picked or set).
    TNotifyEventQt OnChange;

    TQxbsSkinPopupMonthCalendar* Calendrier() const { return FCalendrier; }
    void OuvrirCalendrier();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    TJoursSemaine FJoursInterdits = 0;
    double FMinDate = 0;
    double FMaxDate = 0;
    // The last complete date the field held, shown again when it is left incomplete.
    double FDerniereDate = 0;
    QToolButton* FBouton;
    TQxbsSkinPopupMonthCalendar* FCalendrier;
};
