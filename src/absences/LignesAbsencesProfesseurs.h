#pragma once

// The rows of the teachers' absences print, from the list of absences (a title row at the top of every page,
// each absence row in the list's order with, as the options say, the dated rows under it, then the totals) or
// from the absences grid's list of courses not held (its rows in its order, no totals).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TListeAbsencesPeriode;
struct TLigneAbsence;

namespace GenreLigneAbsencesProfesseurs {
constexpr uint8_t Titre = 0, Donnee = 1, Totaux = 3;
}

struct TLigneImpAbsencesProfesseurs {
    uint8_t Genre = GenreLigneAbsencesProfesseurs::Donnee;
    // Among the consecutive rows of the same teacher on the page, from 1.
    uint32_t RangDansGroupe = 0;
    std::string Professeur, Remplacant, Date, Motif, Statut, Matiere;
    // The hours absent (administrative), of the second column (personal, or all when restricted), replaced.
    std::array<std::string, 3> Heures;
    // A dated row under its absence (list), a course row (grid).
    bool Detail = false;
    bool AvecCouleur = false;
    uint32_t CouleurMotif = 0xFFFFFF;
};

struct TOptionsImpAbsencesProfesseurs {
    bool AvecDetailDates = false;
    bool IdentiqueAffichage = true;
    // Consultation without the reasons of absence.
    bool Restreint = false;
};

// The rows for a page of `capacite` data rows; `longueurDate` starts at 14 and grows with the longest date.
// Nothing when the list has no row.
std::vector<TLigneImpAbsencesProfesseurs> LignesListeAbsencesProfesseurs(const TListeAbsencesPeriode& liste,
                                                                         const TOptionsImpAbsencesProfesseurs& options,
                                                                         uint32_t capacite, int32_t& longueurDate);

// The same from the grid's row tables, one after the other (one per teacher, or the display's own), each in
// the order of its index 2; `longueurDate` as above.
std::vector<TLigneImpAbsencesProfesseurs> LignesGrilleAbsencesProfesseurs(const std::vector<TLigneAbsence*>& tables,
                                                                          const TOptionsImpAbsencesProfesseurs& options,
                                                                          uint32_t capacite, int32_t& longueurDate);
