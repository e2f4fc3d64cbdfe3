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

#include <algorithm>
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


// The courses of some parts at a place gathered by weeks: the weeks of a course met with those of its relation,
// and how many courses hold them.
struct TSommePartie {
    uint64_t Semaines = 0;
    uint32_t Nombre = 0;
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

    // The drawing together of a class's parts: at every place, the courses of the part's class's other parts
    // that share no student with it, gathered by weeks (`TSommePartie`), the course `sauf` and its sons left
    // out; `action(place, semaines, nombre)` once per gathering. The gatherings of a part are made at its first
    // question and kept as the courses move (the parts' links read again when their table changes).
    template <class Action> void ParcourirAutresParties(uint32_t partie, uint32_t sauf, Action&& action);

    // The visits of the cousin walk that can meet the occupation: the course's own, and those of the courses
    // holding a resource of the course's family at one of its places.
    bool Visites(uint32_t cours, const TOccupationCours& occupation, std::vector<TVisiteCousin>& visites,
                 std::vector<uint32_t>& salles) override;
    bool RelationDansSemaines(uint32_t cours, uint8_t genre, uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines) const override;

private:
    static constexpr uint8_t GenrePartie = 3;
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
    // The kept gatherings of a part (made at its first question), null for no part.
    struct TPartieSuivie {
        std::vector<uint32_t> Autres;
        std::vector<std::vector<TSommePartie>> ParPlace;
    };
    const TPartieSuivie* PartieSuivie(uint32_t partie);
    void OublierParties();
    // The course's cell of a part at the place counted in (+1) or out (-1) of the parts that gather it.
    void CompterPartie(uint32_t partie, uint32_t place, uint64_t semaines, int32_t sens);
    static void Compter(std::vector<TSommePartie>& l, uint64_t semaines, int32_t sens);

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
    // The parts gathered: by part number its index in FPartiesSuivies (UINT32_MAX none), and the indices of
    // those whose other parts hold it; the parts' links table as they were read.
    std::vector<uint32_t> FIndicePartie;
    std::vector<TPartieSuivie> FPartiesSuivies;
    std::vector<std::vector<uint32_t>> FSuiviesPar;
    uint64_t FEstampilleLiensParties = 0;
    struct TCorrectionPartie {
        uint32_t Place;
        uint64_t Semaines;
    };
    std::vector<TCorrectionPartie> FCorrections;
    std::vector<TSommePartie> FTamponParties;
};

template <class Action>
void TOccupationRessources::ParcourirAutresParties(uint32_t partie, uint32_t sauf, Action&& action)
{
    const TPartieSuivie* s = PartieSuivie(partie);
    if (s == nullptr)
        return;
    // The course evaluated and its sons are not drawn to themselves: their own cells counted out.
    FCorrections.clear();
    const auto corriger = [&](uint32_t cours) {
        if (cours >= FEtats.size() || !FEtats[cours].Present || !Tenu(FEtats[cours].Champs))
            return;
        const TVisiteCousin& v = FEtats[cours].Champs;
        const uint32_t fin = uint32_t(std::min<uint64_t>(uint64_t(v.Debut) + v.Duree, FPlaces));
        for (const TRelationOccupant& r : Relations(cours))
            if (r.Genre == GenrePartie &&
                std::find(s->Autres.begin(), s->Autres.end(), r.Ressource) != s->Autres.end())
                for (uint32_t q = v.Debut; q < fin; ++q)
                    FCorrections.push_back({q, MotDeSemaines((v.DomaineCours & r.Semaines).Octets)});
    };
    corriger(sauf);
    for (auto i = std::lower_bound(FFils.begin(), FFils.end(), std::make_pair(sauf, 0u));
         i != FFils.end() && i->first == sauf; ++i)
        corriger(i->second);
    std::sort(FCorrections.begin(), FCorrections.end(),
              [](const TCorrectionPartie& a, const TCorrectionPartie& b) { return a.Place < b.Place; });
    size_t k = 0;
    for (uint32_t q = 0; q < FPlaces; ++q) {
        const std::vector<TSommePartie>& l = s->ParPlace[q];
        if (k < FCorrections.size() && FCorrections[k].Place == q) {
            FTamponParties.assign(l.begin(), l.end());
            for (; k < FCorrections.size() && FCorrections[k].Place == q; ++k)
                Compter(FTamponParties, FCorrections[k].Semaines, -1);
            for (const TSommePartie& e : FTamponParties)
                action(q, e.Semaines, e.Nombre);
            continue;
        }
        for (const TSommePartie& e : l)
            action(q, e.Semaines, e.Nombre);
    }
}
