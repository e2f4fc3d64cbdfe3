#pragma once

// Which courses hold each resource at each place of the week: per resource (teachers, classes, parts of
// classes, rooms) and place, the placed courses (not fathers) whose relation names it, with the weeks of the
// relation. The searches ask it for the courses in a place's way instead of walking every course of the
// resources through the relation records. The one road notes each course it places or takes off; whatever
// else wrote a course is read again from the records changed since the last look (their stamps), and the
// whole is made again when the base, the relations, the resources or the week grid change. Its room is taken
// when it is made: a warm occupancy allocates nothing per move nor per question.

#include "framework/time/Semaines.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A course holding a resource at a place: the course, its relation and the relation's weeks.
struct TOccupantRessource {
    uint32_t Cours = 0;
    uint32_t Relation = 0;
    TypeDomaineHebdomadaire Semaines{};
};

// A relation of a course: the resource, the relation's number and weeks.
struct TRelationOccupant {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    uint32_t Relation = 0;
    TypeDomaineHebdomadaire Semaines{};
};


struct TVerificationOccupationRessources;

class TOccupationRessources : public TSourceVisites {
public:
    // The checks of the context that holds it (none: nothing counted).
    TVerificationOccupationRessources* Verification = nullptr;
    // Brought up to date with the course table, or made again (see above).
    void Actualiser();
    // The one road's note that the course's record changed (its place, state or weeks); a father's sons follow.
    void NoterCours(uint32_t cours);
    // Everything freed (the base closed).
    void Oublier();

    // The courses holding the resource at the place (a course of several places at each of them).
    std::span<const TOccupantRessource> Occupants(uint8_t genre, uint32_t ressource, uint32_t place) const;
    // The course's fields as last read (Genre, Ressource and Semaines unused); nullptr for no such course.
    const TVisiteCousin* Cours(uint32_t cours) const;
    // The course's complex-course analysis (`AnalyseCoursComplexe`) as last read; 0 for no such course.
    uint8_t AnalyseCours(uint32_t cours) const;
    // The course's relations, by genre, resource and number (the order of the relations' index by course).
    std::span<const TRelationOccupant> Relations(uint32_t cours) const;
    // The relation by its number, and its course; nullptr for a relation the occupancy does not hold.
    const TRelationOccupant* Relation(uint32_t relation, uint32_t& cours) const;
    // Whether one of the father's sons holds the resource, in any weeks.
    bool FilsTiennent(uint32_t pere, uint8_t genre, uint32_t ressource) const;
    uint32_t Places() const { return FPlaces; }

    // The visits of the cousin walk that can meet the occupation: the course's own, and those of the courses
    // holding a resource of the course's family at one of its places.
    bool Visites(uint32_t cours, const TOccupationCours& occupation, std::vector<TVisiteCousin>& visites,
                 std::vector<uint32_t>& salles) override;
    bool RelationDansSemaines(uint32_t cours, uint8_t genre, uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines) const override;

private:
    struct TCle {
        uint64_t NaissanceCours = 0, Relations = 0;
        uint32_t NombreCours = 0, Places = 0;
        std::array<uint64_t, 5> Ressources{};
        bool operator==(const TCle&) const = default;
    };
    struct TEtat {
        TVisiteCousin Champs;
        bool Present = false;
        uint8_t Analyse = 0;
        uint32_t DebutRelations = 0, NombreRelations = 0;
    };
    // The family of a course for the weeks it was last asked over, and the rooms it counts.
    struct TFamilleGardee {
        uint64_t Generation = 0;
        TypeDomaineHebdomadaire Semaines{};
        uint32_t Debut = 0, Nombre = 0, Place = 0;
        uint32_t DebutSalles = 0, NombreSalles = 0, PlaceSalles = 0;
    };
    using TEstampillesFamille = std::array<uint64_t, 14>;

    TCle CleCourante() const;
    void Construire(const TCle& cle);
    void Relire(uint32_t cours);
    void RelireAvecFils(uint32_t cours);
    // The course's cells in the lists of each resource it holds, over its hours.
    template <class Action> void PourChaqueCellule(uint32_t cours, Action&& action);
    void Retirer(uint32_t cours);
    void Ajouter(uint32_t cours);
    bool Tenu(const TVisiteCousin& v) const;
    // Whether the father's relation is to a teacher or room that none of its sons holds.
    bool TenuParLePereSeul(uint32_t pere, const TRelationOccupant& r) const;
    size_t IndexRessource(uint8_t genre, uint32_t ressource) const;
    const TFamilleGardee& Famille(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

    bool FConstruite = false;
    bool FAConstruire = false;
    TCle FCle;
    uint64_t FEstampilleCours = 0;
    uint32_t FPlaces = 0;
    std::array<size_t, 5> FDebutGenre{}, FTailleGenre{};
    // By resource index and place.
    std::vector<std::vector<TOccupantRessource>> FListes;
    // By resource index: whether a conflict on it counts (not the undesignated teacher, not a room of
    // several occurrences).
    std::vector<uint8_t> FCompte;
    std::vector<TEtat> FEtats; // by course number
    std::vector<TRelationOccupant> FRelations;
    // By relation number: its course and its place in FRelations (course 0: none).
    struct TRelationTenue {
        uint32_t Cours = 0, Indice = 0;
    };
    std::vector<TRelationTenue> FParRelation;
    // Father and son, sorted.
    std::vector<std::pair<uint32_t, uint32_t>> FFils;
    std::vector<uint32_t> FEcrits;
    // The kept families.
    TEstampillesFamille FEstampillesFamille{};
    uint64_t FGenerationFamille = 1;
    std::vector<TFamilleGardee> FFamilles;
    std::vector<TRessourceFamille> FMagasinFamilles, FTamponFamille;
    std::vector<uint32_t> FMagasinSalles, FTamponSalles;
};
