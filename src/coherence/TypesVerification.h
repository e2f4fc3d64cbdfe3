#pragma once

// The coherence checker's numberings side by side: who fails, which elements hang in which lists, how a
// run goes, in which weeks a course falls, how half-days are numbered, and which constraint kinds the
// checker reads as sub-kinds of its own.

#include "placement/model/TypesDiagnostics.h"

#include <cstdint>

// Genre of what fails: the resource genres of the records, and the course of the place check.
namespace GenreVerif {
constexpr uint8_t Professeur = 0, Cours = 1, Classe = 2, PartieDeClasse = 3, Salle = 4;
}

// Element kinds: each owner keeps one list per kind.
namespace GenreElement {
constexpr uint8_t Verificateur = 0, Zones = 1, Zone = 2, Classe = 3, Professeur = 4, Salle = 5, CoursRessource = 7,
                  ContrainteMatiere = 8, DomaineRessource = 9, DomaineFrequence = 10, Echec = 11, ParamTri = 12,
                  DomaineCours = 13;
}

// What a run walks.
namespace ModeVerification {
constexpr uint8_t Aucun = 0, Ressources = 1, ProfesseursAvecServices = 2, ClassesAvecEquipe = 3, Cours = 4,
                  ClassesParMatiere = 5;
}

// Weeks of a course: first or second week of the fortnight, every week, either week of the fortnight.
namespace ClasseFrequence {
constexpr uint8_t SemaineA = 0, SemaineB = 1, ToutesSemaines = 2, QuinzaineLibre = 3;
constexpr int32_t Nombre = 4;
}

// Half-days: zone 2d is the morning of day d, 2d + 1 its afternoon; slots 14 and 15 count mornings and
// afternoons in the day tables; 16 is no zone.
namespace NumeroZone {
constexpr uint32_t NombreMax = 14, CompteurMatins = 14, CompteurApresMidis = 15, Aucune = 16, Taille = 16;
constexpr uint32_t Matin(uint32_t jour) { return 2 * jour; }
constexpr uint32_t ApresMidi(uint32_t jour) { return 2 * jour + 1; }
constexpr uint32_t Jour(uint32_t zone) { return zone / 2; }
constexpr uint32_t DemiJournee(uint32_t zone) { return zone & 1; }
constexpr uint32_t Soeur(uint32_t zone) { return zone ^ 1; }
} // namespace NumeroZone

// Which hard unavailabilities a kind set asks, as the failure explanations number them...
namespace GenreIndispo {
constexpr uint8_t Aucune = 0, CoursSeul = 1, RessourceSeule = 2, LesDeux = 3;
}
// ... and as the zones index their lost places (the numbering differs: resource first).
namespace IndiceIndispo {
constexpr uint8_t Aucune = 0, Ressource = 1, Cours = 2, LesDeux = 3;
}

// 0 neither of kinds 42 (course) and 44 (resource), 1 only 42, 2 only 44, 3 both.
uint8_t GenreIndisponibilite(TypeDiagnostics types);

// Kinds that the checker uses inside its kind sets as sub-kinds of 12, 13 and 54; never shown to the
// user as kinds.
namespace SousType {
constexpr int32_t DemiJourneesLibres = 7, JoursLibres = 8;                            // of 12
constexpr int32_t MatinsTravailles = 9, ApresMidisTravailles = 10, UneDemiJourneeParJour = 11; // of 13
constexpr int32_t MatinsEcourtes = 26, ApresMidisEcourtes = 27;                       // of 54
} // namespace SousType
constexpr TypeDiagnostics SousTypesVerification = TypeDiagnostics::DeMot(
    (uint64_t{0x1F} << 7) | (uint64_t{1} << 26) | (uint64_t{1} << 27));

// The kind families the verifier's cascades isolate.
constexpr TypeDiagnostics TypesPoids = TypeDiagnostics::DeA(33, 36);
constexpr TypeDiagnostics TypesMaxima = TypeDiagnostics::DeA(4, 6);
