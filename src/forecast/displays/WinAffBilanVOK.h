#pragma once

// The timetable summary: over a range of dates, the hours the placed courses planned and the hours actually
// given (cancellations, substitutions and public holidays taken off), per subject, level and class, folded as a
// tree. The summary display and its print read it.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneBilan {
constexpr uint8_t Matiere = 0, Niveau = 1, Classe = 2;
}

struct TLigneBilanVOK {
    bool Visible = false;
    bool Deplie = false;
    uint8_t Genre = GenreLigneBilan::Matiere;
    std::string LibelleMatiere;
    std::string LibelleNiveau; // empty on subject rows and for classes without a level
    std::string NomClasse;     // empty on subject and level rows
    double DureePrevue = 0;    // days
    double DureeAssuree = 0;
    double Ecart = 0; // assured - planned
};

// The range, the depth and the rows of the summary, kept in the order of its tree: a subject, then its level
// rows (the classes without level first), each followed by its class rows.
class TInfosAffichageBilanVOK {
public:
    // The range starts as the whole school year; nothing computed yet.
    TInfosAffichageBilanVOK();

    // Every row for the range (only the day part of the dates counts), then the depth applied.
    void CalculerBilan(double debut, double fin);
    void FixerNiveau(uint8_t niveau);
    // Every row shown down to the depth, those above it unfolded.
    void AppliquerNiveau();
    uint8_t Niveau() const { return FNiveau; }

    uint32_t NombreLignesAffichees() const { return uint32_t(FAffichees.size()); }
    uint32_t NombreLignes() const { return uint32_t(FLignes.size()); }
    // The n-th shown row (from 1) made current; false when there is none.
    bool AllerALaLigneAffichee(uint32_t n);
    const TLigneBilanVOK* LigneCourante() const;
    // The n-th shown row (from 1), null beyond them.
    const TLigneBilanVOK* LigneAffichee(uint32_t n) const;
    const std::vector<TLigneBilanVOK>& Lignes() const { return FLignes; }
    // The n-th shown row folded (its descendants hidden) or unfolded (its direct children shown).
    void BasculerLigne(uint32_t n);

    double DateDebut() const { return FDateDebut; }
    double DateFin() const { return FDateFin; }
    uint32_t PremierePlace() const { return FPremierePlace; }
    uint32_t DernierePlace() const { return FDernierePlace; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    double TotalPrevu() const { return FTotalPrevu; }
    double TotalAssure() const { return FTotalAssure; }

private:
    void IndexerAffichage();

    uint8_t FNiveau = 0;
    double FDateDebut = 0, FDateFin = 0;
    uint32_t FPremierePlace = 0, FDernierePlace = 0;
    TypeDomaineHebdomadaire FSemaines;
    double FTotalPrevu = 0, FTotalAssure = 0;
    std::vector<TLigneBilanVOK> FLignes;
    std::vector<uint32_t> FAffichees; // the shown rows, in order
    int64_t FCourante = -1;
};

// Kept between openings of the summary (0 at start: no range chosen yet).
double& DateDebutBilan();
double& DateFinBilan();
uint8_t& NiveauBilan();

// On entering: without a range, the week of today within the year (its last week after it, the first before
// it); then a start or end outside the year is brought to its first or last day.
void InitialiserDatesBilan(double aujourdhui);
// The range of a choice of weeks: an empty choice stands for the week of the start, several runs for every
// week from the first to the last.
void DatesDesSemainesBilan(TypeDomaineHebdomadaire& semaines, double& debut, double& fin);
