#pragma once

// The evaluation of a resource's days: for a teacher, a class or a room, the occupation of every day of
// every week, and the weight that putting the course at a start place adds to the place's value. It
// makes the placement prefer compact days: few gaps, long free stretches at the edges of the day, whole
// free days, wished places, no odd half-hour stubs, the two weeks of an alternation alike.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <vector>

class TContexteContraintes;
class TMasqueCours;
class TValeursPlaces;

// A set of places of one day (place indexes within the day, below 256).
struct TPlacesJour {
    std::array<uint64_t, 4> Mots{};

    bool Contient(uint32_t p) const { return p < 256 && (Mots[p >> 6] >> (p & 63)) & 1; }
    void Inclure(uint32_t p)
    {
        if (p < 256)
            Mots[p >> 6] |= uint64_t(1) << (p & 63);
    }
    uint32_t Nombre() const;
    TPlacesJour operator|(const TPlacesJour& a) const;
    TPlacesJour operator&(const TPlacesJour& a) const;
    TPlacesJour operator-(const TPlacesJour& a) const;
    bool operator==(const TPlacesJour&) const = default;
};

// c0 to c10; c0, c7 and c8 stay 0.
using TCompteursJour = std::array<int32_t, 11>;

// What the evaluation reads of the grid and the base. Read from the current base at creation; the
// course evaluation sets the gap cap and the bounds before each course.
struct TParametresEvaluation {
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParHeure = 1;
    uint32_t NombreJours = 0;
    uint32_t HeuresParJour = 0;
    uint32_t MinutesHeure = 60;
    // A place h is in the morning when h < FinMatin, in the afternoon when h >= DebutApresMidi.
    uint32_t FinMatin = 0;
    uint32_t DebutApresMidi = 0;
    // The reference range of the day, [DebutPlage, FinPlage).
    uint32_t DebutPlage = 0;
    uint32_t FinPlage = 0;
    // Half-board: its lunch range is made unavailable and wished on a half-board day worked on both
    // halves.
    bool DemiPension = false;
    std::array<bool, 7> JoursDemiPension{};
    uint32_t DebutDemiPension = 0;
    uint32_t FinDemiPension = 0;
    // The lunch break of each day, with its minimum length (0 when that option is off).
    bool AvecPauseDejeuner = false;
    std::array<uint32_t, 7> DebutDejeuner{};
    std::array<uint32_t, 7> FinDejeuner{};
    uint32_t DureeMinimaleDejeuner = 0;
    // The parity shift of odd stubs, from its first place.
    bool AvecDecalageParite = false;
    uint32_t DecalageParite = 0;
    uint32_t PremierePlaceParite = 0;
    std::array<int32_t, 11> Criteres{};
    uint32_t PlafondTrou = 0xFFFFFFFFu;
    int32_t BorneInferieure = static_cast<int32_t>(0x80000001u);
    int32_t BorneSuperieure = 0x7FFFFFFF;

    static TParametresEvaluation DeLaBase();
};

class TEvaluationRessource {
public:
    struct TJour {
        bool Matin = false, DansPlage = false, ApresMidi = false;
        TPlacesJour Indisponibles, IndisponiblesSouples, Voeux, Occupees;
    };

    // With a resource, its availabilities and placed courses are noted (a part of class is evaluated
    // as its class); without one, the owner prepares and fills it.
    TEvaluationRessource(uint32_t nombrePlaces, uint32_t ressource, uint8_t genre,
                         const TypeDomaineHebdomadaire& semaines);

    TParametresEvaluation Parametres;
    uint32_t Ressource = 0;
    uint8_t Genre = 0;
    TypeDomaineHebdomadaire Semaines{};
    bool SouplesComptees = true;
    // The teacher's weekly course duration in minutes (free days are worth more to a light service).
    uint32_t MinutesCoursProfesseur = 0;
    // The course being evaluated and its duration in places.
    uint32_t Cours = 0;
    uint32_t Duree = 1;

    // Every day emptied; the resource is the current record of the genre's table.
    void Preparer(uint8_t genre);
    void NoterVoeux(uint32_t premiere, uint32_t derniere, const TypeDomaineHebdomadaire& semaines);
    void NoterIndisponiblesSouples(uint32_t premiere, uint32_t derniere, const TypeDomaineHebdomadaire& semaines);
    void NoterIndisponibles(uint32_t premiere, uint32_t derniere, const TypeDomaineHebdomadaire& semaines);
    void NoterOccupation(uint32_t premiere, uint32_t derniere, const TypeDomaineHebdomadaire& semaines);

    // Week 1 to 52, day 0 to 6.
    const TJour& Jour(int32_t semaine, uint32_t jour) const { return FJours[Indice(semaine, jour)]; }

    TCompteursJour StatistiquesJour(uint32_t jour, const TPlacesJour& o, const TPlacesJour& t,
                                    const TPlacesJour& u, const TPlacesJour& v) const;
    int32_t SemaineJumelle(int32_t semaine, const TypeDomaineHebdomadaire& semaines, uint8_t genre) const;
    // Whether the calendar of the class evaluated (Ressource) holds the week; a class without
    // calendar holds every week.
    bool CalendrierDeLaClasseTient(int32_t semaine) const;
    // The weight of the course starting at the place in the week, its twin week given.
    int32_t EvaluerPlace(int32_t semaine, int32_t jumelle, const TMasqueCours* masque, uint32_t place);
    // Every possible start place of the weeks penalised by its weight, with no reason recorded.
    void EvaluerRessource(TValeursPlaces& valeurs, const TContexteContraintes& contexte,
                          const TypeDomaineHebdomadaire& semaines, const TMasqueCours* masque);

    // Per week 1 to 52 (row w - 1): the days worked in the morning, in the reference range, in the
    // afternoon, bit d for day d.
    using TJoursTravailles = std::array<std::array<uint8_t, 3>, 52>;
    void JoursTravailles(const TypeDomaineHebdomadaire& semaines, TJoursTravailles& sortie) const;
    void JoursTravaillesDuDomaine(TJoursTravailles& sortie) const { JoursTravailles(Semaines, sortie); }

    // How many times the "before" counters of a day were computed (they are kept across the start
    // places of one day).
    uint32_t CalculsAvant() const { return FCalculsAvant; }

private:
    static size_t Indice(int32_t semaine, uint32_t jour) { return size_t(semaine - 1) * 7 + jour; }
    template <class F>
    void Noter(uint32_t premiere, uint32_t derniere, const TypeDomaineHebdomadaire& semaines, F&& f);

    std::vector<TJour> FJours; // 52 weeks x 7 days
    // The "before" counters of the last day evaluated, with their key.
    struct TCleAvant {
        uint32_t Jour = 0xFFFFFFFFu, Cours = 0, Ressource = 0;
        int32_t Semaine = 0, Jumelle = 0;
        uint8_t Genre = 0xFF;
        bool operator==(const TCleAvant&) const = default;
    };
    TCleAvant FCleAvant;
    TCompteursJour FAvant{};
    uint32_t FCalculsAvant = 0;
};
