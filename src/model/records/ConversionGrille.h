#pragma once

#include "settings/InfosBase.h"

#include <cstdint>

struct TypeTransfertBases;

// Converting a base to a new grid: the new base (the merge's destination) keeps the grid its grid window
// set and takes every other establishment parameter of the source, with what counts time steps moved to
// the new grid. The table units move their own records in the same phase of the merge.

// The school year of the source carried to a week that starts on `premierJour` (1 Sunday .. 7 Saturday):
// the start moves to the day of that weekday within three days, the end to the week's last day within
// three days, and back a week when the year would then last 364 days or more.
struct TDatesAnneeConversion {
    double Debut = 0;
    double Fin = 0;
};
TDatesAnneeConversion AlignerDatesConversion(double debut, double fin, int32_t premierJour);

// A count of the source's time steps in the destination's, moved by `decalage` sequences of the
// destination and kept within its day (0 to its steps of a day).
uint32_t ConvertirPasConversion(uint32_t nombre, int32_t source, int32_t destination, int32_t decalage);

// The shape of a grid as the hour tables follow it.
struct TGrilleHorairesConversion {
    int32_t PasParJour = 0;
    int32_t PasParSequence = 0;
    int64_t SecondesParPas = 0;
    double DureeSequence = 0; // days
};
// The start and end hour tables of the new grid (its steps of a day + 1 entries each), made from the
// source's: entries copied where a step boundary falls on one of the new grid, the sequences added before
// the source's day taken from its first ones an earlier sequence each, and the steps after the source's
// day taken from its last sequence an hour later each, until an entry without hour.
void ConvertirHorairesConversion(const TableauHoraires& debutSource, const TableauHoraires& finSource,
                                 const TGrilleHorairesConversion& source, const TGrilleHorairesConversion& cible,
                                 int32_t decalage, TableauHoraires& debut, TableauHoraires& fin);

// The merge's parameter step of a conversion (destination: the new base). False when the new grid cannot
// hold a day; the merge then stops.
bool ConvertirParametresBase(TypeTransfertBases& transfert);

// Fills the merge's hook.
void InscrireConversionGrille();
