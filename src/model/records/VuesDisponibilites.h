#pragma once

// What the placement, the checker and the grids read of the availabilities (flags per place, weeks
// per place and per day), the creation of availabilities from such flags, the conversion of places
// between two bases' grids for the merge, and the upkeep of their weeks when the school year, its
// periods or its alternations change.

#include "framework/containers/TableauDomaine.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <span>

struct TOptionsFusion;

// Flags of the annual occupancy rows, by availability kind.
namespace DrapeauOccupation {
constexpr uint32_t Voeu = 0x10000000;
constexpr uint32_t IndisponibiliteSouple = 0x20000000;
constexpr uint32_t IndisponibiliteDure = 0x40000000;
constexpr uint32_t RemplacementPriorite1 = 0x04000000;
constexpr uint32_t RemplacementPriorite2 = 0x02000000;
// The availability holds every requested week of the row.
constexpr uint32_t SemainesEntieres = 0x08000000;
constexpr uint32_t SemainesEntieresRemplacement = 0x01000000;
} // namespace DrapeauOccupation

// Flags of a course's context rows.
namespace DrapeauContexteCours {
constexpr uint32_t Voeu = 0x20000000;
constexpr uint32_t IndisponibiliteSouple = 0x02000000;
constexpr uint32_t IndisponibiliteDure = 0x40000000;
constexpr uint32_t Remplacement = 0x40000000;
constexpr uint32_t SemaineNonUtilisee = 0x01000000;
constexpr uint32_t DepuisDisponibilites = 0x04000000;
} // namespace DrapeauContexteCours

// What the checker's view marks on the week-A cell.
namespace DrapeauIndisponibiliteRessource {
constexpr uint32_t Souple = 0x08000000;
constexpr uint32_t Dure = 0x10000000;
} // namespace DrapeauIndisponibiliteRessource

uint32_t DrapeauOccupationDeGenre(uint8_t genreDisponibilite);
uint32_t DrapeauContexteCoursDeGenre(uint8_t genreDisponibilite);

// A week-A and a week-B row, one cell per place of the week.
struct TLignesAB {
    std::span<uint32_t> A;
    std::span<uint32_t> B;
};
// The current availability into the rows, for the requested weeks of A and of B.
void MarquerDisponibiliteDansOccupation(TLignesAB lignes, const TypeDomaineHebdomadaire& semainesA,
                                        const TypeDomaineHebdomadaire& semainesB);
void MarquerIndisponibilitesRessource(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                      TLignesAB lignes);
// Context rows of the current course (`choixSemaine` its week choice).
void IndicateursDisponibilitesCoursCourant(TLignesAB contexte, const TypeDomaineHebdomadaire& semaines,
                                           bool appliquer);

// ---- Week arrays -------------------------------------------------------------------------------------
TTableauDomaine SemainesIndisponiblesCoursParPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
TTableauDomaine SemainesIndisponiblesRessourceParPlace(uint8_t genre, uint32_t ressource,
                                                       const TypeDomaineHebdomadaire& semaines);
TTableauDomaine SemainesAvecPlagesLibresParJour(const TTableauDomaine& parPlace, const TypeDomaineHebdomadaire& semaines,
                                                uint32_t longueur);
TTableauDomaine SemainesPossiblesCoursParJour(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
TTableauDomaine SemainesPossiblesRessourceParJour(uint8_t genre, uint32_t ressource,
                                                  const TypeDomaineHebdomadaire& semaines, uint32_t longueur);
// The same into arrays kept by the caller (`parPlace` the work array by place): a caller asking for many
// courses or resources, as the failure analysis does, allocates nothing once its arrays have their length.
void SemainesPossiblesCoursParJour(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                   TTableauDomaine& parPlace, TTableauDomaine& parJour);
void SemainesPossiblesRessourceParJour(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                       uint32_t longueur, TTableauDomaine& parPlace, TTableauDomaine& parJour);

// ---- Creation from flags -----------------------------------------------------------------------------
void CreerDisponibilitesDepuisOccupation(uint32_t ressource, uint8_t genreArticle, TLignesAB lignes,
                                         const TypeDomaineHebdomadaire& semaines);
void CreerDisponibilitesCoursDepuisGrille(uint32_t cours, TLignesAB contexte);
void RemplacerDisponibilitesCoursCourant(TLignesAB contexte, const TypeDomaineHebdomadaire& semaines);

// ---- Merge -------------------------------------------------------------------------------------------
// A range of the source base's grid in the target's; `boucle` when it wraps past the end of the week
// (only in the conversion pass). False when it cannot be carried.
bool ConvertirPlagePlaces(int32_t baseSource, int32_t baseCible, uint8_t phase, const TOptionsFusion* options,
                          uint32_t& debut, uint32_t& fin, bool& boucle);

// The weeks of a source record in the current (destination) base: when the calendars differ, the
// source's weeks of the year, of week A or of week B become the destination's, cut to the options' weeks.
TypeDomaineHebdomadaire SemainesDisponibiliteFusionnee(const TypeDomaineHebdomadaire& semaines, int32_t baseSource,
                                                       const TOptionsFusion* options);

// ---- Calendar upkeep ---------------------------------------------------------------------------------
void RenumeroterSemainesDisponibilites(int32_t premiere, int32_t derniere, int32_t ancienneDerniere);
void AjusterDisponibilitesChangementDAnnee(bool fin, const TypeDomaineHebdomadaire& semaines1,
                                           const TypeDomaineHebdomadaire& semaines2, int32_t ancienne,
                                           int32_t nouvelle);
void RealignerSemainesDisponibilites(uint32_t calendrier, bool enAvant, int32_t semaine, int32_t nombre);
void ReporterAlternancesDisponibilites(const TypeDomaineHebdomadaire& annee, const TypeDomaineHebdomadaire& semainesA,
                                       const TypeDomaineHebdomadaire& semainesB);
// On the current availability.
bool DisponibiliteHorsSemainesCalendrier(uint32_t calendrier);
// Deletes the current availability when it lies outside the calendar's weeks.
int32_t SupprimerDisponibiliteHorsSemainesCalendrier(uint32_t calendrier);

// The start-up's share: the merge hooks of the rooms, the conversion and date steps.
void InscrireVuesDisponibilites();
// The deletion steps and uses that the availabilities add to teachers, classes, rooms and courses.
void InscrireCascadesDisponibilites();
