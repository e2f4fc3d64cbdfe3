#pragma once

// What the resources ask of the course units built after them: the course table's description, the
// course table's lookups and accessors, the walks of a calendar's courses and of a father's sons, the
// weeks of the current course, the course context of the resource windows and the hold of the
// timetable's recomputation. The course units fill every member at start-up
// (InscrireCrochetsCoursRessources), right after the course table, before any base is read.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cadre {
struct Table;
}

struct CrochetsCoursRessources {
    // The course table ("COURS").
    std::function<const cadre::Table*()> Table;
    // Lookups and accessors of the course table.
    std::function<uint32_t()> CoursCourant;
    std::function<bool(uint32_t cours)> ChercherCours;
    std::function<uint32_t()> NombreCours;
    std::function<uint32_t(uint32_t cours)> IdentCours;
    std::function<uint32_t(uint32_t ident)> CoursDIdent;
    std::function<bool(uint32_t cours)> CoursNonEnregistre;
    std::function<uint8_t(uint32_t cours)> ParenteCoursDe;
    std::function<uint8_t(uint32_t cours)> StatutCoursDe;
    std::function<uint8_t(uint32_t cours)> PeriodeCoursDe;
    std::function<TypeDomaineHebdomadaire(uint32_t cours)> DomaineCours;
    std::function<TypeDomaineHebdomadaire(uint32_t cours)> DomainePotentielCours;
    std::function<uint32_t(uint32_t cours)> AlternanceCours;
    std::function<uint32_t(uint32_t cours)> PonderationCours;
    std::function<uint8_t(uint32_t cours)> ModeRepartitionReelCours;
    std::function<uint32_t(uint32_t cours)> RangCalendrierCours;
    std::function<uint32_t()> RangCalendrierCoursCourant;
    std::function<uint32_t(uint32_t cours)> CalendrierCours;
    std::function<uint32_t()> PlaceCoursCourant;
    std::function<uint32_t(uint32_t cours)> DureeCours;
    std::function<uint32_t(uint32_t cours)> MatiereCours;
    std::function<bool(uint32_t cours, uint32_t calendrier)> FixerCalendrierCours;
    std::function<bool(uint32_t calendrier)> FixerCalendrierCoursCourant;
    // The default weighting of the forecast, a weighting's Ident and the weighting of an Ident, as the
    // course table has them from the forecast: 0 until the forecast gives them.
    std::function<uint32_t()> PonderationParDefaut;
    std::function<uint32_t(uint32_t ponderation)> IdentPonderation;
    std::function<uint32_t(uint32_t ident)> PonderationDIdent;
    // The courses of a calendar (0: without one), each made current in turn; the calendar taken off
    // every course that follows it (a deletion step of the calendar table).
    std::function<int32_t(uint32_t calendrier, const std::function<int32_t()>& routine)> ParcourirCoursDeCalendrier;
    std::function<void(uint32_t calendrier)> RetirerCalendrierDesCours;
    // Whether the current course's weeks suit the calendar, and those weeks.
    std::function<bool(uint32_t calendrier)> CoursCompatibleCalendrier;
    std::function<TypeDomaineHebdomadaire()> SemainesCoursCourant;
    // The sons of a father, listed or made current in turn; the course's kind among its relations.
    std::function<std::vector<uint32_t>(uint32_t pere)> ListerCoursFils;
    std::function<int32_t(uint32_t pere, const std::function<int32_t()>& routine)> ParcourirCoursFilsDeCours;
    std::function<int32_t(const std::function<int32_t()>& routine)> ParcourirCoursFilsDuCoursCourant;
    std::function<uint8_t(uint32_t cours)> StatutRelationCours;
    // The resource windows' course context emptied, then given the resources of courses over weeks.
    std::function<void()> ViderContexteCoursCourant;
    std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> AjouterAuContexteCoursCourant;
    // Holds the timetable's recomputation until the returned object goes.
    std::function<std::shared_ptr<void>()> SuspendreRecalcul;
    // A course of the candidate part at the same time as a course of the other (the link test of the lists).
    std::function<bool(uint32_t candidate, uint32_t autre)> PartiesAvecCoursSimultanes;
};
VOK_CROCHETS(CrochetsCoursRessources, Table, CoursCourant, ChercherCours, NombreCours, IdentCours, CoursDIdent,
             CoursNonEnregistre, ParenteCoursDe, StatutCoursDe, PeriodeCoursDe, DomaineCours, DomainePotentielCours,
             AlternanceCours, PonderationCours, ModeRepartitionReelCours, RangCalendrierCours,
             RangCalendrierCoursCourant, CalendrierCours, PlaceCoursCourant, DureeCours, MatiereCours,
             FixerCalendrierCours, FixerCalendrierCoursCourant, PonderationParDefaut, IdentPonderation,
             PonderationDIdent, ParcourirCoursDeCalendrier, RetirerCalendrierDesCours, CoursCompatibleCalendrier,
             SemainesCoursCourant, ListerCoursFils, ParcourirCoursFilsDeCours, ParcourirCoursFilsDuCoursCourant,
             StatutRelationCours, ViderContexteCoursCourant, AjouterAuContexteCoursCourant, SuspendreRecalcul,
             PartiesAvecCoursSimultanes);
CrochetsCoursRessources& CrochetsDesCoursRessources();

// The course table's description, as the resources name it.
const cadre::Table& TableDesCours();
