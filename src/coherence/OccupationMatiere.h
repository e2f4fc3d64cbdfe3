#pragma once

// What the subject check keeps of one subject while it fills the half-days of a class: the places it holds
// per half-day, the half-days the subject constraints close to it, and the maxima they set; and the
// combinations of days without two consecutive ones over which subjects that must not fall on consecutive
// days are spread.

#include "coherence/Elements.h"
#include "coherence/TypesVerification.h"
#include "coherence/Zones.h"

#include <array>
#include <cstdint>

// Kinds of a subject constraint as the checker reads them.
namespace GenreContrainteMatiere {
constexpr uint8_t MemeDemiJournee = 0, MemeJour = 1, DeuxJours = 2, Succession = 3, MaxDemiJournee = 4, MaxJour = 5,
                  Aucune = 6;
}

// One record of a class's subject-constraint table: subject 2 is constrained by the courses of subject 1
// (the same subject for a constraint on one subject).
class TVContrainteMatiere : public TVElementDeVerificateur {
public:
    TVContrainteMatiere(TVConteneur* verificateur, uint32_t numero, uint32_t matiere1, uint32_t matiere2, uint8_t genre,
                        int32_t valeur);
    bool SurUneMatiere() const { return Matiere1 == Matiere2; }

    uint32_t Numero;
    uint32_t Matiere1, Matiere2;
    uint8_t GenreContrainte;
    int32_t Valeur; // places, kinds 4 and 5; -1 otherwise
};

class TVOccupationMatiere {
public:
    // Applies the constraint when given, then records the course's plain duration when given.
    TVOccupationMatiere(TVZones& zones, TVZoneJournee* journee, const uint32_t* dureeCours,
                        const TVContrainteMatiere* contrainte, uint32_t zone, uint32_t matiere);

    void AppliquerContrainteMatiere(uint32_t zone, const TVContrainteMatiere& contrainte, const TVZoneJournee* journee);
    void EnregistrerMatiere(uint32_t zone, uint32_t quantite, const TVZoneJournee* journee);
    bool OccupationPermet(uint32_t zone, uint32_t quantite) const;
    // With an active whole-day zone, its amounts are capped by what the subject's maxima leave.
    bool OccupationPermetJournee(uint32_t zone, uint32_t duree, TVZoneJournee* journee) const;

    bool Fermee(uint32_t zone) const { return zone < NumeroZone::Taille && Fermees[zone] != 0; }

    TVZones* Zones;
    uint32_t Matiere;
    TLimitesZone Limites{SansLimite, SansLimite, SansLimite};
    std::array<uint32_t, NumeroZone::Taille> Durees{};
    std::array<uint32_t, NumeroZone::Taille> Nombres{};
    std::array<uint8_t, NumeroZone::Taille> Fermees{};

private:
    void Fermer(uint32_t zone);
};

// The maximal sets of days of the week's grid without two consecutive days (the week wraps from the last
// day of a seven-day week to the first). Bit k of a mask is the k-th day of the grid.
class TCombi2Jours {
public:
    // Bit d of `joursGrille` for each day d (0 to 6) of the grid.
    explicit TCombi2Jours(uint8_t joursGrille);

    // Moves the cursor on; false, the cursor at -1, past the last mask.
    bool Suivant(int32_t& curseur) const;
    uint8_t Masque(int32_t index) const { return index >= 0 && index <= Dernier ? Masques[size_t(index)] : 0; }
    int32_t Nombre() const { return Dernier + 1; }

    std::array<uint8_t, 8> Masques{};
    int32_t Dernier = -1;

private:
    void Parcourir(uint8_t joursGrille, int32_t jour, int32_t k, uint8_t& masque);
    void Garder(uint8_t masque);
};

// The days of the grid of a zone set: days 0 to its last day.
uint8_t JoursDeGrille(const TVZones& zones);
