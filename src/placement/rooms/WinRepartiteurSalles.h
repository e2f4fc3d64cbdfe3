#pragma once

// Distributing the courses of a room group over its rooms. A course that asks for "any room of group G"
// has a room relation naming G; the distribution gives each such relation, week by week, a room of G, so
// that no room holds more courses at once than its occurrences, courses that stay keep their room, and
// the consecutive courses of one teacher (or class) tend to share a room. The result is a substitution
// plan, applied by its caller.
//
// Weeks are kept here as 64-bit masks (bit w for week w, 1 to 52): the search tests and combines them in
// its inner loops.

#include "framework/base/Exception.h"
#include "framework/time/Semaines.h"
#include "model/courses/SubstitutionRessources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class IPatience;

using TMasqueSemaines = uint64_t;
TMasqueSemaines MasqueDeSemaines(const TypeDomaineHebdomadaire& semaines);
TypeDomaineHebdomadaire SemainesDuMasque(TMasqueSemaines masque);
// For each week 1 to 52 (entry w), the reference week that stands for it: the first week of the same
// kind (A or B) in its run of periods; 0 for a week outside the year.
std::array<int32_t, 53> SemainesRepresentantes();
constexpr TMasqueSemaines MasqueAnnee = 0x001FFFFFFFFFFFFEull; // weeks 1 to 52

// Options of a distribution (a bit set).
namespace OptionsRepartition {
constexpr uint8_t CoursExtraitsSeulement = 0x01; // a relation to the group itself only for extracted courses
constexpr uint8_t RedistribuerSallesSimples = 0x02; // again: single-occurrence direct members
constexpr uint8_t SansJumelage = 0x04; // twin A/B weeks need not share their room
constexpr uint8_t RedistribuerSallesMultiples = 0x08; // again: several occurrences, or rooms of a sub-group
} // namespace OptionsRepartition

// Counters of one distribution, for the benchmark and the tests.
struct TStatistiquesRepartition {
    uint32_t Passes = 0;
    uint32_t Ejections = 0;
    uint32_t Placements = 0;
    bool PassesEpuisees = false; // the bound on passes gave up the weeks still open
};

// The batches: relations of one priority resource on one day whose courses touch or overlap.
class TLots {
public:
    struct TypeLot {
        std::vector<uint32_t> Relations;
        uint32_t Ressource = 0; // 0: empty slot; all bits: no priority resource
        uint32_t Jour = 0;
        uint32_t Debut = 0;
        uint32_t Fin = 0;
        TMasqueSemaines Semaines = 0;
    };
    static constexpr uint32_t SansRessource = 0xFFFFFFFFu;

    // The batch made of one relation's course (place, duration, weeks within `semaines`).
    struct Occupation {
        uint32_t Place = 0;
        uint32_t Duree = 0;
        TMasqueSemaines Semaines = 0;
    };
    void Ajouter(uint32_t relation, uint32_t ressource, const Occupation& occupation, uint32_t placesParJour,
                 bool creer);
    const TypeLot& LotDeRang(size_t index) const { return Lots[index]; }
    // Compacts the slots; `ordre` gets the slot indexes sorted by the comparer (-1, 0, 1).
    template <typename Comparer>
    void Trier(std::vector<int32_t>& ordre, Comparer comparer);
    void Compacter();
    size_t Nombre() const { return Lots.size(); }
    // The relations of every batch of the day whose weeks meet `semaines`, whatever their resource.
    void RelationsDuJour(uint32_t jour, TMasqueSemaines semaines, std::vector<uint32_t>& relations) const;

    std::vector<TypeLot> Lots;
};

class TSolutionRepartition;

class TRepartiteurSalles {
public:
    class EInterruption : public Exception {
    public:
        EInterruption();
    };

    TRepartiteurSalles() = default;
    void FixerPriorite(uint8_t genre, const std::vector<uint32_t>& liste);

    // One attempt over the weeks; `semainesTrouvees` gains the weeks in which every relation got a room.
    // Null when there is nothing to distribute (the weeks asked are then all found) or when the user
    // stopped it (found weeks emptied). The caller owns the plan.
    std::unique_ptr<TSolutionRepartition> Repartir(uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                                   uint8_t options, TypeDomaineHebdomadaire& semainesTrouvees,
                                                   IPatience* patience);

