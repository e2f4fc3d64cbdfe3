#pragma once

// The Locks, Placement, Solver and Optimise menus' commands: they check what the engines need before they
// start (a saved, writable base; the complex courses precised), ask the user's confirmations, open the
// engines' windows and keep the course selection and the extraction as they were. The engines are the
// placement's, the solver's, the course editors', the councils' and the meetings'; the meetings' are reached
// through the hooks below, and their commands stay greyed until the hooks they call are set.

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

// The meetings' engines, a layer below the shell that enters them from its registration; the other engines
// are called directly.
struct CrochetsCommandesPlacement {
    std::function<void(uint8_t portee, uint8_t operation)> ModifierEtatRencontres;
    // The meeting calculator (made on first use) and its window, shown without waiting.
    std::function<void()> AfficherCalculRencontres;
    // The meeting solver window, modal.
    std::function<void()> ResoudreRencontres;
    // Set by the tests that make the calculation dialog fail, in its place: the courses taken out of the
    // extraction must come back however the run ends.
    std::function<void(bool modal)> PanneFicheCalcul;
    VOK_PAR_MOMENTS(PanneFicheCalcul, "tests/", "les tests qui font échouer la fiche de calcul");
};
VOK_CROCHETS(CrochetsCommandesPlacement, ModifierEtatRencontres, AfficherCalculRencontres, ResoudreRencontres,
             PanneFicheCalcul);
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
