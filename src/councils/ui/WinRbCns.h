#pragma once

// The occupation of the council planning: for the selected councils of a session, their participants (by kind:
// president, main teacher, teacher, class, student and parent delegates, other participants, other resources)
// and, place by place of the session, what keeps them busy: other councils, unavailabilities, hindering courses.
// With one council selected, the hindrance flags of each place and the counts of teachers in conflict or in
// warning, which the planning colours its cells by. One instance serves the planning; a duplication makes its own.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Entry kinds.
namespace GenreOccupationConseil {
constexpr uint8_t President = 0, ProfPrincipal = 1, Professeur = 2, Classe = 3, Eleve = 4, Parent = 5, Autre = 6,
                  Ressource = 7;
constexpr uint8_t Nombre = 8;
} // namespace GenreOccupationConseil

// The hindrance flags of a place for the single selected council.
namespace GeneConseil {
constexpr uint8_t AutreConseil = 0x01, Indisponible = 0x08, Professeur = 0x10, CoursGenant = 0x20,
                  AutreParticipant = 0x40;
} // namespace GeneConseil

// Bits of the per-place values besides the count of busy participants (bits 0 to 23).
namespace ValeurPlaceConseil {
constexpr uint32_t Compte = 0x00FFFFFFu;
constexpr uint32_t TousIndisponibles = 1u << 26;
constexpr uint32_t ParticipantIndisponible = 1u << 28;
constexpr uint32_t ConseilIndisponible = 1u << 30;
} // namespace ValeurPlaceConseil

struct TypeParticipantOccupation {
    uint32_t Participant = 0;
    uint8_t Genre = 0;
    // The genre of the course resource (GenreRessource) of kinds 1, 2, 3 and 7.
    uint8_t GenreRessource = 0;
    uint32_t NombreObligatoire = 0;
    uint32_t NombreReferences = 0;
    // Per place of the session: the councils that hold the participant there, unavailable, detail bytes
    // (OccupationConseil), a hindering course there.
    std::vector<std::vector<uint32_t>> Conseils;
    std::vector<bool> Indisponible;
    std::vector<uint8_t> Details;
    std::vector<bool> Genant;
};

struct TypeOccupationConseils {
    uint32_t DureeTotale = 0;
    uint32_t DureeExtraite = 0;
    // Sorted.
    std::vector<uint32_t> ConseilsSelectionnes;
    // By kind, then in each kind by the order of its entry (teachers by name); one empty heading entry a kind.
    std::vector<TypeParticipantOccupation> Participants;
    std::array<uint32_t, GenreOccupationConseil::Nombre> DebutGenre{};
    std::array<uint32_t, GenreOccupationConseil::Nombre> NombreGenre{};
    uint32_t Classe = 0;
    uint32_t Session = 0;
    int32_t NombrePlaces = 0;
    std::vector<uint32_t> ValeursPlaces;
    std::vector<uint8_t> Genes;
    bool MaximumAtteint = false;
    std::vector<uint32_t> Conflits;
    std::vector<uint32_t> Avertissements;
};

TypeOccupationConseils& OccupationPlanningConseils();
std::unique_ptr<TypeOccupationConseils> CreerOccupation();
void ViderOccupation(TypeOccupationConseils& occupation);
void ReinitialiserOccupation(TypeOccupationConseils& occupation, uint32_t session);
// The current council selected, the occupation first reset for its session unless `garder`.
void SelectionnerConseilCourantDansOccupation(bool garder, bool recalculer, TypeOccupationConseils& occupation);
void AjouterConseilAOccupation(uint32_t conseil, bool recalculer, TypeOccupationConseils& occupation);
void RetirerConseilDeOccupation(uint32_t conseil, bool recalculer, TypeOccupationConseils& occupation);
void CalculerOccupation(TypeOccupationConseils& occupation);
void CalculerPlacesDuConseil(TypeOccupationConseils& occupation);
// Over the session places [premiere, premiere + duree).
void CalculerPlacesDuConseilSurIntervalle(uint32_t premiere, uint32_t duree, TypeOccupationConseils& occupation);
bool PresenceCoursGenants(uint32_t premiere, uint32_t duree, const TypeOccupationConseils& occupation);
bool ProfesseursOccupesAilleurs(uint32_t premiere, uint32_t duree, const TypeOccupationConseils& occupation);
// The councils the selected one would collide with there unplaced.
void DeposerConseilsEnConflit(uint32_t premiere, uint32_t duree, TypeOccupationConseils& occupation);
// The largest length the current council can take stretched upward (direction 0 or below) or downward.
uint32_t LimiteDureeConseil(int32_t direction, bool avecLimite, bool avecIndisponibilites);
// The entry of a course resource (GenreRessource, record); null when none.
TypeParticipantOccupation* ParticipantDeOccupation(uint8_t genreRessource, uint32_t participant,
                                                   TypeOccupationConseils& occupation);

// Rows of the council sheet (from 0): every kind's heading then its entries. The entry of a row (null for a heading
// or outside), the row of an entry (-1 when it is not one), the entries of its kind up to it (itself included, the
// heading not), and the kind and heading flag of a row.
const TypeParticipantOccupation* ParticipantDeLigne(uint32_t ligne, const TypeOccupationConseils& occupation);
int32_t LigneDeParticipant(const TypeParticipantOccupation& participant, const TypeOccupationConseils& occupation);
uint32_t RangDansGenre(const TypeParticipantOccupation& participant, const TypeOccupationConseils& occupation);
bool GenreDeLigne(uint32_t ligne, const TypeOccupationConseils& occupation, uint8_t& genre, bool& entete);

// Kind mappings.
uint8_t GenreRessourceDeGenreOccupation(uint8_t genre);
uint8_t GenreOccupationDeConvocation(uint8_t genreParticipant);
uint8_t GenreParticipantDeGenreOccupation(uint8_t genre);

void InscrireWinRbCns();
