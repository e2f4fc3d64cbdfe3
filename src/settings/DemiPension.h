#pragma once

#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// Lunch services and the mid-day range of a base. Places are places of the day; ends are exclusive.

constexpr int NombreServicesDP = 4;
constexpr int NombreCompteursServiceDP = 364; // 52 weeks x 7 days
constexpr int TailleServiceDP = 1472;
constexpr int TailleMiJournee = 5900;

struct ServiceDP {
    uint32_t Debut = 0;
    uint32_t Fin = 0;
    uint32_t MaximumClasses = 0;
    // Per week w (1..52) and grid day d (0..6), at (w - 1) * 7 + d: classes for which this service is the
    // only lunch service left free. Kept by the placement; stored with the base.
    std::array<uint32_t, NombreCompteursServiceDP> ClassesContraintes{};
    bool Actif = false;

    bool operator==(const ServiceDP&) const = default;
};

struct TypeMiJournee {
    bool AvecDemiPension = false;
    bool AvecMaximaDP = false;
    uint32_t DebutMiJournee = 0;
    uint32_t DebutApresMidi = 0;
    std::array<ServiceDP, NombreServicesDP> ServicesDP{};

    bool operator==(const TypeMiJournee&) const = default;
};

// The 5900-byte image stored in the parameters section (little-endian, free bytes zero).
void EcrireImageMiJournee(const TypeMiJournee& bloc, std::span<uint8_t, TailleMiJournee> image);
void LireImageMiJournee(std::span<const uint8_t, TailleMiJournee> image, TypeMiJournee& bloc);

// The block brought to another grid when a base is converted: `convertir` gives the destination's
// count of steps for a count of the source's; `placesParJour` and `placesParSequence` are the
// destination's. The range is kept inside the day and each service inside the range.
using ConvertisseurPlaces = std::function<uint32_t(uint32_t)>;
void ConvertirMiJournee(TypeMiJournee& bloc, const ConvertisseurPlaces& convertir, uint32_t placesParJour,
                        uint32_t placesParSequence);

// Defaults and resets. The two block routines do nothing while the current base has no hour tables.
void InitialiserJoursDemiPension(std::array<bool, 7>& jours);
void InitialiserDemiPension(TypeMiJournee& bloc);
void ReinitialiserServicesDP(TypeMiJournee& bloc);
bool DemiPensionAReinitialiser();
void AjusterServicesDP();
void EtendreMiJourneeAuxServices();
void ReinitialiserRecreations();

uint32_t PremierDebutServicesDP();
uint32_t DerniereFinServicesDP();
uint32_t PremiereFinServicesDP();
uint32_t DernierDebutServicesDP();
uint32_t DureeMinimaleServicesDP();

// First place of the day starting at or after the hour of `heure` (a time of day in days).
int32_t PlaceDeLHeure(bool heuresPleinesSeulement, double heure);
void CalculerPremierePlaceFinMatin(bool heuresPleinesSeulement);
uint32_t CouleurTraitMiJournee();

// A course of a resource as the half-board needs it. `Semaine` is the fortnight attachment:
// 0 every week, 1 Q1, 2 Q2, 3 fortnightly without a fixed week.
struct CoursDemiPension {
    int32_t Etat = 0;
    bool EstPere = false;
    int32_t Place = 0;
    int32_t DureeEnPlaces = 1;
    int32_t Semaine = 0;
};
constexpr int32_t SemaineCoursToutes = 0;
constexpr int32_t SemaineCoursQ1 = 1;
constexpr int32_t SemaineCoursQ2 = 2;
constexpr int32_t SemaineCoursQuinzaineLibre = 3;

// Walks the courses of the current record of a resource genre (weeks 1 to 52), calling `visiter` for each.
using ParcoursCoursRessource =
    std::function<void(int32_t genre, void (*visiter)(const CoursDemiPension&, void*), void* donnees)>;
// What the half-board asks of the course model; while it is absent a resource has no course.
struct CrochetsDemiPension {
    ParcoursCoursRessource ParcoursCours;
};
VOK_CROCHETS(CrochetsDemiPension, ParcoursCours);
CrochetsDemiPension& CrochetsDeLaDemiPension();

void CalculerServicesLibres(int32_t genre);
void CalculerLimitesMiJournee(int32_t genre);

// Working values shared while the program runs (not stored).
extern int32_t PremierePlaceFinMatin;
extern std::array<std::array<uint8_t, 7>, 2> ServicesLibres;      // [fortnight week][day], bit j = service j
extern std::array<std::array<uint32_t, 2>, 7> FinMatinJour;       // [day][fortnight week]
extern std::array<std::array<uint32_t, 2>, 7> DebutApresMidiJour; // [day][fortnight week]
