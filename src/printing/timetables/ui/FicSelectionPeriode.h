#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/time/Semaines.h"
#include "model/calendar/TextesPeriodes.h"

#include <QtCore/QString>

#include <cstdint>
#include <set>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;

// The periods over which a timetable prints: for each of the two calendars that has periods, a row for the
// whole year then one row per run of weeks of each of its periods. The window works on weeks: ticking a
// period adds its weeks of the school year, unticking takes them away, and a period shows ticked once all its
// weeks of the year are chosen.
class TFicheSelectionPeriode : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSelectionPeriode(QWidget* owner = nullptr);
    ~TFicheSelectionPeriode() override;

    TQxSkinListe* ListePeriodesCalendrier = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;

    // The weeks to start from; the school year's weeks stand for the whole year.
    void Initialiser(const TypeDomaineHebdomadaire& semaines);
    // The weeks chosen in the school year, or those given to Initialiser when none is.
    TypeDomaineHebdomadaire SemainesChoisies() const;
    void BasculerPeriode(uint32_t periode);

    const TypeDomaineHebdomadaire& SemainesCochees() const { return FSemainesCochees; }
    const TypeDomaineHebdomadaire& SemainesReference() const { return FSemainesReference; }
    bool EstCochee(uint32_t periode) const { return FPeriodesCochees.count(periode) != 0; }
    int32_t NombreLignes() const { return static_cast<int32_t>(FLignes.size()); }
    // The period a row (from 0) stands for, the whole year's for a header row; 0 out of the rows.
    uint32_t PeriodeDeLigne(int32_t ligne) const;
    QString TexteLigne(int32_t ligne) const;
    bool EstEnTete(int32_t ligne) const;
    // A click on a row (from 0): its period toggled, the list repainted; nothing out of the rows.
    void ClicLigne(int32_t ligne);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A header row (Entree unused) or one run of weeks of a period, of the calendar of that rank.
    struct TLigneChoix {
        int32_t Rang = 0;
        bool EnTete = false;
        TLignePeriode Entree{};
    };

    void DessinerLigne(int32_t ligne, const QRect& rect);
    void CocherPeriodesCouvertes();

    std::vector<TLigneChoix> FLignes;
    TypeDomaineHebdomadaire FSemainesCochees{};
    TypeDomaineHebdomadaire FSemainesReference{};
    std::set<uint32_t> FPeriodesCochees;
    int32_t FLargeurHint = 0;
};
