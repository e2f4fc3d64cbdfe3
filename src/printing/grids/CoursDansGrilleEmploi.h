#pragma once

#include "framework/time/Semaines.h"
#include "printing/grids/ImpressionContenuGrille.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"

#include <cstdint>
#include <string>

// The timetable grids' side of the printed grids: their day columns and hour and day labels, and the names a
// course block gives its subject, teachers and parts.

// The coordinates of a weekly timetable: the open days of the options' range, the hour labels of the base's
// grid (those marked printed, unless forced), the day names, the labels of the blocks of places.
class TCoordsUtilesEmploi : public TCoordsUtilesGrille {
public:
    explicit TCoordsUtilesEmploi(const TypeDomaineHebdomadaire& semaines) : Semaines(semaines) {}

    void ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches) override;
    // An end label equal to the next place's start is not repeated unless forced; a leading "0" is dropped.
    std::string LibelleHoraire(int32_t genre, uint32_t place, bool forcer) override;
    // The name of the open day of that rank.
    std::string LibelleTranche(TypeTrancheImp tranche, bool formeLongue) override;
    std::string LibelleHeurePleine(int32_t numero) override;

    const TypeDomaineHebdomadaire Semaines;
};

// A subject as `rendu` names it: its code, its label, or both.
std::string TexteMatiereEmploi(const std::string& code, const std::string& libelle, TRenduCoursVOK::TypeRenduMatiere rendu);
// A teacher as `rendu` names it: its code (the surname when it has none), or its civility, surname and first
// name or initial as chosen.
std::string TexteProfesseurEmploi(uint32_t professeur, TRenduCoursVOK::TypeRenduProf rendu);
// A part in angle brackets, or with `nomComplet` as the parts-naming preference says.
std::string TextePartieEmploi(uint32_t partie, bool nomComplet);

// The piece of a course placed at `place` (a place of the week, `placesParJour` a day) for `longueur` places:
// its day, its first place and its length inside the printed hours and days of `rendu`; false when it
// falls outside them.
bool PieceDeCoursEmploi(uint32_t place, uint32_t longueur, uint32_t placesParJour, const TRenduGrille& rendu,
                        TypeTrancheImp& jour, uint32_t& debut, uint32_t& duree);
// The half of the cell of a course of that week kind (PeriodeCours): 1 week A, 2 week B, else 0; always 0 in
// a grid of one week.
int32_t MoitieDeCoursEmploi(uint8_t periode, const TypeDomaineHebdomadaire& semainesGrille);
// An alternation as a course block writes it: its code, then its numerator over the weeks of the year.
std::string TexteAlternanceEmploi(const std::string& code, int32_t numerateur, int32_t semainesAnnee);
