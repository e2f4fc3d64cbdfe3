#pragma once

// The ways back from a distribution: the undo of the reversible preview (the simple courses given back at
// their place and state, what the preview created deleted), the dissolution of complex courses into
// independent simple courses (the end of the distribution by teacher), and the de-personalisation that
// turns a father back into one simple course at its place, unless that course would overlap another.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// ---- What a distribution created: partitions, class parts and groups
// The records of the three tables at the time it is taken; Nouveaux lists those made since.
struct TCreationsRepartition {
    std::set<uint32_t> Partitions, Parties, Groupes;
    static TCreationsRepartition Releve();
    // Those of `apres` not in this one.
    TCreationsRepartition Nouveaux(const TCreationsRepartition& apres) const;
    void Ajouter(const TCreationsRepartition& autres);
    bool EstVide() const { return Partitions.empty() && Parties.empty() && Groupes.empty(); }
};
// The groups, parts and partitions deleted (those gone already skipped). With `garderUtilises`, those the
// course still holds (a part or group among its resources, a partition the partition unit reports used)
// stay.
void SupprimerCreationsRepartition(const TCreationsRepartition& creations, uint32_t coursGarde = 0,
                                   bool garderUtilises = false);

// ---- Memory of the reversible run (the preview of the precisions window)
struct TRepartitionPrecedente {
    // The courses the preview distributed (given back as simple courses by the undo), and the courses it made.
    std::vector<uint32_t> SelectionPrecedente, CoursTraitesPrecedents;
    TCreationsRepartition Creations;
    // The distribution mode each course had before the preview made it a father (given back by the undo).
    std::map<uint32_t, uint8_t> ModesPrecedents;
};
TRepartitionPrecedente& RepartitionPrecedente();
// A trial distribution (on a working copy) leaves the memory of the previous preview alone.
bool& SansAnnulationPrecedente();
// Set while the open complex course's lessons do not follow its mode and precisions (made or changed by
// hand): the undo then keeps the lessons and deletes only what the course no longer uses.
bool& SeancesHorsPrecisions();

// The previous preview undone: each course of the selection back to a simple course at its former place and
// state (its lessons deleted) unless SeancesHorsPrecisions, the courses it made deleted, and the partitions,
// parts and groups it created deleted unless still used; then forgotten. What no longer exists is skipped.
void AnnulerRepartitionPrecedente();
// The preview kept: its memory freed.
void OublierRepartitionPrecedente();

// ---- Independent courses (end of the distribution by teacher)
// The courses to dissolve: with `selectionSeule` the fathers and personalised simple courses of the given
// courses, otherwise those of the extraction; each father with at least one lesson is replaced by its
// lessons, made simple courses at the father's place plus their offset (none past the week) in the father's
// former state. A course without lessons stays as it is. Answers the courses made.
std::vector<uint32_t> RendreSeancesIndependantes(bool selectionSeule, const std::vector<uint32_t>& selection);
// The Edit menu's distribution by teacher: the selection's (or the extraction's) courses with a mode
// distributed, then every complex course dissolved into independent courses. Answers the courses made.
std::vector<uint32_t> RepartirCoursParProfesseur(bool selection);


// ---- De-personalisation
// For the current course: a father becomes one simple course holding its resources at its place, unless
// placed there it would overlap another course (it then stays, listed in `complexesGardes`). True when the
// current course is simple now (also when it was no father).
bool DepersonnaliserCoursCourant(std::vector<uint32_t>* traites, std::vector<uint32_t>* complexesGardes);
// The courses de-personalised, then the information on those kept for an overlap (singular for one asked
// course, plural otherwise), the selection made of the treated courses (or given back, with
// "WinReparAucunCoursTraite"), and what the distributions made that nothing uses any more deleted. True when
// one course at least became simple. `nonExtraits` receives the asked courses that were not extracted.
bool DepersonnaliserCours(bool selection, const std::vector<uint32_t>& cours, std::vector<uint32_t>* traites,
                          std::vector<uint32_t>* nonExtraits);
// With `selection` the course selection (a lesson counts for its father), otherwise every extracted course of
// status 0 in the domain that is not a lesson.
bool DepersonnaliserSelectionOuExtraction(bool selection);
// The information text on the courses kept complex, by how many courses were asked.
std::string TexteComplexesGardes(size_t demandes);

// Partitions, parts and groups made by distributions (generated, kept in the run's memory) that no course
// uses any more, deleted.
void SupprimerElementsRepartitionInutilises();

void InscrireAnnulationRepartition();
