#pragma once

// The TRMD of next year: for each discipline, the needs of the structure (weighted hours plus the teachers'
// AHE) against the means of its definitive and provisional teachers and its overtime, with the totals the
// allocation is compared with.

#include <cstdint>
#include <string>
#include <vector>

// One discipline's row; durations in days.
struct TLigneTRMD {
    // Position of the discipline in the discipline index by name (from 1), and its record.
    uint32_t PositionDiscipline = 0;
    uint32_t Discipline = 0;
    double HeuresPonderees = 0;
    double AHE = 0;
    double BesoinEtablissement = 0;
    double Restitution = 0;
    double HeuresProvisoires = 0;
    double HeuresDefinitives = 0;
    // Positions of the teachers counted in the teacher index by name, sorted.
    std::vector<uint32_t> ProfesseursDefinitifs;
    std::vector<uint32_t> ProfesseursProvisoires;
};

struct TTotauxTRMD {
    double HeuresPonderees = 0;
    double AHE = 0;
    double BesoinEtablissement = 0;
    double HSA = 0;
    double HeuresDefinitives = 0;
    uint32_t NombreProvisoires = 0;
    uint32_t NombreDefinitifs = 0;
    double HeuresProvisoires = 0;
    double ProvisoiresMoinsRestitution = 0;
    // Every counted teacher's service less discharge, plus the HSA, less the restitutions.
    double MoyensTotaux = 0;
};

struct TTableTRMD {
    // In discipline order.
    std::vector<TLigneTRMD> Lignes;
    TTotauxTRMD Totaux;
};

// Mode 1: from the forecast classes' structures; mode 0: from the class and group slots of the MEF structures.
TTableTRMD ConstruireTRMD(uint8_t modeCalcul);

double HSADeDiscipline(uint32_t discipline);
// T of the row: definitive plus provisional hours, less the discipline's restitution, plus its HSA.
double TotalMoyensLigneTRMD(const TLigneTRMD& ligne);
// Column "10": the provisional hours when above 0, then " - " and the restitution when above 0.
std::string TexteProvisoiresLigneTRMD(const TLigneTRMD& ligne);
// A new HSA for the row's discipline, the totals following it; false when the discipline cannot take it.
bool ModifierHSALigneTRMD(TTableTRMD& table, const TLigneTRMD& ligne, double hsa);
