#pragma once

// What the placement asks of the units built after it (the grid's course swap, the absences'
// calendar) and that later issues grow. Each member is filled
// by the unit named beside it when that unit is built; until then the placement goes on with the
// answer written beside the member.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct CrochetsPlacement {
    // Whether a swap of courses is under way and the course is one of the swapped, with the two week
    // sets of its entry. Empty: no swap.
    std::function<bool(uint32_t cours, TypeDomaineHebdomadaire& semaines1, TypeDomaineHebdomadaire& semaines2)>
        CoursDansPermutation;
        VOK_PAR_INTERFACE(CoursDansPermutation, "grid/WinPermutationCours", "l'interface (WinPermutationCours)");
    // The absences of a resource (placement genre) that meet the weeks, each as its first week and
    // place and its last week and place. Empty: nobody is absent.
    std::function<void(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                       const std::function<void(int32_t semaine1, uint32_t place1, int32_t semaine2, uint32_t place2)>&
                           absence)>
        AbsencesDeRessource;
    // The first and last dates of a period placed on the grid by the absences' calendar: the week and place
    // of the week of each (the first moved forward, the last back, to a place of the grid); false when none
    // is found. Empty: a public holiday is read by whole days.
    std::function<bool(double debut, double fin, int32_t& semaine1, uint32_t& place1, int32_t& semaine2,
                       uint32_t& place2)>
        SemainesPlacesDeDates;
    // The replacement set's half-board counts (per service, week 1 to 52 and day, at (week - 1) x 7 + day),
    // rebuilt from the timetable of each of the weeks. Empty: the base's counts stand for every week.
    std::function<void(const TypeDomaineHebdomadaire& semaines, std::array<std::array<uint32_t, 364>, 4>& comptes)>
        CompterServicesDemiPension;
    // The weekly timetable places a replacement, cancelled course or study hall over the weeks.
    std::function<void(const TypeDomaineHebdomadaire& semaines, uint32_t place, uint32_t duree)>
        PlacerCoursDeSubstitution;
    // The weekly timetable checks its substitute courses over the weeks after every placement.
    std::function<void(const TypeDomaineHebdomadaire& semaines)> VerifierSubstitutsSemaines;
    // A replacement, cancelled course or study hall in the way of a placement: the weekly timetable shifts
    // it over the weeks (a user's placement) or takes it off them (the calculation's displacement).
    std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> DecalerCoursSemaines;
    std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> RetirerCoursSemaines;
    // The base was changed by a placement (the main window's change mark).
    std::function<void()> ChangementBase;
    VOK_PAR_INTERFACE(ChangementBase, "shell/ApplicationVok", "l'objet application (drapeau de changement)");
    // The weekly timetable places the substitutes of the course just placed again, at its occupation.
    std::function<void(uint32_t cours, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines)>
        ReplacerSubstitutsDuCours;
    // The resources' modification history: the course moved over the weeks (kind 3) at the time given.
    std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines, double quand)> NoterCoursModifie;
    // The open grids take the course's blocks out before it is taken off (the grids at the interface's
    // start-up).
    std::function<void(uint32_t cours)> MettreAJourCoursDansLesGrilles;
    VOK_PAR_INTERFACE(MettreAJourCoursDansLesGrilles, "grid/GrilleZoom", "les fenêtres de grille");
    // The timetable changed since the last automatic export to the sibling product (mark 0).
    std::function<void(int32_t marque)> MarquerExportationAutomatique;
    VOK_PAR_INTERFACE(MarquerExportationAutomatique, "shell/ExportationAutomatique", "l'interface (ExportationAutomatique)");
    // The violation manager re-evaluates the violations of the placed courses of the resources (placement
    // genre) over the weeks, after their constraints changed. Empty: no violation is kept.
    std::function<void(uint8_t genre, const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines)>
        MajAssouplissementRessources;
    // The selection of a display genre emptied (the optimiser empties the courses' before it moves them).
    // Empty: no display keeps a selection.
    std::function<void(uint8_t genre)> ViderSelectionGenre;
    VOK_PAR_INTERFACE(ViderSelectionGenre, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    // The grid of the current display redrawn when that display is the timetable grid window. Empty: no
    // grid is shown.
    std::function<void()> RedessinerGrilleCourante;
    VOK_PAR_INTERFACE(RedessinerGrilleCourante, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    // A base opened: the multi-calculation's criteria put back (results/WinBoucl). Empty: none kept.
    std::function<void()> RemettreMultiCalculALOuverture;
    // The solver window or the unplaced-courses window is shown: the failure reasons the solver leaves stay
    // on the courses a placement reaches, so that a course found without solution is not searched again.
    // Empty: neither is shown.
    std::function<bool()> FenetreDesEchecsAffichee;
    VOK_PAR_INTERFACE(FenetreDesEchecsAffichee, "placement/ui/FicSolut", "l'interface (FicSolut)");
};
VOK_CROCHETS(CrochetsPlacement, CoursDansPermutation, AbsencesDeRessource,
             SemainesPlacesDeDates, CompterServicesDemiPension, PlacerCoursDeSubstitution, VerifierSubstitutsSemaines,
             DecalerCoursSemaines, RetirerCoursSemaines, ChangementBase,
             ReplacerSubstitutsDuCours, NoterCoursModifie, MettreAJourCoursDansLesGrilles,
             MarquerExportationAutomatique, MajAssouplissementRessources,
             ViderSelectionGenre, RedessinerGrilleCourante, RemettreMultiCalculALOuverture, FenetreDesEchecsAffichee);
CrochetsPlacement& CrochetsDuPlacement();
