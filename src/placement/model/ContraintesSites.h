#pragma once

// The site kind: a teacher, class or part whose courses are taught on several sites changes site only at the
// transition hours, with the travel time between the sites, and a limited number of times a day.

#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"

#include <cstdint>
#include <vector>

class TContrainteSite : public TContrainteIndirecteCours {
public:
    explicit TContrainteSite(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteSite)
    // Also computes the course's sites over the weeks (for a father, over its sons).
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    const std::vector<uint32_t>& SitesDuCours() const { return FSites; }
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Transition hours and travel times around the related course, which is recorded.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The number of site changes of each day.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

    // A related course recorded at its start place and week: its site code (0 none, the site, -1
    // several), whether its sites clash with the course's first and last sites, its length (0: none).
    struct TCoursLie {
        int32_t Code = 0;
        bool IncompatibleDebut = false;
        bool IncompatibleFin = false;
        uint16_t Duree = 0;
    };

    // A few sites, in the order met (more than the room there is count as several anyway).
    struct TSitesSemaine {
        uint8_t Nombre = 0;
        uint32_t Sites[6]{};
        bool operator==(const TSitesSemaine&) const = default;
    };

private:
    mutable std::vector<uint32_t> FSites;
    std::vector<TCoursLie> FCoursLies; // place x 52 + week - 1; kept between evaluations
    std::vector<uint32_t> FSitesLie, FSitesDebut, FSitesFin;
    // Per week (week - 1): the sites of the course's first and last blocks, its changes of site.
    TSitesSemaine FDebut[52]{}, FFin[52]{};
    int32_t FChangements[52]{};
    // Per day, the weeks a related course was recorded in.
    uint64_t FSemainesDuJour[7]{};
    // The related course's rooms with their weeks, kept between related courses.
    struct TSalleLiee {
        uint32_t Site, SiteGroupe;
        uint64_t Semaines;
    };
    std::vector<TSalleLiee> FSallesLie;
};
