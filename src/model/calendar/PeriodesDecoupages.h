#pragma once

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>

// The changes of periods as a whole: the default cutting of a calendar into trimesters or
// semesters, the change of a period's weeks or of its own alternation, and the periods' part of a
// change of the year's dates or of school year. Alternations, relations and courses (through the
// course hooks) follow.

// Default cuttings; on failure whatever they created is deleted again.
bool CreerTrimestresParDefaut(uint32_t calendrier);
bool CreerSemestresParDefaut(uint32_t calendrier);

// The steps of a cutting. `resultat` is the record, AucunEnregistrement on failure; what they create
// is added to the list.
bool TrouverOuCreerAlternancePeriode(const std::string& code, uint32_t numerateur, uint8_t choix, uint32_t& resultat,
                                     TListeCardinaux& creees, bool majSemaines, const TypeDomaineHebdomadaire& semaines);
bool CreerPeriodeDuDecoupage(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                             uint32_t& resultat, TListeCardinaux& creees, const std::string& libelleRacine,
                             int32_t couleur, const std::string& abreviation);
bool LierPeriodeAuCalendrier(uint32_t alternance, uint32_t periode, uint32_t calendrier, TListeCardinaux& creees);

// New weeks for a period, its alternations updated; refused for the full-year period.
bool ChangerDomainePeriode(uint32_t periode, const TypeDomaineHebdomadaire& semaines);
// A new own alternation for the current period in every calendar that holds it.
bool ChangerAlternancePeriodeCourante(uint32_t alternance);
// The commands of the period table that run it; refused for the full-year period.
bool ModifierAlternancePeriodeCourante(uint32_t alternance);
bool ModifierAlternancePeriode(uint32_t periode, uint32_t alternance);

// The week set of a period or alternation moved to new year dates (wF, wL the weeks of the new first
// and last day counted in the old year, wO the old number of weeks): week w becomes w - wF + 1, weeks
// outside wF..wL are dropped, a set reaching wO is extended to the new last week and a set of weeks
// 1 to wO becomes the whole new year. False when nothing remains.
bool DecalerSemainesAnnee(const TypeDomaineHebdomadaire& semaines, int32_t semainePremiere, int32_t semaineDerniere,
                          int32_t ancienneDerniere, TypeDomaineHebdomadaire& resultat);
void DecalerPeriodes(int32_t semainePremiere, int32_t semaineDerniere, int32_t ancienneDerniere);
// A new school year keeping (or not) the periods: n the new last week, c the old one.
void AdapterPeriodesNouvelleAnnee(bool garder, int32_t nouvelleDerniere, int32_t ancienneDerniere);
