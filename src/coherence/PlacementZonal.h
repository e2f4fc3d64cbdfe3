#pragma once

// The zonal calculation: whether the courses of one frequency domain fit in the half-days of the week under a
// set of constraint kinds. Two units, week A and week B, fill the zones greedily (a weekly course goes into
// both, a fortnightly one into its own week); when courses are left out, an estimate of the places still free
// tells whether the shortfall is real before a failure is kept.

#include "coherence/DomaineFrequence.h"
#include "coherence/Zones.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TVerificateur;

using TTableZones = std::array<uint32_t, NumeroZone::Taille>;

class TVUniteDeCalculPlacementZonal {
public:
    TVUniteDeCalculPlacementZonal(TVZones& zones, uint8_t unite);
    virtual ~TVUniteDeCalculPlacementZonal() = default;
    TVUniteDeCalculPlacementZonal(const TVUniteDeCalculPlacementZonal&) = delete;
    TVUniteDeCalculPlacementZonal& operator=(const TVUniteDeCalculPlacementZonal&) = delete;

    // The two units of a zone set point at each other.
    static void Lier(TVUniteDeCalculPlacementZonal& a, TVUniteDeCalculPlacementZonal& b);

    virtual bool TienDansZone(uint32_t zone, TypeDiagnostics types, const TVCoursZonal& cours);
    virtual bool TienDansJournee(TVZoneJournee& journee, uint32_t zone, const TVCoursZonal& cours, TypeDiagnostics types);
    virtual void PlacerDansZone(uint32_t zone, TypeDiagnostics types, bool& pleine, const TVCoursZonal& cours);
    virtual void PlacerDansJournee(TVZoneJournee& journee, uint32_t zone, const TVZoneJournee* autre, bool& pleine,
                                   const TVCoursZonal& cours, TypeDiagnostics types);
    virtual bool EssayerZone(uint32_t zone, TypeDiagnostics types, bool& pleine, const TVCoursZonal& cours);
    virtual bool EssayerJournee(TVZoneJournee& journee, uint32_t zone, bool& pleine, const TVCoursZonal& cours,
                                TypeDiagnostics types);
    // Prepares both units (this one is week A's) and prunes the kinds no limit makes active; true when
    // nothing is left to check.
    virtual bool Initialiser(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& sortie);
    // One greedy pass over the course list or the given one; `filtreJours` is a set of days (0 none).
    virtual uint32_t Passe(TypeDiagnostics types, uint8_t filtreJours, std::span<const TVCoursZonal* const> liste,
                           bool listeDonnee);
    // Writes the unplaced durations into a failure.
    virtual void RemplirEchec(TVEchec& echec) const;
    virtual void Vider();
    virtual void MarquerPlace(const TVCoursZonal& cours);

    bool TousPlaces() const { return NombrePlaces >= Cours.size(); }
    bool EstPlace(uint32_t index) const;
    // The courses left out, in list order.
    uint32_t CoursNonPlaces(std::vector<const TVCoursZonal*>& sortie) const;
    void ViderDurees();
    // Free places of this unit and, for week A, of its partner; week A's go to libres[0], week B's to libres[1].
    int64_t EstimerPlacesLibres(TypeDiagnostics types, std::array<int64_t, 2>& libres);

    bool ConcerneUnite(const TVCoursZonal& cours) const;
    bool SansRepli(const TVCoursZonal& cours) const;
    static bool EstHebdomadaire(const TVCoursZonal& cours) { return cours.Frequence == ClasseFrequence::ToutesSemaines; }
    bool EstLong(const TVCoursZonal& cours) const;
    // The sort key of a kind set: 0 to 5.
    static uint8_t CleDeTri(TypeDiagnostics types);

    TVZones& Zones;
    uint8_t Unite;
    TVUniteDeCalculPlacementZonal* Partenaire = nullptr;
    std::span<const TVCoursZonal> Cours;
    uint32_t NombrePlaces = 0;
    TOrdreZones OrdreZones{};
    bool PoidsActifs = false;
    int32_t EtatJoursLibres = -1;
    uint8_t IndiceIndisponibilite = 0;
    TTableZones Durees{};
    TTableZones Poids{};
    TTableZones Nombres{};
    std::array<TTableZones, 2> CapacitesJour{};
    TVZoneJournee JourneeTravail;
    TLimitesZone LimitesPoids{};
    TLimitesZone MaximaHoraires{};
    TLimitesZone DemiJourneesTravaillees{};
    TLimitesZone PlagesLibres{}; // free half-days, unused, free days
    std::array<uint32_t, 2> JoursEcourtes{}; // shortened mornings, afternoons: days, 0 none
    uint32_t DemiJourneesOuvertes = 0;
    uint32_t JoursOuverts = 0;
    uint32_t DemiJourneesDisponibles = 0;
    std::array<uint32_t, 2> EcourtesPerdus{};

private:
    bool InitialiserUnite(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& sortie);
    void ActualiserOrdre(TypeDiagnostics types);
    bool PlacerCours(TypeDiagnostics types, uint32_t& debut, uint8_t filtreJours, const TVCoursZonal& cours);
    bool PlacerCoursSurJournee(TypeDiagnostics types, uint32_t& debut, uint8_t filtreJours, const TVCoursZonal& cours);
    void ConsommerJournee(uint32_t zone);
    void Ouvrir(uint32_t zone, TypeDiagnostics types);
    uint32_t Perdues(uint32_t zone) const;
    uint32_t Ecourte(uint8_t genre, uint32_t zone) const;
    bool Travaillee(uint32_t zone) const;
    bool JourIgnore(uint32_t zone) const;
    uint32_t JoursLibres() const;
    uint32_t DemiJourneesLibres() const;
    uint32_t DernierJour() const;
    bool PoidsDansZone(uint32_t z, uint32_t s, uint32_t ajout, const TTableZones& valeurs, const TLimitesZone& limites) const;
    bool EcourtesDansZone(uint32_t z, uint32_t s, uint32_t duree) const;
    bool DemiJourneesDansZone(uint32_t z, uint32_t s, uint32_t demiJourneesEnPlus) const;
    bool PlagesLibresDansZone(uint32_t z, uint32_t s, uint32_t demiJourneesEnPlus, uint32_t joursEnPlus) const;
    bool LimiterJournee(TVZoneJournee& j, const TTableZones& valeurs, const TLimitesZone& limites, uint32_t k,
                        uint32_t duree) const;
    uint32_t PlafondEcourte(uint32_t zone, const std::array<uint32_t, 2>& pertes) const;
    void MarquerEcourte(uint32_t quantite, uint32_t zone, std::array<uint32_t, 2>& marques) const;
    int64_t EstimerUnite(TypeDiagnostics types);

    std::vector<uint64_t> FPlaces; // one bit per course index, kept between checks
};

// The check of a frequency domain on the units of a zone set: true when it passes; on false the failure it
// filed stays the verifier's last.
bool VerifierPlacementZonal(TVZones& zones, TVUniteDeCalculPlacementZonal& uniteA, TypeDiagnostics types,
                            IDomaineFrequence& domaine, TypeDiagnostics& sortie, TVerificateur* verificateur,
                            std::vector<const TVCoursZonal*>& restreinte);
