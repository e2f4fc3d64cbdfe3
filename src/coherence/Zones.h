#pragma once

// The half-days of the school week as the checker fills them: a zone is one morning or afternoon of one
// day with the places it can hold; the zone set builds them once per checker from the base's grid
// parameters, with the tables the zonal calculation reads (capacities, places lost to unavailabilities,
// shortened capacities, whole-day capacities) and the zone orders cached per way of sorting.

#include "coherence/Elements.h"
#include "coherence/TypesVerification.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class IDomaineFrequence;
class TVEchec;
class TVZones;
class TVUniteDeCalculPlacementZonal;
struct TVCoursZonal;

using TOrdreZones = std::array<uint32_t, NumeroZone::Taille>;
// Three unsigned limits: morning, afternoon, day; -1 none.
using TLimitesZone = std::array<uint32_t, 3>;
constexpr uint32_t SansLimite = 0xFFFFFFFFu;

// A list of zones (not owned) that sorts itself by the zones' order.
class TVListeZones : public TVListe {
public:
    explicit TVListeZones(const TVListe* source = nullptr);
    // Quicksort over the whole list (not stable); empty entries last.
    void Trier(uint8_t options, const TVParamTri* parametres);
    // The zone numbers in list order, 16 past the list's count.
    void ExtraireOrdre(TOrdreZones& ordre) const;
};

// Capacity numbers: 0 shared (cut at the middle of the midday break, or given by the half-board
// services), 1 strict (without the break), 2 extended (with the whole break).
class TVZone : public TVElementDeZones {
public:
    TVZone(TVZones* zones, uint8_t demiJournee, int32_t jour);
    // Every field of another zone, under another zone set.
    TVZone(TVZones* zones, const TVZone& autre);

    uint32_t Numero() const { return 2 * uint32_t(Jour) + DemiJournee; }
    TVZones& Zones() const;

    // The current capacity less the places lost for that week (0 A, 1 B) and index (0 nothing lost).
    uint32_t Capacite(uint8_t unite, uint8_t indice, uint8_t numero) const;
    uint32_t CapaciteUtile(uint8_t indice, const TVParamTri* parametres, uint8_t numero, const TLimitesZone* limites,
                           bool avecLimiteJour) const;
    TVZone* ZoneSoeur() const;
    uint32_t CapaciteUtileSoeur(uint8_t indice, const TVParamTri* parametres) const;
    uint32_t CapaciteJour(uint8_t unite, uint8_t indice) const;
    uint32_t CapaciteUtileJour(uint8_t indice, const TVParamTri* parametres, const TLimitesZone* limites) const;
    // The share of its day this half-day can expect.
    uint32_t Part(uint8_t indice, const TVParamTri* parametres) const;
    int32_t EcartPart(uint8_t indice, const TVParamTri* parametres) const;
    // -1 when this is the dominant half of its day, else 1.
    int32_t Dominance(uint8_t indice, const TVParamTri* parametres) const;
    int32_t Comparer(const TVElementDe& autre, const TVParamTri* parametres, uint8_t options) const override;

    int32_t Jour;
    uint8_t DemiJournee;
    uint8_t Travaillee = 1;
    std::array<uint32_t, 3> Capacites{};
    std::array<uint32_t, 3> CapacitesBase{};
    std::array<std::array<uint32_t, 3>, 2> Perdues{}; // [week][index - 1]
    uint8_t CoupeAuMilieu = 0;
    uint8_t JourIgnore = 0;
};

// One day's two half-days, to place one course across the midday.
class TVZoneJournee {
public:
    void Initialiser(TVZones& zones, bool actif, uint8_t indice, uint8_t unite, int32_t jour);
    void Desactiver() { Actif = false; }
    // Remaining = capacity - placed for each half-day; false when one has no room left.
    bool Initialiser(const std::array<uint32_t, NumeroZone::Taille>& placees);
    uint32_t Somme(uint8_t laquelle, const std::array<uint32_t, NumeroZone::Taille>& valeurs) const;
    uint32_t Reste(uint8_t laquelle) const { return Restes[laquelle > 2 ? 2 : laquelle]; }
    void FixerReste(uint8_t laquelle, uint32_t valeur);
    // How a course of that plain duration starting in that zone spreads over the day.
    void Repartir(uint32_t zone, uint32_t duree, const TVZoneJournee* autre);
    // Whether the other week's day can take the course the same way.
    bool Compatible(uint32_t zone, uint32_t duree, const TVZoneJournee& autre) const;

    int32_t Jour = 0;
    bool Actif = false;
    TVZone* ZoneMatin = nullptr;
    TVZone* ZoneApresMidi = nullptr;
    TVZone* PremiereZone = nullptr;
    uint32_t NumeroMatin = NumeroZone::Aucune, NumeroApresMidi = NumeroZone::Aucune, NumeroPremiere = NumeroZone::Aucune;
    std::array<uint32_t, 3> Capacites{}; // morning, afternoon, day
    std::array<uint32_t, 3> Restes{};

private:
    void BornerJour();
};

// How the zones are sorted for one key and one week, and the orders kept per unavailability index.
class TVParamTri : public TVElementDeZones {
public:
    static constexpr uint8_t OptionsDeCle[6] = {1, 5, 13, 9, 133, 129};

    TVParamTri(TVZones* zones, uint8_t unite, const TOrdreZones& ordreBase, TVListeZones* listeZones, uint8_t cle);
    // As made: nothing sorted, the base order for every index, no limit.
    void Reinitialiser(const TOrdreZones& ordreBase);