    void ClasserRelations(uint32_t groupe, std::vector<uint32_t>& aRepartir, std::vector<uint32_t>* fixes);
    void ListerSallesDuGroupe(uint32_t groupe, std::vector<uint32_t>& salles);
    bool CoursCourantARepartir() const;
    bool CoursCourantRetenu() const;

    TypeDomaineHebdomadaire Semaines{};
    uint8_t Options = 0;
    uint8_t GenrePriorite = 0;
    std::vector<uint32_t> Priorites;
    // Member rooms of several occurrences judged once: replaced by their members, or kept whole.
    std::vector<uint32_t> SallesEclatees;
    std::vector<uint32_t> SallesEntieres;
    TStatistiquesRepartition Statistiques;
};

class TSolutionRepartition : public TSubstitutionRessources {
public:
    // The solution keeps its own copies of the lists, so that it can be read after its distributor's call.
    TSolutionRepartition(uint32_t groupe, const std::vector<uint32_t>& relationsARepartir,
                         const std::vector<uint32_t>& relationsFixes, const std::vector<uint32_t>& salles,
                         const TypeDomaineHebdomadaire& semaines, IPatience* patience);
    ~TSolutionRepartition() override;

    void Preparer(uint8_t genre, const std::vector<uint32_t>& priorites, const TypeDomaineHebdomadaire& semaines);
    // The weeks of `semaines` in which every relation to distribute received a room (empty: none).
    TypeDomaineHebdomadaire Resoudre(const TypeDomaineHebdomadaire& semaines, bool sansJumelage);

    // The rooms found on the reference weeks given to the weeks each one stands for, within `semaines`.
    void EtendreAuxSemainesRepresentees(const TypeDomaineHebdomadaire& semaines);

    uint32_t RessourcePrioritaire(uint32_t relation) const;
    const std::vector<uint32_t>& RelationsARepartir() const { return FARepartir; }
    const TLots& LotsDeRelations() const { return FLots; }
    // The room of the relation in the week (its own resource when it has no substitute).
    uint32_t SalleDeRelation(uint32_t relation, int32_t semaine) const;

    // One record per candidate room, for one choice.
    struct ValeursSalle {
        TMasqueSemaines Bloquees = 0;
        TMasqueSemaines Libres = 0;
        int32_t Ejectees = 0;
        int32_t NbBloquees = 0;
        int32_t NbLibres = 0;
        int32_t Charge = 0;
        int32_t Contiguite = 0;
    };
    using TypeValeursSalles = std::vector<ValeursSalle>;
    struct Choix {
        uint32_t Salle = 0;
        TMasqueSemaines Semaines = 0;
    };
    // The best of the records: more free weeks, fewer barred, fewer ejected, more contiguity, less load;
    // the earlier room on a tie.
    Choix MeilleureSalle(TypeValeursSalles& valeurs) const;
    // Contiguity of a span of the day with the relations of that day already in a room.
    void NoterContiguite(uint32_t jour, uint32_t placeDansJour, uint32_t duree, TMasqueSemaines semaines,
                         TypeValeursSalles& valeurs) const;

    TStatistiquesRepartition Statistiques;
    // Passes allowed per relation to distribute before the search gives up the weeks still open.
    uint32_t PassesParRelation = 20;

private:
    struct InfoRelation {
        uint32_t Relation = 0;
        uint32_t Cours = 0;
        uint32_t Ressource = 0;
        uint32_t Place = 0;
        uint32_t Duree = 0;
        uint32_t Calendrier = 0;
        uint8_t Periode = 2;
        bool ARepartir = false;
        TMasqueSemaines Semaines = 0;
        TMasqueSemaines SemainesCompletes = 0; // before the cut to the weeks distributed
        uint32_t Prioritaire = TLots::SansRessource;
        std::array<uint32_t, 53> Substituts{}; // 0: the relation's own resource
    };
    struct CompteursSalle {
        uint32_t Salle = 0;
        std::array<int32_t, 53> Compteurs{};
        TMasqueSemaines Pleine = 0; // weeks whose counter reached the room's occurrences
        TMasqueSemaines Fixes = 0;  // weeks held by a fixed relation
    };

