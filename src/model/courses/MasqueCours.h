#pragma once

// The mask of a course: which positions of its run are occupied, week by week, by which course and
// by how many resource relations, possibly seen from one resource only. Built once, read many times
// while the places of the course are valued.

#include "framework/base/Crochets.h"
#include "framework/containers/ArrayOfTypeValeur.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct TCours;

// What the placement model gives the mask's unit; optional.
struct CrochetsMasqueCours {
    // The week A and week B rows of a resource's annual occupancy over the weeks, one cell per place of
    // the week (the count of courses in the low 24 bits); false when it has none.
    std::function<bool(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                       std::vector<uint32_t>& semaineA, std::vector<uint32_t>& semaineB)>
        OccupationABRessource;
};
VOK_CROCHETS(CrochetsMasqueCours, OccupationABRessource);
CrochetsMasqueCours& CrochetsDuMasqueCours();

// Two different courses occupy the position in that week.
constexpr TypeValeur PlusieursCoursOccupants = 0x7FFFFFFF;

// The weeks of a week kind in the current base: week A, week B, every week of the year; none for a
// fortnightly course.
TypeDomaineHebdomadaire SemainesDeFrequence(uint8_t periode);

// Per week 1 to 52 (index week - 1).
using TValeursParSemaine = std::array<TypeValeur, 52>;

class TMasqueCours {
public:
    struct TPosition {
        TypeDomaineHebdomadaire Semaines{};
        TValeursParSemaine NombreRelations{};
        TValeursParSemaine CoursOccupant{};
    };

    // A null resource is 0. The course table's position is put back on every path.
    TMasqueCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool unePosition, uint8_t genre,
                 uint32_t ressourceComptee, uint32_t ressourceFiltre);
    TMasqueCours(const TMasqueCours&) = delete;
    TMasqueCours& operator=(const TMasqueCours&) = delete;
    // The mask made again for another course or resource, as the constructor makes it; its positions'
    // block is reused when large enough.
    void Preparer(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool unePosition, uint8_t genre,
                  uint32_t ressourceComptee, uint32_t ressourceFiltre);

    uint32_t Cours = 0;
    uint32_t RessourceFiltre = 0;
    uint32_t RessourceComptee = 0;
    uint32_t NombrePositions = 0;
    uint8_t Genre = 0;
    TypeDomaineHebdomadaire Semaines{};
    TValeursParSemaine PremierePosition{};
    TValeursParSemaine DernierePosition{};
    bool ModePere = false;
    bool PereToutesSemaines = false;

    // Out of range positions and weeks read as empty.
    TypeDomaineHebdomadaire SemainesDePosition(uint32_t position) const;
    TypeValeur NombreDeRelations(int32_t semaine, uint32_t position) const;
    TypeValeur NombreMaxDeRelations(const TypeDomaineHebdomadaire& semaines, uint32_t position) const;
    TypeValeur CoursOccupant(int32_t semaine, uint32_t position) const;
    bool EstVide() const;
    // The starting place plus i for every position i occupied in the week; places above 255 left out.
    TypeEnsemble256 PlacesOccupees(int32_t semaine, uint32_t placeDepart) const;

    const TPosition* Positions() const { return FPositions.get(); }

private:
    void AjouterCours(uint32_t cours, const TCours& c);
    void AjouterRelation(uint8_t genre, uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                         uint32_t premiere, uint32_t duree);
    std::unique_ptr<TPosition[]> FPositions;
    uint32_t FCapacite = 0;
    std::vector<uint32_t> FFils; // a father's sons, kept from one preparation to the next
};

// For the current son course: adds to each cell (one per position of its father, week A then week B,
// zeroed by the caller) the number of the son's resources already busy at that position. Cells beyond
// the rows are never written; the course table's position is put back.
void OccupationPositionsDuCoursPere(std::span<uint32_t> semaineA, std::span<uint32_t> semaineB);
