#pragma once

// The half-board kinds: the half-day bounds put back at every evaluation, the lunch services each class of
// the course can still use, and the constraint that keeps one service free for every class and teacher who
// eats.

#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TVokAnnuelRessource;

class TContrainteInitialisationInfosDJ : public TContrainteCours {
public:
    explicit TContrainteInitialisationInfosDJ(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteInitialisationInfosDJ)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteInitialisationInfosDP : public TContrainteCours {
public:
    explicit TContrainteInitialisationInfosDP(bool remplacements, TContrainte* parent = nullptr);
    ~TContrainteInitialisationInfosDP() override;
    VOK_NOM_CONTRAINTE(TContrainteInitialisationInfosDP)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    bool Remplacements;

private:
    // A class of the course (a part stands for its class), with the weeks it is met.
    struct TClasseVue {
        uint32_t Classe, Partition;
        TypeDomaineHebdomadaire Semaines;
    };
    // Kept between evaluations: the occupancy of one class and a row of one day, the classes of the course
    // and those already counted.
    std::unique_ptr<TVokAnnuelRessource> FAnnuel;
    std::vector<uint32_t> FLigne;
    std::vector<TClasseVue> FVues;
    std::vector<uint32_t> FClassesVues;
};
class TContrainteDeDemiPension : public TContrainteIndirecteCours {
public:
    explicit TContrainteDeDemiPension(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteDeDemiPension)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The lunch services the related course covers are no longer free for the resource.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Narrows the half-day bounds, prepares the lunch windows and shares of every start place, and
    // rewards the starts that keep the least-filled services open.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    uint32_t FActifs = 0;
    std::vector<uint64_t> FExclusions;
};
