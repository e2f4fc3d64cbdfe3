#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "controls/calendar/QxbsSkinDateEdit.h"
#include "framework/base/Crochets.h"

#include <QtWidgets/QLabel>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQxbsSkinComboBox;
class TQxbsSkinDateEdit;
class TVokPanel;

// The program's long month names (1 January to 12 December), which the shell reads from the dictionary at start.
struct CrochetsChoixDates {
    std::function<std::string(int32_t mois)> NomLongMois;
};
VOK_CROCHETS(CrochetsChoixDates, NomLongMois);
CrochetsChoixDates& CrochetsDuChoixDates();

// The strip with which list and summary windows choose the dates they show: a list of ready-made ranges
// (the year, today, the periods of the calendars, the months), then the start and end dates.
class TFrameChoixDates : public TQxSkinFrame {
    Q_OBJECT

public:
    struct TPeriode {
        std::string Nom;
        double PremierJour = 0;
        double DernierJour = 0;
    };

    explicit TFrameChoixDates(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameChoixDates() override;

    double DebutAnnee = 0;
    double FinAnnee = 0;
    double DateDebut = 0;
    double DateFin = 0;
    double DateMin = 0;
    double DateMax = 0;
    bool SuivreParent = false;
    // Every change made by the user: the frame, the start and the end.
    std::function<void(QObject* sender, double debut, double fin)> SurChangementDates;

    // Chosen dates, allowed range and the school year; the chosen dates are brought into the range silently.
    void Configurer(double debut, double fin, double dateMin, double dateMax, double debutAnnee, double finAnnee);
    void AfficherPeriodes(bool visible);
    // The name of the chosen row, empty when none.
    std::string TextePeriode() const;
    const std::vector<std::unique_ptr<TPeriode>>& Periodes() const { return FPeriodes; }

    TVokPanel* PanelSaisieMois() const { return FPanelSaisieMois; }
    QLabel* LabelComboPeriode() const { return FLabelComboPeriode; }
    TQxbsSkinComboBox* ComboPeriode() const { return FComboPeriode; }
    QLabel* LabelDu() const { return FLabelDu; }
    QLabel* LabelAu() const { return FLabelAu; }
    TQxbsSkinDateEdit* DateDebutPicker() const { return FDateDebutPicker; }
    TQxbsSkinDateEdit* DateFinPicker() const { return FDateFinPicker; }

    void RemplirPeriodes();
    void AppliquerBornes();
    void SelectionnerPeriodeCourante();

protected:
    void ConstruireControles() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AjouterPeriode(const std::string& nom, double premier, double dernier);
    void AjouterPeriodesCalendriers();
    void AjouterMoisEntreBornes();
    void Disposer();
    void PeriodeChoisie(int index);
    void DebutChange();
    void FinChange();
    void Notifier();
    void SuivreLeParent(TQxbsSkinData* skin);

    TVokPanel* FPanelCombo = nullptr;
    TVokPanel* FPanelSaisieMois = nullptr;
    QLabel* FLabelComboPeriode = nullptr;
    TQxbsSkinComboBox* FComboPeriode = nullptr;
    QLabel* FLabelDu = nullptr;
    QLabel* FLabelAu = nullptr;
    TQxbsSkinDateEdit* FDateDebutPicker = nullptr;
    TQxbsSkinDateEdit* FDateFinPicker = nullptr;
    std::vector<std::unique_ptr<TPeriode>> FPeriodes;
    bool FRemplissage = false;
};
