#pragma once

// The other direct kinds of the course sets: closed periods of the course's calendar, breaks, the drawing
// together of the courses of a class's parts, the balance of a class's load over the weeks, and for
// replacements the absences of the resources and the places a substitute offered.

#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"

#include <cstdint>
#include <vector>

class TContraintePeriodesClotureesCours : public TContrainteCours {
public:
    explicit TContraintePeriodesClotureesCours(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePeriodesClotureesCours)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteRecreation : public TContrainteCours {
public:
    explicit TContrainteRecreation(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRecreation)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteRegroupementCoursDePartie : public TContrainteCours {
public:
    explicit TContrainteRegroupementCoursDePartie(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRegroupementCoursDePartie)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteRepartitionSemaine : public TContrainteCours {
public:
    explicit TContrainteRepartitionSemaine(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRepartitionSemaine)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteAbsenceRessource : public TContrainteCours {
public:
    explicit TContrainteAbsenceRessource(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteAbsenceRessource)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContraintePrioriteRemplacementProf : public TContrainteCours {
public:
    explicit TContraintePrioriteRemplacementProf(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePrioriteRemplacementProf)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Per place of the week, the weeks the teacher did not offer for the priority walked.
    std::vector<uint64_t> FNonOffertes;
};
