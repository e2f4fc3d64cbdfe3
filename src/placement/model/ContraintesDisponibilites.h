#pragma once

// The availability kinds of the course sets: the week choice and the availability rows of the course, the
// public holidays, the availability rows of its resources and the establishment's closed half-days, the
// non-simultaneity of a resource's courses and the fortnight balance of a subject.

#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"

#include <cstdint>
#include <vector>

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
public:
    explicit TContrainteIndisponibilitesEtVoeuxCours(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteIndisponibilitesEtVoeuxCours)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteJoursFeries : public TContrainteCours {
public:
    explicit TContrainteJoursFeries(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteJoursFeries)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
public:
    explicit TContrainteIndisponibilitesEtVoeuxRessource(bool remplacements, TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteIndisponibilitesEtVoeuxRessource)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    bool Remplacements;

private:
    // Replacement set: per place of the week, the weeks the teacher offered to substitute.
    std::vector<uint64_t> FOffres;
};
class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
public:
    explicit TContrainteNonSimultaneiteRessource(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteNonSimultaneiteRessource)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The starts a related course forbids lie in its own day.
    bool JourSeul() const override { return true; }
    bool NonSimultaneite() const override { return true; }
    bool CoursLiesTenus() const override { return true; }
    bool AppliquerCoursLieTenu(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines,
                               const TVisiteCousin& lie) override;
};
class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
public:
    explicit TContrainteNonSimultaneiteGroupeDeSalles(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteNonSimultaneiteGroupeDeSalles)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Whether the occupations are only counted (complex course through its mask, against a second
    // resource) and refused when the tables are given back.
    bool FDiffere = false;
    // The course needs more occurrences than the room has: every place was refused.
    bool FPlein = false;
    // The strongest occupation kind seen per place and week (0: none), kept between evaluations.
    std::vector<uint8_t> FTypes;
};
class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
public:
    explicit TContrainteRepartitionQuinzaineMemeMatiere(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRepartitionQuinzaineMemeMatiere)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Places of the subject per week (week w at w - 1), and the subject of the course evaluated.
    int32_t FCompteurs[52]{};
    uint32_t FMatiere = 0;
};
