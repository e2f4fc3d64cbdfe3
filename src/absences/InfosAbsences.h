#pragma once

// The courses an absence touches, week by week and place by place, computed once per absence and kept until
// the weekly timetable tells a change (or a course, a resource link, an absence or a holiday changes); the
// walk of an absence half-day by half-day; and how the course touched at one place of one week is covered
// (study hall, kept course, one substitute teacher, several, none).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The part of one course touched in one week: week places from PremierePlace.
struct TInfosCoursSurAbsence {
    uint32_t PremierePlace = 0;
    uint32_t NombrePlaces = 0;
    uint8_t Semaine = 0;
    bool operator==(const TInfosCoursSurAbsence&) const = default;
};

// Codes of CodeRemplacement besides a teacher's record number.
namespace CodeRemplacementPlace {
constexpr int32_t Aucun = 0, Permanence = -1, Maintenu = -4, Plusieurs = 0x7FFFFFFF;
}

class TInfosAbsences {
public:
    // A walk routine: the touched course current in the course table. A non-zero low byte stops the walk.
    using TRoutine = std::function<uint32_t(const TInfosCoursSurAbsence& infos, uint32_t absence)>;
    // Statuses of courses as a set: bit n for status n.
    static constexpr uint8_t TousStatuts = 0xFF;

    explicit TInfosAbsences(uint32_t absence) : FAbsence(absence) {}
    uint32_t Absence() const { return FAbsence; }

    struct TEntree {
        uint32_t Cours;
        TInfosCoursSurAbsence Infos;
    };
    // By course (ascending), then week; built at the first call.
    const std::vector<TEntree>& CoursTouches() const;
    // The entries whose course exists, has a status of the set and whose touched places meet [debut, fin]
    // (calendar places; a bound of 0 is no bound).
    uint32_t ParcourirCoursTouches(const TRoutine& routine, uint8_t statuts, uint32_t debut = 0, uint32_t fin = 0) const;
    // The first course touched at the place that is not a father (the last father when only fathers are), 0.
    uint32_t CoursALaPlace(uint32_t placeSemaine, int32_t semaine, uint8_t statuts) const;
    int32_t CodeRemplacementALaPlace(uint32_t placeSemaine, int32_t semaine) const;

    // Half-days of the absence, as calendar places (the morning ends before the afternoon's first slot; the
    // midday interval counts as afternoon); false once past the absence's end.
    bool PremiereDemiJournee(uint32_t& debut, uint32_t& fin, bool& apresMidi);
    bool DemiJourneeSuivante(uint32_t& debut, uint32_t& fin, bool& apresMidi);

    // How the normal course is covered at the place in the week: Permanence when every substitute there is a
    // study hall, Maintenu when each keeps the course, else the one substitute teacher, Plusieurs, or Aucun.
    static int32_t CodeRemplacement(uint32_t cours, uint32_t placeSemaine, int32_t semaine);
    static int32_t CodeRemplacementAbsenceALaPlace(uint32_t absence, uint32_t placeSemaine, int32_t semaine);
    // The teachers standing in for the course in the week whose substitute covers the place, ascending.
    static std::vector<uint32_t> RemplacantsALaPlace(uint32_t cours, uint32_t placeSemaine, int32_t semaine);
    // The places of a touched occurrence of the course that no substitute teacher covers: what the absence
    // leaves not assured (a study hall or a course kept by co-teaching is no substitute).
    static uint32_t PlacesNonAssurees(uint32_t cours, const TInfosCoursSurAbsence& occurrence);

private:
    uint32_t Parcourir(const TRoutine& routine, uint8_t statuts, uint64_t debut, uint64_t fin) const;
    void DemiJournee(uint32_t debut, uint32_t& fin, bool& apresMidi) const;
    uint32_t FAbsence;
    uint32_t FPlaceCourante = 0;
    mutable std::unique_ptr<std::vector<TEntree>> FCoursTouches;
};

// The absence's touched courses as kept for it (computed again after a change).
std::shared_ptr<const TInfosAbsences> InfosDeLAbsence(uint32_t absence);
// What is kept forgotten.
void OublierInfosAbsences();

void InscrireInfosAbsences();
