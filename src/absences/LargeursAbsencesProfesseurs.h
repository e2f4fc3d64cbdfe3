#pragma once

// The column widths of the teachers' absences print, in tenths of a millimetre: the names, the date, the
// reason with its status and colour, the hours, from the widths of "W" and "9" in the report's font and the
// longest date text, then grown to the page or shrunk into it.

#include <cstdint>

struct TLargeursAbsencesProfesseurs {
    int32_t Nom = 0, Date = 0, Motif = 0, Statut = 0, Couleur = 0, Heures = 0;
    // False when the other columns alone are wider than the page (the date then 0).
    bool Place = true;
    bool operator==(const TLargeursAbsencesProfesseurs&) const = default;
};

// `grille`: the layout of the courses not held (three name columns, one of hours) rather than the list's (two
// and three); `restreint`: without reasons (no reason, status or colour column). `largeurW` and `largeur9` in
// tenths of a millimetre, `longueurDate` in characters.
TLargeursAbsencesProfesseurs LargeursAbsencesProfesseurs(double largeurImprimableMm, int32_t largeurW,
                                                         int32_t largeur9, int32_t longueurDate, bool grille,
                                                         bool restreint);

// What the columns of a layout take together: the name columns (three in the grid, two in the list), the
// date, reason, status and colour, the hours (one column in the grid, three in the list).
int32_t LargeurTotaleAbsencesProfesseurs(const TLargeursAbsencesProfesseurs& largeurs, bool grille);
