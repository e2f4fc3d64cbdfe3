#pragma once

// What a period chooser shows of the base's periods: the name of the period a cell stands for (its
// abbreviation where the name does not fit), its hint and its colour. The main window's strip and the
// timetable grid's chooser answer with these.

#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>

class TQxChoixPeriodes;

std::string ChoixPeriodesSurAccederNomPeriode(const TQxChoixPeriodes& choix, uint32_t calendrier,
                                              const TypeDomaineHebdomadaire& semaines);
std::string ChoixPeriodesSurAccederInfoFantome(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines);
TColor ChoixPeriodesSurAccederCouleurPeriode(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines);
