#pragma once

// A generated evening of parent-teacher meetings for the meeting benches and their test: one session of 4 hours
// (16:00-20:00, a break of 15 minutes at 18:00) drawn from a seed around a hidden complete placement, so that
// every meeting has a place. About 600 families, one student each, two guardians (one family in ten meets its
// teachers apart, each guardian on his own), one guardian in five unavailable for one hour of the evening; each
// family asks for 3 to 6 of the 60 teachers, 5-minute meetings; no teacher holds more meetings than the load
// given of the places he can take (with a teacher gap, every other place). A family whose teachers are all
// full keeps the meetings it got. The evening is written into the current base, its meetings unplaced and
// extracted, the hidden placement kept beside. The same seed gives the same evening.

#include <cstdint>
#include <string>
#include <vector>

namespace ecoles {

struct TParametresSoiree {
    std::string Nom = "Soirée";
    uint32_t Familles = 600;
    uint32_t Professeurs = 60;
    uint32_t Classes = 24;
    uint32_t ChargePourcent = 85;        // the most a teacher holds, of the places he can take
    int32_t InterProfesseurs = 0;        // the session's teacher gap
    uint32_t SeparesPourcent = 10;       // families met apart
    uint32_t IndisponiblesPourcent = 20; // guardians unavailable one hour
};
TParametresSoiree Soiree();          // 85 %, no gap
TParametresSoiree SoireeChargee();   // 95 %
TParametresSoiree SoireeAvecEcart(); // 85 %, a 5-minute teacher gap
// 98 % (44 of the 45 places), every guardian unavailable for one hour: the calculator alone leaves some failed.
TParametresSoiree SoireeSerree();
// The evenings of the benches by rank: 0 Soiree, 1 SoireeChargee, 2 SoireeAvecEcart, 3 SoireeSerree.
const TParametresSoiree& SoireeDeRang(int64_t rang);

struct TRencontreCachee {
    uint32_t Rencontre = 0;
    int32_t Place = 0; // its start in the hidden placement
};

struct TSoireeGeneree {
    uint32_t Session = 0;
    int32_t Debut = 960, Duree = 240, DebutPause = 1080, DureePause = 15, DureeRencontre = 5;
    std::vector<uint32_t> Professeurs, Eleves, Responsables;
    std::vector<TRencontreCachee> Rencontres; // in record order
    uint32_t FamillesSeparees = 0, ResponsablesIndisponibles = 0;
    // Families that got every teacher they asked for; meetings asked in all.
    uint32_t FamillesCompletes = 0, RencontresDemandees = 0;
    // The most meetings a teacher holds, and the most he may hold.
    uint32_t ChargeMaximale = 0, Capacite = 0;
};

// Draws the evening into the current base (its tables already made, as a bench base).
TSoireeGeneree GenererSoiree(const TParametresSoiree& parametres, uint64_t graine);
// Every meeting written at its hidden place (state 3), or unplaced and extracted again, straight into the records.
void PoserPlacementCacheSoiree(const TSoireeGeneree& soiree);
void RetirerRencontresSoiree(const TSoireeGeneree& soiree);

// The benches' evening of a rank, drawn with seed 2026 into a fresh bench base; kept while the same rank is
// asked again.
const TSoireeGeneree& SoireeDeBanc(int64_t rang);
// The same with every meeting at its hidden place and the session current, as the displays show it.
const TSoireeGeneree& SoireePlaceeDeBanc(int64_t rang);

} // namespace ecoles
