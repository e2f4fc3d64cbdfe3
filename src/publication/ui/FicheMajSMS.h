#pragma once

// "Mettre à jour les SMS": the period, within the school year, whose SMS the gateway is asked the states of.

#include "controls/forms/QxFormArrondie.h"
#include "controls/calendar/QxbsSkinDateEdit.h"

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QShowEvent;
class TQxbsSkinButton;
class TQxbsSkinDateEdit;

class TFicheMajSMS : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheMajSMS(QWidget* owner = nullptr);

    QLabel* LabelDateDebut = nullptr;
    QLabel* LabelDateFin = nullptr;
    TQxbsSkinDateEdit* ChoixDateDebut = nullptr;
    TQxbsSkinDateEdit* ChoixDateFin = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnTelecharger = nullptr;

    double DateDebut() const;
    double DateFin() const;
    // Closes with OK when both dates lie in the school year in order; else says why and stays open.
    void BtnTelechargerClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// The dialog run modally: the two days chosen, none when cancelled.
std::optional<std::pair<double, double>> ChoisirPeriodeMajSMS();
// Fills the main menu's SMS update: the dialog, then the gateway asked between its two days.
void InscrireFicheMajSMS(std::function<std::optional<std::pair<double, double>>()>& choisirPeriode,
                         std::function<bool(double debut, double fin)>& mettreAJour);
