#pragma once

// The figures of the ministry's DEP survey: per month of the school year, the teacher half-days of absence
// not replaced, by DEP category of the absence's reason (1 continuing education, 2 the education system,
// 3 individual reasons), and the establishment's closing days; and the closing days themselves, kept by
// half-day in the base's calendar parameters. A teacher's half-day counts once its unreplaced course time
// reaches the base's DEP threshold. A month walks only the teacher absences that meet it, in the order of
// their first calendar place.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

constexpr uint8_t NombreCategoriesDEP = 3;

class TInfosMoisDEP {
public:
    // The month of the year within [premiere, derniere] (the survey's dates); computed at once.
    TInfosMoisDEP(uint16_t mois, uint16_t annee, double premiere, double derniere);

    uint16_t Mois() const { return FMois; }
    uint16_t Annee() const { return FAnnee; }
    double PremiereDate() const { return FPremiere; }
    double DerniereDate() const { return FDerniere; }
    // Days: (mornings + afternoons) / 2, category 1 to 3.
    double JoursAbsence(uint8_t categorie) const;
    double JoursFermeture() const;
    // The teacher half-days counted, category 1 to 3, half 0 morning or 1 afternoon.
    uint32_t DemiJournees(uint8_t categorie, uint32_t demi) const;
    // The closing dates of the month's range, mornings (0) and afternoons (1).
    const std::vector<double>& DatesFermeture(uint32_t demi) const { return FFermetures[demi ? 1 : 0]; }

    void Calculer();

private:
    uint16_t FMois, FAnnee;
    double FPremiere, FDerniere;
    std::array<std::vector<double>, 2> FFermetures;
    std::array<std::array<uint32_t, 2>, NombreCategoriesDEP> FCompteurs{};
};

class TInfosAnneeDEP {
public:
    // The school year's dates, kept within the calendar's.
    TInfosAnneeDEP(double premiere, double derniere);
    double PremiereDate() const { return FPremiere; }
    double DerniereDate() const { return FDerniere; }
    // The months from the first date's to the last date's, in calendar order, computed again.
    void Remplir();
    size_t NombreMois() const { return FMois.size(); }
    const TInfosMoisDEP& Mois(size_t i) const { return *FMois[i]; }
    double TotalJoursFermeture() const;
    double TotalJoursAbsence(uint8_t categorie) const;

private:
    double FPremiere, FDerniere;
    std::vector<std::unique_ptr<TInfosMoisDEP>> FMois;
};

// Some absence reason has a DEP category.
bool ExisteMotifAvecStatutDEP();
// The base's number of worked half-days per week, or when unset the half-days not closed over the worked
// days of the school week.
int32_t NombreDemiJourneesParSemaineDEP();

// ---- Closing days (the current base) ----

// A half-day the school normally works: its date lies in the calendar, is a worked weekday and no public
// holiday, and the school week does not close that half of that weekday.
bool DemiJourneeOuvrable(uint32_t demi, double date);
bool EstDemiJourneeFermeture(uint32_t demi, double date);
// Every half-day of the month becomes a closing half-day or stops being one as `ferme` answers; the
// other months' dates are kept. The base is marked modified.
void FixerJoursFermetureDuMois(uint16_t mois, uint16_t annee, const std::function<bool(uint32_t demi, double date)>& ferme);