    InfoRelation* Info(uint32_t relation);
    const InfoRelation* Info(uint32_t relation) const;
    uint32_t Substitut(const InfoRelation& r, TMasqueSemaines semaines) const;
    TMasqueSemaines SemainesSansSalle(const InfoRelation& r, TMasqueSemaines semaines) const;
    uint32_t Occurrences(uint32_t salle);
    const std::vector<uint32_t>& GroupesAuDessus(uint32_t salle);
    CompteursSalle& Compteurs(uint32_t place, uint32_t salle);
    void InitialiserOccupation(TMasqueSemaines semaines);
    void AjusterOccupation(InfoRelation& r, TMasqueSemaines semaines, int32_t delta, bool fixe);
    void ActualiserSallesPleines();
    uint32_t RessourcePrioritaireDe(const InfoRelation& r, TypeDomaineHebdomadaire semaines);
    uint32_t LongueurLot(const TLots::TypeLot& lot) const;
    bool AffecterLot(const TLots::TypeLot& lot, TMasqueSemaines& R);
    bool AffecterRelations(const std::vector<uint32_t>& relations, TMasqueSemaines& R);
    bool RelationARepartir(const InfoRelation& r, TMasqueSemaines R) const;
    Choix ChoisirSalle(InfoRelation& r, TMasqueSemaines semaines);
    Choix ChoisirSalleLot(const TLots::TypeLot& lot, TMasqueSemaines R);
    void EvaluerSalles(const InfoRelation& r, TMasqueSemaines T, TypeValeursSalles& valeurs);
    bool AffecterSalle(InfoRelation& r, Choix& choix, TMasqueSemaines& R);
    TMasqueSemaines SemainesRestantes(const InfoRelation& r, TMasqueSemaines R, TMasqueSemaines libres) const;
    void Placer(InfoRelation& r, uint32_t salle, TMasqueSemaines semaines);
    void Ejecter(InfoRelation& q, uint32_t salle, TMasqueSemaines semaines);
    void Deloger(InfoRelation& r, TMasqueSemaines R, Choix& choix);
    TMasqueSemaines EjectionsDe(uint32_t relation, uint32_t salle) const;
    void RemplirSubstitution(InfoRelation& r, TMasqueSemaines semaines, uint32_t salle);

    std::vector<uint32_t> FARepartir;
    std::vector<uint32_t> FFixes;
    std::vector<uint32_t> FSalles;
    uint32_t FGroupe;
    IPatience* FPatience;
    uint8_t FGenrePriorite = 0;
    std::vector<uint32_t> FPriorites;
    bool FSansJumelage = false;
    TMasqueSemaines FSemainesAlternees = 0;
    std::vector<InfoRelation> FInfos;
    std::unordered_map<uint32_t, uint32_t> FIndexRelation; // relation -> index in FInfos
    TLots FLots;
    uint32_t FPlacesParJour = 1;
    uint32_t FPlacesParHeure = 1;
    std::vector<std::vector<CompteursSalle>> FOccupations; // per place of the week
    // Room -> (relation -> weeks in which the room is full at one of its places).
    std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, TMasqueSemaines>>> FSallesPleines;
    // Relation -> (room -> weeks ejected from it).
    std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, TMasqueSemaines>>> FEjections;
    bool FOccupationModifiee = true;
    std::unordered_map<uint32_t, uint32_t> FOccurrences;
    std::unordered_map<uint32_t, std::vector<uint32_t>> FGroupesAuDessus;
    std::array<int32_t, 53> FJumelles{};
    TypeValeursSalles FValeurs; // reused from one choice to the next
    std::vector<uint32_t> FTampon;
    uint32_t FPosition = 0;
    // (calendar, weeks) -> weeks of the calendar's periods that meet them.
    mutable std::map<std::pair<uint32_t, TMasqueSemaines>, TMasqueSemaines> FPeriodes;
};

template <typename Comparer>
void TLots::Trier(std::vector<int32_t>& ordre, Comparer comparer)
{
    Compacter();
    ordre.resize(Lots.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = int32_t(i);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int32_t a, int32_t b) { return comparer(Lots[size_t(a)], Lots[size_t(b)]) < 0; });
}
