#pragma once

// A plan to replace resources of courses week by week: for a course-resource relation, which resource
// of the same genre stands in its place in each week of the plan's weeks. The plan answers questions
// first (which rooms a course would have, in which weeks a room would be used), then is applied to
// the base in one go: relations move, shrink or are made, an every-week course whose week A and week
// B differ becomes two courses, and each course touched leaves the grid and comes back once.

#include "framework/services/AssociationCardinalObjet.h"
#include "framework/services/VecteursSemaine.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <memory>

struct TCours;
class TAnalyseurSuperposition;
class TRechercheCousins;

// Where a course stood before the plan was applied, to put it back there.
class TEmplacementCours : public TObject {
public:
    TEmplacementCours() = default;
    explicit TEmplacementCours(const TCours& cours);

    TypeDomaineHebdomadaire Semaines{};
    uint32_t Place = 0;
    uint8_t Etat = 4;
    uint8_t Periode = 2;
    uint8_t CoursFilsVolatiles = 0;
    uint8_t EstExtrait = 0;
};

// Keys: course-resource relations; values (owned): a TVecteurSemaineCardinal of substitutes, 0 in a
// week where the relation keeps its own resource.
class TSubstitutionRessources : public TAssociationCardinalObjet {
public:
    explicit TSubstitutionRessources(const TypeDomaineHebdomadaire& semaines);
    ~TSubstitutionRessources() override;

    // The relation's substitutes, or null when it has none.
    TVecteurSemaineCardinal* Vecteur(uint32_t relation) const;
    // The relation takes the resource (0: its own again) on the weeks, within the plan's weeks.
    void AffecterSubstitut(uint32_t relation, TypeDomaineHebdomadaire semaines, uint32_t ressource);
    // The one substitute on the weeks (within the plan's weeks): 0 for none or for a relation without
    // substitutes, all bits set when the weeks hold different ones.
    uint32_t SubstitutCommun(uint32_t relation, TypeDomaineHebdomadaire semaines) const;

    // Applies the plan to the base, for that course only or for every course (0); a plan is meant to be
    // applied once. On failure the placements, the weekly timetable and the current records are
    // restored before the exception goes on.
    void Appliquer(uint32_t cours = 0);
    // One pass of the splits of Appliquer: true when a course was split or a relation handled whole.
    bool ScinderCoursAB(uint32_t cours = 0);

    // Extension points of subclasses: a tag of a relation (0 here), and the relation made for a tag.
    virtual uint32_t EtiquetteRelation(uint32_t relation) const;
    virtual void RelationCreeePourEtiquette(uint32_t relation, uint32_t etiquette);

    const TypeDomaineHebdomadaire Semaines;
    // Course -> TEmplacementCours (owned), only while the plan is applied.
    std::unique_ptr<TAssociationCardinalObjet> Emplacements;

private:
    struct Application;
    bool PasseLeFiltre(uint32_t relation, uint32_t cours0) const;
    void SauverEmplacements(uint32_t cours0);
    void RestaurerEmplacements();
    TEmplacementCours* EmplacementDe(uint32_t cours) const;
    bool ScinderRelation(uint32_t relation, Application* application);
    void Deplacer(uint32_t relation, const TypeDomaineHebdomadaire& semaines, uint32_t substitut,
                  Application* application);
    void AppliquerRelation(uint32_t relation, uint32_t ident, Application& application);
};

// ---- Walkers through a plan (null: no substitute) ---------------------------------------------------------
// Non-zero from the routine stops a walk and is answered. The analyser and the search are their caller's
// own view of the courses, taken as given (none allowed).

// For each relation of the genre of the course and each group of its weeks (the course's, the plan's and
// `semaines`) with the same resource: that resource (the substitute, else the relation's own) made
// current in its genre's table, the genre and those weeks.
using TRoutineRessourceSubstituee =
    std::function<int32_t(uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines, void* donnees)>;
int32_t ParcourirRessourcesSubstituees(const TSubstitutionRessources* plan, uint32_t cours, uint8_t genre,
                                       void* donnees, const TRoutineRessourceSubstituee& routine,
                                       const TAnalyseurSuperposition* analyseur,
                                       const TypeDomaineHebdomadaire& semaines);
// The same over every genre of the course.
int32_t ParcourirToutesRessourcesSubstituees(const TSubstitutionRessources* plan, uint32_t cours, void* donnees,
                                             const TRoutineRessourceSubstituee& routine,
                                             const TRechercheCousins* recherche);

// The walk record of the courses that will carry a resource: the statuses (bit n: status n), the weeks
// looked at, and the routine given each course with the weeks in which it will carry the resource.
struct TParcoursCoursSubstitues {
    uint8_t Statuts = 0x1F;
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    void* Donnees = nullptr;
    std::function<int32_t(uint32_t cours, const TypeDomaineHebdomadaire& semaines, void* donnees)> Routine;
};
int32_t ParcourirCoursAvecRessourceSubstituee(const TSubstitutionRessources* plan, uint8_t genre,
                                              uint32_t ressource, const TParcoursCoursSubstitues& parcours);
// The weeks in which the course will have the resource.
void SemainesRessourceSubstituee(const TSubstitutionRessources* plan, uint8_t genre, uint32_t ressource,
                                 TypeDomaineHebdomadaire& semaines, uint32_t cours);

// The course's relations of the genre follow its week kind (a father every week whose sons are all in
// week A or all in week B takes that kind, a fortnight course the default kind): for week A or B, a
// relation over exactly the course's weeks of the other kind goes, any other is cut to the weeks.
void AlignerRelationsSurSemaines(uint32_t cours, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                 uint8_t periodeParDefaut);
