#pragma once

// The year of a resource cut into week domains, ranges of weeks in which its courses do not change, and
// within one of them the frequency domain that the zonal calculation fills: the courses in the two orders
// it tries them, their totals by frequency class, the resource's limits and the places already lost.

#include "coherence/DomaineFrequence.h"
#include "coherence/Elements.h"
#include "coherence/TypesVerification.h"
#include "framework/containers/Tas.h"
#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class TVCours;
class TVRessourceXi;
class TVTypeDomaine;
class TVerificateur;
class TVZones;
class TVEchec;

// Flags of a place lost in an occupancy pair: a hard unavailability holding in every week of the half.
constexpr uint32_t CasePerdue = CaseAnnuelle::Genre2 | CaseAnnuelle::MemesSemaines;
constexpr bool EstCasePerdue(uint32_t cellule) { return (cellule & CasePerdue) == CasePerdue; }

class TVTypeFrequenceDomaine : public TVElementDeDomaine, public IDomaineFrequence {
public:
    TVTypeFrequenceDomaine(TVTypeDomaine* domaine, uint8_t code);

    bool LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif) override;

    TVListe& ListeCours(uint8_t liste) { return Listes[liste & 1]; }
    const TOccupationAB& Occupation(uint8_t indice) const { return Occupations[size_t((indice - 1) % 3)]; }
    TOccupationAB& Occupation(uint8_t indice) { return Occupations[size_t((indice - 1) % 3)]; }
    uint32_t TotalParClasse(uint8_t liste, uint8_t classe) const { return Totaux[liste & 1][classe & 3]; }
    // The four classes, the weekly one twice (it fills both weeks).
    uint32_t Total(uint8_t liste) const;
    bool LimiteRessource(uint8_t genre, uint8_t sousGenre, uint32_t& limite);
    // The slots of a family; the kinds asked whose limit is not active leave the set, and the family's own
    // kind when none is. True when one is active.
    bool LireLimites(uint8_t famille, TypeDiagnostics& types, std::array<uint32_t, 3>& limites);
    TVerificateur& Verificateur() const;
    TVZones& ZonesCourantes() const;

    void Reinitialiser();
    // The lists, totals and lost places of the domain's weeks; false when there is no course to place.
    bool Construire();
    bool Verifier();

    // What the zonal calculation and the verifier read.
    uint8_t GenreRessource() const override;
    bool LireEcourtes(uint32_t& matins, uint32_t& apresMidis) override;
    bool PlacePerdue(uint8_t unite, uint8_t indice, uint32_t place) const override;
    void RemplirEchec(TVEchec& echec) override;
    bool LireLimites(uint8_t famille, std::array<uint32_t, 3>& limites) override;
    std::span<const TVCoursZonal> CoursZonaux(uint8_t liste) const override { return Zonaux[liste & 1]; }
    uint32_t NombreOccurrences() const override;
    int32_t TauxOccupation() const override;

    uint8_t CodeFrequence;
    std::array<TVListe, 2> Listes;
    std::array<std::array<uint32_t, 4>, 2> Totaux{};
    std::array<TOccupationAB, 3> Occupations;
    TVRessourceXi* Ressource;

private:
    TVTypeDomaine& Domaine() const;
    void AjouterAuxTotaux(uint8_t liste, const TVCours& cours);
    void ChoisirParties(uint8_t liste);
    void RemplirOccupationCours();

    std::array<std::vector<TVCoursZonal>, 2> Zonaux;
    // Courses attended through a part of class, by part (sorted by part).
    std::vector<std::pair<uint32_t, TVCours*>> FParParties;
    std::vector<uint32_t> FParties;
    std::vector<uint32_t> FChoisies;
    std::vector<uint32_t> FLigne;
    TTas FTas{true};
};

class TVTypeDomaine : public TVElementDeRessource {
public:
    TVTypeDomaine(TVRessourceXi* ressource, const TypeDomaineHebdomadaire& semaines);

    TVListe* ListeDuGenre(uint8_t genre) override;

    TVRessourceXi& Ressource() const;
    void Reinitialiser();
    // The resource's occupancy over the weeks and its frequency domain; false when it has no course.
    bool Construire();
    // Each frequency domain built and checked in turn; on false the cursor stays on the failing one.
    bool Verifier();
    TVTypeFrequenceDomaine* DomaineFrequenceCourant();
    void RemplirEchec(TVEchec& echec);

    TypeDomaineHebdomadaire Semaines;
    int32_t Curseur = -1;
    TVPool Frequences;
    TOccupationAB OccupationRessource;

private:
    TVTypeFrequenceDomaine* FDomaine = nullptr; // made once, rebuilt in place
};
