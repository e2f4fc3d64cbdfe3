#pragma once

// The first check of the coherence wizard: whether each course, taken alone, has at least one place in
// the week: a run of free places within one day as long as the course, given its unavailabilities and its
// resources', the closed half-days, the breaks and the half-board window. A course without a place leaves
// failures whose kinds tell which of these causes is to blame, the most specific last.

#include "coherence/Elements.h"
#include "coherence/TypesVerification.h"
#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"

#include <cstdint>
#include <vector>

class TVerificateur;
class TVEchec;
class TVCoursDeSessionCours;

// Flags of the place check's pair: the course's own unavailabilities (hard, optional) and its resources'.
namespace CaseSession {
constexpr uint32_t CoursDure = 0x40000000, CoursSouple = 0x02000000;
constexpr uint32_t RessourceDure = 0x10000000, RessourceSouple = 0x08000000;
constexpr uint32_t HorsQuinzaine = 0x01000000;
} // namespace CaseSession

// Unavailability scopes of the test: none, resources, course, all.
namespace PorteeIndispo {
constexpr uint8_t Aucune = 0, Ressources = 1, Cours = 2, Toutes = 3;
}

// One range of weeks of the course (a period it is split on, or the year) with its lost places.
class TVTypeDomaineCours : public TVElementDe {
public:
    explicit TVTypeDomaineCours(TVCoursDeSessionCours* cours);
    // The pair of the course over the weeks: its fortnight marks, its own and its resources' unavailabilities.
    void Remplir(const TypeDomaineHebdomadaire& semaines);

    TVCoursDeSessionCours& Cours() const;

    TypeDomaineHebdomadaire Semaines{};
    TOccupationAB Occupation;
};

// The course under test, one object per verifier reused from course to course.
class TVCoursDeSessionCours : public TVConteneur {
public:
    explicit TVCoursDeSessionCours(TVerificateur* verificateur);

    TVListe* ListeDuGenre(uint8_t genre) override;

    // From the current course record; false when none of its weeks is in the year.
    bool PreparerCoursSession();
    void AjouterGroupeCours(const TypeDomaineHebdomadaire& semainesPeriode);
    // True when every range of weeks has a place for the course.
    bool TesterCoursSession(bool demiPension, bool recreations);
    // Whether there is a place in the row; on false files the failures of the test and of its causes.
    bool TesterPlacesGroupe(const TVTypeDomaineCours& domaine, uint8_t ligne, bool demiPension, uint8_t portee,
                            bool recreations);
    // The same without filing anything.
    bool TrouverPlace(const TVTypeDomaineCours& domaine, uint8_t ligne, bool demiPension, uint8_t portee,
                      bool recreations) const;
    void RemplirEchecCours(TVEchec& echec) const;
    uint8_t ClasseFrequence() const;
    // 1 for a course fixed in the second week, else 0.
    uint8_t LigneQuinzaine() const;

    TVerificateur* Verificateur;
    uint8_t Periode = 2;
    uint8_t ChoixSemaine = 0;
    uint32_t Duree = 0;
    uint32_t Numero = 0;
    TypeDomaineHebdomadaire Semaines{};
    uint8_t AvecInterClasse = 0;
    bool AutreQueSalle = false;
    bool AvecClasse = false;
    uint32_t NombreDomaines = 0; // the first ones of the pool are in use
    TVPool Domaines;
    TypeDomaineHebdomadaire DomainePotentiel{};
};
