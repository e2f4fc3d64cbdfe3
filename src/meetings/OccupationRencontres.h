#pragma once

// The meetings of one session as the constraints and the calculator read them, kept beside the tables: each
// meeting's teacher, guardians, place, length, state and urgency, the meetings of each teacher and of each guardian
// of the session, the minutes each of them is taken by his placed meetings and their totals. Made again when the
// session, its meetings or their guardian links changed since it was made; what the calculator writes through its
// road is followed in place (a placing in O(length)). Once warm, neither a rebuild nor a change allocates.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// 1440 minutes as 23 words (bit m of word m / 64).
using TCarteOccupation = std::array<uint64_t, 23>;

struct TRencontreOccupee {
    uint32_t Professeur = 0;
    uint32_t Eleve = 0;
    int32_t Place = 1440;
    int32_t Duree = 0;
    int32_t MeilleurePlace = 1440;
    int32_t NonUrgence = 0;
    uint8_t Etat = 4;
    uint8_t Priorite = 7;
    bool Extraite = false;
    bool Retenue = false;            // to be held
    bool NonDemandee = false;        // wanted by neither side, or refused by one
    uint32_t PremierResponsable = 0; // into the guardians' list
    uint32_t NombreResponsables = 0;
    uint32_t Generation = 0;
};

// The resources of a session's meetings.
namespace GenreOccupation {
constexpr uint8_t Professeur = 0, Responsable = 1;
} // namespace GenreOccupation

class TOccupationRencontres {
public:
    TOccupationRencontres();

    // The session's meetings kept, made again first when anything they depend on changed.
    void Preparer(uint32_t session);
    // Whether the session's meetings kept are those of the tables now.
    bool AJour(uint32_t session) const;
    // After a write of a field not kept here (the solver's reason) made while they were up to date: they still are.
    void ApresEcritureNonSuivie() { Estampiller(); }
    // Forgotten: the next Preparer makes them again.
    void Oublier() { FSession = 0; }
    uint32_t Session() const { return FSession; }
    // The session's meetings, by record.
    const std::vector<uint32_t>& Rencontres() const { return FNumeros; }
    bool Connue(uint32_t rencontre) const
    {
        return rencontre < FRencontres.size() && FRencontres[rencontre].Generation == FGeneration;
    }
    const TRencontreOccupee& Rencontre(uint32_t rencontre) const { return FRencontres[rencontre]; }
    std::span<const uint32_t> ResponsablesDe(uint32_t rencontre) const;
    // The session's meetings of a teacher or a guardian, by record; none for another.
    std::span<const uint32_t> RencontresDe(uint8_t genre, uint32_t ressource) const;
    // The minutes taken by the resource's placed meetings.
    const TCarteOccupation& Carte(uint8_t genre, uint32_t ressource) const;
    // The resource's placed meetings that are wanted: how many, and their minutes; kept up at each placing.
    struct TTotaux {
        int64_t Nombre = 0, Minutes = 0;
    };
    TTotaux Totaux(uint8_t genre, uint32_t ressource) const;
    // The placed meetings of the resource overlapping [debut, fin), the meeting `sauf` left out, appended.
    void Chevauchantes(uint8_t genre, uint32_t ressource, int32_t debut, int32_t fin, uint32_t sauf,
                       std::vector<uint32_t>& sortie) const;

    // What the calculator wrote: the kept copy follows, and so do the stamps.
    void Placer(uint32_t rencontre, uint8_t etat, int32_t place);
    void Evaluer(uint32_t rencontre, int32_t meilleurePlace, int32_t nonUrgence);
    void Extraire(uint32_t rencontre, bool extraite);

    // Times the kept meetings were made again (for the checks of the benches and tests).
    uint64_t Reconstructions() const { return FReconstructions; }

private:
    struct TRessourceOccupee {
        std::vector<uint32_t> Rencontres;
        TCarteOccupation Carte{};
        TTotaux Totaux;
        uint32_t Generation = 0;
    };
    TRessourceOccupee& Ressource(uint8_t genre, uint32_t ressource);
    const TRessourceOccupee* RessourceConnue(uint8_t genre, uint32_t ressource) const;
    void Construire(uint32_t session);
    void Marquer(const TRencontreOccupee& r, uint32_t rencontre, bool prendre);
    void Compter(const TRencontreOccupee& r, int64_t signe);
    void Estampiller();

    uint32_t FSession = 0;
    uint32_t FGeneration = 0;
    uint64_t FEstampilles[4] = {};
    uint64_t FReconstructions = 0;
    std::vector<uint32_t> FNumeros;
    std::vector<TRencontreOccupee> FRencontres;
    std::vector<uint32_t> FResponsables;
    std::vector<TRessourceOccupee> FParGenre[2];
    TCarteOccupation FVide{};
};

bool MinuteOccupee(const TCarteOccupation& carte, int32_t minute);
void MarquerMinutes(TCarteOccupation& carte, int32_t debut, int32_t fin, bool occupees);
