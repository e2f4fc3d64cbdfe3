#pragma once

// The absence statistics of a period: per day on which teachers missed courses, the course time planned,
// missed, replaced and missed for administrative reasons; one row for the days without any missed course;
// the same sums per absence reason and for the whole period; and the texts of their figures (times in the
// base's duration display, rates as the integer hundredths of a per cent). Every teacher absence of the
// current base counts. Rates are worked out in 64 bits: a year of a large school overflows 32.

#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneStatistiques {
constexpr uint8_t Jour = 0, SansAbsence = 1;
}

// A row: the times are numbers of time steps of the base.
struct TLigneStatistiques {
    uint8_t Genre = GenreLigneStatistiques::Jour;
    double Date = 0;   // the day; on the days-without-absence row the single day when there is one, else 0
    uint32_t Jours = 0; // days-without-absence row: their number
    uint32_t Prevu = 0;
    uint32_t Remplace = 0;
    uint32_t NonAssure = 0;
    uint32_t Administratif = 0;
    uint32_t Motif = 0; // reason rows: the MOTIFABSENCE record
    uint32_t Rang = 0;  // reason rows: its rank in the reasons' label order
};

class TStatistiquesAbsences {
public:
    // The period's days from debut to fin (whole days, both included); none when fin precedes debut.
    void Calculer(double debut, double fin);
    // The days-without-absence row first (when there is such a day), then the days by date.
    const std::vector<TLigneStatistiques>& Jours() const { return FJours; }
    // The reasons met, in label order.
    const std::vector<TLigneStatistiques>& Motifs() const { return FMotifs; }
    // The period's planned, replaced, missed and administrative times.
    const TLigneStatistiques& Totaux() const { return FTotaux; }

private:
    std::vector<TLigneStatistiques> FJours;
    std::vector<TLigneStatistiques> FMotifs;
    TLigneStatistiques FTotaux;
};

// a / b as a rate: the integer quotient of a x 10000 by b, in hundredths, in the general number format
// with the locale's decimal separator, then "%"; "0,00%" (with that separator) unless `condition` holds and
// b > 0.
std::string TexteTauxStatistique(uint64_t a, uint64_t b, bool condition = true);

// Which list a row shows in.
enum class SorteLigneStatistiques : uint8_t { Jour, Motif, Total };

// The text of columns 2 to 9 of a row (planned, missed, absence rate, replaced, substitution rate, perceived
// rate, administrative, real rate); `prevuPeriode` is the period's planned time that reason and totals rows
// divide by. Without `avecMotifs` (consultation without the reasons) the administrative figure and the real
// rate stay empty. Column 1 and the merged cells are drawn by the window.
std::string TexteCelluleStatistiques(const TLigneStatistiques& ligne, SorteLigneStatistiques sorte, int32_t colonne,
                                     uint32_t prevuPeriode, bool avecMotifs = true);
// A day's short name ("lun.") and its date in the short date format.
std::string NomCourtJourStatistiques(double date);
std::string DateStatistiques(double date);
