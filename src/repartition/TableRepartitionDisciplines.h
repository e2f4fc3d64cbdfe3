#pragma once

// How each discipline's teachers are used by the allocated services: per teacher the hours allocated in and
// outside his discipline against what he brings, per discipline the hours still without a teacher, and the
// establishment's totals; and the services of one teacher with their subtotals. Built from the open base on
// demand, read by the allocation-by-discipline display and its print; nothing here writes the base.

#include <cstdint>
#include <string>
#include <vector>

// One row of the table, durations in days. A discipline shows its total row (no teacher, not flagged), then
// its not-allocated row, then its teachers in name order.
struct TLigneRepartitionDiscipline {
    // Positions (from 1) in the discipline index by name and in the teacher index by name; 0 for the teacher
    // on the two discipline rows.
    uint32_t RangDiscipline = 0;
    uint32_t RangProfesseur = 0;
    uint32_t Discipline = 0;
    uint32_t Professeur = 0;
    uint8_t NonAffecte = 0;
    // On the not-allocated row: the hours not allocated.
    double HeuresDiscipline = 0;
    double HeuresHorsDiscipline = 0;
    double Apport = 0;
    double HeuresSup = 0;
    double Inutilise = 0;

    bool EstTotal() const { return Professeur == 0 && NonAffecte == 0; }
    bool EstProfesseur() const { return Professeur != 0; }
};

struct TTotauxRepartitionDisciplines {
    double HeuresDiscipline = 0;
    double HeuresHorsDiscipline = 0;
    double Apport = 0;
    double HeuresSup = 0;
    double Inutilise = 0;
    double NonAffecte = 0;
};

struct TTableRepartitionDisciplines {
    // In the order (discipline, teacher, not-allocated flag).
    std::vector<TLigneRepartitionDiscipline> Lignes;
    TTotauxRepartitionDisciplines Totaux;
};

TTableRepartitionDisciplines ConstruireRepartitionDisciplines();

// One row of a teacher's services: a service (a father without sons, or a son), the subtotal of a run of
// rows of one discipline and subject (no service), or the total (no service, empty texts), which comes first.
struct TLigneServiceProfesseur {
    uint32_t Service = 0;
    double DureeService = 0;
    std::string NomDiscipline;
    std::string LibelleMatiere;
    // The service's class names joined with ", ", at most 40 characters.
    std::string Classes;
    bool SousTotal = false;
};

std::vector<TLigneServiceProfesseur> ConstruireServicesProfesseur(uint32_t professeur);

// Column "8" of a total row: unused less overtime, "- " before the duration when the overtime is larger.
std::string TexteEcartRepartition(double inutilise, double heuresSup);
