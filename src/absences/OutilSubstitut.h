#pragma once

// The questions asked about the substitutes of a course and about the arrangements of a period: who stands
// in for a course, whether it is kept or turned into a study hall, how long its substitutes last, which
// substitutions a teacher gave between two dates, whether arrangements (substitute courses and course
// cancellations) exist over some weeks, and their removal before a calculation or at a change of the
// holidays. No state: everything reads the current base's course table, substitution links, cancellations
// and the one weekly timetable; the tables' current records are put back.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

class TAssociationCardinalDomaine;

class TOutilSubstitut {
public:
    using S = TypeDomaineHebdomadaire;
    // Exclusion flags of SubstitutsDuCours.
    static constexpr uint8_t SansReduits = 1, SansPermanences = 2;
    // A place that stands for every place.
    static constexpr uint32_t ToutesPlaces = UINT32_MAX;

    // ---- Substitutes of a course ----
    // Their record numbers over the weeks, ascending, without the excluded ones.
    static std::vector<uint32_t> SubstitutsDuCours(uint32_t cours, const S& semaines, uint8_t exclusions);
    static bool SansSubstitut(uint32_t cours, const S& semaines, uint8_t exclusions);
    static uint32_t DureeDesSubstituts(uint32_t cours, const S& semaines, uint8_t exclusions);
    // The normal course itself shortened or shifted inside its own slot (a replacement of class 1).
    static bool EstCoursReduit(uint32_t cours, const S& semaines);
    // Over the substitutes covering the place, reduced courses left out: with `toutes`, there is one and each
    // is a study hall; without, one of them is.
    static bool EstPermanence(uint32_t cours, const S& semaines, bool toutes, uint32_t place = ToutesPlaces);
    static bool EstPermanenceCoursCourant(const S& semaines, bool toutes, uint32_t place = ToutesPlaces);
    // The same with kept courses: the students keep the course with part of its own teachers.
    static bool EstMaintenu(uint32_t cours, const S& semaines, bool toutes, uint32_t place = ToutesPlaces);
    static bool ASubstitutSansRessource(uint32_t cours, const S& semaines);
    // The substitute teachers, ascending; true when there is one.
    static bool RemplacantsDuCours(std::vector<uint32_t>& professeurs, uint32_t cours, const S& semaines);
    static bool ARemplacants(uint32_t cours, const S& semaines);
    static bool ARemplacantsCoursCourant(const S& semaines);
    static std::string NomsDesRemplacants(const std::vector<uint32_t>& professeurs);
    // How the course is replaced in the weeks, on one line ("" when it is not).
    static std::string TexteRemplacement(uint32_t cours, const S& semaines);
    static bool CoursAvecRessourceALaPlace(uint32_t cours, uint8_t genre, uint32_t ressource, uint32_t place,
                                           int32_t semaine);
    static bool FilsAnnulesOuRemplaces(uint32_t cours, const S& semaines);

    // ---- Substitutions given by a teacher ----
    // Substitute course -> the weeks between the dates in which the teacher stands in there.
    static void RemplacementsDuProfesseur(uint32_t professeur, uint8_t mode, double debut, double fin,
                                          bool restreindre, TAssociationCardinalDomaine& association);

    // ---- Arrangements of a period ----
    // Mode 1: every substitute and cancellation counts; mode 0: neither a cancellation for an absence, nor a
    // reduced course whose normal course an absence cancels in each of its weeks asked.
    static bool ExisteAmenagements(const S& semaines, uint8_t mode);
    static bool AnnuleParAbsenceToutesSemaines(uint32_t cours, const S& semaines);
    // The weeks taken out of every cancellation, then out of every substitute course.
    static void SupprimerAmenagements(const S& semaines);
    static S SemainesDuCoursEntreDates(uint32_t cours, double debut, double fin);
    static S SemainesDAnnulationEntreDates(uint32_t annulation, double debut, double fin);
    // Either association given: substitute courses, and cancellations not caused by an absence.
    static void AmenagementsEntreDates(TAssociationCardinalDomaine* substituts, TAssociationCardinalDomaine* annulations,
                                       double debut, double fin);
    // In one batch of the weekly timetable: each substitute withdrawn from its weeks, then each cancellation
    // that still exists undone. False when a course could not be put back; those are added to `nonRemis`.
    static bool SupprimerAmenagementsListes(const TAssociationCardinalDomaine& substituts,
                                            const TAssociationCardinalDomaine& annulations,
                                            std::vector<uint32_t>* nonRemis = nullptr);
    static bool SupprimerAmenagementsEntreDates(double debut, double fin, std::vector<uint32_t>* nonRemis = nullptr);
    // The absences of each teacher of the course applied again, when the course is placed.
    static void AppliquerAbsencesDesProfesseursDuCours(uint32_t cours);
};

// The merge's and the holidays' questions answered from here.
void InscrireOutilSubstitut();
