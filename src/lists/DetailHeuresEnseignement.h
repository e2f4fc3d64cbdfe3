#pragma once

// A teacher's weekly teaching hours grouped by subject, classes and weighting, as the teaching panel and
// the service sheets show them: one row per subject, set of groups, classes and parts, and coefficient,
// with its teaching hours and the hours its weighting adds, and the totals.

#include <cstdint>
#include <string>
#include <vector>

struct TLigneDetailHeures {
    uint32_t Matiere = 0;
    // The first group, class or part of the course that made the row (at most one set).
    uint32_t Classe = 0, Groupe = 0, Partie = 0;
    uint32_t Professeur = 0;
    int32_t Effectif = 0;
    double Coefficient = 1;
    uint32_t Ponderation = 0;
    std::string Cle;        // "G3, C1, P2": the resources by kind and record, cut to 150 characters
    std::string Noms;       // their names, parts in the list form
    std::string NomsLongs;  // parts named in full
    double HeuresEnseignement = 0; // days
    double HeuresPonderation = 0;  // what the weighting adds, days
};

struct TDetailHeuresEnseignement {
    // In display order: subject (name order), names, coefficient.
    std::vector<TLigneDetailHeures> Lignes;
    double TotalEnseignement = 0;
    double TotalPonderation = 0;
};

// Over weeks 1 to 52, fathers of complex courses left out; a course of coefficient 0 counts only with
// `ponderationNulle`. Two courses of the same subject, resource key (case ignored) and coefficient make one
// row. The current records of the tables are kept.
TDetailHeuresEnseignement DetailHeuresEnseignement(uint32_t professeur, bool ponderationNulle);

// Whether the weighting of a row shows (its coefficient is not 1).
bool PonderationVisible(const TLigneDetailHeures& ligne);
