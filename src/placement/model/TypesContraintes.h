#pragma once

// What the constraint kinds of the course sets share, and the catalogue: one row per kind, with its name, the
// sets it is built into and the lists it is applied in (the table is in CatalogueContraintes.cpp). Each
// family of kinds declares its classes in its own header (ContraintesDirectes.h, ContraintesDisponibilites.h,
// ContraintesDemiPension.h, ContraintesDemiJournees.h, ContraintesCumulDemiJournees.h, ContraintesMatieres.h,
// ContraintesSites.h) on this one; it stays light, as everything that builds the sets includes it.

#include "placement/model/TypesDiagnostics.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TContrainte;
class TJeuDeContraintesCours;
struct TDimensionsGrille;
struct TEvaluationPartagee;

// Kind sets of the catalogue.
namespace TypesCatalogue {
constexpr TypeDiagnostics KmatRAB = TypeDiagnostics::DeA(4, 7);
constexpr TypeDiagnostics KmatRQ = TypeDiagnostics::DeA(8, 11);
constexpr TypeDiagnostics Kincomp = TypeDiagnostics::DeA(15, 19);
constexpr TypeDiagnostics KmatMAB = TypeDiagnostics::DeA(21, 24);
constexpr TypeDiagnostics KmatMQ = TypeDiagnostics::DeA(25, 28);
constexpr TypeDiagnostics Kpoids = TypeDiagnostics::DeA(33, 36);
constexpr TypeDiagnostics Kcumul = KmatRAB | KmatRQ | Kincomp | KmatMAB | KmatMQ | Kpoids |
                                   TypeDiagnostics{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses};
constexpr TypeDiagnostics Koccupe{DiagOccupeFixe, DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
constexpr TypeDiagnostics Kmatieres = TypeDiagnostics{DiagSuccessionMatiere} | Kincomp | KmatMAB | KmatMQ;
constexpr TypeDiagnostics Ksites{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                                 DiagSitesIncompatiblesNbTransitions};
// What the normal set leaves out (absences, replacements, holidays), and what the replacement set does.
constexpr TypeDiagnostics ExclusNormal = TypeDiagnostics::DeA(DiagAbsenceRessource, DiagJourFerie);
constexpr TypeDiagnostics ExclusRemplacements{DiagAucun, DiagRepartitionQuinzaine};
} // namespace TypesCatalogue

// The name a class of the catalogue answers, the one its row gives.
#define VOK_NOM_CONTRAINTE(Classe)                                                                                 \
    const char* NomClasse() const override { return #Classe; }

// What a constructor of the catalogue is given: its parent (the subject constraints and the subject
// pair for the sub-constraints), the instance's variant and whether it serves the replacement set.
struct TArgumentsContrainte {
    TContrainte* Parent = nullptr;
    int32_t Variante = 0;
    bool Remplacements = false;
};
using TFabriqueContrainte = std::unique_ptr<TContrainte> (*)(const TArgumentsContrainte& arguments);

// The sets a kind is built into; none: its parent makes it while it runs.
namespace JeuxCatalogue {
constexpr uint8_t Aucun = 0, Normal = 1, Remplacements = 2, Tous = Normal | Remplacements;
}

// One kind: its class name, how it is made, the sets it is built into, the lists it is applied in (bit l
// for list l) and how many instances each of those lists holds, of variants 0, 1...
struct TTypeContrainte {
    const char* Nom;
    TFabriqueContrainte Fabrique;
    uint8_t Jeux;
    uint8_t Listes;
    uint8_t Variantes;
};
std::span<const TTypeContrainte> CatalogueContraintes();

// Null for a name not in the catalogue (the abstract bases are not).
TFabriqueContrainte FabriqueContrainte(const std::string& nomClasse);
// In the catalogue's order.
std::vector<std::string> NomsContraintesInscrites();
std::unique_ptr<TContrainte> CreerContrainte(const std::string& nomClasse, const TArgumentsContrainte& arguments);
// The catalogue's unit, registered by the placement's start-up.
void InscrireTypesContraintes();

// The set built on the grid's dimensions, list by list in the catalogue's order, of the kinds built into
// that set; constraints whose kinds are all excluded from that set are dropped too. The previous set goes
// first. The set keeps what it shares with the placement's evaluations (see TJeuDeContraintesCours).
void ConstruireJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& jeu, const TDimensionsGrille& dimensions,
                                     bool remplacements, TEvaluationPartagee& partage);