    uint32_t LimiteDemiJournee(uint8_t indice, uint8_t demiJournee) const { return Limites[indice][demiJournee]; }
    uint32_t Limite(uint8_t indice, uint8_t numero) const { return Limites[indice][numero]; }
    void ActualiserOrdre(TypeDiagnostics types, uint8_t indice, const TLimitesZone& limitesUnite, TOrdreZones& ordre);

    uint8_t Cle;
    uint8_t Options;
    uint8_t Unite;
    std::array<bool, 4> Tries{};
    std::array<TOrdreZones, 4> Ordres{};
    TVListeZones* ListeZones;
    std::array<TLimitesZone, 4> Limites{};
    std::array<TypeDiagnostics, 4> TypesLimites{};
};

// Verdict of the zonal calculation for a kind set on a frequency domain; writes the kinds it applied and,
// on false, leaves a new failure with them as the checker's last.
using TVerificationZonale =
    std::function<bool(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& appliques)>;

class TVZones : public TVElementDeVerificateur {
public:
    explicit TVZones(TVConteneur* verificateur);
    ~TVZones() override;

    TVListe* ListeDuGenre(uint8_t genre) override;

    virtual void RemplirEchec(IDomaineFrequence& domaine, TVEchec& echec);
    virtual void Construire(int32_t numeroBase);
    virtual void PreparerLimites(IDomaineFrequence& domaine);
    virtual bool Preparer(IDomaineFrequence& domaine);
    virtual bool Verifier(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& appliques);

    // A verdict given from outside in place of the zonal calculation (tests of the verifier's cascades).
    void FixerVerification(TVerificationZonale verification) { FVerification = std::move(verification); }
    // The zonal calculation's unit for week A; its partner is week B's.
    TVUniteDeCalculPlacementZonal& UniteA();
    // Worked half-days of the week, days with both half-days worked.
    uint32_t DemiJourneesTravaillees() const;
    uint32_t JoursComplets() const;

    TVParamTri* ParametresTri(uint8_t cle, uint8_t unite);
    TVZone* Zone(uint32_t numero) const { return numero < NumeroZone::Taille ? ZoneParNumero[numero] : nullptr; }
    // Shortened capacities of kind 0 (mornings) or 1 (afternoons) with `coupe` places left out.
    void InitialiserEcourtes(uint8_t genre, uint32_t coupe);
    // The next day's zone of the same half-day, the previous day's; 16 when there is none.
    uint32_t ZoneJourSuivant(uint32_t zone) const;
    uint32_t ZoneJourPrecedent(uint32_t zone) const;

    TVPool Zones;
    TVPool ParamsTri;
    uint32_t DerniereZone = 13;
    TVListeZones ZonesTriees;
    std::array<TVZone*, NumeroZone::Taille> ZoneParNumero{};
    std::array<uint32_t, NumeroZone::Taille> Capacite0{};
    std::array<uint32_t, NumeroZone::Taille> CapaciteBase0{};
    uint32_t PlusPetiteCapacite0 = SansLimite;
    std::array<std::array<uint32_t, NumeroZone::Taille>, 2> CapacitesJour{};
    std::array<std::array<std::array<uint32_t, NumeroZone::Taille>, 3>, 2> Perdues{}; // [week][index - 1][zone]
    // [kind][week][index][zone]: 1 + the usable places of a shortened half-day; -1 no limit.
    std::array<std::array<std::array<std::array<uint32_t, NumeroZone::Taille>, 4>, 2>, 2> Ecourtes{};
    TOrdreZones OrdreBase{};
    std::array<std::map<uint32_t, TVParamTri*>, 2> ParamsParCle;
    int32_t NumeroBase = -1;
    uint32_t PlacesParJour = 0;
    int32_t DernierJour = -1;

protected:
    void RemplacerParametresTri();
    void CopierZones(const TVZones& source);
    bool VerificationFixee() const { return bool(FVerification); }

private:
    TVerificationZonale FVerification;
    std::unique_ptr<TVUniteDeCalculPlacementZonal> FUniteA, FUniteB;
    std::vector<const TVCoursZonal*> FRestreinte;
};

class TCombi2Jours;
class TVUniteDeCalculPlacementZonalMatiere;

// The zones of the subject checks: a copy of the checker's zones when they exist. Their check adds the
// subjects' occupations and tries the courses of subjects kept apart by a day over each combination of
// days without two consecutive ones.
class TVZonesMatiere : public TVZones {
public:
    explicit TVZonesMatiere(TVConteneur* verificateur);
    ~TVZonesMatiere() override;
    void Construire(int32_t numeroBase) override;
    bool Verifier(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& appliques) override;
    TVUniteDeCalculPlacementZonalMatiere& UniteMatiere();

private:
    std::unique_ptr<TVUniteDeCalculPlacementZonalMatiere> FMatiereA, FMatiereB;
    std::unique_ptr<TCombi2Jours> FCombinaisons; // made again only when the grid's days change
    uint8_t FJoursCombinaisons = 0;
    std::vector<const TVCoursZonal*> FOrdre;
};

// Shortened-day limits of resources: days x 10000 + place, 0 when either is 0.
constexpr uint32_t CoderEcourte(uint32_t jours, uint32_t place) { return jours == 0 || place == 0 ? 0 : jours * 10000 + place; }
constexpr bool DecoderEcourte(uint32_t valeur, uint32_t& jours, uint32_t& place)
{
    if (valeur == 0)
        return false;
    jours = valeur / 10000;
    place = valeur % 10000;
    return jours != 0 && place != 0;
}
