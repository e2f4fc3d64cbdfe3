#pragma once

// The Locks, Placement, Solver and Optimise menus' commands: they check what the engines need before they
// start (a saved, writable base; the complex courses precised), ask the user's confirmations, open the
// engines' windows and keep the course selection and the extraction as they were. The engines are the
// placement's, the solver's, the course editors', the councils' and the meetings'; each is reached through
// the hooks below, and a command stays greyed until the hooks it calls are set.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>

class TQxMenuItem;

// The operations of the course-state items, by the item's tag div 2.
namespace OperationEtatCours {
constexpr uint8_t Depositionner = 0, VerrouillerMemePlace = 1, ToujoursPlace = 2, DeverrouillerToujoursPlace = 3,
                  ActiverOption = 4, DesactiverOption = 5, DeverrouillerMemePlace = 6, RendreFixe = 7,
                  RendreVariable = 8;
}
// The meeting items: tag div 10 the scope, tag mod 10 the operation.
namespace PorteeRencontres {
constexpr uint8_t Selection = 1, Extraction = 2, RessourcesSelectionnees = 3;
}
namespace OperationRencontres {
constexpr uint8_t Verrouiller = 1, Deverrouiller = 2, Depositionner = 3;
}

struct CrochetsCommandesPlacement {
    // ---- Locks: the course-state dispatcher on the selected courses (the course context) or on the
    // extracted courses.
    std::function<void(uint8_t operation, bool extraits)> ModifierEtatCours;
    // The course context emptied and filled again with every course that the resource-courses display lists
    // under the current week filter, then prepared.
    std::function<void()> RemplirContexteCoursRessource;
    // The selected councils: 0 unplace, 1 lock, 2 keep placed, 3 unlock.
    std::function<void(uint8_t operation)> ModifierEtatConseils;
    // The hindering courses of the current council session, the selected ones or all, made priority or not.
    std::function<void(bool toutesLaSession, bool prioritaires)> ChangerPrioriteCoursGenants;
    std::function<void(uint8_t portee, uint8_t operation)> ModifierEtatRencontres;

    // ---- Automatic placement and multi-calculation.
    // The meeting calculator (made on first use) and its window, shown without waiting.
    std::function<void()> AfficherCalculRencontres;
    // The resident council placement window re-created (freed first when it waits for its release) and
    // shown without waiting.
    std::function<void()> AfficherCalculConseils;
    // Some extracted complex course is not precised.
    std::function<bool()> ExisteCoursComplexesNonPrecises;
    // The extracted complex courses that are not precised taken out of the extraction with their whole
    // complex course: the courses taken out, to put back afterwards.
    std::function<std::vector<uint32_t>()> RetirerNonPrecisesDeLExtraction;
    std::function<void(const std::vector<uint32_t>& cours)> RemettreDansLExtraction;
    // The resident calculation dialog re-created, then run modally or shown without waiting.
    std::function<void(bool modal)> LancerFicheCalcul;
    // The calculation dialog's state (0 placing, 1 solver pass, 2 final pass, 3 idle).
    std::function<uint8_t()> EtatFicheCalcul;
    std::function<void(uint8_t etat)> FixerEtatFicheCalcul;
    // The resident multi-calculation window re-created and shown without waiting.
    std::function<void()> AfficherMultiCalcul;

    // ---- Solver and optimisation. The resident window freed when it waits for its release; then shown
    // without waiting.
    std::function<void()> LibererFenetreSolveur;
    std::function<void()> AfficherSolveur;
    // The meeting solver window, modal.
    std::function<void()> ResoudreRencontres;
    std::function<void()> LibererFenetreOptimisation;
    std::function<void()> AfficherOptimisation;
    // The search of a place for the current course moving at most n courses, with its window: true when
    // a solution was shown.
    std::function<bool(int32_t n)> ChercherSolutionEnNCoups;
    // The study-hall minimiser window, modal.
    std::function<void()> MinimiserPermanences;

    // ---- The grid: the current course placed at the grid's chosen place and the others arranged; the course's
    // possible places shown when it has none.
    std::function<void()> PlacerAmenager;
    std::function<void()> MontrerPlacesCours;
};
VOK_CROCHETS(CrochetsCommandesPlacement, ModifierEtatCours, RemplirContexteCoursRessource, ModifierEtatConseils,
             ChangerPrioriteCoursGenants, ModifierEtatRencontres, AfficherCalculRencontres, AfficherCalculConseils,
             ExisteCoursComplexesNonPrecises, RetirerNonPrecisesDeLExtraction, RemettreDansLExtraction,
             LancerFicheCalcul, EtatFicheCalcul, FixerEtatFicheCalcul, AfficherMultiCalcul, LibererFenetreSolveur,
             AfficherSolveur, ResoudreRencontres, LibererFenetreOptimisation, AfficherOptimisation,
             ChercherSolutionEnNCoups, MinimiserPermanences, PlacerAmenager, MontrerPlacesCours);
CrochetsCommandesPlacement& CrochetsDesCommandesPlacement();

// The set of diagnostic kinds a search may override: the four soft unavailabilities (29 to 32).
constexpr uint64_t AssouplissementsRecherche = 0x1E0000000ull;

void CmdModifierEtatCours(TQxMenuItem* element);
void CmdModifierEtatRencontre(TQxMenuItem* element);
void CmdLancerCalculClick(TQxMenuItem* element);
void CmdLancerMulticalculClick(TQxMenuItem* element);
void Rsultats1Click(TQxMenuItem* element);
void CmdResoudreEchecsClick(TQxMenuItem* element);
void CmdOptimiserVokClick(TQxMenuItem* element);
void CmdChercherDepositionner1Click(TQxMenuItem* element);
void CmdPlacementManuelClick(TQxMenuItem* element);

// Enters the commands in the command table (part of the interface's start-up).
void InscrireCommandesPlacement();
