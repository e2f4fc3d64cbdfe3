#pragma once

// The half-day presence kinds: guaranteed free days and half-days of a teacher, worked mornings and
// afternoons, the presence of a substitute, guaranteed shortened days; and the substitute kept to the gaps of
// his day.

#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"

#include <cstdint>
#include <vector>

// The busy half-days of a resource.
class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
public:
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Records the day and half-days the related course keeps busy.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

protected:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    // Per day, the weeks a related course makes busy: the morning (it starts before the end of the
    // morning), the afternoon (it reaches the afternoon), the day, the mid-day.
    struct TJourOccupe {
        uint64_t Matin = 0, ApresMidi = 0, Journee = 0, MiJournee = 0;
    };
    static constexpr uint32_t JoursMax = 7;
    TJourOccupe FJours[JoursMax]{};
    uint64_t FTouchees = 0;
    // The weeks a start of the day is left alone in (the resource's own courses stand there already).
    uint64_t SemainesLaissees(uint32_t jour, uint32_t position) const;
};
class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
public:
    explicit TContraintePlagesHorairesGaranties(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePlagesHorairesGaranties)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
public:
    explicit TContrainteJoursEcourtesGarantis(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteJoursEcourtesGarantis)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Late days still owed less the days (L), first place of a late day (F), early days owed less the
    // days (E), latest end of an early day (G); per day the weeks not late and not early.
    int32_t FTardifs = 0, FEcourtesFin = 0;
    uint32_t FPremierePlaceTardive = 0, FFinPrecoce = 0;
    uint64_t FTouchees = 0;
    uint64_t FNonTardifs[7]{}, FNonPrecoces[7]{};
};
class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
public:
    explicit TContrainteMaxDemiJourneesTravaillees(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteMaxDemiJourneesTravaillees)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
public:
    explicit TContrainteRemplacementDansTrou(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRemplacementDansTrou)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Per place and week (place x 52 + week - 1), positions in the day: the earliest start of a
    // teacher's course after a course of this length started there, and the latest end of one before
    // the place; 0 for none (neither can be 0 otherwise). Kept between evaluations.
    std::vector<uint16_t> FProchainDebut, FFinPrecedente;
};
class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
public:
    explicit TContrainteRemplacementOuDejaPresent(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRemplacementOuDejaPresent)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
